// Long random streams of everything a user, another window or the machine can do to an exercise,
// with what must always hold checked after every single event.
//
// The streams come from a seeded std::mt19937_64, not from libFuzzer: this way the fuzzing runs in
// the regular suite with the project's compiler, the same seed gives the same stream wherever the
// same standard library is used, and a failure names its seed and event so it can be replayed
// exactly. libFuzzer would need clang and a build of its own.
//
//   VELMORA_FUZZ_EVENTS=n   events per exercise (default 100000)
//   VELMORA_FUZZ_SEED=s     another stream, or the one a failure names

#include "settings/Module1.h"
#include "log/ResultsLog.h"
#include "cores/memory/MemoryCore.h"
#include "cores/random/RandomCore.h"
#include "cores/sequential/SequentialCore.h"
#include "support/Fakes.h"
#include "support/LogShapes.h"
#include "support/TempProgramDir.h"
#include "support/TestPaths.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringDecoder>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <climits>
#include <optional>
#include <random>

namespace {

// Picks which core a Fuzzer builds in setUp and which counters progress() reads; the test's data
// rows carry it as an int and cast it back.
enum class Exercise { Random, Sequential, Memory };

// Used when the environment gives no usable count, and also the length from which the test insists
// that the stream finished at least one run.
constexpr qint64 kDefaultEvents = 100000;
// One event that has not returned after this long is a hang, even on a loaded machine under ASan.
constexpr qint64 kHangMs = 20000;

// An unset, non-numeric, zero or negative value falls back to the default, so "0" or "-5" both
// give 100000 events.
qint64 eventsFromEnvironment()
{
    bool ok = false;
    const qint64 n = qEnvironmentVariable("VELMORA_FUZZ_EVENTS").toLongLong(&ok);
    return ok && n > 0 ? n : kDefaultEvents;
}

// Base 0 accepts decimal, 0x-prefixed hex or 0-prefixed octal, so "0x10" gives 16; anything
// unparseable yields nullopt and the caller keeps the row's own seed through value_or.
std::optional<quint64> seedFromEnvironment()
{
    bool ok = false;
    const quint64 s = qEnvironmentVariable("VELMORA_FUZZ_SEED").toULongLong(&ok, 0);
    return ok ? std::optional<quint64>(s) : std::nullopt;
}

// Counts plays so check can compare the sounds one event caused with the sounds that event was
// due; the file name passed in is ignored.
class CountingSound final : public SoundPlayer {
public:
    int plays = 0;
    void play(const QString&) override { ++plays; }
};

// The real log, writing the real file; it only notes that it was called, so the file is read
// after the events that wrote to it and not after every event.
class WatchedLog final : public ResultsLog {
public:
    using ResultsLog::ResultsLog;
    // Set by any of the three appends and cleared by checkLog once it has read the new bytes;
    // while it is false checkLog reads nothing.
    bool touched = false;
    // Each override only marks the log and forwards, so the outcome and the file contents are
    // those of ResultsLog itself.
    Outcome AppendLogEntry(const QString& text) override
    {
        touched = true;
        return ResultsLog::AppendLogEntry(text);
    }
    Outcome AppendLogText(const QString& text) override
    {
        touched = true;
        return ResultsLog::AppendLogText(text);
    }
    Outcome AppendLogTextAndEntry(const QString& line, const QString& text) override
    {
        touched = true;
        return ResultsLog::AppendLogTextAndEntry(line, text);
    }
};

// What the history would be told: every run and answer the core reports.
struct SeenAnswers final : AnswerObserver {
    // Grows by one per answered call; check compares only the newest entry against the event and
    // clears the vector once it passes 4096 entries.
    std::vector<Answer> answers;
    // This and runsEnded are compared as differences from the counts noted after the previous
    // event, never as totals.
    int runsStarted = 0;
    int runsEnded = 0;
    void runStarted(const RunInfo&) override { ++runsStarted; }
    // Nothing in the checks depends on shown tasks, so this is left empty.
    void taskShown(Side) override {}
    void answered(const Answer& answer) override { answers.push_back(answer); }
    void runEnded(int) override { ++runsEnded; }
};

// A snapshot of one hand taken after each event; check compares the snapshots before and after,
// and uses operator== to show that a refused or ignored event changed nothing at all.
struct HandState {
    QString finger;
    bool visible = true;
    QString task;
    qint16 score = 0;
    // Must stay within 0 to 5; a correct key scores 5 minus the ticks the hand had before it, so 2
    // ticks gone gives 3 points.
    qint16 ticks = 0;
    // Filled by progress(): the task number in the random exercise, sequences done in the
    // sequential one, tasks done in the memory test.
    qint16 progress = 0;
    // Must agree with the finger label: an ended hand shows an empty finger, a running one a
    // non-empty one.
    bool ended = false;
    // The hand's cursor holds a table read from the database and is bound to one of its columns:
    // what the hand is asked comes from there.
    bool bound = false;
    // The defaulted comparison covers all eight fields, bound included, so a change of binding
    // alone counts as a change of the hand.
    bool operator==(const HandState&) const = default;
};

// The enumerators' order is the order of the weights in newMood: a kind is drawn as an index into
// the current mood's weight vector.
enum class Kind {
    KeyAsked,    // the finger on display, as a diligent pupil would
    KeyFinger,   // any of the five
    KeyInvalid,  // no finger at all: 0, 6, -1, the extremes
    TimerFires,  // the pacing timer as it really ticks: only while running
    DirectTick,  // ldodavanje / ddodavanje called whether the timer runs or not
    Start,
    Reset,
    Count,       // task or sequence count of either hand, through the shared settings
    Level,       // setTimerInterval
    ExerciseIndex,
    Notes,       // notes per task
    MemoryPattern,
    UserName,
    FingerRange, // a hand's finger span or first finger
    ClockJump,
    Database,    // the exercise database goes bad in one of several ways, or comes back
};
// Counts the kinds because Database is the last enumerator; newMood's static_assert checks this
// number against its weight vectors.
constexpr int kKinds = int(Kind::Database) + 1;

// What the database file is, as the Database event leaves it.
enum class DatabaseState { Good, Missing, Noise, TablesMissing, ColumnsMissing };
// Counted the same way as kKinds; EventSource draws Database values from 0 to this number minus
// one.
constexpr int kDatabaseStates = int(DatabaseState::ColumnsMissing) + 1;
// Indexed by a DatabaseState value, so the names must stay in the enum's order; it is only given
// values EventSource drew.
QString databaseStateName(int state)
{
    static const char* const names[] = {"good", "missing", "random bytes", "tables missing", "columns missing"};
    return QString::fromLatin1(names[state]);
}

// which and value mean different things per kind: which selects one of four count fields, or first
// finger against finger span; value is a finger, count, interval, index, notes, pattern, seconds
// or DatabaseState.
struct Event {
    Kind kind = Kind::Start;
    Side side = Side::Left;
    int which = 0;
    int value = 0;
    QString text;
};

// Used for every side in messages, including events whose kind has no side.
QString sideName(Side side) { return side == Side::Left ? QStringLiteral("left") : QStringLiteral("right"); }

// The text goes into failure messages and the ring of recent events, so a failure can be read
// without replaying it; the user name is percent-encoded so control characters and line breaks
// stay inside one line of the message.
QString describe(const Event& e)
{
    const QString s = sideName(e.side);
    switch (e.kind) {
    case Kind::KeyAsked:
    case Kind::KeyFinger:
    case Kind::KeyInvalid: return QStringLiteral("keyReleased(%1, %2)").arg(s).arg(e.value);
    case Kind::TimerFires: return QStringLiteral("%1 timer fires").arg(s);
    case Kind::DirectTick: return QStringLiteral("%1 tick called directly").arg(s);
    case Kind::Start: return QStringLiteral("Start");
    case Kind::Reset: return QStringLiteral("Reset");
    case Kind::Count: return QStringLiteral("count #%1 = %2").arg(e.which).arg(e.value);
    case Kind::Level: return QStringLiteral("setTimerInterval(%1)").arg(e.value);
    case Kind::ExerciseIndex: return QStringLiteral("ExerciseIndex = %1").arg(e.value);
    case Kind::Notes: return QStringLiteral("setNotesPerTask(%1)").arg(e.value);
    case Kind::MemoryPattern: return QStringLiteral("%1 MemoryPattern = %2").arg(s).arg(e.value);
    case Kind::UserName: return QStringLiteral("UserName = %1").arg(QString::fromLatin1(e.text.toUtf8().toPercentEncoding()));
    case Kind::FingerRange: return QStringLiteral("%1 %2 = \"%3\"").arg(s, e.which ? QStringLiteral("first finger") : QStringLiteral("finger span"), e.text);
    case Kind::ClockJump: return QStringLiteral("clock jump %1 s").arg(e.value);
    case Kind::Database: return QStringLiteral("database: %1").arg(databaseStateName(e.value));
    }
    // Reached only for a value outside the enum; it keeps every path returning.
    return {};
}

// The stream alternates between moods, so it reaches deep states (long runs, scores near the
// 16-bit limit, finished runs) as well as the chaotic ones.
class EventSource {
public:
    // Calling newMood here gives the first next() a distribution and a mood length before anything
    // is drawn.
    explicit EventSource(quint64 seed) : m_gen(seed) { newMood(); }

