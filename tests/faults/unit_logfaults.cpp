// The results log when the machine will not take it: a folder in its place, a full disk, the
// program's folder gone, a file that may grow no more. The exercise reports the path and the
// system's reason and goes on; what the log held before stays byte for byte; whatever part of an
// entry the disk refuses, the log keeps whole entries only; once the disk takes writes again the
// next entry lands whole.
//
// The tests run as root, and permissions do not stop root, so each obstacle is one that does:
// a directory cannot be opened as a file, /dev/full refuses every byte, and the file size limit
// (RLIMIT_FSIZE) stops a write at a chosen byte as a full disk would.

#include "settings/Module1.h"
#include "log/ResultsLog.h"
#include "cores/memory/MemoryCore.h"
#include "cores/random/RandomCore.h"
#include "cores/sequential/SequentialCore.h"
#include "support/Fakes.h"
#include "support/LogShapes.h"
#include "support/TempProgramDir.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QSignalSpy>
#include <QStringDecoder>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

enum class Exercise { Random, Sequential, Memory };

// A file may grow to `bytes` and no further while this lives; a write past it fails with EFBIG
// instead of killing the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = rlim_t(bytes);
        m_ok = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool ok() const { return m_ok; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_ok = false;
};

// One exercise over the real exercise database, with short runs: one task or one pass a hand.
struct Rig {
    explicit Rig(Exercise exercise, TempProgramDir& programDir) : dir(programDir)
    {
        settings.UserName = QStringLiteral("Ana");
        settings.LeftTaskCount = settings.RightTaskCount = 3;
        settings.LeftSequenceCount = settings.RightSequenceCount = 1;
        settings.LeftFingerSpan = settings.RightFingerSpan = QStringLiteral("5");
        settings.LeftFirstFinger = settings.RightFirstFinger = QStringLiteral("1");
        const QString db = dir.file(QStringLiteral("piano.mdb"));
        if (!QFile::exists(db) && !QFile::copy(TestPaths::programFile(QStringLiteral("piano.mdb")), db))
            qFatal("cannot copy piano.mdb: build the velmora_data target");
        ExerciseServices services{settings, sound, log, timers.factory()};
        switch (exercise) {
        case Exercise::Random: core = std::make_unique<RandomCore>(services, random); break;
        case Exercise::Sequential: {
            auto c = std::make_unique<SequentialCore>(services);
            c->openDatabase(db);
            core = std::move(c);
            break;
        }
        case Exercise::Memory: {
            auto c = std::make_unique<MemoryCore>(services, random);
            c->openDatabase(db);
            core = std::move(c);
            break;
        }
        }
        failures = std::make_unique<QSignalSpy>(core.get(), &ExerciseCore::logFailed);
    }

    // Start, then the asked finger of each hand in turn until both hands have ended.
    bool playRun()
    {
        core->Start();
        for (int i = 0; i < 1000; ++i) {
            if (core->hasEnded(Side::Left) && core->hasEnded(Side::Right))
                return true;
            const Side side = i % 2 ? Side::Right : Side::Left;
            if (!core->hasEnded(side))
                core->keyReleased(side, (side == Side::Left ? core->Leva() : core->Desna()).toInt());
        }
        return false;
    }

    QString logPath() const { return dir.file(QStringLiteral("Results Log.TXT")); }
    QByteArray logBytes() const { return dir.read(QStringLiteral("Results Log.TXT")); }

    TempProgramDir& dir;
    FakeClock clock;
    ResultsLog log{dir.file(QStringLiteral("Results Log.TXT")), clock};
    RecordingSoundPlayer sound;
    ScriptedRandom random{{0.1f, 0.3f, 0.5f, 0.7f, 0.9f}};
    ManualTimers timers;
    Module1 settings;
    std::unique_ptr<ExerciseCore> core;
    std::unique_ptr<QSignalSpy> failures;
};

QString readingError(const QByteArray& bytes)
{
    QStringDecoder decode(QStringConverter::System);
    return LogShapes::read(decode(bytes)).error;
}

} // namespace

class LogFaultsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void unwritableLogIsReportedAndTheExerciseGoesOn_data();
    void unwritableLogIsReportedAndTheExerciseGoesOn();
    void diskFullAtAnyByteLeavesEarlierEntriesAndWholeEntriesOnly_data();
    void diskFullAtAnyByteLeavesEarlierEntriesAndWholeEntriesOnly();
};

void LogFaultsTest::initTestCase()
{
    QVERIFY2(QFileInfo(TestPaths::programFile(QStringLiteral("piano.mdb"))).isFile(), "build the velmora_data target");
}

void LogFaultsTest::unwritableLogIsReportedAndTheExerciseGoesOn_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("reason"); // as the system words it
    const std::pair<const char*, Exercise> exercises[] = {
        {"random", Exercise::Random}, {"sequential", Exercise::Sequential}, {"memory", Exercise::Memory}};
    for (const auto& [name, exercise] : exercises) {
        QTest::addRow("%s: a folder in its place", name) << int(exercise) << "folder" << "Is a directory";
        QTest::addRow("%s: a full disk", name) << int(exercise) << "/dev/full" << "No space left on device";
        QTest::addRow("%s: the file may grow no more", name) << int(exercise) << "limit" << "File too large";
        QTest::addRow("%s: the program folder is gone", name) << int(exercise) << "gone" << "No such file or directory";
    }
}

