#include "cores/history/PracticePlan.h"
#include "cores/history/HistoryRecorder.h"
#include "cores/history/StatisticsCore.h"
#include "cores/history/Ties.h"
#include "cores/random/RandomCore.h"
#include "support/FakeProgram.h"

#include <QTemporaryDir>
#include <QtTest>

#include <random>

namespace {

// A history file with runs of answers written as the recorder writes them.
struct HistoryFile {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("history.sqlite"));

    struct Played {
        int hand;
        int asked;
        int moved;
        int ms;
        bool memorize = false;
        bool lifted = false; // a task of held keys in which one was lifted
    };
    void run(const QString& name, const std::vector<Played>& answers, qint64 at = 1000,
             const QString& exercise = QStringLiteral("random"))
    {
        HistoryStore store(path);
        QVERIFY(store.open().ok);
        HistoryStore::RunRow r;
        r.exercise = exercise;
        r.name = name;
        r.startedAt = at;
        r.levelMs = 1000;
        QVERIFY(store.addRun(r).ok);
        int seq = 0;
        for (const Played& p : answers) {
            HistoryStore::AnswerRow a;
            a.runId = r.id;
            a.seq = seq++;
            a.hand = p.hand;
            a.asked = p.asked;
            if (p.moved)
                a.released = p.moved;
            a.ms = p.ms;
            a.memorize = p.memorize;
            QVERIFY(store.addAnswer(a).ok);
            if (exercise == QLatin1String("stillFingers")) {
                HistoryStore::HeldTaskRow task;
                task.runId = r.id;
                task.seq = a.seq;
                task.hand = p.hand;
                task.held = QStringLiteral("%1,%2").arg(p.asked == 1 ? 2 : p.asked - 1).arg(p.asked == 5 ? 4 : p.asked + 1);
                if (p.lifted)
                    task.lifts.push_back({p.asked == 1 ? 2 : p.asked - 1, 400});
                QVERIFY(store.addHeldTask(task).ok);
            }
        }
    }
};

std::vector<HistoryFile::Played> repeated(int n, HistoryFile::Played p)
{
    return std::vector<HistoryFile::Played>(std::size_t(n), p);
}

// A plan over its own read-only history, chance and clock.
struct Plan {
    explicit Plan(const QString& historyPath, QString name = QStringLiteral("Ana"))
        : store(historyPath, HistoryStore::Access::ReadOnly), pianist(std::move(name)),
          plan(store, chance, clock, [this] { return pianist; })
    {
    }
    // n answers of one finger, each `ms` long, `wrong` of them by finger `moved`.
    void feed(int hand, int finger, int n, int ms, int wrong = 0, int moved = 0)
    {
        for (int i = 0; i < n; ++i)
            plan.confidence().add(hand, finger, i < wrong ? moved : finger, ms);
    }
    HistoryStore store;
    QString pianist;
    ScriptedRandom chance{{0.5f}};
    FakeMonotonicClock clock;
    PracticePlan plan;
};

using Weights = std::array<double, 5>;

} // namespace

class PracticePlanTest : public QObject {
    Q_OBJECT
private slots:
    void confidenceFromTheHistory();
    void weights_data();
    void weights();
    void drawFollowsTheWeightsWithinTheTestsRules();
    void optionOffLeavesTheDrawAndTheLogAsTheyWere();
    void forecast_data();
    void forecast();
    void levelRule_data();
    void levelRule();
    void simulatedPianistWithAWeakRingFinger();
    void simulatedFirstSessionAsksAFingerNotJudgedAsOftenAsTheOthers();
    void simulatedSlowHandStatisticsFocusAndDrawsAgree();
    void simulatedLevelSettlesNearTheEdge();
};

