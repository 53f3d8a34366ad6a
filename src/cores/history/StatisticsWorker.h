#pragma once

#include "cores/history/EvennessOverTime.h"
#include "cores/history/FingerConfidence.h"
#include "cores/history/StatisticsCore.h"
#include "cores/history/Ties.h"
#include "data/HistoryStore.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

// Reads and sums the history on a thread of its own, so that a statistics window over millions of
// answers never holds up an exercise: the exercise's key handling and painting share the UI thread
// with the window. The thread opens its own read-only connection (SQL connections belong to the
// thread that made them) and never creates, upgrades or sets aside the file.
//
// Requests supersede each other: only the newest is worked on, and one under way is abandoned
// when a newer one comes. Results and progress come back on the thread that made the worker.
class StatisticsWorker final : public QObject {
    Q_OBJECT
public:
    struct Request {
        HistoryStore::Filter filter;
        Statistics::Hands hands = Statistics::Hands::Both;
        // The name is left to the worker: `preferredName` when it has runs or nobody has, else
        // the latest name. The name taken comes back in Result::name.
        bool chooseName = false;
        QString preferredName;
    };

    struct Result {
        int generation = 0;
        QString error; // the history could not be read, or the file not written: for the user
        QStringList names; // with runs in the history or the results log, the latest first
        QString name;      // the name the figures are of
        Statistics::Figures figures;
        // Each finger against the target of the name's latest level, from all its exercises.
        PracticeOutlook practice;
        // The evenness runs and the held tasks over time, when the exercise chosen has them.
        EvennessOverTime::Result evenness;
        Ties::OverTime ties;
        // An export: its file, and the lines written.
        QString exportPath;
        int written = 0;
    };

    StatisticsWorker(QString historyPath, QString logPath, QObject* parent = nullptr);
    ~StatisticsWorker() override;

    // Figures for the request; returns its number, which its result carries.
    int compute(const Request& request);
    // The answers the request chooses, written to `path` as CSV. Not superseded by compute().
    int exportCsv(const Request& request, const QString& path);
    // The number of the newest compute request: results of older ones are stale.
    int latest() const { return m_latest.load(); }
    bool busy() const { return m_busy.load(); }

signals:
    void computed(const StatisticsWorker::Result& result);
    void exported(const StatisticsWorker::Result& result);
    // Runs read of the runs chosen, while a request takes long.
    void progress(int generation, int done, int total);

private:
    struct Job {
        int generation = 0;
        Request request;
        QString exportPath;
    };
    void run();
    Result work(const Job& job);
    // False when a newer request or the end has come.
    bool current(const Job& job) const;
    void post(Result result, bool exported);

    const QString m_historyPath;
    const QString m_logPath;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<Job> m_pending;
    std::optional<Job> m_pendingExport;
    bool m_stop = false;
    std::atomic<int> m_latest{0};
    std::atomic<int> m_next{0};
    std::atomic<bool> m_busy{false};
    std::atomic<bool> m_stopping{false};
    // Owned by the thread: its connection and the results log's runs, read once.
    std::unique_ptr<HistoryStore> m_store;
    std::optional<std::vector<Statistics::LoggedRun>> m_logRuns;
    std::thread m_thread;
};
