// Still fingers on the real program: four keys of each hand held down with real X key events
// while the fifth strikes, and the same played on a JACK MIDI keyboard (dummy driver) with
// note-ons and note-offs. Each run ends in its results log entry and in the history's rows.
#include "cores/still/StillCore.h"
#include "data/HistoryStore.h"
#include "support/E2eProgram.h"
#include "support/JackKeyboard.h"
#include "support/TestPaths.h"

#include <QDir>
#include <array>
#include <cstdlib>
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
    void pianoThatGoesAwayLetsItsKeysGo();

private:
    // In the Still fingers window: a slow level, kTasks tasks, the left hand holding 1..4 (so 5
    // strikes every task) and the right hand holding 2..5 (1 strikes).
    void prepareWindow();
    // The run's log entry and history: every task with its held fingers, one lift of left 3.
    void checkRun();
    // The answers in the program's history so far; -1 while it cannot be read.
    int answersKept() const;
    int visibleWindowCount() const;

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
        // A task goes live once the hand has stayed in position 200 ms (by the keys' stamps).
        QTest::qWait(400);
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

    // Every event at an exact frame of the server's clock (48 frames a millisecond), so the times
    // kept are known to the millisecond however late the program handles them. Left holds 1..4
    // and strikes 5, right holds 2..5 and strikes 1; each task goes live 200 ms after its hand is in
    // position (held keys down, the others up).
    const std::uint32_t base = m_piano.keys->frameNow() + 48 * 300;
    const auto at = [&](int ms, std::vector<std::uint8_t> bytes) { QVERIFY(m_piano.keys->sendAt(base + std::uint32_t(48 * ms), bytes)); };
    const auto on = [](int note) { return std::vector<std::uint8_t>{0x90, std::uint8_t(note), 80}; };
    const auto off = [](int note) { return std::vector<std::uint8_t>{0x80, std::uint8_t(note), 0}; };
    for (int finger = 1; finger <= 4; ++finger) {
        at(0, on(kLeftNotes[finger]));
        at(0, on(kRightNotes[finger + 1]));
    }
    at(600, on(kLeftNotes[5])); // both first tasks: live at 200, struck at 600
    at(600, on(kRightNotes[1]));
    at(650, off(kLeftNotes[5])); // in position again: the second tasks go live at 850
    at(650, off(kRightNotes[1]));
    at(1000, off(kLeftNotes[3])); // left: a lift 150 ms into its live task, held again
    at(1100, on(kLeftNotes[3]));
    at(1300, on(kRightNotes[1])); // right: struck at 1300
    at(1350, off(kRightNotes[1]));
    at(1400, off(kRightNotes[3])); // right: its third task not yet live: no lift, and it waits
    at(1500, on(kLeftNotes[5]));   // left: the lifted task struck
    at(1550, off(kLeftNotes[5]));  // left's third task live at 1750
    at(2100, on(kLeftNotes[5]));   // left's last strike: its end sound plays, blocking the program
    at(2150, off(kLeftNotes[5]));
    at(2200, on(kRightNotes[3]));  // while it plays, the right's held key 0.1 s later: live at 2400,
    at(2600, on(kRightNotes[1]));  // and its strike 0.4 s after the key
    at(2650, off(kRightNotes[1]));
    QVERIFY(m_piano.keys->drain(10000));
    checkRun();
    if (QTest::currentTestFailed())
        return;
    // From the moment each task went live to its strike, as the frames say.
    HistoryStore store(m_program->historyPath(), HistoryStore::Access::ReadOnly);
    QVERIFY(store.open().ok);
    std::array<QList<int>, 2> ms;
    for (const HistoryStore::AnswerRow& a : store.answers({}))
        ms[std::size_t(a.hand)] << a.ms;
    const auto near = [](const QList<int>& got, const QList<int>& want) {
        if (got.size() != want.size())
            return false;
        for (qsizetype i = 0; i < got.size(); ++i) {
            if (std::abs(got[i] - want[i]) > 2)
                return false;
        }
        return true;
    };
    QVERIFY2(near(ms[0], {400, 650, 350}), qPrintable(QStringLiteral("left %1").arg(QStringList{QString::number(ms[0].value(0)), QString::number(ms[0].value(1)), QString::number(ms[0].value(2))}.join(' '))));
    QVERIFY2(near(ms[1], {400, 450, 200}), qPrintable(QStringLiteral("right %1").arg(QStringList{QString::number(ms[1].value(0)), QString::number(ms[1].value(1)), QString::number(ms[1].value(2))}.join(' '))));
    for (const HistoryStore::HeldTaskRow& task : store.heldTasks({})) {
        for (const auto& lift : task.lifts)
            QVERIFY2(std::abs(lift.ms - 150) <= 2, qPrintable(QString::number(lift.ms)));
    }
}

