/*
 * Unit tests for the history statistics: medianOf and Statistics::interquartileRange,
 * Statistics::compute's figures per finger, confusion tables, sentences, chart series and totals,
 * Statistics::csv with Statistics::safeCell, and HistoryStore's answer order. Most tests build an
 * in-memory Fixture of three runs and twenty answers whose expected figures are worked out by hand
 * in its comment, then call compute with a chosen hand or hands. Some tests edit the fixture first
 * (moving a start time, clearing answers, adding velocities) to reach one case. The last test
 * writes to a real store in a temporary directory to check the order answers come back in.
 */
#include "cores/exercise/Median.h"
#include "cores/history/StatisticsCore.h"

#include <QDateTime>
#include <QTemporaryDir>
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
    // Runs 1 to 3, in start order; answers refer to them by runId.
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
        // Marks run 3's finger-5 answer as a memorising key, which compute leaves out.
        answers.back().memorize = true;
        // No asked finger: an answer to an unknown task, also left out.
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
    // seq is the answer's position in the whole list, so it grows across runs.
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
    void runsWithoutAnswersAreNotCounted();
    void manyRunsShareBoundedPoints();
    void totalsMixImportedAndWholeRunsInTimeOrder();
    void totalsOfOneHandAreThatHandsPoints();
    void weakestFingerOnlyBeyondChance_data();
    void weakestFingerOnlyBeyondChance();
    void tiedConfusionsAreAllNamed();
    void lastTaskOfARandomRunIsLeftOutOfMeanPoints();
    void csvQuotesNamesAndKeepsEveryChosenAnswer();
    void csvKeepsFormulasAsTextAndDropsNul();
    void storeGivesAnswersInPlayingOrder();
};

// Expected spreads match quartiles taken between sorted values by linear interpolation: for 300,
// 400, 500, 600 the quartiles are 375 and 525, 150 apart; for 300, 300, 300, 900 they are 300 and
// 450.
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
    QCOMPARE(medianOf(values), std::optional<double>(median));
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
    // Median and spread come from correct answers only, mean points from every answer. Left 1
    // joins runs 1 and 3: 100, 300, 400, 500, 600 gives median 400, quartiles 300 and 500.
    QTest::newRow("left 1, over two runs") << 0 << 1 << 5 << 5 << 400.0 << 200.0 << 5.0;
    QTest::newRow("left 2, one wrong") << 0 << 2 << 4 << 3 << 300.0 << 100.0 << 3.0;
    // Six answers (three correct, two of finger 3, one of no finger) share 9 points: 1.5.
    QTest::newRow("left 4, half wrong") << 0 << 4 << 6 << 3 << 800.0 << 100.0 << 1.5;
    // Only the two correct times count for the median (600); the wrong one's 0 points pull the
    // mean to 10/3.
    QTest::newRow("right 1") << 1 << 1 << 3 << 2 << 600.0 << 100.0 << 10.0 / 3;
    // The -1 values are never read: with no answers, every figure must be empty.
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
    // Twenty answers less the memorising key and the unknown task: 18.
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
    // The right hand has one finger only: nothing to compare it with, so no finger is named.
    QTest::newRow("right hand") << Hands::Right << "Only one finger of a hand has answers enough: nothing to compare it with yet."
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
    // Rows are indexed by asked finger - 1, columns by the released finger with 0 for no finger.
    QCOMPARE(left[3][4], 3); // asked 4, 4 moved
    QCOMPARE(left[3][3], 2); // asked 4, 3 moved
    QCOMPARE(left[3][0], 1); // asked 4, a key of no finger
    QCOMPARE(left[1][3], 1);
    // Asked 1 and released 1: four times in run 1 and once in run 3.
    QCOMPARE(left[0][1], 5);
    QCOMPARE(figures.confusion[1][0][2], 0); // the right hand was not chosen
    // Without answers there is nothing to praise: no sentence at all.
    const Statistics::Figures none = Statistics::compute({}, {}, Hands::Both);
    QCOMPARE(none.confusionText, QString());
    QCOMPARE(none.weakest, QStringLiteral("Too few answers yet to name the weakest finger."));
    // The right answers only: said with their count.
    std::vector<Answer> right;
    // Keeps the fourteen answers whose released finger equals the asked one, the memorising key
    // included.
    for (const Answer& a : f.answers) {
        if (a.asked && a.released == a.asked)
            right.push_back(a);
    }
    // compute drops the memorising key, leaving 5 + 3 + 3 + 2 = 13 answers.
    QCOMPARE(Statistics::compute(f.runs, right, Hands::Both).confusionText,
             QStringLiteral("No finger moved in place of another in 13 answers."));
    QCOMPARE(Statistics::compute(f.runs, {right.front()}, Hands::Both).confusionText,
             QStringLiteral("No finger moved in place of another in 1 answer."));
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
    // Only correct answers count: 60 and 100 give 80, with quartiles 70 and 90 giving a spread of
    // 20; the 127 of the wrong answer is ignored.
    QCOMPARE(*right1.meanVelocity, 80.0);
    QCOMPARE(*right1.velocitySpread, 20.0);
    const Statistics::FingerFigures& left1 = figures.fingers[0][0];
    QCOMPARE(*left1.meanVelocity, 90.0);
    QVERIFY(!left1.velocitySpread); // one strike has no spread
    QVERIFY(!figures.fingers[0][1].meanVelocity); // computer keys only
    QVERIFY(!figures.fingers[0][1].velocitySpread);
}

