// Faults of the history of answers, and what the user is told. The exercises and the results
// log go on whatever the history does.
#include "data/HistoryStore.h"
#include "cores/history/HistoryRecorder.h"
#include "cores/random/RandomCore.h"
#include "support/FakeProgram.h"
#include "support/OrdinaryUser.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A random test of `tasks` tasks a hand, over all five fingers.
void askEveryFinger(FakeProgram& p, int tasks)
{
    p.settings.LeftTaskCount = p.settings.RightTaskCount = qint16(tasks);
    p.settings.LeftFirstFinger = p.settings.RightFirstFinger = QStringLiteral("1");
    p.settings.LeftFingerSpan = p.settings.RightFingerSpan = QStringLiteral("5");
}

// Every task answered right, the left hand first, until both hands have ended.
void playToTheEnd(RandomCore& core)
{
    while (!core.hasEnded(Side::Left) || !core.hasEnded(Side::Right)) {
        const Side side = core.hasEnded(Side::Left) ? Side::Right : Side::Left;
        core.keyReleased(side, (side == Side::Left ? core.Leva() : core.Desna()).toInt());
    }
}

QString openMessage(const QString& path)
{
    HistoryStore store(path);
    const HistoryStore::Outcome outcome = store.open();
    return (outcome.ok ? QStringLiteral("ok: ") : QStringLiteral("failed: ")) + outcome.error;
}

int userVersion(const QString& path)
{
    const QString name = QStringLiteral("version-check");
    int version = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("PRAGMA user_version")) && q.next())
                version = q.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return version;
}

} // namespace

class HistoryFaultsTest : public QObject {
    Q_OBJECT
private slots:
    void damagedFileIsSetAsideAndAFreshOneStarted_data();
    void damagedFileIsSetAsideAndAFreshOneStarted();
    void newerSchemaIsLeftAlone();
    void fileThatCannotBeUsedIsNamedWithTheReason_data();
    void fileThatCannotBeUsedIsNamedWithTheReason();
    void recorderTellsOnceAndTheExerciseGoesOn();
    void fullDiskDropsAnswersAndNeverMarksTheRunWhole();
    void deletedFileIsStartedAgainWithTheRunsAnswers_data();
    void deletedFileIsStartedAgainWithTheRunsAnswers();
    void historyThatFailedAtStartIsTriedAgainAtTheNextStart();
    void runTheLogEndedButTheHistoryDidNotIsEndedAtTheNextStart();
};

void HistoryFaultsTest::damagedFileIsSetAsideAndAFreshOneStarted_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("text") << QByteArray("left hand sequence1 40 points\r\n") << "file is not a database";
    QTest::newRow("random bytes") << QByteArray::fromHex("8badf00d00ff13377ee1") << "file is not a database";
    // A real header over pages of noise.
    QTest::newRow("pages of noise") << QByteArray("SQLite format 3\0", 16) + QByteArray(8192, '\x5a') << "not a database";
}

void HistoryFaultsTest::damagedFileIsSetAsideAndAFreshOneStarted()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    QVERIFY(writeAll(path, bytes));
    HistoryStore store(path);
    const HistoryStore::Outcome outcome = store.open();
    QVERIFY(outcome.ok);
    QVERIFY(store.isOpen());
    QVERIFY2(outcome.error.contains(QStringLiteral("\"%1\"\nwas damaged (").arg(path)), qPrintable(outcome.error));
    QVERIFY2(outcome.error.contains(reason), qPrintable(outcome.error));
    QVERIFY2(outcome.error.contains(QStringLiteral("set aside as\n\"%1\"").arg(store.setAsidePath())), qPrintable(outcome.error));
    QVERIFY(store.setAsidePath().startsWith(path + QStringLiteral(".damaged-")));
    QCOMPARE(readAll(store.setAsidePath()), bytes); // kept byte for byte
    QCOMPARE(userVersion(path), HistoryStore::kSchemaVersion);
    HistoryStore::RunRow run;
    run.exercise = QStringLiteral("random");
    QVERIFY(store.addRun(run).ok);

    // Damaged again the same second: a second name, the first set-aside file untouched.
    store.~HistoryStore();
    new (&store) HistoryStore(path);
    QVERIFY(writeAll(path, bytes));
    QFile::remove(path + QStringLiteral("-wal"));
    const QString first = QDir(dir.path()).entryList({QStringLiteral("*.damaged-*")}).value(0);
    QVERIFY(store.open().ok);
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("history.sqlite.damaged-*")}, QDir::Files).size(), 2);
    QCOMPARE(readAll(dir.filePath(first)), bytes);
}

