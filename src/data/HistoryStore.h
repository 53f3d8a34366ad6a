#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSqlDatabase;
class QSqlQuery;

// The history of runs and answers: one SQLite file per user, in write-ahead-log mode so a
// commit costs a write, not a flush, and a committed answer survives the program being killed.
// The schema's version is the file's user_version; older versions are upgraded on open.
//
// Nothing here throws. Every operation returns an Outcome whose message names the file and the
// system's reason. A file that is not a database (or is damaged) is set aside under a new name,
// never overwritten, and a fresh history is started in its place.
//
// The file is only ever opened through SQLite. POSIX locks belong to the process, so any other
// open and close of it (even a read of its header) would drop the locks of every SQLite connection
// in the program, and another program would then take itself for the last reader, checkpoint and
// delete the write-ahead log still being written.
class HistoryStore {
public:
    static constexpr int kSchemaVersion = 3;

    // The recorder writes; readers (the statistics) never create, upgrade or set aside a file.
    enum class Access { ReadWrite, ReadOnly };

    struct Outcome {
        bool ok = true;
        QString error; // for the user: names the file and the reason
    };

    struct RunRow {
        qint64 id = 0;
        QString exercise;
        QString name;
        qint64 startedAt = 0; // ms since the epoch, UTC
        std::optional<qint64> endedAt; // set when the run ended whole
        int levelMs = 0;
        int leftCount = 0;
        int rightCount = 0;
        QString leftFingers;
        QString rightFingers;
        std::optional<int> hanon;
        std::optional<int> notesPerTask;
        std::optional<int> total; // set when the run ended whole
        int lost = 0;             // answers that could not be written
    };

    struct AnswerRow {
        qint64 runId = 0;
        int seq = 0;   // order within the run
        int hand = 0;  // 0 left, 1 right
        std::optional<int> asked;
        std::optional<int> released;
        int ms = 0;
        int ticks = 0;
        int points = 0;
        bool memorize = false;
        std::optional<int> velocity;
    };

    // An evenness run as it is kept, written at its end in one transaction.
    struct EvennessNote {
        int seq = 0;
        int hand = 0;
        int finger = 0;
        qint64 onsetUs = 0;  // from the run's start
        std::optional<int> velocity;
        std::optional<int> position;  // in the pattern; none for an extra note
        bool matched = false;
    };
    struct EvennessHand {
        int hand = 0;
        int matched = 0, wrong = 0, missing = 0;
        std::optional<double> spreadMs, spreadPercent, tempo;  // none when too few notes to judge
    };
    struct EvennessFinger {
        int hand = 0;
        int finger = 0;
        int notes = 0;
        std::optional<double> latenessMs, spreadMs, velocity, velocityDeviation, velocitySd;
    };
    struct EvennessRun {
        int tempo = 0;
        int hands = 0;  // 0 left, 1 right, 2 both
        int notesPerHand = 0;
        bool click = true;
        std::optional<double> asyncMeanMs, asyncSdMs;
        bool endedEarly = false;
        QString results;  // the lines the window showed
        qint64 endedAt = 0;
        int total = 0;  // notes played right
        std::vector<EvennessNote> notes;
        std::vector<EvennessHand> handFigures;
        std::vector<EvennessFinger> fingers;
    };

    // An evenness run's figures as read back, with the run they belong to.
    struct EvennessHandRow {
        qint64 runId = 0;
        qint64 startedAt = 0;
        EvennessHand figures;
        int intervals = 0;  // between neighbouring positions both matched: what the spread is the SD of
    };
    struct EvennessFingerRow {
        qint64 runId = 0;
        qint64 startedAt = 0;
        EvennessFinger figures;
    };

    // A task played with keys held down, kept beside its answer (the same run and seq).
    struct HeldTaskRow {
        struct Lift {
            int finger = 0;
            int ms = 0; // from the moment all held keys were down
        };
        qint64 runId = 0;
        int seq = 0;
        int hand = 0;
        QString held; // "3,5"
        std::vector<Lift> lifts;
    };

    // One task as kept: its answer and, when keys were held, which and their lifts.
    struct TaskRow {
        AnswerRow answer;
        std::optional<HeldTaskRow> held;
    };

