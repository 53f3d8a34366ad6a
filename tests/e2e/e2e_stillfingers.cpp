// Still fingers on the real program: four keys of each hand held down with real X key events
// while the fifth strikes, and the same played on a JACK MIDI keyboard (dummy driver) with
// note-ons and note-offs. Each run ends in its results log entry and in the history's rows.
#include "data/HistoryStore.h"
#include "support/E2eProgram.h"
#include "support/JackKeyboard.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace e2e;

namespace {

const int kLeftNotes[6] = {0, 55, 53, 52, 50, 48};
const int kRightNotes[6] = {0, 60, 62, 64, 65, 67};
const char* const kClient = "velmora-piano";
const char* const kPort = "keys";
constexpr int kTasks = 3;

const QRegularExpression kEntry(QStringLiteral("\\A\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\r\\n"
                                               "\\r\\n"
                                               "Still fingers (\\d+) tasks\\r\\n"
                                               "(\\d+)  points\\r\\n"
                                               "\\r\\n\\z"));

} // namespace

class StillFingersRun : public QObject, private Harness {
    Q_OBJECT

private slots:
    void initTestCase() { openDisplay(); }
    void cleanupTestCase() { restoreDisplay(); }
    void cleanup();

    void heldWithRealKeysStruckByTheFree();
    void heldAndStruckOnThePiano();

private:
    // In the Still fingers window: a slow level, kTasks tasks, the left hand holding 1..4 (so 5
    // strikes every task) and the right hand holding 2..5 (1 strikes).
    void prepareWindow();
    // The run's log entry and history: every task with its held fingers, one lift of left 3.
    void checkRun();

    JackKeyboard m_piano;
};

void StillFingersRun::cleanup()
{
    stopProgram();
    m_piano.close();
    if (m_keys)
        m_keys->setNumLock(false);
}

void StillFingersRun::prepareWindow()
{
    switchWindow("t");
    if (QTest::currentTestFailed())
        return;
    setCount(QStringLiteral("Choose number of tasks"), kTasks);
    if (QTest::currentTestFailed())
        return;

    menu("o", {"l"});
    const QString level = waitForDialog(QStringLiteral("Select level for the test"));
    QVERIFY2(!level.isEmpty(), "Options > Level opened no dialog");
    click(level, 240 / 15 + 8, 120 / 15 + 16); // "Absolute beginner": 3 s before the first tick
    click(level, (2160 + 1215 / 2) / 15, (120 + 375 / 2) / 15);
    QVERIFY(waitForDialogGone(QStringLiteral("Select level for the test")));
    QVERIFY(m_program->focus());

    menu("o", {"h"});
    const QString held = waitForDialog(QStringLiteral("Held fingers"));
    QVERIFY2(!held.isEmpty(), "Options > Held fingers opened no dialog");
    // Keys sent before the dialog has the focus would go past it.
    QElapsedTimer waited;
    waited.start();
    while (QString::fromLatin1(xdotool({"getactivewindow"}).output.trimmed()) != held && waited.elapsed() < 5000)
        QTest::qWait(50);
    // "These fingers hold", then through the boxes (left 1..5, right 1..5; 3 and 5 ticked).
    chord({"Alt_L", "t"});
    QTest::qWait(300); // an access key clicks its button 100 ms later: the boxes are enabled then
    for (const char* step : {"Tab", "space", "Tab", "space", "Tab", "Tab", "space", "Tab", "space", // left: 1 2 4 on, 5 off
                             "Tab", "Tab", "space", "Tab", "Tab", "space"})                       // right: 2 4 on
        tap(QLatin1String(step));
    QVERIFY(settle());
    tap("Return");
    QVERIFY2(waitForDialogGone(QStringLiteral("Held fingers")), "the held fingers dialog did not close");
    QVERIFY(m_program->focus());
}

