#include "cores/still/StillCore.h"
#include "support/FakeProgram.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Every answer and held task the core tells, as one line each: "L4>4:5 held 3,5 lifts 5@250".
struct RecordingObserver final : AnswerObserver {
    QStringList lines;
    QList<RunInfo> runs;
    QList<int> totals;
    std::optional<HeldTask> pending;
    std::function<qint64()> clock;
    std::array<qint64, 2> liveAt{-1, -1};
    QList<qint64> msFromLive; // each answer's time from the moment its task went live, by the stamps
    void runStarted(const RunInfo& run) override { runs << run; }
    void taskShown(Side) override {}
    void taskLive(Side side, int delayMs) override { liveAt[std::size_t(side)] = clock() - delayMs; }
    void heldTask(const HeldTask& task) override { pending = task; }
    void answered(const Answer& a) override
    {
        QString line = QStringLiteral("%1%2>%3:%4")
                           .arg(a.side == Side::Left ? QLatin1Char('L') : QLatin1Char('R'))
                           .arg(a.asked.value_or(0))
                           .arg(a.released.value_or(0))
                           .arg(a.points);
        if (pending && pending->side == a.side) {
            QStringList held;
            for (int f : pending->held)
                held << QString::number(f);
            line += QStringLiteral(" held ") + held.join(QLatin1Char(','));
            for (const HeldTask::Lift& l : pending->lifts)
                line += QStringLiteral(" lift %1@%2").arg(l.finger).arg(l.ms);
        } else {
            line += QStringLiteral(" (no held task told)");
        }
        pending.reset();
        lines << line;
        msFromLive << clock() - a.delayMs - liveAt[std::size_t(a.side)];
    }
    void runEnded(int total) override { totals << total; }
};

// Draws: 0.7 → finger 4, 0.3 → 2, 0.1 → 1, 0.9 → 5 (of five candidates). Start draws the left
// hand first, so with the neighbours held the left strikes 4 holding 3 and 5, the right strikes 2
// holding 1 and 3; the left's next task is 1 holding 2.
struct Fixture : FakeProgram {
    explicit Fixture(StillOptions options = {}, std::vector<float> draws = {0.7f, 0.3f, 0.1f, 0.9f})
    {
        random.setValues(std::move(draws));
        settings.SoundFile = dir.file(QStringLiteral("XYL.WAV"));
        settings.LeftTaskCount = settings.RightTaskCount = 20;
        core = std::make_unique<StillCore>(services(), random, [this] { return now; });
        core->setOptions(options);
        observer.clock = [this] { return now; };
        core->setAnswerObserver(&observer);
    }
    ManualTimer& timer(Side side) { return *timers.created[std::size_t(side)]; }
    ManualTimer& settleTimer(Side side) { return *timers.created[2 + std::size_t(side)]; }

    // "L+3" left finger 3 down, "R-2" right 2 up, "Lp+4" a piano key, "Lp~4" a piano key let go
    // by the piano going away, "L+3/400" stamped 400 ms before it is handled; "tL" a tick of the
    // left timer, "sL" its settle timer; "@1250" the clock. A hand in position goes live kSettleMs
    // later: at its next key or its settle timer.
    void play(const QString& script)
    {
        for (const QString& step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (step.startsWith(QLatin1Char('@'))) {
                now = step.mid(1).toLongLong();
                continue;
            }
            const Side side = step.contains(QLatin1Char('L')) ? Side::Left : Side::Right;
            if (step.startsWith(QLatin1Char('t'))) {
                timer(side).fire();
                continue;
            }
            if (step.startsWith(QLatin1Char('s'))) {
                settleTimer(side).fire();
                continue;
            }
            const KeySource source = step.contains(QLatin1Char('p')) ? KeySource::Piano : KeySource::ComputerKey;
            const QStringList parts = step.split(QLatin1Char('/'));
            const int finger = parts[0].right(1).toInt();
            const int delay = parts.size() > 1 ? parts[1].toInt() : 0;
            if (step.contains(QLatin1Char('~')))
                core->keyGone(side, finger);
            else if (step.contains(QLatin1Char('+')))
                core->keyDown(side, finger, source, source == KeySource::Piano ? std::optional<int>(64) : std::nullopt, delay);
            else
                core->keyUp(side, finger, source, delay);
        }
    }

