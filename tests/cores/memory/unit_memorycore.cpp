#include "settings/Module1.h"
#include "log/ResultsLog.h"
#include "cores/memory/MemoryCore.h"
#include "support/FakeProgram.h"
#include "support/FixtureDatabase.h"
#include "support/TempProgramDir.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Pattern tables of the real sizes. In "mem3", pattern 1 ends with "0" before the last row;
// pattern i of "mem4" and "mem5" starts with a finger that tells the table apart.
FixtureTable table(int patterns, const std::vector<QString>& pattern)
{
    return FixtureTable(std::size_t(patterns), pattern);
}

struct Fixture : FakeProgram {
    explicit Fixture(std::vector<float> draws = {0.0f})
    {
        random.setValues(std::move(draws));
        settings.LeftSequenceCount = settings.RightSequenceCount = 2;
        settings.UserName = QStringLiteral("Ana");
        FixtureTable mem3 = table(59, {"1", "2", "3"});
        mem3[1] = {"4", "5", "0"};
        FixtureTable mem4 = table(80, {"2", "3", "4", "5"});
        FixtureTable mem5 = table(58, {"1", "2", "3", "4", "5"});
        mem5[0] = {"5", "4", "3", "2", "1"};
        const QString db = dir.file(QStringLiteral("piano.mdb"));
        if (!writeFixtureDatabase(db, {{QStringLiteral("mem3"), mem3}, {QStringLiteral("mem4"), mem4}, {QStringLiteral("mem5"), mem5}}))
            qFatal("fixture database");
        core = std::make_unique<MemoryCore>(services(), random);
        errors = std::make_unique<QSignalSpy>(core.get(), &PatternCore::dataError);
        if (!core->openDatabase(db))
            qFatal("open fixture database");
    }
    ManualTimer& timer(Side side) { return *timers.created[std::size_t(side)]; }
    const HandView& view(Side side) const { return core->view(side); }
    void key(Side side, int finger) { core->keyReleased(side, finger); }
    // Steps through the shown pattern and returns what it showed.
    QString memorise(Side side)
    {
        QString shown;
        while (view(side).fingerVisible && !view(side).finger.isEmpty()) {
            shown += view(side).finger;
            key(side, 1);
        }
        return shown;
    }

    std::unique_ptr<MemoryCore> core;
    std::unique_ptr<QSignalSpy> errors;
};

} // namespace

class MemoryCoreTest : public QObject {
    Q_OBJECT
private slots:
    void threeNotePatternIsShownHiddenAndPlayedBack();
    void playbackNoteScoresFiveMinusTicks_data();
    void playbackNoteScoresFiveMinusTicks();
    void wrongKeyLosesTheNoteAndTaskStillCompletes();
    void patternEndingWithZeroBeforeTheLastRowIsShorter();
    void secondHandToFinishWritesTheSummaryOnce();
    void notesPerTaskChangeMidExerciseResetsNothing();
    void indexBeyondTheSmallerTableIsDrawnAgainWithinIt();
    void countLoweredDuringExerciseEndsHandAtNextTask();
    void keysBeforeFirstStartAreIgnored();
};

