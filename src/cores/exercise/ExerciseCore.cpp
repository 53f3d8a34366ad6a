#include "cores/exercise/ExerciseCore.h"

#include "log/LogGrammar.h"

#include "settings/Module1.h"
#include "log/ResultsLog.h"
#include "cores/exercise/Int16.h"
#include "platform/SoundPlayer.h"

#include <QDir>

#include <algorithm>

namespace {
constexpr int kFullPoints = 5;
constexpr int kFingers = 5;
}

ExerciseCore::ExerciseCore(ExerciseServices services, QObject* parent)
    : QObject(parent), m_services(std::move(services))
{
    for (Side side : {Side::Left, Side::Right}) {
        Hand& h = hand(side);
        h.side = side;
        h.view.finger = side == Side::Left ? QStringLiteral("L") : QStringLiteral("R");
        h.view.points = QString::number(kFullPoints);
        h.view.score = QStringLiteral("0");
        h.timer = m_services.timers();
        connect(h.timer.get(), &PacingTimer::timeout, this, [this, side] { tick(side); });
    }
}

ExerciseCore::~ExerciseCore() = default;

const HandView& ExerciseCore::view(Side side) const
{
    return hand(side).view;
}

PacingTimer& ExerciseCore::timer(Side side)
{
    return *hand(side).timer;
}

void ExerciseCore::setTimerInterval(int milliseconds)
{
    for (Side side : {Side::Left, Side::Right}) {
        Hand& h = hand(side);
        // A running timer starts its period afresh: the ticks so far stay counted.
        if (h.timer->isActive())
            h.ticksBeforeInterval = h.ticks;
        h.timer->setInterval(milliseconds);
    }
}

int ExerciseCore::ticksAt(const Hand& h, int delayMs) const
{
    // Only while the task's own pacing runs, or has run out: a timer stopped for another reason
    // (between tasks) counts from a start that is not this task's.
    const int due = h.timer->isActive() || h.ticks >= kFullPoints ? h.timer->periodsDue(std::max(0, delayMs)) : -1;
    if (due < 0)
        return h.ticks;
    return std::min(kFullPoints, int(h.ticksBeforeInterval) + due);
}

void ExerciseCore::keyReleased(Side side, int finger, std::optional<int> velocity, int delayMs)
{
    Hand& h = hand(side);
    if (!acceptsKeys(h))
        return;
    bool isNumber = false;
    const double asked = h.task.toDouble(&isNumber);
    // Odd finger settings can ask for "0" or "9"; no key is such a finger, so none can score it.
    const bool isFinger = finger >= 1 && finger <= kFingers;
    const qint16 scoreBefore = h.score;
    const int ticks = ticksAt(h, delayMs);
    if (isNumber && isFinger && asked == finger && mayScore(h))
        addPoints(h, ticks); // an overflow skips the scoring step only; the hand still moves on
    if (m_observer) {
        Answer answer;
        answer.side = side;
        if (isNumber && asked >= 1 && asked <= kFingers && asked == double(int(asked)))
            answer.asked = int(asked);
        if (isFinger)
            answer.released = finger;
        answer.ticks = ticks;
        answer.points = int(h.score) - int(scoreBefore);
        answer.memorize = memorizing(h);
        answer.velocity = velocity; // from a piano; none from the computer keyboard
        answer.delayMs = delayMs;
        m_observer->answered(answer);
    }
    const bool runWasOn = !hand(Side::Left).ended || !hand(Side::Right).ended;
    advance(h);
    if (m_observer) {
        if (!h.ended)
            m_observer->taskShown(side);
        if (runWasOn && hand(Side::Left).ended && hand(Side::Right).ended)
            m_observer->runEnded(m_total);
    }
    notify();
}

RunInfo ExerciseCore::runInfo(const QString& exercise, qint16 leftCount, qint16 rightCount) const
{
    RunInfo run;
    run.exercise = exercise;
    // The history's pianist, who outlives a restart; the results log's name starts afresh.
    run.name = oneLineName(settings().Pianist);
    run.levelMs = hand(Side::Left).timer->interval();
    run.leftCount = leftCount;
    run.rightCount = rightCount;
    return run;
}

