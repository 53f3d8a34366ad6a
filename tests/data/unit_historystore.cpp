// The history's file among other programs and readers: the recorder writing, the statistics
// reading, the sqlite3 tool and a second Velmora on the same file.
#include "data/HistoryStore.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <functional>

namespace {

HistoryStore::RunRow aRun(const QString& name)
{
    HistoryStore::RunRow run;
    run.exercise = QStringLiteral("random");
    run.name = name;
    run.startedAt = 1765000000000;
    run.levelMs = 1000;
    run.leftCount = run.rightCount = 5;
    return run;
}

HistoryStore::AnswerRow anAnswer(qint64 runId, int seq)
{
    HistoryStore::AnswerRow a;
    a.runId = runId;
    a.seq = seq;
    a.hand = seq % 2;
    a.asked = a.released = 1 + seq % 5;
    a.ms = 300 + seq;
    a.points = 5;
    return a;
}

// What another program sees: the sqlite3 tool, run as a user would to read the file.
QString countedBySqlite3(const QString& path)
{
    QProcess tool;
    tool.start(QStringLiteral("sqlite3"), {path, QStringLiteral("SELECT count(*) FROM answers")});
    if (!tool.waitForFinished(10000) || tool.exitCode() != 0)
        return QStringLiteral("sqlite3 failed: ") + QString::fromUtf8(tool.readAllStandardError());
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class HistoryStoreTest : public QObject {
    Q_OBJECT
private slots:
    void otherReadersNeverTakeTheLogFromUnderTheWriter();
    void readingNeverChangesTheFile_data();
    void readingNeverChangesTheFile();
    void twoProgramsMakingOneNewFileBothKeepTheirRuns();
    void deletedOrReplacedFileIsNoticed_data();
    void deletedOrReplacedFileIsNoticed();
};

void HistoryStoreTest::otherReadersNeverTakeTheLogFromUnderTheWriter()
{
    // POSIX locks belong to the process: a reader in the program that opened and closed the file
    // by any other way than SQLite dropped the writer's locks, and the next program to read it
    // took itself for the last one and deleted the write-ahead log the writer still wrote into.
    if (QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty())
        QSKIP("the sqlite3 tool is not installed (scripts/setup-debian.sh installs it)");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    HistoryStore writer(path);
    QVERIFY(writer.open().ok);
    HistoryStore::RunRow run = aRun(QStringLiteral("Ana"));
    QVERIFY(writer.addRun(run).ok);
    for (int i = 0; i < 8; ++i)
        QVERIFY(writer.addAnswer(anAnswer(run.id, i)).ok);

    for (int round = 0; round < 3; ++round) {
        // The statistics window: a reader of its own, opened, read and closed.
        {
            HistoryStore reader(path, HistoryStore::Access::ReadOnly);
            QVERIFY(reader.open().ok);
            QCOMPARE(int(reader.answers({}).size()), 8 + 6 * round);
        }
        // And a writer of its own, opened and closed, as a second recorder would.
        {
            HistoryStore other(path);
            QVERIFY(other.open().ok);
        }
        QCOMPARE(countedBySqlite3(path), QString::number(8 + 6 * round));
        QVERIFY2(QFileInfo::exists(path + QStringLiteral("-wal")), "another program deleted the write-ahead log");
        for (int i = 0; i < 6; ++i)
            QVERIFY(writer.addAnswer(anAnswer(run.id, 8 + 6 * round + i)).ok);
        QVERIFY(writer.fileStillThere());
        // What the writer wrote after the others left is in the file, for every new reader.
        QCOMPARE(countedBySqlite3(path), QString::number(14 + 6 * round));
    }
}

void HistoryStoreTest::readingNeverChangesTheFile_data()
{
    QTest::addColumn<QByteArray>("contents"); // empty: no file
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    QTest::newRow("no file yet: an empty history") << QByteArray() << true << QString();
    QTest::newRow("not a database") << QByteArray("plain text, not SQLite\n").repeated(40) << false
                                    << QStringLiteral("will be set aside and a new history started at the next Start");
    QTest::newRow("newer version") << QByteArray("newer") << false << QStringLiteral("written by a newer version of Velmora");
    QTest::newRow("made but no tables yet") << QByteArray("tableless") << true << QString();
}

void HistoryStoreTest::readingNeverChangesTheFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    if (contents == "newer" || contents == "tableless") {
        const QString name = QStringLiteral("make");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(contents == "newer" ? QStringLiteral("PRAGMA user_version=99") : QStringLiteral("CREATE TABLE other(x)")));
        }
        QSqlDatabase::removeDatabase(name);
    } else if (!contents.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);
    const QByteArray bytes = readAll(path);

    HistoryStore reader(path, HistoryStore::Access::ReadOnly);
    const HistoryStore::Outcome outcome = reader.open();
    QCOMPARE(outcome.ok, ok);
    if (message.isEmpty())
        QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.error));
    else
        QVERIFY2(outcome.error.contains(message) && outcome.error.contains(path), qPrintable(outcome.error));
    QVERIFY(reader.answers({}).empty());
    QVERIFY(reader.names().isEmpty());
    QCOMPARE(reader.ensureOpen().ok, ok); // and again, as a refresh does
    // Nothing made, upgraded, renamed or set aside.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before);
    QCOMPARE(readAll(path), bytes);
}

