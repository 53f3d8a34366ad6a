/*
 * Maps pressed keys to fingers through a fixed table of ten rows, five for each hand. Each row
 * gives a key's name, its side and finger, its Qt key, and whether the key must come from the
 * keypad. fingerForKey scans the table for the first matching row.
 */
#include "random/core/KeyAssignment.h"

const std::array<KeyAssignmentRow, 10>& keyAssignment()
{
    static const std::array<KeyAssignmentRow, 10> table{{
        {90, "Z", Side::Left, 5, Qt::Key_Z, false},
        {88, "X", Side::Left, 4, Qt::Key_X, false},
        {67, "C", Side::Left, 3, Qt::Key_C, false},
        {86, "V", Side::Left, 2, Qt::Key_V, false},
        {32, "Space", Side::Left, 1, Qt::Key_Space, false},
        {109, "Keypad -", Side::Right, 5, Qt::Key_Minus, true},
        {106, "Keypad *", Side::Right, 4, Qt::Key_Asterisk, true},
        {111, "Keypad /", Side::Right, 3, Qt::Key_Slash, true},
        {144, "Num Lock", Side::Right, 2, Qt::Key_NumLock, false},
        // Keypad 3 with Num Lock off arrives as Page Down with the keypad modifier: the same key.
        {34, "Page Down", Side::Right, 1, Qt::Key_PageDown, false},
    }};
    return table;
}

std::optional<FingerKey> fingerForKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // A row marked needsKeypad matches only with the keypad modifier, so the main row's minus
    // gives no finger while Keypad minus gives the right hand's finger 5; the other rows match
    // either way.
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    for (const KeyAssignmentRow& row : keyAssignment()) {
        if (row.qtKey == qtKey && (keypad || !row.needsKeypad))
            return FingerKey{row.side, row.finger};
    }
    // A key with no row, or a keypad-only key without the modifier, gives no finger.
    return std::nullopt;
}
