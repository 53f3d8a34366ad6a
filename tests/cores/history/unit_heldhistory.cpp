#include "cores/history/FingerConfidence.h"
#include "cores/history/HistoryRecorder.h"
#include "cores/history/StatisticsWorker.h"
#include "cores/history/Ties.h"
#include "cores/still/StillCore.h"
#include "data/HistoryStore.h"
#include "settings/Module1.h"
#include "support/FakeProgram.h"

#include <QSqlDatabase>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

namespace {

struct Fixture : FakeProgram {
    Fixture()
    {
        settings.UserName = QStringLiteral("Ana");
        settings.Pianist = QStringLiteral("Ana"); // the history keeps runs under the pianist
        settings.SoundFile = dir.file(QStringLiteral("XYL.WAV"));
        settings.LeftTaskCount = settings.RightTaskCount = 1;
        // Left strikes 4 holding 3 and 5; right strikes 2 holding 1 and 3.
        random.setValues({0.7f, 0.3f});
        recorder = std::make_unique<HistoryRecorder>(historyPath(), clock, steady);
        core = std::make_unique<StillCore>(services(), random, [this] { return steady.ms; });
        core->setAnswerObserver(recorder.get());
    }
    QString historyPath() const { return dir.file(QStringLiteral("data/history.sqlite")); }
    void after(int ms) { steady.ms += ms; }

    FakeMonotonicClock steady;
    std::unique_ptr<HistoryRecorder> recorder;
    std::unique_ptr<StillCore> core;
};

QString liftsText(const HistoryStore::HeldTaskRow& row)
{
    QStringList lifts;
    for (const auto& l : row.lifts)
        lifts << QStringLiteral("%1@%2").arg(l.finger).arg(l.ms);
    return lifts.join(QLatin1Char(' '));
}

} // namespace

class HeldHistoryTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QStandardPaths::setTestModeEnabled(true); }
    void everyTaskKeepsWhichHeldAndItsLiftsBesideItsAnswer();
    void historyOfTheFirstVersionIsUpgradedWithItsRowsKept();
    void tiesSetCleanHeldStrikesAgainstTheSameNamesRandomTest();
    void aStrikeAfterALiftCountsButTimesNoFinger();
};

void HeldHistoryTest::everyTaskKeepsWhichHeldAndItsLiftsBesideItsAnswer()
{
    Fixture f;
    f.core->Start();
    f.core->keyDown(Side::Left, 3, KeySource::ComputerKey);
    f.after(100);
    f.core->keyDown(Side::Left, 5, KeySource::ComputerKey); // in position
    f.after(200); // and long enough: the task is live, its time starts here
    f.after(200);
    f.core->keyUp(Side::Left, 3, KeySource::ComputerKey);
    f.after(50);
    f.core->keyDown(Side::Left, 3, KeySource::ComputerKey);
    f.after(150);
    f.core->keyDown(Side::Left, 4, KeySource::ComputerKey);
    f.after(100);
    f.core->keyUp(Side::Left, 4, KeySource::ComputerKey, 20); // stamped 20 ms before it was handled
    f.core->keyDown(Side::Right, 1, KeySource::Piano, 80);
    f.core->keyDown(Side::Right, 3, KeySource::Piano, 80);
    f.after(500); // live after 200 of them
    f.core->keyDown(Side::Right, 2, KeySource::Piano, 90);
    QVERIFY(f.core->hasEnded(Side::Left) && f.core->hasEnded(Side::Right));

    HistoryStore store(f.historyPath());
    QVERIFY(store.open().ok);
    const std::vector<HistoryStore::AnswerRow> answers = store.answers({});
    QCOMPARE(answers.size(), std::size_t(2));
    QCOMPARE(answers[0].asked, std::optional<int>(4));
    QCOMPARE(answers[0].ms, 480); // from the task going live to the strike's stamp
    QCOMPARE(answers[0].points, 0);
    QCOMPARE(answers[1].ms, 300);
    QCOMPARE(answers[1].points, 5);
    QCOMPARE(answers[1].velocity, std::optional<int>(90));
    const std::vector<HistoryStore::HeldTaskRow> held = store.heldTasks({});
    QCOMPARE(held.size(), std::size_t(2));
    QCOMPARE(held[0].seq, answers[0].seq);
    QCOMPARE(held[0].hand, 0);
    QCOMPARE(held[0].held, QStringLiteral("3,5"));
    QCOMPARE(liftsText(held[0]), QStringLiteral("3@200"));
    QCOMPARE(held[1].seq, answers[1].seq);
    QCOMPARE(held[1].held, QStringLiteral("1,3"));
    QCOMPARE(liftsText(held[1]), QString());
    const std::vector<HistoryStore::RunRow> runs = store.runs({});
    QCOMPARE(runs.size(), std::size_t(1));
    QCOMPARE(runs[0].exercise, QStringLiteral("stillFingers"));
    QCOMPARE(runs[0].leftFingers, QStringLiteral("neighbours"));
    QCOMPARE(runs[0].total, std::optional<int>(5));
}

