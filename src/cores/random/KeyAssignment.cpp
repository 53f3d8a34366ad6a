/*
 * Holds the fixed table of ten answer keys and finds a key event's hand and finger by scanning
 * that table in order.
 */
#include "cores/random/KeyAssignment.h"

const std::array<KeyAssignmentRow, 10>& keyAssignment()
{
    static const std::array<KeyAssignmentRow, 10> table{{
        {Side::Left, 5, Qt::Key_Z, false},
        {Side::Left, 4, Qt::Key_X, false},
        {Side::Left, 3, Qt::Key_C, false},
        {Side::Left, 2, Qt::Key_V, false},
        {Side::Left, 1, Qt::Key_Space, false},
        {Side::Right, 5, Qt::Key_Minus, true},
        {Side::Right, 4, Qt::Key_Asterisk, true},
        {Side::Right, 3, Qt::Key_Slash, true},
        {Side::Right, 2, Qt::Key_NumLock, false},
        // Keypad 3 with Num Lock off arrives as Page Down with the keypad modifier: the same key.
        {Side::Right, 1, Qt::Key_PageDown, false},
    }};
    return table;
}

std::optional<FingerKey> fingerForKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    for (const KeyAssignmentRow& row : keyAssignment()) {
        // The first matching row wins; a needsKeypad row matches only with the keypad modifier,
        // other rows with or without it, so Page Down from either keyboard answers as right finger
        // 1.
        if (row.qtKey == qtKey && (keypad || !row.needsKeypad))
            return FingerKey{row.side, row.finger};
    }
    return std::nullopt;
}