void PracticePlanTest::confidenceFromTheHistory()
{
    HistoryFile history;
    {
        // No file yet: an empty history, read without fault and without making the file.
        Plan p(history.path);
        QVERIFY(p.plan.confidence().load(QStringLiteral("Ana")));
        QVERIFY(!QFileInfo::exists(history.path));
        QCOMPARE(p.plan.confidence().answers(0, 1), 0);
        QVERIFY(!p.plan.confidence().confidence(0, 1));
    }

    // Left thumb: 9 answers, then a tenth. Left index: its first ten correct answers are
    // averaged into the smoothed time, each later one moves it a tenth of the way. Another
    // pianist's answers and keys while a memory pattern showed do not count.
    std::vector<HistoryFile::Played> ana = repeated(9, {0, 1, 1, 300});
    ana.push_back({0, 2, 2, 100});
    ana.push_back({0, 2, 2, 200});
    ana.push_back({0, 2, 3, 50}); // wrong: counts for accuracy, not for the time
    ana.push_back({0, 2, 2, 900, true});
    history.run(QStringLiteral("Ana"), ana);
    history.run(QStringLiteral("Ben"), repeated(30, {0, 1, 1, 5000}), 2000);

    Plan p(history.path);
    FingerConfidence& c = p.plan.confidence();
    QVERIFY(c.load(QStringLiteral("Ana")));
    QCOMPARE(c.answers(0, 1), 9);
    QVERIFY(!c.confidence(0, 1)); // under ten answers: nothing to say yet
    QCOMPARE(c.answers(0, 2), 3);
    QCOMPARE(*c.smoothedMs(0, 2), 150.0); // the first ten right answers are averaged
    QCOMPARE(*c.accuracy(0, 2), 2.0 / 3);
    QCOMPARE(c.confusions(0, 2, 3), 1);
    QVERIFY(!c.smoothedMs(1, 2)); // the right hand never played

    // Ten answers, but no other finger of the hand judged to measure it against.
    c.add(0, 1, 1, 300);
    QVERIFY(!c.confidence(0, 1));
    // Once the index finger is judged, the thumb is held to its time, 10% slower.
    for (int i = 0; i < 7; ++i)
        c.add(0, 2, 2, 200);
    QCOMPARE(*c.restMs(0, 1), *c.smoothedMs(0, 2));
    QCOMPARE(*c.targetMs(0, 1), 1.1 * *c.smoothedMs(0, 2));
    QCOMPARE(*c.confidence(0, 1), *c.targetMs(0, 1) / 300);
    QVERIFY(!c.onTarget(0, 1));
    QCOMPARE(*c.restWrong(0, 1), 1.0 / 10); // the index finger's one wrong answer in ten
    c.add(0, 2, 2, 200);
    QCOMPARE(*c.smoothedMs(0, 2), (100 + 9 * 200) / 10.0);
    c.add(0, 2, 2, 300);
    QCOMPARE(*c.smoothedMs(0, 2), 190 + 0.1 * (300 - 190));

    // A long history is read from its newest answers back, and gives what all of it would.
    HistoryFile longHistory;
    std::vector<HistoryFile::Played> many;
    for (int i = 0; i < 1200; ++i)
        many.push_back({1, 2, i % 7 == 0 ? 3 : 2, 200 + (i * 37) % 400});
    longHistory.run(QStringLiteral("Ana"), many);
    Plan whole(longHistory.path);
    for (const HistoryFile::Played& a : many)
        whole.plan.confidence().add(a.hand, a.asked, a.moved, a.ms);
    Plan read(longHistory.path);
    QVERIFY(read.plan.confidence().load(QStringLiteral("Ana")));
    QCOMPARE(read.plan.confidence().answers(1, 2), FingerConfidence::kAnswersRead);
    QCOMPARE(*read.plan.confidence().smoothedMs(1, 2), *whole.plan.confidence().smoothedMs(1, 2));
    QCOMPARE(*read.plan.confidence().accuracy(1, 2), *whole.plan.confidence().accuracy(1, 2));
    QCOMPARE(read.plan.confidence().confusions(1, 2, 3), whole.plan.confidence().confusions(1, 2, 3));

    // A strike of still fingers after a held key was lifted waited for the key: it counts as
    // right or wrong, never in the time (the one here took 22,996 ms).
    HistoryFile still;
    std::vector<HistoryFile::Played> strikes = repeated(12, {0, 1, 1, 400});
    strikes.push_back({0, 1, 1, 22996, false, true});
    strikes.push_back({0, 1, 2, 21000, false, true});
    strikes.push_back({0, 2, 2, 380});
    still.run(QStringLiteral("Ana"), strikes, 1000, QStringLiteral("stillFingers"));
    Plan held(still.path);
    QVERIFY(held.plan.confidence().load(QStringLiteral("Ana")));
    QCOMPARE(held.plan.confidence().answers(0, 1), 14);
    QCOMPARE(*held.plan.confidence().accuracy(0, 1), 13.0 / 14);
    QCOMPARE(*held.plan.confidence().smoothedMs(0, 1), 400.0);
    QCOMPARE(held.plan.confidence().sessionMedians(0, 1), std::vector<double>{400.0});
    QCOMPARE(*held.plan.confidence().smoothedMs(0, 2), 380.0); // a clean strike is timed

    // Accuracy is over the last 50 answers only: 20 wrong ones pushed out by 50 right ones.
    Plan q(history.path);
    q.feed(1, 2, 20, 150);
    q.feed(1, 3, 20, 150, 20, 4);
    QCOMPARE(*q.plan.confidence().accuracy(1, 3), 0.0);
    QCOMPARE(*q.plan.confidence().confidence(1, 3), 0.0); // ten answers, none right: no confidence at all
    q.feed(1, 3, 50, 150);
    QCOMPARE(*q.plan.confidence().accuracy(1, 3), 1.0);
    QCOMPARE(q.plan.confidence().confusions(1, 3, 4), 0);
    QVERIFY(q.plan.confidence().onTarget(1, 3)); // 150 ms, as the rest of its hand
}

