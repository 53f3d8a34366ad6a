#pragma once

#include "platform/KeyboardLayout.h"

#include <QByteArray>
#include <QHash>
#include <QList>

// The key disposition picture and the help name keys of the main block in elements marked
// data-keycode="N", N the key's X key code (evdev + 8), written with the US names so that the
// files read right on their own. The program puts the user's layout's names in their place.

// The marked keys, each once, with the US name the markup gives it.
QList<KeyboardLayout::PhysicalKey> markedKeys(const QByteArray& markup);

// The markup with each marked key's text replaced by its name (escaped for XML and HTML); keys
// without a name keep theirs.
QByteArray withKeyNames(const QByteArray& markup, const QHash<int, QString>& nameByKeyCode);
