#include "data/HistoryStore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUuid>
#include <QVariant>
#include <QtEndian>

#include <algorithm>

#ifdef VELMORA_SQLITE_HANDLE
#include <sqlite3.h>
#endif

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Each step upgrades the schema by one version; step 0 makes the first version from nothing.
const QList<QStringList>& upgradeSteps()
{
    static const QList<QStringList> steps = {
        {
            QStringLiteral("CREATE TABLE runs(id INTEGER PRIMARY KEY, exercise TEXT NOT NULL, name TEXT NOT NULL, "
                           "started_at INTEGER NOT NULL, ended_at INTEGER, level_ms INTEGER NOT NULL, "
                           "left_count INTEGER NOT NULL, right_count INTEGER NOT NULL, left_fingers TEXT, "
                           "right_fingers TEXT, hanon INTEGER, notes_per_task INTEGER, total INTEGER, "
                           "lost INTEGER NOT NULL DEFAULT 0)"),
            // Read by name, exercise and period; answers always through their run.
            QStringLiteral("CREATE INDEX runs_by_name ON runs(name, exercise, started_at)"),
            QStringLiteral("CREATE INDEX runs_by_start ON runs(started_at)"),
            QStringLiteral("CREATE TABLE answers(run_id INTEGER NOT NULL REFERENCES runs(id), seq INTEGER NOT NULL, "
                           "hand INTEGER NOT NULL, asked INTEGER, released INTEGER, ms INTEGER NOT NULL, "
                           "ticks INTEGER NOT NULL, points INTEGER NOT NULL, memorize INTEGER NOT NULL DEFAULT 0, "
                           "velocity INTEGER, PRIMARY KEY(run_id, seq)) WITHOUT ROWID"),
        },
        {
            // Evenness runs: every note as played (its onset in microseconds from the run's
            // start), the run's settings and its figures per hand and per finger.
            QStringLiteral("CREATE TABLE evenness_notes(run_id INTEGER NOT NULL REFERENCES runs(id), "
                           "seq INTEGER NOT NULL, hand INTEGER NOT NULL, finger INTEGER NOT NULL, "
                           "onset_us INTEGER NOT NULL, velocity INTEGER, position INTEGER, matched INTEGER NOT NULL, "
                           "PRIMARY KEY(run_id, seq)) WITHOUT ROWID"),
            QStringLiteral("CREATE TABLE evenness_runs(run_id INTEGER PRIMARY KEY REFERENCES runs(id), "
                           "tempo INTEGER NOT NULL, hands INTEGER NOT NULL, notes_per_hand INTEGER NOT NULL, "
                           "click INTEGER NOT NULL, async_mean_ms REAL, async_sd_ms REAL, ended_early INTEGER NOT NULL, "
                           "results TEXT NOT NULL)"),
            QStringLiteral("CREATE TABLE evenness_hands(run_id INTEGER NOT NULL REFERENCES runs(id), "
                           "hand INTEGER NOT NULL, matched INTEGER NOT NULL, wrong INTEGER NOT NULL, "
                           "missing INTEGER NOT NULL, spread_ms REAL, spread_percent REAL, tempo REAL, "
                           "PRIMARY KEY(run_id, hand)) WITHOUT ROWID"),
            QStringLiteral("CREATE TABLE evenness_fingers(run_id INTEGER NOT NULL REFERENCES runs(id), "
                           "hand INTEGER NOT NULL, finger INTEGER NOT NULL, notes INTEGER NOT NULL, "
                           "lateness_ms REAL, spread_ms REAL, velocity REAL, velocity_deviation REAL, velocity_sd REAL, "
                           "PRIMARY KEY(run_id, hand, finger)) WITHOUT ROWID"),
        },
        {
            // Tasks played with keys held down: which fingers held ("3,5") for the answer of the
            // same run and seq, and each release of a held key during the task, timed from the
            // moment all held keys were down.
            QStringLiteral("CREATE TABLE held_tasks(run_id INTEGER NOT NULL REFERENCES runs(id), seq INTEGER NOT NULL, "
                           "hand INTEGER NOT NULL, held TEXT NOT NULL, PRIMARY KEY(run_id, seq)) WITHOUT ROWID"),
            QStringLiteral("CREATE TABLE lifts(run_id INTEGER NOT NULL REFERENCES runs(id), seq INTEGER NOT NULL, "
                           "n INTEGER NOT NULL, finger INTEGER NOT NULL, ms INTEGER NOT NULL, "
                           "PRIMARY KEY(run_id, seq, n)) WITHOUT ROWID"),
        },
    };
    return steps;
}

QVariant optional(const std::optional<int>& v)
{
    return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::Int));
}

std::optional<int> optionalInt(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    return v.toInt();
}

bool isDamage(const QSqlError& error)
{
    const QString text = error.databaseText();
    return text.contains(QLatin1String("not a database")) || text.contains(QLatin1String("malformed"))
        || text.contains(QLatin1String("corrupt"));
}

QString newerVersion(int version)
{
    return QCoreApplication::translate("HistoryStore",
                                       "it was written by a newer version of Velmora (history version %1; "
                                       "this version reads up to %2). It is left as it is.")
        .arg(version)
        .arg(HistoryStore::kSchemaVersion);
}

// The version says ours; the tables must be there and readable, or the file is damaged.
bool tablesReadable(QSqlQuery& q)
{
    const bool readable = q.exec(QStringLiteral("SELECT count(*) FROM runs")) && q.exec(QStringLiteral("SELECT count(*) FROM answers"))
        && q.exec(QStringLiteral("SELECT count(*) FROM held_tasks")) && q.exec(QStringLiteral("SELECT count(*) FROM lifts"));
    q.finish();
    return readable;
}

