/*
 * Runs the random finger test: Start resets both hands and gives each a first task, and advance
 * maps to zadaj, which draws the next finger or ends the hand. Fingers come from the hand's
 * combination in settings, a first finger plus a span, through RandomSource, and are redrawn while
 * they equal the one shown.
 */
#include "cores/random/RandomCore.h"

#include "cores/exercise/ExerciseTable.h"
#include "log/LogGrammar.h"

#include "settings/Module1.h"
#include "cores/exercise/Int16.h"
#include "platform/RandomSource.h"

#include <QStringList>

#include <cmath>

RandomCore::RandomCore(ExerciseServices services, RandomSource& random, QObject* parent)
    : ExerciseCore(std::move(services), parent), m_random(random)
{
}

void RandomCore::Start()
{
    // presented must be back at 0 before zadajlevu and zadajdesnu, which draw a task only while
    // presented is below taskCount.
    for (Side side : {Side::Left, Side::Right}) {
        hand(side).presented = 0;
        hand(side).ended = false;
    }
    clearScores();
    playSound();
    zadajlevu();
    zadajdesnu();
    reportRunStarted();
    notify();
}

namespace {
// The combination as the dialog offers it: "2,3,4". Settings it never writes are kept as they are.
QString combinationText(const QString& first, const QString& span)
{
    bool firstOk = false;
    bool spanOk = false;
    const int from = first.toInt(&firstOk);
    const int count = span.toInt(&spanOk);
    // Written as a list only when every finger from first to first+span-1 lies in 1..5; first "2"
    // and span "3" give "2,3,4", while first "4" and span "3" give "4+3".
    if (!firstOk || !spanOk || count < 1 || count > 5 || from < 1 || from + count - 1 > 5)
        return first + QLatin1Char('+') + span;
    QStringList fingers;
    for (int f = from; f < from + count; ++f)
        fingers << QString::number(f);
    return fingers.join(QLatin1Char(','));
}
} // namespace

RunInfo RandomCore::runInfo() const
{
    RunInfo run = ExerciseCore::runInfo(ExerciseTable::random().id, settings().LeftTaskCount, settings().RightTaskCount);
    run.leftFingers = combinationText(settings().LeftFirstFinger, settings().LeftFingerSpan);
    run.rightFingers = combinationText(settings().RightFirstFinger, settings().RightFingerSpan);
    return run;
}

void RandomCore::SaberiLRez()
{
    if (mayScore(hand(Side::Left)))
        addPoints(hand(Side::Left));
    notify();
}

void RandomCore::SaberiDRez()
{
    if (mayScore(hand(Side::Right)))
        addPoints(hand(Side::Right));
    notify();
}

bool RandomCore::mayScore(const Hand& h) const
{
    // The answer to the last task earns nothing: the run's points are those of the tasks before.
    return h.presented < taskCount(h);
}

QString RandomCore::drawFinger(const Hand& h)
{
    const bool left = h.side == Side::Left;
    const double span = (left ? settings().LeftFingerSpan : settings().RightFingerSpan).toDouble();
    const double first = (left ? settings().LeftFirstFinger : settings().RightFirstFinger).toDouble();
    // Each draw r maps to floor(span * r + first); with first 2 and span 3, r = 0.5 gives
    // floor(3.5) = 3.
    const auto fingerFor = [&](float r) { return QString::number(std::floor(span * double(r) + first)); };

    m_random.drawing(left ? 0 : 1, first, span, h.view.finger.toInt());
    QString finger = fingerFor(m_random.next());
    // A run of one finger (never offered, but the settings could hold one) cannot avoid a repeat.
    const bool canDiffer = std::floor(first) != std::floor(span * double(0.99999994f) + first);
    while (canDiffer && finger == h.view.finger)
        finger = fingerFor(m_random.next());
    return finger;
}

void RandomCore::zadaj(Hand& h)
{
    // The previous finger is still in view.finger while drawFinger runs, which is how a repeat is
    // kept out; the task after the last one goes to endHand instead.
    if (h.presented < taskCount(h)) {
        const QString finger = drawFinger(h);
        h.task = finger;
        h.view.finger = finger;
        h.started = true;
        restartPacing(h);
        (void)checkedAdd(h.presented, 1);
        return;
    }
    endHand(h);
}

void RandomCore::appendRunEntry()
{
    appendEntry(entryText());
}

QString RandomCore::entryText() const
{
    return summaryText(LogGrammar::whatLine(ExerciseTable::random().what, settings().LeftTaskCount));
}
