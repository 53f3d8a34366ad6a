#include "settings/Module1.h"
#include "log/ResultsLog.h"
#include "cores/random/RandomCore.h"
#include "support/FakeProgram.h"
#include "support/TempProgramDir.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// One random test with fake time, chance, sound and timers, logging to a real file.
struct Fixture : FakeProgram {
    explicit Fixture(std::vector<float> draws = {0.1f, 0.3f, 0.5f, 0.7f, 0.9f})
    {
        random.setValues(std::move(draws));
        settings.LeftTaskCount = settings.RightTaskCount = 20;
        settings.LeftFingerSpan = settings.RightFingerSpan = QStringLiteral("5");
        settings.LeftFirstFinger = settings.RightFirstFinger = QStringLiteral("1");
        settings.SoundFile = dir.file(QStringLiteral("XYL.WAV"));
        core = std::make_unique<RandomCore>(services(), random);
    }
    ManualTimer& timer(Side side) { return *timers.created[std::size_t(side)]; }
    int finger(Side side) const { return core->view(side).finger.toInt(); }
    void answer(Side side, bool correct)
    {
        const int asked = finger(side);
        core->keyReleased(side, correct ? asked : (asked % 5) + 1);
    }
    void tick(Side side, int n)
    {
        for (int i = 0; i < n; ++i)
            timer(side).fire();
    }

    std::unique_ptr<RandomCore> core;
};

} // namespace

class RandomCoreTest : public QObject {
    Q_OBJECT
private slots:
    void drawStaysInCombinationAndNeverRepeatsTheFingerShown_data();
    void drawStaysInCombinationAndNeverRepeatsTheFingerShown();
    void redrawOfTheShownFingerLoopsWithoutRecursion();
    void ticksLowerThePointsAndStopAtZero();
    void correctKeyScoresFiveMinusTicks_data();
    void correctKeyScoresFiveMinusTicks();
    void keyIsChargedTheTicksDueWhenItWasStamped_data();
    void keyIsChargedTheTicksDueWhenItWasStamped();
    void everyKeyMovesTheHandOnButOnlyTheRightOneScores();
    void lastTaskEarnsNoPoints();
    void finishedRunWritesExactlyOneEntry();
    void taskCountOfZeroEndsBothHandsAtStart();
    void countLoweredDuringRunEndsHandAtNextAnswer();
    void keyBeforeFirstStartStartsThatHandWithoutSound();
    void startKeepsScoreDisplaysAndResetClearsOnlyThem();
    void failedLogAppendIsReportedAndRunGoesOn_data();
    void failedLogAppendIsReportedAndRunGoesOn();
    void nameWithLineBreaksStaysOneLineOfTheEntry();
    void scoreOverflowSkipsScoringButNotTheNextTask();
};

void RandomCoreTest::drawStaysInCombinationAndNeverRepeatsTheFingerShown_data()
{
    QTest::addColumn<QString>("span");
    QTest::addColumn<QString>("first");
    QTest::newRow("all five") << "5" << "1";
    QTest::newRow("2,3,4") << "3" << "2";
    QTest::newRow("4,5 alternate") << "2" << "4";
    QTest::newRow("1,2 alternate") << "2" << "1";
}

void RandomCoreTest::drawStaysInCombinationAndNeverRepeatsTheFingerShown()
{
    QFETCH(QString, span);
    QFETCH(QString, first);
    // The real generator under a clock that never moves: the counter mixed into its seed must
    // still give different draws.
    Fixture f;
    ClockSeededRandom random(f.clock);
    RandomCore core(ExerciseServices{f.settings, f.sound, f.log, f.timers.factory()}, random);
    f.settings.LeftTaskCount = 400;
    f.settings.LeftFingerSpan = span;
    f.settings.LeftFirstFinger = first;
    core.Start();

    const int lo = first.toInt();
    const int hi = lo + span.toInt() - 1;
    QSet<int> seen;
    QString previous;
    for (int i = 0; i < 399; ++i) {
        const QString shown = core.view(Side::Left).finger;
        const int finger = shown.toInt();
        QVERIFY2(finger >= lo && finger <= hi, qPrintable(shown));
        QVERIFY2(shown != previous, "the same finger was asked twice in a row");
        seen.insert(finger);
        previous = shown;
        core.keyReleased(Side::Left, 0);
    }
    QCOMPARE(seen.size(), span.toInt());
}

