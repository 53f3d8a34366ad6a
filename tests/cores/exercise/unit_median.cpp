#include "cores/exercise/Median.h"

#include <QtTest>

// The one median of the program (the statistics' tables, the ties, the level rule, the evenness
// habits): whole milliseconds and fractional figures alike.
class MedianTest : public QObject {
    Q_OBJECT
private slots:
    void middleOrHalfwayBetweenTheTwoMiddles_data();
    void middleOrHalfwayBetweenTheTwoMiddles();
    void noneOfNone();
};

void MedianTest::middleOrHalfwayBetweenTheTwoMiddles_data()
{
    QTest::addColumn<std::vector<double>>("values");
    QTest::addColumn<double>("median");
    QTest::newRow("one") << std::vector<double>{-2.5} << -2.5;
    // Two strikes: halfway, never one of them, so a tie against another median cannot flip sign
    // on which strike happens to be lower.
    QTest::newRow("two strikes") << std::vector<double>{1516, 336} << 926.0;
    QTest::newRow("odd, unsorted, negative") << std::vector<double>{3.0, -7.0, 0.5, -1.0, 2.0} << 0.5;
    QTest::newRow("even, unsorted, the middles repeated elsewhere")
        << std::vector<double>{9.0, 4.0, 4.0, 6.0, 1.0, 6.0} << 5.0;
    QTest::newRow("even, all equal") << std::vector<double>{7.25, 7.25} << 7.25;
}

void MedianTest::middleOrHalfwayBetweenTheTwoMiddles()
{
    QFETCH(std::vector<double>, values);
    QFETCH(double, median);
    QCOMPARE(medianOf(values), std::optional<double>(median));
    std::vector<int> whole;
    for (double v : values) {
        if (v != std::trunc(v))
            return;
        whole.push_back(int(v));
    }
    QCOMPARE(medianOf(whole), std::optional<double>(median));
}

void MedianTest::noneOfNone()
{
    QCOMPARE(medianOf(std::vector<int>{}), std::nullopt);
    QCOMPARE(medianOf(std::vector<double>{}), std::nullopt);
}

QTEST_GUILESS_MAIN(MedianTest)
#include "unit_median.moc"