    // Reads the core only to aim keys at the finger it asks for and to restart finished runs;
    // since it is called before apply, it sees the state left by the previous event.
    Event next(const ExerciseCore& core)
    {
        // Decremented before use, so a mood of 50 events serves exactly 50 draws before the next
        // mood is chosen.
        if (--m_moodLeft <= 0)
            newMood();
        Event e;
        // The kind is an index drawn with the current mood's weights; the diligent override below
        // may still replace it.
        e.kind = Kind(m_kinds(m_gen));
        // A diligent pupil starts again once both hands are done.
        if (m_diligent && core.hasEnded(Side::Left) && core.hasEnded(Side::Right) && pick(10) == 0)
            e.kind = Kind::Start;
        // Drawn for every event, also for kinds that ignore the side, which only describe and the
        // timer lookup in apply then read.
        e.side = pick(2) ? Side::Right : Side::Left;
        switch (e.kind) {
        // Sends the finger the hand's task text names; when that text is not an integer, for
        // example empty once a hand has ended, a random finger 1 to 5 goes out instead.
        case Kind::KeyAsked: {
            bool ok = false;
            const QString asked = e.side == Side::Left ? core.Leva() : core.Desna();
            e.value = asked.toInt(&ok);
            if (!ok)
                e.value = 1 + pick(5);
            break;
        }
        case Kind::KeyFinger: e.value = 1 + pick(5); break;
        // The int extremes check that range tests in keyReleased do not overflow or wrap into a
        // valid finger.
        case Kind::KeyInvalid: e.value = oneOf({0, 6, -1, 7, 100, INT_MAX, INT_MIN}); break;
        case Kind::Count:
            // Indexes the four count fields in apply: left tasks, right tasks, left sequences,
            // right sequences.
            e.which = pick(4);
            // In the diligent mood three draws in four give 32767, the qint16 maximum, so runs
            // last long enough for scores to near the 16-bit limit; the other values include zero
            // and negatives.
            e.value = m_diligent && pick(4) ? 32767 : oneOf({0, -1, -32768, 1, 2, 3, 5, 8, 10, 20, 32767});
            break;
        // Mixes real intervals with zero, a negative and INT_MAX to reach setTimerInterval's edge
        // cases.
        case Kind::Level: e.value = oneOf({1, 100, 1000, 1500, 2000, 0, -5, INT_MAX}); break;
        // Four draws in five give an index 0 to 19, which a sequential Start accepts; the fifth
        // gives -1, 20, 32767 or -32768, which it must refuse.
        case Kind::ExerciseIndex: e.value = pick(5) ? pick(20) : oneOf({-1, 20, 32767, -32768}); break;
        // The duplicates make 3, 4 and 5 each twice as likely as each invalid count: 2 chances in
        // 10 against 1 in 10.
        case Kind::Notes: e.value = oneOf({3, 4, 5, 3, 4, 5, 0, 7, -1, 6}); break;
        // Two draws in three give 0 to 80; otherwise the low 16 bits of a raw generator output,
        // reinterpreted as signed, cover negatives and large values.
        case Kind::MemoryPattern: e.value = pick(3) ? pick(81) : int(qint16(m_gen())); break;
        case Kind::UserName: e.text = randomName(); break;
        case Kind::FingerRange:
            e.which = pick(2);
            // The pupil picks a combination the dialog offers; other windows write anything.
            if (m_diligent) {
                // A first finger of 1 to 4 and a span of 2 to 5, the same combinations for both
                // hands.
                e.text = e.which ? QString::number(1 + pick(4)) : QString::number(2 + pick(4));
                break;
            }
            // Adds empty, non-numeric, signed, out-of-range and space-led strings; "5" and "1"
            // appear twice so the defaults come back often.
            e.text = QString::fromLatin1(oneOf<const char*>({"5", "1", "2", "3", "4", "0", "abc", "-3", "9", "", " 2", "5", "1"}));
            break;
        // Only forward jumps, from one second to 400 days, which move the log's time stamps and
        // the clock-seeded random numbers.
        case Kind::ClockJump: e.value = oneOf({1, 59, 3600, 86400, 40 * 86400, 400 * 86400}); break;
        // Half of the changes put the good file back, so runs also go on after a repair.
        case Kind::Database: e.value = pick(2) ? 0 : 1 + pick(kDatabaseStates - 1); break;
        default: break;
        }
        return e;
    }

private:
    // A fresh distribution per call keeps no state between draws; n must be at least 1, which
    // every caller keeps.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_gen); }
    template <typename T>
    T oneOf(std::initializer_list<T> values) { return values.begin()[pick(int(values.size()))]; }