void MemoryCoreTest::threeNotePatternIsShownHiddenAndPlayedBack()
{
    Fixture f({0.0f});
    f.core->setNotesPerTask(3);
    f.core->Start();
    QCOMPARE(f.settings.LeftMemoryPattern, qint16(0)); // Start draws nothing
    QCOMPARE(f.view(Side::Left).status, QStringLiteral("MEMORIZE"));
    QVERIFY(!f.timer(Side::Left).isActive());
    // Memorising: the right keys earn nothing.
    QCOMPARE(f.view(Side::Left).finger, QStringLiteral("1"));
    f.key(Side::Left, 1);
    QCOMPARE(f.view(Side::Left).finger, QStringLiteral("2"));
    f.key(Side::Left, 2);
    f.key(Side::Left, 3);
    QCOMPARE(int(f.core->LeftScore()), 0);
    QVERIFY(!f.view(Side::Left).fingerVisible);
    QCOMPARE(f.view(Side::Left).status, QStringLiteral("REPEAT"));
    QVERIFY(f.timer(Side::Left).isActive());
    // Playing back from memory.
    f.key(Side::Left, 1);
    f.key(Side::Left, 2);
    QCOMPARE(int(f.core->LeftScore()), 10);
    QVERIFY(f.logBytes().isEmpty());
    f.key(Side::Left, 3);
    QCOMPARE(int(f.core->LeftScore()), 15);
    QCOMPARE(f.logBytes(), QByteArray("left hand memory test1 15 points\r\n"));
    // The next task: a new draw, shown again, the timer off.
    QCOMPARE(f.core->LeftTasksDone(), qint16(1));
    QVERIFY(f.view(Side::Left).fingerVisible);
    QCOMPARE(f.view(Side::Left).status, QStringLiteral("MEMORIZE"));
    QVERIFY(!f.timer(Side::Left).isActive());
    QCOMPARE(f.random.draws(), std::size_t(1));
    QCOMPARE(f.core->view(Side::Right).status, QStringLiteral("MEMORIZE")); // untouched
}

void MemoryCoreTest::playbackNoteScoresFiveMinusTicks_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("points");
    QTest::newRow("before the first tick") << 0 << 5;
    QTest::newRow("after three ticks") << 3 << 2;
    QTest::newRow("after five ticks") << 5 << 0;
}

void MemoryCoreTest::playbackNoteScoresFiveMinusTicks()
{
    QFETCH(int, ticks);
    QFETCH(int, points);
    Fixture f;
    f.core->Start();
    QCOMPARE(f.memorise(Side::Right), QStringLiteral("54321"));
    for (int i = 0; i < ticks; ++i)
        f.timer(Side::Right).fire();
    f.key(Side::Right, 5);
    QCOMPARE(int(f.core->RightScore()), points);
    QCOMPARE(f.view(Side::Right).score, QString::number(points));
    QCOMPARE(f.core->totalText(), QString::number(points));
    // Each playback note restarts the countdown.
    QCOMPARE(f.core->RightTicks(), qint16(0));
    QVERIFY(f.timer(Side::Right).isActive());
}

void MemoryCoreTest::wrongKeyLosesTheNoteAndTaskStillCompletes()
{
    Fixture f;
    f.core->Start();
    f.memorise(Side::Left);
    for (int finger : {1, 1, 3, 1, 2}) // of 5 4 3 2 1, only the third note is right
        f.key(Side::Left, finger);
    QCOMPARE(int(f.core->LeftScore()), 5);
    QCOMPARE(f.logBytes(), QByteArray("left hand memory test1 5 points\r\n"));
}

void MemoryCoreTest::patternEndingWithZeroBeforeTheLastRowIsShorter()
{
    Fixture f({1.5f / 59.0f}); // draws pattern 1 of "mem3"
    f.core->setNotesPerTask(3);
    f.settings.LeftMemoryPattern = 1;
    f.core->Start();
    QCOMPARE(f.memorise(Side::Left), QStringLiteral("45"));
    f.key(Side::Left, 4);
    f.key(Side::Left, 5);
    QCOMPARE(f.logBytes(), QByteArray("left hand memory test1 10 points\r\n"));
}

void MemoryCoreTest::secondHandToFinishWritesTheSummaryOnce()
{
    Fixture f;
    f.settings.LeftSequenceCount = f.settings.RightSequenceCount = 1;
    f.core->Start();
    f.memorise(Side::Left);
    for (int finger : {5, 4, 3, 2, 1})
        f.key(Side::Left, finger);
    QVERIFY(f.core->hasEnded(Side::Left));
    QCOMPARE(f.view(Side::Left).status, QStringLiteral("End of exercise"));
    QCOMPARE(f.logBytes(), QByteArray("left hand memory test1 25 points\r\n")); // no summary yet
    f.memorise(Side::Right);
    for (int finger : {5, 4, 2, 1, 2})
        f.key(Side::Right, finger);
    const QByteArray expected = "left hand memory test1 25 points\r\nright hand memory test1 10 points\r\n"
                                "03-05 09:07:04\r\nAna\r\nMemory test 1 memory tasks\r\n35  points\r\n\r\n";
    QCOMPARE(f.logBytes(), expected);
    QCOMPARE(f.sound.played.size(), 3);
    for (int finger = 1; finger <= 5; ++finger) {
        f.key(Side::Left, finger);
        f.key(Side::Right, finger);
    }
    QCOMPARE(f.logBytes(), expected);
    QCOMPARE(f.sound.played.size(), 3);
}

