// Notes placed on the monotonic clock from a MIDI system's exact clock and a rough view of the
// same moment: the intervals of a passage must be the exact clock's, the place the rough view's,
// and neither a drifting exact clock nor a late delivery may carry over between passages.
#include "platform/midi/PassageClock.h"

#include <QtTest>

#include <vector>

namespace {

struct Note {
    qint64 exactUs;
    qint64 observedUs;
};

std::vector<qint64> placeAll(const std::vector<Note>& notes)
{
    PassageClock clock;
    std::vector<qint64> placed;
    for (const Note& n : notes)
        placed.push_back(clock.place(n.exactUs, n.observedUs));
    return placed;
}

// RtMidi's deltas of eight notes a second with the fourth note of each four 7 ms late, as the
// sequencer's real-time stamps give them (to the microsecond), and when each message reached the
// program: a quarter to three milliseconds after it was played, once 40 ms late on a busy machine.
const std::vector<double> kDeltas = {0.0,      0.125004, 0.124998, 0.132001, 0.117999,
                                     0.125003, 0.124997, 0.132002, 0.117998, 0.125000};
const std::vector<qint64> kArrivalLagUs = {310, 2950, 250, 880, 40100, 400, 1200, 260, 700, 2500};
constexpr qint64 kFirstPlayedUs = 5'000'000'000;

} // namespace

class PassageClockTest : public QObject {
    Q_OBJECT
private slots:
    void passageKeepsExactIntervals_data();
    void passageKeepsExactIntervals();
    void quietSecondStartsAfresh();
    void longPassageStartsAfresh();
    void impossibleTimesStartAfresh_data();
    void impossibleTimesStartAfresh();
    void sequencerDeltasGiveExactOnsets();
    void sequencerPauseAndReopen();
};

void PassageClockTest::passageKeepsExactIntervals_data()
{
    QTest::addColumn<double>("rateError");  // the exact clock's rate against the monotonic one
    QTest::addColumn<qint64>("jitterUs");   // how far the rough view strays, alternately
    QTest::newRow("same rate, steady view") << 0.0 << qint64(0);
    QTest::newRow("a dummy driver 0.1% slow, view jittering 3 ms") << -0.001 << qint64(3000);
    QTest::newRow("a sound card 50 ppm fast, view jittering 80 us") << 0.00005 << qint64(80);
}

void PassageClockTest::passageKeepsExactIntervals()
{
    QFETCH(double, rateError);
    QFETCH(qint64, jitterUs);
    // 64 notes at 8 a second on frames; the exact clock counts them at its nominal rate.
    std::vector<Note> notes;
    const qint64 origin = 123456789;
    for (int i = 0; i < 64; ++i) {
        const qint64 trueUs = kFirstPlayedUs + qint64(i) * 125000 + (i % 4 == 3 ? 7000 : 0);
        const qint64 exact = origin + qint64(std::llround(double(trueUs - kFirstPlayedUs) * (1 + rateError)));
        notes.push_back({exact, trueUs + (i % 2 ? jitterUs : -jitterUs)});
    }
    const std::vector<qint64> placed = placeAll(notes);
    QCOMPARE(placed.front(), notes.front().observedUs);
    for (std::size_t i = 1; i < placed.size(); ++i)
        QCOMPARE(placed[i] - placed[i - 1], notes[i].exactUs - notes[i - 1].exactUs);
}

