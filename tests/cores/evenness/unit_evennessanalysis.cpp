#include "cores/evenness/EvennessCore.h"
#include "support/TestPaths.h"

#include <QtTest>

#include <functional>

using namespace Evenness;

namespace {

// Hanon 1 as the database holds it, in parallel motion.
const std::vector<int> kLeft = {5, 4, 3, 2, 1, 2, 3, 4};
const std::vector<int> kRight = {1, 2, 3, 4, 5, 4, 3, 2};
constexpr int kNotes = 32;
constexpr double kTempo = 8;          // notes per second
constexpr qint64 kInterval = 125000;  // us
constexpr int kVelocity = 64;

std::vector<int> repeated(const std::vector<int>& pass, int n)
{
    std::vector<int> out;
    for (int i = 0; i < n; ++i)
        out.push_back(pass[std::size_t(i) % pass.size()]);
    return out;
}

// Both hands at exactly the set tempo, in playing order (left before right at a shared time).
std::vector<PlayedNote> evenRun(qint64 interval = kInterval)
{
    std::vector<PlayedNote> notes;
    for (int i = 0; i < kNotes; ++i) {
        for (Side side : {Side::Left, Side::Right}) {
            const auto& pass = side == Side::Left ? kLeft : kRight;
            notes.push_back({side, pass[std::size_t(i) % pass.size()], 500000 + i * interval, kVelocity});
        }
    }
    return notes;
}

// The index in an even run of a hand's note at a position.
std::size_t at(Side side, int position)
{
    return std::size_t(position) * 2 + std::size_t(side);
}

struct FingerExpect {
    Side side;
    int finger;
    double latenessMs;
    double velocityDeviation;
};

struct Case {
    const char* name;
    std::function<void(std::vector<PlayedNote>&)> play;
    std::array<int, 2> matched, wrong, missing;
    std::vector<FingerExpect> fingers;  // every other finger: lateness 0, deviation 0
    double asyncMeanMs;
    double tempoPlayed;
    std::array<bool, 2> evenIntervals;  // per hand: every interval between neighbours the same
};

} // namespace

class EvennessAnalysisTest : public QObject {
    Q_OBJECT
private slots:
    void figuresOfKnownRuns();
    void missingNoteBetweenTwoOfTheSameFingerTakesTheRightPositions();
    void wordsStandBesideTheAudibilityLines();
    void tooFewNotesAreSaidNotMeasured();
    void patternsComeFromTheExerciseDatabaseAndRunsRepeatThem();
};

