#include "cores/history/StatisticsCore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QMap>

#include <algorithm>
#include <cmath>

namespace Statistics {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Statistics", text);
}

bool handChosen(Hands hands, int hand)
{
    return hands == Hands::Both || (hands == Hands::Left && hand == 0) || (hands == Hands::Right && hand == 1);
}

// An answer the statistics count: judged, to a finger that exists.
bool counts(const HistoryStore::AnswerRow& a)
{
    return !a.memorize && a.asked && *a.asked >= 1 && *a.asked <= 5 && (a.hand == 0 || a.hand == 1);
}

double quantile(const std::vector<int>& sorted, double p)
{
    const double rank = p * double(sorted.size() - 1);
    const auto below = std::size_t(std::floor(rank));
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (rank - double(below)) * (sorted[above] - sorted[below]);
}

struct Bucket {
    int answers = 0;
    int correct = 0;
    long long points = 0;
    std::vector<int> correctMs;
    std::vector<int> correctVelocities;
};

FingerFigures figuresOf(Bucket& b)
{
    FingerFigures f;
    f.answers = b.answers;
    f.correct = b.correct;
    if (b.answers > 0) {
        f.accuracy = double(b.correct) / b.answers;
        f.meanPoints = double(b.points) / b.answers;
    }
    if (!b.correctMs.empty()) {
        f.medianMs = median(b.correctMs);
        f.spreadMs = interquartileRange(b.correctMs);
    }
    if (!b.correctVelocities.empty()) {
        const auto n = double(b.correctVelocities.size());
        double sum = 0;
        for (int v : b.correctVelocities)
            sum += v;
        const double mean = sum / n;
        double squares = 0;
        for (int v : b.correctVelocities)
            squares += (v - mean) * (v - mean);
        f.meanVelocity = mean;
        f.velocitySpread = std::sqrt(squares / n);
    }
    return f;
}

QString weakestSentence(const std::array<std::array<Bucket, 5>, 2>& buckets, Hands hands)
{
    // A finger stands out by how much slower it is than the rest of its hand, relative to the
    // rest, plus how much more often it is wrong; too few answers prove nothing.
    constexpr int kEnough = 2;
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
            const double wrong = 1.0 - double(b.correct) / b.answers;
            const double restWrong = restAnswers ? 1.0 - double(restCorrect) / restAnswers : 0.0;
            std::optional<double> m;
            std::optional<double> r;
            if (!b.correctMs.empty())
                m = median(b.correctMs);
            if (!rest.empty())
                r = median(rest);
            const double slowness = (m && r && *r > 0) ? (*m - *r) / *r : 0.0;
            const double score = slowness + (wrong - restWrong) + (m ? 0.0 : 1.0);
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
    if (worstHand < 0)
        return tr("Too few answers yet to name the weakest finger.");
    const QString who = tr("%1, finger %2").arg(handName(worstHand)).arg(worstFinger + 1);
    const QString wrongText = tr("%1% wrong").arg(qRound(worstWrong * 100));
    if (!worstMedian)
        return tr("%1: no correct answer; %2").arg(who, wrongText);
    QString sentence = tr("%1: median %2 ms").arg(who).arg(qRound(*worstMedian));
    if (worstRest) {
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

QString confusionSentence(const std::array<ConfusionTable, 2>& tables, Hands hands)
{
    int best = 0;
    int bestHand = 0;
    int bestAsked = 0;
    int bestMoved = 0;
    for (int hand = 0; hand < 2; ++hand) {
        if (!handChosen(hands, hand))
            continue;
        for (int asked = 1; asked <= 5; ++asked) {
            for (int moved = 1; moved <= 5; ++moved) {
                const int n = tables[hand][asked - 1][moved];
                if (moved != asked && n > best) {
                    best = n;
                    bestHand = hand;
                    bestAsked = asked;
                    bestMoved = moved;
                }
            }
        }
    }
    if (best == 0)
        return tr("No finger moved in place of another.");
    const QString times = best == 1 ? tr("once") : tr("%1 times").arg(best);
    return tr("%1: when %2 was asked, %3 moved %4").arg(handName(bestHand)).arg(bestAsked).arg(bestMoved).arg(times);
}

} // namespace

QString handName(int hand)
{
    return hand == 0 ? tr("Left hand") : tr("Right hand");
}

double median(std::vector<int> values)
{
    if (values.empty())
        return 0;
    // Selection, not a sort: the weakest finger is weighed against the medians of whole hands.
    const std::size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(middle), values.end());
    const double upper = values[middle];
    if (values.size() % 2 == 1)
        return upper;
    const double lower = *std::max_element(values.begin(), values.begin() + std::ptrdiff_t(middle));
    return (lower + upper) / 2;
}

double interquartileRange(std::vector<int> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return quantile(values, 0.75) - quantile(values, 0.25);
}