void HistoryFaultsTest::newerSchemaIsLeftAlone()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE runs(id INTEGER PRIMARY KEY, colour TEXT)")));
        QVERIFY(q.exec(QStringLiteral("PRAGMA user_version=7")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    const QByteArray before = readAll(path);
    HistoryStore store(path);
    const HistoryStore::Outcome outcome = store.open();
    QVERIFY(!outcome.ok);
    QCOMPARE(outcome.error, QStringLiteral("Velmora cannot keep the history of answers in\n\"%1\":\nit was written by a newer "
                                           "version of Velmora (history version 7; this version reads up to %2). It is left as it is.")
                                .arg(path)
                                .arg(HistoryStore::kSchemaVersion));
    QCOMPARE(readAll(path), before);
    QVERIFY(QDir(dir.path()).entryList({QStringLiteral("*.damaged-*")}).isEmpty());
}

void HistoryFaultsTest::fileThatCannotBeUsedIsNamedWithTheReason_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("expected");
    QTest::newRow("unreadable file") << "unreadable" << "failed: Velmora cannot keep the history of answers in\n\"%1\":\nit cannot be read (Permission denied).";
    QTest::newRow("folder that cannot be written") << "readonly-folder"
                                                   << "failed: Velmora cannot keep the history of answers in\n\"%1\":\nits folder cannot be written (Permission denied).";
    QTest::newRow("folder in place of the file") << "folder" << "failed: Velmora cannot keep the history of answers in\n\"%1\":\nit is a folder, not a file.";
    QTest::newRow("folder that cannot be made") << "file-as-folder" << "failed: Velmora cannot keep the history of answers in\n\"%1\":\nits folder cannot be created.";
    // Left by a program of another user: SQLite itself would only speak of a read-only database.
    QTest::newRow("write-ahead log of another user")
        << "foreign-wal" << "failed: Velmora cannot keep the history of answers in\n\"%1\":\nits companion file \"%1-wal\" cannot be written (Permission denied).";
}

void HistoryFaultsTest::fileThatCannotBeUsedIsNamedWithTheReason()
{
    QFETCH(QString, setup);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
    const QString folder = dir.filePath(QStringLiteral("velmora"));
    QString path = QDir(folder).filePath(QStringLiteral("history.sqlite"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x7777)));
    if (setup == QLatin1String("unreadable")) {
        QVERIFY(writeAll(path, QByteArray("SQLite format 3\0", 16)));
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    } else if (setup == QLatin1String("readonly-folder")) {
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther));
    } else if (setup == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (setup == QLatin1String("foreign-wal")) {
        {
            HistoryStore made(path);
            QVERIFY(made.open().ok);
        }
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions(0x6666)));
        QVERIFY(writeAll(path + QStringLiteral("-wal"), QByteArray()));
        QVERIFY(QFile::setPermissions(path + QStringLiteral("-wal"), QFileDevice::ReadOwner | QFileDevice::ReadOther));
    } else {
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(writeAll(folder, "a file where the folder should be"));
        QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x6666)));
    }
    const QByteArray before = readAll(path);
    QCOMPARE(asOrdinaryUser([path] { return openMessage(path); }), expected.arg(path));
    QCOMPARE(readAll(path), before);
    QVERIFY(QDir(folder).entryList({QStringLiteral("*.damaged-*")}).isEmpty());
    QFile::setPermissions(folder, QFileDevice::Permissions(0x7777));
}

