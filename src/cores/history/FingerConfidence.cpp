/*
 * Judges each finger of each hand against the other fingers of the same hand, from the pianist's
 * answers in the history and those added while playing. load() reads the newest answers and
 * replays them oldest first through add(), which keeps per finger a smoothed time of right, timed
 * answers and a ring of which finger moved in the last kRecent answers; load() also keeps per-run
 * medians for the forecast. The queries build on each other in one direction: restMs gives
 * targetMs, targetMs gives confidence, confidence gates behind, and behind gates weakness and
 * weakest. practiceOutlook gathers all of these, with focus sentences and a straight-line
 * forecast, for display.
 */
#include "cores/history/FingerConfidence.h"

#include "cores/exercise/Median.h"
#include "cores/history/Ties.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

FingerConfidence::FingerConfidence(HistoryStore& history)
    : m_history(history)
{
}

void FingerConfidence::clear()
{
    m_fingers = {};
    for (auto& hand : m_sessions) {
        for (auto& finger : hand)
            finger.clear();
    }
}

bool FingerConfidence::load(const QString& name)
{
    // Cleared first, so a failed read leaves the figures of no answers rather than a mix with the
    // last name's.
    clear();
    if (m_history.path().isEmpty()) // no history kept: nothing to read
        return true;
    // A file set aside by the recorder (or deleted or replaced) is read no more: the history is
    // the one at the path now.
    if (!m_history.isOpen() || !m_history.fileStillThere()) {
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
    // The lifted-key answers are looked up over the same name in playing order; each is keyed by
    // (run id, seq) and is counted right or wrong but never timed.
    HistoryStore::Filter everyRun = filter;
    everyRun.newestFirst = false;
    const std::set<std::pair<qint64, int>> lifted = Ties::liftedAnswers(m_history, everyRun);
    struct Played {
        qint64 run;
        qint8 hand, asked, moved;
        bool timed;
        int ms;
    };
    std::vector<Played> newest;
    std::array<int, 10> read{};
    int fingersFull = 0;
    int seen = 0;
    // The callback returns false to end the walk: after kMostRead rows of any kind, or once all
    // ten fingers hold kAnswersRead answers. Returning true only skips the row.
    const bool ok = m_history.forEachAnswer(filter, [&](const HistoryStore::AnswerRow& a) {
        if (++seen > kMostRead)
            return false;
        // Memorize answers, answers with no asked finger, and hands or fingers out of range are
        // left out and use no finger's quota.
        if (a.memorize || !a.asked || a.hand < 0 || a.hand > 1 || *a.asked < 1 || *a.asked > 5)
            return true;
        // One slot per hand and finger: right hand, finger 3 is 1*5 + 3 - 1 = 7.
        int& n = read[std::size_t(a.hand * 5 + *a.asked - 1)];
        if (n >= kAnswersRead)
            return true;
        const bool timed = lifted.empty() || !lifted.count({a.runId, a.seq});
        // A missing released finger is stored as 0, which add() keeps as a key of no finger, so it
        // counts as wrong.
        newest.push_back({a.runId, qint8(a.hand), qint8(*a.asked), qint8(a.released.value_or(0)), timed, a.ms});
        // Counted once, at the moment the finger's quota is reached exactly; later answers to it
        // were already skipped above.
        if (++n == kAnswersRead)
            ++fingersFull;
        return fingersFull < 10;
    });
    if (!ok)
        return false;
    // Oldest first; a run's right answers of each finger give that run's median.
    std::array<std::vector<std::pair<qint64, int>>, 10> played;
    // Walked backwards because the rows came newest first: the smoothed time and the ring must see
    // answers in playing order.
    for (auto it = newest.rbegin(); it != newest.rend(); ++it) {
        add(it->hand, it->asked, it->moved, it->ms, it->timed);
        // Only right, timed answers feed the run medians, the same ones that move the smoothed
        // time.
        if (it->moved == it->asked && it->timed)
            played[std::size_t(it->hand * 5 + it->asked - 1)].emplace_back(it->run, it->ms);
    }
    for (int hand = 0; hand < 2; ++hand) {
        for (int finger = 1; finger <= 5; ++finger)
            keepSessions(played[std::size_t(hand * 5 + finger - 1)], hand, finger);
    }
    return true;
}

void FingerConfidence::keepSessions(std::vector<std::pair<qint64, int>>& played, int hand, int finger)
{
    std::vector<double>& medians = m_sessions[std::size_t(hand)][std::size_t(finger - 1)];
    // Each stretch of adjacent entries with one run id gives one median: run ids 7,7,7,9,9 give
    // two medians. A stretch always holds at least one entry, so medianOf has a value.
    std::size_t from = 0;
    while (from < played.size()) {
        std::size_t to = from;
        while (to < played.size() && played[to].first == played[from].first)
            ++to;
        std::vector<int> ms;
        for (std::size_t i = from; i < to; ++i)
            ms.push_back(played[i].second);
        medians.push_back(*medianOf(std::move(ms)));
        from = to;
    }
}

const std::vector<double>& FingerConfidence::sessionMedians(int hand, int finger) const
{
    // Out-of-range hands or fingers get this shared empty list, so the caller always receives a
    // reference.
    static const std::vector<double> none;
    if (!state(hand, finger))
        return none;
    return m_sessions[std::size_t(hand)][std::size_t(finger - 1)];
}

double behindScore(std::optional<double> ms, std::optional<double> restMs, double wrong, double restWrong)
{
    // Slowness as a share of the rest's time: 330 ms against 300 ms is 0.1. With wrong 0.2 against
    // 0.1 the score is 0.2. A finger with no right answer adds 1 instead of its slowness.
    const double slowness = ms && restMs && *restMs > 0 ? (*ms - *restMs) / *restMs : 0.0;
    return slowness + (wrong - restWrong) + (ms ? 0.0 : 1.0);
}

std::optional<double> FingerConfidence::restMs(int hand, int finger) const
{
    if (!state(hand, finger))
        return std::nullopt;
    std::vector<double> times;
    // Only other judged fingers with a time count. Their median: 300, 320, 360, 400 gives (320 +
    // 360) / 2 = 340.
    for (int f = 1; f <= 5; ++f) {
        if (f != finger && judged(hand, f) && smoothedMs(hand, f))
            times.push_back(*smoothedMs(hand, f));
    }
    if (times.empty())
        return std::nullopt;
    std::sort(times.begin(), times.end());
    const std::size_t n = times.size();
    return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
}

std::optional<double> FingerConfidence::restWrong(int hand, int finger) const
{
    if (!state(hand, finger))
        return std::nullopt;
    // Pooled by answer counts, not averaged per finger: a finger with 50 recent answers weighs
    // more than one with 10.
    int answered = 0;
    int wrong = 0;
    for (int f = 1; f <= 5; ++f) {
        if (f == finger || !judged(hand, f))
            continue;
        const FingerState& s = *state(hand, f);
        answered += s.recentCount;
        wrong += s.recentCount - confusions(hand, f, f);
    }
    if (answered == 0)
        return std::nullopt;
    return double(wrong) / answered;
}

std::optional<double> FingerConfidence::targetMs(int hand, int finger) const
{
    const std::optional<double> rest = restMs(hand, finger);
    if (!rest)
        return std::nullopt;
    // A rest time of 300 ms gives a target of 330 ms.
    return *rest * (1 + kSlowerAllowed);
}

std::optional<double> FingerConfidence::behind(int hand, int finger) const
{
    // behind has a value exactly where confidence has one, which weakest and practiceOutlook rely
    // on when they dereference it.
    if (!confidence(hand, finger))
        return std::nullopt;
    return behindScore(smoothedMs(hand, finger), restMs(hand, finger), 1 - accuracy(hand, finger).value_or(0),
                       restWrong(hand, finger).value_or(0));
}

std::optional<double> FingerConfidence::weakness(int hand, int finger) const
{
    const std::optional<double> b = behind(hand, finger);
    if (!b)
        return std::nullopt;
    if (onTarget(hand, finger))
        return 1.0;
    // A finger on target is 1 whatever its score. Otherwise a score of 0.2 gives 1.8, a score of
    // 0.75 or more gives 4, and a negative score gives 1.
    return std::clamp(1 + 4 * *b, 1.0, kMostWeakness);
}

std::optional<int> FingerConfidence::weakest(int hand, int first, int last, std::optional<int> keep) const
{
    // Whether finger a is further behind than finger b.
    const auto further = [&](int a, int b) {
        // further is only called on fingers that passed the confidence check in the loop below, so
        // both behind values exist.
        const double ba = *behind(hand, a), bb = *behind(hand, b);
        if (ba != bb)
            return ba > bb;
        if (keep == a || keep == b)
            return keep == a;
        const double aa = accuracy(hand, a).value_or(0), ab = accuracy(hand, b).value_or(0);
        if (aa != ab)
            return aa < ab;
        return smoothedMs(hand, a).value_or(0) > smoothedMs(hand, b).value_or(0);
    };
    std::optional<int> found;
    // first and last are clipped to 1..5, so a wider range costs nothing.
    for (int f = std::max(1, first); f <= std::min(5, last); ++f) {
        if (!confidence(hand, f) || onTarget(hand, f))
            continue;
        if (!found || further(f, *found))
            found = f;
    }
    return found;
}

std::optional<Forecast> forecastToTarget(const std::vector<double>& y, double targetMs)
{
    // Least squares with run index 0..n-1 as x and the medians as y. With n at least
    // kForecastRuns, sxx is never 0, and syy is checked below before dividing.
    const int n = int(y.size());
    if (n < kForecastRuns)
        return std::nullopt;
    double mx = 0, my = 0;
    for (int i = 0; i < n; ++i) {
        mx += i;
        my += y[std::size_t(i)];
    }
    mx /= n;
    my /= n;
    double sxx = 0, sxy = 0, syy = 0;
    for (int i = 0; i < n; ++i) {
        const double dx = i - mx, dy = y[std::size_t(i)] - my;
        sxx += dx * dx;
        sxy += dx * dy;
        syy += dy * dy;
    }
    if (syy <= 0)
        return std::nullopt; // all alike: no trend to follow
    const double slope = sxy / sxx;
    Forecast f;
    // R² of the fit: sxy² / (sxx · syy).
    f.rSquared = sxy * sxy / (sxx * syy);
    f.msPerSession = slope;
    if (f.rSquared < kForecastFit || slope >= 0)
        return std::nullopt;
    // Starts from the fitted value at the last run, not the last median itself: with the line at
    // 400 ms, target 330 and slope -15, ceil(70 / 15) = 5 more runs.
    const double now = my + slope * (n - 1 - mx);
    f.sessions = now <= targetMs ? 0 : int(std::ceil((now - targetMs) / -slope));
    return f;
}

const FingerConfidence::FingerState* FingerConfidence::state(int hand, int finger) const
{
    if (hand < 0 || hand > 1 || finger < 1 || finger > 5)
        return nullptr;
    return &m_fingers[std::size_t(hand)][std::size_t(finger - 1)];
}

void FingerConfidence::add(int hand, int asked, int moved, int ms, bool timed)
{
    if (!state(hand, asked))
        return;
    FingerState& f = m_fingers[std::size_t(hand)][std::size_t(asked - 1)];
    ++f.answers;
    // A moved finger outside 1..5 is kept as 0, which never equals an asked finger, so it counts
    // as wrong.
    f.recent[std::size_t(f.next)] = qint8(moved >= 1 && moved <= 5 ? moved : 0);
    f.next = (f.next + 1) % kRecent;
    // recentCount stops at kRecent; from then on the ring overwrites its oldest slot.
    f.recentCount = std::min(f.recentCount + 1, kRecent);
    if (moved == asked && timed) {
        // The first answers are averaged: a smoothed time that started at its first answer would
        // still be 39% that one answer after ten.
        ++f.timed;
        // Shares 1, 1/2, … 1/10 make the first ten timed answers a plain running mean. From the
        // eleventh on, each answer moves the time by kSmoothing.
        const double share = std::max(kSmoothing, 1.0 / f.timed);
        f.smoothed = f.smoothed ? *f.smoothed + share * (ms - *f.smoothed) : double(ms);
    }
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
    const std::optional<double> target = targetMs(hand, finger);
    if (!target)
        return std::nullopt;
    if (!f->smoothed)
        return 0.0;
    // Example: target 330 and smoothed 300 give 1.1, which is on time. The floor of 1 ms keeps a 0
    // ms time from dividing by zero.
    return *target / std::max(1.0, *f->smoothed);
}

bool FingerConfidence::onTarget(int hand, int finger) const
{
    const std::optional<double> c = confidence(hand, finger);
    if (!c || *c < 1.0)
        return false;
    return !moreOftenWrong(hand, finger);
}

bool FingerConfidence::moreOftenWrong(int hand, int finger) const
{
    const FingerState* f = state(hand, finger);
    if (!f || f->recentCount == 0)
        return false;
    int restAnswers = 0;
    int restWrongAnswers = 0;
    for (int other = 1; other <= 5; ++other) {
        if (other == finger || !judged(hand, other))
            continue;
        const FingerState& o = *state(hand, other);
        restAnswers += o.recentCount;
        restWrongAnswers += o.recentCount - confusions(hand, other, other);
    }
    if (restAnswers == 0)
        return false;
    // Example: 6 wrong of 50 (0.12) against the rest's 10 of 150 (0.067) is an excess of 0.053.
    // Pooled 16/200 = 0.08 gives noise 2·sqrt(0.08·0.92·(1/50 + 1/150)) ≈ 0.089, so the finger is
    // not more often wrong.
    const int wrongAnswers = f->recentCount - confusions(hand, finger, finger);
    const double excess = double(wrongAnswers) / f->recentCount - double(restWrongAnswers) / restAnswers;
    // As the statistics weigh it: by more than chance, two standard errors of the difference, so
    // that one slip among a finger's first ten answers does not put it in focus.
    const double pooled = double(wrongAnswers + restWrongAnswers) / (f->recentCount + restAnswers);
    const double noise = 2 * std::sqrt(pooled * (1 - pooled) * (1.0 / f->recentCount + 1.0 / restAnswers));
    // A hair of slack: shares of whole answers compared in floating point.
    return excess > std::max(noise, kMoreWrongAllowed) + 1e-9;
}

int FingerConfidence::confusions(int hand, int asked, int moved) const
{
    const FingerState* f = state(hand, asked);
    if (!f)
        return 0;
    int n = 0;
    // Before the ring is full, slots 0..recentCount-1 are exactly those written; once it is full,
    // all kRecent are read.
    for (int i = 0; i < f->recentCount; ++i)
        n += f->recent[std::size_t(i)] == moved ? 1 : 0;
    return n;
}

namespace {
int percent(double share)
{
    return int(std::lround(100 * share));
}
} // namespace

QString focusSentence(const FingerConfidence& c, int hand, std::optional<int> focus, int first, int last)
{
    const QString name = hand == 0 ? QCoreApplication::translate("Practice", "Left hand")
                                   : QCoreApplication::translate("Practice", "Right hand");
    if (focus) {
        const int f = *focus;
        const int right = percent(c.accuracy(hand, f).value_or(0));
        // One minus the rest's pooled wrong share, rounded to whole percent.
        const int restRight = percent(1 - c.restWrong(hand, f).value_or(0));
        // A finger can be in focus without a right answer, with confidence 0, so its time cannot
        // be printed.
        if (!c.smoothedMs(hand, f)) {
            return QCoreApplication::translate("Practice", "%1, finger %2: no right answer yet, against %3% right for "
                                                           "the rest of the hand")
                .arg(name)
                .arg(f)
                .arg(restRight);
        }
        return QCoreApplication::translate("Practice", "%1, finger %2: smoothed time %3 ms against %4 ms for the rest of "
                                                       "the hand, %5% right against %6%")
            .arg(name)
            .arg(f)
            .arg(std::lround(*c.smoothedMs(hand, f)))
            .arg(std::lround(c.restMs(hand, f).value_or(0)))
            .arg(right)
            .arg(restRight);
    }
    // Separates a hand with no judged finger from one whose judged fingers are all on target.
    bool anyJudged = false;
    for (int f = std::max(1, first); f <= std::min(5, last); ++f)
        anyJudged = anyJudged || c.confidence(hand, f).has_value();
    if (!anyJudged) {
        return QCoreApplication::translate("Practice", "%1: none yet (a finger is judged after ten answers, against the "
                                                       "other fingers of its hand, and is asked as often as the others "
                                                       "until then)")
            .arg(name);
    }
    return QCoreApplication::translate("Practice", "%1: none (every finger judged keeps up with the rest of the hand)").arg(name);
}

QString focusLine(const QStringList& hands)
{
    return QCoreApplication::translate("Practice", "In focus, asked most until it keeps up with the rest of its hand: %1.")
        .arg(hands.join(QStringLiteral("; ")));
}

PracticeOutlook practiceOutlook(const FingerConfidence& c)
{
    PracticeOutlook o;
    std::optional<std::pair<int, int>> weakest;
    QStringList hands;
    for (int hand = 0; hand < 2; ++hand) {
        for (int f = 1; f <= 5; ++f) {
            o.confidence[std::size_t(hand)][std::size_t(f - 1)] = c.confidence(hand, f);
            o.smoothedMs[std::size_t(hand)][std::size_t(f - 1)] = c.smoothedMs(hand, f);
            o.targetMs[std::size_t(hand)][std::size_t(f - 1)] = c.targetMs(hand, f);
        }
        const std::optional<int> f = c.weakest(hand);
        o.focus[std::size_t(hand)] = f;
        hands << focusSentence(c, hand, f);
        // Compares across both hands by behind. The strict > keeps the left hand's finger on an
        // exact tie.
        if (f && (!weakest || *c.behind(hand, *f) > *c.behind(weakest->first, weakest->second)))
            weakest = std::make_pair(hand, *f);
    }
    o.focusText = focusLine(hands);
    if (!weakest)
        return o;
    const std::vector<double>& medians = c.sessionMedians(weakest->first, weakest->second);
    // The weakest finger has a behind value, which needs confidence, which needs a target, so this
    // dereference has a value.
    const double target = *c.targetMs(weakest->first, weakest->second);
    o.forecast = forecastToTarget(medians, target);
    if (o.forecast) {
        // sessions 0 means the fitted line is already at or under the target.
        o.forecastText = o.forecast->sessions == 0
            ? QCoreApplication::translate("Practice", "At the rate of its last %1 runs it is about at its target now.")
                  .arg(medians.size())
            : QCoreApplication::translate("Practice", "At the rate of its last %1 runs (%2 ms faster a run), about %3 more "
                                                      "runs until it keeps up with the rest of its hand (%4 ms).")
                  .arg(medians.size())
                  .arg(QString::number(-o.forecast->msPerSession, 'f', 1))
                  .arg(o.forecast->sessions)
                  .arg(std::lround(target));
    }
    return o;
}
