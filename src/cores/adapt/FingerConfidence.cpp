/*
 * Keeps, for each of the ten fingers (hands 0 and 1, fingers 1 to 5), how fast and how accurately
 * the pianist answers when that finger is asked for, rebuilt from the answer history. load clears
 * the state, reads the newest answers from the HistoryStore and replays them oldest first through
 * add. add keeps a count of answers, a ring of the fingers that last moved and a smoothed time of
 * the right answers. The queries read that state through state(), which turns any hand or finger
 * out of range into null, and so into an empty or zero answer.
 */
#include "cores/adapt/FingerConfidence.h"

#include <vector>

FingerConfidence::FingerConfidence(HistoryStore& history)
    : m_history(history)
{
}

void FingerConfidence::clear()
{
    m_fingers = {};
}

bool FingerConfidence::load(const QString& name)
{
    // Cleared first, so any early return below leaves no fingers from an earlier name behind.
    clear();
    if (m_history.path().isEmpty()) // no history kept: nothing to read
        return true;
    if (!m_history.isOpen()) {
        // Read-only, a history not made yet opens as "not open" without fault: an empty one.
        const HistoryStore::Outcome opened = m_history.open();
        if (!opened.ok)
            return false;
        if (!m_history.isOpen())
            return true;
    }
    HistoryStore::Filter filter;
    filter.name = name.isNull() ? QStringLiteral("") : name; // a null name would take everyone's
    filter.newestFirst = true;
    struct Played {
        qint8 hand, asked, moved;
        int ms;
    };
    // Gathered newest first and replayed in reverse below, so the ring and the smoothing end on
    // the newest answer.
    std::vector<Played> newest;
    std::array<int, 10> read{};
    int fingersFull = 0;
    int seen = 0;
    const bool ok = m_history.forEachAnswer(filter, [&](const HistoryStore::AnswerRow& a) {
        // At most kMostRead rows are looked at, counting the rows skipped below, so a long history
        // of other kinds of answers cannot make the read unbounded.
        if (++seen > kMostRead)
            return false;
        // Skipped are memorize answers, answers with no asked finger, and answers whose hand or
        // finger is out of range.
        if (a.memorize || !a.asked || a.hand < 0 || a.hand > 1 || *a.asked < 1 || *a.asked > 5)
            return true;
        // One counter per finger, at hand*5 + finger-1: hand 1, finger 3 counts at 7.
        int& n = read[std::size_t(a.hand * 5 + *a.asked - 1)];
        if (n >= kAnswersRead)
            return true;
        // A missing release is stored as 0, which add keeps as "no finger moved".
        newest.push_back({qint8(a.hand), qint8(*a.asked), qint8(a.released.value_or(0)), a.ms});
        if (++n == kAnswersRead)
            ++fingersFull;
        // Returning false asks forEachAnswer to stop, here once all ten fingers hold kAnswersRead
        // answers each.
        return fingersFull < 10;
    });
    if (!ok)
        return false;
    for (auto it = newest.rbegin(); it != newest.rend(); ++it)
        add(it->hand, it->asked, it->moved, it->ms);
    return true;
}

const FingerConfidence::FingerState* FingerConfidence::state(int hand, int finger) const
{
    if (hand < 0 || hand > 1 || finger < 1 || finger > 5)
        return nullptr;
    return &m_fingers[std::size_t(hand)][std::size_t(finger - 1)];
}

void FingerConfidence::add(int hand, int asked, int moved, int ms)
{
    if (!state(hand, asked))
        return;
    FingerState& f = m_fingers[std::size_t(hand)][std::size_t(asked - 1)];
    ++f.answers;
    // The ring holds the finger that moved, or 0 for anything outside 1..5. next is where the
    // oldest entry is overwritten.
    f.recent[std::size_t(f.next)] = qint8(moved >= 1 && moved <= 5 ? moved : 0);
    f.next = (f.next + 1) % kRecent;
    f.recentCount = std::min(f.recentCount + 1, kRecent);
    // Only right answers move the smoothed time. The first one sets it outright; each later one
    // moves it by kSmoothing of the gap. For example, were kSmoothing 0.25, a smoothed 400 ms and
    // a new 300 ms would give 375 ms.
    if (moved == asked)
        f.smoothed = f.smoothed ? *f.smoothed + kSmoothing * (ms - *f.smoothed) : double(ms);
}

int FingerConfidence::answers(int hand, int finger) const
{
    const FingerState* f = state(hand, finger);
    return f ? f->answers : 0;
}

std::optional<double> FingerConfidence::smoothedMs(int hand, int finger) const
{
    const FingerState* f = state(hand, finger);
    return f ? f->smoothed : std::nullopt;
}

std::optional<double> FingerConfidence::accuracy(int hand, int finger) const
{
    const FingerState* f = state(hand, finger);
    if (!f || f->recentCount == 0)
        return std::nullopt;
    // The share of the recent answers in which the asked finger itself moved.
    return double(confusions(hand, finger, finger)) / f->recentCount;
}

std::optional<double> FingerConfidence::confidence(int hand, int finger) const
{
    const FingerState* f = state(hand, finger);
    if (!f || f->answers < kMinimumAnswers)
        return std::nullopt;
    // Enough answers, but none of them right yet, counts as no confidence at all.
    if (!f->smoothed)
        return 0.0;
    // The target over the smoothed time: a target of 500 ms against a smoothed 400 ms gives 1.25.
    // The floor of 1 ms keeps the division finite.
    return m_target / std::max(1.0, *f->smoothed);
}

bool FingerConfidence::onTarget(int hand, int finger) const
{
    const std::optional<double> c = confidence(hand, finger);
    // Both at once: the smoothed time at or under the target, and the recent accuracy at least
    // kTargetAccuracy. When there is no accuracy yet, it is treated as 0.
    return c && *c >= 1.0 && accuracy(hand, finger).value_or(0) >= kTargetAccuracy;
}

int FingerConfidence::confusions(int hand, int asked, int moved) const
{
    const FingerState* f = state(hand, asked);
    if (!f)
        return 0;
    int n = 0;
    // Counts only the recent ring, so a finger's old confusions fade out once kRecent newer
    // answers have been added.
    for (int i = 0; i < f->recentCount; ++i)
        n += f->recent[std::size_t(i)] == moved ? 1 : 0;
    return n;
}