void ExerciseCore::reportRunStarted()
{
    if (!m_observer)
        return;
    m_observer->runStarted(runInfo());
    for (Side side : {Side::Left, Side::Right}) {
        if (!hand(side).ended)
            m_observer->taskShown(side);
    }
    // Counts of nothing end both hands at once.
    if (hand(Side::Left).ended && hand(Side::Right).ended)
        m_observer->runEnded(m_total);
}

void ExerciseCore::tick(Side side)
{
    Hand& h = hand(side);
    if (h.ticks >= kFullPoints) { // a late tick after the count has run out
        h.timer->stop();
        return;
    }
    if (!checkedAdd(h.ticks, 1))
        return;
    h.view.points = QString::number(kFullPoints - h.ticks);
    if (h.ticks == kFullPoints)
        h.timer->stop();
    notify();
}

void ExerciseCore::Reset()
{
    m_totalText = QStringLiteral("0");
    hand(Side::Left).view.score = QStringLiteral("0");
    hand(Side::Right).view.score = QStringLiteral("0");
    notify();
}

bool ExerciseCore::addPoints(Hand& h, int ticks)
{
    // All or nothing: a hand score that fits while the total does not would leave the total
    // short of the sum of the hands.
    qint16 score = h.score;
    qint16 total = 0;
    if (!checkedAdd(score, kFullPoints - ticks) || !checkedAdd(total, int(score) + int(otherHand(h).score)))
        return false;
    h.score = score;
    h.view.score = QString::number(h.score);
    m_total = total;
    m_totalText = QString::number(m_total);
    return true;
}

void ExerciseCore::endHand(Hand& h)
{
    h.view.finger.clear();
    if (showsEndStatus())
        h.view.status = endOfExerciseText();
    h.ended = true;
    playSound();
    if (otherHand(h).ended)
        appendRunEntry();
}

void ExerciseCore::restartPacing(Hand& h)
{
    h.ticks = 0;
    h.ticksBeforeInterval = 0;
    h.timer->start();
}

void ExerciseCore::clearScores()
{
    hand(Side::Left).score = 0;
    hand(Side::Right).score = 0;
    m_total = 0;
}

qint16 ExerciseCore::sequenceCount(const Hand& h) const
{
    return h.side == Side::Left ? settings().LeftSequenceCount : settings().RightSequenceCount;
}

qint16 ExerciseCore::taskCount(const Hand& h) const
{
    return h.side == Side::Left ? settings().LeftTaskCount : settings().RightTaskCount;
}

void ExerciseCore::playSound()
{
    notify();
    emit soundStarting();
    m_services.sound.play(settings().SoundFile);
}

void ExerciseCore::appendEntry(const QString& text)
{
    report(m_services.log.AppendLogEntry(text));
}

void ExerciseCore::appendText(const QString& text)
{
    report(m_services.log.AppendLogText(text));
}

void ExerciseCore::appendTextAndEntry(const QString& line, const QString& entry)
{
    report(m_services.log.AppendLogTextAndEntry(line, entry));
}

QString ExerciseCore::endOfExerciseText()
{
    return tr("End of exercise");
}

void ExerciseCore::appendHandLine(const Hand& h, const QString& what, int number)
{
    appendText(LogGrammar::handLine(h.side == Side::Left, what, number, h.view.score));
}

QString ExerciseCore::summaryText(const QString& whatLine) const
{
    return LogGrammar::summary(nameLine(), whatLine, m_total);
}

QString ExerciseCore::nameLine() const
{
    return oneLineName(settings().UserName);
}

QString ExerciseCore::oneLineName(QString name)
{
    // A pasted name can carry line breaks; one name must stay one line of the entry.
    for (QChar& c : name) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    return name;
}

void ExerciseCore::report(const ResultsLog::Outcome& outcome)
{
    if (!outcome.notice.isEmpty())
        emit logFailed(outcome.notice);
    if (!outcome.ok)
        reportLogFailure(outcome.error);
}

void ExerciseCore::reportLogFailure(const QString& reason)
{
    emit logFailed(tr("Velmora could not write this result to the results log\n\"%1\":\n%2\n\n"
                      "The exercise goes on, but this result is not saved.")
                       .arg(QDir::toNativeSeparators(m_services.log.path()), reason));
}