void StatisticsTest::seriesIsPerDayOverThreeDaysAndPerRunBelow()
{
    Fixture f;
    Statistics::Figures figures = Statistics::compute(f.runs, f.answers, Hands::Both);
    // The fixture's runs fall on three distinct days, enough for a point per day labelled by month
    // and day.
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
    // The imported run, a day before run 1, comes first; then runs 1 and 2. Run 3 has no total.
    QCOMPARE(figures.totals.size(), std::size_t(3)); // the unfinished run has no total
    QCOMPARE(figures.totals[0].total, 77.0);
    QVERIFY(figures.totals[0].imported);
    QCOMPARE(figures.totals[0].exercise, QStringLiteral("memory"));
    QCOMPARE(figures.totals[1].total, 42.0);
    QCOMPARE(figures.totals[2].total, 10.0);
    QVERIFY(!figures.totals[2].imported);
}

void StatisticsTest::runsWithoutAnswersAreNotCounted()
{
    Fixture f;
    // Answers on two days only...
    f.runs[2].startedAt = f.runs[1].startedAt + 3600 * 1000;
    // ...and two Starts with nothing played, on two more days.
    const QDateTime later = QDateTime::fromMSecsSinceEpoch(f.runs[2].startedAt).addDays(3);
    f.runs.push_back(Fixture::run(4, later, std::nullopt));
    f.runs.push_back(Fixture::run(5, later.addDays(1), std::nullopt));
    const Statistics::Figures figures = Statistics::compute(f.runs, f.answers, Hands::Both);
    // Runs 4 and 5 have no answers: neither counted nor charted, so only two days remain and the
    // series stays per run.
    QCOMPARE(figures.runs, 3);
    QVERIFY(!figures.perDay); // four days would have been charted day by day
    QCOMPARE(figures.series.size(), std::size_t(3));
    // The hand chosen decides too: the right hand answered in one run only.
    QCOMPARE(Statistics::compute(f.runs, f.answers, Hands::Right).runs, 1);
}

void StatisticsTest::manyRunsShareBoundedPoints()
{
    // A thousand runs within one day, each with one answer of left 1 in 100 + its number ms.
    std::vector<HistoryStore::RunRow> runs;
    std::vector<Answer> answers;
    const QDateTime start(QDate(2026, 3, 1), QTime(1, 0));
    for (int i = 0; i < 1000; ++i) {
        runs.push_back(Fixture::run(i + 1, start.addSecs(i * 60), 40 + i % 2));
        Answer a;
        a.runId = i + 1;
        a.hand = 0;
        a.asked = a.released = 1;
        a.ms = 100 + i;
        a.points = 5;
        answers.push_back(a);
    }
    const Statistics::Figures figures = Statistics::compute(runs, answers, Hands::Both);
    QVERIFY(!figures.perDay);
    // 120 points of 8 or 9 runs each.
    QCOMPARE(Statistics::kMaxPoints, 120);
    // 1000 runs over 120 points: 1000 = 120 x 8 + 40, so 40 points take 9 runs and 80 take 8.
    QCOMPARE(figures.series.size(), std::size_t(120));
    QCOMPARE(figures.series[0].label, QStringLiteral("runs 1–8"));
    // The first 8 runs answer in 100 to 107 ms: median 103.5.
    QCOMPARE(figures.series[0].medianMs[0][0], std::optional<double>(103.5));
    QCOMPARE(figures.series.back().label, QStringLiteral("runs 992–1000"));
    int covered = 0;
    for (const Statistics::SeriesPoint& p : figures.series)
        covered += p.runs;
    QCOMPARE(covered, 1000);
    // 1000 totals, 40 and 41 by turns: 120 means of 8 or 9 runs, dated in the middle of them.
    QCOMPARE(Statistics::kMaxTotals, 120);
    QVERIFY(figures.totalsGrouped);
    QCOMPARE(figures.totals.size(), std::size_t(120));
    QCOMPARE(figures.totals[0].runs, 8);
    // Four 40s and four 41s average 40.5.
    QCOMPARE(figures.totals[0].total, 40.5);
    // Runs 1 to 8 start 0, 60, ... 420 s after start; the middle of the first and last is 210 s.
    QCOMPARE(figures.totals[0].startedAt, start.addSecs(210).toMSecsSinceEpoch());
}