void RandomCoreTest::redrawOfTheShownFingerLoopsWithoutRecursion()
{
    // A generator stuck on one value for a long time (a coarse clock reseeding it) must neither
    // overflow the stack nor count the redraws as tasks.
    std::vector<float> draws(200000, 0.0f); // finger 1
    draws.push_back(0.5f);                   // finger 3
    Fixture f(draws);
    f.core->Start(); // left takes the first draw: 1; right redraws past all the 1s
    QCOMPARE(f.core->view(Side::Left).finger, QStringLiteral("1"));
    QCOMPARE(f.core->view(Side::Right).finger, QStringLiteral("1"));
    f.random.setValues(draws);
    f.core->keyReleased(Side::Left, 5);
    QCOMPARE(f.core->view(Side::Left).finger, QStringLiteral("3"));
    QCOMPARE(f.core->LeftTaskNumber(), qint16(2));
}

void RandomCoreTest::ticksLowerThePointsAndStopAtZero()
{
    Fixture f;
    f.core->Start();
    QVERIFY(f.timer(Side::Left).isActive());
    QCOMPARE(f.core->view(Side::Left).points, QStringLiteral("5"));
    QStringList shown;
    for (int i = 0; i < 5; ++i) {
        f.tick(Side::Left, 1);
        shown << f.core->view(Side::Left).points;
    }
    QCOMPARE(shown, QStringList({"4", "3", "2", "1", "0"}));
    QVERIFY(!f.timer(Side::Left).isActive());
    QCOMPARE(f.core->LeftTicks(), qint16(5));
    // The right hand's timer is its own.
    QCOMPARE(f.core->view(Side::Right).points, QStringLiteral("5"));
    QVERIFY(f.timer(Side::Right).isActive());
    // The points label keeps its value until the new task's first tick.
    f.answer(Side::Left, true);
    QCOMPARE(f.core->view(Side::Left).points, QStringLiteral("0"));
    QVERIFY(f.timer(Side::Left).isActive());
    f.tick(Side::Left, 1);
    QCOMPARE(f.core->view(Side::Left).points, QStringLiteral("4"));
}

void RandomCoreTest::correctKeyScoresFiveMinusTicks_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("points");
    QTest::newRow("before the first tick") << 0 << 5;
    QTest::newRow("after three ticks") << 3 << 2;
    QTest::newRow("after five ticks") << 5 << 0;
    QTest::newRow("ticks after the fifth are not counted") << 8 << 0;
}

void RandomCoreTest::correctKeyScoresFiveMinusTicks()
{
    QFETCH(int, ticks);
    QFETCH(int, points);
    Fixture f;
    f.core->Start();
    f.tick(Side::Right, std::min(ticks, 5));
    // The timer stops itself at the fifth tick, and the fake one then ignores fire(): a tick that
    // still arrives (queued before the stop) reaches the core directly.
    for (int late = 5; late < ticks; ++late)
        f.core->ddodavanje();
    QCOMPARE(int(f.core->RightTicks()), std::min(ticks, 5));
    QCOMPARE(f.core->view(Side::Right).points, QString::number(5 - std::min(ticks, 5)));
    f.answer(Side::Right, true);
    QCOMPARE(int(f.core->RightScore()), points);
    QCOMPARE(int(f.core->TotalScore()), points);
    QCOMPARE(f.core->view(Side::Right).score, QString::number(points));
    QCOMPARE(f.core->totalText(), QString::number(points));
    QCOMPARE(int(f.core->LeftScore()), 0);
}

void RandomCoreTest::keyIsChargedTheTicksDueWhenItWasStamped_data()
{
    // A busy program handles a key, or a tick, later than it came: the key is charged the ticks
    // that were due when the input device stamped it, not those delivered before it was handled.
    QTest::addColumn<int>("levelChangeAtMs"); // 0: none; else the level goes to 3000 ms then
    QTest::addColumn<int>("sinceStartMs");    // by the timer's clock when the key is handled
    QTest::addColumn<int>("delivered");       // ticks the core was given by then
    QTest::addColumn<int>("delayMs");         // how long before that the key was stamped
    QTest::addColumn<int>("points");
    QTest::newRow("a tick delivered after the key was stamped") << 0 << 1010 << 1 << 20 << 5;
    QTest::newRow("a tick due before the stamp, not delivered yet") << 0 << 1030 << 0 << 20 << 4;
    QTest::newRow("two ticks delivered while the key waited") << 0 << 2300 << 2 << 1400 << 5;
    QTest::newRow("stamped before the task was on screen") << 0 << 5 << 0 << 50 << 5;
    QTest::newRow("stamped just before the fifth tick stopped the count") << 0 << 5010 << 5 << 20 << 1;
    QTest::newRow("stamped after the count ran out") << 0 << 9000 << 5 << 100 << 0;
    QTest::newRow("the level changed during the task") << 1500 << 3100 << 1 << 200 << 4;
    QTest::newRow("a tick of the new level due before the stamp") << 1500 << 3100 << 1 << 50 << 3;
}

