/*
 * Turns the history's run and answer rows into the statistics window's figures and into a CSV
 * export. Accumulator::add takes answers one at a time in playing order and drops those of other
 * hands, memory patterns or no asked finger. Each kept answer goes into an overall bucket per hand
 * and finger, a bucket of its run and a confusion table. Accumulator::finish then builds
 * per-finger figures, the weakest-finger and confusion sentences, a chart series of at most
 * kMaxPoints points and the totals, and it empties the runs' times as it merges them. CsvWriter
 * applies the same filter so its lines match the window's count, and compute and csv run either
 * pass over whole vectors.
 */
#include "cores/history/StatisticsCore.h"

#include "cores/exercise/Median.h"
#include "cores/history/FingerConfidence.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMap>

#include <algorithm>
#include <cmath>

namespace Statistics {

bool handChosen(Hands hands, int hand)
{
    return hands == Hands::Both || (hands == Hands::Left && hand == 0) || (hands == Hands::Right && hand == 1);
}

// days < 0 sets lastRunOnly with no start time, 0 clears both, and 7 gives since = now minus seven
// days in ms since the epoch.
void choosePeriod(HistoryStore::Filter& filter, int days, const QDateTime& now)
{
    filter.lastRunOnly = days < 0;
    filter.since = days > 0 ? std::optional<qint64>(now.addDays(-days).toMSecsSinceEpoch()) : std::nullopt;
}

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Statistics", text);
}

bool askedAFinger(const HistoryStore::AnswerRow& a)
{
    // An answer without an asked finger in 1..5 is neither counted nor exported.
    return a.asked && *a.asked >= 1 && *a.asked <= 5;
}

int releasedFinger(const HistoryStore::AnswerRow& a)
{
    // A missing or out-of-range released finger becomes 0, the confusion table's column for a key
    // of no finger, so it never equals the asked finger and counts as wrong.
    return a.released && *a.released >= 1 && *a.released <= 5 ? *a.released : 0;
}

// The random test scores nothing for a hand's last task (its run's count of tasks): the points
// left out of the mean, so that finger's mean is not pulled down by the rules.
bool isUnscoredLastTask(const HistoryStore::RunRow* run, int hand, int answersOfHand)
{
    // answersOfHand is 1-based: with leftCount 10, the tenth judged left-hand answer of a random
    // run is the unscored one; a null run is never unscored.
    return run && run->exercise == QLatin1String("random") && answersOfHand == (hand == 0 ? run->leftCount : run->rightCount);
}

double quantile(const std::vector<int>& sorted, double p)
{
    // Linear interpolation between ranks; sorted must be non-empty. For {10,20,30,40} and p 0.75,
    // rank 2.25 gives 30 + 0.25 × 10 = 32.5.
    const double rank = p * double(sorted.size() - 1);
    const auto below = std::size_t(std::floor(rank));
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (rank - double(below)) * (sorted[above] - sorted[below]);
}

} // namespace

std::vector<std::pair<std::size_t, std::size_t>> groups(std::size_t count, std::size_t most)
{
    std::vector<std::pair<std::size_t, std::size_t>> result;
    // Bounds are k·count/n, so sizes differ by at most one: count 10, most 4 gives [0,2) [2,5)
    // [5,7) [7,10). A count of 0 gives no groups, and a count up to most gives one item each.
    const std::size_t n = std::min(count, most);
    for (std::size_t k = 0; k < n; ++k)
        result.emplace_back(k * count / n, (k + 1) * count / n);
    return result;
}

// One finger's tallies, kept both overall and per run; only the overall one gathers velocities.
struct Accumulator::Bucket {
    int answers = 0;
    int correct = 0;
    // The points and scored count skip a random run's last task, while answers still counts it, so
    // the mean is points / scored.
    int scored = 0; // answers whose points count towards the mean
    long long points = 0;
    std::vector<int> correctMs;
    std::vector<int> correctVelocities;
};