    qint64 now = 1000;
    RecordingObserver observer;
    std::unique_ptr<StillCore> core;
};

} // namespace

class StillCoreTest : public QObject {
    Q_OBJECT
private slots:
    void taskRules_data();
    void taskRules();
    void waitingHandSaysWhichHeldKeysAreMissing();
    void heldSetsFollowTheChoice_data();
    void heldSetsFollowTheChoice();
    void keysAlreadyDownAtStartHoldTheFirstTask();
    void timedFromTheStampsOfAHandlingDelayedByTheEndSound();
    void releasesAfterTheStrikeAreNoLifts_data();
    void releasesAfterTheStrikeAreNoLifts();
    void everyHeldKeyLetGoIsALiftKeptAndSaid();
    void everyFourthTaskIsFreeAndTimedTheSameWay();
    void runEndsAfterItsTasksWithOneLogEntry();
    void keyboardThatDropsHeldKeysIsNamedOnce();
};

void StillCoreTest::taskRules_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("leftLifts");

    QTest::newRow("held, then struck: full points") << "L+3 L+5 @1200 L+4 L-4" << QStringList{"L4>4:5 held 3,5"} << 0;
    QTest::newRow("ticks count only once the held keys are down")
        << "tL tL L+3 L+5 @1200 sL tL tL L+4 L-4" << QStringList{"L4>4:3 held 3,5"} << 0;
    QTest::newRow("lift before the strike: said, timed, no points")
        << "L+3 L+5 @1450 L-3 L+3 L+4 L-4" << QStringList{"L4>4:0 held 3,5 lift 3@250"} << 1;
    QTest::newRow("lift between the strike's press and release: the strike is void")
        << "L+3 L+5 @1200 L+4 @1300 L-5 L-4 L+5 L+4 L-4" << QStringList{"L4>4:0 held 3,5 lift 5@100"} << 1;
    QTest::newRow("holds let go after the strike: no lift of the next task")
        << "L+3 L+5 @1200 L+4 L-4 L-3 L-5" << QStringList{"L4>4:5 held 3,5"} << 0;
    QTest::newRow("strike before all held keys are down: nothing until struck again")
        << "L+3 L+4 L-4 L+5 @1200 L+4 L-4" << QStringList{"L4>4:5 held 3,5"} << 0;
    QTest::newRow("release of a held key before the task is held is no lift")
        << "L+3 L-3 L+3 L+5 @1200 L+4 L-4" << QStringList{"L4>4:5 held 3,5"} << 0;
    QTest::newRow("wrong finger: an answer without points, the hand moves on")
        << "L+3 L+5 @1200 L+1 L-1" << QStringList{"L4>1:0 held 3,5"} << 0;
    QTest::newRow("repeated press of a held and of the striking key: one answer")
        << "L+3 L+3 L+5 @1200 L+4 L+4 L-4 L-2" << QStringList{"L4>4:5 held 3,5"} << 0;
    QTest::newRow("a key released that was never pressed answers nothing") << "L+3 L+5 L-4 L-1" << QStringList{} << 0;
    QTest::newRow("both hands at once, each its own task and lifts")
        << "L+3 R+1 L+5 R+3 @1200 R-1 L+4 R+1 R+2 L-4 R-2"
        << QStringList{"L4>4:5 held 3,5", "R2>2:0 held 1,3 lift 1@0"} << 0;
    QTest::newRow("piano: the note-on strikes, the note-off of a held key lifts")
        << "Lp+3 Lp+5 @1200 Lp-5 Lp+5 Lp+4" << QStringList{"L4>4:0 held 3,5 lift 5@0"} << 1;
    QTest::newRow("in position but not yet for long: a strike is no answer")
        << "L+3 L+5 @1150 L+4 L-4 @1400 L+4 L-4" << QStringList{"L4>4:5 held 3,5"} << 0;
    QTest::newRow("a stray key down keeps the task from going live")
        << "L+3 L+5 L+1 @1500 L+4 L-4 L-1 @1700 L+4 L-4" << QStringList{"L4>4:5 held 3,5"} << 0;
    QTest::newRow("piano: a struck key's note-off answers nothing")
        << "Lp+3 Lp+5 @1200 Lp+4 Lp-4 Lp-3" << QStringList{"L4>4:5 held 3,5"} << 0;
    // A piano that goes away is no finger lifting: its keys are up, nothing more.
    QTest::newRow("piano gone while holding: no lift, and a strike with nothing held answers nothing")
        << "Lp+3 Lp+5 @1200 sL Lp~3 Lp~5 L+4 L-4 Lp+4" << QStringList{} << 0;
    QTest::newRow("piano gone: the task's points start again once its keys are held again")
        << "Lp+3 Lp+5 @1200 sL tL tL tL Lp~3 Lp~5 Lp+3 Lp+5 @1400 Lp+4" << QStringList{"L4>4:5 held 3,5"} << 0;
    QTest::newRow("piano gone after a lift: the lift stands")
        << "Lp+3 Lp+5 @1450 Lp-3 Lp+3 Lp~3 Lp~5 L+3 L+5 @1650 L+4 L-4" << QStringList{"L4>4:0 held 3,5 lift 3@250"} << 1;
    QTest::newRow("piano gone before the task was held: nothing to undo")
        << "Lp+3 Lp~3 L+3 L+5 @1200 L+4 L-4" << QStringList{"L4>4:5 held 3,5"} << 0;
    QTest::newRow("a key the piano never held going with it changes nothing")
        << "L+3 L+5 Lp~4 @1200 L+4 L-4" << QStringList{"L4>4:5 held 3,5"} << 0;
}

