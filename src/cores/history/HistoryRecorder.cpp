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

HistoryRecorder::HistoryRecorder(QString path, const Clock& wallClock, const MonotonicClock& clock, QObject* parent)
    : QObject(parent), m_store(std::move(path)), m_wallClock(wallClock), m_clock(clock)
{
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

bool HistoryRecorder::recoverDeletedFile()
{
    const QString gone = (m_runOn ? QCoreApplication::translate("HistoryRecorder",
                                                                "The history of answers\n\"%1\"\nwas deleted or replaced while Velmora "
                                                                "was using it. A new history was started with this run's answers.")
                                  : QCoreApplication::translate("HistoryRecorder",
                                                                "The history of answers\n\"%1\"\nwas deleted or replaced while Velmora "
                                                                "was using it. A new history was started."))
                             .arg(QDir::toNativeSeparators(m_store.path()));
    const HistoryStore::Outcome opened = m_store.open();
    if (!opened.ok) {
        report(opened.error);
        m_runId = 0;
        return false;
    }
    report(gone);
    if (!m_runOn)
        return true;
    if (!writeRun())
        return false;
    for (HistoryStore::AnswerRow& row : m_runAnswers) {
        row.runId = m_runId;
        if (!m_store.addAnswer(row).ok) {
            ++m_lost;
            break;
        }
    }
    return true;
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
    m_runAnswers.clear();
    // Opened at the first Start, after its sound: never at program start, never on a key. A
    // history that could not be opened is tried again at every Start.
    const HistoryStore::Outcome opened = m_store.ensureOpen();
    if (!opened.error.isEmpty())
        report(opened.error);
    if (!opened.ok)
        return;
    if (!m_store.fileStillThere() && !recoverDeletedFile())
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
    if (!m_store.fileStillThere() && !recoverDeletedFile())
        return false;
    const HistoryStore::Outcome written = m_store.addEvennessRun(run, evenness);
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
    HistoryStore::AnswerRow row;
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
    // A stat of the file per answer (microseconds): answers written into a deleted file are lost.
    if (!m_store.fileStillThere() && (!recoverDeletedFile() || m_runId == 0)) {
        ++m_lost;
        return;
    }
    row.runId = m_runId;
    const HistoryStore::Outcome added = m_store.addAnswer(row);
    if (!added.ok) {
        ++m_lost;
        report(writeProblem(QCoreApplication::translate("HistoryRecorder", "Velmora could not write an answer to the history of answers"),
                            added.error, QCoreApplication::translate("HistoryRecorder", "The exercise goes on; this run is kept as unfinished.")));
        return;
    }
    m_runAnswers.push_back(row);
    if (held && held->side == answer.side) {
        HistoryStore::HeldTaskRow task;
        task.runId = m_runId;
        task.seq = row.seq;
        task.hand = row.hand;
        QStringList fingers;
        for (int finger : held->held)
            fingers << QString::number(finger);
        task.held = fingers.join(QLatin1Char(','));
        for (const HeldTask::Lift& lift : held->lifts)
            task.lifts.push_back({lift.finger, lift.ms});
        const HistoryStore::Outcome kept = m_store.addHeldTask(task);
        if (!kept.ok) {
            report(writeProblem(QCoreApplication::translate("HistoryRecorder", "Velmora could not write which fingers held to the history of answers"),
                                kept.error, QCoreApplication::translate("HistoryRecorder", "The exercise goes on.")));
            return;
        }
    }
    m_lastProblem.clear();
    emit recorded();
}

void HistoryRecorder::heldTask(const HeldTask& task)
{
    m_heldTask = task;
}

void HistoryRecorder::runEnded(int total)
{
    if (m_runId != 0 && !m_store.fileStillThere())
        recoverDeletedFile();
    m_runOn = false;
    m_runAnswers.clear();
    if (m_runId == 0)
        return;
    const HistoryStore::Outcome finished = m_store.finishRun(m_runId, m_wallClock.now().toMSecsSinceEpoch(), total, m_lost);
    if (!finished.ok)
        report(writeProblem(QCoreApplication::translate("HistoryRecorder", "Velmora could not write the end of this run to the history of answers"),
                            finished.error, QCoreApplication::translate("HistoryRecorder", "The run is kept as unfinished.")));
    m_runId = 0;
    // The end sound has played and the hands are blank: a flush here is not felt.
    m_store.checkpoint();
}
