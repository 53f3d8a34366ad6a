/*
 * Tests the over-time sections of the statistics window: the lateness table and spread chart for
 * evenness runs, and the ties table for held tasks. Fixture fills a history database in a
 * temporary directory through HistoryStore and closes it. It then opens a StatisticsWindow on that
 * file with a fake clock, and each test waits for isCurrent before it reads widgets. The helpers
 * shown, headings and lines turn tables and chart series into strings, so comparisons read as the
 * user sees them. choose changes the hand, period, exercise or name the way a user pick would.
 */
#include "support/Fakes.h"
#include "support/OverTimeHistory.h"
#include "windows/statistics/StatisticsWindow.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The window over the history of evenness runs and held tasks of several days.
struct Fixture {
    QTemporaryDir dir;
    FakeClock clock;
    // Members initialise in declaration order, so dir must stand above path. They are destroyed in
    // reverse, so the window goes before the directory holding its database is removed.
    QString path = dir.filePath(QStringLiteral("history.sqlite"));
    std::unique_ptr<StatisticsWindow> window;

    Fixture()
    {
        // Set before the window is built, so whatever it takes from the clock is fixed for every
        // run of the test.
        clock.time = QDateTime(QDate(2026, 11, 5), QTime(9, 0));
        {
            // The inner scope closes the store before the window opens the same file.
            HistoryStore store(path);
            // If the history cannot be written, nothing below could be checked, so the whole run
            // stops.
            if (!store.open().ok)
                qFatal("history");
            overtime::fill(store);
        }
        // The name callback returns "Ana"; the later test switches to "Bo" through cboName.
        window = std::make_unique<StatisticsWindow>(StatisticsSources{
            path, dir.filePath(QStringLiteral("Results Log.TXT")), clock, [] { return QStringLiteral("Ana"); }, nullptr, {}});
        window->resize(1024, 768);
        // Qt's isVisible is false for every child of a hidden window, so the visibility checks
        // below need the window shown.
        window->show();
    }
    template <typename T>
    T* find(const char* name) const
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    void choose(const char* box, const QString& text)
    {
        auto* combo = find<QComboBox>(box);
        const int index = combo->findText(text);
        // A missing entry fails the test with that text as message and returns before the box is
        // touched.
        QVERIFY2(index >= 0, qPrintable(text));
        combo->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, the signal a user pick sends, so it is
        // emitted by hand.
        emit combo->activated(index);
    }
};

// The table as seen: each shown row "label: cell | cell", hidden columns left out.
QStringList shown(QTableWidget* table)
{
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->isRowHidden(row))
            continue;
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column) {
            if (table->isColumnHidden(column))
                continue;
            const QTableWidgetItem* item = table->item(row, column);
            // A column with no item gives an empty cell, as in the ties row ending "|  |  | ".
            QString text = item ? item->text() : QString();
            text.replace(QLatin1Char('\n'), QLatin1String(" / "));
            // Bold cells are wrapped in asterisks, so a bold "+12.0 ms" reads "*+12.0 ms*".
            if (item && item->font().bold())
                text = QLatin1Char('*') + text + QLatin1Char('*');
            cells << text;
        }
        rows << table->verticalHeaderItem(row)->text() + QStringLiteral(": ") + cells.join(QStringLiteral(" | "));
    }
    return rows;
}

QStringList headings(QTableWidget* table)
{
    // Only visible columns count, so fingers whose columns the window hides do not appear.
    QStringList result;
    for (int column = 0; column < table->columnCount(); ++column) {
        if (!table->isColumnHidden(column))
            result << table->horizontalHeaderItem(column)->text();
    }
    return result;
}

// Each line series of the chart: "name: x=y x=y".
QStringList lines(QChartView* view)
{
    QStringList result;
    for (QAbstractSeries* s : view->chart()->series()) {
        auto* line = qobject_cast<QLineSeries*>(s);
        if (!line)
            continue;
        QStringList points;
        for (const QPointF& p : line->points())
            points << QStringLiteral("%1=%2").arg(p.x()).arg(p.y(), 0, 'f', 2);
        result << line->name() + QStringLiteral(": ") + points.join(QLatin1Char(' '));
    }
    return result;
}

} // namespace