#ifdef VELMORA_SQLITE_HANDLE
// The connection's own SQLite handle, where Qt's driver uses the same library as this program.
sqlite3* nativeHandle(const QSqlDatabase& db)
{
    if (!db.isValid() || !db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

// The file SQLite has open for `op` (the database or its log), or none when it has none open.
sqlite3_file* openFileOf(sqlite3* db, int op)
{
    sqlite3_file* file = nullptr;
    if (!db || sqlite3_file_control(db, "main", op, &file) != SQLITE_OK || !file || !file->pMethods)
        return nullptr;
    return file;
}

quint32 bigEndian32(const unsigned char* p)
{
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

// The write-ahead log's running checksum over `bytes` (a multiple of 8), its words read in the
// byte order the log's magic number names.
void logChecksum(const unsigned char* bytes, qint64 size, bool bigEndianWords, quint32 sum[2])
{
    quint32 s1 = sum[0], s2 = sum[1];
    for (qint64 i = 0; i < size; i += 8) {
        const quint32 a = bigEndianWords ? bigEndian32(bytes + i) : qFromLittleEndian<quint32>(bytes + i);
        const quint32 b = bigEndianWords ? bigEndian32(bytes + i + 4) : qFromLittleEndian<quint32>(bytes + i + 4);
        s1 += a + s2;
        s2 += b + s1;
    }
    sum[0] = s1;
    sum[1] = s2;
}
#endif

} // namespace

#ifdef VELMORA_SQLITE_HANDLE
struct HistoryStoreCommits {
    static int committed(void* store, sqlite3*, const char*, int frames)
    {
        auto* self = static_cast<HistoryStore*>(store);
        // Fewer than before: the log was started again from its beginning, after a whole checkpoint.
        if (frames < self->m_logFrames)
            self->m_nextCheckpoint = HistoryStore::kCheckpointFrames;
        self->m_logFrames = frames;
        return SQLITE_OK;
    }
};
#endif

HistoryStore::HistoryStore(QString path, Access access)
    : m_path(std::move(path)),
      m_connection(QStringLiteral("history-") + QUuid::createUuid().toString(QUuid::WithoutBraces)),
      m_access(access)
{
}

HistoryStore::~HistoryStore()
{
    // The last connection to close copies the log into the file: not a damaged log, nor into a
    // file that is no longer at the path.
    close(check(true).state == FileState::Kept);
}

QString HistoryStore::defaultPath()
{
    // Named here rather than by the application's name, which the desktop may show and which
    // settings of other parts of the program may key on.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("velmora/history.sqlite"));
}

QByteArray HistoryStore::identity(const QString& path, qint64* size)
{
#ifdef Q_OS_UNIX
    // stat() only: opening the file would cost the program its locks on it.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    if (size)
        *size = qint64(st.st_size);
    return QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino));
#else
    // Windows does not let an open database be deleted or replaced; being there is enough.
    const QFileInfo info(path);
    if (size)
        *size = info.size();
    return info.exists() ? QByteArray("there") : QByteArray();
#endif
}

bool HistoryStore::fileStillThere() const
{
    if (!m_open)
        return true;
    if (identity(m_path) != m_identity)
        return false;
    if (m_access == Access::ReadOnly)
        return true;
    // The write-ahead log stays while the file is open; gone or new, our writes went elsewhere.
    return m_logIdentity.isEmpty() || identity(m_path + QStringLiteral("-wal")) == m_logIdentity;
}

void HistoryStore::noteLog()
{
    if (m_logIdentity.isEmpty())
        m_logIdentity = identity(m_path + QStringLiteral("-wal"));
}

void HistoryStore::close(bool copyLog)
{
    m_insertAnswer.reset();
    m_open = false;
    m_identity.clear();
    m_logIdentity.clear();
    m_fileSize = 0;
    m_logFrames = 0;
    m_nextCheckpoint = kCheckpointFrames;
    m_logSeen = {};
    if (!QSqlDatabase::contains(m_connection))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
#ifdef VELMORA_SQLITE_HANDLE
        // The last connection to close copies the log into the file and deletes it: not into a
        // file found damaged, which is set aside as it was.
        if (sqlite3* native = copyLog ? nullptr : nativeHandle(db))
            sqlite3_db_config(native, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
#else
        Q_UNUSED(copyLog)
#endif
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

HistoryStore::Outcome HistoryStore::fail(const QString& reason)
{
    close();
    m_lastError = QCoreApplication::translate("HistoryStore", "Velmora cannot keep the history of answers in\n\"%1\":\n%2")
                      .arg(QDir::toNativeSeparators(m_path), reason);
    return {false, m_lastError};
}

HistoryStore::Outcome HistoryStore::ensureOpen()
{
    if (m_open)
        return {};
    return open();
}

HistoryStore::Outcome HistoryStore::open()
{
    m_setAside.clear();
    m_setAsideReason.clear();
    return m_access == Access::ReadOnly ? openReadOnly() : openFile();
}

QSqlDatabase HistoryStore::addConnection(const QString& options) const
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_path);
    db.setConnectOptions(options);
    return db;
}

HistoryStore::Outcome HistoryStore::openReadOnly()
{
    close();
    const QFileInfo info(m_path);
    if (!info.exists())
        return {}; // nothing kept yet
    if (info.isDir())
        return fail(QCoreApplication::translate("HistoryStore", "it is a folder, not a file."));
    if (!info.isReadable())
        return fail(QCoreApplication::translate("HistoryStore", "it cannot be read (Permission denied)."));

    QString damage;
    QString failure;
    int version = 0;
    {
        // Read-only: whatever happens here, the recorder's file is not changed.
        QSqlDatabase db = addConnection(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"));
        QSqlQuery q(db);
        if (!db.open()) {
            (isDamage(db.lastError()) ? damage : failure) = db.lastError().text();
        } else if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
            (isDamage(q.lastError()) ? damage : failure) = isDamage(q.lastError()) ? q.lastError().databaseText() : q.lastError().text();
        } else if ((version = q.value(0).toInt()) > kSchemaVersion) {
            failure = newerVersion(version);
        } else if (version == kSchemaVersion && !tablesReadable(q)) {
            damage = q.lastError().databaseText();
        }
    }
    if (!damage.isEmpty()) {
        close();
        m_lastError = QCoreApplication::translate("HistoryStore",
                                                  "The history of answers\n\"%1\"\nis damaged (%2). It will be set aside and a new "
                                                  "history started at the next Start of an exercise.")
                          .arg(QDir::toNativeSeparators(m_path), damage);
        return {false, m_lastError};
    }
    if (!failure.isEmpty())
        return fail(failure);
    if (version < kSchemaVersion) {
        close(); // being made by the recorder this moment: nothing in it yet
        return {};
    }
    m_open = true;
    // The recorder may set the file aside and start another at the path: the reader then opens
    // that one.
    m_identity = identity(m_path);
    return {};
}

