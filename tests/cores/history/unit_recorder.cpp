/*
 * Unit tests for HistoryRecorder: each test sets up a fake program, drives a random, sequential or
 * memory exercise core with the recorder attached as answer observer, then reopens the history
 * database with HistoryStore to check the rows written. Key releases are timed by moving a fake
 * monotonic clock forward. Hand ticks come from firing the fake program's timers. Run start times
 * come from the fake wall clock. Every check reads back what the recorder committed, so the
 * expected rows must follow the order in which keys were released.
 */
#include "settings/Module1.h"
#include "data/HistoryStore.h"
#include "cores/history/HistoryRecorder.h"
#include "cores/memory/MemoryCore.h"
#include "cores/random/RandomCore.h"
#include "cores/sequential/SequentialCore.h"
#include "support/FakeProgram.h"
#include "support/FixtureDatabase.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// One expected answer row: hand (0 left), asked (0: none), released (0: none), ms, ticks, points, memorize.
struct Row {
    int hand, asked, released, ms, ticks, points;
    bool memorize = false;
};

// Builds on FakeProgram's settings, temporary directory, clocks, timers and random source, and
// adds a steady clock the recorder measures answer times with.
struct Fixture : FakeProgram {
    Fixture()
    {
        settings.UserName = QStringLiteral("Ana");
        settings.Pianist = QStringLiteral("Ana");
        settings.SoundFile = dir.file(QStringLiteral("XYL.WAV"));
        // The recorder gets the history path plus both clocks: the wall clock dates runs, the
        // steady one times answers.
        recorder = std::make_unique<HistoryRecorder>(historyPath(), clock, steady);
    }
    QString historyPath() const { return dir.file(QStringLiteral("data/history.sqlite")); }
    // Waits the given milliseconds, then releases the finger's key.
    void key(ExerciseCore& core, Side side, int finger, int afterMs)
    {
        // The steady clock only moves here, so each answer's ms is built from these waits alone.
        steady.ms += afterMs;
        core.keyReleased(side, finger);
    }
    void compareRows(const std::vector<Row>& expected)
    {
        HistoryStore store(historyPath());
        QVERIFY(store.open().ok);
        // An empty filter asks for every stored answer, across all runs, in the store's own order.
        const std::vector<HistoryStore::AnswerRow> rows = store.answers({});
        QCOMPARE(rows.size(), expected.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const HistoryStore::AnswerRow& a = rows[i];
            const Row& e = expected[i];
            const QString where = QStringLiteral("row %1").arg(i);
            // Sequence numbers count the answers of a run from 0 in the order played, across both
            // hands.
            QVERIFY2(a.seq == int(i), qPrintable(where));
            QVERIFY2(a.hand == e.hand, qPrintable(where));
            QVERIFY2(a.asked.value_or(0) == e.asked, qPrintable(where + QStringLiteral(" asked %1").arg(a.asked.value_or(0))));
            QVERIFY2(a.released.value_or(0) == e.released, qPrintable(where));
            QVERIFY2(a.ms == e.ms, qPrintable(where + QStringLiteral(" ms %1").arg(a.ms)));
            QVERIFY2(a.ticks == e.ticks, qPrintable(where));
            QVERIFY2(a.points == e.points, qPrintable(where + QStringLiteral(" points %1").arg(a.points)));
            QVERIFY2(a.memorize == e.memorize, qPrintable(where));
            // Answers released through keyReleased carry no velocity, so none may be stored.
            QVERIFY2(!a.velocity, qPrintable(where));
        }
    }
    // Yields a default RunRow when the store won't open or holds other than one run, so the
    // caller's comparisons fail rather than index out of range.
    HistoryStore::RunRow onlyRun()
    {
        HistoryStore store(historyPath());
        if (!store.open().ok)
            return {};
        const std::vector<HistoryStore::RunRow> runs = store.runs({});
        return runs.size() == 1 ? runs.front() : HistoryStore::RunRow{};
    }

    FakeMonotonicClock steady;
    std::unique_ptr<HistoryRecorder> recorder;
};

FixtureTable patternTable(int patterns, const std::vector<QString>& pattern)
{
    return FixtureTable(std::size_t(patterns), pattern);
}

} // namespace

class RecorderTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QStandardPaths::setTestModeEnabled(true); }
    void randomRunGivesOneRowPerKeyWithItsTimeTicksAndPoints();
    void sequentialRunKeepsKeysOfNoFingerAndItsExercise();
    void memoryRunMarksTheMemorisingKeys();
    void restartedRunIsKeptUnfinished();
    void nothingIsOpenedBeforeTheFirstStart();
};