void StatisticsTest::totalsOfOneHandAreThatHandsPoints()
{
    const Fixture f;
    const std::vector<Statistics::LoggedRun> imported = {{f.runs[0].startedAt - 86400000, QStringLiteral("Ana"), QStringLiteral("memory"), 3, 77}};
    // Run 1's left hand: 4 x 5 + 3 x 4 + 3 x 3 points; its recorded total of both hands is 42.
    const Statistics::Figures left = Statistics::compute(f.runs, f.answers, Hands::Left, imported);
    QCOMPARE(left.totals.size(), std::size_t(1)); // run 2 had no left answer, run 3 no end
    // Summed from run 1's left answers, 20 + 12 + 9 = 41, not the run's recorded 42.
    QCOMPARE(left.totals[0].total, 41.0);
    // The log holds no hand's part: its runs are left out for one hand.
    QCOMPARE(left.importedRuns, 0);
    const Statistics::Figures right = Statistics::compute(f.runs, f.answers, Hands::Right, imported);
    QCOMPARE(right.totals.size(), std::size_t(1));
    // Run 2 answered with the right hand only, so its hand's points equal its recorded total, 10.
    QCOMPARE(right.totals[0].total, 10.0);
    QCOMPARE(Statistics::compute(f.runs, f.answers, Hands::Both, imported).importedRuns, 1);
}

void StatisticsTest::weakestFingerOnlyBeyondChance_data()
{
    QTest::addColumn<int>("slowerBy"); // ms added to each of finger 4's times
    QTest::addColumn<int>("wrongOf3"); // wrong answers of finger 3 beyond the one every finger has
    QTest::addColumn<QString>("weakest");
    const QString even = QStringLiteral("No finger stands out: each is as fast and as sure as the rest of its hand, within chance.");
    QTest::newRow("an even hand") << 0 << 0 << even;
    QTest::newRow("slower within chance") << 10 << 0 << even;
    QTest::newRow("slower beyond chance") << 200 << 0
                                          << "Left hand, finger 4: median 646 ms, 200 ms slower than the rest of the hand; 5% wrong";
    // Ten wrong of 30 answers rounds to 33%; its times are unchanged, so it is as fast.
    QTest::newRow("more often wrong") << 0 << 9 << "Left hand, finger 3: median 446 ms, as fast as the rest of the hand; 33% wrong";
    QTest::newRow("wrong once more, within chance") << 0 << 1 << even;
}

void StatisticsTest::weakestFingerOnlyBeyondChance()
{
    QFETCH(int, slowerBy);
    QFETCH(int, wrongOf3);
    QFETCH(QString, weakest);
    // Every left finger: 20 correct answers in 400..499 ms, spread alike (median 446), one wrong.
    Fixture f;
    f.answers.clear();
    for (int finger = 1; finger <= 5; ++finger) {
        for (int k = 0; k < 20; ++k)
            f.add(1, 0, finger, finger, 400 + k * 37 % 100 + (finger == 4 ? slowerBy : 0), 5);
        for (int k = 0; k < 1 + (finger == 3 ? wrongOf3 : 0); ++k)
            f.add(1, 0, finger, finger == 1 ? 2 : 1, 300, 0);
    }
    QCOMPARE(Statistics::compute(f.runs, f.answers, Hands::Left).weakest, weakest);
}

