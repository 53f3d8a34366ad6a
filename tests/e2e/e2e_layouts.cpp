// The ten answer keys are physical places: under each keyboard layout the real program, played
// with raw X key codes as a keyboard sends them, hears each key as the same hand and finger, and
// the keys that print Z elsewhere answer nothing. The key disposition window names the letter keys
// as the active layout prints them (screenshots in the temporary folder, to look at).
#include "support/E2eProgram.h"
#include "support/LayoutCases.h"

#include "platform/KeyboardLayout.h"
#include "cores/exercise/KeyAssignment.h"

#include <QDir>
#include <QtTest>

using namespace e2e;

namespace {

// X key codes (evdev + 8) of the answer keys by finger (index 1..5), as measured under Xvfb.
const int kLeftCodes[6] = {0, 65, 55, 54, 53, 52};    // Space, then US V C X Z
const int kRightCodes[6] = {0, 117, 77, 106, 63, 82}; // Page Down, Num Lock, keypad / * -
// Keys that must answer nothing: the top-row key that prints Z on German and French keyboards
// (US Y), keypad 3 (Page Down while Num Lock is off) and the ISO key left of Z.
const int kNotAnswers[] = {29, 89, 94};

} // namespace

class Layouts : public QObject, private Harness {
    Q_OBJECT

private slots:
    void initTestCase() { openDisplay(); }
    void cleanupTestCase() { restoreDisplay(); }
    void init() { startProgram(); }
    void cleanup();

    void tenPhysicalKeysAnswerOnEveryLayout_data();
    void tenPhysicalKeysAnswerOnEveryLayout();
    void keyDispositionNamesTheLayoutsKeys_data();
    void keyDispositionNamesTheLayoutsKeys();

private:
    // The four letter keys' caps in the picture under US, little finger first.
    QList<Shot> m_usCaps;
};

void Layouts::cleanup()
{
    // The other tests on this display send keys by US names.
    useKeyboardLayout(QStringLiteral("us"));
    stopProgram();
}

void Layouts::tenPhysicalKeysAnswerOnEveryLayout_data()
{
    addLayoutRows();
}

void Layouts::tenPhysicalKeysAnswerOnEveryLayout()
{
    QFETCH(QString, layout);
    QFETCH(QString, variant);
    QFETCH(QString, names);
    // The run is set up by the menus under US; the layout changes while the program runs.
    switchWindow("q");
    if (QTest::currentTestFailed())
        return;
    setCount(QStringLiteral("Choose number of sequences"), 1);
    useKeyboardLayout(layout, variant);
    QVERIFY(settle());
    // The layout really is the one named: the X server's keymap read as the program reads it.
    QCOMPARE(KeyboardLayout::keyNames(QStringLiteral("xcb"), leftLetterKeys()).join(u' '), names);

    tap("Delete");
    QVERIFY2(settle(), "Del did not start the run");
    // Hanon 1 uses all ten fingers in one pass. A key that answered wrongly, or one of the keys
    // that must not answer, would cost points or put the pass out of step.
    const int left[8] = {5, 4, 3, 2, 1, 2, 3, 4};
    const int right[8] = {1, 2, 3, 4, 5, 4, 3, 2};
    for (int i = 0; i < 8; ++i) {
        if (i == 0 || i == 4) {
            for (int code : kNotAnswers)
                QVERIFY(m_keys->tapCode(code, 5));
            QVERIFY(settle());
        }
        QVERIFY(m_keys->tapCode(kLeftCodes[left[i]], 5));
        QVERIFY(m_keys->tapCode(kRightCodes[right[i]], 5));
        QVERIFY(settle());
        XKeys::sleepMs(100);
    }
    QVERIFY(settle());
    // Every step answered by the finger asked, and scored by the ticks due at its key's stamp:
    // 40 a hand on an idle machine.
    HistoryStore::RunRow run;
    const std::vector<HistoryStore::AnswerRow> kept = latestRunAnswers(&run);
    QCOMPARE(int(kept.size()), 16);
    for (const HistoryStore::AnswerRow& a : kept)
        QCOMPARE(a.released, a.asked);
    int total = 0;
    scoreByStamps(kept, run.levelMs, [](const HistoryStore::AnswerRow&, int) { return true; }, total);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(readable(m_program->log()),
             readable("left hand sequence1 " + QByteArray::number(scoreAfter(kept, 0, 8)) + " points\r\n"
                      "right hand sequence1 " + QByteArray::number(scoreAfter(kept, 1, 8)) + " points\r\n"));
    QVERIFY(!m_keys->numLockOn()); // Num Lock, the right index finger, was pressed twice
}

void Layouts::keyDispositionNamesTheLayoutsKeys_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("differsFromUs"); // per cap, little finger first
    // US first: the others are compared with it.
    QTest::addRow("us") << "us" << "----";
    QTest::addRow("de: Y X C V") << "de" << "x---";
    QTest::addRow("fr: W X C V") << "fr" << "x---";
    // Cyrillic С is drawn as the Latin C is.
    QTest::addRow("ru: Я Ч С М") << "ru" << "xx-x";
}

void Layouts::keyDispositionNamesTheLayoutsKeys()
{
    QFETCH(QString, layout);
    // A second layout beside US, as most users have, and active: the menus' access keys still
    // reach the program through the US group.
    useKeyboardLayout(QStringLiteral("us,") + layout, {}, 1);
    QVERIFY(m_program->focus());
    const QString caption = QStringLiteral("Key disposition");
    const QString dialog = openByMenu("h", {"Down", "Return"}, caption);
    QVERIFY2(!dialog.isEmpty(), "Help > Key disposition opened no window");
    QTest::qWait(300);
    const QString shot = QDir::temp().filePath(QStringLiteral("velmora-keys-%1.png").arg(layout));
    QVERIFY(runTool(QStringLiteral("import"), {"-window", dialog, shot}).ok);

    // The picture is drawn at its own size from the window's top left; the caps of the letter
    // keys lie on its bottom letter row, 21 units apart.
    QList<Shot> caps;
    for (int i = 0; i < 4; ++i)
        caps << grab(m_keys->display(), dialog.toULong(), QRect(66 + 21 * i, 113, 15, 15));
    chord({"Alt_L", "F4"});
    QVERIFY2(waitForDialogGone(caption), "the key disposition window did not close");
    for (const Shot& cap : caps)
        QVERIFY(cap.valid());
    QFETCH(QString, differsFromUs);
    if (layout == QLatin1String("us")) {
        m_usCaps = caps;
        return;
    }
    if (m_usCaps.size() != 4)
        QSKIP("no picture under US to compare with");
    for (int i = 0; i < 4; ++i) {
        const bool differs = differingPixels(caps[i], m_usCaps[i]) > 0;
        QVERIFY2(differs == (differsFromUs[i] == u'x'),
                 qPrintable(QStringLiteral("cap %1 of the letter keys; see %2").arg(i + 1).arg(shot)));
    }
}

QTEST_GUILESS_MAIN(Layouts)
#include "e2e_layouts.moc"
