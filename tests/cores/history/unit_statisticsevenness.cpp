/*
 * Checks how EvennessOverTime::compute turns stored evenness runs into a list of days, each with a
 * run count, a spread per hand and a lateness per finger. Each result is flattened by describe()
 * into one line per day and compared with the expected lines. The data-driven test varies name,
 * hand, start and last-run-only over one file that initTestCase fills once. The other tests build
 * their own files to check merging of days past Statistics::kMaxPoints, pooling of spreads by
 * interval count, a missing history, and a table that cannot be read.
 */
#include "cores/history/EvennessOverTime.h"
#include "support/OverTimeHistory.h"
#include "support/TempProgramDir.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace {

// A day as one line: "11-02 runs 2 | spread L 7.39 R 12.00 | L1 -1.00 L4 +5.00 R3 +12.00".
QString describe(const EvennessOverTime::Day& day)
{
    // Hand 0 prints as L and hand 1 as R, here and in the finger loop below.
    QString line = QStringLiteral("%1 runs %2 | spread").arg(day.label).arg(day.runs);
    for (int hand = 0; hand < 2; ++hand) {
        // A hand with no spread adds nothing, so "11-04 runs 1 | spread L 9.00" shows a day where
        // only the left hand was judged.
        if (day.spreadMs[std::size_t(hand)])
            line += QStringLiteral(" %1 %2").arg(hand == 0 ? QLatin1Char('L') : QLatin1Char('R')).arg(*day.spreadMs[std::size_t(hand)], 0, 'f', 2);
    }
    line += QStringLiteral(" |");
    for (int hand = 0; hand < 2; ++hand) {
        for (int finger = 0; finger < 5; ++finger) {
            // Fingers without a lateness are skipped. A non-negative value gets an explicit "+",
            // so 5 prints "+5.00" and 0 prints "+0.00", while -1 keeps its own sign as "-1.00".
            if (const auto& v = day.latenessMs[std::size_t(hand)][std::size_t(finger)])
                line += QStringLiteral(" %1%2 %3%4")
                            .arg(hand == 0 ? QLatin1Char('L') : QLatin1Char('R'))
                            .arg(finger + 1)
                            .arg(*v >= 0 ? QStringLiteral("+") : QString())
                            .arg(*v, 0, 'f', 2);
        }
    }
    return line;
}

// Keeps the result's order, so comparing the whole list checks the order of the days as well as
// their content.
QStringList describe(const EvennessOverTime::Result& result)
{
    QStringList days;
    for (const EvennessOverTime::Day& day : result.days)
        days << describe(day);
    return days;
}

} // namespace

class EvennessOverTimeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void daysOfTheChosenNameHandAndPeriod_data();
    void daysOfTheChosenNameHandAndPeriod();
    void moreDaysThanPointsShareThemInOrder();
    void runsArePooledByTheIntervalsTheirSpreadCameFrom();
    void noHistoryIsNoDaysNotAFailure();
    void aTableThatCannotBeReadIsReportedNotEmpty();

private:
    // Holds the file that initTestCase fills once, so every data row reads the same history.
    TempProgramDir m_dir;
    QString m_path;
};

void EvennessOverTimeTest::initTestCase()
{
    // Qt's test mode points standard locations at test-only folders.
    QStandardPaths::setTestModeEnabled(true);
    m_path = m_dir.file(QStringLiteral("history.sqlite"));
    HistoryStore store(m_path);
    QVERIFY(store.open().ok);
    // Filled once here; the data rows open the file read-only and never change it.
    overtime::fill(store);
}