void HeldHistoryTest::historyOfTheFirstVersionIsUpgradedWithItsRowsKept()
{
    TempProgramDir dir;
    const QString path = dir.file(QStringLiteral("history.sqlite"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v1"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        for (const char* sql : {
                 "CREATE TABLE runs(id INTEGER PRIMARY KEY, exercise TEXT NOT NULL, name TEXT NOT NULL, started_at INTEGER "
                 "NOT NULL, ended_at INTEGER, level_ms INTEGER NOT NULL, left_count INTEGER NOT NULL, right_count INTEGER "
                 "NOT NULL, left_fingers TEXT, right_fingers TEXT, hanon INTEGER, notes_per_task INTEGER, total INTEGER, "
                 "lost INTEGER NOT NULL DEFAULT 0)",
                 "CREATE INDEX runs_by_name ON runs(name, exercise, started_at)",
                 "CREATE INDEX runs_by_start ON runs(started_at)",
                 "CREATE TABLE answers(run_id INTEGER NOT NULL REFERENCES runs(id), seq INTEGER NOT NULL, hand INTEGER NOT "
                 "NULL, asked INTEGER, released INTEGER, ms INTEGER NOT NULL, ticks INTEGER NOT NULL, points INTEGER NOT "
                 "NULL, memorize INTEGER NOT NULL DEFAULT 0, velocity INTEGER, PRIMARY KEY(run_id, seq)) WITHOUT ROWID",
                 "INSERT INTO runs VALUES(1, 'random', 'Ana', 1000, 2000, 1000, 20, 20, '1,2,3', '1,2,3', NULL, NULL, 5, 0)",
                 "INSERT INTO answers VALUES(1, 0, 0, 2, 2, 412, 0, 5, 0, NULL)",
                 "PRAGMA user_version=1",
             })
            QVERIFY2(q.exec(QLatin1String(sql)), sql);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("v1"));

    HistoryStore store(path);
    QVERIFY(store.open().ok);
    const std::vector<HistoryStore::AnswerRow> answers = store.answers({});
    QCOMPARE(answers.size(), std::size_t(1));
    QCOMPARE(answers[0].ms, 412);
    QVERIFY(store.heldTasks({}).empty());
    HistoryStore::HeldTaskRow task;
    task.runId = 1;
    task.seq = 0;
    task.held = QStringLiteral("1,3");
    task.lifts = {{1, 30}, {3, 90}};
    QVERIFY(store.addHeldTask(task).ok);
    QCOMPARE(liftsText(store.heldTasks({}).at(0)), QStringLiteral("1@30 3@90"));
    // Kept once: the same task again is refused whole, its lifts with it.
    QVERIFY(!store.addHeldTask(task).ok);
    QCOMPARE(liftsText(store.heldTasks({}).at(0)), QStringLiteral("1@30 3@90"));
}