void PassageClockTest::quietSecondStartsAfresh()
{
    // The exact clock runs 0.1% slow: a passage of 10 s falls 10 ms behind; after a pause of a
    // second the next passage is back on the monotonic clock, and one a little shorter is not.
    PassageClock clock;
    const auto exactOf = [](qint64 trueUs) { return trueUs - trueUs / 1000; };
    qint64 placed = 0;
    for (qint64 t = 0; t <= 10'000'000; t += 125000)
        placed = clock.place(exactOf(t), kFirstPlayedUs + t);
    QCOMPARE(placed, kFirstPlayedUs + 10'000'000 - 10'000);
    // 0.99 s of the exact clock later: the same passage.
    qint64 next = 10'000'000 + 991'000;
    QCOMPARE(clock.place(exactOf(next), kFirstPlayedUs + next), kFirstPlayedUs + next - 10'991);
    // A second of the exact clock later: a new one.
    next += 1'002'000;
    QCOMPARE(clock.place(exactOf(next), kFirstPlayedUs + next), kFirstPlayedUs + next);
    QCOMPARE(clock.place(exactOf(next + 125000), kFirstPlayedUs + next + 125000 + 900),
             kFirstPlayedUs + next + exactOf(next + 125000) - exactOf(next));
}

void PassageClockTest::longPassageStartsAfresh()
{
    // Unbroken playing, never a quiet second, on an exact clock 0.5% slow (a dummy driver under
    // load): the drift is let go once a minute, not carried on.
    PassageClock clock;
    qint64 worstBehind = 0;
    for (qint64 t = 0; t <= 150'000'000; t += 500000) {
        const qint64 observed = kFirstPlayedUs + t;
        worstBehind = std::max(worstBehind, observed - clock.place(t - t / 200, observed));
    }
    QVERIFY2(worstBehind <= 61'000'000 / 200, qPrintable(QStringLiteral("%1 us behind").arg(worstBehind)));
    QVERIFY2(worstBehind >= 50'000'000 / 200, "a minute's drift should build up before the passage starts afresh");
}

void PassageClockTest::impossibleTimesStartAfresh_data()
{
    QTest::addColumn<qint64>("exactStepUs");     // the exact clock from one note to the next
    QTest::addColumn<qint64>("observedStepUs");  // the rough view from one note to the next
    QTest::addColumn<bool>("afresh");
    QTest::newRow("delivered 40 ms late: the exact clock knows better") << qint64(125000) << qint64(165000) << false;
    QTest::newRow("placed 15 ms after it was seen: jitter, kept") << qint64(125000) << qint64(110000) << false;
    QTest::newRow("placed 30 ms after it was seen: a jump") << qint64(155000) << qint64(125000) << true;
    QTest::newRow("the exact clock went back (restarted)") << qint64(-4'000'000) << qint64(125000) << true;
}

void PassageClockTest::impossibleTimesStartAfresh()
{
    QFETCH(qint64, exactStepUs);
    QFETCH(qint64, observedStepUs);
    QFETCH(bool, afresh);
    const std::vector<qint64> placed = placeAll({{10'000'000, kFirstPlayedUs},
                                                 {10'125'000, kFirstPlayedUs + 125000},
                                                 {10'125'000 + exactStepUs, kFirstPlayedUs + 125000 + observedStepUs}});
    QCOMPARE(placed[1], kFirstPlayedUs + 125000);
    QCOMPARE(placed[2], afresh ? kFirstPlayedUs + 125000 + observedStepUs : kFirstPlayedUs + 125000 + exactStepUs);
}

void PassageClockTest::sequencerDeltasGiveExactOnsets()
{
    // The first delta means nothing (whatever came before the port opened): make it large.
    std::vector<double> deltas = kDeltas;
    deltas[0] = 3.5;
    DeltaClock clock;
    double played = 0;
    const qint64 first = clock.place(deltas[0], kFirstPlayedUs + kArrivalLagUs[0]);
    QCOMPARE(first, kFirstPlayedUs + kArrivalLagUs[0]);
    for (std::size_t i = 1; i < deltas.size(); ++i) {
        played += deltas[i];
        const qint64 arrived = kFirstPlayedUs + qint64(std::llround(played * 1e6)) + kArrivalLagUs[i];
        // Each onset the first's place plus the sequencer's own time since, to the microsecond:
        // no arrival lag, not even the 40 ms one, moves it.
        QCOMPARE(clock.place(deltas[i], arrived), first + qint64(std::llround(played * 1e6)));
    }
}

void PassageClockTest::sequencerPauseAndReopen()
{
    DeltaClock clock;
    qint64 t = kFirstPlayedUs;
    for (double d : kDeltas) {
        t += qint64(std::llround(d * 1e6));
        clock.place(d, t + 300);
    }
    // Two seconds without a note: the next one starts a passage at its own arrival.
    t += 2'000'000;
    QCOMPARE(clock.place(2.0, t + 1700), t + 1700);
    QCOMPARE(clock.place(0.125, t + 125000 + 200), t + 1700 + 125000);
    // A port opened again: its first delta (here RtMidi's time since the last message of the old
    // port, a mere 0.1 s) must not tie it to the passage before.
    clock.reset();
    QCOMPARE(clock.place(0.1, t + 5'000'000), t + 5'000'000);
}

QTEST_GUILESS_MAIN(PassageClockTest)
#include "unit_passageclock.moc"
