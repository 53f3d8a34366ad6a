// The ten answer keys as physical places: each scan code of the X11/Wayland set and of the Windows
// set answers its hand and finger, neighbouring keys of the same symbol answer nothing, and the key
// symbol decides only where no scan code came with the event.
#include "cores/exercise/KeyAssignment.h"

#include <QtTest>

Q_DECLARE_METATYPE(ScanCodeSet)

namespace {

// 0 for no answer, else hand and finger: left 1..5 as 1..5, right as 11..15.
int answerOf(const std::optional<Finger>& key)
{
    return !key ? 0 : (key->side == Side::Left ? 0 : 10) + key->number;
}

} // namespace

class KeyAssignmentTest : public QObject {
    Q_OBJECT

private slots:
    void scanCodeAnswers_data();
    void scanCodeAnswers();
    void scanCodeDecidesOverSymbol();
    void symbolWhereNoScanCode_data();
    void symbolWhereNoScanCode();
};

void KeyAssignmentTest::scanCodeAnswers_data()
{
    QTest::addColumn<ScanCodeSet>("set");
    QTest::addColumn<quint32>("code");
    QTest::addColumn<int>("answer");
    const struct {
        const char* key;
        quint32 x11;
        quint32 windows;
        int answer;
    } rows[] = {
        {"US Z, German Y, French W", 52, 0x2C, 5},
        {"US X", 53, 0x2D, 4},
        {"US C", 54, 0x2E, 3},
        {"US V", 55, 0x2F, 2},
        {"space bar", 65, 0x39, 1},
        {"keypad minus", 82, 0x4A, 15},
        {"keypad asterisk", 63, 0x37, 14},
        {"keypad slash (extended)", 106, 0x135, 13},
        {"Num Lock (extended)", 77, 0x145, 12},
        {"Page Down (extended)", 117, 0x151, 11},
        {"keypad 3 (Page Down with Num Lock off)", 89, 0x51, 0},
        {"main slash", 61, 0x35, 0},
        {"main minus", 20, 0x0C, 0},
        {"ISO key left of Z (<> on German)", 94, 0x56, 0},
        {"top-row Z on German and French", 29, 0x15, 0},
        {"French A where US has Q", 24, 0x10, 0},
        {"B", 56, 0x30, 0},
        {"Pause (Num Lock without the extended bit)", 127, 0x45, 0},
    };
    for (const auto& row : rows) {
        QTest::addRow("X11 %s", row.key) << ScanCodeSet::X11 << row.x11 << row.answer;
        QTest::addRow("Windows %s", row.key) << ScanCodeSet::Windows << row.windows << row.answer;
    }
}

void KeyAssignmentTest::scanCodeAnswers()
{
    QFETCH(ScanCodeSet, set);
    QFETCH(quint32, code);
    QFETCH(int, answer);
    QCOMPARE(answerOf(fingerForScanCode(set, code)), answer);
}

void KeyAssignmentTest::scanCodeDecidesOverSymbol()
{
    // Under German, the bottom-left key sends Y and the top-row key Z: the place decides.
    QCOMPARE(answerOf(fingerForKey(52, Qt::Key_Y, {})), 5);
    QCOMPARE(answerOf(fingerForKey(29, Qt::Key_Z, {})), 0);
    // Russian prints Я there; keypad 3 with Num Lock off says Page Down.
    QCOMPARE(answerOf(fingerForKey(52, 0x42f, {})), 5);
    QCOMPARE(answerOf(fingerForKey(89, Qt::Key_PageDown, Qt::KeypadModifier)), 0);
    // Modifiers are not looked at.
    QCOMPARE(answerOf(fingerForKey(53, Qt::Key_X, Qt::ShiftModifier | Qt::ControlModifier)), 4);
}

void KeyAssignmentTest::symbolWhereNoScanCode_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("answer");
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    QTest::newRow("Z") << int(Qt::Key_Z) << none << 5;
    QTest::newRow("Shift+V") << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 2;
    QTest::newRow("Space") << int(Qt::Key_Space) << none << 1;
    QTest::newRow("keypad -") << int(Qt::Key_Minus) << keypad << 15;
    QTest::newRow("main -") << int(Qt::Key_Minus) << none << 0;
    QTest::newRow("keypad /") << int(Qt::Key_Slash) << keypad << 13;
    QTest::newRow("Num Lock") << int(Qt::Key_NumLock) << none << 12;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << none << 11;
    QTest::newRow("keypad 3, Num Lock off") << int(Qt::Key_PageDown) << keypad << 0;
    QTest::newRow("keypad 3, Num Lock on") << int(Qt::Key_3) << keypad << 0;
    QTest::newRow("Y") << int(Qt::Key_Y) << none << 0;
}

void KeyAssignmentTest::symbolWhereNoScanCode()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, answer);
    QCOMPARE(answerOf(fingerForKey(0, key, modifiers)), answer);
}

QTEST_GUILESS_MAIN(KeyAssignmentTest)
#include "unit_keyassignment.moc"