void PracticePlanTest::weights_data()
{
    // Each row: answers fed to the left hand (finger, count, ms, wrong, moved), the range drawn
    // from, the finger on display, and the weights expected (0: cannot be drawn).
    QTest::addColumn<QList<QList<int>>>("feeds");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("focus");

    QTest::newRow("no history: all alike") << QList<QList<int>>{} << 1 << 5 << 0 << 0;
    QTest::newRow("shown finger never drawn again") << QList<QList<int>>{} << 1 << 5 << 3 << 0;
    QTest::newRow("one finger only: nothing to measure it against")
        << QList<QList<int>>{{3, 20, 600, 5, 2}} << 3 << 3 << 3 << 0;
    QTest::newRow("a finger never asked weighs as an average one")
        << QList<QList<int>>{{1, 20, 150, 0, 0}, {2, 20, 150, 0, 0}, {3, 20, 150, 0, 0}, {5, 20, 150, 0, 0}} << 1 << 5 << 0 << 0;
    QTest::newRow("a finger never asked weighs as an average one, beside a weak one")
        << QList<QList<int>>{{1, 20, 150, 0, 0}, {2, 20, 300, 4, 1}, {3, 20, 150, 0, 0}, {5, 20, 180, 0, 0}} << 1 << 5 << 0 << 2;
    QTest::newRow("nine answers are too few to judge") << QList<QList<int>>{{4, 9, 900, 5, 3}} << 1 << 5 << 0 << 0;
    QTest::newRow("the weakest in focus")
        << QList<QList<int>>{{1, 20, 150, 0, 0}, {2, 20, 150, 0, 0}, {3, 20, 150, 0, 0}, {4, 20, 300, 3, 3}, {5, 20, 150, 0, 0}}
        << 1 << 5 << 0 << 4;
    QTest::newRow("a slow hand: its weakest finger, not the thumb")
        << QList<QList<int>>{{1, 20, 950, 0, 0}, {2, 20, 930, 0, 0}, {3, 20, 960, 0, 0}, {4, 20, 1200, 3, 3}, {5, 20, 940, 0, 0}}
        << 1 << 5 << 0 << 4;
    QTest::newRow("two behind: the further one, not the lower")
        << QList<QList<int>>{{1, 20, 1100, 0, 0}, {2, 20, 900, 0, 0}, {3, 20, 900, 0, 0}, {4, 20, 1300, 0, 0}, {5, 20, 900, 0, 0}}
        << 1 << 5 << 0 << 4;
    QTest::newRow("more often wrong, as fast: behind too")
        << QList<QList<int>>{{1, 20, 400, 0, 0}, {2, 20, 400, 0, 0}, {3, 20, 400, 5, 4}, {4, 20, 400, 0, 0}, {5, 20, 400, 0, 0}}
        << 1 << 5 << 0 << 3;
    QTest::newRow("a hand that keeps up: none in focus")
        << QList<QList<int>>{{1, 20, 900, 1, 2}, {2, 20, 950, 0, 0}, {3, 20, 880, 0, 0}, {4, 20, 980, 1, 3}, {5, 20, 910, 0, 0}}
        << 1 << 5 << 0 << 0;
    QTest::newRow("confusion pair: after 4, its 3 back to back")
        << QList<QList<int>>{{1, 20, 150, 0, 0}, {2, 20, 150, 0, 0}, {3, 20, 150, 0, 0}, {4, 20, 150, 4, 3}, {5, 20, 150, 0, 0}}
        << 1 << 5 << 4 << 4;
    QTest::newRow("confusion pair: after 3, its 4")
        << QList<QList<int>>{{1, 20, 150, 0, 0}, {2, 20, 150, 0, 0}, {3, 20, 150, 0, 0}, {4, 20, 150, 4, 3}, {5, 20, 150, 0, 0}}
        << 1 << 5 << 3 << 4;
    QTest::newRow("tied confusions: each pair drilled")
        << QList<QList<int>>{{1, 20, 150, 0, 0}, {2, 20, 150, 4, 1}, {3, 20, 150, 0, 0}, {4, 20, 150, 4, 3}, {5, 20, 150, 0, 0}}
        << 1 << 5 << 1 << 2;
    QTest::newRow("the range bounds the draw and the focus")
        << QList<QList<int>>{{5, 20, 900, 5, 4}, {2, 20, 300, 0, 0}, {3, 20, 300, 0, 0}, {4, 20, 400, 0, 0}} << 2 << 4 << 2 << 4;
}