HistoryStore::Outcome HistoryStore::openFile()
{
    close();
    const QFileInfo info(m_path);
    const QString folder = info.absolutePath();
    if (!QDir().mkpath(folder))
        return fail(QCoreApplication::translate("HistoryStore", "its folder cannot be created."));
    {
        // The log of changes lives beside the file, so the folder itself must take new files.
        QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".velmora-XXXXXX")));
        if (!probe.open())
            return fail(QCoreApplication::translate("HistoryStore", "its folder cannot be written (%1).").arg(probe.errorString()));
    }
    if (info.exists()) {
        if (info.isDir())
            return fail(QCoreApplication::translate("HistoryStore", "it is a folder, not a file."));
        if (!info.isReadable())
            return fail(QCoreApplication::translate("HistoryStore", "it cannot be read (Permission denied)."));
        if (!info.isWritable())
            return fail(QCoreApplication::translate("HistoryStore", "it cannot be written (Permission denied)."));
    }
    // SQLite's own companions (left by another user's program, say): named, since SQLite's
    // message would only speak of a read-only database.
    for (const char* suffix : {"-wal", "-shm"}) {
        const QFileInfo companion(m_path + QLatin1String(suffix));
        if (companion.exists() && !companion.isWritable())
            return fail(QCoreApplication::translate("HistoryStore", "its companion file \"%1\" cannot be written (Permission denied).")
                            .arg(QDir::toNativeSeparators(companion.absoluteFilePath())));
    }

    // The connection's handles are let go before a failure closes it.
    enum class Found { Usable, Damaged, Failed };
    Found found = Found::Usable;
    QString reason;
    int version = 0;
    {
        // Another Velmora may be making or checkpointing the same file: wait for it, not fail.
        QSqlDatabase db = addConnection(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kWaitForOthersMs));
        QSqlQuery q(db);
        const auto failed = [&](const QSqlError& error) {
            found = isDamage(error) ? Found::Damaged : Found::Failed;
            reason = found == Found::Damaged ? error.databaseText() : error.text();
        };
        // Each statement is finished at once: one left open keeps a read lock, and two programs
        // making the file at the same moment would each wait for the other's.
        const auto scalar = [&q](const QString& sql) -> std::optional<QVariant> {
            if (!q.exec(sql) || !q.next())
                return std::nullopt;
            const QVariant value = q.value(0);
            q.finish();
            return value;
        };
        // SQLite answers a change of journal mode with "locked" at once, without waiting, while
        // another program is making or converting the same file: try again for a while.
        const auto walMode = [&] {
            QDeadlineTimer patience(5000);
            std::optional<QVariant> answer;
            while (!(answer = scalar(QStringLiteral("PRAGMA journal_mode=WAL")))
                   && q.lastError().nativeErrorCode() == QLatin1String("5") && !patience.hasExpired())
                QThread::msleep(5);
            return answer;
        };
        std::optional<QVariant> mode;
        if (!db.open()) {
            failed(db.lastError());
        } else if (const std::optional<QVariant> v = scalar(QStringLiteral("PRAGMA user_version")); !v) {
            // A file that is not a database fails here, at SQLite's first read of it.
            failed(q.lastError());
        } else if ((version = v->toInt()) > kSchemaVersion) {
            found = Found::Failed;
            reason = newerVersion(version);
        } else if (mode = walMode(); !mode || mode->toString() != QLatin1String("wal")) {
            // A commit then only writes to the log; the flush waits for a checkpoint. Writes still
            // reach the system at once, so a killed program loses nothing it committed.
            failed(q.lastError());
            if (reason.isEmpty())
                reason = QStringLiteral("no write-ahead log");
        } else if (version == kSchemaVersion && !tablesReadable(q)) {
            // The version says ours but the tables are not there: damaged.
            found = Found::Damaged;
            reason = q.lastError().databaseText();
        } else {
            q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
            // A log that grew while readers held it (no checkpoint can start it again then) is
            // cut back to the usual size when it is next started again.
            q.exec(QStringLiteral("PRAGMA journal_size_limit=%1").arg(kCheckpointFrames * (4096 + 24)));
            q.finish();
#ifdef VELMORA_SQLITE_HANDLE
            // Told the log's length after each commit, the writer copies the log into the file at
            // a moment of its choosing (logWantsCheckpoint()), once the log is found sound, rather
            // than SQLite doing it inside the commit of an answer. This replaces SQLite's own.
            if (sqlite3* native = nativeHandle(db))
                sqlite3_wal_hook(native, HistoryStoreCommits::committed, this);
#endif
        }
    }
    if (found == Found::Damaged)
        return setAsideAndRestart(reason);
    if (found == Found::Failed)
        return fail(reason);
    m_open = true;
    if (version < kSchemaVersion) {
        const Outcome upgraded = createOrUpgrade();
        if (!upgraded.ok)
            return upgraded;
    }
    m_identity = identity(m_path, &m_fileSize);
    m_logIdentity = identity(m_path + QStringLiteral("-wal"));
    if (m_setAside.isEmpty())
        return {};
    m_lastError = QCoreApplication::translate("HistoryStore",
                                              "The history of answers\n\"%1\"\nwas damaged (%2). It was set aside as\n\"%3\"\n"
                                              "and a new history was started.")
                      .arg(QDir::toNativeSeparators(m_path), m_setAsideReason, QDir::toNativeSeparators(m_setAside));
    return {true, m_lastError};
}

HistoryStore::Outcome HistoryStore::createOrUpgrade()
{
    QSqlError error;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        QSqlQuery q(db);
        // The write lock first, then the version: two programs making one new file at once take
        // turns, and the second finds the tables made.
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
            error = q.lastError();
        } else {
            int from = 0;
            if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
                error = q.lastError();
            else
                from = q.value(0).toInt();
            q.finish();
            const QList<QStringList>& steps = upgradeSteps();
            for (int v = from; v < kSchemaVersion && !error.isValid(); ++v) {
                for (const QString& statement : steps[v]) {
                    if (!q.exec(statement)) {
                        error = q.lastError();
                        break;
                    }
                }
            }
            if (!error.isValid() && from < kSchemaVersion
                && !q.exec(QStringLiteral("PRAGMA user_version=%1").arg(kSchemaVersion)))
                error = q.lastError();
            if (!error.isValid() && !q.exec(QStringLiteral("COMMIT")))
                error = q.lastError();
            if (error.isValid())
                q.exec(QStringLiteral("ROLLBACK"));
        }
    }
    if (!error.isValid())
        return {};
    if (isDamage(error))
        return setAsideAndRestart(error.databaseText());
    return fail(error.text());
}

HistoryStore::Outcome HistoryStore::setAsideDamaged(const QString& reason)
{
    // Damage found in a file that opened whole: no set-aside of this session stands in the way.
    m_setAside.clear();
    m_setAsideReason.clear();
    return setAsideAndRestart(reason);
}

HistoryStore::Outcome HistoryStore::setAsideAndRestart(const QString& reason)
{
    close(false);
    if (!m_setAside.isEmpty()) // a fresh file that fails again is no damage of the old one
        return fail(reason);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = m_path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = m_path + QStringLiteral(".damaged-") + stamp + QLatin1Char('-') + QString::number(n);
    if (!QFile::rename(m_path, target))
        return fail(QCoreApplication::translate("HistoryStore", "it is damaged (%1) and could not be set aside.").arg(reason));
    // The log of changes belongs to the damaged file; the shared-memory index is rebuilt.
    if (QFileInfo::exists(m_path + QStringLiteral("-wal")))
        QFile::rename(m_path + QStringLiteral("-wal"), target + QStringLiteral("-wal"));
    QFile::remove(m_path + QStringLiteral("-shm"));
    m_setAside = target;
    m_setAsideReason = reason;
    return openFile();
}

