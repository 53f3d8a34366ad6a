#include "app/ExerciseWindows.h"
#include "cores/history/HistoryRecorder.h"
#include "cores/random/RandomCore.h"
#include "data/HistoryStore.h"
#include "kit/MenuBar.h"
#include "support/AppFixture.h"
#include "windows/random/RandomWindow.h"
#include "windows/statistics/HandsPicture.h"
#include "windows/statistics/StatisticsWindow.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QScatterSeries>
#include <QTableWidget>
#include <QtTest>

namespace {

struct Answer {
    int hand, asked, released, ms, points;
    int velocity = 0; // 0: a computer key
};

// Ana: a random run (left 4 slow and twice replaced by 3) and a sequential run; Bo: one run.
// The results log holds one of Ana's runs from before the history.
struct Fixture {
    QTemporaryDir dir;
    FakeClock clock;
    QString path = dir.filePath(QStringLiteral("history.sqlite"));
    QString logPath = dir.filePath(QStringLiteral("Results Log.TXT"));
    Fixture()
    {
        HistoryStore store(path);
        if (!store.open().ok)
            qFatal("history");
        const qint64 day = 86400000;
        const qint64 start = clock.time.toMSecsSinceEpoch() - 2 * day;
        addRun(store, QStringLiteral("Ana"), QStringLiteral("random"), start, 40,
               {{0, 1, 1, 300, 5}, {0, 1, 1, 340, 5}, {0, 4, 4, 700, 5}, {0, 4, 3, 650, 0}, {0, 4, 3, 500, 0},
                {0, 4, 4, 900, 5}, {1, 2, 2, 400, 5}, {1, 2, 2, 420, 5}, {1, 2, 2, 440, 5}, {0, 2, 2, 350, 5}});
        addRun(store, QStringLiteral("Ana"), QStringLiteral("sequential"), start + day, 10, {{0, 1, 1, 200, 5}, {0, 1, 1, 260, 5}});
        addRun(store, QStringLiteral("Bo"), QStringLiteral("random"), start + 2 * day, 5, {{1, 5, 5, 800, 5, 70}});
        QFile log(logPath);
        if (!log.open(QIODevice::WriteOnly))
            qFatal("log");
        log.write("01-02 10:00:00\r\nAna\r\nRandom 20 tasks\r\n61  points\r\n\r\n");
        log.close();
        // The log's entries are dated by its last change: this one is from before the history.
        log.open(QIODevice::ReadWrite);
        log.setFileTime(QDateTime(QDate(clock.time.date().year(), 1, 3), QTime(9, 0)), QFileDevice::FileModificationTime);
    }
    void addRun(HistoryStore& store, const QString& name, const QString& exercise, qint64 at, int total, const std::vector<Answer>& answers)
    {
        HistoryStore::RunRow run;
        run.name = name;
        run.exercise = exercise;
        run.startedAt = at;
        run.levelMs = 1000;
        if (!store.addRun(run).ok)
            qFatal("run");
        int seq = 0;
        for (const Answer& a : answers) {
            HistoryStore::AnswerRow row;
            row.runId = run.id;
            row.seq = seq++;
            row.hand = a.hand;
            row.asked = a.asked;
            row.released = a.released;
            row.ms = a.ms;
            row.points = a.points;
            if (a.velocity > 0)
                row.velocity = a.velocity;
            if (!store.addAnswer(row).ok)
                qFatal("answer");
        }
        store.finishRun(run.id, at + 60000, total, 0);
    }
    std::unique_ptr<StatisticsWindow> window()
    {
        auto w = std::make_unique<StatisticsWindow>(StatisticsSources{path, logPath, clock, [] { return QStringLiteral("Ana"); }, nullptr});
        w->show();
        return w;
    }
};

QString cellText(QTableWidget* table, int row, int column)
{
    QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

void choose(QComboBox* box, const QString& text)
{
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
    emit box->activated(index);
}

QStringList seriesNames(QChartView* view)
{
    QStringList names;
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
    void pictureColoursTheSlowestFingerRed();
    void exportWritesTheChosenAnswers();
    void userMenuOpensStatisticsAndHistoryProblemsAreShown();
};

void StatisticsWindowTest::showsTheFixturesFiguresForTheCurrentName()
{
    Fixture f;
    const auto w = f.window();
    auto* names = w->findChild<QComboBox*>(QStringLiteral("cboName"));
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
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblConfusion"))->text(), QStringLiteral("Left hand: when 4 was asked, 3 moved 2 times"));
    auto* confusion = w->findChild<QTableWidget*>(QStringLiteral("tblConfusion"));
    QCOMPARE(cellText(confusion, 3, 2), QStringLiteral("2"));
    QCOMPARE(confusion->item(3, 2)->font().bold(), true);
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblSummary"))->text(),
             QStringLiteral("12 answers in 2 runs; 1 earlier runs from the results log"));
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
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("weakest");
    const QString alone = QStringLiteral("Only one finger of a hand has answers enough: nothing to compare it with yet.");
    QTest::newRow("sequential only") << "cboExercise" << "Sequential exercises" << "2 answers in 1 runs" << alone;
    // The log keeps no hand's part of a total: its runs are not shown for one hand.
    QTest::newRow("right hand") << "cboHand" << "Right hand" << "3 answers in 2 runs" << alone;
    QTest::newRow("last run") << "cboPeriod" << "Last run" << "2 answers in 1 runs" << alone;
    QTest::newRow("another name") << "cboName" << "Bo" << "1 answers in 1 runs" << "Too few answers yet to name the weakest finger.";
    QTest::newRow("last 7 days, the log's run is older") << "cboPeriod" << "Last 7 days" << "12 answers in 2 runs"
                                                         << "Left hand, finger 4: median 800 ms, 500 ms slower than the rest of the hand; 50% wrong";
}

void StatisticsWindowTest::filtersChangeTheFigures()
{
    QFETCH(QString, box);
    QFETCH(QString, choice);
    QFETCH(QString, summary);
    QFETCH(QString, weakest);
    Fixture f;
    const auto w = f.window();
    choose(w->findChild<QComboBox*>(box), choice);
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblSummary"))->text(), summary);
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblWeakest"))->text(), weakest);
    auto* fingers = w->findChild<QTableWidget*>(QStringLiteral("tblFingers"));
    QCOMPARE(fingers->isRowHidden(0), choice == QLatin1String("Right hand"));
}

void StatisticsWindowTest::chartsHaveASeriesPerFingerAndTheTotals()
{
    Fixture f;
    const auto w = f.window();
    auto* reaction = w->findChild<QChartView*>(QStringLiteral("chartReaction"));
    QCOMPARE(seriesNames(reaction), QStringList({"L1", "L2", "L3", "L4", "L5", "R1", "R2", "R3", "R4", "R5"}));
    // Two runs on two days: a point per run; left 1 has one in each, left 4 in the first only.
    auto* l1 = qobject_cast<QLineSeries*>(reaction->chart()->series()[0]);
    QCOMPARE(l1->points(), QList<QPointF>({{0, 320}, {1, 230}}));
    QCOMPARE(qobject_cast<QLineSeries*>(reaction->chart()->series()[3])->points(), QList<QPointF>({{0, 800}}));
    auto* accuracy = w->findChild<QChartView*>(QStringLiteral("chartAccuracy"));
    QCOMPARE(qobject_cast<QLineSeries*>(accuracy->chart()->series()[3])->points(), QList<QPointF>({{0, 50}}));
    auto* totals = w->findChild<QChartView*>(QStringLiteral("chartTotals"));
    QCOMPARE(seriesNames(totals), QStringList({"Random test", "Random test (imported)", "Sequential exercises"}));
    QCOMPARE(qobject_cast<QScatterSeries*>(totals->chart()->series()[1])->points().value(0).y(), 61.0);
    QCOMPARE(qobject_cast<QScatterSeries*>(totals->chart()->series()[0])->points().value(0).y(), 40.0);

    choose(w->findChild<QComboBox*>(QStringLiteral("cboHand")), QStringLiteral("Left hand"));
    QCOMPARE(seriesNames(reaction), QStringList({"L1", "L2", "L3", "L4", "L5"}));
}

void StatisticsWindowTest::pictureColoursTheSlowestFingerRed()
{
    Fixture f;
    const auto w = f.window();
    auto* picture = w->findChild<HandsPicture*>();
    QCOMPARE(picture->colourOf(0, 4), QColor(0xd6, 0x3a, 0x2f)); // left 4, slowest
    QCOMPARE(picture->colourOf(0, 1), QColor(0x2e, 0x9d, 0x4f)); // left 1, fastest
    QCOMPARE(picture->colourOf(0, 5), QColor(0xb0, 0xb0, 0xb0)); // never asked
    choose(w->findChild<QComboBox*>(QStringLiteral("cboMeasure")), QStringLiteral("Accuracy"));
    QCOMPARE(picture->colourOf(0, 4), QColor(0xd6, 0x3a, 0x2f)); // half wrong: still the worst
    QCOMPARE(picture->colourOf(0, 1), QColor(0x2e, 0x9d, 0x4f));
}

void StatisticsWindowTest::exportWritesTheChosenAnswers()
{
    Fixture f;
    const auto w = f.window();
    choose(w->findChild<QComboBox*>(QStringLiteral("cboHand")), QStringLiteral("Right hand"));
    const QString csv = f.dir.filePath(QStringLiteral("answers.csv"));
    QVERIFY(w->exportCsv(csv));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.size(), 5); // header, three answers, the end
    QVERIFY(lines[1].contains(",Ana,1000,right,2,2,1,400,"));
    QVERIFY(!w->exportCsv(f.dir.filePath(QStringLiteral("no/such/folder/answers.csv"))));
    QVERIFY(!w->exportError().isEmpty());
}

void StatisticsWindowTest::userMenuOpensStatisticsAndHistoryProblemsAreShown()
{
    AppFixture app;
    app.settings.LeftTaskCount = app.settings.RightTaskCount = 5;
    FakeMonotonicClock steady;
    const QString path = app.dir.file(QStringLiteral("history.sqlite"));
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
    QCOMPARE(box->text(), QStringLiteral("Velmora cannot keep the history of answers in\n\"%1\":\nit is a folder, not a file.")
                              .arg(QDir::toNativeSeparators(path)));
    // The exercise goes on.
    QTest::keyClick(&window, Qt::Key_Space);
    QTRY_COMPARE(window.core().LeftTaskNumber(), qint16(2));
}

QTEST_MAIN(StatisticsWindowTest)
#include "widget_statistics.moc"