void StillCoreTest::taskRules()
{
    QFETCH(QString, script);
    QFETCH(QStringList, answers);
    QFETCH(int, leftLifts);
    Fixture f;
    f.core->Start();
    QCOMPARE(f.core->striking(Side::Left), 4);
    QCOMPARE(f.core->striking(Side::Right), 2);
    f.play(script);
    QCOMPARE(f.observer.lines, answers);
    QCOMPARE(f.core->liftCount(Side::Left), leftLifts);
    QCOMPARE(f.core->TotalScore(), f.core->LeftScore() + f.core->RightScore());
}

void StillCoreTest::waitingHandSaysWhichHeldKeysAreMissing()
{
    Fixture f;
    f.core->Start();
    QCOMPARE(f.core->view(Side::Left).status, QStringLiteral("Hold 3 and 5 down"));
    QCOMPARE(f.core->view(Side::Left).finger, QStringLiteral("4"));
    f.play("L+5");
    QCOMPARE(f.core->view(Side::Left).status, QStringLiteral("Hold 3 down"));
    QVERIFY(!f.core->isArmed(Side::Left));
    QVERIFY(!f.timer(Side::Left).isActive());
    f.play("L+3");
    QVERIFY(!f.core->isArmed(Side::Left)); // in position, not yet for long
    QVERIFY(!f.timer(Side::Left).isActive());
    f.play("@1200 sL");
    QVERIFY(f.core->isArmed(Side::Left));
    QVERIFY(f.timer(Side::Left).isActive());
    QCOMPARE(f.core->view(Side::Left).status, QStringLiteral("Holding 3 and 5"));
    // The lift is said at once, naming the key to press again.
    f.play("L-3");
    QCOMPARE(f.core->view(Side::Left).status, QStringLiteral("Lifted 3: hold it down again"));
    QVERIFY(f.core->wasLifted(Side::Left));
    f.play("L+3");
    QCOMPARE(f.core->view(Side::Left).status, QStringLiteral("Held again: no points this task"));
    // The other hand is untouched.
    QCOMPARE(f.core->view(Side::Right).status, QStringLiteral("Hold 1 and 3 down"));

    // The piano goes away under held keys: asked for again, no lift said, the clock stopped.
    f.play("Rp+1 Rp+3");
    QCOMPARE(f.core->view(Side::Right).status, QStringLiteral("Holding 1 and 3"));
    f.play("tR Rp~1 Rp~3");
    QCOMPARE(f.core->view(Side::Right).status, QStringLiteral("Hold 1 and 3 down"));
    QCOMPARE(f.core->view(Side::Right).points, QStringLiteral("5"));
    QVERIFY(!f.core->isArmed(Side::Right));
    QVERIFY(!f.core->wasLifted(Side::Right));
    QVERIFY(!f.timer(Side::Right).isActive());
    QCOMPARE(f.core->liftCount(Side::Right), 0);
}

