// What the exercises write to the results log is byte for byte the log's format, and the history's
// import reads back exactly what was written, for every kind of entry.
#include "cores/evenness/EvennessCore.h"
#include "cores/exercise/ExerciseTable.h"
#include "cores/history/LogReader.h"
#include "cores/memory/MemoryCore.h"
#include "cores/random/RandomCore.h"
#include "cores/sequential/SequentialCore.h"
#include "log/LogGrammar.h"
#include "support/FakeProgram.h"
#include "support/FixtureDatabase.h"
#include "support/TestPaths.h"

#include <QtTest>

#include <functional>

namespace {

// Plays one run of the named exercise to its end, every key the one asked.
using Play = std::function<bool(FakeProgram&)>;

void playToTheEnd(ExerciseCore& core, const std::function<int(Side)>& asked)
{
    for (int guard = 0; guard < 1000 && (!core.hasEnded(Side::Left) || !core.hasEnded(Side::Right)); ++guard) {
        const Side side = core.hasEnded(Side::Left) ? Side::Right : Side::Left;
        core.keyReleased(side, asked(side));
    }
}

bool playRandom(FakeProgram& p)
{
    p.settings.LeftTaskCount = 3;
    p.settings.RightTaskCount = 2;
    RandomCore core(p.services(), p.random);
    core.Start();
    playToTheEnd(core, [&](Side s) { return (s == Side::Left ? core.Leva() : core.Desna()).toInt(); });
    return core.hasEnded(Side::Left) && core.hasEnded(Side::Right);
}

bool playSequential(FakeProgram& p)
{
    p.settings.LeftSequenceCount = p.settings.RightSequenceCount = 1;
    p.settings.ExerciseIndex = 0;
    const QString db = p.dir.file(QStringLiteral("piano.mdb"));
    if (!writeFixtureDatabase(db, {{QStringLiteral("Levavezbe"), {{"2", "1", "0"}}}, {QStringLiteral("Desnavezbe"), {{"1", "2", "0"}}}}))
        return false;
    SequentialCore core(p.services());
    if (!core.openDatabase(db))
        return false;
    core.Start();
    playToTheEnd(core, [&](Side s) { return (s == Side::Left ? core.Leva() : core.Desna()).toInt(); });
    return core.hasEnded(Side::Left) && core.hasEnded(Side::Right);
}

bool playMemory(FakeProgram& p)
{
    p.settings.LeftSequenceCount = p.settings.RightSequenceCount = 1;
    const QString db = p.dir.file(QStringLiteral("piano.mdb"));
    const FixtureTable three(59, std::vector<QString>{"1", "2", "3"});
    const FixtureTable four(80, std::vector<QString>{"2", "3", "4", "5"});
    const FixtureTable five(58, std::vector<QString>{"1", "2", "3", "4", "5"});
    if (!writeFixtureDatabase(db, {{QStringLiteral("mem3"), three}, {QStringLiteral("mem4"), four}, {QStringLiteral("mem5"), five}}))
        return false;
    MemoryCore core(p.services(), p.random);
    if (!core.openDatabase(db))
        return false;
    core.setNotesPerTask(3);
    core.Start();
    // Each hand steps through the pattern on display, then plays it back: 1 2 3 twice.
    for (Side side : {Side::Left, Side::Right}) {
        for (int round = 0; round < 2; ++round) {
            for (int finger : {1, 2, 3})
                core.keyReleased(side, finger);
        }
    }
    return core.hasEnded(Side::Left) && core.hasEnded(Side::Right);
}

} // namespace

class LogGrammarTest : public QObject {
    Q_OBJECT
private slots:
    void everyEntryIsWrittenAsSpecifiedAndReadBackAsWritten_data();
    void everyEntryIsWrittenAsSpecifiedAndReadBackAsWritten();
    void evennessEntryOfAWholeOrAShortRunReadsBack_data();
    void evennessEntryOfAWholeOrAShortRunReadsBack();
    void linesOfOtherShapesAreNoEntry_data();
    void linesOfOtherShapesAreNoEntry();
};