void HistoryStoreTest::twoProgramsMakingOneNewFileBothKeepTheirRuns()
{
    // Two programs starting their first run on a new history within milliseconds: both make the
    // tables, and without the write lock first one of them failed ("table runs already exists",
    // "database is locked") and kept nothing for the rest of its session.
    for (int trial = 0; trial < 12; ++trial) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("velmora/history.sqlite"));
        QAtomicInt ready = 0;
        QString errors[2];
        qint64 ids[2] = {0, 0};
        const auto program = [&](int n) {
            HistoryStore store(path);
            ready.fetchAndAddOrdered(1);
            while (ready.loadAcquire() < 2) {
            }
            HistoryStore::Outcome outcome = store.open();
            HistoryStore::RunRow run = aRun(QStringLiteral("player %1").arg(n));
            if (outcome.ok)
                outcome = store.addRun(run);
            if (outcome.ok)
                outcome = store.addAnswer(anAnswer(run.id, 0));
            errors[n] = outcome.error;
            ids[n] = run.id;
        };
        std::unique_ptr<QThread> first(QThread::create(program, 0));
        std::unique_ptr<QThread> second(QThread::create(program, 1));
        first->start();
        second->start();
        QVERIFY(first->wait(20000) && second->wait(20000));
        QVERIFY2(errors[0].isEmpty(), qPrintable(errors[0]));
        QVERIFY2(errors[1].isEmpty(), qPrintable(errors[1]));
        QVERIFY(ids[0] != ids[1]);
        HistoryStore reader(path, HistoryStore::Access::ReadOnly);
        QVERIFY(reader.open().ok);
        QCOMPARE(int(reader.runs({}).size()), 2);
        QCOMPARE(int(reader.answers({}).size()), 2);
    }
}

void HistoryStoreTest::deletedOrReplacedFileIsNoticed_data()
{
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("all three files deleted") << QStringList{"", "-wal", "-shm"} << false;
    QTest::newRow("the file alone deleted") << QStringList{""} << false;
    QTest::newRow("the write-ahead log deleted") << QStringList{"-wal"} << false;
    QTest::newRow("replaced by another history") << QStringList{""} << true;
}

void HistoryStoreTest::deletedOrReplacedFileIsNoticed()
{
    QFETCH(QStringList, removed);
    QFETCH(bool, replaced);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    HistoryStore store(path);
    QVERIFY(store.open().ok);
    HistoryStore::RunRow run = aRun(QStringLiteral("Ana"));
    QVERIFY(store.addRun(run).ok);
    QVERIFY(store.addAnswer(anAnswer(run.id, 0)).ok);
    QVERIFY(store.fileStillThere());
    for (const QString& suffix : removed)
        QVERIFY(QFile::remove(path + suffix));
    if (replaced) {
        {
            HistoryStore other(dir.filePath(QStringLiteral("other.sqlite")));
            QVERIFY(other.open().ok);
        }
        QVERIFY(QFile::rename(dir.filePath(QStringLiteral("other.sqlite")), path));
    }
    QVERIFY(!store.fileStillThere());
    // Opened again, it is a file of its own that takes answers.
    QVERIFY(store.open().ok);
    QVERIFY(store.fileStillThere());
    HistoryStore::RunRow again = aRun(QStringLiteral("Ana"));
    QVERIFY(store.addRun(again).ok);
    QVERIFY(store.addAnswer(anAnswer(again.id, 0)).ok);
    QVERIFY(store.fileStillThere());
}

QTEST_GUILESS_MAIN(HistoryStoreTest)
#include "unit_historystore.moc"