void MemoryCoreTest::notesPerTaskChangeMidExerciseResetsNothing()
{
    Fixture f;
    f.settings.LeftMemoryPattern = 3;
    f.core->Start();
    f.key(Side::Left, 1);
    f.key(Side::Left, 1);
    QCOMPARE(f.view(Side::Left).finger, QStringLiteral("3"));
    f.core->setNotesPerTask(4);
    // Both cursors stand on the first row of the new table, same column; the phase goes on.
    QCOMPARE(f.view(Side::Left).finger, QStringLiteral("2"));
    QCOMPARE(f.settings.LeftMemoryPattern, qint16(3));
    QCOMPARE(f.view(Side::Left).status, QStringLiteral("MEMORIZE"));
    QCOMPARE(f.core->PatternCount(), qint16(80));
    QCOMPARE(f.memorise(Side::Left), QStringLiteral("2345"));
    QCOMPARE(f.errors->size(), 0);
}

void MemoryCoreTest::indexBeyondTheSmallerTableIsDrawnAgainWithinIt()
{
    Fixture f({0.91f, 0.5f});
    f.core->setNotesPerTask(4);
    f.settings.LeftSequenceCount = f.settings.RightSequenceCount = 5;
    f.core->Start();
    f.memorise(Side::Left);
    for (int i = 0; i < 4; ++i)
        f.key(Side::Left, 1);
    QCOMPARE(f.settings.LeftMemoryPattern, qint16(72)); // floor(0.91 * 80)
    f.core->setNotesPerTask(5);                          // "mem5" has only 58 patterns
    QCOMPARE(f.errors->size(), 0);
    QCOMPARE(f.settings.LeftMemoryPattern, qint16(29)); // drawn again: floor(0.5 * 58)
    QCOMPARE(f.view(Side::Left).finger, QStringLiteral("1"));
    QCOMPARE(f.memorise(Side::Left), QStringLiteral("12345"));

    // The same holds at Start, for an index left over from the larger table.
    f.settings.RightMemoryPattern = 75;
    f.core->Start();
    QVERIFY(f.settings.RightMemoryPattern < 58);
    QCOMPARE(f.errors->size(), 0);
}

void MemoryCoreTest::countLoweredDuringExerciseEndsHandAtNextTask()
{
    Fixture f;
    f.settings.LeftSequenceCount = f.settings.RightSequenceCount = 8;
    f.core->Start();
    for (int task = 0; task < 3; ++task) {
        f.memorise(Side::Left);
        for (int i = 0; i < 5; ++i)
            f.key(Side::Left, 1);
    }
    QCOMPARE(f.core->LeftTasksDone(), qint16(3));
    f.settings.LeftSequenceCount = f.settings.RightSequenceCount = 2;
    f.memorise(Side::Left);
    for (int i = 0; i < 5; ++i)
        f.key(Side::Left, 1);
    QVERIFY(f.core->hasEnded(Side::Left));
}

void MemoryCoreTest::keysBeforeFirstStartAreIgnored()
{
    Fixture f;
    for (int i = 0; i < 20; ++i)
        f.key(Side::Left, 1);
    QCOMPARE(f.view(Side::Left).finger, QStringLiteral("L"));
    QVERIFY(f.view(Side::Left).status.isEmpty());
    QVERIFY(f.logBytes().isEmpty());
}

QTEST_GUILESS_MAIN(MemoryCoreTest)
#include "unit_memorycore.moc"