void LogGrammarTest::everyEntryIsWrittenAsSpecifiedAndReadBackAsWritten_data()
{
    QTest::addColumn<QString>("exercise");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("expected"); // the log, byte for byte
    QTest::addColumn<QString>("logged");      // the name as its line holds it
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("total");
    const auto row = [](const char* what, const char* exercise, const QString& name, const QByteArray& log, int count, int total) {
        QString logged = name;
        logged.replace(QLatin1Char('\n'), QLatin1Char(' '));
        QTest::newRow(what) << QString::fromLatin1(exercise) << name << log << logged << count << total;
    };
    // Each entry ends with an empty line: the text handed over ends with its own line end. The random
    // test's last task of each hand earns nothing.
    row("random", "random", QStringLiteral("Ana"), "03-05 09:07:04\r\nAna\r\nRandom 3 tasks\r\n15  points\r\n\r\n", 3, 15);
    row("sequential, pass lines first", "sequential", QStringLiteral("Ana"),
        "left hand sequence1 10 points\r\nright hand sequence1 10 points\r\n+ last task points diference\r\n"
        "03-05 09:07:04\r\nAna\r\nSequential 1 sequences\r\n30  points\r\n\r\n",
        1, 30);
    row("memory, task lines first", "memory", QStringLiteral("Ana"),
        "left hand memory test1 15 points\r\nright hand memory test1 15 points\r\n"
        "03-05 09:07:04\r\nAna\r\nMemory test 1 memory tasks\r\n30  points\r\n\r\n",
        1, 30);
    // A name is one line of the entry whatever was pasted; it reads back as written.
    row("a name with a line break", "random", QStringLiteral("Ana\nMaria"), "03-05 09:07:04\r\nAna Maria\r\nRandom 3 tasks\r\n15  points\r\n\r\n", 3, 15);
    row("no name", "random", QString(), "03-05 09:07:04\r\n\r\nRandom 3 tasks\r\n15  points\r\n\r\n", 3, 15);
    row("a name like a total", "random", QStringLiteral("40  points"), "03-05 09:07:04\r\n40  points\r\nRandom 3 tasks\r\n15  points\r\n\r\n", 3, 15);
}

void LogGrammarTest::everyEntryIsWrittenAsSpecifiedAndReadBackAsWritten()
{
    QFETCH(QString, exercise);
    QFETCH(QString, name);
    QFETCH(QByteArray, expected);
    QFETCH(QString, logged);
    QFETCH(int, count);
    QFETCH(int, total);
    FakeProgram p;
    p.settings.UserName = name;
    p.settings.LeftFirstFinger = p.settings.RightFirstFinger = QStringLiteral("1");
    p.settings.LeftFingerSpan = p.settings.RightFingerSpan = QStringLiteral("5");
    const Play play = exercise == QLatin1String("random") ? Play(playRandom) : exercise == QLatin1String("sequential") ? Play(playSequential) : Play(playMemory);
    QVERIFY(play(p));
    QCOMPARE(p.logBytes(), expected);

    const std::vector<Statistics::LoggedRun> runs = LogReader::parse(p.logBytes(), p.clock.time.date());
    QCOMPARE(runs.size(), std::size_t(1));
    QCOMPARE(runs[0].at, p.clock.time.toMSecsSinceEpoch());
    QCOMPARE(runs[0].exercise, exercise);
    QCOMPARE(runs[0].name, logged);
    QCOMPARE(runs[0].count, count);
    QCOMPARE(runs[0].total, total);
}

void LogGrammarTest::evennessEntryOfAWholeOrAShortRunReadsBack_data()
{
    QTest::addColumn<int>("hands"); // EvennessHands
    QTest::addColumn<int>("left");  // notes each hand played before the run ended
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("played"); // read back; -1: a whole run
    QTest::newRow("a whole run") << int(EvennessHands::Both) << 32 << 32 << "Evenness at tempo 32 notes" << -1;
    // A run ended early (the piano gone, the time up) says how far it got, in the entry itself.
    QTest::newRow("ended early") << int(EvennessHands::Both) << 20 << 20 << "Evenness at tempo 20 of 32 notes" << 20;
    QTest::newRow("one hand behind") << int(EvennessHands::Both) << 32 << 19 << "Evenness at tempo 19 of 32 notes" << 19;
    QTest::newRow("one hand, nothing played") << int(EvennessHands::Right) << 0 << 0 << "Evenness at tempo 0 of 32 notes" << 0;
    QTest::newRow("one hand, whole") << int(EvennessHands::Left) << 32 << 0 << "Evenness at tempo 32 notes" << -1;
}