void StillCoreTest::heldSetsFollowTheChoice_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QList<int>>("chosenLeft");
    QTest::addColumn<std::vector<float>>("draws");
    QTest::addColumn<QList<int>>("strikes"); // the left hand's first three strikes
    QTest::addColumn<QList<int>>("held");    // held at each, as masks

    const auto m = [](std::initializer_list<int> fingers) {
        int mask = 0;
        for (int f : fingers)
            mask |= 1 << f;
        return mask;
    };
    // The right hand draws once, second, at Start; every later draw is the left hand's.
    QTest::newRow("neighbours, the thumb and little finger have one")
        << int(HeldChoice::Neighbours) << QList<int>{} << std::vector<float>{0.0f, 0.5f, 0.9f, 0.5f, 0.5f, 0.5f}
        << QList<int>{1, 5, 3} << QList<int>{m({2}), m({4}), m({2, 4})};
    QTest::newRow("all others")
        << int(HeldChoice::AllOthers) << QList<int>{} << std::vector<float>{0.3f, 0.5f, 0.9f, 0.3f}
        << QList<int>{2, 5, 2} << QList<int>{m({1, 3, 4, 5}), m({1, 2, 3, 4}), m({1, 3, 4, 5})};
    // Strikes come from the fingers not held, never the same twice: 0.0 twice redraws.
    QTest::newRow("chosen set: strikes from the rest, no repeat")
        << int(HeldChoice::Chosen) << QList<int>{2, 3} << std::vector<float>{0.0f, 0.5f, 0.0f, 0.5f, 0.5f, 0.99f}
        << QList<int>{1, 4, 5} << QList<int>{m({2, 3}), m({2, 3}), m({2, 3})};
}

void StillCoreTest::heldSetsFollowTheChoice()
{
    QFETCH(int, choice);
    QFETCH(QList<int>, chosenLeft);
    QFETCH(std::vector<float>, draws);
    QFETCH(QList<int>, strikes);
    QFETCH(QList<int>, held);
    StillOptions options;
    options.choice = HeldChoice(choice);
    if (!chosenLeft.isEmpty())
        options.chosen[0] = chosenLeft;
    Fixture f(options, draws);
    f.core->Start();
    for (qsizetype i = 0; i < strikes.size(); ++i) {
        QCOMPARE(f.core->striking(Side::Left), strikes[i]);
        QCOMPARE(int(f.core->heldMask(Side::Left)), held[i]);
        // Wrong answers move on just as well and need no held keys to be let go.
        for (int finger = 1; finger <= 5; ++finger) {
            if (held[i] & (1 << finger))
                f.core->keyDown(Side::Left, finger, KeySource::Piano, 64);
        }
        f.now += 300; // in position long enough
        f.core->keyDown(Side::Left, strikes[i], KeySource::Piano, 64);
        for (int finger = 1; finger <= 5; ++finger)
            f.core->keyUp(Side::Left, finger, KeySource::Piano);
    }
}

void StillCoreTest::keysAlreadyDownAtStartHoldTheFirstTask()
{
    Fixture f;
    f.play("L+3 L+5");
    QVERIFY(f.observer.lines.isEmpty()); // no run yet: keys are only noted
    f.core->Start();
    f.play("@1200 sL sR");
    QVERIFY(f.core->isArmed(Side::Left));
    QVERIFY(!f.core->isArmed(Side::Right));
    f.play("L+4 L-4");
    QCOMPARE(f.observer.lines, QStringList{"L4>4:5 held 3,5"});
}

