#pragma once

#include "cores/exercise/Finger.h"
#include "platform/KeyboardLayout.h"

#include <Qt>

#include <array>
#include <optional>


// The ten answer keys, in the order in which they are tested. They are physical places, the same
// on every layout: the four keys of the bottom letter row from the one a US keyboard prints Z on
// (an ISO keyboard's extra key left of it is not one of them), the space bar, the keypad's top row
// and Page Down.
//
// x11ScanCode is what Qt reports as the native scan code under X11 and Wayland: the evdev code + 8.
// windowsScanCode is the set-1 scan code Windows reports, with 0x100 for the extended bit (keypad
// slash, Num Lock and the Page Down of the navigation block carry it). name is the key's US name.
// qtKey and needsKeypad are the key symbol Qt reports, used only where no scan code comes with the
// event.
struct KeyAssignmentRow {
    int x11ScanCode;
    int windowsScanCode;
    const char* name;
    Side side;
    int finger;
    Qt::Key qtKey;
    bool needsKeypad;
};

const std::array<KeyAssignmentRow, 10>& keyAssignment();

enum class ScanCodeSet { X11, Windows };

// The hand and finger of a physical key, by its scan code in the given set.
std::optional<Finger> fingerForScanCode(ScanCodeSet set, quint32 scanCode);

// Maps a released key to its hand and finger, by the scan code of the platform this is built for.
// A scan code of 0 means none was delivered (Qt's offscreen platform): the key symbol decides then.
// Shift, Ctrl and Alt are never looked at; by symbol, the keypad's minus, asterisk and slash answer
// only with the keypad modifier and Page Down only without it, so keypad 3 is not the thumb's key.
std::optional<Finger> fingerForKey(quint32 nativeScanCode, int qtKey, Qt::KeyboardModifiers modifiers);

// The left hand's four letter keys, little finger first: the keys whose names differ by layout.
QList<KeyboardLayout::PhysicalKey> leftLetterKeys();
