#include "cores/history/FingerConfidence.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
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
    struct Played {
        qint64 run;
        qint8 hand, asked, moved;
        int ms;
    };
    std::vector<Played> newest;
    std::array<int, 10> read{};
    int fingersFull = 0;
    int seen = 0;
    const bool ok = m_history.forEachAnswer(filter, [&](const HistoryStore::AnswerRow& a) {
        if (++seen > kMostRead)
            return false;
        if (a.memorize || !a.asked || a.hand < 0 || a.hand > 1 || *a.asked < 1 || *a.asked > 5)
            return true;
        int& n = read[std::size_t(a.hand * 5 + *a.asked - 1)];
        if (n >= kAnswersRead)
            return true;
        newest.push_back({a.runId, qint8(a.hand), qint8(*a.asked), qint8(a.released.value_or(0)), a.ms});
        if (++n == kAnswersRead)
            ++fingersFull;
        return fingersFull < 10;
    });
    if (!ok)
        return false;
    // Oldest first; a run's right answers of each finger give that run's median.
    std::array<std::vector<std::pair<qint64, int>>, 10> played;
    for (auto it = newest.rbegin(); it != newest.rend(); ++it) {
        add(it->hand, it->asked, it->moved, it->ms);
        if (it->moved == it->asked)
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
    std::size_t from = 0;
    while (from < played.size()) {
        std::size_t to = from;
        while (to < played.size() && played[to].first == played[from].first)
            ++to;
        std::vector<int> ms;
        for (std::size_t i = from; i < to; ++i)
            ms.push_back(played[i].second);
        std::sort(ms.begin(), ms.end());
        const std::size_t n = ms.size();
        medians.push_back(n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2.0);
        from = to;
    }
}

const std::vector<double>& FingerConfidence::sessionMedians(int hand, int finger) const
{
    static const std::vector<double> none;
    if (!state(hand, finger))
        return none;
    return m_sessions[std::size_t(hand)][std::size_t(finger - 1)];
}

double FingerConfidence::weakness(int hand, int finger) const
{
    const std::optional<double> c = confidence(hand, finger);
    if (!c || onTarget(hand, finger))
        return 1;
    const double slowness = 1 / std::max(*c, 1.0 / kMostWeakness);
    const double wrong = 1 - accuracy(hand, finger).value_or(1);
    return std::clamp(slowness * (1 + 4 * wrong), 1.0, kMostWeakness);
}

std::optional<int> FingerConfidence::weakest(int hand, int first, int last) const
{
    std::optional<int> found;
    double most = 0;
    for (int f = std::max(1, first); f <= std::min(5, last); ++f) {
        if (!confidence(hand, f) || onTarget(hand, f))
            continue;
        const double w = weakness(hand, f);
        if (!found || w > most) {
            found = f;
            most = w;
        }
    }
    return found;
}

std::optional<Forecast> forecastToTarget(const std::vector<double>& y, double targetMs)
{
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
    f.rSquared = sxy * sxy / (sxx * syy);
    f.msPerSession = slope;
    if (f.rSquared < kForecastFit || slope >= 0)
        return std::nullopt;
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

void FingerConfidence::add(int hand, int asked, int moved, int ms)
{
    if (!state(hand, asked))
        return;
    FingerState& f = m_fingers[std::size_t(hand)][std::size_t(asked - 1)];
    ++f.answers;
    f.recent[std::size_t(f.next)] = qint8(moved >= 1 && moved <= 5 ? moved : 0);
    f.next = (f.next + 1) % kRecent;
    f.recentCount = std::min(f.recentCount + 1, kRecent);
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
    return double(confusions(hand, finger, finger)) / f->recentCount;
}

std::optional<double> FingerConfidence::confidence(int hand, int finger) const
{
    const FingerState* f = state(hand, finger);
    if (!f || f->answers < kMinimumAnswers)
        return std::nullopt;
    if (!f->smoothed)
        return 0.0;
    return m_target / std::max(1.0, *f->smoothed);
}

bool FingerConfidence::onTarget(int hand, int finger) const
{
    const std::optional<double> c = confidence(hand, finger);
    return c && *c >= 1.0 && accuracy(hand, finger).value_or(0) >= kTargetAccuracy;
}

int FingerConfidence::confusions(int hand, int asked, int moved) const
{
    const FingerState* f = state(hand, asked);
    if (!f)
        return 0;
    int n = 0;
    for (int i = 0; i < f->recentCount; ++i)
        n += f->recent[std::size_t(i)] == moved ? 1 : 0;
    return n;
}

PracticeOutlook practiceOutlook(const FingerConfidence& c)
{
    PracticeOutlook o;
    o.targetMs = c.target();
    std::optional<std::pair<int, int>> weakest;
    QStringList focus;
    for (int hand = 0; hand < 2; ++hand) {
        for (int f = 1; f <= 5; ++f) {
            o.confidence[std::size_t(hand)][std::size_t(f - 1)] = c.confidence(hand, f);
            o.smoothedMs[std::size_t(hand)][std::size_t(f - 1)] = c.smoothedMs(hand, f);
        }
        o.focus[std::size_t(hand)] = c.weakest(hand);
        if (const std::optional<int> f = o.focus[std::size_t(hand)]) {
            focus << QCoreApplication::translate("Practice", "%1 hand, finger %2 (%3 ms, %4% right)")
                         .arg(hand == 0 ? QCoreApplication::translate("Practice", "Left")
                                        : QCoreApplication::translate("Practice", "Right"))
                         .arg(*f)
                         .arg(int(std::lround(c.smoothedMs(hand, *f).value_or(0))))
                         .arg(int(std::lround(100 * c.accuracy(hand, *f).value_or(0))));
            if (!weakest || c.weakness(hand, *f) > c.weakness(weakest->first, weakest->second))
                weakest = std::make_pair(hand, *f);
        }
    }
    const int target = int(std::lround(o.targetMs));
    if (focus.isEmpty()) {
        o.focusText = QCoreApplication::translate("Practice", "In focus: none. Every finger with ten answers or more "
                                                              "is at the target of %1 ms.").arg(target);
        return o;
    }
    o.focusText = QCoreApplication::translate("Practice", "In focus, asked most until it reaches the target of %1 ms: %2.")
                      .arg(target)
                      .arg(focus.join(QStringLiteral("; ")));
    o.forecast = forecastToTarget(c.sessionMedians(weakest->first, weakest->second), o.targetMs);
    if (o.forecast) {
        o.forecastText = o.forecast->sessions == 0
            ? QCoreApplication::translate("Practice", "At the rate of its last %1 runs it is about at the target now.")
                  .arg(c.sessionMedians(weakest->first, weakest->second).size())
            : QCoreApplication::translate("Practice", "At the rate of its last %1 runs (%2 ms faster a run), about %3 "
                                                      "more runs to the target.")
                  .arg(c.sessionMedians(weakest->first, weakest->second).size())
                  .arg(QString::number(-o.forecast->msPerSession, 'f', 1))
                  .arg(o.forecast->sessions);
    }
    return o;
}