void HistoryFaultsTest::recorderTellsOnceAndTheExerciseGoesOn()
{
    FakeProgram p;
    askEveryFinger(p, 3);
    FakeMonotonicClock steady;
    const QString path = p.dir.file(QStringLiteral("history.sqlite"));
    QVERIFY(QDir().mkpath(path)); // a folder in its place
    HistoryRecorder recorder(path, p.clock, steady);
    QSignalSpy problems(&recorder, &HistoryRecorder::problem);
    RandomCore core(p.services(), p.random);
    core.setAnswerObserver(&recorder);
    core.Start();
    for (int i = 0; i < 3; ++i)
        core.keyReleased(Side::Left, core.Leva().toInt());
    QCOMPARE(core.LeftScore(), qint16(10));
    QVERIFY(core.hasEnded(Side::Left));
    core.Start(); // the next run is told nothing new
    QCOMPARE(problems.size(), 1);
    QCOMPARE(problems[0][0].toString(),
             QStringLiteral("Velmora cannot keep the history of answers in\n\"%1\":\nit is a folder, not a file.").arg(path));
}

void HistoryFaultsTest::fullDiskDropsAnswersAndNeverMarksTheRunWhole()
{
    QTemporaryDir mountPoint;
    const QByteArray target = QFile::encodeName(mountPoint.path());
    if (mount("tmpfs", target.constData(), "tmpfs", 0, "size=256k") != 0)
        QSKIP("a full disk is made with a small tmpfs, which needs root");
    const auto unmount = qScopeGuard([&] { umount2(target.constData(), MNT_DETACH); });

    FakeProgram p; // the results log lives elsewhere, on a disk with room
    askEveryFinger(p, 4);
    p.settings.UserName = QStringLiteral("Ana");
    p.settings.Pianist = QStringLiteral("Ana");
    FakeMonotonicClock steady;
    const QString path = QDir(mountPoint.path()).filePath(QStringLiteral("history.sqlite"));
    HistoryRecorder recorder(path, p.clock, steady);
    QSignalSpy problems(&recorder, &HistoryRecorder::problem);
    RandomCore core(p.services(), p.random);
    core.setAnswerObserver(&recorder);
    core.Start();
    core.keyReleased(Side::Left, core.Leva().toInt()); // written

    // The disk fills up.
    const QString filler = QDir(mountPoint.path()).filePath(QStringLiteral("filler"));
    {
        QFile f(filler);
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (f.write(block) == block.size() && f.flush()) {
        }
    }
    core.keyReleased(Side::Right, core.Desna().toInt());
    core.keyReleased(Side::Right, core.Desna().toInt());
    QFile::remove(filler); // room again
    playToTheEnd(core);
    QCOMPARE(problems.size(), 1); // one message, not one per answer
    QVERIFY2(problems[0][0].toString().startsWith(QStringLiteral("Velmora could not write an answer to the history of answers\n\"%1\":\n").arg(path)),
             qPrintable(problems[0][0].toString()));
    QVERIFY2(problems[0][0].toString().contains(QStringLiteral("full")), qPrintable(problems[0][0].toString()));
    QVERIFY(recorder.lostAnswers() >= 1);

    HistoryStore store(path);
    QVERIFY(store.open().ok);
    const std::vector<HistoryStore::RunRow> runs = store.runs({});
    QCOMPARE(runs.size(), std::size_t(1));
    QVERIFY(!runs[0].endedAt); // never read as a whole run
    QVERIFY(!runs[0].total);
    QCOMPARE(runs[0].lost, recorder.lostAnswers());
    QCOMPARE(int(store.answers({}).size()), 8 - recorder.lostAnswers());
    // The exercise and its log entry are whole.
    QCOMPARE(core.TotalScore(), qint16(30));
    QVERIFY(p.logBytes().contains("Random 4 tasks\r\n30  points\r\n"));
}