void PracticePlanTest::weights()
{
    QFETCH(QList<QList<int>>, feeds);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, shown);
    QFETCH(int, focus);
    HistoryFile history;
    Plan p(history.path);
    for (const QList<int>& f : feeds)
        p.feed(0, f[0], f[1], f[2], f[3], f[4]);
    const Weights w = p.plan.weights(0, first, last, shown);
    const FingerConfidence& c = p.plan.confidence();

    QCOMPARE(p.plan.focus(0).value_or(0), focus);
    const auto pairs = p.plan.topConfusions(0);
    if (QByteArray(QTest::currentDataTag()).startsWith("tied"))
        QCOMPARE(pairs, (std::vector<std::pair<int, int>>{{2, 1}, {4, 3}}));
    // The average judged finger of the range, which a finger not judged yet weighs.
    double judgedSum = 0;
    int judged = 0;
    for (int f = first; f <= last; ++f) {
        if (c.confidence(0, f)) {
            judgedSum += *c.weakness(0, f);
            ++judged;
        }
    }
    double confidentWeight = 0;
    for (int f = 1; f <= 5; ++f) {
        const double weight = w[std::size_t(f - 1)];
        const bool drawable = f >= first && f <= last && (f != shown || first == last);
        QVERIFY2(drawable == (weight > 0), qPrintable(QStringLiteral("finger %1 weighs %2").arg(f).arg(weight)));
        if (!drawable)
            continue;
        const bool known = c.confidence(0, f).has_value();
        const bool paired = std::any_of(pairs.begin(), pairs.end(), [&](const std::pair<int, int>& pr) {
            return (shown == pr.first && f == pr.second) || (shown == pr.second && f == pr.first);
        });
        if (paired)
            QCOMPARE(weight, PracticePlan::kPairWeight * (f == focus ? PracticePlan::kFocusWeight : 1.0));
        else if (f == focus)
            QVERIFY(weight >= PracticePlan::kFocusWeight);
        else if (!known)
            QCOMPARE(weight, judged ? judgedSum / judged : 1.0); // asked as often as the average finger
        else if (c.onTarget(0, f))
            QCOMPARE(weight, 1.0);
        else
            QVERIFY(weight > 1.0 && weight <= PracticePlan::kMostWeight);
        if (f != focus && !paired && weight == 1.0)
            confidentWeight = 1.0;
        // The finger in focus is the one furthest behind the rest of its hand.
        if (focus && f != focus && known && !c.onTarget(0, f))
            QVERIFY(*c.behind(0, f) <= *c.behind(0, focus));
    }
    if (focus && focus != shown && confidentWeight > 0)
        QVERIFY(w[std::size_t(focus - 1)] >= 2 * confidentWeight);
    if (focus) {
        QVERIFY(!c.onTarget(0, focus));
        // Caught up with the rest of its hand, the finger leaves the focus.
        p.feed(0, focus, 60, int(*c.restMs(0, focus)));
        p.plan.weights(0, first, last, 0);
        QVERIFY(c.onTarget(0, focus));
        QVERIFY(p.plan.focus(0) != focus);
    }
}

void PracticePlanTest::drawFollowsTheWeightsWithinTheTestsRules()
{
    // The real random test drawing through the plan, fingers 2..5 of the left hand, with the
    // ring finger weak: every finger shown is in the range, never twice in a row, and the weak
    // one comes most often.
    HistoryFile history;
    history.run(QStringLiteral("Ana"), [] {
        std::vector<HistoryFile::Played> v;
        for (int f = 1; f <= 5; ++f) {
            const auto more = repeated(20, {0, f, f, f == 4 ? 500 : 150});
            v.insert(v.end(), more.begin(), more.end());
        }
        return v;
    }());
    FakeProgram program;
    program.settings.LeftTaskCount = program.settings.RightTaskCount = 2000;
    program.settings.LeftFirstFinger = QStringLiteral("2");
    program.settings.LeftFingerSpan = QStringLiteral("4");
    program.settings.RightFirstFinger = QStringLiteral("1");
    program.settings.RightFingerSpan = QStringLiteral("5");
    program.settings.UserName = QStringLiteral("Ana");
    program.settings.Pianist = QStringLiteral("Ana");
    HistoryStore store(history.path, HistoryStore::Access::ReadOnly);
    std::mt19937 engine(7);
    struct Engine final : RandomSource {
        std::mt19937* e;
        float next() override { return std::uniform_real_distribution<float>(0, 1)(*e); }
    } chance;
    chance.e = &engine;
    FakeMonotonicClock clock;
    PracticePlan plan(store, chance, clock, [&] { return program.settings.UserName; });
    plan.setFollowWeakFingers(true);
    RandomCore core(program.services(), plan);
    core.setAnswerListener(&plan);
    core.Start();
    std::array<int, 6> asked{};
    QString previous = core.view(Side::Left).finger;
    for (int i = 0; i < 1999; ++i) {
        const int f = previous.toInt();
        QVERIFY2(f >= 2 && f <= 5, qPrintable(previous));
        ++asked[std::size_t(f)];
        clock.ms += 150;
        core.keyReleased(Side::Left, f);
        if (i == 1998)
            break;
        QVERIFY(core.view(Side::Left).finger != previous);
        previous = core.view(Side::Left).finger;
    }
    QCOMPARE(asked[1], 0);
    // The ring finger reached the target on the way (150 ms right answers) and the draw evened
    // out: it was still asked more than any other.
    for (int f : {2, 3, 5})
        QVERIFY2(asked[4] > asked[std::size_t(f)], qPrintable(QStringLiteral("4: %1, %2: %3").arg(asked[4]).arg(f).arg(asked[std::size_t(f)])));
    QVERIFY(!plan.focus(0));
}

