/*
 * Widget tests check the statistics window over StatisticsFixture's history and results log: the
 * finger and confusion tables, summary labels, charts, the hands picture, CSV export, keyboard
 * use, refresh timing, damaged and large histories, and the practice outlook. Most tests get a
 * shown window from f.window() and change a filter with choose. choose sets a combo box, emits
 * activated as a user's pick would, and by default waits in StatisticsFixture::settle until the
 * figures are read. Tests that need another name, path or program context build their own
 * StatisticsSources or ExerciseWindows. The helpers turn a missing cell or label into text, so a
 * failed comparison shows the gap instead of stopping on a null pointer.
 */
#include "app/ExerciseWindows.h"
#include "cores/history/HistoryRecorder.h"
#include "cores/random/RandomCore.h"
#include "data/HistoryStore.h"
#include "kit/MenuBar.h"
#include "support/AppFixture.h"
#include "support/StatisticsFixture.h"
#include "windows/random/RandomWindow.h"
#include "windows/statistics/HandsPicture.h"
#include "windows/statistics/StatisticsWindow.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QValueAxis>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QScatterSeries>
#include <QTableWidget>
#include <QtTest>

namespace {

QString cellText(QTableWidget* table, int row, int column)
{
    QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

// setCurrentIndex does not emit activated, and activated is the signal for a user's pick, so it is
// emitted by hand. Passing false lets a test queue several changes or look before the reading
// ends.
void choose(QComboBox* box, const QString& text, bool wait = true)
{
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
    emit box->activated(index);
    if (wait)
        StatisticsFixture::settle(qobject_cast<StatisticsWindow*>(box->window()));
}

QString text(QWidget* w, const char* name)
{
    auto* label = w->findChild<QLabel*>(QString::fromLatin1(name));
    // A missing label gives "(no name)" with the label's name, so the failure message says which
    // label was absent.
    return label ? label->text() : QStringLiteral("(no %1)").arg(QString::fromLatin1(name));
}

QStringList seriesNames(QChartView* view)
{
    QStringList names;
    // Names come back in the chart's series order.
    for (QAbstractSeries* s : view->chart()->series())
        names << s->name();
    return names;
}

} // namespace

class StatisticsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheFixturesFiguresForTheCurrentName();
    void filtersChangeTheFigures_data();
    void filtersChangeTheFigures();
    void chartsHaveASeriesPerFingerAndTheTotals();
    void pictureShadesBestLightAndWorstDarkWithTheValues();
    void exportWritesTheChosenAnswers();
    void escapeClosesAndTabLeavesTheTables();
    void emptyWindowSaysWhatToDo();
    void newAnswersRefreshOnlyAShownWindowAndAtMostOnceAWhile();
    void aChangedFilterDropsTheOlderFigures();
    void legendsAndAxesFitASmallScreen();
    void aDamagedHistoryIsReadNeverSetAside();
    void aLargeHistoryNeverStallsTheWindow();
    void userMenuOpensStatisticsAndHistoryProblemsAreShown();
    void practiceShowsEachFingerAgainstTheTargetAndForecastsOnlyALongHistory();
};

