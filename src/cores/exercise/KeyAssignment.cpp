#include "cores/exercise/KeyAssignment.h"

const std::array<KeyAssignmentRow, 10>& keyAssignment()
{
    //  X11/Wayland scan code, Windows scan code, US name
    static const std::array<KeyAssignmentRow, 10> table{{
        {52, 0x02C, "Z", Side::Left, 5, Qt::Key_Z, false},
        {53, 0x02D, "X", Side::Left, 4, Qt::Key_X, false},
        {54, 0x02E, "C", Side::Left, 3, Qt::Key_C, false},
        {55, 0x02F, "V", Side::Left, 2, Qt::Key_V, false},
        {65, 0x039, "Space", Side::Left, 1, Qt::Key_Space, false},
        {82, 0x04A, "Keypad -", Side::Right, 5, Qt::Key_Minus, true},
        {63, 0x037, "Keypad *", Side::Right, 4, Qt::Key_Asterisk, true},
        {106, 0x135, "Keypad /", Side::Right, 3, Qt::Key_Slash, true},
        {77, 0x145, "Num Lock", Side::Right, 2, Qt::Key_NumLock, false},
        // Page Down of the navigation block. Keypad 3 (X11 89, Windows 0x051) is another place,
        // under the little finger's column, and answers nothing whatever Num Lock's state.
        {117, 0x151, "Page Down", Side::Right, 1, Qt::Key_PageDown, false},
    }};
    return table;
}

std::optional<Finger> fingerForScanCode(ScanCodeSet set, quint32 scanCode)
{
    for (const KeyAssignmentRow& row : keyAssignment()) {
        const int code = set == ScanCodeSet::Windows ? row.windowsScanCode : row.x11ScanCode;
        if (quint32(code) == scanCode)
            return Finger{row.side, row.finger};
    }
    return std::nullopt;
}

std::optional<Finger> fingerForKey(quint32 nativeScanCode, int qtKey, Qt::KeyboardModifiers modifiers)
{
    // Real keyboards: Qt delivers the scan code under xcb, wayland and windows.
#if defined(Q_OS_WIN)
    constexpr ScanCodeSet nativeSet = ScanCodeSet::Windows;
#else
    constexpr ScanCodeSet nativeSet = ScanCodeSet::X11;
#endif
    if (nativeScanCode != 0)
        return fingerForScanCode(nativeSet, nativeScanCode);

    // No scan code: Qt's offscreen platform (the widget tests) and synthesized events. The US
    // layout's symbols stand for the keys.
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    for (const KeyAssignmentRow& row : keyAssignment()) {
        if (row.qtKey == qtKey && (row.needsKeypad ? keypad : (row.qtKey != Qt::Key_PageDown || !keypad)))
            return Finger{row.side, row.finger};
    }
    return std::nullopt;
}

QList<KeyboardLayout::PhysicalKey> leftLetterKeys()
{
    QList<KeyboardLayout::PhysicalKey> keys;
    for (const KeyAssignmentRow& row : keyAssignment()) {
        if (row.side == Side::Left && row.qtKey != Qt::Key_Space)
            keys.append({row.x11ScanCode, row.windowsScanCode, QString::fromLatin1(row.name)});
    }
    return keys;
}