void PracticePlanTest::optionOffLeavesTheDrawAndTheLogAsTheyWere()
{
    // The same chance through the plan (off, then both options on with no history) and straight
    // into the test: the same fingers off, and the same log entry either way.
    const std::vector<float> values{0.12f, 0.93f, 0.41f, 0.67f, 0.05f, 0.77f, 0.58f, 0.31f};
    const auto play = [&](int mode) { // 0 straight, 1 through the plan off, 2 both options on
        FakeProgram program;
        program.settings.LeftTaskCount = program.settings.RightTaskCount = 12;
        program.settings.LeftFirstFinger = program.settings.RightFirstFinger = QStringLiteral("1");
        program.settings.LeftFingerSpan = program.settings.RightFingerSpan = QStringLiteral("5");
        program.settings.UserName = QStringLiteral("Ana");
        program.settings.Pianist = QStringLiteral("Ana");
        program.random.setValues(values);
        HistoryFile history;
        HistoryStore store(history.path, HistoryStore::Access::ReadOnly);
        FakeMonotonicClock clock;
        PracticePlan plan(store, program.random, clock, [&] { return program.settings.UserName; });
        plan.setFollowWeakFingers(mode == 2);
        plan.setAdjustLevel(mode == 2);
        RandomSource& source = mode == 0 ? static_cast<RandomSource&>(program.random) : plan;
        RandomCore core(program.services(), source);
        if (mode > 0)
            core.setAnswerListener(&plan);
        core.Start();
        QString fingers;
        for (int i = 0; i < 12; ++i) {
            for (Side side : {Side::Left, Side::Right}) {
                fingers += core.view(side).finger;
                clock.ms += 300;
                core.keyReleased(side, core.view(side).finger.toInt());
            }
        }
        return std::make_pair(fingers, program.logBytes());
    };
    const auto straight = play(0);
    const auto off = play(1);
    const auto on = play(2);
    QCOMPARE(off.first, straight.first);
    const QByteArray entry = "03-05 09:07:04\r\nAna\r\nRandom 12 tasks\r\n110  points\r\n\r\n";
    QCOMPARE(straight.second, entry);
    QCOMPARE(off.second, entry);
    QCOMPARE(on.second, entry);
}

void PracticePlanTest::forecast_data()
{
    QTest::addColumn<QList<double>>("medians");
    QTest::addColumn<int>("sessions"); // -1: no forecast
    const auto line = [](int n, double from, double step) {
        QList<double> v;
        for (int i = 0; i < n; ++i)
            v << from + step * i;
        return v;
    };
    QTest::newRow("nine runs are too few") << line(9, 600, -20) << -1;
    QTest::newRow("ten runs falling 20 ms a run") << line(10, 600, -20) << 11; // at 420 now: 220 ms to go
    QTest::newRow("part of a run rounds up") << line(10, 600, -30) << 5;       // at 330: 130 / 30
    QTest::newRow("already at the target") << line(12, 400, -20) << 0;
    QTest::newRow("getting slower") << line(12, 300, 10) << -1;
    QTest::newRow("all alike") << line(12, 300, 0) << -1;
    QTest::newRow("no line through the noise") << QList<double>{500, 420, 510, 430, 505, 425, 515, 420, 500, 440, 490, 430} << -1;
    QList<double> roughly = line(12, 600, -15);
    for (int i = 0; i < roughly.size(); ++i)
        roughly[i] += i % 2 ? 25 : -25; // R² about 0.8: a trend worth following
    QTest::newRow("a trend through some noise") << roughly << 18; // 441 ms on the line now, 14 ms a run
}

void PracticePlanTest::forecast()
{
    QFETCH(QList<double>, medians);
    QFETCH(int, sessions);
    const std::optional<Forecast> f = forecastToTarget(std::vector<double>(medians.begin(), medians.end()), 200);
    QCOMPARE(f ? f->sessions : -1, sessions);
    if (f)
        QVERIFY(f->rSquared >= kForecastFit && f->msPerSession < 0);
}

void PracticePlanTest::levelRule_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("answers");
    QTest::addColumn<int>("correct");
    QTest::addColumn<double>("median"); // < 0: none
    QTest::addColumn<int>("next");
    QTest::newRow("95% and quick: one faster") << 1000 << 40 << 38 << 480.0 << 700;
    QTest::newRow("right but slow: kept") << 1000 << 40 << 40 << 520.0 << 1000;
    QTest::newRow("between 80% and 95%: kept") << 1000 << 40 << 37 << 300.0 << 1000;
    QTest::newRow("exactly 80%: kept") << 1000 << 40 << 32 << 300.0 << 1000;
    QTest::newRow("under 80%: one slower") << 1000 << 40 << 31 << 300.0 << 2000;
    QTest::newRow("the fastest level stays") << 400 << 40 << 40 << 150.0 << 400;
    QTest::newRow("the slowest level stays") << 3000 << 40 << 10 << 900.0 << 3000;
    QTest::newRow("no answers: kept") << 700 << 0 << 0 << -1.0 << 700;
    QTest::newRow("none right: one slower") << 700 << 20 << 0 << -1.0 << 1000;
}

void PracticePlanTest::levelRule()
{
    QFETCH(int, level);
    QFETCH(int, answers);
    QFETCH(int, correct);
    QFETCH(double, median);
    QFETCH(int, next);
    Levels::RunTally run{answers, correct, median < 0 ? std::nullopt : std::optional<double>(median)};
    const Levels::Choice c = Levels::afterRun(level, run);
    QCOMPARE(c.milliseconds, next);
    QCOMPARE(c.step, next == level ? 0 : (next < level ? 1 : -1));
    // The window shows the level by name and the reason with the run's figure.
    QVERIFY2(c.why.contains(Levels::name(next)), qPrintable(c.why));
    if (answers > 0)
        QVERIFY2(c.why.contains(QString::number(qRound(100.0 * correct / answers)) + QLatin1Char('%')), qPrintable(c.why));
}