Figures compute(const std::vector<HistoryStore::RunRow>& runs, const std::vector<HistoryStore::AnswerRow>& answers,
                Hands hands, const std::vector<LoggedRun>& imported)
{
    Figures out;
    QHash<qint64, std::size_t> runIndex;
    for (std::size_t i = 0; i < runs.size(); ++i)
        runIndex.insert(runs[i].id, i);

    // Days of the runs that have answers, in the desktop's time zone.
    QMap<QDate, int> days;
    for (const HistoryStore::RunRow& r : runs)
        days.insert(QDateTime::fromMSecsSinceEpoch(r.startedAt).date(), 0);
    out.perDay = days.size() >= kMinimumDays;

    // One bucket per point of the series and finger; the point is a day or a run.
    std::vector<std::array<std::array<Bucket, 5>, 2>> pointBuckets;
    QHash<qint64, std::size_t> pointOfRun;
    if (out.perDay) {
        int n = 0;
        for (auto it = days.begin(); it != days.end(); ++it) {
            it.value() = n++;
            SeriesPoint p;
            p.x = it.key().startOfDay().toMSecsSinceEpoch();
            p.label = it.key().toString(QStringLiteral("MM-dd"));
            out.series.push_back(p);
        }
        for (const HistoryStore::RunRow& r : runs)
            pointOfRun.insert(r.id, std::size_t(days.value(QDateTime::fromMSecsSinceEpoch(r.startedAt).date())));
    } else {
        for (const HistoryStore::RunRow& r : runs) {
            pointOfRun.insert(r.id, out.series.size());
            SeriesPoint p;
            p.x = r.startedAt;
            p.label = tr("run %1").arg(out.series.size() + 1);
            out.series.push_back(p);
        }
    }
    pointBuckets.resize(out.series.size());

    std::array<std::array<Bucket, 5>, 2> buckets{};
    qint64 lastRun = -1;
    std::array<std::array<Bucket, 5>, 2>* lastPoint = nullptr;
    for (const HistoryStore::AnswerRow& a : answers) {
        if (!counts(a) || !handChosen(hands, a.hand))
            continue;
        const int asked = *a.asked;
        const int released = a.released && *a.released >= 1 && *a.released <= 5 ? *a.released : 0;
        const bool correct = released == asked;
        ++out.answers;
        out.confusion[a.hand][asked - 1][released] += 1;
        Bucket* targets[2] = {&buckets[a.hand][asked - 1], nullptr};
        // Answers come run by run: look the run's point up once per run.
        if (a.runId != lastRun) {
            lastRun = a.runId;
            const auto point = pointOfRun.constFind(a.runId);
            lastPoint = point == pointOfRun.constEnd() ? nullptr : &pointBuckets[*point];
        }
        if (lastPoint)
            targets[1] = &(*lastPoint)[a.hand][asked - 1];
        for (Bucket* b : targets) {
            if (!b)
                continue;
            ++b->answers;
            b->points += a.points;
            if (correct) {
                ++b->correct;
                b->correctMs.push_back(a.ms);
                if (a.velocity)
                    b->correctVelocities.push_back(*a.velocity);
            }
        }
    }
    for (int hand = 0; hand < 2; ++hand) {
        for (int finger = 0; finger < 5; ++finger)
            out.fingers[hand][finger] = figuresOf(buckets[hand][finger]);
    }
    for (std::size_t i = 0; i < out.series.size(); ++i) {
        for (int hand = 0; hand < 2; ++hand) {
            for (int finger = 0; finger < 5; ++finger) {
                const FingerFigures f = figuresOf(pointBuckets[i][hand][finger]);
                out.series[i].medianMs[hand][finger] = f.medianMs;
                out.series[i].accuracy[hand][finger] = f.accuracy;
            }
        }
    }
    out.weakest = weakestSentence(buckets, hands);
    out.confusionText = confusionSentence(out.confusion, hands);

    for (const LoggedRun& l : imported)
        out.totals.push_back({l.at, l.exercise, l.total, true});
    for (const HistoryStore::RunRow& r : runs) {
        if (r.total)
            out.totals.push_back({r.startedAt, r.exercise, *r.total, false});
    }
    std::stable_sort(out.totals.begin(), out.totals.end(),
                     [](const RunTotal& a, const RunTotal& b) { return a.startedAt < b.startedAt; });
    return out;
}

QString csv(const std::vector<HistoryStore::RunRow>& runs, const std::vector<HistoryStore::AnswerRow>& answers, Hands hands)
{
    const auto quote = [](QString s) {
        if (s.contains(QLatin1Char(',')) || s.contains(QLatin1Char('"')) || s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r')))
            return QLatin1Char('"') + s.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
        return s;
    };
    const auto number = [](const std::optional<int>& v) { return v ? QString::number(*v) : QString(); };
    QHash<qint64, const HistoryStore::RunRow*> byId;
    for (const HistoryStore::RunRow& r : runs)
        byId.insert(r.id, &r);
    QString text = QStringLiteral("run,started,exercise,name,level_ms,hand,asked,released,correct,ms,ticks,points,memorize,velocity\r\n");
    for (const HistoryStore::AnswerRow& a : answers) {
        if (!handChosen(hands, a.hand))
            continue;
        const HistoryStore::RunRow* r = byId.value(a.runId);
        const QStringList fields = {
            QString::number(a.runId),
            r ? QDateTime::fromMSecsSinceEpoch(r->startedAt).toString(Qt::ISODate) : QString(),
            r ? r->exercise : QString(),
            quote(r ? r->name : QString()),
            r ? QString::number(r->levelMs) : QString(),
            a.hand == 0 ? QStringLiteral("left") : QStringLiteral("right"),
            number(a.asked),
            number(a.released),
            a.asked && a.released == a.asked ? QStringLiteral("1") : QStringLiteral("0"),
            QString::number(a.ms),
            QString::number(a.ticks),
            QString::number(a.points),
            a.memorize ? QStringLiteral("1") : QStringLiteral("0"),
            number(a.velocity),
        };
        text += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return text;
}

} // namespace Statistics
