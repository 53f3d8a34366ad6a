#pragma once

#include "data/HistoryStore.h"
#include "cores/exercise/AnswerObserver.h"

#include <QObject>
#include <QTimer>

#include <array>
#include <optional>
#include <vector>

class Clock;
class MonotonicClock;

// Keeps every answer of every run in the history. Each answer is committed before the core
// goes on to paint the next task, so an answer on screen is an answer on disk; a commit in
// write-ahead-log mode is a write without a flush, cheap enough to do right there.
//
// The history opens at the first Start, never at program start. A fault (the file cannot be
// opened or written, the disk is full) is reported once through problem(); the exercise and the
// results log go on without it.
class HistoryRecorder final : public QObject, public AnswerObserver {
    Q_OBJECT
public:
    HistoryRecorder(QString path, const Clock& wallClock, const MonotonicClock& clock, QObject* parent = nullptr);
    ~HistoryRecorder() override;

    void runStarted(const RunInfo& run) override;
    void taskShown(Side side) override;
    void taskLive(Side side, int delayMs) override;
    void answered(const Answer& answer) override;
    void runEnded(int total) override;
    void heldTask(const HeldTask& task) override;

    // A whole evenness run, written when it ends (all of it or nothing); false when it could not
    // be kept (reported through problem()).
    bool keepEvennessRun(HistoryStore::RunRow& run, const HistoryStore::EvennessRun& evenness);

    QString path() const { return m_store.path(); }
    // The results log: a run it holds as ended that the history does not (the program was
    // killed between the two) is ended from it when the history is first opened.
    void setResultsLogPath(const QString& path) { m_logPath = path; }
    // Practice kept without a name: runs of no name, or of the results log's "Anonymous" (what an
    // empty name box once gave them).
    static QStringList unnamed();
    // How many runs are kept without a name; -1 when the history could not be read, with the
    // reason in `problem` (for the user). None when there is no history yet.
    int unnamedRuns(QString& problem);
    // Keeps every run of no name under `name`, all or none, and tells the readers (recorded()).
    // False with the reason in `problem` (for the user) when the history could not be written.
    bool foldUnnamedInto(const QString& name, int& moved, QString& problem);
    // Answers of the current run that could not be written.
    int lostAnswers() const { return m_lost; }

signals:
    // For the user: names the file and the reason.
    void problem(const QString& message);
    // An answer was written; the statistics window refreshes on it.
    void recorded();

private:
    void report(const QString& message);
    // The file a write went to is not the one at the path, whole, as the next program to open it
    // will find it: the path is opened again (a damaged file set aside first), said once, and
    // this run with its answers so far written there, each answer once. False when that failed
    // (reported); the run is then not kept.
    bool startAgain(const HistoryStore::FileCheck& file);
    // The log copied into the file, after the paint of the next finger.
    void checkpointLog();
    bool writeRun();
    void finishRunsTheLogEnded();
    // "What failed", the file, the reason, and what happens now.
    QString writeProblem(const QString& what, const QString& reason, const QString& consequence) const;

    HistoryStore m_store;
    const Clock& m_wallClock;
    const MonotonicClock& m_clock;
    std::array<qint64, 2> m_shownAt{};
    qint64 m_runId = 0; // 0: no run is being kept
    // The current run as written, kept to write it again into a new file if its file goes.
    HistoryStore::RunRow m_run;
    std::vector<HistoryStore::TaskRow> m_runTasks;
    QTimer m_checkpointTimer;
    bool m_runOn = false;
    QString m_logPath;
    bool m_checkedUnfinished = false;
    int m_seq = 0;
    // Told just before the answer it belongs to, written with it.
    std::optional<HeldTask> m_heldTask;
    int m_lost = 0;
    QString m_lastProblem;
};