class StatisticsOverTimeTest : public QObject {
    Q_OBJECT
private slots:
    // Anything written to standard locations goes to Qt's test folders instead of the user's.
    void init() { QStandardPaths::setTestModeEnabled(true); }
    void showsEvennessAndTiesPerDayBesideTheAnswers();
    void followsTheHandPeriodAndExerciseChosen();
};

void StatisticsOverTimeTest::showsEvennessAndTiesPerDayBesideTheAnswers()
{
    Fixture f;
    // QTRY polls while processing events, for up to 20 s, until the window reports it is current.
    QTRY_VERIFY_WITH_TIMEOUT(f.window->isCurrent(), 20000);

    auto* evenness = f.find<QLabel>("lblEvennessTitle");
    QVERIFY(evenness->isVisible());
    QCOMPARE(evenness->text(), QStringLiteral("Evenness at tempo over time (runs: 3)"));
    auto* lateness = f.find<QTableWidget>("tblLateness");
    QCOMPARE(headings(lateness), (QStringList{QStringLiteral("Left 1"), QStringLiteral("Left 4"), QStringLiteral("Right 3")}));
    // Days down, fingers across; 10 ms or more is bold, the background only repeats it.
    QCOMPARE(shown(lateness), (QStringList{QStringLiteral("11-02: −1.0 ms | +5.0 ms | *+12.0 ms*"), QStringLiteral("11-04: – | +3.0 ms | –")}));
    // Column 7 is the table's own index, hidden columns included; it is the third visible column,
    // the bold +12.0 ms of 11-02.
    QCOMPARE(lateness->item(0, 7)->toolTip(), QStringLiteral("Audibly late"));

    auto* spread = f.find<QChartView>("chartSpread");
    // The threshold line runs half a step past the first and last day indices, 0 and 1, so it
    // spans -0.5 to 1.5.
    QCOMPARE(lines(spread), (QStringList{QStringLiteral("Left hand: 0=7.39 1=9.00"), QStringLiteral("Right hand: 0=12.00"),
                                         QStringLiteral("Audible from 10 ms: -0.5=10.00 1.5=10.00")}));

    auto* ties = f.find<QTableWidget>("tblTies");
    QCOMPARE(f.find<QLabel>("lblTiesTitle")->text(), QStringLiteral("Ties between fingers (tasks: 5)"));
    QCOMPARE(headings(ties), (QStringList{QStringLiteral("Tasks"), QStringLiteral("Left 3"), QStringLiteral("Left 4"), QStringLiteral("Left 5"),
                                          QStringLiteral("Right 1"), QStringLiteral("Right 2"), QStringLiteral("Right 3")}));
    QCOMPARE(shown(ties), (QStringList{QStringLiteral("11-02: 3 | 33.3 lifts/100 | *+90 ms* | 0.0 lifts/100 |  |  | "),
                                       QStringLiteral("11-04: 2 | 0.0 lifts/100 | +40 ms | 0.0 lifts/100 | 0.0 lifts/100 | +100 ms | 0.0 lifts/100")}));
    // The tooltip holds both medians, and 410 − 320 = 90 matches the bold +90 ms in that row.
    QVERIFY(ties->item(0, 4)->toolTip().contains(QStringLiteral("median 410 ms of 2 clean strikes")));
    QVERIFY(ties->item(0, 4)->toolTip().contains(QStringLiteral("median 320 ms of 3 strikes")));

    // The answers' own sections stay as they were beside them.
    QVERIFY(f.find<QTableWidget>("tblFingers")->isVisible());
    QVERIFY(!f.find<QLabel>("lblEmpty")->isVisible());
}