void EvennessOverTimeTest::daysOfTheChosenNameHandAndPeriod_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("hands");
    // A zero leaves filter.since unset, as the test function below shows.
    QTest::addColumn<qint64>("since"); // 0: no start
    QTest::addColumn<bool>("lastRun");
    QTest::addColumn<int>("runs");
    QTest::addColumn<QStringList>("days");

    const QString day2 = QStringLiteral("11-02 runs 2 | spread L 7.39 R 12.00 | L1 -1.00 L4 +5.00 R3 +12.00");
    const QString day4 = QStringLiteral("11-04 runs 1 | spread L 9.00 | L4 +3.00");
    const int both = int(Statistics::Hands::Both);
    // Three runs over two days: two on the first day are pooled into one line.
    QTest::newRow("all of Ana's: runs of a day pooled, a hand too short to judge left out")
        << QStringLiteral("Ana") << both << qint64(0) << false << 3 << QStringList{day2, day4};
    QTest::newRow("the left hand: the same days, the right's figures gone")
        << QStringLiteral("Ana") << int(Statistics::Hands::Left) << qint64(0) << false << 3
        << QStringList{QStringLiteral("11-02 runs 2 | spread L 7.39 | L1 -1.00 L4 +5.00"), QStringLiteral("11-04 runs 1 | spread L 9.00 | L4 +3.00")};
    // Only one of Ana's runs judged the right hand, so runs drops to 1 and only the first day
    // remains.
    QTest::newRow("the right hand: only the run that judged it")
        << QStringLiteral("Ana") << int(Statistics::Hands::Right) << qint64(0) << false << 1
        << QStringList{QStringLiteral("11-02 runs 1 | spread R 12.00 | R3 +12.00")};
    // Starting at midnight of the third day drops the first day's two runs.
    QTest::newRow("a period: from 11-03 on") << QStringLiteral("Ana") << both << overtime::at(11, 3, 0) << false << 1 << QStringList{day4};
    // The latest evenness run, though a random run with answers came after it.
    QTest::newRow("the last run") << QStringLiteral("Ana") << both << qint64(0) << true << 1 << QStringList{day4};
    QTest::newRow("another name") << QStringLiteral("Bo") << both << qint64(0) << false << 1
                                  << QStringList{QStringLiteral("11-03 runs 1 | spread L 50.00 | L4 +30.00")};
    // A name with no evenness runs still gives an ok result, with zero runs and no days.
    QTest::newRow("a name without evenness runs") << QStringLiteral("Cleo") << both << qint64(0) << false << 0 << QStringList{};
}

void EvennessOverTimeTest::daysOfTheChosenNameHandAndPeriod()
{
    QFETCH(QString, name);
    QFETCH(int, hands);
    QFETCH(qint64, since);
    QFETCH(bool, lastRun);
    QFETCH(int, runs);
    QFETCH(QStringList, days);

    // Read-only, so no row can alter the shared file for the rows after it.
    HistoryStore store(m_path, HistoryStore::Access::ReadOnly);
    QVERIFY(store.open().ok);
    HistoryStore::Filter filter;
    filter.name = name;
    // The exercise is set here; the other tests leave it unset and still see only evenness
    // figures.
    filter.exercise = QStringLiteral("evenness");
    if (since)
        filter.since = since;
    filter.lastRunOnly = lastRun;
    const EvennessOverTime::Result result = EvennessOverTime::compute(store, filter, Statistics::Hands(hands));
    QVERIFY(result.ok);
    QCOMPARE(describe(result), days);
    // runs counts runs, not days: three runs over two days in the first row.
    QCOMPARE(result.runs, runs);
}

void EvennessOverTimeTest::moreDaysThanPointsShareThemInOrder()
{
    // Uses its own directory so these extra runs never reach the shared file.
    TempProgramDir dir;
    HistoryStore store(dir.file(QStringLiteral("history.sqlite")));
    QVERIFY(store.open().ok);
    overtime::History h{store};
    // One run a day for one day more than there are points: the last two days share the last.
    const QDate first(2026, 1, 1);
    // One day more than the points available, so exactly one point has to hold two days.
    const int days = Statistics::kMaxPoints + 1;
    for (int d = 0; d < days; ++d) {
        const qint64 at = QDateTime(first.addDays(d), QTime(12, 0)).toMSecsSinceEpoch();
        // Each day gets a left-hand spread of 8, except the last day, which gets 4, and a lateness
        // equal to the day index: day 0 prints "+0.00" and day 1 prints "+1.00".
        h.evenness(QStringLiteral("Ana"), at, {overtime::hand(0, 65, d == days - 1 ? 4.0 : 8.0)}, {{0, 2, 16, double(d)}});
    }
    HistoryStore::Filter filter;
    filter.name = QStringLiteral("Ana");
    const EvennessOverTime::Result result = EvennessOverTime::compute(store, filter, Statistics::Hands::Both);
    QCOMPARE(result.runs, days);
    // The days are capped at kMaxPoints while runs still counts every run.
    QCOMPARE(int(result.days.size()), Statistics::kMaxPoints);
    QCOMPARE(describe(result.days.front()), QStringLiteral("01-01 runs 1 | spread L 8.00 | L2 +0.00"));
    QCOMPARE(describe(result.days[1]), QStringLiteral("01-02 runs 1 | spread L 8.00 | L2 +1.00"));
    const QString mm = QStringLiteral("MM-dd");
    // The last point spans the last two days, "first – last". Its spread pools 8 and 4 over equal
    // counts, √((8²+4²)/2) = √40 = 6.32. Its lateness is the mean of days-2 and days-1, which is
    // days-1.5.
    QCOMPARE(describe(result.days.back()), QStringLiteral("%1 – %2 runs 2 | spread L 6.32 | L2 +%3")
                                               .arg(first.addDays(days - 2).toString(mm), first.addDays(days - 1).toString(mm))
                                               .arg(days - 1.5, 0, 'f', 2));
}