void EvennessAnalysisTest::figuresOfKnownRuns()
{
    const std::vector<Case> cases = {
        {"even", [](auto&) {}, {32, 32}, {0, 0}, {0, 0}, {}, 0, 8, {true, true}},
        {"left ring finger 7 ms late and 9 softer",
         [](auto& notes) {
             for (PlayedNote& n : notes) {
                 if (n.side == Side::Left && n.finger == 4) {
                     n.onsetUs += 7000;
                     n.velocity -= 9;
                 }
             }
         },
         {32, 32}, {0, 0}, {0, 0}, {{Side::Left, 4, 7.0, -9.0}}, -1.75, 8, {false, true}},
        {"right hand 4 ms behind throughout",
         [](auto& notes) {
             for (PlayedNote& n : notes)
                 n.onsetUs += n.side == Side::Right ? 4000 : 0;
         },
         {32, 32}, {0, 0}, {0, 0}, {}, 4.0, 8, {true, true}},
        {"a missing note shifts nothing after it",
         [](auto& notes) { notes.erase(notes.begin() + std::ptrdiff_t(at(Side::Left, 10))); },
         {31, 32}, {0, 0}, {1, 0}, {}, 0, 8, {true, true}},
        {"a wrong finger, badly timed, stays out of the fit",
         [](auto& notes) {
             PlayedNote& n = notes[at(Side::Right, 6)];
             n.finger = 5;  // the pattern asks 3 here
             n.onsetUs += 40000;
         },
         {32, 31}, {0, 1}, {0, 0}, {}, 0, 8, {true, true}},
        {"an extra note between two takes no position",
         [](auto& notes) {
             notes.insert(notes.begin() + std::ptrdiff_t(at(Side::Left, 12)),
                          PlayedNote{Side::Left, 5, 500000 + 11 * kInterval + kInterval / 2, 90});
         },
         {32, 32}, {1, 0}, {0, 0}, {}, 0, 8, {true, true}},
        {"slower than set", [](auto& notes) { notes = evenRun(kInterval * 16 / 15); }, {32, 32}, {0, 0}, {0, 0},
         {}, 0, 7.5, {true, true}},
    };
    for (const Case& c : cases) {
        std::vector<PlayedNote> notes = evenRun();
        c.play(notes);
        const Results r = analyse({repeated(kLeft, kNotes), repeated(kRight, kNotes)}, notes, kTempo);
        const QByteArray name(c.name);
        for (std::size_t s = 0; s < 2; ++s) {
            const HandFigures& hand = r.hands[s];
            QVERIFY2(hand.enough, name);
            QCOMPARE(hand.matched, c.matched[s]);
            QCOMPARE(hand.wrong, c.wrong[s]);
            QCOMPARE(hand.missing, c.missing[s]);
            QVERIFY2(qAbs(hand.tempoPlayed - c.tempoPlayed) < 1e-3, name);
            if (c.evenIntervals[s])
                QVERIFY2(hand.ioiSdMs < 1e-6, name);
            else
                QVERIFY2(hand.ioiSdMs > 1, name);
            for (int f = 1; f <= 5; ++f) {
                double lateness = 0, deviation = 0;
                for (const FingerExpect& e : c.fingers) {
                    if (std::size_t(e.side) == s && e.finger == f) {
                        lateness = e.latenessMs;
                        deviation = e.velocityDeviation;
                    }
                }
                const FingerFigures& finger = hand.fingers[std::size_t(f - 1)];
                const QByteArray where = name + " " + fingerName(Side(s), f).toUtf8();
                QVERIFY2(finger.notes > 0, where);
                QVERIFY2(qAbs(finger.latenessMs - lateness) < 1e-6, where + " lateness " + QByteArray::number(finger.latenessMs));
                QVERIFY2(finger.spreadMs < 1e-6, where);
                QVERIFY2(finger.velocity.has_value(), where);
                QVERIFY2(qAbs(finger.velocityDeviation - deviation) < 1e-6,
                         where + " velocity " + QByteArray::number(finger.velocityDeviation));
            }
        }
        QCOMPARE(r.asyncPairs >= kNotes - 1, true);
        QVERIFY2(qAbs(r.asyncMeanMs - c.asyncMeanMs) < 1e-6, name + " async " + QByteArray::number(r.asyncMeanMs));
        // Every matched note's residual is its finger's habit: the picture shows what the table says.
        for (std::size_t i = 0; i < r.notes.size(); ++i) {
            if (r.notes[i].matched) {
                const auto& hand = r.hands[std::size_t(r.notes[i].note.side)];
                QVERIFY2(qAbs(r.residualMs[i] - hand.fingers[std::size_t(r.notes[i].note.finger - 1)].latenessMs) < 1e-6,
                         name);
            }
        }
    }
}

void EvennessAnalysisTest::missingNoteBetweenTwoOfTheSameFingerTakesTheRightPositions()
{
    // Right hand 1 2 3 4 [5] 4 3 2: without the 5, the fingers alone cannot tell which 4 is left;
    // the times can.
    std::vector<PlayedNote> notes;
    const std::vector<int> expected = repeated(kRight, 16);
    for (int i = 0; i < 16; ++i) {
        if (i != 4)
            notes.push_back({Side::Right, expected[std::size_t(i)], i * kInterval, -1});
    }
    const std::vector<MatchedNote> m = align(expected, notes, double(kInterval));
    QCOMPARE(m[3].position, 3);
    QCOMPARE(m[4].position, 5);
    QVERIFY(m[3].matched && m[4].matched);
    const Results r = analyse({std::vector<int>{}, expected}, notes, kTempo);
    QCOMPARE(r.hands[1].missing, 1);
    QVERIFY(r.hands[1].fingers[3].latenessMs == 0.0 || qAbs(r.hands[1].fingers[3].latenessMs) < 1e-6);
    QVERIFY(!r.hands[0].played);
    QCOMPARE(r.asyncPairs, 0);
    // Computer keys: no loudness figures.
    QVERIFY(!r.hands[1].meanVelocity.has_value());
    QVERIFY(!r.hands[1].fingers[0].velocity.has_value());
}