void HeldHistoryTest::tiesSetCleanHeldStrikesAgainstTheSameNamesRandomTest()
{
    TempProgramDir dir;
    HistoryStore store(dir.file(QStringLiteral("history.sqlite")));
    QVERIFY(store.open().ok);
    int seq = 0;
    const auto run = [&](const QString& exercise, const QString& name, qint64 at) {
        HistoryStore::RunRow r;
        r.exercise = exercise;
        r.name = name;
        r.startedAt = at;
        seq = 0;
        return store.addRun(r).ok ? r.id : 0;
    };
    const auto answer = [&](qint64 runId, int hand, int asked, int released, int ms, bool memorize = false) {
        HistoryStore::AnswerRow a;
        a.runId = runId;
        a.seq = seq++;
        a.hand = hand;
        a.asked = asked;
        a.released = released;
        a.ms = ms;
        a.memorize = memorize;
        return store.addAnswer(a).ok ? a.seq : -1;
    };
    const auto held = [&](qint64 runId, int answerSeq, int hand, const QString& fingers,
                          std::vector<HistoryStore::HeldTaskRow::Lift> lifts = {}) {
        HistoryStore::HeldTaskRow t;
        t.runId = runId;
        t.seq = answerSeq;
        t.hand = hand;
        t.held = fingers;
        t.lifts = std::move(lifts);
        QVERIFY(store.addHeldTask(t).ok);
    };

    // The random test times from the digit appearing, another clock: never compared.
    const qint64 random = run(QStringLiteral("random"), QStringLiteral("Ana"), 1000);
    for (int ms : {140, 100, 120})
        answer(random, 0, 4, 4, ms);
    answer(random, 0, 4, 3, 50);
    const qint64 other = run(QStringLiteral("random"), QStringLiteral("Ben"), 1500);
    answer(other, 0, 4, 4, 10);

    // Held: 4 strikes cleanly at 400 and 420; a lifted task (900) and a wrong finger do not count.
    const qint64 still = run(QStringLiteral("stillFingers"), QStringLiteral("Ana"), 2000);
    held(still, answer(still, 0, 4, 4, 420), 0, QStringLiteral("3,5"));
    held(still, answer(still, 0, 4, 4, 900), 0, QStringLiteral("3,5"), {{3, 150}});
    held(still, answer(still, 0, 4, 4, 400), 0, QStringLiteral("3,5"));
    held(still, answer(still, 0, 4, 2, 200), 0, QStringLiteral("3,5"));
    held(still, answer(still, 1, 2, 2, 500), 1, QStringLiteral("1,3"), {{1, 10}, {1, 90}});
    // Free tasks of the same run (nothing held): 4 at 340, 300 and 320, a wrong one left out.
    for (int ms : {340, 300, 320})
        held(still, answer(still, 0, 4, 4, ms), 0, QString());
    held(still, answer(still, 0, 4, 5, 100), 0, QString());
    // The right 4: held at 300 and 500, free at 350 and 390: a tie of +30 lost in its noise.
    for (int ms : {300, 500})
        held(still, answer(still, 1, 4, 4, ms), 1, QStringLiteral("5"));
    for (int ms : {350, 390})
        held(still, answer(still, 1, 4, 4, ms), 1, QString());

    HistoryStore::Filter filter;
    filter.name = QStringLiteral("Ana");
    const Ties::Result ties = Ties::compute(store, filter);
    QVERIFY(ties.ok);
    QCOMPARE(ties.tasks, 7); // free tasks hold nothing: not counted
    const Ties::FingerTie& four = ties.fingers[0][3];
    QCOMPARE(four.heldStrikes, 2);
    QCOMPARE(four.heldMedianMs, std::optional<double>(410)); // halfway between the two
    QCOMPARE(four.freeStrikes, 3); // of the free tasks, not of the random test
    QCOMPARE(four.freeMedianMs, std::optional<double>(320));
    QCOMPARE(four.tieMs, std::optional<double>(90));
    // Noise: 2·√(se² + se²), se = 1.253·SD/√n: held SD 14.1 of 2, free SD 20 of 3: ±38.3.
    QVERIFY(four.noiseMs);
    QCOMPARE(qRound(*four.noiseMs * 10), 383);
    QVERIFY(four.finding);
    const Ties::FingerTie& rightFour = ties.fingers[1][3];
    QCOMPARE(rightFour.tieMs, std::optional<double>(30));
    QCOMPARE(qRound(*rightFour.noiseMs), 256);
    QVERIFY(!rightFour.finding);
    QCOMPARE(ties.fingers[0][2].tasksHolding, 4);
    QCOMPARE(ties.fingers[0][2].liftsPer100, std::optional<double>(25.0));
    QCOMPARE(ties.fingers[0][4].liftsPer100, std::optional<double>(0.0));
    QCOMPARE(ties.fingers[0][3].liftsPer100, std::nullopt); // never held
    // The right hand's 2 has a held time but no free one: no tie to give.
    QCOMPARE(ties.fingers[1][1].heldMedianMs, std::nullopt); // its only task was lifted
    QCOMPARE(ties.fingers[1][1].tieMs, std::nullopt);
    QCOMPARE(ties.fingers[1][0].liftsPer100, std::optional<double>(200.0));

    // The last run only, with nothing of the random test for this name.
    filter.name = QStringLiteral("Cleo");
    QCOMPARE(Ties::compute(store, filter).tasks, 0);
}

