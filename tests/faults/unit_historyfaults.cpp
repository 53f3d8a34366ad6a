// Faults of the history of answers, and what the user is told. The exercises and the results
// log go on whatever the history does.
#include "data/HistoryStore.h"
#include "cores/history/HistoryRecorder.h"
#include "cores/history/StatisticsWorker.h"
#include "cores/random/RandomCore.h"
#include "support/FakeProgram.h"
#include "support/OrdinaryUser.h"

#include <QProcess>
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

// A command of another program on the file (sh -c, the path as $0): the test's own process must
// never open it, or the recorder's SQLite locks would go with the descriptor it closed.
QString outside(const QString& command, const QString& path)
{
    QProcess shell;
    shell.start(QStringLiteral("sh"), {QStringLiteral("-c"), command, path});
    if (!shell.waitForFinished(10000))
        return QStringLiteral("timed out: ") + command;
    return shell.exitCode() == 0 ? QString() : command + QStringLiteral(": ") + QString::fromUtf8(shell.readAllStandardError());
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
    void damagedMidRunIsSetAsideAndEachAnswerKeptOnce_data();
    void damagedMidRunIsSetAsideAndEachAnswerKeptOnce();
    void answerAndItsHeldKeysAreOneCommit();
    void logStaysBoundedThroughALongRunWithReadersOpen();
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
    // The file stays and holds what the program's log held when it closed: the run is not
    // written twice.
    QTest::newRow("the log alone, mid-run") << QStringList{"-wal"} << 3;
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

void HistoryFaultsTest::damagedMidRunIsSetAsideAndEachAnswerKeptOnce_data()
{
    QTest::addColumn<QString>("damage"); // sh -c, the history's path as $0
    QTest::addColumn<bool>("reader");    // sqlite3 opens the file after the damage
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("earlierRunSetAside"); // the set-aside file still holds the run before
    QTest::addColumn<bool>("atTheNextAnswer");    // else when the log is read back whole
    QTest::newRow("emptied, sqlite3 reading it then") << "truncate -s 0 \"$0\"" << true << "emptied to 0 bytes" << false << true;
    QTest::newRow("emptied") << "truncate -s 0 \"$0\"" << false << "emptied to 0 bytes" << false << true;
    QTest::newRow("cut short") << "truncate -s 4096 \"$0\"" << false << "cut short" << false << true;
    QTest::newRow("random bytes over the log") << "head -c \"$(stat -c %s \"$0-wal\")\" /dev/urandom > \"$0-wal\"" << false
                                               << "write-ahead log was overwritten" << true << true;
    // Its header whole: found when the log is read back whole, before it is copied into the file
    // (here at the run's end).
    QTest::newRow("random bytes inside the log")
        << "dd if=/dev/urandom of=\"$0-wal\" bs=4120 seek=1 count=1 conv=notrunc status=none" << false
        << "write-ahead log was overwritten" << true << false;
}

void HistoryFaultsTest::damagedMidRunIsSetAsideAndEachAnswerKeptOnce()
{
    QFETCH(QString, damage);
    QFETCH(bool, reader);
    QFETCH(QString, reason);
    QFETCH(bool, earlierRunSetAside);
    QFETCH(bool, atTheNextAnswer);
    if (reader && QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty())
        QSKIP("the sqlite3 tool is not installed (scripts/setup-debian.sh installs it)");
    FakeProgram p;
    askEveryFinger(p, 15);
    p.settings.UserName = QStringLiteral("Ana");
    FakeMonotonicClock steady;
    const QString path = p.dir.file(QStringLiteral("history.sqlite"));
    int total = 0;
    QString message;
    QString setAside;
    // The statistics window, open all the while: it reads what the statistics count.
    StatisticsWorker statistics(path, p.dir.file(QStringLiteral("Results Log.TXT")));
    QSignalSpy computed(&statistics, &StatisticsWorker::computed);
    StatisticsWorker::Request everything;
    everything.chooseName = true;
    const auto counted = [&]() -> Statistics::Figures {
        computed.clear();
        statistics.compute(everything);
        if (!computed.wait(10000))
            return {};
        return computed[0][0].value<StatisticsWorker::Result>().figures;
    };
    {
        HistoryRecorder recorder(path, p.clock, steady);
        QSignalSpy problems(&recorder, &HistoryRecorder::problem);
        RandomCore core(p.services(), p.random);
        core.setAnswerObserver(&recorder);
        core.Start();
        playToTheEnd(core); // a history with a whole run in its file
        QCOMPARE(counted().answers, 30);
        p.clock.time = p.clock.time.addSecs(60);
        core.Start();
        for (int i = 0; i < 10; ++i) {
            const Side side = i % 2 ? Side::Right : Side::Left;
            core.keyReleased(side, (side == Side::Left ? core.Leva() : core.Desna()).toInt());
        }
        QCOMPARE(outside(damage, path), QString());
        if (reader) // an emptied file makes SQLite delete the log beside it
            outside(QStringLiteral("sqlite3 \"$0\" 'SELECT count(*) FROM answers' >/dev/null 2>&1; true"), path);
        core.keyReleased(Side::Left, core.Leva().toInt());
        QCOMPARE(problems.size(), atTheNextAnswer ? 1 : 0);
        playToTheEnd(core);
        total = core.TotalScore();
        const Statistics::Figures figures = counted();
        QCOMPARE(figures.runs, 1);
        QCOMPARE(figures.answers, 30); // each answer of this run once, none of the set-aside file
        QCOMPARE(problems.size(), 1); // said once
        message = problems[0][0].toString();
        QCOMPARE(recorder.lostAnswers(), 0);
        QStringList aside = QDir(p.dir.path()).entryList({QStringLiteral("history.sqlite.damaged-*")}, QDir::Files);
        aside.removeIf([](const QString& name) { return name.endsWith(QLatin1String("-wal")); }); // its log beside it
        QCOMPARE(aside.size(), 1);
        setAside = p.dir.file(aside[0]);
    }
    QVERIFY2(message.startsWith(QStringLiteral("The history of answers\n\"%1\"\nwas damaged (").arg(path)), qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("It was set aside as\n\"%1\"\nand a new history was started.").arg(setAside)), qPrintable(message));
    QVERIFY2(message.endsWith(QStringLiteral("This run's answers are kept in the new history.")), qPrintable(message));

    // The history the statistics read, opened again: this run whole, each answer once.
    {
        HistoryStore store(path, HistoryStore::Access::ReadOnly);
        QVERIFY(store.open().ok);
        const std::vector<HistoryStore::RunRow> runs = store.runs({});
        QCOMPARE(runs.size(), std::size_t(1));
        QCOMPARE(runs[0].total, std::optional<int>(total));
        const std::vector<HistoryStore::AnswerRow> answers = store.answers({});
        QCOMPARE(answers.size(), std::size_t(30));
        for (std::size_t i = 0; i < answers.size(); ++i)
            QCOMPARE(answers[i].seq, int(i));
    }
    // The set-aside file keeps what it had: nothing when emptied, the earlier run when only the log was hit.
    if (earlierRunSetAside) {
        HistoryStore old(setAside, HistoryStore::Access::ReadOnly);
        QVERIFY(old.open().ok);
        const std::vector<HistoryStore::RunRow> runs = old.runs({});
        QVERIFY(!runs.empty());
        QVERIFY(runs[0].endedAt);
        int answersOfFirst = 0;
        for (const HistoryStore::AnswerRow& a : old.answers({}))
            answersOfFirst += a.runId == runs[0].id;
        QCOMPARE(answersOfFirst, 30);
    } else if (reason.contains(QLatin1String("emptied"))) {
        QCOMPARE(QFileInfo(setAside).size(), qint64(0));
    }
}

