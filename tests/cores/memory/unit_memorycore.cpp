/*
 * Tests MemoryCore, the memory exercise. Each hand is shown a pattern of finger notes taken from a
 * database table chosen by the number of notes per task and stepped through in MEMORIZE. It is
 * then hidden and played back in REPEAT against the hand's timer, each right note earning points
 * that fall with the ticks since the last note. Fixture writes a database whose tables mem3, mem4
 * and mem5 give every column a different pattern, so a test can tell which column a hand reads. It
 * also builds the core with scripted random draws and watches dataError. Tests drive the core
 * through keyReleased and timer ticks, then read the hand views, settings, score log and sounds.
 */
#include "settings/Module1.h"
#include "log/ResultsLog.h"
#include "cores/memory/MemoryCore.h"
#include "support/FakeProgram.h"
#include "support/FixtureDatabase.h"
#include "support/TempProgramDir.h"

#include <QSignalSpy>
#include <QtTest>

#include <set>

namespace {

using Pattern = std::vector<QString>;

// A pattern table of the real size in which every column holds a pattern of its own, so a test
// sees which column a hand is bound to: the given columns, and in the others the sequences of
// `notes` fingers in order ("11111", "11112", ...) that no given column holds.
FixtureTable table(int patterns, int notes, const std::map<int, Pattern>& given = {})
{
    // One pattern per column, filled below either from given or with the next unused sequence.
    FixtureTable columns(static_cast<std::size_t>(patterns));
    // The given patterns, so that no generated column repeats one of them.
    std::set<Pattern> used;
    for (const auto& [column, pattern] : given)
        used.insert(pattern);
    // A counter with one digit per note, each digit running from 0 to 4 and shown as finger 1 to
    // 5.
    std::vector<int> digits(std::size_t(notes), 0);
    // Returns the counter's current fingers, then adds one at the last digit and carries leftward.
    // With 3 notes the sequence runs 111, 112, ..., 115, 121.
    const auto nextSequence = [&] {
        Pattern p;
        for (int d : digits)
            p.push_back(QString::number(d + 1));
        for (auto k = digits.rbegin(); k != digits.rend(); ++k) {
            if (++*k < 5)
                break;
            *k = 0;
        }
        return p;
    };
    for (int c = 0; c < patterns; ++c) {
        if (const auto it = given.find(c); it != given.end()) {
            columns[std::size_t(c)] = it->second;
            continue;
        }
        Pattern p;
        // The loop skips sequences held by a given column. In mem3 the counter's eighth sequence,
        // 123, is the given column 0 and is passed over.
        do {
            p = nextSequence();
        } while (used.count(p));
        columns[std::size_t(c)] = p;
    }
    return columns;
}

// The tables: in "mem3", pattern 0 is 1 2 3 and pattern 1 ends with "0" before the last row; in
// "mem5", pattern 0 is 5 4 3 2 1.
const std::map<QString, FixtureTable>& fixtureTables()
{
    // Built once on first use: 59 patterns of 3 notes, 80 of 4, and 58 of 5. These sizes are the
    // pattern counts the tests compare against.
    static const std::map<QString, FixtureTable> tables{
        {QStringLiteral("mem3"), table(59, 3, {{0, {"1", "2", "3"}}, {1, {"4", "5", "0"}}})},
        {QStringLiteral("mem4"), table(80, 4)},
        {QStringLiteral("mem5"), table(58, 5, {{0, {"5", "4", "3", "2", "1"}}})},
    };
    return tables;
}

// A pattern as memorise() reads it: its notes up to the end mark.
QString patternText(const char* table, int column)
{
    QString text;
    for (const QString& note : fixtureTables().at(QString::fromLatin1(table))[std::size_t(column)]) {
        // "0" marks the end of a pattern, so mem3 column 1 ("4", "5", "0") reads as "45".
        if (note == QLatin1String("0"))
            break;
        text += note;
    }
    return text;
}

struct Fixture : FakeProgram {
    // The draws are the values the scripted random returns, in order; by default a single 0.
    explicit Fixture(std::vector<float> draws = {0.0f})
    {
        random.setValues(std::move(draws));
        // Two tasks per hand, unless a test changes it.
        settings.LeftSequenceCount = settings.RightSequenceCount = 2;
        // The user name appears in the summary written to the log.
        settings.UserName = QStringLiteral("Ana");
        const QString db = dir.file(QStringLiteral("piano.mdb"));
        // A constructor cannot use QVERIFY, so a failed fixture stops the test run.
        if (!writeFixtureDatabase(db, fixtureTables()))
            qFatal("fixture database");
        core = std::make_unique<MemoryCore>(services(), random);
        // The spy is set up before openDatabase so that an error raised while opening is counted
        // too.
        errors = std::make_unique<QSignalSpy>(core.get(), &PatternCore::dataError);
        if (!core->openDatabase(db))
            qFatal("open fixture database");
    }
    // The timer the core created for that side, found by using the side's enum value as the index.
    ManualTimer& timer(Side side) { return *timers.created[std::size_t(side)]; }
    const HandView& view(Side side) const { return core->view(side); }
    void key(Side side, int finger) { core->keyReleased(side, finger); }
    // Steps through the shown pattern and returns what it showed.
    QString memorise(Side side)
    {
        QString shown;
        // Pressing finger 1 advances whatever note is shown, since memorising does not check the
        // key. The loop ends when the pattern is hidden for playback or no finger text is left.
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
    void taskLineQuotesTheScoreShownNotTheScore();
    void notesPerTaskTheDatabaseCannotGiveChangesNothing_data();
    void notesPerTaskTheDatabaseCannotGiveChangesNothing();
};

void MemoryCoreTest::threeNotePatternIsShownHiddenAndPlayedBack()
{
    Fixture f({0.0f});
    // Three notes per task selects mem3, whose pattern 0 is 1 2 3.
    f.core->setNotesPerTask(3);
    f.core->Start();
    // The stored pattern index stays at 0; the draw is used only for the next task.
    QCOMPARE(f.settings.LeftMemoryPattern, qint16(0)); // Start draws nothing
    QCOMPARE(f.view(Side::Left).status, QStringLiteral("MEMORIZE"));
    QVERIFY(!f.timer(Side::Left).isActive());
    // Memorising: the right keys earn nothing.
    QCOMPARE(f.view(Side::Left).finger, QStringLiteral("1"));
    f.key(Side::Left, 1);
    QCOMPARE(f.view(Side::Left).finger, QStringLiteral("2"));
    f.key(Side::Left, 2);
    f.key(Side::Left, 3);
    // Right keys during memorising earn nothing.
    QCOMPARE(int(f.core->LeftScore()), 0);
    QVERIFY(!f.view(Side::Left).fingerVisible);
    QCOMPARE(f.view(Side::Left).status, QStringLiteral("REPEAT"));
    QVERIFY(f.timer(Side::Left).isActive());
    // Playing back from memory.
    f.key(Side::Left, 1);
    f.key(Side::Left, 2);
    // Two right notes played before any tick give 5 each, so 10; no task line is written before
    // the task ends.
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
    // Finishing the task used exactly one draw, for the next pattern.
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
    // The default notes per task is 5, so mem5 pattern 0 is shown.
    QCOMPARE(f.memorise(Side::Right), QStringLiteral("54321"));
    for (int i = 0; i < ticks; ++i)
        f.timer(Side::Right).fire();
    // Finger 5 is the first note of 5 4 3 2 1, so it scores 5 minus the ticks counted.
    f.key(Side::Right, 5);
    QCOMPARE(int(f.core->RightScore()), points);
    QCOMPARE(f.view(Side::Right).score, QString::number(points));
    // The total across both hands; the right hand alone has scored here.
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
    // The scripted draw is used only for the next task, so the index is also set before Start.
    Fixture f({1.5f / 59.0f}); // draws pattern 1 of "mem3"
    f.core->setNotesPerTask(3);
    f.settings.LeftMemoryPattern = 1;
    f.core->Start();
    QCOMPARE(f.memorise(Side::Left), QStringLiteral("45"));
    f.key(Side::Left, 4);
    f.key(Side::Left, 5);
    // Two right notes at 5 points each give 10.
    QCOMPARE(f.logBytes(), QByteArray("left hand memory test1 10 points\r\n"));
}

void MemoryCoreTest::secondHandToFinishWritesTheSummaryOnce()
{
    Fixture f;
    // A single task per hand, so finishing one task ends that hand.
    f.settings.LeftSequenceCount = f.settings.RightSequenceCount = 1;
    f.core->Start();
    f.memorise(Side::Left);
    for (int finger : {5, 4, 3, 2, 1})
        f.key(Side::Left, finger);
    QVERIFY(f.core->hasEnded(Side::Left));
    QCOMPARE(f.view(Side::Left).status, QStringLiteral("End of exercise"));
    QCOMPARE(f.logBytes(), QByteArray("left hand memory test1 25 points\r\n")); // no summary yet
    f.memorise(Side::Right);
    // Against 5 4 3 2 1 only the first two notes are right: 10 points.
    for (int finger : {5, 4, 2, 1, 2})
        f.key(Side::Right, finger);
    // The summary follows the second hand's task line, with the user name and 35 points, which is
    // 25 plus 10.
    const QByteArray expected = "left hand memory test1 25 points\r\nright hand memory test1 10 points\r\n"
                                "03-05 09:07:04\r\nAna\r\nMemory test 1 memory tasks\r\n35  points\r\n\r\n";
    QCOMPARE(f.logBytes(), expected);
    QCOMPARE(f.sound.played.size(), 3);
    // Keys after both hands have ended add no log line and no sound.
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
    // The two key presses move the left cursor to the third note of mem5 column 3.
    f.key(Side::Left, 1);
    f.key(Side::Left, 1);
    QCOMPARE(f.view(Side::Left).finger, patternText("mem5", 3).mid(2, 1));
    QVERIFY(f.core->setNotesPerTask(4));
    // Both cursors stand on the first row of the new table, same column; the phase goes on.
    QCOMPARE(f.view(Side::Left).finger, patternText("mem4", 3).left(1));
    QCOMPARE(f.view(Side::Right).finger, patternText("mem4", 0).left(1));
    QCOMPARE(f.settings.LeftMemoryPattern, qint16(3));
    QCOMPARE(f.view(Side::Left).status, QStringLiteral("MEMORIZE"));
    // mem4's column count.
    QCOMPARE(f.core->PatternCount(), qint16(80));
    QCOMPARE(f.memorise(Side::Left), patternText("mem4", 3));
    QCOMPARE(f.memorise(Side::Right), patternText("mem4", 0));
    // A successful change raises no data error.
    QCOMPARE(f.errors->size(), 0);
}

void MemoryCoreTest::indexBeyondTheSmallerTableIsDrawnAgainWithinIt()
{
    Fixture f({0.91f, 0.5f});
    f.core->setNotesPerTask(4);
    // Five tasks per hand, so the exercise goes on past the table change.
    f.settings.LeftSequenceCount = f.settings.RightSequenceCount = 5;
    f.core->Start();
    f.memorise(Side::Left);
    for (int i = 0; i < 4; ++i)
        f.key(Side::Left, 1);
    QCOMPARE(f.settings.LeftMemoryPattern, qint16(72)); // floor(0.91 * 80)
    // Index 72 lies beyond mem5's 58 columns, so a new index is drawn within the new table.
    f.core->setNotesPerTask(5);                          // "mem5" has only 58 patterns
    QCOMPARE(f.errors->size(), 0);
    QCOMPARE(f.settings.LeftMemoryPattern, qint16(29)); // drawn again: floor(0.5 * 58)
    QCOMPARE(f.view(Side::Left).finger, patternText("mem5", 29).left(1));
    QCOMPARE(f.memorise(Side::Left), patternText("mem5", 29));

    // The same holds at Start, for an index left over from the larger table.
    f.settings.RightMemoryPattern = 75;
    f.core->Start();
    // Only the bound is checked, since the scripted draws are used up by this point.
    QVERIFY(f.settings.RightMemoryPattern < 58);
    QCOMPARE(f.errors->size(), 0);
}

void MemoryCoreTest::countLoweredDuringExerciseEndsHandAtNextTask()
{
    Fixture f;
    // Eight tasks, so the hand is still running after three.
    f.settings.LeftSequenceCount = f.settings.RightSequenceCount = 8;
    f.core->Start();
    for (int task = 0; task < 3; ++task) {
        f.memorise(Side::Left);
        for (int i = 0; i < 5; ++i)
            f.key(Side::Left, 1);
    }
    QCOMPARE(f.core->LeftTasksDone(), qint16(3));
    // The count is read again at each task end, not fixed at Start: after the fourth task, 4 done
    // reaches the new count of 2.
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
    // Before the first Start the view keeps its initial text, and keys change nothing.
    QCOMPARE(f.view(Side::Left).finger, QStringLiteral("L"));
    QVERIFY(f.view(Side::Left).status.isEmpty());
    QVERIFY(f.logBytes().isEmpty());
}

void MemoryCoreTest::taskLineQuotesTheScoreShownNotTheScore()
{
    // The task line quotes the score display, which Reset sets to 0 while the score goes on: a
    // task with no right note after a Reset logs 0 points, though the hand holds 25.
    Fixture f;
    f.core->Start();
    f.memorise(Side::Left);
    for (int finger : {5, 4, 3, 2, 1})
        f.key(Side::Left, finger);
    // Reset sets the score display to 0, while the hand's score keeps its 25.
    f.core->Reset();
    QCOMPARE(f.memorise(Side::Left), QStringLiteral("54321"));
    for (int finger : {1, 1, 1, 1, 2}) // every note of 5 4 3 2 1 wrong
        f.key(Side::Left, finger);
    QCOMPARE(int(f.core->LeftScore()), 25);
    QCOMPARE(f.view(Side::Left).score, QStringLiteral("0"));
    // The second task line quotes the displayed 0, not the hand's score.
    QCOMPARE(f.logBytes(), QByteArray("left hand memory test1 25 points\r\nleft hand memory test2 0 points\r\n"));
}

void MemoryCoreTest::notesPerTaskTheDatabaseCannotGiveChangesNothing_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("file removed") << "removed";
    QTest::newRow("table missing") << "table";
    QTest::newRow("column missing") << "column";
}

void MemoryCoreTest::notesPerTaskTheDatabaseCannotGiveChangesNothing()
{
    QFETCH(QString, damage);
    Fixture f;
    // Column 30 exists in mem5 (58 columns) and mem4 (80) but not in a mem4 cut down to 20.
    f.settings.LeftMemoryPattern = 30;
    f.core->Start();
    // One key press moves the left cursor to the second note.
    f.key(Side::Left, 1);
    const QString left = patternText("mem5", 30);
    QCOMPARE(f.view(Side::Left).finger, left.mid(1, 1));

    const QString db = f.dir.file(QStringLiteral("piano.mdb"));
    QVERIFY(QFile::remove(db));
    std::map<QString, FixtureTable> tables = fixtureTables();
    if (damage == QLatin1String("table"))
        tables.erase(QStringLiteral("mem4"));
    else if (damage == QLatin1String("column"))
        tables[QStringLiteral("mem4")].resize(20); // the left hand's column 30 is gone
    if (damage != QLatin1String("removed"))
        QVERIFY(writeFixtureDatabase(db, tables));

    // The failed change returns false and raises exactly one data error.
    QVERIFY(!f.core->setNotesPerTask(4));
    QCOMPARE(f.errors->size(), 1);
    // Both hands as they were: the old table, the same column and row, the same note shown.
    QCOMPARE(f.core->notesPerTask(), 5);
    QCOMPARE(f.core->PatternCount(), qint16(58));
    QCOMPARE(f.settings.LeftMemoryPattern, qint16(30));
    QCOMPARE(f.view(Side::Left).finger, left.mid(1, 1));
    // The right hand still shows the first note of mem5 column 0, 5 4 3 2 1.
    QCOMPARE(f.view(Side::Right).finger, QStringLiteral("5"));
    // The run goes on from the old table and scores only its notes.
    QCOMPARE(f.memorise(Side::Left), left.mid(1));
    for (const QChar note : left)
        f.key(Side::Left, note.digitValue());
    // All five notes of the old pattern played right, at 5 points each.
    QCOMPARE(int(f.core->LeftScore()), 25);
    QCOMPARE(f.logBytes(), QByteArray("left hand memory test1 25 points\r\n"));
}

QTEST_GUILESS_MAIN(MemoryCoreTest)
#include "unit_memorycore.moc"