void StatisticsTest::tiedConfusionsAreAllNamed()
{
    Fixture f;
    f.answers.clear();
    f.add(1, 0, 2, 3, 300, 0);
    f.add(1, 0, 2, 3, 300, 0);
    f.add(2, 1, 1, 2, 300, 0);
    f.add(2, 1, 1, 2, 300, 0);
    for (int k = 0; k < 3; ++k)
        f.add(1, 0, 4, std::nullopt, 300, 0); // a key of no finger: no finger in place of another
    const Statistics::Figures both = Statistics::compute(f.runs, f.answers, Hands::Both);
    // Two confusions tie at two each and both are listed; the three keys of no finger are more
    // frequent yet are not confusions. Cells are hand, asked, released.
    QCOMPARE(both.topConfusions, std::vector<Statistics::ConfusionCell>({{0, 2, 3}, {1, 1, 2}}));
    QCOMPARE(both.confusionText, QStringLiteral("Left hand: when 2 was asked, 3 moved 2 times; as often, Right hand: 2 for 1"));
    const Statistics::Figures right = Statistics::compute(f.runs, f.answers, Hands::Right);
    QCOMPARE(right.topConfusions, std::vector<Statistics::ConfusionCell>({{1, 1, 2}}));
    QCOMPARE(right.confusionText, QStringLiteral("Right hand: when 1 was asked, 2 moved 2 times"));
}

void StatisticsTest::lastTaskOfARandomRunIsLeftOutOfMeanPoints()
{
    // The random test scores nothing for a hand's last task; it is still a correct answer.
    Fixture f;
    f.answers.clear();
    f.runs[0].leftCount = 3;
    f.runs[0].name = QStringLiteral("Ana"); // no comma: the line is split on them below
    f.add(1, 0, 1, 1, 300, 5);
    f.add(1, 0, 1, 1, 300, 5);
    f.add(1, 0, 1, 1, 300, 0);
    // leftCount 3 makes the third left answer the last task of a random run: still correct, but
    // left out of the mean points and counted as unscored.
    Statistics::Figures figures = Statistics::compute(f.runs, f.answers, Hands::Both);
    QCOMPARE(figures.fingers[0][0].answers, 3);
    QCOMPARE(figures.fingers[0][0].accuracy, std::optional<double>(1.0));
    QCOMPARE(figures.fingers[0][0].meanPoints, std::optional<double>(5.0));
    QCOMPARE(figures.unscored, 1);
    const QStringList lines = Statistics::csv(f.runs, f.answers, Hands::Both).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const auto lastTask = lines[0].split(QLatin1Char(',')).indexOf(QStringLiteral("last_task"));
    QCOMPARE(lines[2].split(QLatin1Char(','))[lastTask], QStringLiteral("0"));
    QCOMPARE(lines[3].split(QLatin1Char(','))[lastTask], QStringLiteral("1"));
    // Other exercises score their last task: it counts.
    f.runs[0].exercise = QStringLiteral("sequential");
    figures = Statistics::compute(f.runs, f.answers, Hands::Both);
    // All three answers now count toward the mean: (5 + 5 + 0) / 3.
    QCOMPARE(figures.fingers[0][0].meanPoints, std::optional<double>(10.0 / 3));
    QCOMPARE(figures.unscored, 0);
}

void StatisticsTest::csvQuotesNamesAndKeepsEveryChosenAnswer()
{
    // The run's time with the desktop's offset: here Central European Time, +01:00 in March.
    const QByteArray zone = qgetenv("TZ");
    // The time zone is set only around the csv call and restored at once, so the offset in the
    // start time is fixed.
    qputenv("TZ", "Europe/Berlin");
    Fixture f;
    f.runs[1].leftCount = 20;
    f.runs[1].rightCount = 30;
    f.runs[1].leftFingers = QStringLiteral("1,2");
    f.runs[1].hanon = 7;
    f.runs[1].notesPerTask = 4;
    const QStringList lines = Statistics::csv(f.runs, f.answers, Hands::Right).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    qputenv("TZ", zone);
    // Header plus run 2's three right-hand answers.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QStringLiteral("run,started,exercise,name,level_ms,hand,asked,released,correct,ms,ticks,points,velocity,"
                                      "answer,last_task,left_count,right_count,left_fingers,right_fingers,hanon,notes_per_task,total"));
    // The name is quoted with its inner quotes doubled; the finger list is quoted for its comma;
    // the wrong answer's correct is 0 and its velocity empty.
    QCOMPARE(lines[3], QStringLiteral("2,2026-03-02T10:00:00+01:00,random,\"Ana, \"\"A\"\"\",1000,right,1,2,0,300,0,0,,17,0,20,30,"
                                      "\"1,2\",,7,4,10"));
    // Line for line the answers the window counts: not the memorising key, nor the unknown task.
    const Statistics::Figures figures = Statistics::compute(f.runs, f.answers, Hands::Both);
    // The export has one line per counted answer plus the header, each ending in CRLF.
    QCOMPARE(Statistics::csv(f.runs, f.answers, Hands::Both).count(QStringLiteral("\r\n")), figures.answers + 1);
    QCOMPARE(figures.notJudged, 1);
}

