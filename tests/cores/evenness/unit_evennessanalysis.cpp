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
constexpr double kFirstNote = 500000;  // where the runs below place their first position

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
            notes.push_back({side, pass[std::size_t(i) % pass.size()], qint64(kFirstNote) + i * interval, kVelocity});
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

// Hanon 3 as the database holds it, and a run of it as the core sets it: 64 notes a hand at 8 a
// second, the first due one bar (16 notes) after the first click.
const std::vector<int> kHanon3Left = {5, 3, 1, 2, 3, 4, 3, 2};
const std::vector<int> kHanon3Right = {1, 2, 5, 4, 3, 2, 3, 4};
constexpr int kRunNotes = 64;
constexpr double kRunFirstNote = 16 * 125000.0;

// A hand playing `count` notes of its pattern from position `from` on, the first of them at
// `startUs` and the rest every `intervalUs`.
void playHand(std::vector<PlayedNote>& notes, Side side, int from, int count, double startUs, double intervalUs)
{
    const auto& pass = side == Side::Left ? kHanon3Left : kHanon3Right;
    for (int i = 0; i < count; ++i)
        notes.push_back({side, pass[std::size_t(from + i) % pass.size()], qint64(std::llround(startUs + i * intervalUs)),
                         kVelocity});
    std::stable_sort(notes.begin(), notes.end(), [](const PlayedNote& a, const PlayedNote& b) { return a.onsetUs < b.onsetUs; });
}

// Where each hand's matched notes went: "0-31", or "8-23", or "" for none; gaps show as ranges.
QString positionsOf(const Results& r, Side side)
{
    QStringList ranges;
    int begin = -1, last = -2;
    for (const MatchedNote& m : r.notes) {
        if (m.note.side != side || !m.matched)
            continue;
        if (m.position != last + 1) {
            if (begin >= 0)
                ranges << QStringLiteral("%1-%2").arg(begin).arg(last);
            begin = m.position;
        }
        last = m.position;
    }
    if (begin >= 0)
        ranges << QStringLiteral("%1-%2").arg(begin).arg(last);
    return ranges.join(QLatin1Char(' '));
}

} // namespace

class EvennessAnalysisTest : public QObject {
    Q_OBJECT
private slots:
    void figuresOfKnownRuns();
    void missingNoteBetweenTwoOfTheSameFingerTakesTheRightPositions();
    void aShortRunTakesThePositionsItWasPlayedAt_data();
    void aShortRunTakesThePositionsItWasPlayedAt();
    void wordsStandBesideTheAudibilityLines();
    void tooFewNotesAreSaidNotMeasured();
    void patternsComeFromTheExerciseDatabaseAndRunsRepeatThem();
    void aRunEndsWhenEveryHandReachedTheEnd_data();
    void aRunEndsWhenEveryHandReachedTheEnd();
    void aRunCutShortIsKeptAndLoggedFromItsStart();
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
                          PlayedNote{Side::Left, 5, qint64(kFirstNote) + 11 * kInterval + kInterval / 2, 90});
         },
         {32, 32}, {1, 0}, {0, 0}, {}, 0, 8, {true, true}},
        {"slower than set", [](auto& notes) { notes = evenRun(kInterval * 16 / 15); }, {32, 32}, {0, 0}, {0, 0},
         {}, 0, 7.5, {true, true}},
    };
    for (const Case& c : cases) {
        std::vector<PlayedNote> notes = evenRun();
        c.play(notes);
        const Results r = analyse({repeated(kLeft, kNotes), repeated(kRight, kNotes)}, notes, kTempo, kFirstNote);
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
    const std::vector<MatchedNote> m = align(expected, notes, double(kInterval), 0);
    QCOMPARE(m[3].position, 3);
    QCOMPARE(m[4].position, 5);
    QVERIFY(m[3].matched && m[4].matched);
    const Results r = analyse({std::vector<int>{}, expected}, notes, kTempo, 0);
    QCOMPARE(r.hands[1].missing, 1);
    QVERIFY(r.hands[1].fingers[3].latenessMs == 0.0 || qAbs(r.hands[1].fingers[3].latenessMs) < 1e-6);
    QVERIFY(!r.hands[0].played);
    QCOMPARE(r.asyncPairs, 0);
    // Computer keys: no loudness figures.
    QVERIFY(!r.hands[1].meanVelocity.has_value());
    QVERIFY(!r.hands[1].fingers[0].velocity.has_value());
}