void StatisticsWindowTest::showsTheFixturesFiguresForTheCurrentName()
{
    StatisticsFixture f;
    const auto w = f.window();
    auto* names = w->findChild<QComboBox*>(QStringLiteral("cboName"));
    // The fixture's current name comes first in the name box, and the box holds two names.
    QCOMPARE(names->itemText(0), QStringLiteral("Ana"));
    QCOMPARE(names->count(), 2);
    auto* fingers = w->findChild<QTableWidget*>(QStringLiteral("tblFingers"));
    // Left 1 over both runs: 200 260 300 340.
    QCOMPARE(cellText(fingers, 0, 0), QStringLiteral("4"));
    QCOMPARE(cellText(fingers, 0, 1), QStringLiteral("100"));
    QCOMPARE(cellText(fingers, 0, 2), QStringLiteral("280"));
    QCOMPARE(cellText(fingers, 0, 3), QStringLiteral("65")); // 310 - 245
    // Left 4: 700 and 900 correct, two wrong.
    QCOMPARE(cellText(fingers, 3, 0), QStringLiteral("4"));
    QCOMPARE(cellText(fingers, 3, 1), QStringLiteral("50"));
    QCOMPARE(cellText(fingers, 3, 2), QStringLiteral("800"));
    QCOMPARE(cellText(fingers, 3, 4), QStringLiteral("2.50"));
    QCOMPARE(cellText(fingers, 4, 2), QStringLiteral("–")); // nothing asked of left 5
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblWeakest"))->text(),
             QStringLiteral("Left hand, finger 4: median 800 ms, 500 ms slower than the rest of the hand; 50% wrong"));
    // The confusion cell for row 3 (asked 4) and column 2 (moved 3) holds the 2 that the label
    // reports, and it is bold.
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblConfusion"))->text(), QStringLiteral("Left hand: when 4 was asked, 3 moved 2 times"));
    auto* confusion = w->findChild<QTableWidget*>(QStringLiteral("tblConfusion"));
    QCOMPARE(cellText(confusion, 3, 2), QStringLiteral("2"));
    QCOMPARE(confusion->item(3, 2)->font().bold(), true);
    // The run count adds the runs found in the results log to the history's runs.
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblSummary"))->text(),
             QStringLiteral("12 answers in 2 runs; 1 earlier run from the results log"));
    // Ana played on the computer keys: no touch to show.
    QVERIFY(fingers->isColumnHidden(5) && fingers->isColumnHidden(6));
    // Bo played right 5 on a piano, at velocity 70.
    choose(w->findChild<QComboBox*>(QStringLiteral("cboName")), QStringLiteral("Bo"));
    QVERIFY(!fingers->isColumnHidden(5) && !fingers->isColumnHidden(6));
    QCOMPARE(cellText(fingers, 9, 5), QStringLiteral("70"));
    QCOMPARE(cellText(fingers, 9, 6), QStringLiteral("–")); // one strike has no spread
    QCOMPARE(cellText(fingers, 8, 5), QStringLiteral("–"));
}

void StatisticsWindowTest::filtersChangeTheFigures_data()
{
    // Each row picks one box and one choice, then gives the summary and the weakest-finger text
    // expected after it.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("weakest");
    const QString alone = QStringLiteral("Only one finger of a hand has answers enough: nothing to compare it with yet.");
    QTest::newRow("sequential only") << "cboExercise" << "Sequential exercises" << "2 answers in 1 run" << alone;
    // The log keeps no hand's part of a total: its runs are not shown for one hand. Only the random
    // run has right-hand answers.
    QTest::newRow("right hand") << "cboHand" << "Right hand" << "3 answers in 1 run" << alone;
    QTest::newRow("last run") << "cboPeriod" << "Last run" << "2 answers in 1 run" << alone;
    QTest::newRow("another name") << "cboName" << "Bo" << "1 answer in 1 run" << "Too few answers yet to name the weakest finger.";
    // The log's run is older than seven days, so the summary drops its earlier-run clause.
    QTest::newRow("last 7 days, the log's run is older") << "cboPeriod" << "Last 7 days" << "12 answers in 2 runs"
                                                         << "Left hand, finger 4: median 800 ms, 500 ms slower than the rest of the hand; 50% wrong";
}

void StatisticsWindowTest::filtersChangeTheFigures()
{
    QFETCH(QString, box);
    QFETCH(QString, choice);
    QFETCH(QString, summary);
    QFETCH(QString, weakest);
    StatisticsFixture f;
    const auto w = f.window();
    choose(w->findChild<QComboBox*>(box), choice);
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblSummary"))->text(), summary);
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblWeakest"))->text(), weakest);
    auto* fingers = w->findChild<QTableWidget*>(QStringLiteral("tblFingers"));
    // Row 0, left finger 1, is hidden only under the right-hand filter.
    QCOMPARE(fingers->isRowHidden(0), choice == QLatin1String("Right hand"));
}