void StatisticsOverTimeTest::followsTheHandPeriodAndExerciseChosen()
{
    Fixture f;
    QTRY_VERIFY_WITH_TIMEOUT(f.window->isCurrent(), 20000);
    auto* lateness = f.find<QTableWidget>("tblLateness");
    auto* ties = f.find<QTableWidget>("tblTies");
    auto* spread = f.find<QChartView>("chartSpread");
    // On failure the QTRY inside the lambda returns from the lambda only, but the test is still
    // marked failed.
    const auto settle = [&] { QTRY_VERIFY_WITH_TIMEOUT(f.window->isCurrent(), 20000); };

    f.choose("cboHand", QStringLiteral("Right hand"));
    settle();
    QCOMPARE(shown(lateness), QStringList{QStringLiteral("11-02: *+12.0 ms*")});
    // With one day left, the threshold line spans -0.5 to 0.5.
    QCOMPARE(lines(spread), (QStringList{QStringLiteral("Right hand: 0=12.00"), QStringLiteral("Audible from 10 ms: -0.5=10.00 0.5=10.00")}));
    QCOMPARE(headings(ties), (QStringList{QStringLiteral("Tasks"), QStringLiteral("Right 1"), QStringLiteral("Right 2"), QStringLiteral("Right 3")}));
    // The right hand's one task, on 11-04 only: the left's tasks are not counted in.
    QCOMPARE(shown(ties), QStringList{QStringLiteral("11-04: 1 | 0.0 lifts/100 | +100 ms | 0.0 lifts/100")});
    QCOMPARE(f.find<QLabel>("lblTiesTitle")->text(), QStringLiteral("Ties between fingers (tasks: 1)"));

    f.choose("cboHand", QStringLiteral("Both hands"));
    // Two choices are made before one settle, so the window must be current after both.
    f.choose("cboPeriod", QStringLiteral("Last run"));
    settle();
    // Last run keeps only the most recent day, 11-04.
    QCOMPARE(shown(lateness), QStringList{QStringLiteral("11-04: +3.0 ms")});
    QCOMPARE(shown(ties).size(), 1);
    QVERIFY(shown(ties).front().startsWith(QStringLiteral("11-04: 2 |")));

    // An exercise of answers only: neither section.
    f.choose("cboPeriod", QStringLiteral("All"));
    f.choose("cboExercise", QStringLiteral("Random test"));
    settle();
    QVERIFY(!f.find<QLabel>("lblEvennessTitle")->isVisible());
    QVERIFY(!f.find<QLabel>("lblTiesTitle")->isVisible());

    // The evenness runs keep no answers: their section alone, and nothing called empty.
    f.choose("cboExercise", QStringLiteral("Evenness at tempo"));
    settle();
    QVERIFY(f.find<QLabel>("lblEvennessTitle")->isVisible());
    QVERIFY(!f.find<QLabel>("lblTiesTitle")->isVisible());
    QVERIFY(!f.find<QLabel>("lblEmpty")->isVisible());
    QVERIFY(!f.find<QTableWidget>("tblFingers")->isVisible());
    // The summary of answers stays empty, and lblEmpty is not shown either.
    QCOMPARE(f.find<QLabel>("lblSummary")->text(), QString());
    QCOMPARE(shown(lateness).size(), 2);

    f.choose("cboExercise", QStringLiteral("Still fingers"));
    settle();
    QVERIFY(!f.find<QLabel>("lblEvennessTitle")->isVisible());
    QCOMPARE(shown(ties).size(), 2);
    QVERIFY(f.find<QTableWidget>("tblFingers")->isVisible());

    // Another name has no held tasks: no ties section.
    f.choose("cboExercise", QStringLiteral("All exercises"));
    f.choose("cboName", QStringLiteral("Bo"));
    settle();
    QVERIFY(!f.find<QLabel>("lblTiesTitle")->isVisible());
    // Bo's one evenness day, 11-03, is bold because 30 ms is at or above the 10 ms mark.
    QCOMPARE(shown(lateness), QStringList{QStringLiteral("11-03: *+30.0 ms*")});
}

// QTEST_MAIN builds the application and runs every private slot. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(StatisticsOverTimeTest)
#include "widget_statisticsovertime.moc"