namespace {

// The write-ahead log's length at the end of each commit, as a program killed just after that
// commit leaves it.
QList<qint64> commitEnds(const QByteArray& log)
{
    QList<qint64> ends;
    if (log.size() < 32)
        return ends;
    const auto word = [&log](qint64 at) { return qFromBigEndian<quint32>(log.constData() + at); };
    const qint64 frame = 24 + qint64(word(8));
    for (qint64 at = 32; at + frame <= log.size(); at += frame) {
        if (word(at + 4) != 0) // the database's size after a commit, on its last frame only
            ends << at + frame;
    }
    return ends;
}

} // namespace

void HistoryFaultsTest::answerAndItsHeldKeysAreOneCommit()
{
    // A still-fingers task is an answer and the keys held for it. The program killed after any
    // commit of a run leaves its log up to that commit: every such log, read as the next program
    // reads it, must hold each answer with its held keys or neither.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    const pid_t child = fork();
    if (child == 0) {
        FakeClock wall;
        FakeMonotonicClock steady;
        HistoryRecorder recorder(path, wall, steady);
        RunInfo run;
        run.exercise = QStringLiteral("stillFingers");
        run.name = QStringLiteral("Ana");
        run.leftCount = run.rightCount = 3;
        recorder.runStarted(run);
        for (int i = 0; i < 6; ++i) {
            const Side side = i % 2 ? Side::Right : Side::Left;
            recorder.taskShown(side);
            steady.ms += 300;
            recorder.heldTask({side, {1, 5}, {{5, 20 + i}}});
            Answer answer;
            answer.side = side;
            answer.asked = answer.released = 3;
            answer.points = 5;
            recorder.answered(answer);
        }
        _exit(recorder.lostAnswers() == 0 ? 0 : 1); // killed: nothing closed, the log as written
    }
    QVERIFY(child > 0);
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    const QByteArray file = readAll(path);
    const QByteArray log = readAll(path + QStringLiteral("-wal"));
    const QList<qint64> ends = commitEnds(log);
    QVERIFY2(ends.size() >= 8, qPrintable(QString::number(ends.size()))); // the tables, the run, six tasks
    int answersSeen = 0;
    for (qsizetype k = 0; k < ends.size(); ++k) {
        QTemporaryDir copy;
        const QString copied = copy.filePath(QStringLiteral("history.sqlite"));
        QVERIFY(writeAll(copied, file));
        QVERIFY(writeAll(copied + QStringLiteral("-wal"), log.left(ends[k])));
        HistoryStore store(copied, HistoryStore::Access::ReadOnly);
        QVERIFY(store.open().ok);
        QStringList answers, held;
        for (const HistoryStore::AnswerRow& a : store.answers({}))
            answers << QString::number(a.seq);
        for (const HistoryStore::HeldTaskRow& t : store.heldTasks({}))
            held << QStringLiteral("%1").arg(t.seq) + (t.lifts.size() == 1 ? QString() : QStringLiteral(" without its lift"));
        QVERIFY2(answers == held, qPrintable(QStringLiteral("killed after commit %1: answers %2, held keys for %3")
                                                 .arg(k + 1)
                                                 .arg(answers.join(QLatin1Char(' ')), held.join(QLatin1Char(' ')))));
        answersSeen = std::max(answersSeen, int(answers.size()));
    }
    QCOMPARE(answersSeen, 6);
}