void RecorderTest::randomRunGivesOneRowPerKeyWithItsTimeTicksAndPoints()
{
    Fixture f;
    f.settings.LeftTaskCount = f.settings.RightTaskCount = 2;
    f.settings.LeftFirstFinger = QStringLiteral("2");
    f.settings.LeftFingerSpan = QStringLiteral("3");
    f.settings.RightFirstFinger = QStringLiteral("1");
    f.settings.RightFingerSpan = QStringLiteral("5");
    RandomCore core(f.services(), f.random);
    core.setAnswerObserver(f.recorder.get());
    core.setTimerInterval(700);
    // Draws 0.1, 0.3, 0.5, 0.7: left 2, right 2, left 3, right 4.
    core.Start();
    f.key(core, Side::Left, 2, 250);                   // correct, before any tick: 5 points
    // Timer 1 belongs to the right hand here; its tick is charged to the right hand's next answer.
    f.timers.created[1]->fire();                       // the right hand's first tick
    f.key(core, Side::Right, 4, 150);                  // wrong: the right hand was asked 2
    f.key(core, Side::Left, 3, 350);                   // the last task earns nothing
    f.key(core, Side::Right, 4, 50);
    QVERIFY(core.hasEnded(Side::Left) && core.hasEnded(Side::Right));
    // ms runs from the same hand's previous answer, or from Start for its first: left 250 then 750
    // - 250 = 500; right 400 then 800 - 400 = 400.
    f.compareRows({{0, 2, 2, 250, 0, 5}, {1, 2, 4, 400, 1, 0}, {0, 3, 3, 500, 0, 0}, {1, 4, 4, 400, 0, 0}});
    const HistoryStore::RunRow run = f.onlyRun();
    QCOMPARE(run.exercise, QStringLiteral("random"));
    QCOMPARE(run.name, QStringLiteral("Ana"));
    // The level is the timer interval set above, 700 ms.
    QCOMPARE(run.levelMs, 700);
    QCOMPARE(run.leftCount, 2);
    // First finger 2 with a span of 3 gives fingers 2, 3 and 4; 1 with span 5 gives all five.
    QCOMPARE(run.leftFingers, QStringLiteral("2,3,4"));
    QCOMPARE(run.rightFingers, QStringLiteral("1,2,3,4,5"));
    // The fake wall clock is never moved in this test, so the run starts at its only time.
    QCOMPARE(run.startedAt, f.clock.time.toMSecsSinceEpoch());
    QVERIFY(run.endedAt.has_value());
    QCOMPARE(run.total, std::optional<int>(5));
    QCOMPARE(run.total, std::optional<int>(core.TotalScore()));
    QCOMPARE(run.lost, 0);
    QVERIFY(!run.hanon && !run.notesPerTask);
}

void RecorderTest::sequentialRunKeepsKeysOfNoFingerAndItsExercise()
{
    Fixture f;
    f.settings.LeftSequenceCount = f.settings.RightSequenceCount = 0; // the first answer ends each hand
    f.settings.ExerciseIndex = 1;
    const QString db = f.dir.file(QStringLiteral("piano.mdb"));
    QVERIFY(writeFixtureDatabase(db, {{QStringLiteral("Levavezbe"), {{"1", "0"}, {"4", "3", "0"}}},
                                      {QStringLiteral("Desnavezbe"), {{"1", "0"}, {"2", "3", "0"}}}}));
    SequentialCore core(f.services());
    QVERIFY(core.openDatabase(db));
    core.setAnswerObserver(f.recorder.get());
    core.Start();
    // Two ticks of timer 0 before the left hand answers; they show up as ticks 2 on that answer.
    f.timers.created[0]->fire();
    f.timers.created[0]->fire();
    f.key(core, Side::Left, 4, 1200); // two ticks gone: 3 points
    f.key(core, Side::Right, 0, 90);  // a key of no finger
    // The right hand's first answer is timed from Start: 1200 + 90 = 1290 ms. A released 0 in Row
    // stands for no finger stored.
    f.compareRows({{0, 4, 4, 1200, 2, 3}, {1, 2, 0, 1290, 0, 0}});
    const HistoryStore::RunRow run = f.onlyRun();
    QCOMPARE(run.exercise, QStringLiteral("sequential"));
    QCOMPARE(run.hanon, std::optional<int>(2)); // the second in the list, Hanon2
    QCOMPARE(run.total, std::optional<int>(3));
}