void StatisticsWindowTest::chartsHaveASeriesPerFingerAndTheTotals()
{
    StatisticsFixture f;
    const auto w = f.window();
    auto* reaction = w->findChild<QChartView*>(QStringLiteral("chartReaction"));
    // The ten series run L1 to L5 and then R1 to R5, so left finger n sits at index n−1 and right
    // finger n at index n+4.
    QCOMPARE(seriesNames(reaction), QStringList({"L1", "L2", "L3", "L4", "L5", "R1", "R2", "R3", "R4", "R5"}));
    // Two runs on two days: a point per run; left 1 has one in each, left 4 in the first only.
    auto* l1 = qobject_cast<QLineSeries*>(reaction->chart()->series()[0]);
    // x is the run index and y that run's median. 300 and 340 in the first run give 320, and 200
    // and 260 in the second give 230.
    QCOMPARE(l1->points(), QList<QPointF>({{0, 320}, {1, 230}}));
    QCOMPARE(qobject_cast<QLineSeries*>(reaction->chart()->series()[3])->points(), QList<QPointF>({{0, 800}}));
    auto* accuracy = w->findChild<QChartView*>(QStringLiteral("chartAccuracy"));
    QCOMPARE(qobject_cast<QLineSeries*>(accuracy->chart()->series()[3])->points(), QList<QPointF>({{0, 50}}));
    // Each finger's left and right lines differ in more than colour: line and marker; a marker on
    // every point shows a lone point (left 4 has one) too.
    for (int finger = 0; finger < 5; ++finger) {
        auto* left = qobject_cast<QLineSeries*>(reaction->chart()->series()[finger]);
        auto* right = qobject_cast<QLineSeries*>(reaction->chart()->series()[finger + 5]);
        QVERIFY(left->pen().style() != right->pen().style());
        QVERIFY(!left->lightMarker().isNull() && !right->lightMarker().isNull());
        QVERIFY(left->lightMarker() != right->lightMarker());
    }
    // Totals form a scatter series for each source. Imported log runs keep their own series, here
    // at 61, next to the random test's 40.
    auto* totals = w->findChild<QChartView*>(QStringLiteral("chartTotals"));
    QCOMPARE(seriesNames(totals), QStringList({"Random test", "Random test (imported)", "Sequential exercises"}));
    QCOMPARE(qobject_cast<QScatterSeries*>(totals->chart()->series()[1])->points().value(0).y(), 61.0);
    QCOMPARE(qobject_cast<QScatterSeries*>(totals->chart()->series()[0])->points().value(0).y(), 40.0);

    // Under the left-hand filter only the five left series remain.
    choose(w->findChild<QComboBox*>(QStringLiteral("cboHand")), QStringLiteral("Left hand"));
    QCOMPARE(seriesNames(reaction), QStringList({"L1", "L2", "L3", "L4", "L5"}));
}

void StatisticsWindowTest::pictureShadesBestLightAndWorstDarkWithTheValues()
{
    StatisticsFixture f;
    const auto w = f.window();
    // colourOf takes hand 0 for left and a finger from 1. scale maps 0 to the worst value and 1 to
    // the best.
    auto* picture = w->findChild<HandsPicture*>();
    // Best and worst must differ in lightness, not in hue alone: greyscale and colour-blind eyes see that.
    const auto grey = [picture](int hand, int finger) { return qGray(picture->colourOf(hand, finger).rgb()); };
    QCOMPARE(picture->colourOf(0, 1), HandsPicture::scale(1.0)); // left 1, fastest
    QCOMPARE(picture->colourOf(0, 4), HandsPicture::scale(0.0)); // left 4, slowest
    // The grey levels of best and worst must differ by more than 150 on the 0 to 255 scale.
    QVERIFY2(grey(0, 1) - grey(0, 4) > 150, qPrintable(QStringLiteral("%1 %2").arg(grey(0, 1)).arg(grey(0, 4))));
    QCOMPARE(picture->valueText(0, 4), QStringLiteral("800 ms"));
    QCOMPARE(picture->valueText(0, 5), QString()); // never asked
    // A finger never asked shows white with no value text.
    QCOMPARE(picture->colourOf(0, 5), QColor(Qt::white));
    // Every step along the scale is lighter than the one before.
    for (int i = 1; i <= 20; ++i)
        QVERIFY(qGray(HandsPicture::scale(i / 20.0).rgb()) > qGray(HandsPicture::scale((i - 1) / 20.0).rgb()));
    // The picture follows the measure box without a settle wait.
    choose(w->findChild<QComboBox*>(QStringLiteral("cboMeasure")), QStringLiteral("Accuracy"), false);
    QCOMPARE(picture->colourOf(0, 4), HandsPicture::scale(0.0)); // half wrong: still the worst
    QCOMPARE(picture->colourOf(0, 1), HandsPicture::scale(1.0));
    QCOMPARE(picture->valueText(0, 4), QStringLiteral("50%"));
}