void EvennessOverTimeTest::runsArePooledByTheIntervalsTheirSpreadCameFrom()
{
    TempProgramDir dir;
    HistoryStore store(dir.file(QStringLiteral("history.sqlite")));
    QVERIFY(store.open().ok);
    overtime::History h{store};
    // A run's spread is the SD of the intervals between neighbouring positions both played right.
    // One with every fourth position wrong or left out: 48 notes right, but only 32 such intervals
    // (each gap takes two), spread 20 ms. An extra note takes no position and adds none.
    std::vector<HistoryStore::EvennessNote> notes;
    // Positions 3, 7, …, 63 are gaps, 16 in all. Of 63 neighbour intervals, each gap removes two,
    // except position 63, which has no right neighbour and removes one. That gives 63 − 31 = 32
    // intervals.
    for (int position = 0; position < 64; ++position) {
        const qint64 onset = 2000000 + position * 125000;
        if (position % 4 != 3)
            notes.push_back({int(notes.size()), 0, 1, onset, std::nullopt, position, true});
        else if (position % 8 == 3)
            notes.push_back({int(notes.size()), 0, 5, onset, std::nullopt, position, false}); // a wrong finger
    }
    // Has no position and is not right, so it cannot join any interval.
    notes.push_back({int(notes.size()), 0, 2, 2000000 + 64 * 125000, std::nullopt, std::nullopt, false});
    // Records 48 right notes and a spread of 20 for the left hand.
    h.evenness(QStringLiteral("Ana"), overtime::at(11, 2, 10), {overtime::hand(0, 48, 20.0)}, {}, notes);
    // A whole run the same day: 63 intervals, spread 5 ms.
    h.evenness(QStringLiteral("Ana"), overtime::at(11, 2, 11), {overtime::hand(0, 64, 5.0)}, {});

    HistoryStore::Filter filter;
    filter.name = QStringLiteral("Ana");
    const EvennessOverTime::Result result = EvennessOverTime::compute(store, filter, Statistics::Hands::Both);
    QVERIFY(result.ok);
    // √((32·20² + 63·5²) / 95) = 12.30; by matched notes less one it would be √((47·20² + 63·5²) / 110) = 13.61.
    QCOMPARE(describe(result), QStringList{QStringLiteral("11-02 runs 2 | spread L 12.30 |")});
}

void EvennessOverTimeTest::noHistoryIsNoDaysNotAFailure()
{
    TempProgramDir dir;
    // The file does not exist; opening it read-only is still expected to succeed.
    HistoryStore store(dir.file(QStringLiteral("missing.sqlite")), HistoryStore::Access::ReadOnly);
    QVERIFY(store.open().ok);
    // An empty filter asks for every run.
    const EvennessOverTime::Result result = EvennessOverTime::compute(store, {}, Statistics::Hands::Both);
    QVERIFY(result.ok);
    QCOMPARE(result.runs, 0);
    QVERIFY(result.days.empty());
}

void EvennessOverTimeTest::aTableThatCannotBeReadIsReportedNotEmpty()
{
    TempProgramDir dir;
    const QString path = dir.file(QStringLiteral("history.sqlite"));
    {
        // Scoped so this store is closed before a second connection changes the file.
        HistoryStore store(path);
        QVERIFY(store.open().ok);
        overtime::fill(store);
    }
    {
        // The fingers' figures without their columns: a read of them fails, and says why.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damage"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("DROP TABLE evenness_fingers")));
        // Recreates the table with only its key columns, so any query for the figure columns
        // fails.
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE evenness_fingers(run_id INTEGER, hand INTEGER, finger INTEGER)")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("damage"));
    HistoryStore store(path, HistoryStore::Access::ReadOnly);
    QVERIFY(store.open().ok);
    HistoryStore::Filter filter;
    filter.name = QStringLiteral("Ana");
    const EvennessOverTime::Result result = EvennessOverTime::compute(store, filter, Statistics::Hands::Both);
    // A failed read must show as not ok with SQLite's reason, never as an empty history.
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(QStringLiteral("no such column")), qPrintable(result.error));
    QVERIFY(result.days.empty());
}

QTEST_GUILESS_MAIN(EvennessOverTimeTest)
#include "unit_statisticsevenness.moc"
