#include "cores/still/StillCore.h"

#include "cores/exercise/ExerciseTable.h"
#include "cores/exercise/Int16.h"
#include "log/LogGrammar.h"
#include "platform/RandomSource.h"
#include "settings/Module1.h"

#include <QStringList>

#include <algorithm>
#include <climits>

#include <bit>
#include <cmath>

namespace {

constexpr int kFingers = 5;
// A wait that has seen this many more presses than it has held keys, with a held key still
// missing, is a keyboard that drops keys rather than a pianist looking for one.
constexpr int kSparePresses = 3;

quint8 bit(int finger)
{
    return quint8(1u << finger);
}

bool isFinger(int finger)
{
    return finger >= 1 && finger <= kFingers;
}

QList<int> fingersOf(quint8 mask)
{
    QList<int> fingers;
    for (int f = 1; f <= kFingers; ++f) {
        if (mask & bit(f))
            fingers << f;
    }
    return fingers;
}

quint8 maskOf(const QList<int>& fingers)
{
    quint8 mask = 0;
    for (int f : fingers) {
        if (isFinger(f))
            mask |= bit(f);
    }
    return mask;
}

// "3", "3 and 5", "2, 3, 4 and 5".
QString fingerList(quint8 mask)
{
    QStringList names;
    for (int f : fingersOf(mask))
        names << QString::number(f);
    if (names.size() < 2)
        return names.join(QString());
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + StillCore::tr(" and ") + last;
}

} // namespace

QString StillOptions::describe(Side side) const
{
    switch (choice) {
    case HeldChoice::Neighbours:
        return QStringLiteral("neighbours");
    case HeldChoice::AllOthers:
        return QStringLiteral("all others");
    case HeldChoice::Chosen:
        break;
    }
    QStringList fingers;
    for (int f : fingersOf(maskOf(chosen[std::size_t(side)])))
        fingers << QString::number(f);
    return fingers.join(QLatin1Char(','));
}

StillCore::StillCore(ExerciseServices services, RandomSource& random, std::function<qint64()> now, QObject* parent)
    : ExerciseCore(std::move(services), parent), m_random(random), m_now(std::move(now))
{
    for (Side side : {Side::Left, Side::Right}) {
        Keys& k = m_keys[std::size_t(side)];
        k.settle = makeTimer();
        k.settle->setInterval(kSettleMs);
        connect(k.settle.get(), &PacingTimer::timeout, this, [this, side] {
            Hand& h = hand(side);
            Keys& ks = keys(h);
            ks.settle->stop();
            settleBy(h, m_now());
            if (!ks.armed && !ks.everArmed && ks.inPosition && acceptsKeys(h)) {
                // Woken early: wait out the rest.
                ks.settle->setInterval(int(std::clamp<qint64>(ks.positionAt + kSettleMs - m_now(), 1, kSettleMs)));
                ks.settle->start();
            }
            notify();
        });
    }
}

void StillCore::setOptions(const StillOptions& options)
{
    m_options = options;
    for (QList<int>& chosen : m_options.chosen) {
        // A set that leaves no finger to strike, or holds none, falls back to the neighbours' default.
        const quint8 mask = maskOf(chosen);
        const int count = std::popcount(unsigned(mask));
        if (count < 1 || count > kFingers - 1)
            chosen = {3, 5};
        else
            chosen = fingersOf(mask);
    }
}

quint8 StillCore::missingMask(Side side) const
{
    const Keys& k = m_keys[std::size_t(side)];
    return quint8(k.held & ~k.down);
}

quint8 StillCore::strayMask(Side side) const
{
    const Keys& k = m_keys[std::size_t(side)];
    return quint8(k.down & ~k.held & kAllFingers);
}

void StillCore::Start()
{
    for (Side side : {Side::Left, Side::Right}) {
        Hand& h = hand(side);
        Keys& k = keys(h);
        h.presented = 0;
        h.ended = false;
        h.started = true;
        k.strike = 0;
        m_liftTotal[std::size_t(side)] = 0;
        h.timer->stop();
    }
    clearScores();
    playSound();
    for (Side side : {Side::Left, Side::Right})
        nextTask(hand(side));
    // Keys already down from before the Start hold a first task once they have stayed.
    reportRunStarted();
    notify();
}

void StillCore::drawTask(Hand& h)
{
    Keys& k = keys(h);
    QList<int> candidates;
    if (m_options.choice == HeldChoice::Chosen) {
        const quint8 held = maskOf(m_options.chosen[std::size_t(h.side)]);
        for (int f = 1; f <= kFingers; ++f) {
            if (!(held & bit(f)))
                candidates << f;
        }
    } else {
        candidates = {1, 2, 3, 4, 5};
    }
    const auto draw = [&] {
        const int i = std::clamp(int(std::floor(double(m_random.next()) * double(candidates.size()))), 0, int(candidates.size()) - 1);
        return candidates[i];
    };
    int strike = draw();
    while (candidates.size() > 1 && strike == k.strike)
        strike = draw();
    k.strike = strike;

    // The task about to be shown is number presented + 1.
    if ((h.presented + 1) % kFreeEvery == 0) {
        k.held = 0;
        return;
    }
    switch (m_options.choice) {
    case HeldChoice::Neighbours:
        k.held = quint8((strike > 1 ? bit(strike - 1) : 0) | (strike < kFingers ? bit(strike + 1) : 0));
        break;
    case HeldChoice::AllOthers:
        k.held = quint8(maskOf({1, 2, 3, 4, 5}) & ~bit(strike));
        break;
    case HeldChoice::Chosen:
        k.held = maskOf(m_options.chosen[std::size_t(h.side)]);
        break;
    }
}