void StatisticsWindowTest::exportWritesTheChosenAnswers()
{
    StatisticsFixture f;
    const auto w = f.window();
    choose(w->findChild<QComboBox*>(QStringLiteral("cboHand")), QStringLiteral("Right hand"));
    const QString csv = f.dir.filePath(QStringLiteral("answers.csv"));
    // exportFinished carries success as its first argument. The export ends later, hence QTRY.
    QSignalSpy done(w.get(), &StatisticsWindow::exportFinished);
    w->exportCsv(csv);
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toBool(), true);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Splitting on newlines gives five parts, the last one empty after the final newline.
    QCOMPARE(lines.size(), 5); // header, three answers, the end
    QVERIFY(lines[1].contains(",Ana,1000,right,2,2,1,400,"));
    QCOMPARE(text(w.get(), "lblSummary"), QStringLiteral("3 answers written to \"%1\"").arg(QDir::toNativeSeparators(csv)));
    // A path into folders that do not exist fails: the second signal carries false and exportError
    // is not empty.
    w->exportCsv(f.dir.filePath(QStringLiteral("no/such/folder/answers.csv")));
    QTRY_COMPARE(done.count(), 2);
    QCOMPARE(done.at(1).at(0).toBool(), false);
    QVERIFY(!w->exportError().isEmpty());
}

void StatisticsWindowTest::escapeClosesAndTabLeavesTheTables()
{
    StatisticsFixture f;
    const auto w = f.window();
    // The window is made active so that key clicks reach the focused table.
    QApplication::setActiveWindow(w.get());
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    for (const char* name : {"tblFingers", "tblConfusion"}) {
        auto* table = w->findChild<QTableWidget*>(QString::fromLatin1(name));
        table->setFocus();
        table->setCurrentCell(0, 0);
        QTRY_VERIFY(table->hasFocus());
        // Arrows move within the table...
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(table->currentRow(), 1);
        // ...Tab goes on to the next control.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(!table->isAncestorOf(QApplication::focusWidget()) && QApplication::focusWidget() != table, name);
    }
    // Escape hides the window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!w->isVisible());
}

void StatisticsWindowTest::emptyWindowSaysWhatToDo()
{
    StatisticsFixture f;
    // A name of no runs, with others in the history: chosen as the current name, nothing to show.
    QFile::remove(f.logPath);
    QTemporaryDir empty;
    auto w = std::make_unique<StatisticsWindow>(StatisticsSources{empty.filePath(QStringLiteral("history.sqlite")), QString(), f.clock,
                                                                  [] { return QStringLiteral("Ana"); }, nullptr, [&f] { ++f.helpShown; }});
    w->show();
    StatisticsFixture::settle(w.get());
    auto* guide = w->findChild<QLabel*>(QStringLiteral("lblEmpty"));
    QVERIFY(guide->isVisible());
    QVERIFY(guide->text().contains(QStringLiteral("Start")) && guide->text().contains(QStringLiteral("first tick")));
    // No praise for nothing, no weakest of nothing, no axis title over no points.
    QCOMPARE(text(w.get(), "lblConfusion"), QString());
    QVERIFY(!w->findChild<QLabel*>(QStringLiteral("lblWeakest"))->isVisible());
    for (const char* name : {"chartReaction", "chartAccuracy"}) {
        for (QAbstractAxis* axis : w->findChild<QChartView*>(QString::fromLatin1(name))->chart()->axes(Qt::Horizontal))
            QCOMPARE(axis->titleText(), QString());
    }
    QCOMPARE(text(w.get(), "lblSummary"), QStringLiteral("0 answers in 0 runs"));
    // Activating the guide's "help" link calls the sources' help callback once.
    emit guide->linkActivated(QStringLiteral("help"));
    QCOMPARE(f.helpShown, 1);
    // With answers the guide goes.
    const auto full = f.window();
    QVERIFY(!full->findChild<QLabel*>(QStringLiteral("lblEmpty"))->isVisible());
}