void RecorderTest::memoryRunMarksTheMemorisingKeys()
{
    Fixture f;
    f.settings.LeftSequenceCount = f.settings.RightSequenceCount = 1;
    const QString db = f.dir.file(QStringLiteral("piano.mdb"));
    QVERIFY(writeFixtureDatabase(db, {{QStringLiteral("mem3"), patternTable(59, {"1", "2", "3"})},
                                      {QStringLiteral("mem4"), patternTable(80, {"2", "3", "4", "5"})},
                                      {QStringLiteral("mem5"), patternTable(58, {"1", "2", "3", "4", "5"})}}));
    MemoryCore core(f.services(), f.random);
    QVERIFY(core.openDatabase(db));
    // Three notes per task; it is stored with the run as notesPerTask.
    core.setNotesPerTask(3);
    core.setAnswerObserver(f.recorder.get());
    core.Start();
    // The left hand steps through the pattern on display, then plays it back with one mistake.
    for (int finger : {1, 2, 3})
        f.key(core, Side::Left, finger, 100);
    f.key(core, Side::Left, 1, 300);
    f.key(core, Side::Left, 3, 200);
    f.key(core, Side::Left, 3, 100);
    // The right hand only memorises, then plays back at once.
    for (int finger : {5, 5, 5})
        f.key(core, Side::Right, finger, 10);
    for (int finger : {1, 2, 3})
        f.key(core, Side::Right, finger, 10);
    // Memorising rows score nothing even when the key differs from the one asked (the right hand
    // pressed 5 three times). The right hand's first row is timed from Start: 6 left waits of 100,
    // 100, 100, 300, 200, 100 = 900, plus 10 = 910.
    f.compareRows({{0, 1, 1, 100, 0, 0, true}, {0, 2, 2, 100, 0, 0, true}, {0, 3, 3, 100, 0, 0, true},
                   {0, 1, 1, 300, 0, 5}, {0, 2, 3, 200, 0, 0}, {0, 3, 3, 100, 0, 5},
                   {1, 1, 5, 910, 0, 0, true}, {1, 2, 5, 10, 0, 0, true}, {1, 3, 5, 10, 0, 0, true},
                   {1, 1, 1, 10, 0, 5}, {1, 2, 2, 10, 0, 5}, {1, 3, 3, 10, 0, 5}});
    const HistoryStore::RunRow run = f.onlyRun();
    QCOMPARE(run.exercise, QStringLiteral("memory"));
    QCOMPARE(run.notesPerTask, std::optional<int>(3));
    // Left 5 + 5, right 5 + 5 + 5: 25.
    QCOMPARE(run.total, std::optional<int>(25));
}

void RecorderTest::restartedRunIsKeptUnfinished()
{
    Fixture f;
    f.settings.LeftTaskCount = f.settings.RightTaskCount = 5;
    f.settings.LeftFirstFinger = f.settings.RightFirstFinger = QStringLiteral("1");
    f.settings.LeftFingerSpan = f.settings.RightFingerSpan = QStringLiteral("5");
    RandomCore core(f.services(), f.random);
    core.setAnswerObserver(f.recorder.get());
    core.Start();
    f.key(core, Side::Left, 1, 100);
    // Starting again opens a second run while the first is left without end or total.
    core.Start(); // a new run before the first ended
    f.key(core, Side::Left, 3, 100);
    HistoryStore store(f.historyPath());
    QVERIFY(store.open().ok);
    const std::vector<HistoryStore::RunRow> runs = store.runs({});
    QCOMPARE(runs.size(), std::size_t(2));
    QVERIFY(!runs[0].endedAt && !runs[0].total);
    const std::vector<HistoryStore::AnswerRow> answers = store.answers({});
    QCOMPARE(answers.size(), std::size_t(2));
    QCOMPARE(answers[0].runId, runs[0].id);
    QCOMPARE(answers[1].runId, runs[1].id);
    // Numbering starts over at 0 for the new run.
    QCOMPARE(answers[1].seq, 0);
}

void RecorderTest::nothingIsOpenedBeforeTheFirstStart()
{
    Fixture f;
    f.settings.LeftTaskCount = f.settings.RightTaskCount = 5;
    RandomCore core(f.services(), f.random);
    core.setAnswerObserver(f.recorder.get());
    // Released before any Start, so the recorder has no run and must not even create the database
    // file.
    core.keyReleased(Side::Left, 1); // before any Start: no run, nothing kept
    QVERIFY(!QFileInfo::exists(f.historyPath()));
    f.settings.LeftFingerSpan = f.settings.RightFingerSpan = QStringLiteral("5");
    f.settings.LeftFirstFinger = f.settings.RightFirstFinger = QStringLiteral("1");
    // The finger settings are filled in only now, before Start reads them; Start is what creates
    // the file.
    core.Start();
    QVERIFY(QFileInfo::exists(f.historyPath()));
}

QTEST_GUILESS_MAIN(RecorderTest)
#include "unit_recorder.moc"