void StillCore::nextTask(Hand& h)
{
    Keys& k = keys(h);
    k.armed = false;
    k.everArmed = false;
    k.pressedWhileArmed = 0;
    k.lifts.clear();
    k.pressesWaiting = 0;
    k.inPosition = false;
    k.settle->stop();
    h.timer->stop();
    if (h.presented >= taskCount(h)) {
        k.held = 0;
        k.strike = 0;
        endHand(h);
        return;
    }
    drawTask(h);
    h.task = QString::number(k.strike);
    h.view.finger = h.task;
    h.view.points = QStringLiteral("5");
    (void)checkedAdd(h.presented, 1);
    k.shownAt = m_now();
    trackPosition(h, k.shownAt);
    updateStatus(h);
}

void StillCore::advance(Hand& h)
{
    nextTask(h);
}

void StillCore::trackPosition(Hand& h, qint64 at)
{
    Keys& k = keys(h);
    if (h.ended || !h.started)
        return;
    const bool placed = inPosition(k);
    if (k.everArmed) {
        // After a lift the task is live again as soon as the hand is back: its time runs on.
        if (!k.armed && placed) {
            k.armed = true;
            k.pressedWhileArmed = 0;
            k.pressesWaiting = 0;
        }
        return;
    }
    if (placed && !k.inPosition) {
        k.inPosition = true;
        k.positionAt = std::max(at, k.shownAt);
        k.settle->setInterval(int(std::clamp<qint64>(k.positionAt + kSettleMs - m_now(), 1, kSettleMs)));
        k.settle->start();
    } else if (!placed && k.inPosition) {
        k.inPosition = false;
        k.settle->stop();
    }
}

void StillCore::settleBy(Hand& h, qint64 at)
{
    const Keys& k = keys(h);
    if (!k.armed && !k.everArmed && k.inPosition && !h.ended && at >= k.positionAt + kSettleMs)
        goLive(h, k.positionAt + kSettleMs);
}

void StillCore::goLive(Hand& h, qint64 at)
{
    Keys& k = keys(h);
    k.settle->stop();
    k.armed = true;
    k.everArmed = true;
    k.pressedWhileArmed = 0;
    k.pressesWaiting = 0;
    // The task's time and points run from here, by the keys' own stamps: a task that went live
    // while the program was busy is timed from when it did.
    k.armedAt = at;
    restartPacing(h);
    h.view.points = QStringLiteral("5");
    if (AnswerObserver* observer = answerObserver())
        observer->taskLive(h.side, int(std::clamp<qint64>(m_now() - at, 0, INT_MAX)));
    updateStatus(h);
}

void StillCore::updateStatus(Hand& h)
{
    const Keys& k = keys(h);
    if (h.ended || !h.started)
        return;
    const quint8 missing = quint8(k.held & ~k.down);
    const quint8 stray = quint8(k.down & ~k.held & kAllFingers);
    // The plural names up to four fingers: short enough for the status line at 1024x768.
    if (!k.lifts.isEmpty() && missing)
        h.view.status = (std::popcount(unsigned(missing)) == 1 ? tr("Lifted %1: hold it down again") : tr("Lifted %1: hold them again")).arg(fingerList(missing));
    else if (missing)
        h.view.status = tr("Hold %1 down").arg(fingerList(missing));
    else if (stray && !k.armed)
        h.view.status = tr("Let go of %1").arg(fingerList(stray));
    else if (!k.lifts.isEmpty())
        h.view.status = tr("Held again: no points this task");
    else if (!k.held)
        h.view.status = tr("Free: no key held");
    else
        h.view.status = tr("Holding %1").arg(fingerList(k.held));
}

bool StillCore::mayScore(const Hand& h) const
{
    const Keys& k = m_keys[std::size_t(h.side)];
    return k.armed && k.lifts.isEmpty();
}

void StillCore::keyDown(Side side, int finger, KeySource source, std::optional<int> velocity, int delayMs)
{
    if (!isFinger(finger))
        return;
    Hand& h = hand(side);
    Keys& k = keys(h);
    const bool wasDown = k.down & bit(finger);
    if (source == KeySource::ComputerKey && !wasDown) {
        ++m_computerKeysDown;
        m_mostComputerKeysDown = std::max(m_mostComputerKeysDown, m_computerKeysDown);
    }
    const qint64 at = m_now() - delayMs;
    if (acceptsKeys(h))
        settleBy(h, at); // the hand may have stayed long enough before this key
    k.down |= bit(finger);
    if (!acceptsKeys(h))
        return;
    if (wasDown && source == KeySource::ComputerKey)
        return; // a repeat of a key already down says nothing new
    if (!k.armed) {
        trackPosition(h, at);
        updateStatus(h);
        if (!k.armed) {
            ++k.pressesWaiting;
            if (source == KeySource::ComputerKey)
                watchRollover(h);
        }
        notify();
        return;
    }
    if (k.held & bit(finger))
        return; // already down as far as this task knows
    if (source == KeySource::Piano)
        answer(h, finger, velocity, delayMs);
    else
        k.pressedWhileArmed |= bit(finger);
}

