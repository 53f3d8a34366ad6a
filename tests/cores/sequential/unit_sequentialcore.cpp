/*
 * Drives SequentialCore through a fake program whose database, settings, sound, timers and results
 * log the tests inspect. Each Fixture writes a two-table database for the left and right hands and
 * opens it, then answers the shown finger right or wrong through keyReleased. Start binds the
 * exercise named by settings.ExerciseIndex. The tests compare the shown fingers, pass counts,
 * scores, sounds played and the exact bytes logged. The core's step timers are fired by hand to
 * lower a step's points.
 */
#include "settings/Module1.h"
#include "log/ResultsLog.h"
#include "cores/sequential/SequentialCore.h"
#include "support/FakeProgram.h"
#include "support/FixtureDatabase.h"
#include "support/TempProgramDir.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Exercise 0: eight steps then the end mark. Exercise 1: three steps that fill the table.
const FixtureTable kLeft = {{"5", "4", "3", "2", "1", "2", "3", "4", "0", "0"}, {"1", "2", "3", "4", "5", "4", "3", "2", "1", "2"}};
// Each inner list is one exercise's column of fingers, indexed by ExerciseIndex, so exercise 0
// shows "5" on the left and "1" on the right at Start.
const FixtureTable kRight = {{"1", "2", "3", "4", "5", "4", "3", "2", "0", "0"}, {"5", "4", "3", "2", "1", "2", "3", "4", "5", "4"}};

struct Fixture : FakeProgram {
    Fixture()
    {
        // The counts are read while the run goes on, not only at Start, so tests may lower them
        // mid-run.
        settings.LeftSequenceCount = settings.RightSequenceCount = 8;
        settings.UserName = QStringLiteral("Ana");
        settings.SoundFile = dir.file(QStringLiteral("XYL.WAV"));
        const QString db = dir.file(QStringLiteral("piano.mdb"));
        if (!writeFixtureDatabase(db, {{QStringLiteral("Levavezbe"), kLeft}, {QStringLiteral("Desnavezbe"), kRight}}))
            qFatal("fixture database");
        core = std::make_unique<SequentialCore>(services());
        if (!core->openDatabase(db))
            qFatal("open fixture database");
    }
    // Indexes the timers in the order the core created them, by the side's numeric value.
    ManualTimer& timer(Side side) { return *timers.created[std::size_t(side)]; }
    QString shown(Side side) const { return core->view(side).finger; }
    void answer(Side side, bool correct)
    {
        const int asked = shown(side).toInt();
        // A wrong finger is the next one round the hand, always different from the asked one: 5
        // gives 1, 3 gives 4.
        core->keyReleased(side, correct ? asked : asked % 5 + 1);
    }

    std::unique_ptr<SequentialCore> core;
};

} // namespace

class SequentialCoreTest : public QObject {
    Q_OBJECT
private slots:
    void eightPassesOfEightStepsTakeSixtyFiveAnswersAndLogEachPass();
    void patternThatFillsTheTableIsPlayedToItsLastRow();
    void keysBeforeFirstStartAndAfterTheEndAreIgnored();
    void choiceTakesEffectAtTheNextStart();
    void countOfZeroEndsTheHandAtItsFirstAnswer();
    void countLoweredDuringRunEndsHandAtNextAnswer();
    void newStepRestartsItsTimerAndTicksLowerThePoints();
    void missingColumnIsReportedAndStartsNothing();
    void passLineQuotesTheScoreShownNotTheScore();
};