    // Whether what was committed is in the file at path() as the next program to open it will find
    // it: Gone when the file was deleted or replaced (writes went to a file nobody will open),
    // Damaged when it was cut short or overwritten where it stands (writes would be lost when it
    // is next opened). reason says what was found, for the user.
    enum class FileState { Kept, Gone, Damaged };
    struct FileCheck {
        FileState state = FileState::Kept;
        QString reason;
    };

    // Which runs to read: a null name or an empty exercise takes all (an empty name is a name).
    struct Filter {
        QString name;
        QString exercise;
        std::optional<qint64> since; // runs started at or after, ms since the epoch
        std::optional<qint64> before; // runs started before, ms since the epoch
        bool lastRunOnly = false;
        // forEachAnswer: the newest answer first, for a reader that needs only the latest ones.
        bool newestFirst = false;
    };

    explicit HistoryStore(QString path, Access access = Access::ReadWrite);
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    // history.sqlite in the desktop's data folder for this program (~/.local/share/velmora).
    static QString defaultPath();

    // Opens the file, creating it and its folder when missing, and upgrades an older schema.
    // When the file is damaged it is set aside (setAsidePath()) and a new one started: the
    // outcome is then ok, with a message saying so.
    // Read-only, a missing file (or one not yet given its tables) is an empty history: ok, not
    // open, every read empty; a damaged one is reported and left where it is.
    Outcome open();
    bool isOpen() const { return m_open; }
    QString path() const { return m_path; }
    QString setAsidePath() const { return m_setAside; }
    // Ok while open; otherwise opens again, so a fault that has cleared (a full disk, another
    // program holding the file while it made it) is got over at the next try.
    Outcome ensureOpen();
    // Whether the file this store has open is still the one at its path: false once it was
    // deleted or replaced under the program, whose writes would then go nowhere. A reader that
    // finds it false opens the path again to read the history now kept there.
    bool fileStillThere() const;
    // After a write: fileStillThere(), and the file and its write-ahead log as a program opening
    // them would read them (their headers and the log's checksums up to the last commit, read
    // through SQLite's own handles). A few microseconds.
    FileCheck checkFile();
    // A file found damaged while open is set aside as at open() and a new one started; its
    // connection is closed without copying the log into it, so the set-aside file keeps what it
    // had. The outcome's message names both files.
    Outcome setAsideDamaged(const QString& reason);

    Outcome addRun(RunRow& run); // fills run.id
    // The answer and, when given, its held task and lifts: one transaction, all or none.
    Outcome addAnswer(const AnswerRow& answer, const HeldTaskRow* held = nullptr);
    // The task and its lifts, in one transaction.
    Outcome addHeldTask(const HeldTaskRow& task);
    Outcome finishRun(qint64 runId, qint64 endedAt, int total, int lost);
    // A run written again into a file that may hold part of it already (a file opened again after
    // its log went): the run is found by its id, start, name and exercise, or added (run.id
    // filled); each task not yet there is added, and the run's end (or none) set. One transaction.
    Outcome restoreRun(RunRow& run, const std::vector<TaskRow>& tasks);
    // Whether the file holds this run (its id, start, name and exercise); none when it cannot be read.
    std::optional<bool> runKept(const RunRow& run);
    // A whole evenness run: its row in runs (run.id filled), its notes and figures, all or none.
    Outcome addEvennessRun(RunRow& run, const EvennessRun& evenness);
    // Every run kept under one of `names` is kept under `to` from now on, all of them or none;
    // `moved` says how many.
    Outcome renameRuns(const QStringList& names, const QString& to, int& moved);
    // Whether the write-ahead log has grown enough to be copied into the file (only where this
    // program counts the log's frames itself; elsewhere SQLite checkpoints on its own).
    bool logWantsCheckpoint() const;
    // Copies the write-ahead log into the file after finding the whole log sound (a damaged log
    // copied in would damage the file itself): a moment when a flush is not felt. Never waits for
    // readers; what they still read is copied at a later one.
    FileCheck checkpoint();