// Created on a run's first judged answer; its buckets feed the chart series and pointsOfHand feeds
// one hand's totals.
struct Accumulator::RunState {
    std::array<std::array<Bucket, 5>, 2> buckets{};
    std::array<int, 2> answersOfHand{}; // judged answers so far, for the last task
    std::array<long long, 2> pointsOfHand{};
    // Set by every judged answer of a known run, so finish keeps only runs that were played.
    bool counted = false;
};

namespace {

using Bucket = Accumulator::Bucket;
using HandBuckets = std::array<std::array<Bucket, 5>, 2>;

// Each optional stays empty when its data is absent: accuracy with no answers, meanPoints with
// nothing scored, median and spread with no timed correct answer.
FingerFigures figuresOf(const Bucket& b)
{
    FingerFigures f;
    f.answers = b.answers;
    f.correct = b.correct;
    if (b.answers > 0)
        f.accuracy = double(b.correct) / b.answers;
    if (b.scored > 0)
        f.meanPoints = double(b.points) / b.scored;
    if (!b.correctMs.empty()) {
        f.medianMs = medianOf(b.correctMs);
        f.spreadMs = interquartileRange(b.correctMs);
    }
    if (!b.correctVelocities.empty()) {
        const auto n = double(b.correctVelocities.size());
        double sum = 0;
        for (int v : b.correctVelocities)
            sum += v;
        const double mean = sum / n;
        f.meanVelocity = mean;
        // One strike has no spread to speak of.
        if (b.correctVelocities.size() >= 2) {
            double squares = 0;
            for (int v : b.correctVelocities)
                squares += (v - mean) * (v - mean);
            // Population deviation (divided by n): velocities 60 and 80 give mean 70 and spread
            // 10.
            f.velocitySpread = std::sqrt(squares / n);
        }
    }
    return f;
}

// The standard error of a median, from the interquartile range as a robust standard deviation.
double medianError(const std::vector<int>& values)
{
    if (values.empty())
        return 0;
    // An interquartile range of 1.349 standard deviations holds for a normal distribution, and
    // 1.2533 (√(π/2)) scales a mean's standard error to a median's. An IQR of 27 ms over 16 values
    // gives σ ≈ 20 and an error ≈ 6.3 ms.
    const double sigma = interquartileRange(values) / 1.349;
    return 1.2533 * sigma / std::sqrt(double(values.size()));
}

// Weighs each finger of the chosen hands with at least two answers against the pooled other
// fingers of its hand. named is set only when a finger stands out.
QString weakestSentence(const HandBuckets& buckets, Hands hands, std::optional<std::pair<int, int>>& named)
{
    // Too few answers prove nothing; fewer than this and a finger is not weighed at all.
    constexpr int kEnough = 2;
    // Differences smaller than these are noise whatever the counts: key timing is good to a few ms.
    constexpr double kLeastMs = 20.0;
    // The slowdown must also exceed 5% of the rest's median.
    constexpr double kLeastRelative = 0.05;
    // The error rate must exceed the rest's by at least five percentage points.
    constexpr double kLeastWrong = 0.05;
    bool anyEligible = false;
    bool anyCompared = false;
    // Far below any score, so the first finger that stands out is taken; later ones replace it
    // only with a strictly higher score.
    double worst = -1e300;
    int worstHand = -1;
    int worstFinger = -1;
    std::optional<double> worstMedian;
    std::optional<double> worstRest;
    double worstWrong = 0;
    for (int hand = 0; hand < 2; ++hand) {
        if (!handChosen(hands, hand))
            continue;
        for (int finger = 0; finger < 5; ++finger) {
            const Bucket& b = buckets[hand][finger];
            if (b.answers < kEnough)
                continue;
            anyEligible = true;
            std::vector<int> rest;
            int restAnswers = 0;
            int restCorrect = 0;
            for (int other = 0; other < 5; ++other) {
                if (other == finger)
                    continue;
                const Bucket& o = buckets[hand][other];
                rest.insert(rest.end(), o.correctMs.begin(), o.correctMs.end());
                restAnswers += o.answers;
                restCorrect += o.correct;
            }
            // The other four fingers of this hand have no answers, so this finger has nothing to
            // be weighed against.
            if (restAnswers == 0)
                continue; // nothing to weigh it against
            anyCompared = true;
            const double wrong = 1.0 - double(b.correct) / b.answers;
            const double restWrong = 1.0 - double(restCorrect) / restAnswers;
            const std::optional<double> m = medianOf(b.correctMs);
            const std::optional<double> r = medianOf(rest);
            // A finger stands out when it is slower, or more often wrong, than the rest of its
            // hand by more than chance: two standard errors of the difference.
            bool slower = false;
            if (m && r) {
                const double noise = 2.0 * std::hypot(medianError(b.correctMs), medianError(rest));
                // Example: m 300, r 250, noise 30 gives a threshold of max(30, 20, 12.5) = 30, and
                // 50 > 30, so the finger is slower.
                slower = *m - *r > std::max({noise, kLeastMs, kLeastRelative * *r});
            }
            const double pooled = double(b.answers - b.correct + restAnswers - restCorrect) / (b.answers + restAnswers);
            // Two-proportion test on the pooled error rate: pooled 0.2 with 10 and 40 answers
            // gives 2·√(0.16 × 0.125) ≈ 0.28.
            const double wrongNoise = 2.0 * std::sqrt(pooled * (1.0 - pooled) * (1.0 / b.answers + 1.0 / restAnswers));
            const bool moreWrong = wrong - restWrong > std::max(wrongNoise, kLeastWrong);
            if (!slower && !moreWrong)
                continue;
            // The practice plan's measure too: its focus is the finger this names, from its own figures.
            const double score = behindScore(m, r, wrong, restWrong);
            if (score > worst) {
                worst = score;
                worstHand = hand;
                worstFinger = finger;
                worstMedian = m;
                worstRest = r;
                worstWrong = wrong;
            }
        }
    }
    // The messages are checked in this order: no finger with enough answers, then no comparison
    // possible, then none standing out.
    if (!anyEligible)
        return tr("Too few answers yet to name the weakest finger.");
    if (!anyCompared)
        return tr("Only one finger of a hand has answers enough: nothing to compare it with yet.");
    if (worstHand >= 0)
        named = std::make_pair(worstHand, worstFinger + 1);
    if (worstHand < 0)
        return tr("No finger stands out: each is as fast and as sure as the rest of its hand, within chance.");
    const QString who = tr("%1, finger %2").arg(handName(worstHand)).arg(worstFinger + 1);
    const QString wrongText = tr("%1% wrong").arg(qRound(worstWrong * 100));
    // Without times the finger could only have stood out by being more often wrong, since slower
    // needs both medians.
    if (!worstMedian)
        return tr("%1: no correct answer; %2").arg(who, wrongText);
    QString sentence = tr("%1: median %2 ms").arg(who).arg(qRound(*worstMedian));
    if (worstRest) {
        // The difference is rounded before its sign is chosen, so a gap under half a millisecond
        // reads as equally fast.
        const int delta = qRound(*worstMedian - *worstRest);
        if (delta > 0)
            sentence += tr(", %1 ms slower than the rest of the hand").arg(delta);
        else if (delta < 0)
            sentence += tr(", %1 ms faster than the rest of the hand").arg(-delta);
        else
            sentence += tr(", as fast as the rest of the hand");
    }
    return sentence + QStringLiteral("; ") + wrongText;
}

// Keeps every cell tied at the highest non-zero count, in hand, asked, moved order; a higher count
// clears those gathered so far.
std::vector<ConfusionCell> topConfusions(const std::array<ConfusionTable, 2>& tables, Hands hands)
{
    // A key of no finger is no finger moving in place of another: only finger for finger.
    int best = 0;
    std::vector<ConfusionCell> cells;
    for (int hand = 0; hand < 2; ++hand) {
        if (!handChosen(hands, hand))
            continue;
        for (int asked = 1; asked <= 5; ++asked) {
            for (int moved = 1; moved <= 5; ++moved) {
                const int n = tables[hand][asked - 1][moved];
                if (moved == asked || n == 0 || n < best)
                    continue;
                if (n > best) {
                    best = n;
                    cells.clear();
                }
                cells.push_back({hand, asked, moved});
            }
        }
    }
    return cells;
}

// Every cell ties, so the first cell's count stands for all of them; later cells are named
// moved-for-asked after "as often".
QString confusionSentence(const std::array<ConfusionTable, 2>& tables, const std::vector<ConfusionCell>& cells, int answers)
{
    if (answers == 0)
        return {};
    if (cells.empty()) {
        // %n with a count lets the translation choose the plural form.
        return answers == 1 ? QCoreApplication::translate("Statistics", "No finger moved in place of another in %n answer.", nullptr, answers)
                            : QCoreApplication::translate("Statistics", "No finger moved in place of another in %n answers.", nullptr, answers);
    }
    const ConfusionCell& first = cells.front();
    const int n = tables[first.hand][first.asked - 1][first.moved];
    const QString times = n == 1 ? tr("once") : QCoreApplication::translate("Statistics", "%n times", nullptr, n);
    QString sentence = tr("%1: when %2 was asked, %3 moved %4").arg(handName(first.hand)).arg(first.asked).arg(first.moved).arg(times);
    for (std::size_t i = 1; i < cells.size(); ++i) {
        const ConfusionCell& c = cells[i];
        sentence += tr("; as often, %1: %2 for %3").arg(handName(c.hand)).arg(c.moved).arg(c.asked);
    }
    return sentence;
}

// Only answers, correct and times are merged, since a chart point shows only accuracy and median.
// Swapping with an empty vector releases the capacity that clear would keep, so a run's times can
// be used for one series only.
void merge(Bucket& into, Bucket& from)
{
    into.answers += from.answers;
    into.correct += from.correct;
    into.correctMs.insert(into.correctMs.end(), from.correctMs.begin(), from.correctMs.end());
    // The run's times are needed once: given back as soon as they are merged.
    std::vector<int>().swap(from.correctMs);
}

// Beyond kMaxTotals dots, a series of totals is shown as the means of consecutive runs.
std::vector<RunTotal> groupTotals(const std::vector<RunTotal>& totals, bool& grouped)
{
    // One series per exercise and per imported flag, so log runs and history runs of one exercise
    // are grouped apart; the pointers stay valid because totals is not changed here.
    QMap<std::pair<QString, bool>, std::vector<const RunTotal*>> series;
    for (const RunTotal& t : totals)
        series[{t.exercise, t.imported}].push_back(&t);
    std::vector<RunTotal> result;
    for (auto it = series.cbegin(); it != series.cend(); ++it) {
        const std::vector<const RunTotal*>& one = it.value();
        if (one.size() <= std::size_t(kMaxTotals)) {
            for (const RunTotal* t : one)
                result.push_back(*t);
            continue;
        }
        grouped = true;
        for (const auto& [begin, end] : groups(one.size(), std::size_t(kMaxTotals))) {
            // The group's exercise and imported flag come from its first run. Its time is midway
            // between its first and last run, and its total is their mean.
            RunTotal mean = *one[begin];
            double sum = 0;
            for (std::size_t i = begin; i < end; ++i)
                sum += one[i]->total;
            mean.runs = int(end - begin);
            mean.total = sum / mean.runs;
            mean.startedAt = one[begin]->startedAt + (one[end - 1]->startedAt - one[begin]->startedAt) / 2;
            result.push_back(mean);
        }
    }
    // Stable, so totals with equal times keep their order by series.
    std::stable_sort(result.begin(), result.end(), [](const RunTotal& a, const RunTotal& b) { return a.startedAt < b.startedAt; });
    return result;
}

} // namespace

