#include "cores/history/HistoryRecorder.h"

#include "cores/exercise/ExerciseCore.h"
#include "platform/Clock.h"
#include "platform/MonotonicClock.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <climits>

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

void HistoryRecorder::runStarted(const RunInfo& run)
{
    m_runId = 0;
    m_seq = 0;
    m_lost = 0;
    // Opened at the first Start, after its sound: never at program start, never on a key.
    const HistoryStore::Outcome opened = m_store.ensureOpen();
    if (!opened.error.isEmpty())
        report(opened.error);
    if (!opened.ok)
        return;
    HistoryStore::RunRow row;
    row.exercise = run.exercise;
    row.name = run.name;
    row.startedAt = m_wallClock.now().toMSecsSinceEpoch();
    row.levelMs = run.levelMs;
    row.leftCount = run.leftCount;
    row.rightCount = run.rightCount;
    row.leftFingers = run.leftFingers;
    row.rightFingers = run.rightFingers;
    row.hanon = run.hanon;
    row.notesPerTask = run.notesPerTask;
    const HistoryStore::Outcome added = m_store.addRun(row);
    if (!added.ok) {
        report(writeProblem(QCoreApplication::translate("HistoryRecorder", "Velmora could not write this run to the history of answers"),
                            added.error, QCoreApplication::translate("HistoryRecorder", "The exercise goes on, but its answers are not kept.")));
        return;
    }
    m_runId = row.id;
}

void HistoryRecorder::taskShown(Side side)
{
    m_shownAt[std::size_t(side)] = m_clock.milliseconds();
}

void HistoryRecorder::answered(const Answer& answer)
{
    if (m_runId == 0)
        return;
    HistoryStore::AnswerRow row;
    row.runId = m_runId;
    row.seq = m_seq++;
    row.hand = int(answer.side);
    row.asked = answer.asked;
    row.released = answer.released;
    row.ms = int(std::clamp<qint64>(m_clock.milliseconds() - m_shownAt[std::size_t(answer.side)], 0, INT_MAX));
    row.ticks = answer.ticks;
    row.points = answer.points;
    row.memorize = answer.memorize;
    row.velocity = answer.velocity;
    const HistoryStore::Outcome added = m_store.addAnswer(row);
    if (!added.ok) {
        ++m_lost;
        report(writeProblem(QCoreApplication::translate("HistoryRecorder", "Velmora could not write an answer to the history of answers"),
                            added.error, QCoreApplication::translate("HistoryRecorder", "The exercise goes on; this run is kept as unfinished.")));
        return;
    }
    m_lastProblem.clear();
    emit recorded();
}

void HistoryRecorder::runEnded(int total)
{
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