void EvennessAnalysisTest::wordsStandBesideTheAudibilityLines()
{
    std::vector<PlayedNote> notes = evenRun();
    for (PlayedNote& n : notes) {
        if (n.side == Side::Left && n.finger == 4) {
            n.onsetUs += 20000;
            n.velocity -= 5;
        }
        if (n.side == Side::Right && n.finger == 2)
            n.onsetUs -= 3000;  // early, but below what anyone hears
    }
    const QString text = describe(analyse({repeated(kLeft, kNotes), repeated(kRight, kNotes)}, notes, kTempo)).join('\n');
    QVERIFY2(text.contains(QStringLiteral("Left hand, ring finger +20.0 ms audibly late")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("-5.0 units, audibly softer")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Right hand, index finger -3.0 ms on time")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("audibly uneven")), qPrintable(text));        // the left hand
    QVERIFY2(text.contains(QStringLiteral("even enough to sound even")), qPrintable(text));  // the right
    QVERIFY2(text.contains(QStringLiteral("audible from 10.0 ms")), qPrintable(text));
}

void EvennessAnalysisTest::tooFewNotesAreSaidNotMeasured()
{
    std::vector<PlayedNote> notes = evenRun();
    notes.resize(2 * (kFewestNotes - 1));
    const Results r = analyse({repeated(kLeft, kNotes), repeated(kRight, kNotes)}, notes, kTempo);
    QVERIFY(!r.hands[0].enough && !r.hands[1].enough);
    QCOMPARE(r.hands[0].missing, kNotes - kFewestNotes + 1);
    const QString text = describe(r).join('\n');
    QVERIFY2(text.contains(QStringLiteral("too few notes to judge")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral(" ms")), qPrintable(text));
    // Nothing at all played: no crash, nothing judged.
    const Results none = analyse({repeated(kLeft, kNotes), {}}, {}, kTempo);
    QCOMPARE(none.hands[0].missing, kNotes);
    QVERIFY(!none.hands[0].enough);
}

void EvennessAnalysisTest::patternsComeFromTheExerciseDatabaseAndRunsRepeatThem()
{
    EvennessCore core;
    QVERIFY(!core.loadPatterns(QStringLiteral("/nonexistent/piano.mdb")));
    QVERIFY(!core.error().isEmpty());
    QVERIFY(!core.start());
    QVERIFY2(core.loadPatterns(TestPaths::programFile(QStringLiteral("piano.mdb"))), qPrintable(core.error()));
    QCOMPARE(core.patternCount(), 20);
    QCOMPARE(core.pattern(0, Side::Left), kLeft);
    QCOMPARE(core.pattern(0, Side::Right), kRight);
    QCOMPARE(core.pattern(19, Side::Right), (std::vector<int>{1, 2, 4, 5, 4, 3, 4, 2}));

    core.settings.hands = EvennessHands::Right;
    core.settings.notesPerHand = 32;
    QVERIFY(core.start());
    QCOMPARE(core.nextFinger(Side::Right), 1);
    QCOMPARE(core.nextFinger(Side::Left), 0);
    QVERIFY(!core.play({Side::Left, 5, 0, 60}));  // the hand is not in this run
    for (int i = 0; i < 32; ++i) {
        QVERIFY(!core.complete());
        QVERIFY(core.play({Side::Right, kRight[std::size_t(i) % 8], i * kInterval, 60}));
    }
    QVERIFY(core.complete());
    QCOMPARE(core.firstNoteUs(), 4 * 4 * 125000.0);
    QVERIFY(!core.overdue(qint64(core.firstNoteUs() + 33 * kInterval)));
    QVERIFY(core.overdue(qint64(core.firstNoteUs() + 40 * kInterval)));
    const Results r = core.finish();
    QCOMPARE(r.hands[1].matched, 32);
    QVERIFY(!core.play({Side::Right, 1, 0, 60}));
}

QTEST_GUILESS_MAIN(EvennessAnalysisTest)
#include "unit_evennessanalysis.moc"