QString handName(int hand)
{
    // Any value other than 0 is named the right hand.
    return hand == 0 ? tr("Left hand") : tr("Right hand");
}

// Taken by value, so sorting leaves the caller's order alone; empty gives 0.
double interquartileRange(std::vector<int> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return quantile(values, 0.75) - quantile(values, 0.25);
}

// m_index maps a run id to its position, and a repeated id keeps the later one. m_state starts as
// null pointers so unplayed runs cost no buckets.
Accumulator::Accumulator(std::vector<HistoryStore::RunRow> runs, Hands hands, std::vector<LoggedRun> imported)
    : m_runs(std::move(runs)), m_hands(hands), m_imported(std::move(imported)), m_all(std::make_unique<HandBuckets>())
{
    for (std::size_t i = 0; i < m_runs.size(); ++i)
        m_index.insert(m_runs[i].id, i);
    m_state.resize(m_runs.size());
}

Accumulator::~Accumulator() = default;

void Accumulator::add(const HistoryStore::AnswerRow& a)
{
    // Memory-pattern keys are counted as not judged only when they belong to a valid chosen hand.
    if ((a.hand != 0 && a.hand != 1) || !handChosen(m_hands, a.hand))
        return;
    if (a.memorize) {
        ++m_notJudged; // nothing is judged while the pattern shows
        return;
    }
    if (!askedAFinger(a))
        return;
    // Answers come run by run: the run is looked up once per run.
    if (a.runId != m_lastRunId) {
        m_lastRunId = a.runId;
        const auto found = m_index.constFind(a.runId);
        m_last = nullptr;
        if (found != m_index.constEnd()) {
            m_lastIndex = *found;
            std::unique_ptr<RunState>& state = m_state[m_lastIndex];
            if (!state) {
                state = std::make_unique<RunState>();
                ++m_runsSeen;
            }
            m_last = state.get();
        }
    }
    const int asked = *a.asked;
    const int released = releasedFinger(a);
    const bool correct = released == asked;
    // The empty check skips the set lookup when no answers were left untimed.
    const bool timed = m_untimed.empty() || !m_untimed.count({a.runId, a.seq});
    ++m_answers;
    // Counted before the scoring checks, so released 0 and wrong answers all reach the table.
    m_confusion[a.hand][asked - 1][released] += 1;
    bool unscored = false;
    if (m_last) {
        m_last->counted = true;
        m_last->pointsOfHand[a.hand] += a.points;
        // The count is incremented before the check, giving the 1-based position that
        // isUnscoredLastTask compares with the run's count.
        unscored = isUnscoredLastTask(&m_runs[m_lastIndex], a.hand, ++m_last->answersOfHand[a.hand]);
    }
    m_unscored += unscored ? 1 : 0;
    // The overall bucket and, if the run is known, its run's bucket receive the same answer.
    Bucket* targets[2] = {&(*m_all)[a.hand][asked - 1], m_last ? &m_last->buckets[a.hand][asked - 1] : nullptr};
    for (Bucket* b : targets) {
        if (!b)
            continue;
        ++b->answers;
        if (!unscored) {
            ++b->scored;
            b->points += a.points;
        }
        if (correct) {
            ++b->correct;
            if (timed)
                b->correctMs.push_back(a.ms);
            if (a.velocity && b == targets[0]) // the touch is shown overall only
                b->correctVelocities.push_back(*a.velocity);
        }
    }
}