void HistoryFaultsTest::deletedFileIsStartedAgainWithTheRunsAnswers_data()
{
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<int>("keysBefore");
    QTest::newRow("all three files, mid-run") << QStringList{"", "-wal", "-shm"} << 3;
    QTest::newRow("the file alone, mid-run") << QStringList{""} << 3;
    QTest::newRow("all three files, between runs") << QStringList{"", "-wal", "-shm"} << 0;
}

void HistoryFaultsTest::deletedFileIsStartedAgainWithTheRunsAnswers()
{
    QFETCH(QStringList, removed);
    QFETCH(int, keysBefore);
    FakeProgram p;
    askEveryFinger(p, 3);
    FakeMonotonicClock steady;
    const QString path = p.dir.file(QStringLiteral("history.sqlite"));
    HistoryRecorder recorder(path, p.clock, steady);
    QSignalSpy problems(&recorder, &HistoryRecorder::problem);
    RandomCore core(p.services(), p.random);
    core.setAnswerObserver(&recorder);
    if (keysBefore == 0) { // a whole run first, then the files go while no run is on
        core.Start();
        for (int i = 0; i < 6; ++i)
            core.keyReleased(i % 2 ? Side::Right : Side::Left, (i % 2 ? core.Desna() : core.Leva()).toInt());
        QVERIFY(core.hasEnded(Side::Left) && core.hasEnded(Side::Right));
    }
    for (const QString& suffix : removed)
        QFile::remove(path + suffix); // the first run may have left no companion files
    core.Start();
    for (int i = 0; i < keysBefore; ++i)
        core.keyReleased(i % 2 ? Side::Right : Side::Left, (i % 2 ? core.Desna() : core.Leva()).toInt());
    if (keysBefore > 0) {
        for (const QString& suffix : removed)
            QVERIFY(QFile::remove(path + suffix));
    }
    playToTheEnd(core);
    QCOMPARE(problems.size(), 1); // said once, not once per answer
    QVERIFY2(problems[0][0].toString().contains(QStringLiteral("was deleted or replaced while Velmora was using it")),
             qPrintable(problems[0][0].toString()));
    QCOMPARE(recorder.lostAnswers(), 0);

    // A reader of the new file finds this run whole, every answer of it.
    HistoryStore store(path, HistoryStore::Access::ReadOnly);
    QVERIFY(store.open().ok);
    const std::vector<HistoryStore::RunRow> runs = store.runs({});
    QCOMPARE(runs.size(), std::size_t(1));
    QCOMPARE(runs[0].total, std::optional<int>(core.TotalScore()));
    const std::vector<HistoryStore::AnswerRow> answers = store.answers({});
    QCOMPARE(answers.size(), std::size_t(6));
    for (std::size_t i = 0; i < answers.size(); ++i)
        QCOMPARE(answers[i].seq, int(i));
}

void HistoryFaultsTest::historyThatFailedAtStartIsTriedAgainAtTheNextStart()
{
    // A fault that clears (a full disk emptied, another program done making the file) must not
    // cost the rest of the session's answers.
    FakeProgram p;
    askEveryFinger(p, 1);
    FakeMonotonicClock steady;
    const QString folder = p.dir.file(QStringLiteral("velmora"));
    QVERIFY(writeAll(folder, "a file where the folder goes"));
    const QString path = QDir(folder).filePath(QStringLiteral("history.sqlite"));
    HistoryRecorder recorder(path, p.clock, steady);
    QSignalSpy problems(&recorder, &HistoryRecorder::problem);
    RandomCore core(p.services(), p.random);
    core.setAnswerObserver(&recorder);
    core.Start();
    core.keyReleased(Side::Left, core.Leva().toInt());
    core.keyReleased(Side::Right, core.Desna().toInt());
    QCOMPARE(problems.size(), 1);
    QVERIFY(QFile::remove(folder));
    core.Start();
    core.keyReleased(Side::Left, core.Leva().toInt());
    core.keyReleased(Side::Right, core.Desna().toInt());
    QCOMPARE(problems.size(), 1);
    HistoryStore store(path, HistoryStore::Access::ReadOnly);
    QVERIFY(store.open().ok);
    QCOMPARE(store.runs({}).size(), std::size_t(1));
    QCOMPARE(store.answers({}).size(), std::size_t(2));
}

