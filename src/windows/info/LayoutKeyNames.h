#pragma once

#include <QByteArray>

// The picture or help text given, with its marked keys named as the active keyboard layout prints
// them, read now from the window system Qt runs on (the US names where it cannot be read).
QByteArray withActiveLayoutKeyNames(const QByteArray& markup);