void SequentialCoreTest::eightPassesOfEightStepsTakeSixtyFiveAnswersAndLogEachPass()
{
    Fixture f;
    // Start plays the start sound once and shows each hand's first row.
    f.core->Start();
    QCOMPARE(f.sound.played.size(), 1);
    QCOMPARE(f.shown(Side::Left), QStringLiteral("5"));
    QCOMPARE(f.shown(Side::Right), QStringLiteral("1"));

    QStringList played;
    for (int i = 0; i < 64; ++i) {
        played << f.shown(Side::Left);
        f.answer(Side::Left, true);
    }
    // After the eighth row the "0" mark sends the column back to its first row, so the ninth
    // finger is "5" again.
    QCOMPARE(played.mid(0, 9).join(QString()), QStringLiteral("543212345"));
    QVERIFY(!f.core->hasEnded(Side::Left));
    QCOMPARE(f.core->LeftSequencesDone(), qint16(8));
    // The 65th answer is judged and scored like the others, then ends the hand.
    f.answer(Side::Left, true);
    QVERIFY(f.core->hasEnded(Side::Left));
    // Each of the 65 right answers earns the full 5 points: 65 × 5 = 325.
    QCOMPARE(int(f.core->LeftScore()), 325);
    QCOMPARE(f.shown(Side::Left), QString());
    QCOMPARE(f.core->view(Side::Left).status, QStringLiteral("End of exercise"));
    // The second sound is played at the left hand's end.
    QCOMPARE(f.sound.played.size(), 2);

    // The right hand plays everything wrong but for one step after two ticks.
    f.timer(Side::Right).fire();
    f.timer(Side::Right).fire();
    // Two ticks take 5 points down to 3, so this is the only answer that scores.
    f.answer(Side::Right, true);
    for (int i = 1; i < 65; ++i)
        f.answer(Side::Right, false);
    QVERIFY(f.core->hasEnded(Side::Right));

    QByteArray expected;
    for (int pass = 1; pass <= 8; ++pass)
        expected += "left hand sequence" + QByteArray::number(pass) + " " + QByteArray::number(40 * pass) + " points\r\n";
    for (int pass = 1; pass <= 8; ++pass)
        expected += "right hand sequence" + QByteArray::number(pass) + " 3 points\r\n";
    // The summary total is both hands together: 325 + 3 = 328.
    expected += "+ last task points diference\r\n03-05 09:07:04\r\nAna\r\nSequential 8 sequences\r\n328  points\r\n\r\n";
    QCOMPARE(f.logBytes(), expected);
}

void SequentialCoreTest::patternThatFillsTheTableIsPlayedToItsLastRow()
{
    Fixture f;
    f.settings.ExerciseIndex = 1;
    f.settings.LeftSequenceCount = f.settings.RightSequenceCount = 1;
    f.core->Start();
    QStringList played;
    for (int i = 0; i < 10; ++i) {
        played << f.shown(Side::Left);
        f.answer(Side::Left, false);
    }
    // Exercise 1 has no "0" mark, so a pass runs all ten rows before returning to row one.
    QCOMPARE(played.join(QString()), QStringLiteral("1234543212"));
    QCOMPARE(f.core->LeftSequencesDone(), qint16(1));
    QCOMPARE(f.shown(Side::Left), QStringLiteral("1")); // the next pass would begin
    // All ten answers were wrong, so the pass line quotes 0 points.
    QCOMPARE(f.logBytes(), QByteArray("left hand sequence1 0 points\r\n"));
}

void SequentialCoreTest::keysBeforeFirstStartAndAfterTheEndAreIgnored()
{
    Fixture f;
    // Before Start no exercise is bound: the keys would step through rows of nothing.
    for (int i = 0; i < 30; ++i)
        f.core->keyReleased(Side::Left, 5);
    QCOMPARE(f.shown(Side::Left), QStringLiteral("L"));
    QVERIFY(f.logBytes().isEmpty());
    QVERIFY(f.sound.played.isEmpty());

    f.settings.LeftSequenceCount = f.settings.RightSequenceCount = 0;
    f.core->Start();
    f.answer(Side::Left, true);
    f.answer(Side::Right, true);
    const QByteArray once = f.logBytes();
    // With a count of zero each hand ends at its first answer, 5 points apiece, and only the
    // summary is logged.
    QVERIFY(once.endsWith("Sequential 0 sequences\r\n10  points\r\n\r\n"));
    const int sounds = int(f.sound.played.size());
    for (int finger = 1; finger <= 5; ++finger) {
        f.core->keyReleased(Side::Left, finger);
        f.core->keyReleased(Side::Right, finger);
    }
    // Once both hands have ended, keys add nothing to the log and play no sound.
    QCOMPARE(f.logBytes(), once);
    QCOMPARE(int(f.sound.played.size()), sounds);
}

void SequentialCoreTest::choiceTakesEffectAtTheNextStart()
{
    Fixture f;
    f.core->Start();
    f.settings.ExerciseIndex = 1;
    f.answer(Side::Left, true);
    // The index was changed after Start, so the second row shown is still exercise 0's "4".
    QCOMPARE(f.shown(Side::Left), QStringLiteral("4")); // still exercise 0
    f.core->Start();
    QCOMPARE(f.shown(Side::Left), QStringLiteral("1"));
    f.answer(Side::Left, true);
    QCOMPARE(f.shown(Side::Left), QStringLiteral("2"));
}