void StillCoreTest::runEndsAfterItsTasksWithOneLogEntry()
{
    StillOptions options;
    options.choice = HeldChoice::Chosen;
    options.chosen = {QList<int>{2}, QList<int>{4, 5}};
    Fixture f(options, {0.0f, 0.0f, 0.5f, 0.5f});
    f.settings.UserName = QStringLiteral("Ana");
    f.settings.LeftTaskCount = f.settings.RightTaskCount = 2;
    f.core->Start();
    QCOMPARE(f.observer.runs.size(), 1);
    QCOMPARE(f.observer.runs[0].exercise, QStringLiteral("stillFingers"));
    QCOMPARE(f.observer.runs[0].leftFingers, QStringLiteral("2"));
    QCOMPARE(f.observer.runs[0].rightFingers, QStringLiteral("4,5"));
    // Left: 1 then 4 (held 2); right: 1 then 2 (held 4 and 5).
    f.play("L+2 @1200 L+1 L-1 R+4 R+5 @1400 R+1 R-1 sL tL L+4 L-4");
    QVERIFY(f.core->hasEnded(Side::Left));
    QVERIFY(f.observer.totals.isEmpty());
    QVERIFY(f.logBytes().isEmpty());
    f.play("@1600 R+1 R-1"); // a wrong finger still ends the hand's run
    QVERIFY(f.core->hasEnded(Side::Right));
    QCOMPARE(f.observer.totals, QList<int>{14});
    QCOMPARE(f.logBytes(), QByteArray("03-05 09:07:04\r\nAna\r\nStill fingers 2 tasks\r\n14  points\r\n\r\n"));
    // Keys after the end change nothing.
    f.play("L+2 L+1 L-1");
    QCOMPARE(f.observer.lines.size(), 4);
    QCOMPARE(f.sound.played.size(), 3); // the start and each hand's end
}

void StillCoreTest::keyboardThatDropsHeldKeysIsNamedOnce()
{
    StillOptions options;
    options.choice = HeldChoice::AllOthers;
    Fixture f(options);
    QSignalSpy limit(f.core.get(), &StillCore::keyboardLimit);
    f.core->Start();
    // Left strikes 4, holding 1, 2, 3 and 5; the keyboard passes three of them, never 5's press.
    f.play("L+1 L+2 L+3 L-3 L+3 L-2 L+2");
    QCOMPARE(limit.size(), 0); // looking for a key is not yet a dropped key
    f.play("L-1 L+1 L-3 L+3");
    QCOMPARE(limit.size(), 1);
    QVERIFY(limit[0][0].toString().contains(QStringLiteral("finger 5")));
    QVERIFY(limit[0][0].toString().contains(QStringLiteral("at most 3")));
    f.play("L-1 L+1 L-2 L+2");
    QCOMPARE(limit.size(), 1);

    // A piano's keys all arrive: nothing to say however long the search.
    Fixture piano(options);
    QSignalSpy none(piano.core.get(), &StillCore::keyboardLimit);
    piano.core->Start();
    piano.play("Lp+1 Lp+2 Lp+3 Lp-3 Lp+3 Lp-2 Lp+2 Lp-1 Lp+1 Lp-1 Lp+1 Lp-3 Lp+3");
    QCOMPARE(none.size(), 0);
}

void StillCoreTest::releasesAfterTheStrikeAreNoLifts_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("leftLifts");
    // All others held: the left strikes 4 holding 1, 2, 3 and 5, then 1 holding 2, 3, 4 and 5, whose
    // held keys are all down the moment 4 is struck. The pianist lets go of everything, 1 first.
    QTest::newRow("let go after the strike, one key after another")
        << "Lp+1 Lp+2 Lp+3 Lp+5 @1200 Lp+4 @1380 Lp-1 @1480 Lp-2 Lp-3 Lp-4 Lp-5" << QStringList{"L4>4:5 held 1,2,3,5"} << 0;
    QTest::newRow("let go of all but the new task's keys, then of them")
        << "Lp+1 Lp+2 Lp+3 Lp+5 @1200 Lp+4 @1300 Lp-1 @1499 Lp-2" << QStringList{"L4>4:5 held 1,2,3,5"} << 0;
    // The same hand kept in position: the new task goes live, and a release then is a lift.
    QTest::newRow("kept in position: the new task goes live and its release is a lift")
        << "Lp+1 Lp+2 Lp+3 Lp+5 @1200 Lp+4 @1300 Lp-1 @1500 Lp-2 Lp+2 Lp+1"
        << QStringList{"L4>4:5 held 1,2,3,5", "L1>1:0 held 2,3,4,5 lift 2@0"} << 1;
}

