#include "cores/history/HistoryRecorder.h"

#include "cores/exercise/ExerciseCore.h"
#include "cores/history/LogReader.h"
#include "platform/Clock.h"
#include "platform/MonotonicClock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <utility>
#include <limits>

namespace {

// From an answer to the checkpoint its log asked for: the next finger has been painted by then.
constexpr int kCheckpointAfterMs = 50;

} // namespace

HistoryRecorder::HistoryRecorder(QString path, const Clock& wallClock, const MonotonicClock& clock, QObject* parent)
    : QObject(parent), m_store(std::move(path)), m_wallClock(wallClock), m_clock(clock)
{
    m_checkpointTimer.setSingleShot(true);
    m_checkpointTimer.setInterval(kCheckpointAfterMs);
    connect(&m_checkpointTimer, &QTimer::timeout, this, &HistoryRecorder::checkpointLog);
}

HistoryRecorder::~HistoryRecorder()
{
    m_store.checkpoint();
}

void HistoryRecorder::report(const QString& message)
{
    // One message per fault, not one per answer; a fault that clears and comes back is told again.
    if (message == m_lastProblem)
        return;
    m_lastProblem = message;
    emit problem(message);
}

QString HistoryRecorder::writeProblem(const QString& what, const QString& reason, const QString& consequence) const
{
    return what + QStringLiteral("\n\"") + QDir::toNativeSeparators(m_store.path()) + QStringLiteral("\":\n") + reason
        + QStringLiteral("\n\n") + consequence;
}

bool HistoryRecorder::writeRun()
{
    m_run.id = 0;
    const HistoryStore::Outcome added = m_store.addRun(m_run);
    if (!added.ok) {
        report(writeProblem(QCoreApplication::translate("HistoryRecorder", "Velmora could not write this run to the history of answers"),
                            added.error, QCoreApplication::translate("HistoryRecorder", "The exercise goes on, but its answers are not kept.")));
        m_runId = 0;
        return false;
    }
    m_runId = m_run.id;
    return true;
}

bool HistoryRecorder::startAgain(const HistoryStore::FileCheck& file)
{
    const bool damaged = file.state == HistoryStore::FileState::Damaged;
    const HistoryStore::Outcome opened = damaged ? m_store.setAsideDamaged(file.reason) : m_store.open();
    if (!opened.ok) {
        report(opened.error);
        m_runId = 0;
        return false;
    }
    QString message = opened.error; // a damaged file set aside: where it went
    if (message.isEmpty()) {
        message = (m_runOn ? QCoreApplication::translate("HistoryRecorder",
                                                         "The history of answers\n\"%1\"\nwas deleted or replaced while Velmora "
                                                         "was using it. A new history was started with this run's answers.")
                           : QCoreApplication::translate("HistoryRecorder",
                                                         "The history of answers\n\"%1\"\nwas deleted or replaced while Velmora "
                                                         "was using it. A new history was started."))
                      .arg(QDir::toNativeSeparators(m_store.path()));
    } else if (m_runOn) {
        message += QStringLiteral("\n\n") + QCoreApplication::translate("HistoryRecorder", "This run's answers are kept in the new history.");
    }
    report(message);
    if (!m_runOn)
        return true;
    // A file opened again may hold part of the run already (its log went, the file stayed): each
    // answer is written once, in the file the statistics read.
    const HistoryStore::Outcome restored = m_store.restoreRun(m_run, m_runTasks);
    if (!restored.ok) {
        report(writeProblem(QCoreApplication::translate("HistoryRecorder", "Velmora could not write this run to the history of answers"),
                            restored.error, QCoreApplication::translate("HistoryRecorder", "The exercise goes on, but its answers are not kept.")));
        m_runId = 0;
        return false;
    }
    m_runId = m_run.id;
    return true;
}

void HistoryRecorder::checkpointLog()
{
    const HistoryStore::FileCheck file = m_store.checkpoint();
    if (file.state != HistoryStore::FileState::Kept)
        startAgain(file);
}

