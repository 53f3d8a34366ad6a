/*
 * Draws the random test's fingers by weakness and tallies each run for the level rule. The test
 * calls drawing() before next(): drawing() picks a finger from weights() and stores the number
 * that selects it, and next() hands that number out once or else passes the source's own number
 * through. The answer callbacks feed m_confidence with every timed answer and the run's tally
 * while a run is on. runEnded() derives the median and, with level adjustment on, asks
 * Levels::afterRun() for the next level. prepare() reads the history once per pianist name.
 */
#include "cores/history/PracticePlan.h"

#include "cores/exercise/Median.h"
#include "cores/exercise/Side.h"
#include "platform/MonotonicClock.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

PracticePlan::PracticePlan(HistoryStore& history, RandomSource& chance, const MonotonicClock& clock,
                           std::function<QString()> name, QObject* parent)
    : QObject(parent), m_confidence(history), m_chance(chance), m_clock(clock), m_name(std::move(name))
{
}

void PracticePlan::setFollowWeakFingers(bool on)
{
    m_follow = on;
    // A number chosen under the old setting must not reach the next draw.
    m_pending.reset();
}

void PracticePlan::prepare()
{
    const QString name = m_name ? m_name() : QString();
    // m_loadedFor is optional so that the first call loads even for an empty name; later calls
    // reload only when the name changes.
    if (m_loadedFor && *m_loadedFor == name)
        return;
    m_loadedFor = name;
    // The focus belonged to the previous pianist's figures.
    m_focus = {};
    // An unreadable history leaves the figures empty: every finger asked alike until answers come.
    (void)m_confidence.load(name);
}

void PracticePlan::updateFocus(int hand, int first, int last)
{
    std::optional<int>& focus = m_focus[std::size_t(hand)];
    focus = m_confidence.weakest(hand, first, last, focus);
}

QString PracticePlan::focusText(const std::array<std::pair<int, int>, 2>& ranges)
{
    prepare();
    QStringList hands;
    for (int hand = 0; hand < 2; ++hand) {
        const auto [first, last] = ranges[std::size_t(hand)];
        updateFocus(hand, first, last);
        hands << focusSentence(m_confidence, hand, m_focus[std::size_t(hand)], first, last);
    }
    return focusLine(hands);
}

std::vector<std::pair<int, int>> PracticePlan::topConfusions(int hand) const
{
    std::vector<std::pair<int, int>> top;
    // Only counts of at least kMinimumConfusions are listed; a higher count replaces the list, an
    // equal one joins it: counts 2, 3, 3 give the two pairs with 3.
    int most = kMinimumConfusions;
    for (int asked = 1; asked <= 5; ++asked) {
        for (int moved = 1; moved <= 5; ++moved) {
            if (moved == asked)
                continue;
            const int n = m_confidence.confusions(hand, asked, moved);
            if (n > most) {
                most = n;
                top.clear();
            }
            if (n == most)
                top.emplace_back(asked, moved);
        }
    }
    return top;
}

std::array<double, 5> PracticePlan::weights(int hand, int first, int last, int shown)
{
    std::array<double, 5> w{};
    updateFocus(hand, first, last);
    const std::vector<std::pair<int, int>> pairs = topConfusions(hand);
    // With a single finger in range the shown finger cannot be excluded, or nothing could be
    // drawn.
    const bool canDiffer = last > first;
    // A finger not judged yet weighs as the average judged one, so that it is asked as often as
    // the others until it has answers enough to be judged.
    double judgedSum = 0;
    int judged = 0;
    for (int f = first; f <= last; ++f) {
        if (const std::optional<double> weakness = m_confidence.weakness(hand, f)) {
            judgedSum += *weakness;
            ++judged;
        }
    }
    // With no finger judged, every finger weighs 1.
    const double average = judged ? judgedSum / judged : 1.0;
    for (int f = first; f <= last; ++f) {
        // Skipped fingers keep weight 0, so the shown finger is not drawn twice in a row.
        if (canDiffer && f == shown)
            continue;
        double weight = m_confidence.weakness(hand, f).value_or(average);
        if (m_focus[std::size_t(hand)] == f)
            weight = std::max(weight, kFocusWeight);
        for (const auto& [asked, moved] : pairs) {
            // Back to back, either way round: the two fingers learn to tell themselves apart.
            if ((shown == asked && f == moved) || (shown == moved && f == asked)) {
                // Multiplied once, even when the finger is in several tied pairs.
                weight *= kPairWeight;
                break;
            }
        }
        w[std::size_t(f - 1)] = weight;
    }
    return w;
}

