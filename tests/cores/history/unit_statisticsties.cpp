/*
 * Checks how Ties::overTime groups held-finger tasks into labelled periods, by day or, when the
 * runs span more than two weeks, by week. Each period is printed by describe() as a task count,
 * each finger's tie in milliseconds and each finger's lifts per hundred tasks, then compared with
 * the expected lines. init() rebuilds and refills the history file before each test, so the weekly
 * test can add runs without touching the other test.
 */
#include "cores/history/Ties.h"
#include "support/OverTimeHistory.h"
#include "support/TempProgramDir.h"

#include <QtTest>

namespace {

// A period as one line: "11-02 tasks 3 | L4 +90 | lifts L3 33.3 L5 0.0"; fingers without a tie or
// without holding are left out.
QString describe(const Ties::Period& period)
{
    // The label comes first, followed by the period's held-task count.
    QString line = QStringLiteral("%1 tasks %2 |").arg(period.label).arg(period.ties.tasks);
    // Lifts are gathered apart and appended after all the ties, so each line has one tie section
    // and one lift section.
    QString lifts = QStringLiteral(" | lifts");
    for (int hand = 0; hand < 2; ++hand) {
        for (int finger = 0; finger < 5; ++finger) {
            const Ties::FingerTie& t = period.ties.fingers[std::size_t(hand)][std::size_t(finger)];
            const QString who = QStringLiteral("%1%2").arg(hand == 0 ? QLatin1Char('L') : QLatin1Char('R')).arg(finger + 1);
            // Ties are whole milliseconds; a non-negative tie gets an explicit "+".
            if (t.tieMs)
                line += QStringLiteral(" %1 %2%3").arg(who, *t.tieMs >= 0 ? QStringLiteral("+") : QString()).arg(*t.tieMs);
            // Printed to one decimal: one lift in five tasks prints 20.0, as the weekly test
            // expects.
            if (t.liftsPer100)
                lifts += QStringLiteral(" %1 %2").arg(who).arg(*t.liftsPer100, 0, 'f', 1);
        }
    }
    return line + lifts;
}

QStringList describe(const Ties::OverTime& overTime)
{
    QStringList periods;
    for (const Ties::Period& p : overTime.periods)
        periods << describe(p);
    return periods;
}

} // namespace

class TiesOverTimeTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void periodsOfTheChosenNameAndPeriod_data();
    void periodsOfTheChosenNameAndPeriod();
    void runsSpanningMoreThanTwoWeeksAreCountedByWeek();

private:
    // A pointer, so init() can replace the directory and its file before each test.
    std::unique_ptr<TempProgramDir> m_dir;
    QString m_path;
};

// Runs before each test, giving every test a fresh, filled history.
void TiesOverTimeTest::init()
{
    QStandardPaths::setTestModeEnabled(true);
    m_dir = std::make_unique<TempProgramDir>();
    m_path = m_dir->file(QStringLiteral("history.sqlite"));
    HistoryStore store(m_path);
    QVERIFY(store.open().ok);
    overtime::fill(store);
}

void TiesOverTimeTest::periodsOfTheChosenNameAndPeriod_data()
{
    QTest::addColumn<QString>("name");
    // A zero leaves filter.since unset.
    QTest::addColumn<qint64>("since"); // 0: no start
    QTest::addColumn<bool>("lastRun");
    QTest::addColumn<QStringList>("periods");

    const QString day2 = QStringLiteral("11-02 tasks 3 | L4 +90 | lifts L3 33.3 L5 0.0");
    const QString day4 = QStringLiteral("11-04 tasks 2 | L4 +40 R2 +100 | lifts L3 0.0 L5 0.0 R1 0.0 R3 0.0");
    QTest::newRow("all of Ana's, by day") << QStringLiteral("Ana") << qint64(0) << false << QStringList{day2, day4};
    // The free times are the period's own free tasks.
    QTest::newRow("a period that holds no random run") << QStringLiteral("Ana") << overtime::at(11, 3, 0) << false << QStringList{day4};
    QTest::newRow("the last run") << QStringLiteral("Ana") << qint64(0) << true << QStringList{day4};
    // A name without held tasks yields an ok result with no periods.
    QTest::newRow("a name without held tasks") << QStringLiteral("Bo") << qint64(0) << false << QStringList{};
}

void TiesOverTimeTest::periodsOfTheChosenNameAndPeriod()
{
    QFETCH(QString, name);
    QFETCH(qint64, since);
    QFETCH(bool, lastRun);
    QFETCH(QStringList, periods);

    HistoryStore store(m_path, HistoryStore::Access::ReadOnly);
    QVERIFY(store.open().ok);
    HistoryStore::Filter filter;
    filter.name = name;
    if (since)
        filter.since = since;
    filter.lastRunOnly = lastRun;
    const Ties::OverTime overTime = Ties::overTime(store, filter);
    QVERIFY(overTime.ok);
    // The filled history spans less than two weeks, so every row is grouped by day.
    QVERIFY(!overTime.weekly);
    QCOMPARE(describe(overTime), periods);
}

void TiesOverTimeTest::runsSpanningMoreThanTwoWeeksAreCountedByWeek()
{
    {
        // Scoped so the writing store is closed before the read-only store opens the file.
        HistoryStore store(m_path);
        QVERIFY(store.open().ok);
        overtime::History h{store};
        // A Tuesday three weeks earlier, and a Sunday night that still belongs to the week of 11-02.
        const qint64 early = h.run(QStringLiteral("stillFingers"), QStringLiteral("Ana"), overtime::at(10, 13, 10));
        h.held(early, 0, QStringLiteral("3,5"), 4, 330);
        h.held(early, 0, QString(), 4, 320);
        const qint64 sunday = h.run(QStringLiteral("stillFingers"), QStringLiteral("Ana"), overtime::at(11, 8, 23));
        // Just before midnight on the Sunday, so it still counts toward the week that begins
        // 11-02.
        h.held(sunday, 0, QStringLiteral("3,5"), 4, 410, {{5, 20}});
    }
    HistoryStore store(m_path, HistoryStore::Access::ReadOnly);
    QVERIFY(store.open().ok);
    HistoryStore::Filter filter;
    filter.name = QStringLiteral("Ana");
    const Ties::OverTime overTime = Ties::overTime(store, filter);
    QVERIFY(overTime.ok);
    // The runs now span more than two weeks, which switches the grouping to weeks.
    QVERIFY(overTime.weekly);
    // The week of 11-02: left 4 clean at 400, 420, 360 (the lifted 900 and 410 left out): median
    // 400; free at 300, 320, 340, 320: median 320, tie +80; left 3 lifted once in 5 tasks, left 5 once in 5.
    QCOMPARE(describe(overTime), (QStringList{QStringLiteral("10-12 – 10-18 tasks 1 | L4 +10 | lifts L3 0.0 L5 0.0"),
                                               QStringLiteral("11-02 – 11-08 tasks 6 | L4 +80 R2 +100 | lifts L3 20.0 L5 20.0 R1 0.0 R3 0.0")}));
    // A weekly period runs from its Monday to its Sunday.
    QCOMPARE(overTime.periods[1].first, QDate(2026, 11, 2));
    QCOMPARE(overTime.periods[1].last, QDate(2026, 11, 8));
    // Five left-hand tasks and one right-hand task make the six tasks of that week.
    QCOMPARE(overTime.periods[1].ties.handTasks, (std::array<int, 2>{5, 1}));
}

QTEST_GUILESS_MAIN(TiesOverTimeTest)
#include "unit_statisticsties.moc"