void RandomCoreTest::keyIsChargedTheTicksDueWhenItWasStamped()
{
    QFETCH(int, levelChangeAtMs);
    QFETCH(int, sinceStartMs);
    QFETCH(int, delivered);
    QFETCH(int, delayMs);
    QFETCH(int, points);
    Fixture f;
    ManualTimer& timer = f.timer(Side::Left);
    timer.sinceStartMs = 0; // a timer that knows its time, as the real one does
    f.core->Start();
    int ticked = 0;
    if (levelChangeAtMs > 0) {
        f.tick(Side::Left, 1);
        ++ticked;
        timer.sinceStartMs = levelChangeAtMs;
        f.core->setTimerInterval(3000); // the period starts afresh; the tick so far stays counted
        QCOMPARE(timer.sinceStartMs, qint64(0));
    }
    timer.sinceStartMs = sinceStartMs;
    f.tick(Side::Left, delivered - ticked);
    QCOMPARE(int(f.core->LeftTicks()), delivered);
    const int asked = f.finger(Side::Left);
    f.core->keyReleased(Side::Left, asked, std::nullopt, delayMs);
    QCOMPARE(int(f.core->LeftScore()), points);
    QCOMPARE(int(f.core->TotalScore()), points);
}

void RandomCoreTest::everyKeyMovesTheHandOnButOnlyTheRightOneScores()
{
    Fixture f;
    f.core->Start();
    const QString before = f.core->view(Side::Left).finger;
    f.answer(Side::Left, false);
    QCOMPARE(int(f.core->LeftScore()), 0);
    QCOMPARE(f.core->LeftTaskNumber(), qint16(2));
    QVERIFY(f.core->view(Side::Left).finger != before);
    QCOMPARE(f.core->RightTaskNumber(), qint16(1)); // the other hand is untouched
}

void RandomCoreTest::lastTaskEarnsNoPoints()
{
    // A run's points come from the tasks before the last: the last answer only ends the hand.
    Fixture f;
    f.settings.LeftTaskCount = f.settings.RightTaskCount = 3;
    f.core->Start();
    f.answer(Side::Left, true);
    f.answer(Side::Left, true);
    QCOMPARE(int(f.core->LeftScore()), 10);
    f.answer(Side::Left, true); // answers task 3 of 3
    QCOMPARE(int(f.core->LeftScore()), 10);
    QVERIFY(f.core->hasEnded(Side::Left));
    QCOMPARE(f.core->view(Side::Left).finger, QString());
}

void RandomCoreTest::finishedRunWritesExactlyOneEntry()
{
    Fixture f;
    f.settings.LeftTaskCount = f.settings.RightTaskCount = 3;
    f.settings.UserName = QStringLiteral("Ana");
    f.core->Start();
    QCOMPARE(f.sound.played, QStringList{f.settings.SoundFile});
    for (int i = 0; i < 3; ++i)
        f.answer(Side::Left, true); // 5 + 5 + last
    QCOMPARE(f.sound.played.size(), 2);
    QVERIFY(!f.dir.exists(QStringLiteral("Results Log.TXT"))); // the right hand is still going
    f.answer(Side::Right, true);
    f.tick(Side::Right, 2);
    f.answer(Side::Right, true);
    f.answer(Side::Right, false);
    QCOMPARE(f.sound.played.size(), 3);
    const QByteArray entry = "03-05 09:07:04\r\nAna\r\nRandom 3 tasks\r\n18  points\r\n\r\n";
    QCOMPARE(f.logBytes(), entry);

    // Keys of finished hands change nothing: no sound, no second entry.
    for (int finger = 1; finger <= 5; ++finger) {
        f.core->keyReleased(Side::Left, finger);
        f.core->keyReleased(Side::Right, finger);
    }
    QCOMPARE(f.logBytes(), entry);
    QCOMPARE(f.sound.played.size(), 3);

    // The next run appends after the first, untouched.
    f.core->Start();
    for (int i = 0; i < 3; ++i) {
        f.answer(Side::Left, false);
        f.answer(Side::Right, false);
    }
    QCOMPARE(f.logBytes(), entry + "03-05 09:07:04\r\nAna\r\nRandom 3 tasks\r\n0  points\r\n\r\n");
}

void RandomCoreTest::taskCountOfZeroEndsBothHandsAtStart()
{
    Fixture f;
    f.settings.LeftTaskCount = f.settings.RightTaskCount = 0;
    f.core->Start();
    QCOMPARE(f.sound.played.size(), 3); // start, left end, right end
    QVERIFY(f.core->hasEnded(Side::Left) && f.core->hasEnded(Side::Right));
    QCOMPARE(f.logBytes(), QByteArray("03-05 09:07:04\r\n\r\nRandom 0 tasks\r\n0  points\r\n\r\n"));
}