void EvennessAnalysisTest::aShortRunTakesThePositionsItWasPlayedAt_data()
{
    QTest::addColumn<double>("intervalUs");  // as played; set: 125 ms
    QTest::addColumn<int>("leftFrom");       // where each hand came in, in positions after the first due
    QTest::addColumn<int>("leftCount");
    QTest::addColumn<int>("leftRest");  // after its 16th note the left hand rests this many, then carries on in time
    QTest::addColumn<int>("rightFrom");
    QTest::addColumn<int>("rightCount");
    QTest::addColumn<double>("rightLagUs");
    QTest::addColumn<QString>("leftPositions");
    QTest::addColumn<QString>("rightPositions");  // empty: either place would do
    QTest::addColumn<int>("pairs");
    QTest::addColumn<QString>("hands");  // the asynchrony's line

    const QString together = QStringLiteral("Hands: right minus left +0.7 ms, together (audible from 10.0 ms), spread 0.0 ms.");
    const QString notTogether = QStringLiteral("Hands: too few notes played together to judge.");
    // A repeating pattern cut short fits the start and the end of the run at as many edits: where
    // the notes fell against the count-in's grid tells which.
    QTest::newRow("left 32 notes, right 24, then nobody: from the start")
        << 125000.0 << 0 << 32 << 0 << 0 << 24 << 700.0 << "0-31" << "0-23" << 24 << together;
    QTest::newRow("slower than set, both stopped halfway: the tempo they played")
        << 166000.0 << 0 << 32 << 0 << 0 << 32 << 700.0 << "0-31" << "0-31" << 32 << together;
    QTest::newRow("begun well before the count-in ended: still the start")
        << 125000.0 << -10 << 32 << 0 << -10 << 24 << 700.0 << "0-31" << "0-23" << 24 << together;
    QTest::newRow("the right hand came in 8 notes late, at its place")
        << 125000.0 << 0 << 32 << 0 << 8 << 16 << 700.0 << "0-31" << "8-23" << 16 << together;
    // Its fingers say one place, its time another: paired, the hands lie half a beat apart.
    QTest::newRow("the right hand 4 notes behind the left throughout: no asynchrony to tell")
        << 125000.0 << 0 << 32 << 0 << 4 << 24 << 700.0 << "0-31" << "" << 0 << notTogether;
    // A bar's rest takes as many edits as stopping a bar early: the times say which it was.
    QTest::newRow("the left hand lost its place for a bar and came back in time")
        << 125000.0 << 0 << 32 << 8 << 0 << 40 << 700.0 << "0-15 24-39" << "0-39" << 32 << together;
    QTest::newRow("a whole run stays whole")
        << 125000.0 << 0 << kRunNotes << 0 << 0 << kRunNotes << 700.0 << "0-63" << "0-63" << kRunNotes << together;
}