HistoryStore::Outcome HistoryStore::addRun(RunRow& run)
{
    if (!m_open)
        return {false, m_lastError};
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("INSERT INTO runs(exercise, name, started_at, level_ms, left_count, right_count, "
                             "left_fingers, right_fingers, hanon, notes_per_task) VALUES(?,?,?,?,?,?,?,?,?,?)"));
    // A name never typed is empty, not missing.
    q.addBindValue(run.exercise.isNull() ? QStringLiteral("") : run.exercise);
    q.addBindValue(run.name.isNull() ? QStringLiteral("") : run.name);
    q.addBindValue(run.startedAt);
    q.addBindValue(run.levelMs);
    q.addBindValue(run.leftCount);
    q.addBindValue(run.rightCount);
    q.addBindValue(run.leftFingers.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(run.leftFingers));
    q.addBindValue(run.rightFingers.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(run.rightFingers));
    q.addBindValue(optional(run.hanon));
    q.addBindValue(optional(run.notesPerTask));
    if (!q.exec())
        return {false, m_lastError = q.lastError().databaseText()};
    run.id = q.lastInsertId().toLongLong();
    noteLog();
    return {};
}

HistoryStore::Outcome HistoryStore::addAnswer(const AnswerRow& a, const HeldTaskRow* held)
{
    if (!m_open)
        return {false, m_lastError};
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // With its held task, one commit: a program killed between two would keep an answer
    // without the keys that were held for it.
    if (held && !db.transaction())
        return {false, m_lastError = db.lastError().databaseText()};
    // Prepared once: this runs between a key and the paint of the next finger.
    if (!m_insertAnswer) {
        m_insertAnswer = std::make_unique<QSqlQuery>(QSqlDatabase::database(m_connection, false));
        m_insertAnswer->prepare(QStringLiteral("INSERT INTO answers(run_id, seq, hand, asked, released, ms, ticks, points, "
                                               "memorize, velocity) VALUES(?,?,?,?,?,?,?,?,?,?)"));
    }
    QSqlQuery& q = *m_insertAnswer;
    q.bindValue(0, a.runId);
    q.bindValue(1, a.seq);
    q.bindValue(2, a.hand);
    q.bindValue(3, optional(a.asked));
    q.bindValue(4, optional(a.released));
    q.bindValue(5, a.ms);
    q.bindValue(6, a.ticks);
    q.bindValue(7, a.points);
    q.bindValue(8, a.memorize ? 1 : 0);
    q.bindValue(9, optional(a.velocity));
    bool ok = q.exec();
    if (!ok)
        m_lastError = q.lastError().databaseText();
    if (held) {
        if (ok && !insertHeld(db, *held))
            ok = false;
        if (ok && !db.commit()) {
            m_lastError = db.lastError().databaseText();
            ok = false;
        }
        if (!ok)
            db.rollback();
    }
    if (!ok)
        return {false, m_lastError};
    noteLog();
    // An owner that never chose its moment (nothing ran its event loop): the log is copied here,
    // as SQLite would have, rather than grow without end.
    if (m_logFrames >= 4 * kCheckpointFrames)
        checkpoint();
    return {};
}

HistoryStore::Outcome HistoryStore::addEvennessRun(RunRow& run, const EvennessRun& evenness)
{
    if (!m_open)
        return {false, m_lastError};
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // All of the run or none of it: a run cut short by a failure leaves nothing half-written.
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return {false, m_lastError = q.lastError().databaseText()};
    auto failed = [&](const QSqlQuery& query) -> Outcome {
        m_lastError = query.lastError().databaseText();
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        run.id = 0;
        return {false, m_lastError};
    };
    if (const Outcome added = addRun(run); !added.ok) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return added;
    }
    auto nullable = [](const std::optional<double>& v) {
        return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::Double));
    };
    // One row of the prepared insert, its values bound in order.
    auto insert = [&q](const QVariantList& values) {
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values[i]);
        return q.exec();
    };
    q.prepare(QStringLiteral("INSERT INTO evenness_runs(run_id, tempo, hands, notes_per_hand, click, async_mean_ms, "
                             "async_sd_ms, ended_early, results) VALUES(?,?,?,?,?,?,?,?,?)"));
    if (!insert({run.id, evenness.tempo, evenness.hands, evenness.notesPerHand, evenness.click ? 1 : 0,
                 nullable(evenness.asyncMeanMs), nullable(evenness.asyncSdMs), evenness.endedEarly ? 1 : 0,
                 evenness.results}))
        return failed(q);
    q.prepare(QStringLiteral("INSERT INTO evenness_notes(run_id, seq, hand, finger, onset_us, velocity, position, "
                             "matched) VALUES(?,?,?,?,?,?,?,?)"));
    for (const EvennessNote& n : evenness.notes) {
        if (!insert({run.id, n.seq, n.hand, n.finger, n.onsetUs, optional(n.velocity), optional(n.position), n.matched ? 1 : 0}))
            return failed(q);
    }
    q.prepare(QStringLiteral("INSERT INTO evenness_hands(run_id, hand, matched, wrong, missing, spread_ms, "
                             "spread_percent, tempo) VALUES(?,?,?,?,?,?,?,?)"));
    for (const EvennessHand& h : evenness.handFigures) {
        if (!insert({run.id, h.hand, h.matched, h.wrong, h.missing, nullable(h.spreadMs), nullable(h.spreadPercent),
                     nullable(h.tempo)}))
            return failed(q);
    }
    q.prepare(QStringLiteral("INSERT INTO evenness_fingers(run_id, hand, finger, notes, lateness_ms, spread_ms, "
                             "velocity, velocity_deviation, velocity_sd) VALUES(?,?,?,?,?,?,?,?,?)"));
    for (const EvennessFinger& f : evenness.fingers) {
        if (!insert({run.id, f.hand, f.finger, f.notes, nullable(f.latenessMs), nullable(f.spreadMs), nullable(f.velocity),
                     nullable(f.velocityDeviation), nullable(f.velocitySd)}))
            return failed(q);
    }
    q.prepare(QStringLiteral("UPDATE runs SET ended_at=?, total=? WHERE id=?"));
    q.addBindValue(evenness.endedAt);
    q.addBindValue(evenness.total);
    q.addBindValue(run.id);
    if (!q.exec())
        return failed(q);
    if (!q.exec(QStringLiteral("COMMIT")))
        return failed(q);
    noteLog();
    return {};
}