void StillFingersRun::pianoThatGoesAwayLetsItsKeysGo()
{
    // The piano's own program holds the keys, and is killed: its keys are up, no finger lifted.
    m_piano.jack = std::make_unique<JackServer>();
    QString error;
    QVERIFY2(m_piano.jack->start(error), qPrintable(error));
    startProgramWithJackInput(QStringLiteral("%1:%2").arg(QLatin1String(kClient), QLatin1String(kPort)));
    if (QTest::currentTestFailed())
        return;
    prepareWindow();
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(startRun(), "no tasks appeared after Del");

    // Left 1..4 and right 2..5 held down on the piano, the keys that strike free.
    QProcess piano;
    QStringList args{"--client", kClient, "--port", kPort, "--wait-connected", "20000", "--hold", "1"};
    for (int finger = 1; finger <= 4; ++finger)
        args << QString::number(kLeftNotes[finger]) << QString::number(kRightNotes[finger + 1]);
    piano.start(TestPaths::programFile(QStringLiteral("tests/support/midisend/midisend")), args);
    QVERIFY2(piano.waitForStarted(5000), qPrintable(piano.errorString()));
    QByteArray said;
    QElapsedTimer t;
    t.start();
    while (!said.contains("holding") && piano.state() == QProcess::Running && t.elapsed() < 20000) {
        piano.waitForReadyRead(500);
        said += piano.readAllStandardOutput();
    }
    QVERIFY2(said.contains("holding"), qPrintable(QStringLiteral("the piano's program held no keys: ")
                                                  + QString::fromLocal8Bit(piano.readAllStandardError())));
    QVERIFY(settle());
    // A task goes live once the hand has stayed in position for a moment.
    QTest::qWait(StillCore::kSettleMs + 200);
    // The first task of each hand, struck on the computer keys while the piano holds.
    tap("z");
    tap("Next");
    QVERIFY(settle());
    QCOMPARE(answersKept(), 2);

    piano.kill();
    QVERIFY(piano.waitForFinished(5000));
    // The program hears the port go at once and says so in one message beside the window.
    t.restart();
    while (visibleWindowCount() < 2 && t.elapsed() < 5000)
        QTest::qWait(50);
    QCOMPARE(visibleWindowCount(), 2);
    QVERIFY(m_program->focus());

    // Struck with nothing held: no task is held, so none is answered.
    for (int i = 0; i < 3; ++i) {
        tap("z");
        tap("Next");
    }
    QVERIFY(settle());
    QCOMPARE(answersKept(), 2);

    // Held on the computer keys, each task strikes clean: full points, and no lift was charged.
    QVERIFY(xdotool({"keydown", "space", "v", "c", "x"}).ok);
    QVERIFY(xdotool({"keydown", "Num_Lock", "KP_Divide", "KP_Multiply", "KP_Subtract"}).ok);
    QVERIFY(settle());
    for (int task = 2; task <= kTasks; ++task) {
        QTest::qWait(StillCore::kSettleMs + 200);
        tap("z");
        tap("Next");
        QVERIFY(settle());
    }
    QVERIFY(xdotool({"keyup", "space", "v", "c", "x", "Num_Lock", "KP_Divide", "KP_Multiply", "KP_Subtract"}).ok);
    QVERIFY2(waitForLogSize(1, 10000), "no entry after both hands' last tasks");
    QTest::qWait(300);
    const QRegularExpressionMatch m = kEntry.match(QString::fromLatin1(m_program->log()));
    QVERIFY2(m.hasMatch(), qPrintable(readable(m_program->log())));
    QCOMPARE(m.captured(2).toInt(), 5 * 2 * kTasks);
    HistoryStore store(m_program->historyPath(), HistoryStore::Access::ReadOnly);
    QVERIFY(store.open().ok);
    QCOMPARE(store.answers({}).size(), std::size_t(2 * kTasks));
    for (const HistoryStore::HeldTaskRow& held : store.heldTasks({}))
        QVERIFY2(held.lifts.empty(), "a lift was charged for the piano going away");
}

int StillFingersRun::answersKept() const
{
    HistoryStore store(m_program->historyPath(), HistoryStore::Access::ReadOnly);
    if (!store.open().ok)
        return -1;
    return int(store.answers({}).size());
}

int StillFingersRun::visibleWindowCount() const
{
    const Run found = xdotool({"search", "--onlyvisible", "--all", "--pid", QString::number(m_program->pid()),
                               "--name", "^Velmora$"});
    int count = 0;
    for (const QByteArray& id : found.output.trimmed().split('\n'))
        count += id.isEmpty() ? 0 : 1;
    return count;
}

QTEST_MAIN(StillFingersRun)
#include "e2e_stillfingers.moc"