namespace {

// A pianist for the simulations: each finger's time and how often it is wrong, the left ring
// finger slower and more often wrong (moving the middle finger instead) at first, better by a
// little every time it is asked (unless `learning` is 1).
struct Pianist {
    std::mt19937 engine{20261213};
    double baseMs = 330;
    double jitterMs = 25;
    double weakExtra = 150;
    double weakWrong = 0.15;
    double learning = 0.985; // the share of the weak finger's extra time and errors left after each task
    double levelWrong(int levelMs) const { return 0.01 + 90.0 / levelMs; }

    // The finger that moves and the time it takes.
    std::pair<int, int> play(int hand, int asked, int levelMs, bool levelMatters)
    {
        std::normal_distribution<double> jitter(0, jitterMs);
        std::uniform_real_distribution<double> u(0, 1);
        double ms = baseMs + jitter(engine);
        double wrong = levelMatters ? levelWrong(levelMs) : 0.01;
        const bool weak = hand == 0 && asked == 4;
        if (weak) {
            ms += weakExtra;
            wrong = std::max(wrong, weakWrong);
            weakExtra *= learning;
            weakWrong *= learning;
        }
        int moved = asked;
        if (u(engine) < wrong)
            moved = weak ? 3 : (asked % 5) + 1;
        return {moved, int(std::max(80.0, ms))};
    }
};

struct Simulation {
    Simulation()
        : store(history.path, HistoryStore::Access::ReadOnly),
          plan(store, chance, clock, [this] { return program.settings.UserName; }),
          core(program.services(), plan), recorder(history.path, program.clock, clock)
    {
        program.settings.LeftTaskCount = program.settings.RightTaskCount = 20;
        program.settings.LeftFirstFinger = program.settings.RightFirstFinger = QStringLiteral("1");
        program.settings.LeftFingerSpan = program.settings.RightFingerSpan = QStringLiteral("5");
        program.settings.UserName = QStringLiteral("Ana");
        program.settings.Pianist = QStringLiteral("Ana");
        chance.e = &pianist.engine;
        // The history keeps every answer, as in the program: the plan reads it when it starts to follow.
        core.setAnswerObserver(&recorder);
        core.setAnswerListener(&plan);
        QObject::connect(&plan, &PracticePlan::levelChosen, &plan, [this](int ms) { core.setTimerInterval(ms); });
    }
    // One run, both hands playing at once, each at its own pace; counts of the left hand's fingers asked.
    std::array<int, 6> run(bool levelMatters)
    {
        std::array<int, 6> asked{};
        core.Start();
        std::array<std::pair<int, qint64>, 2> next{}; // the finger that will move, and when
        const auto nextAnswer = [&](Side side) {
            const int f = core.view(side).finger.toInt();
            if (side == Side::Left) {
                ++asked[std::size_t(f)];
                if (onLeftTask)
                    onLeftTask(f);
            }
            const auto [moved, ms] = pianist.play(int(side), f, core.timer(side).interval(), levelMatters);
            next[std::size_t(side)] = {moved, clock.ms + ms};
        };
        nextAnswer(Side::Left);
        nextAnswer(Side::Right);
        while (!core.hasEnded(Side::Left) || !core.hasEnded(Side::Right)) {
            Side side = Side::Left;
            if (core.hasEnded(Side::Left) || (!core.hasEnded(Side::Right) && next[1].second < next[0].second))
                side = Side::Right;
            clock.ms = next[std::size_t(side)].second;
            core.keyReleased(side, next[std::size_t(side)].first);
            if (!core.hasEnded(side))
                nextAnswer(side);
        }
        return asked;
    }

    // Told of each left-hand task as it is shown, with its finger.
    std::function<void(int)> onLeftTask;

    struct Engine final : RandomSource {
        std::mt19937* e = nullptr;
        float next() override { return std::uniform_real_distribution<float>(0, 1)(*e); }
    } chance;
    Pianist pianist;
    FakeProgram program;
    HistoryFile history;
    HistoryStore store;
    FakeMonotonicClock clock;
    PracticePlan plan;
    RandomCore core;
    HistoryRecorder recorder;
};

} // namespace

