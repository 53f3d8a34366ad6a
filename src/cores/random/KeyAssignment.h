#pragma once

#include "cores/exercise/Side.h"

#include <Qt>

#include <array>
#include <optional>

struct FingerKey {
    Side side;
    int finger; // 1 thumb .. 5 little finger
};

// The ten answer keys, in the order in which they are tested: qtKey and needsKeypad are what Qt
// reports for the key.
struct KeyAssignmentRow {
    Side side;
    int finger;
    Qt::Key qtKey;
    bool needsKeypad;
};

const std::array<KeyAssignmentRow, 10>& keyAssignment();

// Maps a released key to its hand and finger. Shift, Ctrl and Alt are never looked at; the
// keypad's minus, asterisk and slash answer only with the keypad modifier, so the main
// keyboard's keys of the same symbol are not the right hand's.
std::optional<FingerKey> fingerForKey(int qtKey, Qt::KeyboardModifiers modifiers);