void StillCoreTest::releasesAfterTheStrikeAreNoLifts()
{
    QFETCH(QString, script);
    QFETCH(QStringList, answers);
    QFETCH(int, leftLifts);
    StillOptions options;
    options.choice = HeldChoice::AllOthers;
    Fixture f(options);
    f.core->Start();
    f.play(script);
    QCOMPARE(f.observer.lines, answers);
    QCOMPARE(f.core->liftCount(Side::Left), leftLifts);
}

void StillCoreTest::everyHeldKeyLetGoIsALiftKeptAndSaid()
{
    StillOptions options;
    options.choice = HeldChoice::AllOthers;
    Fixture f(options);
    f.core->Start();
    f.play("L+1 L+2 L+3 L+5 @1200 sL @1300 L-1 @1310 L-2 @1320 L-3 @1330 L-5");
    QCOMPARE(f.core->view(Side::Left).status, QStringLiteral("Lifted 1, 2, 3 and 5: hold them again"));
    QCOMPARE(f.core->liftCount(Side::Left), 4);
    f.play("@1400 L+1 L+2 L+3 L+5");
    QCOMPARE(f.core->view(Side::Left).status, QStringLiteral("Held again: no points this task"));
    f.play("L+4 L-4");
    QCOMPARE(f.observer.lines, QStringList{"L4>4:0 held 1,2,3,5 lift 1@100 lift 2@110 lift 3@120 lift 5@130"});
}

void StillCoreTest::timedFromTheStampsOfAHandlingDelayedByTheEndSound()
{
    // The right hand's task waits for its held 3 while the program is busy (the left's end sound
    // plays blocking): 3 went down at 1100, the strike at 1500, both handled at 3000.
    Fixture f;
    f.core->Start();
    f.play("Rp+1 @3000 Rp+3/1900 Rp+2/1500");
    QCOMPARE(f.observer.lines, QStringList{"R2>2:5 held 1,3"});
    QCOMPARE(f.observer.liveAt[1], qint64(1300));
    QCOMPARE(f.observer.msFromLive, QList<qint64>{200});
}

void StillCoreTest::everyFourthTaskIsFreeAndTimedTheSameWay()
{
    Fixture f({}, {0.7f, 0.3f, 0.1f, 0.9f, 0.3f, 0.1f});
    f.core->Start();
    // Three held tasks of the left: 4 (3, 5 held), 1 (2 held), 5 (4 held).
    for (const char* script : {"Lp+3 Lp+5 @1200 Lp+4 @1250 Lp-3 Lp-4 Lp-5", "@1300 Lp+2 @1500 Lp+1 @1550 Lp-1 Lp-2",
                               "@1600 Lp+4 @1800 Lp+5 @1850 Lp-4 Lp-5"})
        f.play(script);
    QCOMPARE(f.observer.lines.size(), 3);
    QCOMPARE(f.core->taskNumber(Side::Left), 4);
    QCOMPARE(f.core->striking(Side::Left), 2);
    QCOMPARE(int(f.core->heldMask(Side::Left)), 0);
    QVERIFY(f.core->isFree(Side::Left));
    QCOMPARE(f.core->view(Side::Left).status, QStringLiteral("Free: no key held"));
    // A key left down keeps the free task waiting, as a held task waits for its position.
    f.play("@1900 Lp+3");
    QCOMPARE(f.core->view(Side::Left).status, QStringLiteral("Let go of 3"));
    f.play("@2000 Lp-3 @2150 Lp+2");
    QVERIFY(!f.core->isArmed(Side::Left));
    f.play("Lp-2 @2500 Lp+2");
    QCOMPARE(f.observer.lines.last(), QStringLiteral("L2>2:5 held "));
    QCOMPARE(f.observer.msFromLive.last(), qint64(2500 - 2150 - 200));
    QVERIFY(!f.core->isFree(Side::Left)); // the fifth holds again
    QVERIFY(f.core->heldMask(Side::Left) != 0);
}

QTEST_GUILESS_MAIN(StillCoreTest)
#include "unit_stillcore.moc"