void RandomCoreTest::countLoweredDuringRunEndsHandAtNextAnswer()
{
    Fixture f;
    f.core->Start();
    for (int i = 0; i < 6; ++i)
        f.answer(Side::Left, true);
    QCOMPARE(f.core->LeftTaskNumber(), qint16(7));
    f.settings.LeftTaskCount = f.settings.RightTaskCount = 5;
    f.answer(Side::Left, true);
    QVERIFY(f.core->hasEnded(Side::Left));
    QCOMPARE(int(f.core->LeftScore()), 30); // the answer past the count scores nothing
}

void RandomCoreTest::keyBeforeFirstStartStartsThatHandWithoutSound()
{
    Fixture f;
    QCOMPARE(f.core->view(Side::Left).finger, QStringLiteral("L"));
    f.core->keyReleased(Side::Left, 1);
    QVERIFY(f.sound.played.isEmpty());
    QCOMPARE(int(f.core->LeftScore()), 0);
    QCOMPARE(f.core->LeftTaskNumber(), qint16(1));
    QVERIFY(f.core->view(Side::Left).finger.toInt() >= 1);
    QCOMPARE(f.core->view(Side::Right).finger, QStringLiteral("R"));
    QVERIFY(!f.timer(Side::Right).isActive());
}

void RandomCoreTest::startKeepsScoreDisplaysAndResetClearsOnlyThem()
{
    Fixture f;
    f.core->Start();
    f.answer(Side::Left, true);
    f.answer(Side::Right, true);
    f.core->Reset();
    QCOMPARE(f.core->view(Side::Left).score, QStringLiteral("0"));
    QCOMPARE(f.core->view(Side::Right).score, QStringLiteral("0"));
    QCOMPARE(f.core->totalText(), QStringLiteral("0"));
    QCOMPARE(int(f.core->TotalScore()), 10); // the scores themselves stay
    f.answer(Side::Left, true);
    QCOMPARE(f.core->view(Side::Left).score, QStringLiteral("10"));
    QCOMPARE(f.core->totalText(), QStringLiteral("15"));

    f.core->Start();
    QCOMPARE(int(f.core->TotalScore()), 0);
    QCOMPARE(f.core->totalText(), QStringLiteral("15")); // until the next correct answer
    f.answer(Side::Right, true);
    QCOMPARE(f.core->totalText(), QStringLiteral("5"));
}

void RandomCoreTest::failedLogAppendIsReportedAndRunGoesOn_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("a folder where the log should be") << "folder";
    QTest::newRow("a full disk") << "/dev/full";
}

void RandomCoreTest::failedLogAppendIsReportedAndRunGoesOn()
{
    QFETCH(QString, obstacle);
    Fixture f;
    const QString logPath = f.dir.file(QStringLiteral("Results Log.TXT"));
    if (obstacle == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(logPath));
    else
        QVERIFY(QFile::link(obstacle, logPath));
    QSignalSpy failures(f.core.get(), &ExerciseCore::logFailed);
    f.settings.LeftTaskCount = f.settings.RightTaskCount = 1;
    f.core->Start();
    f.answer(Side::Left, true);
    f.answer(Side::Right, true);
    QCOMPARE(failures.size(), 1);
    const QString message = failures.at(0).at(0).toString();
    QVERIFY2(message.contains(QDir::toNativeSeparators(logPath)), qPrintable(message));
    QVERIFY2(message.count(QLatin1Char('\n')) >= 2, qPrintable(message)); // a reason follows the path
    QVERIFY(f.core->hasEnded(Side::Left) && f.core->hasEnded(Side::Right));
    // And the program can still start a new run.
    f.core->Start();
    QVERIFY(!f.core->hasEnded(Side::Left));
}

void RandomCoreTest::nameWithLineBreaksStaysOneLineOfTheEntry()
{
    Fixture f;
    f.settings.LeftTaskCount = f.settings.RightTaskCount = 0;
    f.settings.UserName = QStringLiteral("Ana\r\nMaria\tB");
    f.core->Start();
    QCOMPARE(f.logBytes(), QByteArray("03-05 09:07:04\r\nAna  Maria B\r\nRandom 0 tasks\r\n0  points\r\n\r\n"));
}

void RandomCoreTest::scoreOverflowSkipsScoringButNotTheNextTask()
{
    // Scores are 16-bit; a count typed as 32767 could in principle push one past its range.
    Fixture f;
    f.settings.LeftTaskCount = f.settings.RightTaskCount = 32767;
    f.core->Start();
    for (int i = 0; i < 6560; ++i)
        f.answer(Side::Left, true);
    QCOMPARE(int(f.core->LeftScore()), 32765 + 0); // 6553 answers * 5 = 32765, then no room for 5
    const qint16 before = f.core->LeftTaskNumber();
    f.answer(Side::Left, true);
    QCOMPARE(int(f.core->LeftScore()), 32765);
    QCOMPARE(f.core->LeftTaskNumber(), qint16(before + 1));
}

QTEST_GUILESS_MAIN(RandomCoreTest)
#include "unit_randomcore.moc"