void StatisticsWindowTest::newAnswersRefreshOnlyAShownWindowAndAtMostOnceAWhile()
{
    StatisticsFixture f;
    FakeMonotonicClock steady;
    // The recorder's file is unused. Only its recorded signal matters, and the test emits it by
    // hand.
    HistoryRecorder recorder(f.dir.filePath(QStringLiteral("unused.sqlite")), f.clock, steady);
    const auto w = f.window(&recorder);
    w->setRefreshInterval(300);
    QSignalSpy refreshed(w.get(), &StatisticsWindow::refreshed);
    // Hidden: answers only mark the figures old.
    w->hide();
    // Twenty signals while hidden and 600 ms of waiting give no refresh.
    for (int i = 0; i < 20; ++i)
        emit recorder.recorded();
    QTest::qWait(600);
    QCOMPARE(refreshed.count(), 0);
    // Shown again: read once, at once.
    w->show();
    // Showing the window gives one refresh straight away.
    QTRY_COMPARE(refreshed.count(), 1);
    // A burst of answers: one reading for the lot, after the interval, with the new answer in it.
    {
        HistoryStore store(f.path);
        QVERIFY(store.open().ok);
        // One answer is added straight to the store, so the next reading counts 13.
        f.addRun(store, QStringLiteral("Ana"), QStringLiteral("random"), f.clock.time.toMSecsSinceEpoch() - 1000, 5, {{1, 3, 3, 450, 5}});
    }
    // Answers keep coming for well over the interval: the new figures wait for a pause in them,
    // so that no key waits for the charts.
    for (int i = 0; i < 24; ++i) {
        emit recorder.recorded();
        QTest::qWait(50);
    }
    QCOMPARE(refreshed.count(), 1);
    QTRY_COMPARE(refreshed.count(), 2);
    QTest::qWait(700);
    QCOMPARE(refreshed.count(), 2);
    QCOMPARE(w->figures().answers, 13);
}

void StatisticsWindowTest::aChangedFilterDropsTheOlderFigures()
{
    StatisticsFixture f;
    const auto w = f.window();
    QSignalSpy refreshed(w.get(), &StatisticsWindow::refreshed);
    // Three changes in a row, no waiting: only the last one's figures are shown.
    choose(w->findChild<QComboBox*>(QStringLiteral("cboName")), QStringLiteral("Bo"), false);
    choose(w->findChild<QComboBox*>(QStringLiteral("cboHand")), QStringLiteral("Left hand"), false);
    choose(w->findChild<QComboBox*>(QStringLiteral("cboName")), QStringLiteral("Ana"), false);
    StatisticsFixture::settle(w.get());
    QCOMPARE(text(w.get(), "lblSummary"), QStringLiteral("9 answers in 2 runs"));
    QTest::qWait(300);
    QCOMPARE(text(w.get(), "lblSummary"), QStringLiteral("9 answers in 2 runs"));
    // Only at least one refresh is checked, because the readings that were dropped may or may not
    // emit.
    QVERIFY(refreshed.count() >= 1);
}

void StatisticsWindowTest::legendsAndAxesFitASmallScreen()
{
    StatisticsFixture f;
    const auto w = f.window();
    w->setWindowState(Qt::WindowNoState);
    // A 1024×768 window that is not maximised stands for a small screen.
    w->resize(1024, 768);
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QTest::qWait(50);
    for (const char* name : {"chartReaction", "chartAccuracy"}) {
        QChart* chart = w->findChild<QChartView*>(QString::fromLatin1(name))->chart();
        // Every finger's entry fits: the legend is given at least the height it asks for.
        QLegend* legend = chart->legend();
        // The 0.5 allows for rounding of the legend's geometry.
        QVERIFY2(legend->geometry().height() + 0.5 >= legend->effectiveSizeHint(Qt::MinimumSize).height(), name);
        QVERIFY2(legend->geometry().height() + 0.5 >= legend->effectiveSizeHint(Qt::PreferredSize).height(), name);
    }
    // Accuracy ticks at whole tens, and room above 100% for a dot on it.
    auto* y = qobject_cast<QValueAxis*>(w->findChild<QChartView*>(QStringLiteral("chartAccuracy"))->chart()->axes(Qt::Vertical).value(0));
    QVERIFY(y);
    // The accuracy axis ticks every 10 from an anchor that is a multiple of 10, and its top is
    // above 100.
    QCOMPARE(y->tickType(), QValueAxis::TicksDynamic);
    QCOMPARE(std::fmod(y->tickAnchor(), 10.0), 0.0);
    QCOMPARE(y->tickInterval(), 10.0);
    QVERIFY(y->max() > 100.0);
}