void HistoryRecorder::finishRunsTheLogEnded()
{
    m_checkedUnfinished = true;
    const std::vector<HistoryStore::RunRow> unfinished = m_store.unfinishedRuns();
    if (unfinished.empty() || m_logPath.isEmpty())
        return;
    const std::vector<Statistics::LoggedRun> logged = LogReader::read(m_logPath);
    for (const HistoryStore::RunRow& run : unfinished) {
        // Its entry is the first of its name and exercise stamped after it began (the log keeps
        // whole seconds) and before the next run of the same began.
        HistoryStore::Filter same;
        same.name = run.name;
        same.exercise = run.exercise;
        qint64 next = std::numeric_limits<qint64>::max();
        for (const HistoryStore::RunRow& r : m_store.runs(same)) {
            if (r.startedAt > run.startedAt || (r.startedAt == run.startedAt && r.id > run.id)) {
                next = r.startedAt;
                break;
            }
        }
        for (const Statistics::LoggedRun& entry : logged) {
            if (entry.name == run.name && entry.exercise == run.exercise && entry.at >= run.startedAt - 1000 && entry.at < next) {
                m_store.finishRun(run.id, entry.at, entry.total, 0);
                break;
            }
        }
    }
}

void HistoryRecorder::runStarted(const RunInfo& run)
{
    m_runId = 0;
    m_seq = 0;
    m_lost = 0;
    m_runOn = false;
    m_runTasks.clear();
    // Opened at the first Start, after its sound: never at program start, never on a key. A
    // history that could not be opened is tried again at every Start.
    const HistoryStore::Outcome opened = m_store.ensureOpen();
    if (!opened.error.isEmpty())
        report(opened.error);
    if (!opened.ok)
        return;
    if (const HistoryStore::FileCheck file = m_store.checkFile(); file.state != HistoryStore::FileState::Kept && !startAgain(file))
        return;
    if (!m_checkedUnfinished)
        finishRunsTheLogEnded();
    m_run = HistoryStore::RunRow{};
    m_run.exercise = run.exercise;
    m_run.name = run.name;
    m_run.startedAt = m_wallClock.now().toMSecsSinceEpoch();
    m_run.levelMs = run.levelMs;
    m_run.leftCount = run.leftCount;
    m_run.rightCount = run.rightCount;
    m_run.leftFingers = run.leftFingers;
    m_run.rightFingers = run.rightFingers;
    m_run.hanon = run.hanon;
    m_run.notesPerTask = run.notesPerTask;
    m_runOn = writeRun();
}

bool HistoryRecorder::keepEvennessRun(HistoryStore::RunRow& run, const HistoryStore::EvennessRun& evenness)
{
    const HistoryStore::Outcome opened = m_store.ensureOpen();
    if (!opened.error.isEmpty())
        report(opened.error);
    if (!opened.ok)
        return false;
    if (const HistoryStore::FileCheck file = m_store.checkFile(); file.state != HistoryStore::FileState::Kept && !startAgain(file))
        return false;
    HistoryStore::Outcome written = m_store.addEvennessRun(run, evenness);
    // Written into a file that went or was damaged meanwhile: written again into the new one,
    // unless the file opened again kept it (its log went, the file stayed).
    if (const HistoryStore::FileCheck file = m_store.checkFile(); written.ok && file.state != HistoryStore::FileState::Kept) {
        if (!startAgain(file))
            return false;
        if (m_store.runKept(run) != true)
            written = m_store.addEvennessRun(run, evenness);
    }
    if (!written.ok) {
        report(writeProblem(tr("Velmora could not keep this run in the history of answers in"), written.error,
                            tr("The run is shown but not kept.")));
        return false;
    }
    emit recorded();
    return true;
}

QStringList HistoryRecorder::unnamed()
{
    return {QLatin1String(""), QStringLiteral("Anonymous")};
}

int HistoryRecorder::unnamedRuns(QString& problem)
{
    // A question is no reason to start a history file.
    if (!m_store.isOpen() && !QFileInfo::exists(m_store.path()))
        return 0;
    const HistoryStore::Outcome opened = m_store.ensureOpen();
    if (!opened.ok) {
        problem = opened.error;
        return -1;
    }
    // Counted for the question only: the move itself takes whatever is there when it is made.
    int count = 0;
    for (const QString& name : unnamed()) {
        HistoryStore::Filter filter;
        filter.name = name;
        count += int(m_store.runs(filter).size());
    }
    return count;
}

bool HistoryRecorder::foldUnnamedInto(const QString& name, int& moved, QString& problem)
{
    moved = 0;
    const HistoryStore::Outcome opened = m_store.ensureOpen();
    HistoryStore::Outcome renamed = opened;
    if (opened.ok)
        renamed = m_store.renameRuns(unnamed(), name, moved);
    if (!renamed.ok) {
        problem = writeProblem(tr("Velmora could not add the practice without a name to %1 in the history of answers").arg(name),
                               renamed.error, tr("Nothing was changed."));
        return false;
    }
    // A run being played keeps its new name if its file has to be written again.
    if (m_runId != 0 && unnamed().contains(m_run.name))
        m_run.name = name;
    emit recorded();
    return true;
}