void SequentialCoreTest::countOfZeroEndsTheHandAtItsFirstAnswer()
{
    Fixture f;
    f.settings.LeftSequenceCount = f.settings.RightSequenceCount = 0;
    f.core->Start();
    f.answer(Side::Left, true);
    QVERIFY(f.core->hasEnded(Side::Left));
    // With a count of zero no pass is completed, so nothing is logged.
    QCOMPARE(int(f.core->LeftScore()), 5); // the final answer scores too
    QVERIFY(f.logBytes().isEmpty());
}

void SequentialCoreTest::countLoweredDuringRunEndsHandAtNextAnswer()
{
    Fixture f;
    f.core->Start();
    for (int i = 0; i < 24; ++i)
        f.answer(Side::Left, false);
    // Twenty-four answers are three passes of eight steps each.
    QCOMPARE(f.core->LeftSequencesDone(), qint16(3));
    f.settings.LeftSequenceCount = f.settings.RightSequenceCount = 2;
    // Three passes are done and the count is now 2, so this answer ends the hand.
    f.answer(Side::Left, false);
    QVERIFY(f.core->hasEnded(Side::Left));
}

void SequentialCoreTest::newStepRestartsItsTimerAndTicksLowerThePoints()
{
    Fixture f;
    f.core->Start();
    ManualTimer& left = f.timer(Side::Left);
    QVERIFY(left.isActive());
    for (int i = 0; i < 5; ++i)
        left.fire();
    QVERIFY(!left.isActive());
    QCOMPARE(f.core->view(Side::Left).points, QStringLiteral("0"));
    const int starts = left.starts;
    f.answer(Side::Left, true); // at 0 points: counts, adds nothing
    QCOMPARE(int(f.core->LeftScore()), 0);
    QCOMPARE(f.core->view(Side::Left).score, QStringLiteral("0"));
    QVERIFY(left.isActive());
    // Each new step restarts the step timer and clears its tick count.
    QCOMPARE(left.starts, starts + 1);
    QCOMPARE(f.core->LeftTicks(), qint16(0));
    QCOMPARE(f.core->view(Side::Left).points, QStringLiteral("0")); // until the next tick
}

void SequentialCoreTest::missingColumnIsReportedAndStartsNothing()
{
    Fixture f;
    QSignalSpy errors(f.core.get(), &PatternCore::dataError);
    f.settings.ExerciseIndex = 7;
    f.core->Start();
    // Index 7 has no column in either table, so one error is emitted for each hand.
    QCOMPARE(errors.size(), 2);
    QVERIFY2(errors.at(0).at(0).toString().contains(QStringLiteral("\"7\"")), qPrintable(errors.at(0).at(0).toString()));
    // A failed Start plays no sound and leaves the keys with nothing to log.
    QVERIFY(f.sound.played.isEmpty());
    f.core->keyReleased(Side::Left, 1);
    QVERIFY(f.logBytes().isEmpty());
}

void SequentialCoreTest::passLineQuotesTheScoreShownNotTheScore()
{
    // A new Start clears the scores but the displays keep the last run's until the next right
    // answer; a pass line quotes the display, so a first pass with no right answer quotes them.
    Fixture f;
    f.core->Start();
    for (int step = 0; step < 8; ++step)
        f.answer(Side::Left, true);
    QCOMPARE(f.logBytes(), QByteArray("left hand sequence1 40 points\r\n"));
    f.core->Start();
    for (int step = 0; step < 8; ++step)
        f.answer(Side::Left, false);
    QCOMPARE(int(f.core->LeftScore()), 0);
    QCOMPARE(f.core->view(Side::Left).score, QStringLiteral("40"));
    // The second run scored nothing, yet its pass line still quotes the 40 left on the display.
    QCOMPARE(f.logBytes(), QByteArray("left hand sequence1 40 points\r\nleft hand sequence1 40 points\r\n"));
}

// Builds main without a GUI application; the moc include supplies the Q_OBJECT code for a class
// declared in a .cpp file.
QTEST_GUILESS_MAIN(SequentialCoreTest)
#include "unit_sequentialcore.moc"