    QString randomName()
    {
        // Letters, punctuation and digits together with NUL, carriage return, line feed, tab,
        // further control characters, line and paragraph separators and a few more code points,
        // all of which the name line must survive.
        static const QString pool = QStringLiteral("AnaMilošŽeljkaO'Brien -.0123")
                                    + QChar(0) + QChar('\r') + QChar('\n') + QChar('\t') + QChar(0x1b) + QChar(0x7f)
                                    + QChar(0x85) + QChar(0x2028) + QChar(0x2029) + QChar(0x200b) + QChar(0xe9);
        QString name;
        // Three names in four are 0 to 11 characters long, the rest up to 199, so both short names
        // and long ones reach the log.
        const int length = pick(4) ? pick(12) : pick(200);
        for (int i = 0; i < length; ++i)
            name += pool[pick(int(pool.size()))];
        return name;
    }

    // Chooses one of three moods with equal chance and sets how many events it lasts.
    void newMood()
    {
        // Weights in the order of Kind.
        static const std::vector<double> chaotic = {10, 10, 4, 8, 4, 2, 2, 3, 1, 2, 1, 2, 1, 2, 2, 1};
        // The diligent pupil mostly presses the asked finger and lets the timer tick, so runs
        // reach their end; a Start comes rarely on its own, because next() adds Starts once both
        // hands are done.
        static const std::vector<double> diligent = {80, 4, 0.5, 8, 1, 0.003, 0.3, 0.3, 0.1, 0.1, 0.02, 0.2, 0.1, 0.3, 1, 0.01};
        // The restless mood favours settings, Start and Reset over keys, changing the exercise
        // under a run far more often.
        static const std::vector<double> restless = {4, 4, 2, 2, 2, 10, 6, 10, 4, 8, 6, 8, 4, 8, 2, 4};
        // Adding a Kind breaks the build here, a prompt to give all three vectors a weight for it.
        static_assert(kKinds == 16);
        // 0 is chaotic, 1 diligent, 2 restless.
        const int mood = pick(3);
        m_diligent = mood == 1;
        const auto& w = mood == 0 ? chaotic : mood == 1 ? diligent : restless;
        m_kinds = std::discrete_distribution<int>(w.begin(), w.end());
        // A diligent mood lasts 2000 to 21999 events, long enough to finish runs of 32767 tasks
        // only rarely but many short ones; the others last 50 to 3049.
        m_moodLeft = mood == 1 ? 2000 + pick(20000) : 50 + pick(3000);
    }

    std::mt19937_64 m_gen;
    // Rebuilt in every newMood; its index is cast to Kind in next().
    std::discrete_distribution<int> m_kinds;
    qint64 m_moodLeft = 0;
    // Read by next() for the restart on finished runs, the 32767 counts and the offered finger
    // ranges.
    bool m_diligent = false;
};

// How far the stream got, reported after a run so a weakened stream shows.
struct Coverage {
    // Totals over the whole run, printed at the end; summaries and handEnds must be positive for a
    // full-length stream.
    qint64 answers = 0, scored = 0, handLines = 0, summaries = 0, handEnds = 0, refusedStarts = 0, refusedNotes = 0;
    int topHandScore = 0, topTotal = 0;
};

// One instance per stream, built on the worker thread; it owns a temporary program directory, the
// fakes and the core, keeps a model of both hands beside the core, and checks the model after each
// event.
class Fuzzer {
public:
    // The event source takes the same seed, so the stream depends only on the seed and on the
    // core's answers to it.
    Fuzzer(Exercise exercise, quint64 seed, std::atomic<qint64>& progress)
        : m_exercise(exercise), m_seed(seed), m_progress(progress), m_events(seed)
    {
    }

    // Empty when every event kept every rule; otherwise what broke, with the seed and event.
    QString run(qint64 events);
    // Returned by value so the test thread can copy it once the worker has finished.
    Coverage coverage() const { return m_coverage; }

private:
    void setUp();
    void apply(const Event& e);
    QString check(const Event& e);
    HandState state(Side side) const;
    // The exercise's own counter of done tasks or sequences, which the hand lines in the log must
    // number.
    qint16 progress(Side side) const;
    QString checkLog(const Event& e, int& handLines, int& summaries);
    QString expectedNameLine() const;
    void makeDatabaseVariants();
    void setDatabase(DatabaseState state);

    Exercise m_exercise;
    quint64 m_seed;
    // Shared with the watchdog on the test thread; written only after an event has passed its
    // checks.
    std::atomic<qint64>& m_progress;
    EventSource m_events;
    Coverage m_coverage;

    // Created in setUp rather than the constructor, so all files come into being on the worker
    // thread.
    std::unique_ptr<TempProgramDir> m_dir;
    FakeClock m_clock;
    std::unique_ptr<WatchedLog> m_log;
    CountingSound m_sound;
    std::unique_ptr<ClockSeededRandom> m_random;
    ManualTimers m_timers;
    Module1 m_settings;
    // Declared after the settings, sound, log, timers and random source handed to it in setUp, so
    // it is destroyed before them.
    std::unique_ptr<ExerciseCore> m_core;
    // Non-owning views of m_core: at most one of these first two is set, and m_pattern is set for
    // both pattern exercises and null for the random one.
    SequentialCore* m_sequential = nullptr;
    MemoryCore* m_memory = nullptr;
    PatternCore* m_pattern = nullptr;
    // What setDatabase last left on disk; unless it is Good, check allows data errors from Start
    // and notes per task.
    DatabaseState m_database = DatabaseState::Good;
    QString m_databasePath;

    // Opened unbuffered so that each seek and readAll sees what the log appended since; m_logSize
    // is the offset of the first unread byte.
    QFile m_logReader;
    qint64 m_logSize = 0;