// Call once after the last add: merge empties the runs' times while the series is built.
Figures Accumulator::finish()
{
    Figures out;
    out.answers = m_answers;
    out.notJudged = m_notJudged;
    out.unscored = m_unscored;
    out.confusion = m_confusion;
    for (int hand = 0; hand < 2; ++hand) {
        for (int finger = 0; finger < 5; ++finger)
            out.fingers[hand][finger] = figuresOf((*m_all)[hand][finger]);
    }
    out.weakest = weakestSentence(*m_all, m_hands, out.weakestFinger);
    out.topConfusions = topConfusions(m_confusion, m_hands);
    out.confusionText = confusionSentence(m_confusion, out.topConfusions, m_answers);

    // Only runs with answers: a Start with nothing played adds no point, no day and no total.
    std::vector<std::size_t> counted;
    for (std::size_t i = 0; i < m_runs.size(); ++i) {
        if (m_state[i] && m_state[i]->counted)
            counted.push_back(i);
    }
    out.runs = int(counted.size());

    // The units of the series: days of the desktop's time zone, or runs while there are few days.
    QMap<QDate, std::vector<std::size_t>> days;
    for (std::size_t i : counted)
        days[QDateTime::fromMSecsSinceEpoch(m_runs[i].startedAt).date()].push_back(i);
    // With fewer than kMinimumDays distinct days, each run becomes its own unit.
    out.perDay = days.size() >= kMinimumDays;
    struct Unit {
        qint64 x = 0;
        QString label;
        std::vector<std::size_t> runs;
    };
    std::vector<Unit> units;
    if (out.perDay) {
        for (auto it = days.begin(); it != days.end(); ++it)
            units.push_back({it.key().startOfDay().toMSecsSinceEpoch(), it.key().toString(QStringLiteral("MM-dd")), std::move(it.value())});
    } else {
        for (std::size_t i : counted)
            units.push_back({m_runs[i].startedAt, QString(), {i}});
    }
    // Units are grouped so no more than kMaxPoints points remain: 300 runs give groups of two or
    // three, labelled "runs 1–2", "runs 3–5" and so on. A day point takes the label of its first
    // day.
    for (const auto& [begin, end] : groups(units.size(), std::size_t(kMaxPoints))) {
        SeriesPoint p;
        p.x = units[begin].x;
        if (out.perDay)
            p.label = units[begin].label;
        else if (end - begin == 1)
            // Spelt out: inside Statistics::Accumulator the translation tool would file a plain
            // tr() under that class, while it looks the text up under "Statistics".
            p.label = QCoreApplication::translate("Statistics", "run %1").arg(begin + 1);
        else
            p.label = QCoreApplication::translate("Statistics", "runs %1–%2").arg(begin + 1).arg(end);
        // Fresh per point, so each point merges only its own runs' buckets.
        HandBuckets merged{};
        for (std::size_t u = begin; u < end; ++u) {
            for (std::size_t run : units[u].runs) {
                ++p.runs;
                HandBuckets& b = m_state[run]->buckets;
                for (int hand = 0; hand < 2; ++hand) {
                    for (int finger = 0; finger < 5; ++finger)
                        merge(merged[hand][finger], b[hand][finger]);
                }
            }
        }
        for (int hand = 0; hand < 2; ++hand) {
            for (int finger = 0; finger < 5; ++finger) {
                const Bucket& b = merged[hand][finger];
                if (b.answers > 0)
                    p.accuracy[hand][finger] = double(b.correct) / b.answers;
                p.medianMs[hand][finger] = medianOf(b.correctMs);
            }
        }
        out.series.push_back(std::move(p));
    }

    // The log keeps each run's total of both hands only: its runs are shown for both hands.
    std::vector<RunTotal> totals;
    // The log holds only both hands' totals, so imported runs are left out when one hand is
    // chosen.
    if (m_hands == Hands::Both) {
        for (const LoggedRun& l : m_imported)
            totals.push_back({l.at, l.exercise, double(l.total), true, 1});
        out.importedRuns = int(m_imported.size());
    }
    for (std::size_t i : counted) {
        const HistoryStore::RunRow& r = m_runs[i];
        if (!r.total) // a run that did not end whole has no total
            continue;
        double total = *r.total;
        // For one hand, the run's total is replaced by the sum of that hand's points in the run.
        if (m_hands != Hands::Both)
            total = double(m_state[i]->pointsOfHand[m_hands == Hands::Left ? 0 : 1]);
        totals.push_back({r.startedAt, r.exercise, total, false, 1});
    }
    out.totals = groupTotals(totals, out.totalsGrouped);
    return out;
}