void StillFingersRun::checkRun()
{
    QVERIFY2(waitForLogSize(1, 10000), "no entry after both hands' last tasks");
    QTest::qWait(300);
    const QByteArray log = m_program->log();
    const QRegularExpressionMatch m = kEntry.match(QString::fromLatin1(log));
    QVERIFY2(m.hasMatch(), qPrintable(readable(log)));
    QCOMPARE(m.captured(1).toInt(), kTasks);

    HistoryStore store(m_program->historyPath(), HistoryStore::Access::ReadOnly);
    QVERIFY(store.open().ok);
    const std::vector<HistoryStore::RunRow> runs = store.runs({});
    QCOMPARE(runs.size(), std::size_t(1));
    QCOMPARE(runs[0].exercise, QStringLiteral("stillFingers"));
    QCOMPARE(runs[0].leftFingers, QStringLiteral("1,2,3,4"));
    QCOMPARE(runs[0].rightFingers, QStringLiteral("2,3,4,5"));
    QCOMPARE(runs[0].total, std::optional<int>(m.captured(2).toInt()));
    const std::vector<HistoryStore::AnswerRow> answers = store.answers({});
    const std::vector<HistoryStore::HeldTaskRow> held = store.heldTasks({});
    QCOMPARE(answers.size(), std::size_t(2 * kTasks));
    QCOMPARE(held.size(), answers.size());
    int lifts = 0;
    QSet<int> lifted; // answers by seq
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const HistoryStore::AnswerRow& a = answers[i];
        QCOMPARE(held[i].seq, a.seq);
        QCOMPARE(held[i].hand, a.hand);
        QCOMPARE(a.asked, std::optional<int>(a.hand == 0 ? 5 : 1));
        QCOMPARE(a.released, a.asked);
        QCOMPARE(held[i].held, a.hand == 0 ? QStringLiteral("1,2,3,4") : QStringLiteral("2,3,4,5"));
        for (const auto& lift : held[i].lifts) {
            QCOMPARE(a.hand, 0);
            QCOMPARE(lift.finger, 3);
            lifted << a.seq;
            ++lifts;
        }
    }
    QCOMPARE(lifts, 1); // the left hand's second task
    // A task with a lift earns nothing; every other is worth what the ticks due at its key's
    // stamp leave (5 on an idle machine), timed from the moment its held keys were all down.
    int total = 0;
    scoreByStamps(answers, runs[0].levelMs,
                  [&](const HistoryStore::AnswerRow& a, int) { return !lifted.contains(a.seq); },
                  total);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m.captured(2).toInt(), total);
}

void StillFingersRun::heldWithRealKeysStruckByTheFree()
{
    startProgram();
    if (QTest::currentTestFailed())
        return;
    prepareWindow();
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(startRun(), "no tasks appeared after Del");

    // Held as a pianist holds them: pressed and left down.
    QVERIFY(xdotool({"keydown", "space", "v", "c", "x"}).ok);
    QVERIFY(xdotool({"keydown", "Num_Lock", "KP_Divide", "KP_Multiply", "KP_Subtract"}).ok);
    QVERIFY(settle());
    for (int task = 1; task <= kTasks; ++task) {
        if (task == 2) { // the left middle finger lets go, and holds again
            QVERIFY(xdotool({"keyup", "c"}).ok);
            QVERIFY(settle());
            QVERIFY(xdotool({"keydown", "c"}).ok);
            QVERIFY(settle());
        }
        tap("z");
        tap("Next");
        QVERIFY(settle());
    }
    QVERIFY(xdotool({"keyup", "space", "v", "c", "x", "Num_Lock", "KP_Divide", "KP_Multiply", "KP_Subtract"}).ok);
    checkRun();
}

void StillFingersRun::heldAndStruckOnThePiano()
{
    QString error;
    QVERIFY2(m_piano.open(kClient, kPort, error), qPrintable(error));

    startProgramWithJackInput(QStringLiteral("%1:%2").arg(QLatin1String(kClient), QLatin1String(kPort)));
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(m_piano.keys->waitConnected(10000), "the program did not connect to the remembered piano");
    prepareWindow();
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(startRun(), "no tasks appeared after Del");

    const auto played = [this] {
        QVERIFY(m_piano.keys->drain(2000));
        XKeys::sleepMs(15); // out of JACK within a period; then the program's queue is behind the ping
        QVERIFY(settle());
    };
    for (int finger = 1; finger <= 4; ++finger) {
        QVERIFY(m_piano.keys->noteOn(kLeftNotes[finger], 70));
        QVERIFY(m_piano.keys->noteOn(kRightNotes[finger + 1], 70));
    }
    played();
    for (int task = 1; task <= kTasks; ++task) {
        if (task == 2) { // note-off of a held key: a lift; struck again, it holds again
            QVERIFY(m_piano.keys->noteOff(kLeftNotes[3]));
            played();
            QVERIFY(m_piano.keys->noteOn(kLeftNotes[3], 70));
            played();
        }
        QVERIFY(m_piano.keys->noteOn(kLeftNotes[5], 90));
        QVERIFY(m_piano.keys->noteOn(kRightNotes[1], 90));
        QVERIFY(m_piano.keys->noteOff(kLeftNotes[5]));
        QVERIFY(m_piano.keys->noteOff(kRightNotes[1]));
        played();
    }
    checkRun();
}

QTEST_MAIN(StillFingersRun)
#include "e2e_stillfingers.moc"
