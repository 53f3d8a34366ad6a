// What the fuzzing of the exercise cores found, each as the shortest story that shows it, so it
// stays caught whatever becomes of the random streams.

#include "settings/Module1.h"
#include "log/ResultsLog.h"
#include "cores/memory/MemoryCore.h"
#include "cores/random/RandomCore.h"
#include "cores/sequential/SequentialCore.h"
#include "support/FakeProgram.h"
#include "support/TempProgramDir.h"
#include "support/TestPaths.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

struct Services : FakeProgram {
    Services()
    {
        settings.UserName = QStringLiteral("Ana");
        settings.Pianist = QStringLiteral("Ana");
        settings.LeftTaskCount = settings.RightTaskCount = 20;
        settings.LeftSequenceCount = settings.RightSequenceCount = 8;
        settings.LeftFingerSpan = settings.RightFingerSpan = QStringLiteral("5");
        settings.LeftFirstFinger = settings.RightFirstFinger = QStringLiteral("1");
        if (!QFile::copy(TestPaths::programFile(QStringLiteral("piano.mdb")), database()))
            qFatal("cannot copy piano.mdb: build the velmora_data target");
    }
    QString database() const { return dir.file(QStringLiteral("piano.mdb")); }

};

void answer(ExerciseCore& core, Side side)
{
    core.keyReleased(side, (side == Side::Left ? core.Leva() : core.Desna()).toInt());
}

} // namespace

class FuzzFindingsTest : public QObject {
    Q_OBJECT
private slots:
    void keyThatIsNoFingerNeverScores_data();
    void keyThatIsNoFingerNeverScores();
    void totalStaysTheSumOfTheHandsAtTheSixteenBitLimit();
    void refusedStartLeavesTheRunGoing();
    void notesChangeLeavesAHandThatHasEndedBlank();
};

void FuzzFindingsTest::keyThatIsNoFingerNeverScores_data()
{
    QTest::addColumn<QString>("span");
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("key");
    // Settings another window could write make the random test ask for fingers no hand has.
    QTest::newRow("finger 0 asked, 0 pressed") << "0" << "0" << 0;
    QTest::newRow("finger 9 asked, 9 pressed") << "0" << "9" << 9;
    QTest::newRow("finger -3 asked, -3 pressed") << "abc" << "-3" << -3;
}

void FuzzFindingsTest::keyThatIsNoFingerNeverScores()
{
    QFETCH(QString, span);
    QFETCH(QString, first);
    QFETCH(int, key);
    Services s;
    s.settings.LeftFingerSpan = span;
    s.settings.LeftFirstFinger = first;
    RandomCore core(s.services(), s.random);
    core.Start();
    QCOMPARE(core.Leva(), QString::number(key));
    core.keyReleased(Side::Left, key);
    QCOMPARE(core.LeftScore(), qint16(0));
    QCOMPARE(core.LeftTaskNumber(), qint16(2)); // answered all the same
}

void FuzzFindingsTest::totalStaysTheSumOfTheHandsAtTheSixteenBitLimit()
{
    // Each hand's score fits in 16 bits long before their sum does.
    Services s;
    s.settings.LeftTaskCount = s.settings.RightTaskCount = 32767;
    RandomCore core(s.services(), s.random);
    core.Start();
    for (int i = 0; i < 2000; ++i)
        answer(core, Side::Right);
    for (int i = 0; i < 4553; ++i)
        answer(core, Side::Left);
    QCOMPARE(int(core.TotalScore()), 32765);
    const qint16 task = core.LeftTaskNumber();
    answer(core, Side::Left); // 5 more would fit the hand, not the total: neither takes them
    QCOMPARE(int(core.LeftScore()), 22765);
    QCOMPARE(int(core.TotalScore()), 32765);
    QCOMPARE(core.totalText(), QStringLiteral("32765"));
    QCOMPARE(core.view(Side::Left).score, QStringLiteral("22765"));
    QCOMPARE(core.LeftTaskNumber(), qint16(task + 1));
}

void FuzzFindingsTest::refusedStartLeavesTheRunGoing()
{
    Services s;
    SequentialCore core(s.services());
    QSignalSpy errors(&core, &PatternCore::dataError);
    QVERIFY(core.openDatabase(s.database()));
    core.Start();
    for (int i = 0; i < 3; ++i)
        answer(core, Side::Left);
    const QString shown = core.view(Side::Left).finger;
    s.settings.ExerciseIndex = 20; // no such exercise
    core.Start();
    QVERIFY(!errors.isEmpty());
    QCOMPARE(core.view(Side::Left).finger, shown);
    QCOMPARE(core.LeftScore(), qint16(15));
    // The run goes on where it was: every step still shows a finger and scores.
    for (int i = 0; i < 20; ++i) {
        const QString finger = core.view(Side::Left).finger;
        QVERIFY2(finger >= QLatin1String("1") && finger <= QLatin1String("5"), qPrintable(finger));
        answer(core, Side::Left);
    }
    QCOMPARE(core.LeftScore(), qint16(115));
    QVERIFY(s.dir.read(QStringLiteral("Results Log.TXT")).startsWith("left hand sequence1 "));
}

void FuzzFindingsTest::notesChangeLeavesAHandThatHasEndedBlank()
{
    Services s;
    s.settings.LeftSequenceCount = s.settings.RightSequenceCount = 1;
    MemoryCore core(s.services(), s.random);
    QVERIFY(core.openDatabase(s.database()));
    core.Start();
    for (int i = 0; i < 10; ++i) // five notes shown, five played back
        answer(core, Side::Left);
    QVERIFY(core.hasEnded(Side::Left));
    core.setNotesPerTask(4);
    QVERIFY(core.view(Side::Left).finger.isEmpty());
    QCOMPARE(core.view(Side::Left).status, ExerciseCore::endOfExerciseText());
    // The other hand, still going, now plays four-note patterns.
    QVERIFY(!core.view(Side::Right).finger.isEmpty());
    for (int i = 0; i < 8; ++i)
        answer(core, Side::Right);
    QVERIFY(core.hasEnded(Side::Right));
}

QTEST_GUILESS_MAIN(FuzzFindingsTest)
#include "unit_fuzzfindings.moc"
