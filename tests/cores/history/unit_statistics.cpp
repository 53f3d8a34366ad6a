#include "cores/history/StatisticsCore.h"

#include <QDateTime>
#include <QtTest>

using Statistics::Hands;

namespace {

using Answer = HistoryStore::AnswerRow;

// A hand-computed fixture. Run 1 (day 1), left hand:
//   finger 1: correct in 300, 400, 500, 600 ms     -> median 450, spread 525 - 375 = 150
//   finger 2: correct in 200, 300, 400; 3 moved     -> 3 of 4, median 300, spread 350 - 250 = 100
//   finger 4: correct in 700, 800, 900; 3 moved twice, a key of no finger once
//                                                   -> 3 of 6, median 800, spread 850 - 750 = 100
// Run 2 (day 2), right hand: finger 1 correct in 500 and 700; 2 moved when 1 was asked.
// Run 3 (day 4), left hand: finger 1 correct in 100; a memorising key and an unknown task are not counted.
struct Fixture {
    std::vector<HistoryStore::RunRow> runs;
    std::vector<Answer> answers;
    Fixture()
    {
        const QDateTime day1(QDate(2026, 3, 1), QTime(10, 0));
        runs.push_back(run(1, day1, 42));
        runs.push_back(run(2, day1.addDays(1), 10));
        runs.push_back(run(3, day1.addDays(3), std::nullopt)); // unfinished: no total
        for (int ms : {300, 400, 500, 600})
            add(1, 0, 1, 1, ms, 5);
        for (int ms : {200, 300, 400})
            add(1, 0, 2, 2, ms, 4);
        add(1, 0, 2, 3, 900, 0);
        for (int ms : {900, 700, 800})
            add(1, 0, 4, 4, ms, 3);
        add(1, 0, 4, 3, 100, 0);
        add(1, 0, 4, 3, 150, 0);
        add(1, 0, 4, std::nullopt, 200, 0);
        add(2, 1, 1, 1, 500, 5);
        add(2, 1, 1, 1, 700, 5);
        add(2, 1, 1, 2, 300, 0);
        add(3, 0, 1, 1, 100, 5);
        add(3, 0, 5, 5, 50, 0);
        answers.back().memorize = true;
        add(3, 0, std::nullopt, 2, 50, 0);
    }
    static HistoryStore::RunRow run(qint64 id, const QDateTime& at, std::optional<int> total)
    {
        HistoryStore::RunRow r;
        r.id = id;
        r.exercise = QStringLiteral("random");
        r.name = QStringLiteral("Ana, \"A\"");
        r.startedAt = at.toMSecsSinceEpoch();
        r.levelMs = 1000;
        r.total = total;
        return r;
    }
    void add(qint64 run, int hand, std::optional<int> asked, std::optional<int> released, int ms, int points)
    {
        Answer a;
        a.runId = run;
        a.seq = int(answers.size());
        a.hand = hand;
        a.asked = asked;
        a.released = released;
        a.ms = ms;
        a.points = points;
        answers.push_back(a);
    }
};

} // namespace

class StatisticsTest : public QObject {
    Q_OBJECT
private slots:
    void medianAndSpread_data();
    void medianAndSpread();
    void figuresPerFinger_data();
    void figuresPerFinger();
    void sentences_data();
    void sentences();
    void confusionTableCountsWhatMoved();
    void touchIsThatOfCorrectAnswersPlayedOnAPiano();
    void seriesIsPerDayOverThreeDaysAndPerRunBelow();
    void totalsMixImportedAndWholeRunsInTimeOrder();
    void csvQuotesNamesAndKeepsEveryChosenAnswer();
};

void StatisticsTest::medianAndSpread_data()
{
    QTest::addColumn<std::vector<int>>("values");
    QTest::addColumn<double>("median");
    QTest::addColumn<double>("spread");
    QTest::newRow("one") << std::vector<int>{420} << 420.0 << 0.0;
    QTest::newRow("two") << std::vector<int>{400, 500} << 450.0 << 50.0;
    QTest::newRow("odd, unsorted") << std::vector<int>{900, 100, 500} << 500.0 << 400.0;
    QTest::newRow("even") << std::vector<int>{600, 300, 500, 400} << 450.0 << 150.0;
    QTest::newRow("repeats") << std::vector<int>{300, 300, 300, 900} << 300.0 << 150.0;
}