void StatisticsTest::csvKeepsFormulasAsTextAndDropsNul()
{
    // Cells starting with =, +, -, @ or a tab get a leading apostrophe; NUL characters are
    // dropped; a comma still makes the cell quoted after the apostrophe. A hyphen inside a name is
    // left alone.
    const QList<QPair<QString, QString>> cases = {
        {QStringLiteral("=SUM(A1:A9)"), QStringLiteral("'=SUM(A1:A9)")},
        {QStringLiteral("+1"), QStringLiteral("'+1")},
        {QStringLiteral("-2"), QStringLiteral("'-2")},
        {QStringLiteral("@cmd"), QStringLiteral("'@cmd")},
        {QStringLiteral("\tx"), QStringLiteral("'\tx")},
        {QStringLiteral("A") + QChar(0) + QStringLiteral("B"), QStringLiteral("AB")},
        {QStringLiteral("=1,2"), QStringLiteral("\"'=1,2\"")},
        {QStringLiteral("Ana-Marija"), QStringLiteral("Ana-Marija")},
    };
    for (const auto& [name, cell] : cases)
        QCOMPARE(Statistics::safeCell(name), cell);
    Fixture f;
    f.runs[0].name = QStringLiteral("=HYPERLINK(\"x\")");
    const QString text = Statistics::csv(f.runs, f.answers, Hands::Left);
    // The name is both prefixed and quoted, its inner quotes doubled.
    QVERIFY2(text.contains(QStringLiteral(",\"'=HYPERLINK(\"\"x\"\")\",")), qPrintable(text.left(400)));
}

void StatisticsTest::storeGivesAnswersInPlayingOrder()
{
    QTemporaryDir dir;
    HistoryStore store(dir.filePath(QStringLiteral("history.sqlite")));
    QVERIFY(store.open().ok);
    // Ids in writing order, starts not: run 2 was played first; runs 1 and 3 began together.
    const auto addRun = [&store](qint64 at) {
        HistoryStore::RunRow r;
        r.name = QStringLiteral("Ana");
        r.exercise = QStringLiteral("random");
        r.startedAt = at;
        store.addRun(r);
        return r.id;
    };
    const qint64 first = addRun(2000);
    const qint64 second = addRun(1000);
    const qint64 third = addRun(2000);
    for (const auto& [run, seq] : QList<QPair<qint64, int>>{{third, 0}, {first, 1}, {second, 0}, {first, 0}}) {
        HistoryStore::AnswerRow a;
        a.runId = run;
        a.seq = seq;
        a.asked = a.released = 1;
        QVERIFY(store.addAnswer(a).ok);
    }
    // Answers come back ordered by run start, then by run id for runs starting together, then by
    // seq, whatever order they were added in.
    const QList<QPair<qint64, int>> expected = {{second, 0}, {first, 0}, {first, 1}, {third, 0}};
    HistoryStore::Filter byName;
    byName.name = QStringLiteral("Ana");
    // The same order is expected with no filter and with a name filter.
    for (const HistoryStore::Filter& filter : {HistoryStore::Filter{}, byName}) {
        QList<QPair<qint64, int>> got;
        for (const HistoryStore::AnswerRow& a : store.answers(filter))
            got.append({a.runId, a.seq});
        QCOMPARE(got, expected);
    }
    // Streamed, and stopped when asked to.
    QList<QPair<qint64, int>> streamed;
    // The callback returns false after the second answer; the stream stops there and forEachAnswer
    // still reports success.
    QVERIFY(store.forEachAnswer({}, [&streamed](const HistoryStore::AnswerRow& a) {
        streamed.append({a.runId, a.seq});
        return streamed.size() < 2;
    }));
    QCOMPARE(streamed, expected.mid(0, 2));
}

QTEST_GUILESS_MAIN(StatisticsTest)
#include "unit_statistics.moc"
