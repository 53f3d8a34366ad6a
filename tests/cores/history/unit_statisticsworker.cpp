/*
 * Checks StatisticsWorker, which answers compute and export requests asynchronously through its
 * computed and exported signals, and HistoryRecorder's folding of unnamed runs into a name. A
 * History fixture writes a temporary file with a six-answer run for Ana and a two-answer run for
 * Bo. Each request returns a generation number, and the tests match results to requests by that
 * number. The fold tests count answers before and after through the worker, and check that a held
 * write lock leaves the file unchanged.
 */
#include "cores/history/StatisticsWorker.h"
#include "cores/history/HistoryRecorder.h"
#include "support/Fakes.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

namespace {

// Ana: a random run of 6 answers (one a memorising key), Bo: a run of 2.
struct History {
    // Declared before path, so the directory already exists when path is built from it; the file
    // goes when the fixture does.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("history.sqlite"));
    History()
    {
        HistoryStore store(path);
        // qFatal stops the whole test, since every test depends on this file.
        if (!store.open().ok)
            qFatal("history");
        add(store, QStringLiteral("Ana"), 1000, 6);
        add(store, QStringLiteral("Bo"), 2000, 2);
    }
    // Hands alternate by i % 2 and asked equals released, cycling 1 to 5. Only answer 5 is a
    // memorising key, so only Ana's six-answer run has one.
    static void add(HistoryStore& store, const QString& name, qint64 at, int answers)
    {
        HistoryStore::RunRow run;
        run.name = name;
        run.exercise = QStringLiteral("sequential");
        run.startedAt = at;
        // The answers below take run.id as it stands after addRun.
        store.addRun(run);
        for (int i = 0; i < answers; ++i) {
            HistoryStore::AnswerRow a;
            a.runId = run.id;
            a.seq = i;
            a.hand = i % 2;
            a.asked = a.released = 1 + i % 5;
            a.ms = 300 + i;
            a.memorize = i == 5;
            store.addAnswer(a);
        }
    }
};

// A request that sets only the name, with default values for the rest of the filter.
StatisticsWorker::Request forName(const QString& name)
{
    StatisticsWorker::Request r;
    r.filter.name = name;
    return r;
}

} // namespace

class StatisticsWorkerTest : public QObject {
    Q_OBJECT
private slots:
    void onlyTheNewestRequestIsAnswered();
    void theNameIsChosenWhenAskedTo();
    void exportWritesTheCountedAnswers();
    void aMissingHistoryReadsEmptyAndIsNotCreated();
    void unnamedPracticeIsFoldedIntoTheNameAndCountedThere();
    void aFoldThatCannotBeWrittenSaysSoAndChangesNothing();
};

void StatisticsWorkerTest::onlyTheNewestRequestIsAnswered()
{
    History h;
    StatisticsWorker worker(h.path, QString());
    QSignalSpy computed(&worker, &StatisticsWorker::computed);
    // The result for this request may or may not be emitted before Bo's.
    worker.compute(forName(QStringLiteral("Ana")));
    const int newest = worker.compute(forName(QStringLiteral("Bo")));
    QTRY_VERIFY(!worker.busy() && !computed.isEmpty());
    // Waits a little longer so a late result for Ana's request would show up as the last one.
    QTest::qWait(100);
    // The first may have been read before the second came; either way the last answer is Bo's.
    const auto last = computed.last().at(0).value<StatisticsWorker::Result>();
    QCOMPARE(last.generation, newest);
    QCOMPARE(last.name, QStringLiteral("Bo"));
    // Bo's run has two answers.
    QCOMPARE(last.figures.answers, 2);
    QCOMPARE(worker.latest(), newest);
}

void StatisticsWorkerTest::theNameIsChosenWhenAskedTo()
{
    History h;
    StatisticsWorker worker(h.path, QString());
    QSignalSpy computed(&worker, &StatisticsWorker::computed);
    StatisticsWorker::Request r;
    r.chooseName = true;
    r.preferredName = QStringLiteral("Ana");
    worker.compute(r);
    // A preferred name without runs gives way to the latest name.
    r.preferredName = QStringLiteral("Cleo");
    worker.compute(r);
    QTRY_VERIFY(!worker.busy() && !computed.isEmpty());
    const auto result = computed.last().at(0).value<StatisticsWorker::Result>();
    // Bo's run started at 2000, after Ana's at 1000, so Bo is the latest name and is listed first.
    QCOMPARE(result.name, QStringLiteral("Bo"));
    QCOMPARE(result.names, QStringList({QStringLiteral("Bo"), QStringLiteral("Ana")}));
}

void StatisticsWorkerTest::exportWritesTheCountedAnswers()
{
    History h;
    StatisticsWorker worker(h.path, QString());
    QSignalSpy exported(&worker, &StatisticsWorker::exported);
    QSignalSpy computed(&worker, &StatisticsWorker::computed);
    const QString csv = h.dir.filePath(QStringLiteral("ana.csv"));
    worker.exportCsv(forName(QStringLiteral("Ana")), csv);
    // A compute asked for meanwhile does not cancel the export.
    worker.compute(forName(QStringLiteral("Ana")));
    QTRY_COMPARE(exported.count(), 1);
    QTRY_COMPARE(computed.count(), 1);
    const auto result = exported.at(0).at(0).value<StatisticsWorker::Result>();
    QCOMPARE(result.error, QString());
    QCOMPARE(result.written, 5); // not the memorising key
    // The memorising answer is left out of the computed count as well as the file.
    QCOMPARE(computed.at(0).at(0).value<StatisticsWorker::Result>().figures.answers, 5);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // One CRLF-ended header line plus one line per counted answer.
    QCOMPARE(file.readAll().count("\r\n"), 1 + 5);
}