bool HistoryStore::insertHeld(QSqlDatabase& db, const HeldTaskRow& task, bool unlessThere)
{
    const QString verb = unlessThere ? QStringLiteral("INSERT OR IGNORE") : QStringLiteral("INSERT");
    QSqlQuery q(db);
    bool ok = q.prepare(verb + QStringLiteral(" INTO held_tasks(run_id, seq, hand, held) VALUES(?,?,?,?)"));
    if (ok) {
        q.addBindValue(task.runId);
        q.addBindValue(task.seq);
        q.addBindValue(task.hand);
        q.addBindValue(task.held.isNull() ? QStringLiteral("") : task.held); // a free task holds "", never NULL
        ok = q.exec();
    }
    if (ok && !task.lifts.empty())
        ok = q.prepare(verb + QStringLiteral(" INTO lifts(run_id, seq, n, finger, ms) VALUES(?,?,?,?,?)"));
    for (std::size_t n = 0; ok && n < task.lifts.size(); ++n) {
        q.bindValue(0, task.runId);
        q.bindValue(1, task.seq);
        q.bindValue(2, int(n));
        q.bindValue(3, task.lifts[n].finger);
        q.bindValue(4, task.lifts[n].ms);
        ok = q.exec();
    }
    if (!ok)
        m_lastError = q.lastError().databaseText();
    return ok;
}

HistoryStore::Outcome HistoryStore::addHeldTask(const HeldTaskRow& task)
{
    if (!m_open)
        return {false, m_lastError};
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // One transaction: a task is never kept without its lifts.
    if (!db.transaction())
        return {false, m_lastError = db.lastError().databaseText()};
    if (!insertHeld(db, task)) {
        db.rollback();
        return {false, m_lastError};
    }
    if (!db.commit()) {
        m_lastError = db.lastError().databaseText();
        db.rollback();
        return {false, m_lastError};
    }
    noteLog();
    return {};
}

std::optional<bool> HistoryStore::runKept(const RunRow& run)
{
    if (!m_open)
        return false;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("SELECT 1 FROM runs WHERE id = ? AND started_at = ? AND name = ? AND exercise = ?"));
    q.addBindValue(run.id);
    q.addBindValue(run.startedAt);
    q.addBindValue(run.name.isNull() ? QStringLiteral("") : run.name);
    q.addBindValue(run.exercise.isNull() ? QStringLiteral("") : run.exercise);
    if (!q.exec()) {
        m_lastError = q.lastError().databaseText();
        return std::nullopt;
    }
    return q.next();
}

HistoryStore::Outcome HistoryStore::restoreRun(RunRow& run, const std::vector<TaskRow>& tasks)
{
    if (!m_open)
        return {false, m_lastError};
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return {false, m_lastError = q.lastError().databaseText()};
    const auto failed = [&](const QSqlQuery& query) -> Outcome {
        m_lastError = query.lastError().databaseText();
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return {false, m_lastError};
    };
    // The file opened again after its log went may hold the run already, with some of its answers.
    const std::optional<bool> there = runKept(run);
    if (!there) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return {false, m_lastError};
    }
    if (!*there) {
        if (const Outcome added = addRun(run); !added.ok) {
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            return added;
        }
    }
    q.prepare(QStringLiteral("UPDATE runs SET ended_at = ?, total = ?, lost = ? WHERE id = ?"));
    q.addBindValue(run.endedAt ? QVariant(*run.endedAt) : QVariant(QMetaType(QMetaType::LongLong)));
    q.addBindValue(optional(run.total));
    q.addBindValue(run.lost);
    q.addBindValue(run.id);
    if (!q.exec())
        return failed(q);
    q.prepare(QStringLiteral("INSERT OR IGNORE INTO answers(run_id, seq, hand, asked, released, ms, ticks, points, "
                             "memorize, velocity) VALUES(?,?,?,?,?,?,?,?,?,?)"));
    for (const TaskRow& task : tasks) {
        const AnswerRow& a = task.answer;
        const QVariantList values{run.id, a.seq, a.hand, optional(a.asked), optional(a.released), a.ms, a.ticks,
                                  a.points, a.memorize ? 1 : 0, optional(a.velocity)};
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values[i]);
        if (!q.exec())
            return failed(q);
    }
    for (const TaskRow& task : tasks) {
        if (!task.held)
            continue;
        HeldTaskRow held = *task.held;
        held.runId = run.id;
        if (!insertHeld(db, held, true)) {
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            return {false, m_lastError};
        }
    }
    if (!q.exec(QStringLiteral("COMMIT")))
        return failed(q);
    noteLog();
    return {};
}

HistoryStore::Outcome HistoryStore::finishRun(qint64 runId, qint64 endedAt, int total, int lost)
{
    if (!m_open)
        return {false, m_lastError};
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // A run that lost answers keeps no end and no total: it must not read as a whole run.
    q.prepare(QStringLiteral("UPDATE runs SET ended_at = ?, total = ?, lost = ? WHERE id = ?"));
    q.addBindValue(lost == 0 ? QVariant(endedAt) : QVariant(QMetaType(QMetaType::LongLong)));
    q.addBindValue(lost == 0 ? QVariant(total) : QVariant(QMetaType(QMetaType::Int)));
    q.addBindValue(lost);
    q.addBindValue(runId);
    if (!q.exec())
        return {false, m_lastError = q.lastError().databaseText()};
    return {};
}

HistoryStore::Outcome HistoryStore::renameRuns(const QStringList& names, const QString& to, int& moved)
{
    moved = 0;
    if (!m_open)
        return {false, m_lastError};
    if (names.isEmpty())
        return {};
    // One statement is one transaction: the runs move together or not at all.
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    QStringList marks;
    for (qsizetype n = 0; n < names.size(); ++n)
        marks << QStringLiteral("?");
    q.prepare(QStringLiteral("UPDATE runs SET name = ? WHERE name IN (%1)").arg(marks.join(QLatin1Char(','))));
    q.addBindValue(to);
    for (const QString& name : names)
        q.addBindValue(name.isNull() ? QLatin1String("") : name);
    if (!q.exec())
        return {false, m_lastError = q.lastError().databaseText()};
    moved = q.numRowsAffected();
    noteLog();
    return {};
}

HistoryStore::FileCheck HistoryStore::checkFile()
{
    return check(false);
}

HistoryStore::FileCheck HistoryStore::check(bool wholeLog)
{
    if (!m_open || m_access == Access::ReadOnly)
        return {};
    qint64 size = 0;
    if (identity(m_path, &size) != m_identity)
        return {FileState::Gone, {}};
    // The file before its log: an emptied file makes the next program to open it delete the log,
    // which then looks gone too.
    if (const FileCheck contents = checkContents(size, wholeLog); contents.state != FileState::Kept)
        return contents;
    if (!m_logIdentity.isEmpty() && identity(m_path + QStringLiteral("-wal")) != m_logIdentity)
        return {FileState::Gone, {}};
    return {};
}