void LogFaultsTest::unwritableLogIsReportedAndTheExerciseGoesOn()
{
    QFETCH(int, exercise);
    QFETCH(QString, obstacle);
    QFETCH(QString, reason);
    TempProgramDir dir;
    Rig rig(Exercise(exercise), dir);

    // An earlier run, where the obstacle leaves the file in place.
    QByteArray earlier;
    if (obstacle == QLatin1String("limit")) {
        QVERIFY(rig.playRun());
        earlier = rig.logBytes();
        QVERIFY(!earlier.isEmpty());
    } else if (obstacle == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(rig.logPath()));
    } else if (obstacle == QLatin1String("/dev/full")) {
        QVERIFY(QFile::link(obstacle, rig.logPath()));
    } else {
        QVERIFY(QDir(dir.path()).removeRecursively());
    }

    {
        std::optional<FileSizeLimit> limit;
        if (obstacle == QLatin1String("limit")) {
            limit.emplace(earlier.size());
            QVERIFY(limit->ok());
        }
        QVERIFY2(rig.playRun(), "the run did not finish");
    }

    QVERIFY(!rig.failures->isEmpty());
    for (const QList<QVariant>& failure : *rig.failures) {
        const QString message = failure.at(0).toString();
        QVERIFY2(message.contains(QDir::toNativeSeparators(rig.logPath())), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
    }
    if (obstacle == QLatin1String("limit"))
        QCOMPARE(rig.logBytes(), earlier);

    // The exercise goes on: a new run starts, and once the obstacle is gone its entry is written.
    if (obstacle == QLatin1String("folder"))
        QVERIFY(QDir(rig.logPath()).removeRecursively());
    else if (obstacle == QLatin1String("/dev/full"))
        QVERIFY(QFile::remove(rig.logPath()));
    else if (obstacle == QLatin1String("gone"))
        QVERIFY(QDir().mkpath(dir.path()));
    rig.failures->clear();
    QVERIFY(rig.playRun());
    QVERIFY(rig.failures->isEmpty());
    const QByteArray after = rig.logBytes();
    QVERIFY(after.startsWith(earlier));
    QVERIFY(after.size() > earlier.size());
    QVERIFY2(readingError(after).isEmpty(), qPrintable(readingError(after)));
}

void LogFaultsTest::diskFullAtAnyByteLeavesEarlierEntriesAndWholeEntriesOnly_data()
{
    QTest::addColumn<int>("exercise");
    QTest::newRow("random") << int(Exercise::Random);
    QTest::newRow("sequential: hand lines, last-task line, summary") << int(Exercise::Sequential);
    QTest::newRow("memory: hand lines and summary") << int(Exercise::Memory);
}

void LogFaultsTest::diskFullAtAnyByteLeavesEarlierEntriesAndWholeEntriesOnly()
{
    QFETCH(int, exercise);
    // What one run writes, on a disk with room.
    qint64 runBytes = 0;
    {
        TempProgramDir dir;
        Rig rig(Exercise(exercise), dir);
        QVERIFY(rig.playRun());
        runBytes = rig.logBytes().size();
        QVERIFY(rig.playRun());
        QCOMPARE(rig.logBytes().size(), 2 * runBytes);
    }
    // The disk fills at every byte of the second run in turn.
    for (qint64 room = 0; room < runBytes; ++room) {
        TempProgramDir dir;
        Rig rig(Exercise(exercise), dir);
        QVERIFY(rig.playRun());
        const QByteArray earlier = rig.logBytes();
        {
            FileSizeLimit limit(earlier.size() + room);
            QVERIFY(limit.ok());
            QVERIFY(rig.playRun());
        }
        const QByteArray after = rig.logBytes();
        const QByteArray context = "with room for " + QByteArray::number(room) + " bytes: ";
        QVERIFY2(after.startsWith(earlier), context + "earlier entries changed");
        QVERIFY2(!rig.failures->isEmpty(), context + "no failure reported");
        QVERIFY2(readingError(after).isEmpty(), qPrintable(context + readingError(after) + "\n" + after));
        // And when the disk has room again, the next run's entry is written whole.
        rig.failures->clear();
        QVERIFY(rig.playRun());
        QVERIFY2(rig.failures->isEmpty(), context + "failure after the disk had room again");
        QVERIFY2(readingError(rig.logBytes()).isEmpty(), qPrintable(context + readingError(rig.logBytes())));
        QCOMPARE(LogShapes::read(QString::fromUtf8(rig.logBytes())).entries,
                 LogShapes::read(QString::fromUtf8(after)).entries + 1);
    }
}

QTEST_GUILESS_MAIN(LogFaultsTest)
#include "unit_logfaults.moc"
