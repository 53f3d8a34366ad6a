#include "cores/history/PracticePlan.h"
#include "cores/history/HistoryRecorder.h"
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
    };
    void run(const QString& name, const std::vector<Played>& answers, qint64 at = 1000)
    {
        HistoryStore store(path);
        QVERIFY(store.open().ok);
        HistoryStore::RunRow r;
        r.exercise = QStringLiteral("random");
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

    // Left thumb: 9 answers, then a tenth. Left index: the first correct answer starts the
    // smoothed time, each next moves it a tenth of the way. Another pianist's answers and keys
    // while a memory pattern showed do not count.
    std::vector<HistoryFile::Played> ana = repeated(9, {0, 1, 1, 300});
    ana.push_back({0, 2, 2, 100});
    ana.push_back({0, 2, 2, 200});
    ana.push_back({0, 2, 3, 50}); // wrong: counts for accuracy, not for the time
    ana.push_back({0, 2, 2, 900, true});
    history.run(QStringLiteral("Ana"), ana);
    history.run(QStringLiteral("Ben"), repeated(30, {0, 1, 1, 5000}), 2000);

    Plan p(history.path);
    FingerConfidence& c = p.plan.confidence();
    c.setTarget(200);
    QVERIFY(c.load(QStringLiteral("Ana")));
    QCOMPARE(c.answers(0, 1), 9);
    QVERIFY(!c.confidence(0, 1)); // under ten answers: nothing to say yet
    QCOMPARE(c.answers(0, 2), 3);
    QCOMPARE(*c.smoothedMs(0, 2), 110.0);
    QCOMPARE(*c.accuracy(0, 2), 2.0 / 3);
    QCOMPARE(c.confusions(0, 2, 3), 1);
    QVERIFY(!c.smoothedMs(1, 2)); // the right hand never played

    c.add(0, 1, 1, 300);
    QCOMPARE(*c.confidence(0, 1), 200.0 / 300);
    QVERIFY(!c.onTarget(0, 1));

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

    // Accuracy is over the last 50 answers only: 20 wrong ones pushed out by 50 right ones.
    Plan q(history.path);
    q.feed(1, 3, 20, 150, 20, 4);
    QCOMPARE(*q.plan.confidence().accuracy(1, 3), 0.0);
    QCOMPARE(*q.plan.confidence().confidence(1, 3), 0.0); // ten answers, none right: no confidence at all
    q.feed(1, 3, 50, 150);
    QCOMPARE(*q.plan.confidence().accuracy(1, 3), 1.0);
    QCOMPARE(q.plan.confidence().confusions(1, 3, 4), 0);
    QVERIFY(q.plan.confidence().onTarget(1, 3)); // 150 ms against the level's 1000 / 5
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
    QTest::newRow("one finger only: it, even on display")
        << QList<QList<int>>{{3, 20, 600, 5, 2}} << 3 << 3 << 3 << 3;
    QTest::newRow("a finger never asked weighs as a confident one")
        << QList<QList<int>>{{1, 20, 150, 0, 0}, {2, 20, 150, 0, 0}, {3, 20, 150, 0, 0}, {5, 20, 150, 0, 0}} << 1 << 5 << 0 << 0;
    QTest::newRow("nine answers are too few to judge") << QList<QList<int>>{{4, 9, 900, 5, 3}} << 1 << 5 << 0 << 0;
    QTest::newRow("the weakest in focus")
        << QList<QList<int>>{{1, 20, 150, 0, 0}, {2, 20, 150, 0, 0}, {3, 20, 150, 0, 0}, {4, 20, 300, 3, 3}, {5, 20, 150, 0, 0}}
        << 1 << 5 << 0 << 4;
    QTest::newRow("ties: the lower finger in focus")
        << QList<QList<int>>{{2, 20, 400, 0, 0}, {4, 20, 400, 0, 0}} << 1 << 5 << 0 << 2;
    QTest::newRow("confusion pair: after 4, its 3 back to back")
        << QList<QList<int>>{{1, 20, 150, 0, 0}, {2, 20, 150, 0, 0}, {3, 20, 150, 0, 0}, {4, 20, 150, 4, 3}, {5, 20, 150, 0, 0}}
        << 1 << 5 << 4 << 4;
    QTest::newRow("confusion pair: after 3, its 4")
        << QList<QList<int>>{{1, 20, 150, 0, 0}, {2, 20, 150, 0, 0}, {3, 20, 150, 0, 0}, {4, 20, 150, 4, 3}, {5, 20, 150, 0, 0}}
        << 1 << 5 << 3 << 4;
    QTest::newRow("tied confusions: each pair drilled")
        << QList<QList<int>>{{1, 20, 150, 0, 0}, {2, 20, 150, 3, 1}, {3, 20, 150, 0, 0}, {4, 20, 150, 3, 3}, {5, 20, 150, 0, 0}}
        << 1 << 5 << 1 << 2;
    QTest::newRow("the range bounds the draw and the focus")
        << QList<QList<int>>{{5, 20, 900, 5, 4}, {3, 20, 300, 0, 0}} << 2 << 4 << 2 << 3;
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
    p.plan.setLevel(1000); // target 200 ms
    for (const QList<int>& f : feeds)
        p.feed(0, f[0], f[1], f[2], f[3], f[4]);
    const Weights w = p.plan.weights(0, first, last, shown);

    QCOMPARE(p.plan.focus(0).value_or(0), focus);
    const auto pairs = p.plan.topConfusions(0);
    if (QByteArray(QTest::currentDataTag()).startsWith("tied"))
        QCOMPARE(pairs, (std::vector<std::pair<int, int>>{{2, 1}, {4, 3}}));
    double confidentWeight = 0;
    for (int f = 1; f <= 5; ++f) {
        const double weight = w[std::size_t(f - 1)];
        const bool drawable = f >= first && f <= last && (f != shown || first == last);
        QVERIFY2(drawable == (weight > 0), qPrintable(QStringLiteral("finger %1 weighs %2").arg(f).arg(weight)));
        if (!drawable)
            continue;
        const bool known = p.plan.confidence().confidence(0, f).has_value();
        const bool paired = std::any_of(pairs.begin(), pairs.end(), [&](const std::pair<int, int>& pr) {
            return (shown == pr.first && f == pr.second) || (shown == pr.second && f == pr.first);
        });
        if (paired)
            QCOMPARE(weight, PracticePlan::kPairWeight * (f == focus ? PracticePlan::kFocusWeight : 1.0));
        else if (f == focus)
            QVERIFY(weight >= PracticePlan::kFocusWeight);
        else if (!known || p.plan.confidence().onTarget(0, f))
            QCOMPARE(weight, 1.0); // no confidence yet, or on target: asked as often as the others
        else
            QVERIFY(weight > 1.0 && weight <= PracticePlan::kMostWeight);
        if (f != focus && !paired && weight == 1.0)
            confidentWeight = 1.0;
    }
    if (focus && focus != shown && confidentWeight > 0)
        QVERIFY(w[std::size_t(focus - 1)] >= 2 * confidentWeight);
    // The focus stays on its finger while it is below target, whatever else happens.
    if (focus) {
        p.feed(0, focus == 1 ? 2 : 1, 20, 900);
        p.plan.weights(0, first, last, 0);
        QCOMPARE(p.plan.focus(0).value_or(0), focus);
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
// finger 150 ms slower and 15% wrong (moving the middle finger instead) at first, better by a
// little every time it is asked.
struct Pianist {
    std::mt19937 engine{20261213};
    double weakExtra = 150;
    double weakWrong = 0.15;
    double levelWrong(int levelMs) const { return 0.01 + 90.0 / levelMs; }

    // The finger that moves and the time it takes.
    std::pair<int, int> play(int hand, int asked, int levelMs, bool levelMatters)
    {
        std::normal_distribution<double> jitter(0, 25);
        std::uniform_real_distribution<double> u(0, 1);
        double ms = 330 + jitter(engine);
        double wrong = levelMatters ? levelWrong(levelMs) : 0.01;
        const bool weak = hand == 0 && asked == 4;
        if (weak) {
            ms += weakExtra;
            wrong = std::max(wrong, weakWrong);
            weakExtra *= 0.985;
            weakWrong *= 0.985;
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
            if (side == Side::Left)
                ++asked[std::size_t(f)];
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

QTEST_GUILESS_MAIN(PracticePlanTest)
#include "unit_practiceplan.moc"