void StatisticsWorkerTest::aMissingHistoryReadsEmptyAndIsNotCreated()
{
    QTemporaryDir dir;
    // Neither the file nor its folder exists yet.
    const QString path = dir.filePath(QStringLiteral("velmora/history.sqlite"));
    StatisticsWorker worker(path, QString());
    QSignalSpy computed(&worker, &StatisticsWorker::computed);
    worker.compute(forName(QStringLiteral("Ana")));
    QTRY_COMPARE(computed.count(), 1);
    const auto result = computed.at(0).at(0).value<StatisticsWorker::Result>();
    QCOMPARE(result.error, QString());
    QCOMPARE(result.figures.answers, 0);
    // Reading must not create the file or its folder.
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("velmora"))));
}

namespace {

// The answers Statistics counts for a name, read from the file as the window reads it.
int answersOf(const QString& path, const QString& name)
{
    StatisticsWorker worker(path, QString());
    QSignalSpy computed(&worker, &StatisticsWorker::computed);
    const int generation = worker.compute(forName(name));
    if (!computed.wait(10000) && computed.isEmpty())
        return -1;
    const auto result = computed.last().at(0).value<StatisticsWorker::Result>();
    return result.generation == generation ? result.figures.answers : -1;
}

// Counts runs by name; an empty map if the file cannot be opened.
std::map<QString, int> runsByName(const QString& path)
{
    HistoryStore store(path, HistoryStore::Access::ReadOnly);
    std::map<QString, int> runs;
    if (!store.open().ok)
        return runs;
    for (const HistoryStore::RunRow& run : store.runs({}))
        ++runs[run.name];
    return runs;
}

} // namespace

void StatisticsWorkerTest::unnamedPracticeIsFoldedIntoTheNameAndCountedThere()
{
    History h;
    {
        HistoryStore store(h.path);
        QVERIFY(store.open().ok);
        // Before a name was confirmed: no name; after an empty box: the results log's word for none.
        History::add(store, QString(), 3000, 3);
        History::add(store, QString(), 3500, 4);
        History::add(store, QStringLiteral("Anonymous"), 4000, 1);
    }
    const int anaBefore = answersOf(h.path, QStringLiteral("Ana"));
    const int boBefore = answersOf(h.path, QStringLiteral("Bo"));
    QVERIFY(anaBefore > 0);
    // The two runs without a name give 3 + 4 = 7 answers; the "Anonymous" run is not among them.
    QCOMPARE(answersOf(h.path, QString()), 7);

    FakeClock wall;
    FakeMonotonicClock steady;
    HistoryRecorder recorder(h.path, wall, steady);
    QString problem;
    // Three runs: the two without a name and the one named "Anonymous".
    QCOMPARE(recorder.unnamedRuns(problem), 3);
    QSignalSpy told(&recorder, &HistoryRecorder::recorded);
    int moved = 0;
    QVERIFY2(recorder.foldUnnamedInto(QStringLiteral("Ana"), moved, problem), qPrintable(problem));
    QCOMPARE(moved, 3);
    QCOMPARE(told.count(), 1); // the statistics window reads again on it

    // Exactly the unnamed runs moved: Bo's is still his, and no run of no name is left.
    const std::map<QString, int> expected{{QStringLiteral("Ana"), 4}, {QStringLiteral("Bo"), 1}};
    QCOMPARE(runsByName(h.path), expected);
    // The three moved runs add 3 + 4 + 1 answers; none has six answers, so none holds a memorising
    // key.
    QCOMPARE(answersOf(h.path, QStringLiteral("Ana")), anaBefore + 3 + 4 + 1);
    QCOMPARE(answersOf(h.path, QStringLiteral("Bo")), boBefore);
    QCOMPARE(recorder.unnamedRuns(problem), 0);
}

void StatisticsWorkerTest::aFoldThatCannotBeWrittenSaysSoAndChangesNothing()
{
    History h;
    {
        HistoryStore store(h.path);
        QVERIFY(store.open().ok);
        History::add(store, QString(), 3000, 3);
    }
    FakeClock wall;
    FakeMonotonicClock steady;
    HistoryRecorder recorder(h.path, wall, steady);
    QString problem;
    QCOMPARE(recorder.unnamedRuns(problem), 1);
    {
        // Another program holds the file's write lock for longer than the recorder waits.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        other.setDatabaseName(h.path);
        QVERIFY(other.open());
        QSqlQuery lock(other);
        // BEGIN IMMEDIATE takes SQLite's write lock at once and keeps it until the rollback.
        QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
        int moved = -1;
        QVERIFY(!recorder.foldUnnamedInto(QStringLiteral("Ana"), moved, problem));
        // Starts at -1, so reading 0 shows the failed fold reset it.
        QCOMPARE(moved, 0);
        QVERIFY2(problem.contains(h.path), qPrintable(problem)); // names the file for the user
        // Rolling back, finishing the query and closing must all happen before removeDatabase
        // below.
        lock.exec(QStringLiteral("ROLLBACK"));
        lock.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    // The unnamed run is still unnamed, and Ana and Bo each keep one run.
    const std::map<QString, int> unchanged{{QString(), 1}, {QStringLiteral("Ana"), 1}, {QStringLiteral("Bo"), 1}};
    QCOMPARE(runsByName(h.path), unchanged);
}

QTEST_GUILESS_MAIN(StatisticsWorkerTest)
#include "unit_statisticsworker.moc"