void PracticePlanTest::simulatedPianistWithAWeakRingFinger()
{
    Simulation sim;
    sim.core.setTimerInterval(2000); // Beginner: a target of 400 ms, which the strong fingers beat
    // Runs as the test always was until each finger has enough answers to judge; then 20 following them.
    for (int r = 0; r < 6 && !sim.plan.confidence().confidence(0, 4); ++r)
        sim.run(false);
    QVERIFY(sim.plan.confidence().confidence(0, 4));
    sim.plan.setFollowWeakFingers(true);
    std::array<int, 6> whileWeak{};
    std::optional<int> reachedAt;
    std::optional<int> evenAt;
    for (int r = 0; r < 20; ++r) {
        const bool weak = !sim.plan.confidence().onTarget(0, 4);
        if (weak) {
            sim.plan.weights(0, 1, 5, 0); // what the run's first draw does: moves the focus on
            QCOMPARE(sim.plan.focus(0).value_or(0), 4);
        }
        if (!weak && !reachedAt)
            reachedAt = r;
        if (reachedAt && !evenAt) {
            const Weights w = sim.plan.weights(0, 1, 5, 0);
            if (std::all_of(w.begin(), w.end(), [&](double x) { return x == w[0]; }))
                evenAt = r;
        }
        const std::array<int, 6> asked = sim.run(false);
        if (weak) {
            for (int f = 1; f <= 5; ++f)
                whileWeak[std::size_t(f)] += asked[std::size_t(f)];
        }
    }
    QVERIFY2(reachedAt, "the weak finger never reached the target in 20 runs");
    qInfo("on target after %d runs; while weak asked 1: %d, 2: %d, 3: %d, 4: %d, 5: %d; even at run %d", *reachedAt,
          whileWeak[1], whileWeak[2], whileWeak[3], whileWeak[4], whileWeak[5], evenAt.value_or(-1));
    QVERIFY2(*reachedAt >= 2, "the weak finger was on target too soon for the test to mean anything");
    for (int f : {1, 2, 3, 5}) {
        QVERIFY2(whileWeak[4] >= 2 * whileWeak[std::size_t(f)],
                 qPrintable(QStringLiteral("while weak: finger 4 asked %1 times, finger %2 %3 times")
                                .arg(whileWeak[4]).arg(f).arg(whileWeak[std::size_t(f)])));
    }
    QVERIFY2(evenAt && *evenAt - *reachedAt <= 5, "the weights did not come back to even within 5 runs");
}

void PracticePlanTest::simulatedLevelSettlesNearTheEdge()
{
    // A pianist more often wrong the faster the level, starting at the slowest.
    Simulation sim;
    sim.program.settings.LeftTaskCount = sim.program.settings.RightTaskCount = 40;
    sim.core.setTimerInterval(3000);
    sim.plan.setAdjustLevel(true);
    QStringList why;
    QObject::connect(&sim.plan, &PracticePlan::levelChosen, &sim.plan, [&](int, const QString& text) { why << text; });
    std::vector<double> accuracy;
    std::vector<int> levels;
    for (int r = 0; r < 20; ++r) {
        sim.run(true);
        accuracy.push_back(double(sim.plan.lastRun().correct) / sim.plan.lastRun().answers);
        levels.push_back(sim.core.timer(Side::Left).interval());
    }
    QCOMPARE(why.size(), 20);
    QVERIFY(*std::min_element(levels.begin(), levels.begin() + 5) < 3000); // it moved up from the slowest
    double last10 = 0;
    for (std::size_t i = 10; i < accuracy.size(); ++i)
        last10 += accuracy[i] / 10;
    qInfo("accuracy of the last 10 runs %.3f, levels %s", last10, qPrintable([&] {
        QStringList l;
        for (int ms : levels)
            l << QString::number(ms);
        return l.join(QLatin1Char(' '));
    }()));
    QVERIFY2(last10 >= 0.80 && last10 <= 0.95, qPrintable(QString::number(last10)));
    // Settled: the level moves now and then, not after every run.
    int moves = 0;
    for (std::size_t i = 10; i < levels.size(); ++i)
        moves += levels[i] != levels[i - 1] ? 1 : 0;
    QVERIFY2(moves <= 3, qPrintable(QString::number(moves)));
}

namespace {
// The pupil of the slow hand: every finger near 950 ms at Intermediate, 2% wrong, the left ring
// finger 250 ms slower and 15% wrong (moving the middle finger), and staying so.
void slowHand(Pianist& pianist)
{
    pianist.baseMs = 950;
    pianist.jitterMs = 60;
    pianist.weakExtra = 250;
    pianist.weakWrong = 0.15;
    pianist.learning = 1;
}
} // namespace

void PracticePlanTest::simulatedFirstSessionAsksAFingerNotJudgedAsOftenAsTheOthers()
{
    // A first session, following the weak fingers from its first task: 80 tasks a hand. Each
    // finger is judged after its tenth answer; until then it weighs as the average judged finger
    // of its hand, so none is left behind while the others are weighed: at every draw a finger
    // not judged weighs at least as much as the judged ones outside the focus, on average.
    Simulation sim;
    slowHand(sim.pianist);
    sim.program.settings.LeftTaskCount = sim.program.settings.RightTaskCount = 80;
    sim.core.setTimerInterval(1000);
    sim.plan.setFollowWeakFingers(true);
    int drawsWithBoth = 0; // draws with fingers judged and fingers not judged
    QString shortchanged;  // the first draw that weighed a finger not judged below the others
    sim.onLeftTask = [&](int shown) {
        const Weights w = sim.plan.weights(0, 1, 5, shown); // those of the next draw, as it will make them
        const auto pairs = sim.plan.topConfusions(0);
        double judgedSum = 0;
        int judged = 0;
        std::vector<double> notJudged;
        for (int f = 1; f <= 5; ++f) {
            const bool paired = std::any_of(pairs.begin(), pairs.end(), [&](const std::pair<int, int>& p) {
                return (shown == p.first && f == p.second) || (shown == p.second && f == p.first);
            });
            if (f == shown || paired || sim.plan.focus(0) == f)
                continue;
            if (sim.plan.confidence().confidence(0, f)) {
                judgedSum += w[std::size_t(f - 1)];
                ++judged;
            } else {
                notJudged.push_back(w[std::size_t(f - 1)]);
            }
        }
        if (judged == 0 || notJudged.empty())
            return;
        ++drawsWithBoth;
        for (double x : notJudged) {
            if (x < judgedSum / judged - 1e-9 && shortchanged.isEmpty())
                shortchanged = QStringLiteral("draw %1: a finger not judged weighs %2, the judged ones %3")
                                   .arg(drawsWithBoth).arg(x).arg(judgedSum / judged);
        }
    };
    const std::array<int, 6> asked = sim.run(false);
    QVERIFY2(shortchanged.isEmpty(), qPrintable(shortchanged));
    qInfo("first session, left hand asked 1: %d, 2: %d, 3: %d, 4: %d, 5: %d; %d draws weighed judged and unjudged fingers",
          asked[1], asked[2], asked[3], asked[4], asked[5], drawsWithBoth);
    QVERIFY(drawsWithBoth >= 10);
    // The ring finger had its ten answers, was found behind its hand, and was asked most.
    QVERIFY2(asked[4] >= 16, qPrintable(QString::number(asked[4])));
    QCOMPARE(sim.plan.focus(0).value_or(0), 4);
    for (int f : {1, 2, 5})
        QVERIFY(asked[4] > asked[std::size_t(f)]);
}