HistoryStore::FileCheck HistoryStore::checkContents(qint64 size, bool wholeLog)
{
    const auto damaged = [](const char* reason) {
        return FileCheck{FileState::Damaged, QCoreApplication::translate("HistoryStore", reason)};
    };
    // In write-ahead-log mode the file always holds its first page, which says so.
    if (size == 0)
        return damaged(QT_TRANSLATE_NOOP("HistoryStore", "it was emptied to 0 bytes while Velmora was writing to it"));
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
#ifdef VELMORA_SQLITE_HANDLE
    sqlite3* native = nativeHandle(db);
    if (sqlite3_file* file = openFileOf(native, SQLITE_FCNTL_FILE_POINTER)) {
        char head[16] = {};
        const int read = file->pMethods->xRead(file, head, int(sizeof head), 0);
        if (read == SQLITE_IOERR_SHORT_READ)
            return damaged(QT_TRANSLATE_NOOP("HistoryStore", "it was cut short while Velmora was writing to it"));
        if (read == SQLITE_OK && memcmp(head, "SQLite format 3", sizeof head) != 0)
            return damaged(QT_TRANSLATE_NOOP("HistoryStore", "its beginning was overwritten while Velmora was writing to it"));
    }
#endif
    if (size < m_fileSize) {
        // Nothing here shrinks the file; another program's VACUUM might. Pages cut off read as
        // zeros, which a check of every page finds once none of them is held in memory.
#ifdef VELMORA_SQLITE_HANDLE
        if (native)
            sqlite3_db_release_memory(native);
#endif
        QSqlQuery q(db);
        const bool whole = q.exec(QStringLiteral("PRAGMA quick_check(1)")) && q.next()
            && q.value(0).toString() == QLatin1String("ok");
        q.finish();
        if (!whole)
            return damaged(QT_TRANSLATE_NOOP("HistoryStore", "it was cut short while Velmora was writing to it"));
    }
    m_fileSize = size;
#ifdef VELMORA_SQLITE_HANDLE
    if (sqlite3_file* log = openFileOf(native, SQLITE_FCNTL_JOURNAL_POINTER); log && !logWhole(log, m_logFrames, wholeLog))
        return damaged(QT_TRANSLATE_NOOP("HistoryStore", "its write-ahead log was overwritten while Velmora was writing to it"));
#else
    Q_UNUSED(wholeLog)
#endif
    return {};
}

bool HistoryStore::logWhole(void* logFile, qint64 committed, bool wholeLog)
{
#ifdef VELMORA_SQLITE_HANDLE
    // What SQLite checks when it next opens the log: a header with its checksum, then frames of
    // the header's salts whose running checksum holds. The first frame that fails ends the log,
    // and every commit after it is lost.
    auto* log = static_cast<sqlite3_file*>(logFile);
    if (committed <= 0)
        return true; // nothing of this connection's in it
    unsigned char header[32];
    if (log->pMethods->xRead(log, header, int(sizeof header), 0) != SQLITE_OK) {
        m_logSeen = {};
        return false;
    }
    const quint32 magic = bigEndian32(header);
    const quint32 pageSize = bigEndian32(header + 8);
    LogSeen seen;
    seen.bigEndian = (magic & 1) != 0;
    seen.pageSize = pageSize;
    seen.salt[0] = bigEndian32(header + 16);
    seen.salt[1] = bigEndian32(header + 20);
    logChecksum(header, 24, seen.bigEndian, seen.sum);
    if ((magic & ~1u) != 0x377f0682u || pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0
        || seen.sum[0] != bigEndian32(header + 24) || seen.sum[1] != bigEndian32(header + 28)) {
        m_logSeen = {};
        return false;
    }
    seen.valid = true;
    // A new generation of the log: begun by this commit, or by another program once all before it
    // was copied into the file.
    const bool newGeneration = m_logSeen.valid && (m_logSeen.salt[0] != seen.salt[0] || m_logSeen.salt[1] != seen.salt[1]);
    if (wholeLog || !m_logSeen.valid || newGeneration)
        m_logSeen = seen;
    const qint64 frameSize = 24 + qint64(pageSize);
    std::vector<unsigned char> frame(static_cast<std::size_t>(frameSize));
    while (m_logSeen.frames < committed) {
        const qint64 offset = 32 + m_logSeen.frames * frameSize;
        if (log->pMethods->xRead(log, frame.data(), int(frameSize), offset) != SQLITE_OK)
            break;
        const unsigned char* f = frame.data();
        if (bigEndian32(f) == 0 || bigEndian32(f + 8) != m_logSeen.salt[0] || bigEndian32(f + 12) != m_logSeen.salt[1])
            break;
        quint32 sum[2] = {m_logSeen.sum[0], m_logSeen.sum[1]};
        logChecksum(f, 8, m_logSeen.bigEndian, sum);
        logChecksum(f + 24, pageSize, m_logSeen.bigEndian, sum);
        if (sum[0] != bigEndian32(f + 16) || sum[1] != bigEndian32(f + 20))
            break;
        m_logSeen.sum[0] = sum[0];
        m_logSeen.sum[1] = sum[1];
        ++m_logSeen.frames;
    }
    // Short of this connection's last commit: unless another program started the log again after
    // it (the frames counted belong to the generation before), what it committed is lost.
    return m_logSeen.frames >= committed || newGeneration;
#else
    Q_UNUSED(logFile)
    Q_UNUSED(committed)
    Q_UNUSED(wholeLog)
    return true;
#endif
}

bool HistoryStore::logWantsCheckpoint() const
{
    return m_open && m_logFrames >= m_nextCheckpoint;
}

HistoryStore::FileCheck HistoryStore::checkpoint()
{
    if (!m_open || m_access == Access::ReadOnly)
        return {};
    // Every frame read back first: a checkpoint would copy a damaged one into the file itself.
    if (const FileCheck file = check(true); file.state != FileState::Kept)
        return file;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // Tried again after a tenth of the usual length while readers keep part of it.
    m_nextCheckpoint = m_logFrames + kCheckpointFrames / 10;
#ifdef VELMORA_SQLITE_HANDLE
    if (sqlite3* native = nativeHandle(db)) {
        // Copies what no reader still reads; then, when none reads the log any more, empties it,
        // so the next commit starts it again from its beginning. Without waiting: a reader or
        // another program's write makes it return at once, what it could copy copied.
        sqlite3_busy_timeout(native, 0);
        const int done = sqlite3_wal_checkpoint_v2(native, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        sqlite3_busy_timeout(native, kWaitForOthersMs);
        if (done == SQLITE_OK) {
            m_logFrames = 0;
            m_nextCheckpoint = kCheckpointFrames;
        }
        identity(m_path, &m_fileSize); // grown by what was copied in
        return {};
    }
#endif
    // Passive: never waits for a reader, nor holds up a writer; once all of the log is in the
    // file, the next commit starts it again from its beginning.
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
    q.finish();
    identity(m_path, &m_fileSize);
    return {};
}

QStringList HistoryStore::names()
{
    QStringList result;
    if (!m_open)
        return result;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // Most recent first: the current user's name is usually the latest.
    if (!q.exec(QStringLiteral("SELECT name FROM runs GROUP BY name ORDER BY max(started_at) DESC"))) {
        m_lastError = q.lastError().databaseText();
        return result;
    }
    while (q.next())
        result << q.value(0).toString();
    return result;
}

std::vector<HistoryStore::RunRow> HistoryStore::unfinishedRuns()
{
    return runsWhere(QStringLiteral("r.ended_at IS NULL AND r.lost = 0"), {});
}

std::optional<qint64> HistoryStore::firstRunStart()
{
    if (!m_open)
        return std::nullopt;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!q.exec(QStringLiteral("SELECT min(started_at) FROM runs")) || !q.next() || q.value(0).isNull())
        return std::nullopt;
    return q.value(0).toLongLong();
}