void StillCore::keyUp(Side side, int finger, KeySource source, int delayMs)
{
    if (!isFinger(finger))
        return;
    Hand& h = hand(side);
    Keys& k = keys(h);
    const bool wasDown = k.down & bit(finger);
    if (source == KeySource::ComputerKey && wasDown)
        --m_computerKeysDown;
    const qint64 at = m_now() - delayMs;
    if (acceptsKeys(h))
        settleBy(h, at);
    k.down &= quint8(~bit(finger));
    if (!acceptsKeys(h) || !wasDown)
        return;
    if (k.held & bit(finger)) {
        // Once live, every held key let go is a lift, each kept and each said; before, the hand
        // is only not yet in position (the keys of the task before are let go).
        if (k.everArmed)
            lift(h, finger, delayMs);
        else
            trackPosition(h, at);
        updateStatus(h);
        notify();
        return;
    }
    if (source == KeySource::ComputerKey && k.armed && (k.pressedWhileArmed & bit(finger))) {
        answer(h, finger, std::nullopt, delayMs);
        return;
    }
    if (!k.armed) {
        trackPosition(h, at);
        updateStatus(h);
        notify();
    }
}

void StillCore::keyGone(Side side, int finger)
{
    if (!isFinger(finger))
        return;
    Hand& h = hand(side);
    Keys& k = keys(h);
    if (!(k.down & bit(finger)))
        return;
    k.down &= quint8(~bit(finger));
    if (!acceptsKeys(h))
        return;
    if ((k.held & bit(finger)) && (k.armed || k.everArmed)) {
        // No finger moved: the task waits for its position again, and its time and points start
        // afresh once the hand is there. A lift already made stands.
        k.armed = false;
        k.everArmed = false;
        k.inPosition = false;
        k.settle->stop();
        k.pressedWhileArmed = 0;
        k.pressesWaiting = 0;
        h.timer->stop();
        h.view.points = QStringLiteral("5");
    }
    trackPosition(h, m_now());
    updateStatus(h);
    notify();
}

void StillCore::lift(Hand& h, int finger, int delayMs)
{
    Keys& k = keys(h);
    k.armed = false;
    k.pressedWhileArmed = 0; // a strike begun before the lift does not finish after it
    const qint64 at = m_now() - delayMs;
    k.lifts.append({finger, int(std::clamp<qint64>(at - k.armedAt, 0, INT_MAX))});
    ++m_liftTotal[std::size_t(h.side)];
    updateStatus(h);
}

void StillCore::answer(Hand& h, int finger, std::optional<int> velocity, int delayMs)
{
    Keys& k = keys(h);
    if (AnswerObserver* observer = answerObserver()) {
        HeldTask task;
        task.side = h.side;
        task.held = fingersOf(k.held);
        task.lifts = k.lifts;
        observer->heldTask(task);
    }
    // Scores, tells the history and moves on through advance().
    keyReleased(h.side, finger, velocity, delayMs);
}

void StillCore::watchRollover(Hand& h)
{
    const Keys& k = keys(h);
    if (m_limitSaid || !(k.held & ~k.down))
        return;
    if (k.pressesWaiting < std::popcount(unsigned(k.held)) + kSparePresses || std::popcount(unsigned(k.down)) < 2)
        return;
    m_limitSaid = true;
    emit keyboardLimit(tr("The keys of finger %1 did not arrive while other keys did: this computer keyboard "
                          "cannot report that many keys held together (it reported at most %2 at once).\n\n"
                          "Still fingers needs a keyboard that reports every key held (\"n-key rollover\"), "
                          "or a piano: Options > MIDI input….")
                           .arg(fingerList(quint8(k.held & ~k.down)))
                           .arg(m_mostComputerKeysDown));
}

RunInfo StillCore::runInfo() const
{
    RunInfo run = ExerciseCore::runInfo(ExerciseTable::stillFingers().id, settings().LeftTaskCount, settings().RightTaskCount);
    run.leftFingers = m_options.describe(Side::Left);
    run.rightFingers = m_options.describe(Side::Right);
    return run;
}

void StillCore::appendRunEntry()
{
    appendEntry(entryText());
    // After this key's handling is done, so whoever keeps the answers has heard the run's end.
    QMetaObject::invokeMethod(this, &StillCore::runFinished, Qt::QueuedConnection);
}

QString StillCore::entryText() const
{
    return summaryText(LogGrammar::whatLine(ExerciseTable::stillFingers().what, settings().LeftTaskCount));
}