void HistoryFaultsTest::logStaysBoundedThroughALongRunWithReadersOpen()
{
    // A run that does not end for thousands of answers, with the statistics window and the
    // sqlite3 tool reading the file all the while: the write-ahead log is copied into the file as
    // the answers come, and started again, rather than growing with the run.
    const bool tool = !QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty();
    FakeProgram p;
    askEveryFinger(p, 3000);
    FakeMonotonicClock steady;
    const QString path = p.dir.file(QStringLiteral("history.sqlite"));
    HistoryRecorder recorder(path, p.clock, steady);
    QSignalSpy problems(&recorder, &HistoryRecorder::problem);
    RandomCore core(p.services(), p.random);
    core.setAnswerObserver(&recorder);
    StatisticsWorker statistics(path, p.dir.file(QStringLiteral("Results Log.TXT")));
    QSignalSpy computed(&statistics, &StatisticsWorker::computed);
    QProcess reader;
    if (tool) {
        reader.start(QStringLiteral("sh"), {QStringLiteral("-c"),
                                            QStringLiteral("while :; do sqlite3 \"$0\" 'SELECT count(*) FROM answers' >/dev/null 2>&1; "
                                                           "sleep 0.02; done"),
                                            path});
        QVERIFY(reader.waitForStarted());
    }
    const auto stopReader = qScopeGuard([&] {
        reader.kill();
        reader.waitForFinished();
    });
    core.Start();
    qint64 largest = 0;
    for (int i = 0; i < 5000; ++i) {
        const Side side = i % 2 ? Side::Right : Side::Left;
        core.keyReleased(side, (side == Side::Left ? core.Leva() : core.Desna()).toInt());
        largest = std::max(largest, QFileInfo(path + QStringLiteral("-wal")).size());
        if (i % 100 == 99) {
            // A pianist's pause now and then: the statistics read everything, the program's
            // event loop runs.
            StatisticsWorker::Request all;
            all.chooseName = true;
            statistics.compute(all);
            QTest::qWait(80);
        }
    }
    QVERIFY(!core.hasEnded(Side::Left) && !core.hasEnded(Side::Right));
    QVERIFY(computed.size() > 10);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.value(0).value(0).toString()));
    // About 1,000 frames of 4 KB and what came before the next pause, or a few hundred more while
    // readers were in it; never the run's length (22 MB by these 5,000 answers).
    QVERIFY2(largest <= 8 * 1024 * 1024, qPrintable(QStringLiteral("the log grew to %1 bytes").arg(largest)));
    HistoryStore store(path, HistoryStore::Access::ReadOnly);
    QVERIFY(store.open().ok);
    QCOMPARE(store.answers({}).size(), std::size_t(5000));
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