void PracticePlan::drawing(int hand, double first, double span, int shown)
{
    m_pending.reset();
    if (!m_follow || (hand != 0 && hand != 1))
        return;
    // Only the combinations the dialogs offer; other settings keep the test's own draw.
    if (first != std::floor(first) || span != std::floor(span) || first < 1 || span < 1 || first + span - 1 > 5)
        return;
    prepare();
    const int from = int(first);
    const int to = int(first + span - 1);
    const std::array<double, 5> w = weights(hand, from, to, shown);
    double sum = 0;
    for (double x : w)
        sum += x;
    // A weighted wheel: with weights 0, 2, 1 for fingers 1..3, sum 3 and r 2.4, finger 2 leaves
    // 0.4, which falls within finger 3.
    double r = double(m_chance.next()) * sum;
    int chosen = 0;
    for (int f = from; f <= to; ++f) {
        const double x = w[std::size_t(f - 1)];
        if (x <= 0)
            continue;
        // Set before the test so that, if rounding leaves r past every weight, the last drawable
        // finger is chosen.
        chosen = f;
        if (r < x)
            break;
        r -= x;
    }
    // All weights zero: the test draws on its own.
    if (chosen == 0)
        return;
    // The middle of the finger's share of [0, 1): the test's own rounding down gives it back.
    m_pending = float((chosen - first + 0.5) / span);
}

float PracticePlan::next()
{
    // Each chosen number is handed out once; later calls pass through.
    if (m_pending) {
        const float r = *m_pending;
        m_pending.reset();
        return r;
    }
    return m_chance.next();
}

void PracticePlan::runStarted(const RunInfo& run)
{
    m_runOn = true;
    m_runLevelMs = run.levelMs;
    m_tally = {};
    m_correctMs.clear();
}

void PracticePlan::taskShown(Side side)
{
    m_shownAt[std::size_t(side)] = m_clock.milliseconds();
}

void PracticePlan::taskLive(Side side, int delayMs)
{
    // Back-dates the start by the reported delay; a negative delay counts as none.
    m_shownAt[std::size_t(side)] = m_clock.milliseconds() - std::max(0, delayMs);
}

void PracticePlan::answered(const Answer& answer)
{
    // Memorize answers and answers with no asked finger are not timed or tallied.
    if (answer.memorize || !answer.asked)
        return;
    const qint64 at = m_clock.milliseconds() - std::max(0, answer.delayMs);
    // The answer is back-dated by its delay, and the time kept between 0 and one hour.
    const int ms = int(std::clamp<qint64>(at - m_shownAt[std::size_t(answer.side)], 0, 3600000));
    // No released finger counts as 0, which never matches an asked finger, so it is a wrong
    // answer.
    const int moved = answer.released.value_or(0);
    m_confidence.add(int(answer.side), *answer.asked, moved, ms);
    // Confidence learns from answers outside a run too; the tally only counts during one.
    if (!m_runOn)
        return;
    ++m_tally.answers;
    if (moved == *answer.asked) {
        ++m_tally.correct;
        m_correctMs.push_back(ms);
    }
}

void PracticePlan::runEnded(int total)
{
    Q_UNUSED(total);
    if (!m_runOn)
        return;
    m_runOn = false;
    m_tally.medianMs = medianOf(m_correctMs);
    m_lastRun = m_tally;
    // levelChosen is sent only with adjustment on; runFinished is sent after every run.
    if (m_adjust) {
        const Levels::Choice choice = Levels::afterRun(m_runLevelMs, m_tally);
        emit levelChosen(choice.milliseconds, choice.why);
    }
    emit runFinished();
}