void HistoryRecorder::taskShown(Side side)
{
    m_shownAt[std::size_t(side)] = m_clock.milliseconds();
}

void HistoryRecorder::taskLive(Side side, int delayMs)
{
    // From the key's own stamp: a task that went live while the program was busy (the end sound
    // of the other hand plays blocking) is timed from then, not from when it was handled.
    m_shownAt[std::size_t(side)] = m_clock.milliseconds() - std::max(0, delayMs);
}

void HistoryRecorder::answered(const Answer& answer)
{
    // Belongs to this answer or to none: never carried on to a later one.
    const std::optional<HeldTask> held = std::exchange(m_heldTask, std::nullopt);
    if (m_runId == 0)
        return;
    HistoryStore::TaskRow task;
    HistoryStore::AnswerRow& row = task.answer;
    row.runId = m_runId;
    row.seq = m_seq++;
    row.hand = int(answer.side);
    row.asked = answer.asked;
    row.released = answer.released;
    // From the moment the input device stamped the key: a busy program handles a key late, but
    // the pianist released it then.
    const qint64 at = m_clock.milliseconds() - std::max(0, answer.delayMs);
    row.ms = int(std::clamp<qint64>(at - m_shownAt[std::size_t(answer.side)], 0, INT_MAX));
    row.ticks = answer.ticks;
    row.points = answer.points;
    row.memorize = answer.memorize;
    row.velocity = answer.velocity;
    if (held && held->side == answer.side) {
        HistoryStore::HeldTaskRow heldRow;
        heldRow.runId = m_runId;
        heldRow.seq = row.seq;
        heldRow.hand = row.hand;
        QStringList fingers;
        for (int finger : held->held)
            fingers << QString::number(finger);
        heldRow.held = fingers.join(QLatin1Char(','));
        for (const HeldTask::Lift& lift : held->lifts)
            heldRow.lifts.push_back({lift.finger, lift.ms});
        task.held = std::move(heldRow);
    }
    // One task, one commit: its answer and the keys held for it, or neither.
    const HistoryStore::Outcome added = m_store.addAnswer(row, task.held ? &*task.held : nullptr);
    // Then the file it went to, a stat and a read of what was just written (microseconds): a
    // file deleted, cut short or overwritten under the program would lose the answer.
    const HistoryStore::FileCheck file = m_store.checkFile();
    if (file.state != HistoryStore::FileState::Kept) {
        m_runTasks.push_back(std::move(task)); // written into the new file with the rest of the run
        if (!startAgain(file)) {
            ++m_lost;
            return;
        }
    } else if (!added.ok) {
        ++m_lost;
        report(writeProblem(QCoreApplication::translate("HistoryRecorder", "Velmora could not write an answer to the history of answers"),
                            added.error, QCoreApplication::translate("HistoryRecorder", "The exercise goes on; this run is kept as unfinished.")));
        return;
    } else {
        m_runTasks.push_back(std::move(task));
    }
    // Long runs: the log is copied into the file after the next finger is painted, not before.
    if (m_store.logWantsCheckpoint() && !m_checkpointTimer.isActive())
        m_checkpointTimer.start();
    m_lastProblem.clear();
    emit recorded();
}

void HistoryRecorder::heldTask(const HeldTask& task)
{
    m_heldTask = task;
}

void HistoryRecorder::runEnded(int total)
{
    m_checkpointTimer.stop();
    if (m_runId != 0) {
        // A run that lost answers keeps no end and no total: it must not read as a whole run.
        const qint64 endedAt = m_wallClock.now().toMSecsSinceEpoch();
        if (m_lost == 0) {
            m_run.endedAt = endedAt;
            m_run.total = total;
        }
        m_run.lost = m_lost;
        const HistoryStore::Outcome finished = m_store.finishRun(m_runId, endedAt, total, m_lost);
        // The end sound has played and the hands are blank: a flush here is not felt. The whole
        // log is read back first; a file that went meanwhile gets the run again, with its end.
        const HistoryStore::FileCheck file = m_store.checkpoint();
        if (file.state != HistoryStore::FileState::Kept)
            startAgain(file);
        else if (!finished.ok)
            report(writeProblem(QCoreApplication::translate("HistoryRecorder", "Velmora could not write the end of this run to the history of answers"),
                                finished.error, QCoreApplication::translate("HistoryRecorder", "The run is kept as unfinished.")));
    }
    m_runOn = false;
    m_runTasks.clear();
    m_runId = 0;
}