Figures compute(const std::vector<HistoryStore::RunRow>& runs, const std::vector<HistoryStore::AnswerRow>& answers,
                Hands hands, const std::vector<LoggedRun>& imported)
{
    Accumulator accumulator(runs, hands, imported);
    for (const HistoryStore::AnswerRow& a : answers)
        accumulator.add(a);
    return accumulator.finish();
}

QString safeCell(QString text)
{
    // NUL characters are removed first. A cell that starts with = + - @ tab or CR gets an
    // apostrophe so it is read as text.
    text.remove(QChar(0));
    if (!text.isEmpty()) {
        const QChar first = text.front();
        if (first == QLatin1Char('=') || first == QLatin1Char('+') || first == QLatin1Char('-') || first == QLatin1Char('@')
            || first == QLatin1Char('\t') || first == QLatin1Char('\r'))
            text.prepend(QLatin1Char('\''));
    }
    // RFC 4180: a cell with a comma, quote or line break is wrapped in quotes, and a quote inside
    // is doubled, so a"b becomes "a""b".
    if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
        return QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return text;
}

// Holds pointers into runs, so the runs vector must outlive the writer and must not be resized
// while it is used.
CsvWriter::CsvWriter(const std::vector<HistoryStore::RunRow>& runs, Hands hands) : m_hands(hands)
{
    for (const HistoryStore::RunRow& r : runs)
        m_byId.insert(r.id, &r);
}