    // The model kept beside the core.
    std::array<HandState, 2> m_before;
    // Answers per hand since the last accepted Start; the score may not exceed 5 points per
    // answer.
    std::array<qint64, 2> m_answersThisRun{};
    // Set only at the end of a check whose Start was not refused; until then pattern cores must
    // ignore keys.
    bool m_everStarted = false;
    int m_summariesThisRun = 0;
    // The play count just before apply, so a check counts only the sounds of this event.
    int m_soundsBefore = 0;
    // Counted by the dataError connection; run compares it around apply to see whether this event
    // raised an error.
    int m_dataErrors = 0;
    QString m_lastDataError;
    // The log writes a plain file in a temporary directory, so a single reported failure ends the
    // run.
    int m_logFailures = 0;
    // True when the last applied event raised a data error, whatever its kind; check reads it for
    // Start and for notes per task alike.
    bool m_startRefused = false;
    // A ring of the last 16 descriptions, indexed by event number modulo 16.
    std::array<QString, 16> m_recent;
    SeenAnswers m_seen;
    // The answer count and run counts as the previous check left them; differences from them are
    // what one event caused.
    std::size_t m_answersSeen = 0;
    int m_runsStartedSeen = 0;
    int m_runsEndedSeen = 0;
};

// Must run once, before the first event; run calls it itself.
void Fuzzer::setUp()
{
    m_dir = std::make_unique<TempProgramDir>();
    const QString logPath = m_dir->file(QStringLiteral("Results Log.TXT"));
    m_log = std::make_unique<WatchedLog>(logPath, m_clock);
    // Seeded from the fake clock, so its numbers follow fake time, which only ClockJump moves.
    m_random = std::make_unique<ClockSeededRandom>(m_clock);
    m_settings.UserName = QStringLiteral("Ana");
    m_settings.SoundFile = m_dir->file(QStringLiteral("XYL.WAV"));
    // The settings every run begins from; Count, FingerRange and the other events change them in
    // place afterwards.
    m_settings.LeftTaskCount = m_settings.RightTaskCount = 20;
    m_settings.LeftSequenceCount = m_settings.RightSequenceCount = 8;
    m_settings.LeftFingerSpan = m_settings.RightFingerSpan = QStringLiteral("5");
    m_settings.LeftFirstFinger = m_settings.RightFirstFinger = QStringLiteral("1");
    // Built from the members, which events then change between calls into the core.
    ExerciseServices services{m_settings, m_sound, *m_log, m_timers.factory()};

    const QString db = m_dir->file(QStringLiteral("piano.mdb"));
    // The random exercise reads no database, so only the pattern exercises need the copy; failing
    // to copy stops the run with a hint on how to build the file.
    if (m_exercise != Exercise::Random && !QFile::copy(TestPaths::programFile(QStringLiteral("piano.mdb")), db))
        qFatal("cannot copy %s/piano.mdb: build the velmora_data target", qPrintable(TestPaths::programDir()));
    switch (m_exercise) {
    case Exercise::Random: m_core = std::make_unique<RandomCore>(services, *m_random); break;
    case Exercise::Sequential: {
        auto core = std::make_unique<SequentialCore>(services);
        m_sequential = core.get();
        m_core = std::move(core);
        break;
    }
    case Exercise::Memory: {
        auto core = std::make_unique<MemoryCore>(services, *m_random);
        m_memory = core.get();
        m_core = std::move(core);
        break;
    }
    }
    // qobject_cast succeeds for both the sequential and the memory core, so the database setup
    // below covers both.
    if (auto* pattern = qobject_cast<PatternCore*>(m_core.get())) {
        m_pattern = pattern;
        m_databasePath = db;
        // The variants are derived from the fresh copy before the core opens it, and good.mdb is
        // kept aside for later repairs.
        makeDatabaseVariants();
        // Connected before openDatabase so an open failure's message is already in m_lastDataError
        // when qFatal prints it.
        QObject::connect(pattern, &PatternCore::dataError, [this](const QString& message) {
            ++m_dataErrors;
            m_lastDataError = message;
        });
        // Opening once here means a later bad file meets a core that already read a good one, and
        // only a read afterwards can fail.
        const bool opened = m_sequential ? m_sequential->openDatabase(db) : m_memory->openDatabase(db);
        if (!opened)
            qFatal("cannot open the copied exercise database: %s", qPrintable(m_lastDataError));
    }
    // Any log failure counts, and check fails as soon as the count is non-zero.
    QObject::connect(m_core.get(), &ExerciseCore::logFailed, [this] { ++m_logFailures; });
    // From here on every run and answer the core reports reaches m_seen.
    m_core->setAnswerObserver(&m_seen);
    // Created by the first append; read from where the last read ended.
    QFile(logPath).open(QIODevice::WriteOnly);
    m_logReader.setFileName(logPath);
    // Opening the reader needs the file to exist, which the truncating open just above ensures;
    // unbuffered avoids readAll returning an old buffer.
    if (!m_logReader.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        qFatal("cannot read the log");
}

// Copies of the real database that lack things: one without the tables of three notes per task
// and of the left hand, one whose tables keep only their first five columns.
void Fuzzer::makeDatabaseVariants()
{
    // Each entry names the variant file and the SQL statements that damage it, run in order.
    const struct {
        const char* file;
        QStringList statements;
    } variants[] = {
        {"tables-missing.mdb", {QStringLiteral("DROP TABLE mem3"), QStringLiteral("DROP TABLE Levavezbe")}},
        {"columns-missing.mdb", [] {
             QStringList cut;
             for (const char* table : {"mem3", "mem4", "mem5", "Levavezbe", "Desnavezbe"}) {
                 cut << QStringLiteral("CREATE TABLE cut AS SELECT \"0\", \"1\", \"2\", \"3\", \"4\" FROM %1").arg(QLatin1String(table))
                     << QStringLiteral("DROP TABLE %1").arg(QLatin1String(table))
                     << QStringLiteral("ALTER TABLE cut RENAME TO %1").arg(QLatin1String(table));
             }
             return cut;
         }()},
    };
    // Every variant starts as a copy of the freshly copied good file and is changed through its
    // own SQLite connection.
    for (const auto& v : variants) {
        const QString path = m_dir->file(QString::fromLatin1(v.file));
        if (!QFile::copy(m_databasePath, path))
            qFatal("cannot copy the exercise database to %s", qPrintable(path));
        // A named connection per file keeps Qt's connection registry from clashing with any other,
        // and the inner block ends the QSqlDatabase handle before removeDatabase, as Qt requires.
        const QString connection = QStringLiteral("fuzz-variant-%1").arg(QLatin1String(v.file));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(path);
            if (!db.open())
                qFatal("cannot open %s", qPrintable(path));
            for (const QString& statement : v.statements) {
                QSqlQuery query(db);
                // A failed statement would leave the variant unlike its name, so it stops the run.
                if (!query.exec(statement))
                    qFatal("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
    }
    // A separate good copy lets setDatabase restore the file after a damaged state has replaced or
    // removed it.
    QFile::copy(m_databasePath, m_dir->file(QStringLiteral("good.mdb")));
}

// The file is removed first because QFile::copy does not overwrite an existing target; Missing is
// then simply no copy.
void Fuzzer::setDatabase(DatabaseState state)
{
    QFile::remove(m_databasePath);
    m_database = state;
    switch (state) {
    case DatabaseState::Good: QFile::copy(m_dir->file(QStringLiteral("good.mdb")), m_databasePath); break;
    case DatabaseState::Missing: break;
    case DatabaseState::Noise: {
        QFile noise(m_databasePath);
        if (noise.open(QIODevice::WriteOnly))
            noise.write(QByteArray("not a database, ").repeated(300));
        break;
    }
    case DatabaseState::TablesMissing: QFile::copy(m_dir->file(QStringLiteral("tables-missing.mdb")), m_databasePath); break;
    case DatabaseState::ColumnsMissing: QFile::copy(m_dir->file(QStringLiteral("columns-missing.mdb")), m_databasePath); break;
    }
}

// Reads the counter each exercise advances once per completed task or sequence.
qint16 Fuzzer::progress(Side side) const
{
    switch (m_exercise) {
    case Exercise::Random: {
        const auto& core = static_cast<const RandomCore&>(*m_core);
        return side == Side::Left ? core.LeftTaskNumber() : core.RightTaskNumber();
    }
    case Exercise::Sequential: return side == Side::Left ? m_sequential->LeftSequencesDone() : m_sequential->RightSequencesDone();
    case Exercise::Memory: return side == Side::Left ? m_memory->LeftTasksDone() : m_memory->RightTasksDone();
    }
    return 0;
}

// bound is true only when the hand's cursor is loaded, names a data field and reports no error;
// for the random exercise m_pattern is null, so it is always false.
HandState Fuzzer::state(Side side) const
{
    const HandView& v = m_core->view(side);
    const bool left = side == Side::Left;
    return {v.finger,
            v.fingerVisible,
            left ? m_core->Leva() : m_core->Desna(),
            left ? m_core->LeftScore() : m_core->RightScore(),
            left ? m_core->LeftTicks() : m_core->RightTicks(),
            progress(side),
            m_core->hasEnded(side),
            m_pattern && m_pattern->cursor(side).isLoaded() && !m_pattern->cursor(side).DataField().isEmpty()
                && m_pattern->cursor(side).errorString().isEmpty()};
}

// Looks the hand's timer up for every event, although only TimerFires uses it.
void Fuzzer::apply(const Event& e)
{
    ManualTimer& timer = *m_timers.created[std::size_t(e.side)];
    switch (e.kind) {
    case Kind::KeyAsked:
    case Kind::KeyFinger:
    case Kind::KeyInvalid: m_core->keyReleased(e.side, e.value); break;
    case Kind::TimerFires: timer.fire(); break;
    case Kind::DirectTick: e.side == Side::Left ? m_core->ldodavanje() : m_core->ddodavanje(); break;
    case Kind::Start: m_core->Start(); break;
    case Kind::Reset: m_core->Reset(); break;
    case Kind::Count: {
        // The order must match the which values EventSource draws for Count.
        qint16* counts[] = {&m_settings.LeftTaskCount, &m_settings.RightTaskCount, &m_settings.LeftSequenceCount,
                            &m_settings.RightSequenceCount};
        *counts[e.which] = qint16(e.value);
        break;
    }
    // Forwarded as drawn, including 0, negatives and INT_MAX.
    case Kind::Level: m_core->setTimerInterval(e.value); break;
    case Kind::ExerciseIndex: m_settings.ExerciseIndex = qint16(e.value); break;
    case Kind::Notes:
        // Only the memory core has a notes per task; elsewhere the event changes nothing and the
        // checks still run.
        if (m_memory)
            m_memory->setNotesPerTask(e.value);
        break;
    case Kind::MemoryPattern:
        (e.side == Side::Left ? m_settings.LeftMemoryPattern : m_settings.RightMemoryPattern) = qint16(e.value);
        break;
    case Kind::UserName: m_settings.UserName = e.text; break;
    case Kind::FingerRange: {
        const bool left = e.side == Side::Left;
        QString& target = e.which ? (left ? m_settings.LeftFirstFinger : m_settings.RightFirstFinger)
                                  : (left ? m_settings.LeftFingerSpan : m_settings.RightFingerSpan);
        target = e.text;
        break;
    }
    // Moves the fake clock that the log's time stamps and the clock-seeded random source read.
    case Kind::ClockJump: m_clock.time = m_clock.time.addSecs(e.value); break;
    case Kind::Database:
        // For the random exercise the drawn state is dropped and no file is touched.
        if (m_pattern)
            setDatabase(DatabaseState(e.value));
        break;
    }
}

// Runs the whole stream and stops at the first event that throws or breaks a rule, returning a
// message with seed and event index.
QString Fuzzer::run(qint64 events)
{
    setUp();
    // The first check needs a before state, taken from the untouched core.
    for (Side side : {Side::Left, Side::Right})
        m_before[std::size_t(side)] = state(side);
    for (qint64 i = 0; i < events; ++i) {
        const Event e = m_events.next(*m_core);
        // Both counts are taken right before apply, so the later differences belong to this event
        // alone.
        m_soundsBefore = m_sound.plays;
        const int errorsBefore = m_dataErrors;
        // Exceptions from the core end the run with the event that threw; check itself is not
        // wrapped.
        try {
            apply(e);
        } catch (const std::exception& ex) {
            return QStringLiteral("seed %1, event %2 (%3): threw %4").arg(m_seed).arg(i).arg(describe(e), QString::fromLocal8Bit(ex.what()));
        } catch (...) {
            return QStringLiteral("seed %1, event %2 (%3): threw").arg(m_seed).arg(i).arg(describe(e));
        }
        // Set whenever apply raised at least one data error, whatever the event was.
        m_startRefused = m_dataErrors != errorsBefore;
        // Stored before check so the list of recent events ends with the failing one.
        m_recent[std::size_t(i) % m_recent.size()] = describe(e);
        const QString broken = check(e);
        if (!broken.isEmpty()) {
            QStringList recent;
            // Starts at the oldest kept entry: at event 20 with 16 kept, j runs from 5 to 20.
            for (qint64 j = std::max<qint64>(0, i + 1 - qint64(m_recent.size())); j <= i; ++j)
                recent << m_recent[std::size_t(j) % m_recent.size()];
            return QStringLiteral("seed %1, event %2 (%3): %4\n   the last events: %5")
                .arg(m_seed)
                .arg(i)
                .arg(describe(e), broken, recent.join(QStringLiteral("; ")));
        }
        // Stores i + 1 only after the checks passed, so a hang reported with that number is the
        // zero-based index of the event that has not returned.
        m_progress.store(i + 1, std::memory_order_relaxed);
    }
    return {};
}

// The test's own model of the name line: each control character and each line or paragraph
// separator becomes one space, so "A\nna" is expected as "A na", with the length unchanged.
QString Fuzzer::expectedNameLine() const
{
    QString name = m_settings.UserName;
    for (QChar& c : name) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    return name;
}

// Reads what the event appended and checks that it is made only of the lines the program writes,
// in the order it writes them. Counts the hand lines and the run summaries found.
QString Fuzzer::checkLog(const Event& e, int& handLines, int& summaries)
{
    // Both counts start at zero so the caller gets zero when nothing was written.
    handLines = summaries = 0;
    if (!m_log->touched)
        return {};
    m_log->touched = false;
    // Reads from where the last read ended, so only this event's bytes are checked.
    m_logReader.seek(m_logSize);
    const QByteArray bytes = m_logReader.readAll();
    m_logSize += bytes.size();
    if (bytes.isEmpty())
        return QStringLiteral("the log was called and nothing reached the file");
    // Every write appends whole lines ending in CRLF, so bytes not ending in one mean a line was
    // cut.
    if (!bytes.endsWith("\r\n"))
        return QStringLiteral("the log's new bytes do not end a line: %1").arg(QString::fromLatin1(bytes.toPercentEncoding()));
    // Decoded with the system codec before the lines are matched.
    QStringDecoder decode(QStringConverter::System);
    const QString text = decode(bytes);
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // Splitting on the final CRLF leaves one empty string at the end: "a\r\nb\r\n" gives "a", "b",
    // "".
    lines.removeLast();

    // The what line names the exercise; its capture group says which.
    const int whatGroup = m_exercise == Exercise::Random ? 1 : m_exercise == Exercise::Sequential ? 2 : 3;
    // The hand line's second capture must name this exercise's kind of task.
    const QString handWhat = m_exercise == Exercise::Sequential ? QStringLiteral("sequence") : QStringLiteral("memory test");
    // Both pattern exercises are checked against the left sequence count, the random one against
    // the left task count.
    const qint16 whatCount = m_exercise == Exercise::Random ? m_settings.LeftTaskCount : m_settings.LeftSequenceCount;

    bool lastTaskSeen = false;
    // i moves on by one line for a hand or last-task line and by five for a summary.
    for (qsizetype i = 0; i < lines.size();) {
        const QString& line = lines[i];
        const QString where = QStringLiteral(" (log line \"%1\")").arg(line);
        if (const auto m = LogShapes::handLine().match(line); m.hasMatch()) {
            if (m_exercise == Exercise::Random || m.captured(2) != handWhat)
                return QStringLiteral("another exercise's hand line") + where;
            // Only a key of the same hand may write that hand's line.
            const Side side = m.captured(1) == QLatin1String("left") ? Side::Left : Side::Right;
            const bool isKey = e.kind == Kind::KeyAsked || e.kind == Kind::KeyFinger || e.kind == Kind::KeyInvalid;
            if (!isKey || side != e.side)
                return QStringLiteral("a %1 hand line came from an event that was no key of that hand").arg(sideName(side)) + where;
            // The line must number the hand's progress as it stands after the event.
            if (m.captured(3).toInt() != int(state(side).progress))
                return QStringLiteral("the hand line numbers another task than the hand has done (%1)").arg(state(side).progress) + where;
            // Compared as text against the score the hand's view shows.
            if (m.captured(4) != m_core->view(side).score)
                return QStringLiteral("the hand line's points differ from the score shown") + where;
            ++handLines;
            ++i;
            continue;
        }
        // In the sequential exercise one last-task line must come before each summary, and only
        // one.
        if (m_exercise == Exercise::Sequential && line == LogShapes::lastTaskLine()) {
            if (lastTaskSeen)
                return QStringLiteral("two last-task lines before one summary") + where;
            lastTaskSeen = true;
            ++i;
            continue;
        }
        // Any line that is neither a hand line nor a last-task line must begin a summary with a
        // time stamp.
        if (!LogShapes::timeStamp().match(line).hasMatch())
            return QStringLiteral("a line of no shape the program writes") + where;
        // The stamp must equal the fake clock's time to the second, in month-day
        // hour:minute:second form.
        if (line != m_clock.time.toString(QStringLiteral("MM-dd HH:mm:ss")))
            return QStringLiteral("the time stamp is not the time of the entry") + where;
        // A summary is five lines: stamp, name, what, points and an empty line.
        if (lines.size() - i < 5)
            return QStringLiteral("a summary cut short") + where;
        if (!LogShapes::nameLine().match(lines[i + 1]).hasMatch() || lines[i + 1] != expectedNameLine())
            return QStringLiteral("the name line is not the name as one line: \"%1\"").arg(QString::fromLatin1(lines[i + 1].toUtf8().toPercentEncoding()));
        const auto w = LogShapes::whatLine().match(lines[i + 2]);
        // The capture group for this exercise must hold the count, the one read in whatGroup.
        if (!w.hasMatch() || w.captured(whatGroup).isEmpty() || w.captured(whatGroup).toInt() != int(whatCount))
            return QStringLiteral("the summary's second line is wrong: \"%1\" with count %2").arg(lines[i + 2]).arg(whatCount);
        const auto p = LogShapes::pointsLine().match(lines[i + 3]);
        // The points must be the core's total after the event.
        if (!p.hasMatch() || p.captured(1).toInt() != int(m_core->TotalScore()))
            return QStringLiteral("the summary's points are not the total %1: \"%2\"").arg(m_core->TotalScore()).arg(lines[i + 3]);
        if (!lines[i + 4].isEmpty())
            return QStringLiteral("the summary does not end with an empty line: \"%1\"").arg(lines[i + 4]);
        if (m_exercise == Exercise::Sequential && !lastTaskSeen)
            return QStringLiteral("a sequential summary without its last-task line");
        lastTaskSeen = false;
        ++summaries;
        i += 5;
    }
    // A last-task line left at the end was never followed by its summary.
    if (lastTaskSeen)
        return QStringLiteral("a last-task line without its summary");
    return {};
}

// Checks run in a fixed order and return the first broken rule; the model in m_before moves on
// only when every check has passed.
QString Fuzzer::check(const Event& e)
{
    // A copy, because m_before is replaced at the end.
    const std::array<HandState, 2> before = m_before;
    std::array<HandState, 2> after{state(Side::Left), state(Side::Right)};
    const bool isKey = e.kind == Kind::KeyAsked || e.kind == Kind::KeyFinger || e.kind == Kind::KeyInvalid;
    const bool isStart = e.kind == Kind::Start;
    const bool patterns = m_exercise != Exercise::Random;

    // A Start the database cannot serve starts nothing and says why; only a sequential exercise
    // the table lacks can do that with the real database.
    // With the file damaged, a Start or a change of notes per task may fail (or not: a table read
    // before is kept); what a failure may change is checked below.
    const bool databaseGood = m_database == DatabaseState::Good;
    // Only a sequential Start with an index outside 0 to 19, such as 20 or -1, must be refused
    // while the file is good.
    const bool refusalExpected = isStart && m_sequential && (m_settings.ExerciseIndex < 0 || m_settings.ExerciseIndex > 19);
    // With a bad file only Start and notes per task read the database, so a data error from any
    // other event is a failure.
    if (!databaseGood && m_startRefused && !isStart && e.kind != Kind::Notes)
        return QStringLiteral("a data error from an event that reads no database: %1").arg(m_lastDataError);
    if (databaseGood && m_startRefused != refusalExpected)
        return m_startRefused ? QStringLiteral("a data error no one expected: %1").arg(m_lastDataError)
                              : QStringLiteral("a Start of a missing exercise was not reported");
    // The message must contain the index in decimal: for index 20 it must contain "20".
    if (databaseGood && m_startRefused && (m_lastDataError.isEmpty() || !m_lastDataError.contains(QString::number(m_settings.ExerciseIndex))))
        return QStringLiteral("the data error does not name the missing exercise: %1").arg(m_lastDataError);
    // A Start counts as started only when it raised no data error.
    const bool started = isStart && !m_startRefused;
    if (m_logFailures)
        return QStringLiteral("the log reported a failure writing a plain file");

    int handLines = 0, summaries = 0;
    // The log is read before the hand checks, and reading clears the log's mark for the next
    // event.
    if (QString broken = checkLog(e, handLines, summaries); !broken.isEmpty())
        return broken;

    int newlyEnded = 0;
    for (Side side : {Side::Left, Side::Right}) {
        const std::size_t s = std::size_t(side);
        const HandState& b = before[s];
        const HandState& a = after[s];
        const QString hand = sideName(side) + QStringLiteral(" hand: ");
        // Ticks run from 0 to 5 whatever the event.
        if (a.ticks < 0 || a.ticks > 5)
            return hand + QStringLiteral("%1 ticks").arg(a.ticks);
        if (a.ended != a.finger.isEmpty())
            return hand + QStringLiteral("ended is %1 but the finger label reads \"%2\"").arg(a.ended).arg(a.finger);
        // Only an accepted Start may bring an ended hand back.
        if (!started && b.ended && !a.ended)
            return hand + QStringLiteral("came back from its end without a Start");
        if (started && a.score != 0)
            return hand + QStringLiteral("Start left a score of %1").arg(a.score);
        // A refused Start must leave every field of both hands as it was.
        if (isStart && !started && !(a == b))
            return hand + QStringLiteral("a Start that was refused changed the hand");
        if (e.kind == Kind::Notes && m_startRefused && !(a == b))
            return hand + QStringLiteral("a notes per task the database could not give changed the hand");
        // Once any run has started, a running hand of a pattern exercise must be bound to a loaded
        // column.
        if (patterns && m_everStarted && !a.ended && !a.bound)
            return hand + QStringLiteral("running, but bound to no column of a table read from the database");
        if (patterns && m_everStarted && !a.ended && (a.finger.size() != 1 || a.finger < QLatin1String("1") || a.finger > QLatin1String("5")))
            return hand + QStringLiteral("running, but shows \"%1\" instead of a finger").arg(a.finger);
        // Before the first Start no exercise is bound; keys would step through rows of nothing.
        if (patterns && !m_everStarted && isKey && !(a == b))
            return hand + QStringLiteral("a key before the first Start changed the hand");

        // Computed in int so the difference of two qint16 scores cannot overflow.
        const int delta = int(a.score) - int(b.score);
        const bool ownKey = isKey && e.side == side;
        if (!started && delta != 0) {
            if (!ownKey)
                return hand + QStringLiteral("the score moved by %1 without a key of this hand").arg(delta);
            // A correct key scores 5 minus the ticks gone before it: 3 ticks gone gives 2 points.
            if (delta != 5 - b.ticks)
                return hand + QStringLiteral("scored %1 with %2 ticks gone").arg(delta).arg(b.ticks);
            bool numeric = false;
            // The finger must be 1 to 5 and equal the task as a number, so a task of "3" matches
            // only finger 3.
            if (e.value < 1 || e.value > 5 || b.task.toDouble(&numeric) != e.value || !numeric)
                return hand + QStringLiteral("finger %1 scored against the task \"%2\"").arg(e.value).arg(b.task);
            // In the memory test a hand cannot score while its finger is still shown for
            // memorising.
            if (m_memory && b.visible)
                return hand + QStringLiteral("scored while memorising");
            if (patterns && !b.bound)
                return hand + QStringLiteral("scored a note not read from the database");
            ++m_coverage.scored;
        }
        m_coverage.topHandScore = std::max(m_coverage.topHandScore, int(a.score));

        // An accepted Start resets the count; every key of this hand counts, whether it scored or
        // not.
        qint64& answers = m_answersThisRun[s];
        if (started)
            answers = 0;
        else if (ownKey)
            ++answers;
        // Each answer is worth at most 5 points, so 4 answers allow at most 20.
        if (a.score < 0 || qint64(a.score) > 5 * qint64(answers))
            return hand + QStringLiteral("score %1 after %2 answers this run").arg(a.score).arg(answers);
        // Counts a hand that has ended now and had not ended before, or that an accepted Start in
        // this same event reopened.
        if (a.ended && !(b.ended && !started))
            ++newlyEnded;
    }
    // Compared in int so a total past the qint16 range cannot hide a mismatch.
    if (int(m_core->TotalScore()) != int(after[0].score) + int(after[1].score))
        return QStringLiteral("the total %1 is not the sum of the hands %2 + %3").arg(m_core->TotalScore()).arg(after[0].score).arg(after[1].score);
    if (e.kind == Kind::Reset && (m_core->totalText() != QLatin1String("0") || m_core->view(Side::Left).score != QLatin1String("0")
                                  || m_core->view(Side::Right).score != QLatin1String("0")))
        return QStringLiteral("Reset left a score display that is not 0");

    // The log: one hand line per completed task or pass, and only a key completes one; one
    // summary when the second hand ends.
    if (patterns && !started) {
        for (Side side : {Side::Left, Side::Right}) {
            const std::size_t s = std::size_t(side);
            const int done = int(after[s].progress) - int(before[s].progress);
            const int due = isKey && e.side == side ? handLines : 0;
            if (due > 0 && !before[s].bound)
                return QStringLiteral("%1 hand wrote a task line for a note not read from the database").arg(sideName(side));
            // The progress a hand made must equal its hand lines, and one key completes at most
            // one task.
            if (done != due || done > 1)
                return QStringLiteral("%1 hand completed %2 task(s), with %3 hand line(s) in the log")
                    .arg(sideName(side))
                    .arg(done)
                    .arg(due);
        }
    }
    // Hand lines can only come from a key in a pattern exercise.
    if (handLines != 0 && (!patterns || !isKey))
        return QStringLiteral("a hand line without a completed task");
    // Before an accepted Start, both hands having ended does not count, so a run ending in the
    // same event is still due its summary.
    const bool bothEndedBefore = before[0].ended && before[1].ended && !started;
    const bool bothEndedAfter = after[0].ended && after[1].ended;
    // A summary is due only when this event ended the second hand.
    const int summariesDue = bothEndedAfter && !bothEndedBefore ? 1 : 0;
    if (summaries != summariesDue)
        return QStringLiteral("%1 summaries written where %2 were due").arg(summaries).arg(summariesDue);
    // A new run starts its summary count from zero before this event's summaries are added.
    if (started)
        m_summariesThisRun = 0;
    m_summariesThisRun += summaries;
    if (m_summariesThisRun > 1)
        return QStringLiteral("a second summary for one run");

    // The sound: once for a Start, once for each hand's end, never otherwise.
    const int sounds = m_sound.plays - m_soundsBefore;
    // One sound for an accepted Start plus one for each hand that ended now.
    const int soundsDue = (started ? 1 : 0) + newlyEnded;
    if (sounds != soundsDue)
        return QStringLiteral("%1 sounds where %2 were due").arg(sounds).arg(soundsDue);

    // The history: one answer per key a hand accepted, with its finger and the points the core scored.
    const std::size_t answersNow = m_seen.answers.size() - m_answersSeen;
    // Any key to a hand not ended is accepted, including invalid fingers; in pattern exercises
    // only after the first Start.
    const bool accepted = isKey && !before[std::size_t(e.side)].ended && (!patterns || m_everStarted);
    if (answersNow != (accepted ? 1u : 0u))
        return QStringLiteral("the history was told of %1 answers where %2 were due").arg(answersNow).arg(accepted ? 1 : 0);
    if (accepted) {
        const Answer& told = m_seen.answers.back();
        const std::size_t s = std::size_t(e.side);
        const int scored = int(after[s].score) - int(before[s].score);
        bool numeric = false;
        const double asked = before[s].task.toDouble(&numeric);
        std::optional<int> askedFinger;
        // The asked finger is given only for a task that is a whole number 1 to 5.
        if (numeric && asked >= 1 && asked <= 5 && asked == int(asked))
            askedFinger = int(asked);
        std::optional<int> releasedFinger;
        if (e.value >= 1 && e.value <= 5)
            releasedFinger = e.value;
        // Side, fingers, points and ticks told to the history must match the model.
        if (told.side != e.side || told.released != releasedFinger || told.asked != askedFinger || told.points != scored || told.ticks != before[s].ticks)
            return QStringLiteral("the history was told %1 hand, finger %2 for task %3, %4 points, %5 ticks; the core scored %6 "
                                  "with %7 ticks")
                .arg(sideName(told.side))
                .arg(told.released.value_or(0))
                .arg(told.asked.value_or(0))
                .arg(told.points)
                .arg(told.ticks)
                .arg(scored)
                .arg(before[s].ticks);
        // The memorising phase is told only in the memory test, and only while the hand's finger
        // was visible.
        if (told.memorize != (m_memory && before[s].visible))
            return QStringLiteral("the history was told the wrong phase of the memory test");
    }
    m_answersSeen = m_seen.answers.size();
    // One run start per accepted Start, and one run end per summary due.
    if (m_seen.runsStarted - m_runsStartedSeen != (started ? 1 : 0) || m_seen.runsEnded - m_runsEndedSeen != summariesDue)
        return QStringLiteral("the history was told of %1 starts and %2 ends of runs")
            .arg(m_seen.runsStarted - m_runsStartedSeen)
            .arg(m_seen.runsEnded - m_runsEndedSeen);
    m_runsStartedSeen = m_seen.runsStarted;
    m_runsEndedSeen = m_seen.runsEnded;
    if (m_seen.answers.size() > 4096) { // only the latest is compared; keep memory flat over millions of events
        m_seen.answers.clear();
        m_answersSeen = 0;
    }

    // Set at the end so this event's own checks still treat keys as coming before the first Start.
    if (started)
        m_everStarted = true;
    if (isKey)
        ++m_coverage.answers;
    if (isStart && m_startRefused)
        ++m_coverage.refusedStarts;
    if (e.kind == Kind::Notes && m_startRefused)
        ++m_coverage.refusedNotes;
    m_coverage.handLines += handLines;
    m_coverage.summaries += summaries;
    m_coverage.handEnds += newlyEnded;
    m_coverage.topTotal = std::max(m_coverage.topTotal, int(m_core->TotalScore()));
    // The after state becomes the before state of the next event only when every rule held.
    m_before = after;
    return {};
}

} // namespace

// Runs one seeded stream per exercise and fails with the message of the first broken rule.
class FuzzCoresTest : public QObject {
    Q_OBJECT
private slots:
    void everyEventKeepsTheExerciseAndItsLogWhole_data();
    void everyEventKeepsTheExerciseAndItsLogWhole();
};

// One row per exercise, each with its own default seed.
void FuzzCoresTest::everyEventKeepsTheExerciseAndItsLogWhole_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<quint64>("seed");
    QTest::newRow("random test") << int(Exercise::Random) << quint64(0x5eed0001);
    QTest::newRow("sequential exercises") << int(Exercise::Sequential) << quint64(0x5eed0002);
    QTest::newRow("memory test") << int(Exercise::Memory) << quint64(0x5eed0003);
}

void FuzzCoresTest::everyEventKeepsTheExerciseAndItsLogWhole()
{
    QFETCH(int, exercise);
    QFETCH(quint64, seed);
    // A seed from the environment replaces the seed of every row.
    seed = seedFromEnvironment().value_or(seed);
    const qint64 events = eventsFromEnvironment();
    // Printed before the stream so a run that aborts still shows how to replay it.
    qInfo("seed %llu, %lld events (replay: VELMORA_FUZZ_SEED=%llu VELMORA_FUZZ_EVENTS=%lld)", seed, events, seed, events);

    // The stream runs on a thread with a small stack, so a recursion that grows with the stream
    // overflows here rather than late in a long session; this thread watches it for hangs.
    std::atomic<qint64> done{0};
    QString failure;
    Coverage coverage;
    // The lambda captures by reference; failure and coverage are written on the worker and read
    // only after wait has returned true.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        Fuzzer fuzzer(Exercise(exercise), seed, done);
        failure = fuzzer.run(events);
        coverage = fuzzer.coverage();
    }));
    // 1 MiB of stack for the worker, small enough that deep recursion overflows early.
    worker->setStackSize(1024 * 1024);
    QElapsedTimer clock;
    clock.start();
    worker->start();
    qint64 seen = -1;
    QElapsedTimer still;
    still.start();
    // Polls every 100 ms; the still timer restarts whenever the event count moves.
    while (!worker->wait(QDeadlineTimer(100))) {
        const qint64 now = done.load(std::memory_order_relaxed);
        if (now != seen) {
            seen = now;
            still.restart();
        } else if (still.elapsed() > kHangMs) {
            // Aborts the whole process, which also ends the stuck worker, and names the event that
            // has not returned.
            qFatal("seed %llu, event %lld has not returned in %lld ms: a hang", seed, now, kHangMs);
        }
    }
    // The failure names its seed and event, so it can be replayed with the environment variables.
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    qInfo("%lld events in %lld ms: %lld answers, %lld scored, %lld hand lines, %lld hand ends, %lld summaries, "
          "%lld refused starts, %lld refused notes per task, top hand score %d, top total %d",
          events, clock.elapsed(), coverage.answers, coverage.scored, coverage.handLines, coverage.handEnds,
          coverage.summaries, coverage.refusedStarts, coverage.refusedNotes, coverage.topHandScore, coverage.topTotal);
    // A stream that never finishes a run has tested little of the log.
    if (events >= kDefaultEvents)
        QVERIFY2(coverage.summaries > 0 && coverage.handEnds > 0, "the stream never finished a run");
}

// The cores and their fakes need no widgets, so the test runs under a QCoreApplication.
QTEST_GUILESS_MAIN(FuzzCoresTest)
#include "unit_fuzzcores.moc"