    // Reads; empty on failure, with lastError() set.
    QStringList names();
    std::vector<RunRow> runs(const Filter& filter);
    // In playing order: by run start, run, then the answer's place in its run.
    std::vector<AnswerRow> answers(const Filter& filter);
    // The same answers one at a time, none held: a history of millions is read in constant memory.
    // Stops early when `each` returns false. False on failure, with lastError() set.
    bool forEachAnswer(const Filter& filter, const std::function<bool(const AnswerRow&)>& each);
    // Held tasks of the runs chosen, each with its lifts, in playing order.
    std::vector<HeldTaskRow> heldTasks(const Filter& filter);
    // The figures of the evenness runs chosen, in playing order. These runs keep no answers, so
    // lastRunOnly takes the latest evenness run the rest of the filter chooses. False on failure,
    // with lastError() set; true and nothing read when the history is not open.
    bool evennessHands(const Filter& filter, std::vector<EvennessHandRow>& rows);
    bool evennessFingers(const Filter& filter, std::vector<EvennessFingerRow>& rows);
    // Runs with no end that lost no answer: cut off, or ended while the program was killed.
    std::vector<RunRow> unfinishedRuns();
    // The start of the earliest run, or none for an empty history.
    std::optional<qint64> firstRunStart();
    QString lastError() const { return m_lastError; }

private:
    Outcome fail(const QString& reason);
    // The name of the file's identity (device and inode), to tell a replaced file from ours.
    static QByteArray identity(const QString& path, qint64* size = nullptr);
    Outcome openFile();
    // After a write: the write-ahead log is there now; remember which file it is.
    void noteLog();
    Outcome openReadOnly();
    // This store's connection to its file, not yet open.
    QSqlDatabase addConnection(const QString& options) const;
    Outcome createOrUpgrade();
    Outcome setAsideAndRestart(const QString& reason);
    // The held task's row and its lifts, within the caller's transaction; unlessThere: rows
    // already kept are left as they are.
    bool insertHeld(QSqlDatabase& db, const HeldTaskRow& task, bool unlessThere = false);
    // copyLog false: the write-ahead log is left as it is, never copied into the file.
    void close(bool copyLog = true);
    FileCheck check(bool wholeLog);
    // The file's size against what it held, its header and its log, read through SQLite's own
    // handles where this program has them.
    FileCheck checkContents(qint64 size, bool wholeLog);
    // Whether the log read back through `logFile` (SQLite's sqlite3_file) holds every frame up to
    // `committed` whole; from its first frame when wholeLog, else from where it was last found so.
    bool logWhole(void* logFile, qint64 committed, bool wholeLog);
    // Runs a read with its values bound in order; false with lastError() set.
    bool select(QSqlQuery& q, const QString& sql, const QList<QVariant>& values);
    // The runs matching a condition on r (with its bound values), oldest first.
    std::vector<RunRow> runsWhere(const QString& condition, const QList<QVariant>& values);

    QString m_path;
    QString m_connection;
    QString m_setAside;
    QString m_setAsideReason;
    QString m_lastError;
    std::unique_ptr<QSqlQuery> m_insertAnswer;
    QByteArray m_identity;
    QByteArray m_logIdentity;
    Access m_access;
    bool m_open = false;
    // The file's size when last looked at: it only grows while it is ours (checkpoints copy pages
    // into it; nothing here ever shrinks it).
    qint64 m_fileSize = 0;
    // How long a write waits for another program's (a second Velmora making the same file).
    static constexpr int kWaitForOthersMs = 5000;
    // The write-ahead log is copied into the file once it holds this many frames (SQLite's own
    // default, about 4 MB).
    static constexpr qint64 kCheckpointFrames = 1000;
    // Frames in the write-ahead log after this connection's latest commit, as SQLite counts them,
    // and the count at which it is next copied into the file.
    qint64 m_logFrames = 0;
    qint64 m_nextCheckpoint = kCheckpointFrames;
    // How far the write-ahead log has been read back and found whole: the generation (its salts)
    // and the running checksum after the last frame checked.
    struct LogSeen {
        bool valid = false;
        bool bigEndian = false;
        quint32 salt[2] = {0, 0};
        quint32 sum[2] = {0, 0};
        quint32 pageSize = 0;
        qint64 frames = 0;
    } m_logSeen;

    // SQLite tells it the frames in the log after each commit of this connection.
    friend struct HistoryStoreCommits;
};