QString CsvWriter::header()
{
    return QStringLiteral("run,started,exercise,name,level_ms,hand,asked,released,correct,ms,ticks,points,velocity,answer,"
                          "last_task,left_count,right_count,left_fingers,right_fingers,hanon,notes_per_task,total\r\n");
}

QString CsvWriter::line(const HistoryStore::AnswerRow& a)
{
    // The same answers the window counts, so the file's lines and the window's count agree.
    if ((a.hand != 0 && a.hand != 1) || !handChosen(m_hands, a.hand) || a.memorize || !askedAFinger(a))
        return {};
    if (a.runId != m_lastRunId) {
        m_lastRunId = a.runId;
        // The per-hand count restarts when the run changes, so answers must arrive grouped by run,
        // as for Accumulator.
        m_perHand = {};
    }
    const HistoryStore::RunRow* r = m_byId.value(a.runId);
    const bool lastTask = isUnscoredLastTask(r, a.hand, ++m_perHand[std::size_t(a.hand)]);
    const auto number = [](const std::optional<int>& v) { return v ? QString::number(*v) : QString(); };
    QString started;
    if (r) {
        // With the desktop's offset, so the time reads the same in any time zone.
        const QDateTime local = QDateTime::fromMSecsSinceEpoch(r->startedAt);
        // Converting to the local offset makes the ISO text carry an explicit offset such as
        // +02:00.
        started = local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate);
    }
    // 22 fields in the header's order; answer is seq + 1, counting from one. Empty cells stand
    // where the run is unknown or an optional value is absent.
    const QStringList fields = {
        QString::number(a.runId),
        started,
        r ? safeCell(r->exercise) : QString(),
        r ? safeCell(r->name) : QString(),
        r ? QString::number(r->levelMs) : QString(),
        a.hand == 0 ? QStringLiteral("left") : QStringLiteral("right"),
        number(a.asked),
        number(a.released),
        releasedFinger(a) == *a.asked ? QStringLiteral("1") : QStringLiteral("0"),
        QString::number(a.ms),
        QString::number(a.ticks),
        QString::number(a.points),
        number(a.velocity),
        QString::number(a.seq + 1),
        lastTask ? QStringLiteral("1") : QStringLiteral("0"),
        r ? QString::number(r->leftCount) : QString(),
        r ? QString::number(r->rightCount) : QString(),
        r ? safeCell(r->leftFingers) : QString(),
        r ? safeCell(r->rightFingers) : QString(),
        r ? number(r->hanon) : QString(),
        r ? number(r->notesPerTask) : QString(),
        r ? number(r->total) : QString(),
    };
    // Counts only lines actually returned, and the empty strings of filtered answers are excluded.
    ++m_written;
    return fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

QString csv(const std::vector<HistoryStore::RunRow>& runs, const std::vector<HistoryStore::AnswerRow>& answers, Hands hands)
{
    CsvWriter writer(runs, hands);
    QString text = CsvWriter::header();
    for (const HistoryStore::AnswerRow& a : answers)
        text += writer.line(a);
    return text;
}

} // namespace Statistics