void StatisticsTest::medianAndSpread()
{
    QFETCH(std::vector<int>, values);
    QFETCH(double, median);
    QFETCH(double, spread);
    QCOMPARE(Statistics::median(values), median);
    QCOMPARE(Statistics::interquartileRange(values), spread);
}

void StatisticsTest::figuresPerFinger_data()
{
    QTest::addColumn<int>("hand");
    QTest::addColumn<int>("finger");
    QTest::addColumn<int>("answers");
    QTest::addColumn<int>("correct");
    QTest::addColumn<double>("median");
    QTest::addColumn<double>("spread");
    QTest::addColumn<double>("meanPoints");
    QTest::newRow("left 1, over two runs") << 0 << 1 << 5 << 5 << 400.0 << 200.0 << 5.0;
    QTest::newRow("left 2, one wrong") << 0 << 2 << 4 << 3 << 300.0 << 100.0 << 3.0;
    QTest::newRow("left 4, half wrong") << 0 << 4 << 6 << 3 << 800.0 << 100.0 << 1.5;
    QTest::newRow("right 1") << 1 << 1 << 3 << 2 << 600.0 << 100.0 << 10.0 / 3;
    QTest::newRow("left 5, memorising only") << 0 << 5 << 0 << 0 << -1.0 << -1.0 << -1.0;
}

void StatisticsTest::figuresPerFinger()
{
    QFETCH(int, hand);
    QFETCH(int, finger);
    QFETCH(int, answers);
    QFETCH(int, correct);
    QFETCH(double, median);
    QFETCH(double, spread);
    QFETCH(double, meanPoints);
    const Fixture f;
    const Statistics::Figures figures = Statistics::compute(f.runs, f.answers, Hands::Both);
    const Statistics::FingerFigures& got = figures.fingers[hand][finger - 1];
    QCOMPARE(got.answers, answers);
    QCOMPARE(got.correct, correct);
    if (answers == 0) {
        QVERIFY(!got.accuracy && !got.medianMs && !got.spreadMs && !got.meanPoints);
        return;
    }
    QCOMPARE(*got.accuracy, double(correct) / answers);
    QCOMPARE(*got.medianMs, median);
    QCOMPARE(*got.spreadMs, spread);
    QCOMPARE(*got.meanPoints, meanPoints);
    QCOMPARE(figures.answers, 18);
}

void StatisticsTest::sentences_data()
{
    QTest::addColumn<Hands>("hands");
    QTest::addColumn<QString>("weakest");
    QTest::addColumn<QString>("confusion");
    // The rest of the left hand: 100 200 300 300 400 400 500 600 -> median 350.
    QTest::newRow("both hands") << Hands::Both
                                << "Left hand, finger 4: median 800 ms, 450 ms slower than the rest of the hand; 50% wrong"
                                << "Left hand: when 4 was asked, 3 moved 2 times";
    QTest::newRow("left hand") << Hands::Left
                               << "Left hand, finger 4: median 800 ms, 450 ms slower than the rest of the hand; 50% wrong"
                               << "Left hand: when 4 was asked, 3 moved 2 times";
    // The right hand has one finger only: nothing to compare it with.
    QTest::newRow("right hand") << Hands::Right << "Right hand, finger 1: median 600 ms; 33% wrong"
                                << "Right hand: when 1 was asked, 2 moved once";
}

void StatisticsTest::sentences()
{
    QFETCH(Hands, hands);
    QFETCH(QString, weakest);
    QFETCH(QString, confusion);
    const Fixture f;
    const Statistics::Figures figures = Statistics::compute(f.runs, f.answers, hands);
    QCOMPARE(figures.weakest, weakest);
    QCOMPARE(figures.confusionText, confusion);
}

void StatisticsTest::confusionTableCountsWhatMoved()
{
    const Fixture f;
    const Statistics::Figures figures = Statistics::compute(f.runs, f.answers, Hands::Left);
    const Statistics::ConfusionTable& left = figures.confusion[0];
    QCOMPARE(left[3][4], 3); // asked 4, 4 moved
    QCOMPARE(left[3][3], 2); // asked 4, 3 moved
    QCOMPARE(left[3][0], 1); // asked 4, a key of no finger
    QCOMPARE(left[1][3], 1);
    QCOMPARE(left[0][1], 5);
    QCOMPARE(figures.confusion[1][0][2], 0); // the right hand was not chosen
    const Statistics::Figures none = Statistics::compute({}, {}, Hands::Both);
    QCOMPARE(none.confusionText, QStringLiteral("No finger moved in place of another."));
    QCOMPARE(none.weakest, QStringLiteral("Too few answers yet to name the weakest finger."));
}