namespace {

// The runs a filter chooses, as a condition on r and the values it binds, in order.
struct RunCondition {
    QString sql;
    QVariantList values;
};

RunCondition runCondition(const HistoryStore::Filter& f)
{
    QStringList parts;
    QVariantList values;
    if (!f.name.isNull()) {
        parts << QStringLiteral("r.name = ?");
        values << f.name;
    }
    if (!f.exercise.isEmpty()) {
        parts << QStringLiteral("r.exercise = ?");
        values << f.exercise;
    }
    if (f.since) {
        parts << QStringLiteral("r.started_at >= ?");
        values << *f.since;
    }
    if (f.before) {
        parts << QStringLiteral("r.started_at < ?");
        values << *f.before;
    }
    if (f.lastRunOnly) {
        QString inner = QStringLiteral("r.id = (SELECT l.id FROM runs l WHERE 1");
        if (!f.name.isNull()) {
            inner += QStringLiteral(" AND l.name = ?");
            values << f.name;
        }
        if (!f.exercise.isEmpty()) {
            inner += QStringLiteral(" AND l.exercise = ?");
            values << f.exercise;
        }
        inner += QStringLiteral(" AND EXISTS(SELECT 1 FROM answers x WHERE x.run_id = l.id) ORDER BY l.started_at DESC, l.id DESC LIMIT 1)");
        parts << inner;
    }
    return {parts.isEmpty() ? QStringLiteral("1") : parts.join(QStringLiteral(" AND ")), values};
}

} // namespace

bool HistoryStore::select(QSqlQuery& q, const QString& sql, const QVariantList& values)
{
    q.setForwardOnly(true);
    // A statement SQLite refuses (a table or column missing) says why here: exec() would clear it.
    if (!q.prepare(sql)) {
        m_lastError = q.lastError().databaseText();
        return false;
    }
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (q.exec())
        return true;
    m_lastError = q.lastError().databaseText();
    return false;
}

std::vector<HistoryStore::RunRow> HistoryStore::runs(const Filter& filter)
{
    const RunCondition c = runCondition(filter);
    return runsWhere(c.sql, c.values);
}

std::vector<HistoryStore::RunRow> HistoryStore::runsWhere(const QString& condition, const QVariantList& values)
{
    std::vector<RunRow> result;
    if (!m_open)
        return result;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!select(q, QStringLiteral("SELECT r.id, r.exercise, r.name, r.started_at, r.ended_at, r.level_ms, r.left_count, "
                                  "r.right_count, r.left_fingers, r.right_fingers, r.hanon, r.notes_per_task, r.total, "
                                  "r.lost FROM runs r WHERE ") + condition + QStringLiteral(" ORDER BY r.started_at, r.id"),
                values))
        return result;
    while (q.next()) {
        RunRow r;
        r.id = q.value(0).toLongLong();
        r.exercise = q.value(1).toString();
        r.name = q.value(2).toString();
        r.startedAt = q.value(3).toLongLong();
        if (!q.value(4).isNull())
            r.endedAt = q.value(4).toLongLong();
        r.levelMs = q.value(5).toInt();
        r.leftCount = q.value(6).toInt();
        r.rightCount = q.value(7).toInt();
        r.leftFingers = q.value(8).toString();
        r.rightFingers = q.value(9).toString();
        r.hanon = optionalInt(q.value(10));
        r.notesPerTask = optionalInt(q.value(11));
        r.total = optionalInt(q.value(12));
        r.lost = q.value(13).toInt();
        result.push_back(std::move(r));
    }
    return result;
}

std::vector<HistoryStore::HeldTaskRow> HistoryStore::heldTasks(const Filter& filter)
{
    std::vector<HeldTaskRow> result;
    if (!m_open)
        return result;
    const RunCondition c = runCondition(filter);
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!select(q, QStringLiteral("SELECT h.run_id, h.seq, h.hand, h.held, lf.finger, lf.ms FROM runs r "
                                  "JOIN held_tasks h ON h.run_id = r.id LEFT JOIN lifts lf ON lf.run_id = h.run_id "
                                  "AND lf.seq = h.seq WHERE ")
                       + c.sql + QStringLiteral(" ORDER BY r.started_at, r.id, h.seq, lf.n"),
                c.values))
        return result;
    while (q.next()) {
        const qint64 runId = q.value(0).toLongLong();
        const int seq = q.value(1).toInt();
        if (result.empty() || result.back().runId != runId || result.back().seq != seq) {
            HeldTaskRow row;
            row.runId = runId;
            row.seq = seq;
            row.hand = q.value(2).toInt();
            row.held = q.value(3).toString();
            result.push_back(row);
        }
        if (!q.value(4).isNull())
            result.back().lifts.push_back({q.value(4).toInt(), q.value(5).toInt()});
    }
    return result;
}

namespace {

std::optional<double> optionalReal(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    return v.toDouble();
}

// Rows of the evenness runs a filter chooses, read by `row` from (run id, start, columns...).
// The last-run filter of the answers would find none here: these runs keep no answers.
template <typename Row>
bool evennessRows(const HistoryStore::Filter& filter, std::vector<Row>& rows,
                  const std::function<bool(const HistoryStore::Filter&, std::vector<Row>&)>& read)
{
    HistoryStore::Filter all = filter;
    all.lastRunOnly = false;
    rows.clear();
    if (!read(all, rows)) {
        rows.clear();
        return false;
    }
    if (filter.lastRunOnly && !rows.empty()) {
        const qint64 last = rows.back().runId; // in playing order: the latest run's rows come last
        rows.erase(std::remove_if(rows.begin(), rows.end(), [last](const Row& r) { return r.runId != last; }), rows.end());
    }
    return true;
}

} // namespace

