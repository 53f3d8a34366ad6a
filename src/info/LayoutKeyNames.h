#pragma once

#include <QStringList>

// The names the active keyboard layout prints on the left hand's four letter keys, little finger
// first, read now from the window system Qt runs on (the US names where it cannot be read).
QStringList activeLetterKeyNames();
