// The program's finger draws: spread evenly over [0, 1) whether the clock moves between draws or
// not, never 1.0, and not the same sequence again after a restart at another moment.
#include "platform/RandomSource.h"
#include "support/Fakes.h"

#include <QtTest>

#include <array>
#include <cmath>

class RandomSourceTest : public QObject {
    Q_OBJECT
private slots:
    void drawsAreEvenOverTheFingers_data();
    void drawsAreEvenOverTheFingers();
    void anotherMomentGivesAnotherSequence();
};

void RandomSourceTest::drawsAreEvenOverTheFingers_data()
{
    QTest::addColumn<qint64>("stepMs"); // how far the clock moves between draws
    QTest::newRow("clock standing still") << qint64(0);
    QTest::newRow("a millisecond a draw") << qint64(1);
    QTest::newRow("a task a second") << qint64(1000);
}

void RandomSourceTest::drawsAreEvenOverTheFingers()
{
    QFETCH(qint64, stepMs);
    FakeClock clock;
    ClockSeededRandom random(clock);
    constexpr int kDraws = 50000;
    std::array<int, 5> fingers{};
    std::array<int, 5> pairs{}; // the next finger after finger 1, as the drill's sequences feel it
    int previous = -1;
    for (int i = 0; i < kDraws; ++i) {
        const float v = random.next();
        QVERIFY2(v >= 0.0f && v < 1.0f, qPrintable(QString::number(double(v), 'g', 9)));
        const int finger = std::min(4, int(v * 5));
        ++fingers[std::size_t(finger)];
        if (previous == 0)
            ++pairs[std::size_t(finger)];
        previous = finger;
        clock.time = clock.time.addMSecs(stepMs);
    }
    // 10,000 expected each: five standard deviations (~450) either way.
    for (int n : fingers)
        QVERIFY2(std::abs(n - kDraws / 5) < 450, qPrintable(QStringLiteral("%1 of %2").arg(n).arg(kDraws)));
    const int afterOne = pairs[0] + pairs[1] + pairs[2] + pairs[3] + pairs[4];
    for (int n : pairs)
        QVERIFY2(std::abs(n - afterOne / 5) < 5 * std::sqrt(afterOne / 5.0),
                 qPrintable(QStringLiteral("%1 of %2 after finger 1").arg(n).arg(afterOne)));
}

void RandomSourceTest::anotherMomentGivesAnotherSequence()
{
    FakeClock clock;
    ClockSeededRandom first(clock);
    std::vector<float> a;
    for (int i = 0; i < 20; ++i)
        a.push_back(first.next());
    clock.time = clock.time.addMSecs(1);
    ClockSeededRandom second(clock);
    int same = 0;
    for (int i = 0; i < 20; ++i)
        same += second.next() == a[std::size_t(i)] ? 1 : 0;
    QVERIFY2(same < 3, qPrintable(QStringLiteral("%1 of 20 draws repeated").arg(same)));
}

QTEST_MAIN(RandomSourceTest)
#include "unit_randomsource.moc"