void PracticePlanTest::simulatedSlowHandStatisticsFocusAndDrawsAgree()
{
    // Ten runs of 20 tasks a hand at Intermediate following the weak fingers, then a run of still
    // fingers in which a held key was lifted before the thumb struck (22,996 ms). The statistics
    // name the weakest finger from the history's medians, the plan its focus from its smoothed
    // times: the same finger, the one the draws favoured, and the thumb's two times agree.
    Simulation sim;
    slowHand(sim.pianist);
    sim.core.setTimerInterval(1000);
    sim.plan.setFollowWeakFingers(true);
    std::array<int, 6> asked{};
    for (int r = 0; r < 10; ++r) {
        const std::array<int, 6> run = sim.run(false);
        for (int f = 1; f <= 5; ++f)
            asked[std::size_t(f)] += run[std::size_t(f)];
    }
    std::vector<HistoryFile::Played> strikes;
    for (int f = 1; f <= 5; ++f) {
        const auto more = repeated(4, {0, f, f, 1100});
        strikes.insert(strikes.end(), more.begin(), more.end());
    }
    strikes.push_back({0, 1, 1, 22996, false, true});
    sim.history.run(QStringLiteral("Ana"), strikes, sim.program.clock.time.toMSecsSinceEpoch() + 3600000,
                    QStringLiteral("stillFingers"));
    qInfo("ten runs, left hand asked 1: %d, 2: %d, 3: %d, 4: %d, 5: %d", asked[1], asked[2], asked[3], asked[4], asked[5]);
    // A finger is never asked twice running, so even in focus it gets at most every other task.
    QVERIFY2(asked[4] >= 0.3 * 200, qPrintable(QString::number(asked[4])));
    for (int f : {1, 2, 3, 5}) {
        QVERIFY2(asked[4] >= 1.5 * asked[std::size_t(f)],
                 qPrintable(QStringLiteral("finger 4 asked %1 times, finger %2 %3 times").arg(asked[4]).arg(f).arg(asked[std::size_t(f)])));
    }
    QCOMPARE(sim.plan.focus(0).value_or(0), 4);
    QVERIFY(!sim.plan.focus(1)); // the right hand's fingers are alike

    // The statistics window's figures, from the same file: every exercise, both hands.
    HistoryStore reader(sim.history.path, HistoryStore::Access::ReadOnly);
    QVERIFY(reader.open().ok);
    HistoryStore::Filter filter;
    filter.name = QStringLiteral("Ana");
    Statistics::Accumulator accumulator(reader.runs(filter), Statistics::Hands::Both);
    accumulator.leaveUntimed(Ties::liftedAnswers(reader, filter));
    QVERIFY(reader.forEachAnswer(filter, [&](const HistoryStore::AnswerRow& a) {
        accumulator.add(a);
        return true;
    }));
    const Statistics::Figures figures = accumulator.finish();
    QVERIFY2(figures.weakestFinger == std::make_pair(0, 4), qPrintable(figures.weakest));
    FingerConfidence confidence(reader);
    QVERIFY(confidence.load(QStringLiteral("Ana")));
    const PracticeOutlook outlook = practiceOutlook(confidence);
    QCOMPARE(outlook.focus[0].value_or(0), 4);
    QVERIFY(!outlook.focus[1]);
    QVERIFY2(outlook.focusText.contains(QStringLiteral("Left hand, finger 4: smoothed time")), qPrintable(outlook.focusText));
    // One finger, one time: the thumb's smoothed time is near its median, the lifted strike in neither.
    const double thumbMedian = *figures.fingers[0][0].medianMs;
    const double thumbSmoothed = *outlook.smoothedMs[0][0];
    qInfo("thumb: median %.0f ms, smoothed %.0f ms", thumbMedian, thumbSmoothed);
    QVERIFY2(std::abs(thumbSmoothed - thumbMedian) < 0.1 * thumbMedian, qPrintable(QString::number(thumbSmoothed)));
}

QTEST_GUILESS_MAIN(PracticePlanTest)
#include "unit_practiceplan.moc"