void EvennessAnalysisTest::aShortRunTakesThePositionsItWasPlayedAt()
{
    QFETCH(double, intervalUs);
    QFETCH(int, leftFrom);
    QFETCH(int, leftCount);
    QFETCH(int, leftRest);
    QFETCH(int, rightFrom);
    QFETCH(int, rightCount);
    QFETCH(double, rightLagUs);
    QFETCH(QString, leftPositions);
    QFETCH(QString, rightPositions);
    QFETCH(int, pairs);
    QFETCH(QString, hands);

    std::vector<PlayedNote> notes;
    // A hand that came in late plays the pattern from where the others are; one that came in
    // behind (rightFrom not a whole pass) plays it from its start, late.
    const int rightPattern = rightFrom % 8 == 0 ? std::max(rightFrom, 0) : 0;
    const int leftFirst = leftRest > 0 ? 16 : leftCount;
    playHand(notes, Side::Left, std::max(leftFrom, 0), leftFirst, kRunFirstNote + leftFrom * intervalUs, intervalUs);
    playHand(notes, Side::Left, leftFrom + leftFirst + leftRest, leftCount - leftFirst,
             kRunFirstNote + (leftFrom + leftFirst + leftRest) * intervalUs, intervalUs);
    playHand(notes, Side::Right, rightPattern, rightCount, kRunFirstNote + rightFrom * intervalUs + rightLagUs, intervalUs);
    const Results r = analyse({repeated(kHanon3Left, kRunNotes), repeated(kHanon3Right, kRunNotes)}, notes, kTempo,
                              kRunFirstNote);

    QCOMPARE(positionsOf(r, Side::Left), leftPositions);
    if (!rightPositions.isEmpty())
        QCOMPARE(positionsOf(r, Side::Right), rightPositions);
    QCOMPARE(r.hands[0].matched, leftCount);
    QCOMPARE(r.hands[1].matched, rightCount);
    QCOMPARE(r.hands[0].missing, kRunNotes - leftCount);
    QCOMPARE(r.asyncPairs, pairs);
    const QStringList lines = describe(r);
    QCOMPARE(lines.last(), hands);
    // Each hand's own figures do not depend on where it was placed: an even hand stays even.
    for (std::size_t s = 0; s < 2; ++s) {
        const QByteArray figures = positionsOf(r, Side(s)).toUtf8() + ": spread " + QByteArray::number(r.hands[s].ioiSdMs)
                                   + " ms, tempo " + QByteArray::number(r.hands[s].tempoPlayed);
        QVERIFY(r.hands[s].enough);
        QVERIFY2(r.hands[s].ioiSdMs < 1e-3, figures);
        QVERIFY2(qAbs(r.hands[s].tempoPlayed - 1e6 / intervalUs) < 1e-3, figures);
    }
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
    const QString text = describe(analyse({repeated(kLeft, kNotes), repeated(kRight, kNotes)}, notes, kTempo, kFirstNote)).join('\n');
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
    const Results r = analyse({repeated(kLeft, kNotes), repeated(kRight, kNotes)}, notes, kTempo, kFirstNote);
    QVERIFY(!r.hands[0].enough && !r.hands[1].enough);
    QCOMPARE(r.hands[0].missing, kNotes - kFewestNotes + 1);
    const QString text = describe(r).join('\n');
    QVERIFY2(text.contains(QStringLiteral("too few notes to judge")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral(" ms")), qPrintable(text));
    // Nothing at all played: no crash, nothing judged.
    const Results none = analyse({repeated(kLeft, kNotes), {}}, {}, kTempo, kFirstNote);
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

namespace {

// Hanon 3, both hands, 64 notes at 8 a second, started; false when the database is not there.
bool startHanon3(EvennessCore& core)
{
    if (!core.loadPatterns(TestPaths::programFile(QStringLiteral("piano.mdb"))))
        return false;
    core.settings.hanon = 2;
    core.settings.notesPerSecond = 8;
    core.settings.hands = EvennessHands::Both;
    core.settings.notesPerHand = kRunNotes;
    return core.start() && core.pattern(2, Side::Left) == kHanon3Left && core.pattern(2, Side::Right) == kHanon3Right;
}

} // namespace

void EvennessAnalysisTest::aRunEndsWhenEveryHandReachedTheEnd_data()
{
    QTest::addColumn<int>("leftCount");
    QTest::addColumn<int>("rightCount");
    QTest::addColumn<int>("leftOut");    // a left-hand position nobody played (-1: none)
    QTest::addColumn<bool>("complete");  // ended by the last note, not by the time
    QTest::addColumn<bool>("cutShort");  // "The run's time was up"

    QTest::newRow("whole") << 64 << 64 << -1 << true << false;
    // A slip on the way is a missing note, not a reason to wait out the time and call it cut short.
    QTest::newRow("one note left out on the way") << 64 << 64 << 20 << true << false;
    QTest::newRow("the very first note left out") << 64 << 64 << 0 << true << false;
    QTest::newRow("the last note left out: the time ends it, not cut short") << 64 << 64 << 63 << false << false;
    QTest::newRow("stopped two notes before the end") << 62 << 64 << -1 << false << true;
    QTest::newRow("one left out and the other hand still playing") << 64 << 60 << 20 << false << true;
    QTest::newRow("left 32 notes, right 24") << 32 << 24 << -1 << false << true;
}

void EvennessAnalysisTest::aRunEndsWhenEveryHandReachedTheEnd()
{
    QFETCH(int, leftCount);
    QFETCH(int, rightCount);
    QFETCH(int, leftOut);
    QFETCH(bool, complete);
    QFETCH(bool, cutShort);

    EvennessCore core;
    QVERIFY2(startHanon3(core), qPrintable(core.error()));
    std::vector<PlayedNote> notes;
    playHand(notes, Side::Left, 0, leftCount, core.firstNoteUs(), core.intervalUs());
    playHand(notes, Side::Right, 0, rightCount, core.firstNoteUs() + 700, core.intervalUs());
    if (leftOut >= 0) {
        notes.erase(std::find_if(notes.begin(), notes.end(), [&](const PlayedNote& n) {
            return n.side == Side::Left && n.onsetUs == qint64(core.firstNoteUs() + leftOut * core.intervalUs());
        }));
    }
    // As the window plays them: the run ends at the note that completes it.
    std::size_t endedAt = notes.size();
    for (std::size_t i = 0; i < notes.size(); ++i) {
        QVERIFY(core.play(notes[i]));
        if (core.complete()) {
            endedAt = i;
            break;
        }
    }
    QCOMPARE(endedAt == notes.size() - 1, complete);
    if (!complete) {
        QCOMPARE(endedAt, notes.size());
        QVERIFY(core.overdue(qint64(core.firstNoteUs() + (kRunNotes + 8) * core.intervalUs())));
    }
    const Results r = core.finish();
    QCOMPARE(core.cutShort(r), cutShort);
}

void EvennessAnalysisTest::aRunCutShortIsKeptAndLoggedFromItsStart()
{
    // Both hands, Hanon 3, 8 a second, 64 notes: the left plays 32, the right 24 and 0.7 ms behind.
    EvennessCore core;
    QVERIFY2(startHanon3(core), qPrintable(core.error()));
    std::vector<PlayedNote> notes;
    playHand(notes, Side::Left, 0, 32, core.firstNoteUs(), core.intervalUs());
    playHand(notes, Side::Right, 0, 24, core.firstNoteUs() + 700, core.intervalUs());
    for (const PlayedNote& n : notes)
        QVERIFY(core.play(n));
    QVERIFY(!core.complete());
    const Results r = core.finish();
    QVERIFY(core.cutShort(r));
    const QStringList shown = describe(r);
    QVERIFY2(shown.contains(QStringLiteral("Hands: right minus left +0.7 ms, together (audible from 10.0 ms), spread 0.0 ms.")),
             qPrintable(shown.join('\n')));

    // The history: every note at the position it was played for, the asynchrony as shown.
    const HistoryStore::EvennessRun kept = core.keptRun(r, shown, true, 0);
    std::array<int, 2> count{};
    for (const HistoryStore::EvennessNote& n : kept.notes) {
        QVERIFY(n.matched);
        QCOMPARE(n.position, std::optional<int>(count[std::size_t(n.hand)]++));
    }
    QCOMPARE(count, (std::array<int, 2>{32, 24}));
    QVERIFY(kept.asyncMeanMs.has_value());
    QVERIFY2(qAbs(*kept.asyncMeanMs - 0.7) < 1e-9, qPrintable(QString::number(*kept.asyncMeanMs)));
    QVERIFY(kept.endedEarly);

    // The results log: the same figure, and the notes played against the notes set.
    QCOMPARE(core.logEntry(QStringLiteral("Ana"), r),
             QStringLiteral("Ana\r\nEvenness at tempo 24 of 64 notes\r\n"
                            "left hand spread 0.0 ms, right hand spread 0.0 ms, hands +0.7 ms\r\n"));
}

QTEST_GUILESS_MAIN(EvennessAnalysisTest)
#include "unit_evennessanalysis.moc"