bool HistoryStore::evennessHands(const Filter& filter, std::vector<EvennessHandRow>& rows)
{
    return evennessRows<EvennessHandRow>(filter, rows, [this](const Filter& f, std::vector<EvennessHandRow>& out) {
        if (!m_open)
            return true;
        const RunCondition c = runCondition(f);
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        // The intervals behind a spread are those between neighbouring positions the hand both
        // matched: counted from the run's notes, which hold them.
        if (!select(q, QStringLiteral("SELECT r.id, r.started_at, h.hand, h.matched, h.wrong, h.missing, h.spread_ms, "
                                      "h.spread_percent, h.tempo, (SELECT count(*) FROM (SELECT n.position - "
                                      "lag(n.position) OVER (ORDER BY n.position) AS step FROM evenness_notes n "
                                      "WHERE n.run_id = r.id AND n.hand = h.hand AND n.matched) WHERE step = 1) "
                                      "FROM runs r JOIN evenness_hands h ON h.run_id = r.id WHERE ")
                           + c.sql + QStringLiteral(" ORDER BY r.started_at, r.id, h.hand"),
                    c.values))
            return false;
        while (q.next()) {
            EvennessHandRow row;
            row.runId = q.value(0).toLongLong();
            row.startedAt = q.value(1).toLongLong();
            row.figures.hand = q.value(2).toInt();
            row.figures.matched = q.value(3).toInt();
            row.figures.wrong = q.value(4).toInt();
            row.figures.missing = q.value(5).toInt();
            row.figures.spreadMs = optionalReal(q.value(6));
            row.figures.spreadPercent = optionalReal(q.value(7));
            row.figures.tempo = optionalReal(q.value(8));
            row.intervals = q.value(9).toInt();
            out.push_back(row);
        }
        return true;
    });
}

bool HistoryStore::evennessFingers(const Filter& filter, std::vector<EvennessFingerRow>& rows)
{
    return evennessRows<EvennessFingerRow>(filter, rows, [this](const Filter& f, std::vector<EvennessFingerRow>& out) {
        if (!m_open)
            return true;
        const RunCondition c = runCondition(f);
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        if (!select(q, QStringLiteral("SELECT r.id, r.started_at, g.hand, g.finger, g.notes, g.lateness_ms, g.spread_ms, "
                                      "g.velocity, g.velocity_deviation, g.velocity_sd FROM runs r "
                                      "JOIN evenness_fingers g ON g.run_id = r.id WHERE ")
                           + c.sql + QStringLiteral(" ORDER BY r.started_at, r.id, g.hand, g.finger"),
                    c.values))
            return false;
        while (q.next()) {
            EvennessFingerRow row;
            row.runId = q.value(0).toLongLong();
            row.startedAt = q.value(1).toLongLong();
            row.figures.hand = q.value(2).toInt();
            row.figures.finger = q.value(3).toInt();
            row.figures.notes = q.value(4).toInt();
            row.figures.latenessMs = optionalReal(q.value(5));
            row.figures.spreadMs = optionalReal(q.value(6));
            row.figures.velocity = optionalReal(q.value(7));
            row.figures.velocityDeviation = optionalReal(q.value(8));
            row.figures.velocitySd = optionalReal(q.value(9));
            out.push_back(row);
        }
        return true;
    });
}

std::vector<HistoryStore::AnswerRow> HistoryStore::answers(const Filter& filter)
{
    std::vector<AnswerRow> result;
    if (!forEachAnswer(filter, [&result](const AnswerRow& a) {
            result.push_back(a);
            return true;
        }))
        result.clear();
    return result;
}

namespace {

// An answer from a row of the answers query (run_id, seq, hand, asked, released, ms, ticks, points,
// memorize, velocity), whichever way the row is read.
template <typename Integer, typename OptionalInteger>
HistoryStore::AnswerRow answerRow(const Integer& integer, const OptionalInteger& optional)
{
    HistoryStore::AnswerRow a;
    a.runId = integer(0);
    a.seq = int(integer(1));
    a.hand = int(integer(2));
    a.asked = optional(3);
    a.released = optional(4);
    a.ms = int(integer(5));
    a.ticks = int(integer(6));
    a.points = int(integer(7));
    a.memorize = integer(8) != 0;
    a.velocity = optional(9);
    return a;
}

} // namespace

bool HistoryStore::forEachAnswer(const Filter& filter, const std::function<bool(const AnswerRow&)>& each)
{
    if (!m_open)
        return false;
    const RunCondition c = runCondition(filter);
    // Runs through their start index, each run's answers through the answers' key: the rows come
    // in playing order without a sort that would hold them all. Left to itself, SQLite finds the
    // runs by name and then sorts every answer.
    const QString sql = QStringLiteral("SELECT a.run_id, a.seq, a.hand, a.asked, a.released, a.ms, a.ticks, a.points, a.memorize, "
                                       "a.velocity FROM runs r INDEXED BY runs_by_start JOIN answers a ON a.run_id = r.id WHERE ")
        + c.sql
        + (filter.newestFirst ? QStringLiteral(" ORDER BY r.started_at DESC, r.id DESC, a.seq DESC")
                              : QStringLiteral(" ORDER BY r.started_at, r.id, a.seq"));
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
#ifdef VELMORA_SQLITE_HANDLE
    // Through QSqlQuery each value becomes a QVariant and 100,000 answers take a third of a
    // second; the connection's own handle reads them in a tenth of that. Only where Qt's driver
    // uses the same SQLite library as this program.
    const QVariant handle = db.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
        sqlite3* native = *static_cast<sqlite3* const*>(handle.constData());
        sqlite3_stmt* statement = nullptr;
        const QByteArray text = sql.toUtf8();
        if (native && sqlite3_prepare_v2(native, text.constData(), int(text.size()), &statement, nullptr) == SQLITE_OK) {
            int index = 1;
            for (const QVariant& v : c.values) {
                if (v.typeId() == QMetaType::QString) {
                    const QByteArray utf8 = v.toString().toUtf8();
                    sqlite3_bind_text(statement, index++, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
                } else {
                    sqlite3_bind_int64(statement, index++, v.toLongLong());
                }
            }
            const auto optionalColumn = [statement](int column) -> std::optional<int> {
                if (sqlite3_column_type(statement, column) == SQLITE_NULL)
                    return std::nullopt;
                return sqlite3_column_int(statement, column);
            };
            int step = SQLITE_ROW;
            bool more = true;
            while (more && (step = sqlite3_step(statement)) == SQLITE_ROW) {
                more = each(answerRow([statement](int column) { return sqlite3_column_int64(statement, column); },
                                      optionalColumn));
            }
            const bool ok = !more || step == SQLITE_DONE;
            if (!ok)
                m_lastError = QString::fromUtf8(sqlite3_errmsg(native));
            sqlite3_finalize(statement);
            return ok;
        }
        if (statement)
            sqlite3_finalize(statement);
    }
#endif
    QSqlQuery q(db);
    if (!select(q, sql, c.values))
        return false;
    while (q.next()) {
        if (!each(answerRow([&q](int column) { return q.value(column).toLongLong(); },
                            [&q](int column) { return optionalInt(q.value(column)); })))
            return true;
    }
    if (q.lastError().isValid()) {
        m_lastError = q.lastError().databaseText();
        return false;
    }
    return true;
}