void LogGrammarTest::evennessEntryOfAWholeOrAShortRunReadsBack()
{
    QFETCH(int, hands);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(QString, what);
    QFETCH(int, played);
    EvennessCore core;
    QVERIFY2(core.loadPatterns(TestPaths::programFile(QStringLiteral("piano.mdb"))), qPrintable(core.error()));
    core.settings.hands = EvennessHands(hands);
    core.settings.notesPerHand = 32;
    QVERIFY(core.start());
    for (Side side : {Side::Left, Side::Right}) {
        for (int i = 0; i < (side == Side::Left ? left : right); ++i)
            core.play({side, core.nextFinger(side), i * 125000, 64});
    }
    const QString entry = core.logEntry(QStringLiteral("Ana"), core.finish());
    const QStringList lines = entry.split(LogGrammar::kLineEnd);
    QCOMPARE(lines.size(), 4); // name, what, figures, and the end of the last line
    QCOMPARE(lines[0], QStringLiteral("Ana"));
    QCOMPARE(lines[1], what);
    // The figure line keeps its shape.
    QVERIFY2(lines[2].startsWith(QStringLiteral("left hand ")) || lines[2].startsWith(QStringLiteral("right hand ")),
             qPrintable(lines[2]));

    const std::optional<ExerciseTable::What> read = ExerciseTable::readWhat(lines[1]);
    QVERIFY(read);
    QCOMPARE(read->exercise, ExerciseTable::evenness().id);
    QCOMPARE(read->count, 32);
    QCOMPARE(read->played.value_or(-1), played);
    // The history's import takes only runs with a total; an evenness entry of either shape is passed
    // over whole, and the entry after it is still read.
    const QByteArray log = ("03-05 09:07:04\r\n" + entry + "\r\n03-05 09:08:00\r\nAna\r\nRandom 3 tasks\r\n15  points\r\n\r\n")
                               .toLatin1();
    const std::vector<Statistics::LoggedRun> runs = LogReader::parse(log, QDate(2026, 3, 5));
    QCOMPARE(runs.size(), std::size_t(1));
    QCOMPARE(runs[0].exercise, ExerciseTable::random().id);
}

void LogGrammarTest::linesOfOtherShapesAreNoEntry_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("isWhat");
    QTest::addColumn<bool>("isTotal");
    QTest::newRow("what, negative count") << "Random -3 tasks" << true << false;
    QTest::newRow("what, a plus sign") << "Random +3 tasks" << false << false;
    QTest::newRow("what, a space too many") << "Random  3 tasks" << false << false;
    QTest::newRow("what, no number") << "Sequential  sequences" << false << false;
    QTest::newRow("what, too large") << "Memory test 99999999999 memory tasks" << false << false;
    QTest::newRow("total") << "-12  points" << false << true;
    QTest::newRow("total, one space") << "12 points" << false << false;
    QTest::newRow("a hand line") << "left hand sequence1 10 points" << false << false;
    QTest::newRow("evenness, ended early") << "Evenness at tempo 20 of 64 notes" << true << false;
    QTest::newRow("evenness, no notes played") << "Evenness at tempo  of 64 notes" << false << false;
    QTest::newRow("evenness, no notes set") << "Evenness at tempo 20 of notes" << false << false;
    // Only the evenness exercise ends early; another exercise's line of that shape is no entry.
    QTest::newRow("random, of") << "Random 3 of 5 tasks" << false << false;
}

void LogGrammarTest::linesOfOtherShapesAreNoEntry()
{
    QFETCH(QString, line);
    QFETCH(bool, isWhat);
    QFETCH(bool, isTotal);
    QCOMPARE(ExerciseTable::readWhat(line).has_value(), isWhat);
    QCOMPARE(LogGrammar::readTotal(line).has_value(), isTotal);
}

QTEST_GUILESS_MAIN(LogGrammarTest)
#include "unit_loggrammar.moc"