void StatisticsWindowTest::aDamagedHistoryIsReadNeverSetAside()
{
    StatisticsFixture f;
    QFile file(f.path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // 4096 'x' bytes replace the history file. The window reports it as damaged, leaves the file
    // in place and makes no "*.damaged-*" copy.
    file.write(QByteArray(4096, 'x'));
    file.close();
    const auto w = f.window();
    const QString summary = text(w.get(), "lblSummary");
    QVERIFY2(summary.contains(QStringLiteral("damaged")) && summary.contains(QStringLiteral("next Start")), qPrintable(summary));
    QVERIFY(QFileInfo::exists(f.path));
    QCOMPARE(QDir(f.dir.path()).entryList({QStringLiteral("*.damaged-*")}), QStringList());
}

void StatisticsWindowTest::aLargeHistoryNeverStallsTheWindow()
{
    // 200,000 answers in 2,000 runs within one day, written straight into the file.
    StatisticsFixture f;
    {
        // The rows go in through a separate named connection. The block ends before
        // removeDatabase, because Qt requires the connection's database objects to be gone before
        // it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("large"));
        db.setDatabaseName(f.path);
        QVERIFY(db.open());
        db.transaction();
        QSqlQuery run(db);
        run.prepare(QStringLiteral("INSERT INTO runs(exercise, name, started_at, ended_at, level_ms, left_count, right_count, total) "
                                   "VALUES('random', 'Ana', ?, ?, 1000, 50, 50, 200)"));
        QSqlQuery answer(db);
        answer.prepare(QStringLiteral("INSERT INTO answers(run_id, seq, hand, asked, released, ms, ticks, points) VALUES(?,?,?,?,?,?,0,5)"));
        const qint64 start = f.clock.time.toMSecsSinceEpoch() - 3600 * 1000;
        // There are 2000 runs one second apart from an hour before the fixture clock, with 100
        // answers each. The hands alternate, and times run from 300 to 699 ms.
        for (int r = 0; r < 2000; ++r) {
            run.addBindValue(start + r * 1000);
            run.addBindValue(start + r * 1000 + 500);
            QVERIFY(run.exec());
            const qint64 id = run.lastInsertId().toLongLong();
            QVariantList ids, seqs, hands, asked, released, ms;
            for (int i = 0; i < 100; ++i) {
                ids << id;
                seqs << i;
                hands << i % 2;
                asked << 1 + i % 5;
                // Every 17th answer releases the next finger and counts as wrong. For example, i =
                // 17 asks 3 and releases 4, so each run has 6 wrong answers.
                released << (i % 17 == 0 ? 1 + (i + 1) % 5 : 1 + i % 5);
                ms << 300 + (i * 37 + r) % 400;
            }
            // execBatch binds one list per placeholder. Ticks and points are fixed in the SQL.
            for (const QVariantList& values : {ids, seqs, hands, asked, released, ms})
                answer.addBindValue(values);
            QVERIFY(answer.execBatch());
        }
        QVERIFY(db.commit());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("large"));
    // The longest the event loop went without turning while the window opened and read.
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer beat;
    beat.setInterval(5);
    // The 5 ms beat records the longest gap between its ticks. That gap is the longest time the
    // event loop stood still while the window opened and read the history again.
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    clock.start();
    beat.start();
    const auto w = f.window();
    const qint64 opened = clock.elapsed();
    // A change of period reads it all again.
    choose(w->findChild<QComboBox*>(QStringLiteral("cboPeriod")), QStringLiteral("Last 7 days"));
    beat.stop();
    // The seven-day period counts the 200,000 rows plus the fixture's 12, and the series are held
    // to kMaxPoints.
    QCOMPARE(w->figures().answers, 200000 + 12);
    QVERIFY(w->figures().series.size() <= std::size_t(Statistics::kMaxPoints));
    qInfo("opened in %lld ms; the event loop stood still at most %lld ms", opened, longest);
    QVERIFY2(longest < 100, qPrintable(QStringLiteral("%1 ms").arg(longest)));
}

void StatisticsWindowTest::userMenuOpensStatisticsAndHistoryProblemsAreShown()
{
    AppFixture app;
    app.settings.LeftTaskCount = app.settings.RightTaskCount = 5;
    FakeMonotonicClock steady;
    const QString path = app.dir.file(QStringLiteral("history.sqlite"));
    // A folder in the history's place makes every history write fail.
    QVERIFY(QDir().mkpath(path)); // a folder in its place
    HistoryRecorder recorder(path, app.clock, steady);
    app.context.history = &recorder;
    ExerciseWindows windows(app.context);
    RandomWindow& window = windows.random();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // One window, however often it is asked for.
    menuAction(&window, "mnuStatistics")->trigger();
    StatisticsWindow* statistics = windows.statisticsWindow();
    QVERIFY(statistics && statistics->isVisible());
    menuAction(&window, "mnuStatistics")->trigger();
    QCOMPARE(windows.statisticsWindow(), statistics);
    statistics->hide();

    menuAction(&window, "mnuStart")->trigger();
    QMessageBox* box = nullptr;
    QTRY_VERIFY((box = window.findChild<QMessageBox*>(QStringLiteral("problemMessage"))) && box->isVisible());
    // The message names the native path and says that it is a folder.
    QCOMPARE(box->text(), QStringLiteral("Velmora cannot keep the history of answers in\n\"%1\":\nit is a folder, not a file.")
                              .arg(QDir::toNativeSeparators(path)));
    // The exercise goes on.
    QTest::keyClick(&window, Qt::Key_Space);
    QTRY_COMPARE(window.core().LeftTaskNumber(), qint16(2));
}

void StatisticsWindowTest::practiceShowsEachFingerAgainstTheTargetAndForecastsOnlyALongHistory()
{
    // Cy's left ring finger gets 20 ms faster each run, from 600 ms; the other left fingers
    // answer in 150 ms, so the ring finger's target is 165 ms (the rest of the hand's, 10%
    // slower). With 9 runs there is no forecast; with 12 the line says 11 more (380 ms now).
    for (const int runs : {9, 12}) {
        StatisticsFixture f;
        {
            HistoryStore store(f.path);
            QVERIFY(store.open().ok);
            for (int r = 0; r < runs; ++r) {
                std::vector<FixtureAnswer> answers;
                for (int i = 0; i < 10; ++i) {
                    for (int finger : {1, 2, 3, 4, 5})
                        answers.push_back({0, finger, finger, finger == 4 ? 600 - 20 * r : 150, 5});
                }
                // The runs are an hour apart, and the last ends an hour before the fixture clock.
                f.addRun(store, QStringLiteral("Cy"), QStringLiteral("random"), f.clock.time.toMSecsSinceEpoch() - (runs - r) * 3600000,
                         200, answers);
            }
        }
        auto w = std::make_unique<StatisticsWindow>(
            StatisticsSources{f.path, f.logPath, f.clock, [] { return QStringLiteral("Cy"); }, nullptr, {}});
        w->show();
        StatisticsFixture::settle(w.get());
        const PracticeOutlook& p = w->practice();
        // targetMs and confidence are indexed by hand, then by finger − 1.
        QCOMPARE(*p.targetMs[0][3], 165.0);
        QCOMPARE(p.focus[0].value_or(0), 4);
        QVERIFY(!p.focus[1]); // the right hand never played: nothing judged, nothing in focus
        QVERIFY(!p.confidence[1][0]);
        QCOMPARE(*p.confidence[0][0], 1.1); // as fast as the rest of its hand: 10% to spare
        // The ring finger, still slower than its target, has a confidence below 1.
        QVERIFY(*p.confidence[0][3] < 1);
        auto* bars = w->findChild<QWidget*>(QStringLiteral("confidenceBars"));
        QVERIFY(bars && bars->isVisible());
        QVERIFY2(text(w.get(), "lblFocus").contains(QStringLiteral("Left hand, finger 4")), qPrintable(text(w.get(), "lblFocus")));
        auto* forecast = w->findChild<QLabel*>(QStringLiteral("lblForecast"));
        if (runs < kForecastRuns) {
            QVERIFY(!forecast->isVisible());
            QVERIFY(!p.forecast);
        } else {
            QVERIFY(forecast->isVisible());
            QVERIFY2(forecast->text().contains(QStringLiteral("about 11 more runs")), qPrintable(forecast->text()));
        }
    }
}

QTEST_MAIN(StatisticsWindowTest)
#include "widget_statistics.moc"