void HeldHistoryTest::aStrikeAfterALiftCountsButTimesNoFinger()
{
    // Left: 4 strikes after 3 was lifted and held again (480 ms, most of it the wait for the key);
    // right: 2 strikes cleanly in 300 ms. Both are right answers; only the clean one is a time,
    // for the practice plan and for the statistics alike.
    Fixture f;
    f.core->Start();
    f.core->keyDown(Side::Left, 3, KeySource::ComputerKey);
    f.core->keyDown(Side::Left, 5, KeySource::ComputerKey);
    f.after(200);
    f.core->keyUp(Side::Left, 3, KeySource::ComputerKey);
    f.after(250);
    f.core->keyDown(Side::Left, 3, KeySource::ComputerKey);
    f.after(30);
    f.core->keyDown(Side::Left, 4, KeySource::ComputerKey);
    f.core->keyUp(Side::Left, 4, KeySource::ComputerKey);
    f.core->keyDown(Side::Right, 1, KeySource::Piano, 80);
    f.core->keyDown(Side::Right, 3, KeySource::Piano, 80);
    f.after(500); // live 200 ms after the hand was in place; struck 300 ms after that
    f.core->keyDown(Side::Right, 2, KeySource::Piano, 90);
    QVERIFY(f.core->hasEnded(Side::Left) && f.core->hasEnded(Side::Right));

    HistoryStore store(f.historyPath(), HistoryStore::Access::ReadOnly);
    FingerConfidence confidence(store);
    QVERIFY(confidence.load(QStringLiteral("Ana")));
    QCOMPARE(confidence.answers(0, 4), 1);
    QCOMPARE(confidence.accuracy(0, 4), std::optional<double>(1.0));
    QVERIFY(!confidence.smoothedMs(0, 4));
    QCOMPARE(confidence.smoothedMs(1, 2), std::optional<double>(300));

    StatisticsWorker worker(f.historyPath(), QString());
    QSignalSpy computed(&worker, &StatisticsWorker::computed);
    StatisticsWorker::Request request;
    request.filter.name = QStringLiteral("Ana");
    worker.compute(request);
    QTRY_COMPARE(computed.count(), 1);
    const auto result = computed.at(0).at(0).value<StatisticsWorker::Result>();
    QCOMPARE(result.error, QString());
    QCOMPARE(result.figures.fingers[0][3].correct, 1);
    QVERIFY(!result.figures.fingers[0][3].medianMs);
    QCOMPARE(result.figures.fingers[1][1].medianMs, std::optional<double>(300));
    // Asked for the random test alone, the still run is not read at all.
    request.filter.exercise = QStringLiteral("random");
    worker.compute(request);
    QTRY_COMPARE(computed.count(), 2);
    QCOMPARE(computed.at(1).at(0).value<StatisticsWorker::Result>().figures.answers, 0);
}

QTEST_GUILESS_MAIN(HeldHistoryTest)
#include "unit_heldhistory.moc"