namespace {

// The program killed between the results log's entry and the history's end of the run: the
// recorder hears everything but the end.
class KilledBeforeTheEnd final : public AnswerObserver {
public:
    explicit KilledBeforeTheEnd(AnswerObserver& recorder) : m_recorder(recorder) {}
    void runStarted(const RunInfo& run) override { m_recorder.runStarted(run); }
    void taskShown(Side side) override { m_recorder.taskShown(side); }
    void answered(const Answer& answer) override { m_recorder.answered(answer); }
    void runEnded(int) override {}

private:
    AnswerObserver& m_recorder;
};

} // namespace

void HistoryFaultsTest::runTheLogEndedButTheHistoryDidNotIsEndedAtTheNextStart()
{
    FakeProgram p;
    askEveryFinger(p, 2);
    p.settings.UserName = QStringLiteral("Ana");
    p.settings.Pianist = QStringLiteral("Ana");
    FakeMonotonicClock steady;
    const QString path = p.dir.file(QStringLiteral("history.sqlite"));
    const auto play = [&](RandomCore& core, int keys) {
        core.Start();
        for (int i = 0; i < keys; ++i) {
            const Side side = i % 2 ? Side::Right : Side::Left;
            core.keyReleased(side, (side == Side::Left ? core.Leva() : core.Desna()).toInt());
        }
    };
    int loggedTotal = 0;
    {
        // The first session: a whole run, logged, killed before the history heard its end; then a
        // run cut off in the middle, which the log never saw.
        HistoryRecorder recorder(path, p.clock, steady);
        KilledBeforeTheEnd killed(recorder);
        RandomCore core(p.services(), p.random);
        core.setAnswerObserver(&killed);
        play(core, 4);
        QVERIFY(core.hasEnded(Side::Left) && core.hasEnded(Side::Right));
        loggedTotal = core.TotalScore();
        QVERIFY(p.logBytes().contains("Ana"));
        p.clock.time = p.clock.time.addSecs(60);
        play(core, 1);
    }
    // The next session's first Start ends the logged run from the log, and only that one.
    p.clock.time = p.clock.time.addSecs(60);
    HistoryRecorder recorder(path, p.clock, steady);
    recorder.setResultsLogPath(p.dir.file(QStringLiteral("Results Log.TXT")));
    RandomCore core(p.services(), p.random);
    core.setAnswerObserver(&recorder);
    core.Start();
    HistoryStore store(path, HistoryStore::Access::ReadOnly);
    QVERIFY(store.open().ok);
    const std::vector<HistoryStore::RunRow> runs = store.runs({});
    QCOMPARE(runs.size(), std::size_t(3));
    QCOMPARE(runs[0].total, std::optional<int>(loggedTotal));
    QVERIFY(runs[0].endedAt);
    QCOMPARE(QDateTime::fromMSecsSinceEpoch(*runs[0].endedAt).toString(QStringLiteral("MM-dd HH:mm:ss")),
             QStringLiteral("03-05 09:07:04"));
    QVERIFY(!runs[1].endedAt); // cut off: stays unfinished
    QVERIFY(!runs[1].total);
}

QTEST_GUILESS_MAIN(HistoryFaultsTest)
#include "unit_historyfaults.moc"