void StatisticsTest::touchIsThatOfCorrectAnswersPlayedOnAPiano()
{
    Fixture f;
    // Right 1 played on a piano: 60 and 100 when right, 127 when 2 moved instead.
    f.answers[14].velocity = 60;
    f.answers[15].velocity = 100;
    f.answers[16].velocity = 127;
    // Left 1: one answer on the piano among computer keys.
    f.answers[2].velocity = 90;
    const Statistics::Figures figures = Statistics::compute(f.runs, f.answers, Hands::Both);
    const Statistics::FingerFigures& right1 = figures.fingers[1][0];
    QCOMPARE(*right1.meanVelocity, 80.0);
    QCOMPARE(*right1.velocitySpread, 20.0);
    const Statistics::FingerFigures& left1 = figures.fingers[0][0];
    QCOMPARE(*left1.meanVelocity, 90.0);
    QCOMPARE(*left1.velocitySpread, 0.0);
    QVERIFY(!figures.fingers[0][1].meanVelocity); // computer keys only
    QVERIFY(!figures.fingers[0][1].velocitySpread);
}

void StatisticsTest::seriesIsPerDayOverThreeDaysAndPerRunBelow()
{
    Fixture f;
    Statistics::Figures figures = Statistics::compute(f.runs, f.answers, Hands::Both);
    QVERIFY(figures.perDay);
    QCOMPARE(figures.series.size(), std::size_t(3));
    QCOMPARE(figures.series[0].label, QStringLiteral("03-01"));
    QCOMPARE(figures.series[2].label, QStringLiteral("03-04"));
    QCOMPARE(figures.series[0].medianMs[0][0], std::optional<double>(450));
    QCOMPARE(figures.series[0].accuracy[0][3], std::optional<double>(0.5));
    QCOMPARE(figures.series[1].medianMs[1][0], std::optional<double>(600));
    QCOMPARE(figures.series[1].medianMs[0][0], std::nullopt);
    QCOMPARE(figures.series[2].medianMs[0][0], std::optional<double>(100));

    // Two days only: one point per run.
    f.runs[2].startedAt = f.runs[1].startedAt + 3600 * 1000;
    figures = Statistics::compute(f.runs, f.answers, Hands::Both);
    QVERIFY(!figures.perDay);
    QCOMPARE(figures.series.size(), std::size_t(3));
    QCOMPARE(figures.series[1].label, QStringLiteral("run 2"));
    QCOMPARE(figures.series[2].medianMs[0][0], std::optional<double>(100));
}

void StatisticsTest::totalsMixImportedAndWholeRunsInTimeOrder()
{
    const Fixture f;
    const qint64 before = f.runs[0].startedAt - 86400000;
    const std::vector<Statistics::LoggedRun> imported = {{before, QStringLiteral("Ana"), QStringLiteral("memory"), 3, 77}};
    const Statistics::Figures figures = Statistics::compute(f.runs, f.answers, Hands::Both, imported);
    QCOMPARE(figures.totals.size(), std::size_t(3)); // the unfinished run has no total
    QCOMPARE(figures.totals[0].total, 77);
    QVERIFY(figures.totals[0].imported);
    QCOMPARE(figures.totals[0].exercise, QStringLiteral("memory"));
    QCOMPARE(figures.totals[1].total, 42);
    QCOMPARE(figures.totals[2].total, 10);
    QVERIFY(!figures.totals[2].imported);
}

void StatisticsTest::csvQuotesNamesAndKeepsEveryChosenAnswer()
{
    const Fixture f;
    const QStringList lines = Statistics::csv(f.runs, f.answers, Hands::Right).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QStringLiteral("run,started,exercise,name,level_ms,hand,asked,released,correct,ms,ticks,points,memorize,velocity"));
    QVERIFY2(lines[3].startsWith(QStringLiteral("2,2026-03-02T10:00:00,random,\"Ana, \"\"A\"\"\",1000,right,1,2,0,300,0,0,0,")),
             qPrintable(lines[3]));
    QCOMPARE(Statistics::csv(f.runs, f.answers, Hands::Both).count(QStringLiteral("\r\n")), int(f.answers.size()) + 1);
}

QTEST_GUILESS_MAIN(StatisticsTest)
#include "unit_statistics.moc"
