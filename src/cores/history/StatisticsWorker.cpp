#include "cores/history/StatisticsWorker.h"

#include "cores/exercise/ExerciseTable.h"
#include "cores/history/LogReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSaveFile>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

// Rows between looks at whether the request is still wanted and whether progress is due.
constexpr int kRowsPerLook = 4096;
constexpr int kProgressEveryMs = 100;

} // namespace

StatisticsWorker::StatisticsWorker(QString historyPath, QString logPath, QObject* parent)
    : QObject(parent), m_historyPath(std::move(historyPath)), m_logPath(std::move(logPath))
{
    m_thread = std::thread([this] { run(); });
}

StatisticsWorker::~StatisticsWorker()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_stopping = true; // a request under way gives up at its next look
    m_wake.notify_all();
    m_thread.join();
}

int StatisticsWorker::compute(const Request& request)
{
    const int generation = ++m_next;
    m_latest = generation;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pending = Job{generation, request, QString()};
        m_busy = true;
    }
    m_wake.notify_all();
    return generation;
}

int StatisticsWorker::exportCsv(const Request& request, const QString& path)
{
    const int generation = ++m_next;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pendingExport = Job{generation, request, path};
        m_busy = true;
    }
    m_wake.notify_all();
    return generation;
}

bool StatisticsWorker::current(const Job& job) const
{
    if (m_stopping.load())
        return false;
    return !job.exportPath.isEmpty() || job.generation == m_latest.load();
}

void StatisticsWorker::run()
{
#ifdef Q_OS_LINUX
    // Behind the exercise and the display server whenever they want a core: on Linux a thread has a
    // niceness of its own. A reading then takes longer on a busy machine, never an answer.
    setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 10);
#endif
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || m_pending || m_pendingExport; });
            if (m_stop)
                break;
            // An export was asked for by a click: it goes first.
            std::optional<Job>& next = m_pendingExport ? m_pendingExport : m_pending;
            job = std::move(*next);
            next.reset();
        }
        Result result = work(job);
        const bool exported = !job.exportPath.isEmpty();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_busy = m_pending.has_value() || m_pendingExport.has_value();
        }
        if (current(job))
            post(std::move(result), exported);
    }
    // The connection is closed in the thread that opened it.
    m_store.reset();
}

void StatisticsWorker::post(Result result, bool exported)
{
    QMetaObject::invokeMethod(
        this,
        [this, result = std::move(result), exported] {
            if (exported)
                emit this->exported(result);
            else
                emit computed(result);
        },
        Qt::QueuedConnection);
}

StatisticsWorker::Result StatisticsWorker::work(const Job& job)
{
    Result result;
    result.generation = job.generation;
    result.exportPath = job.exportPath;
    if (!m_logRuns)
        m_logRuns = LogReader::read(m_logPath);
    // A file the recorder set aside (or one deleted or replaced) is read no more: the history is
    // the one at the path now.
    if (!m_store || !m_store->isOpen() || !m_store->fileStillThere()) {
        m_store = std::make_unique<HistoryStore>(m_historyPath, HistoryStore::Access::ReadOnly);
        const HistoryStore::Outcome opened = m_store->open();
        if (!opened.ok) {
            // A damaged file is named as such by the store; only the recorder sets it aside.
            result.error = opened.error;
            m_store.reset(); // tried again at the next request
        }
    }

    QStringList names = m_store ? m_store->names() : QStringList();
    for (const Statistics::LoggedRun& r : *m_logRuns)
        names << r.name;
    names.removeDuplicates();
    result.names = names;

    HistoryStore::Filter filter = job.request.filter;
    if (job.request.chooseName) {
        const QString& preferred = job.request.preferredName;
        filter.name = names.contains(preferred) || names.isEmpty() ? preferred : names.first();
    }
    if (filter.name.isNull())
        filter.name = QLatin1String(""); // a name never typed is empty, never "all"
    result.name = filter.name;
    if (!m_store)
        return result;

    std::vector<HistoryStore::RunRow> runs = m_store->runs(filter);
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    int rows = 0;
    int runsDone = 0;
    qint64 lastRun = -1;
    const int runCount = int(runs.size());
    // Looks now and then whether the request is still wanted, and tells how far it has come.
    const auto look = [&](qint64 runId) {
        if (runId != lastRun) {
            lastRun = runId;
            ++runsDone;
        }
        if (++rows % kRowsPerLook != 0)
            return true;
        if (!current(job))
            return false;
        if (sinceProgress.elapsed() >= kProgressEveryMs) {
            sinceProgress.restart();
            const int generation = job.generation;
            const int done = runsDone;
            QMetaObject::invokeMethod(
                this, [this, generation, done, runCount] { emit progress(generation, done, runCount); }, Qt::QueuedConnection);
        }
        return true;
    };

    if (!job.exportPath.isEmpty()) {
        QSaveFile file(job.exportPath);
        if (!file.open(QIODevice::WriteOnly)) {
            result.error = file.errorString();
            return result;
        }
        Statistics::CsvWriter writer(runs, job.request.hands);
        file.write(Statistics::CsvWriter::header().toUtf8());
        const bool read = m_store->forEachAnswer(filter, [&](const HistoryStore::AnswerRow& a) {
            const QString line = writer.line(a);
            if (!line.isEmpty())
                file.write(line.toUtf8());
            return look(a.runId);
        });
        if (!read || m_stopping.load()) {
            file.cancelWriting();
            result.error = read ? tr("The export was stopped.") : m_store->lastError();
            return result;
        }
        if (!file.commit()) {
            result.error = file.errorString();
            return result;
        }
        result.written = writer.written();
        return result;
    }

    std::vector<Statistics::LoggedRun> imported;
    if (!filter.lastRunOnly) {
        // Only what the history cannot hold: runs logged before its first run.
        const std::optional<qint64> firstKept = m_store->firstRunStart();
        for (const Statistics::LoggedRun& r : *m_logRuns) {
            if (r.name == filter.name && (filter.exercise.isEmpty() || r.exercise == filter.exercise)
                && (!filter.since || r.at >= *filter.since) && (!firstKept || r.at < *firstKept))
                imported.push_back(r);
        }
    }
    Statistics::Accumulator accumulator(std::move(runs), job.request.hands, std::move(imported));
    accumulator.leaveUntimed(Ties::liftedAnswers(*m_store, filter));
    const bool read = m_store->forEachAnswer(filter, [&](const HistoryStore::AnswerRow& a) {
        accumulator.add(a);
        return look(a.runId);
    });
    if (!read)
        result.error = m_store->lastError();
    if (current(job))
        result.figures = accumulator.finish();
    if (read && current(job)) {
        FingerConfidence confidence(*m_store);
        if (confidence.load(filter.name))
            result.practice = practiceOutlook(confidence);
    }
    // Runs that keep their own figures beside the answers, read only when their exercise is chosen.
    const auto chosen = [&filter](const ExerciseKind& kind) { return filter.exercise.isEmpty() || filter.exercise == kind.id; };
    if (read && current(job) && chosen(ExerciseTable::evenness())) {
        result.evenness = EvennessOverTime::compute(*m_store, filter, job.request.hands);
        if (!result.evenness.ok)
            result.error = result.evenness.error;
    }
    if (read && current(job) && chosen(ExerciseTable::stillFingers())) {
        result.ties = Ties::overTime(*m_store, filter);
        if (!result.ties.ok)
            result.error = result.ties.error;
    }
    return result;
}
