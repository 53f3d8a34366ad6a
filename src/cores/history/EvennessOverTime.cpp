/*
 * Turns the history's per-run evenness figures into points over time. It reads hand rows and
 * finger rows under a filter, sums them per desktop calendar day, then merges consecutive days
 * into at most Statistics::kMaxPoints groups and derives each group's figures. Spread is pooled as
 * the square root of the interval-weighted mean of squared SDs; lateness is the note-weighted mean
 * per finger. If either read fails, the result has ok false, the store's error and no days.
 */
#include "cores/history/EvennessOverTime.h"

#include <QDateTime>
#include <QMap>
#include <QSet>

#include <cmath>

namespace EvennessOverTime {

namespace {

// Sums of one day (or grouped days) before they become figures.
struct Sums {
    // A set, so a run seen through both its hand rows and its finger rows counts once.
    QSet<qint64> runs;
    std::array<double, 2> variance{}; // Σ weight × SD²
    std::array<double, 2> weight{};
    std::array<std::array<double, 5>, 2> lateness{}; // Σ notes × lateness
    std::array<std::array<int, 5>, 2> notes{};

    // Only plain sums are kept, so merging days into any grouping gives the same figures as
    // summing their rows directly.
    void add(const Sums& o)
    {
        runs.unite(o.runs);
        for (std::size_t h = 0; h < 2; ++h) {
            variance[h] += o.variance[h];
            weight[h] += o.weight[h];
            for (std::size_t f = 0; f < 5; ++f) {
                lateness[h][f] += o.lateness[h][f];
                notes[h][f] += o.notes[h][f];
            }
        }
    }
};

QDate dayOf(qint64 startedAt)
{
    // Days of the desktop's time zone, as the other charts of the window count them.
    return QDateTime::fromMSecsSinceEpoch(startedAt).date();
}

} // namespace

Result compute(HistoryStore& store, const HistoryStore::Filter& filter, Statistics::Hands hands)
{
    Result result;
    QMap<QDate, Sums> days;
    std::vector<HistoryStore::EvennessHandRow> handRows;
    std::vector<HistoryStore::EvennessFingerRow> fingerRows;
    if (!store.evennessHands(filter, handRows) || !store.evennessFingers(filter, fingerRows)) {
        result.ok = false;
        result.error = store.lastError();
        return result;
    }
    for (const HistoryStore::EvennessHandRow& row : handRows) {
        const HistoryStore::EvennessHand& h = row.figures;
        if (h.hand < 0 || h.hand > 1 || !Statistics::handChosen(hands, h.hand) || !h.spreadMs)
            continue;
        // The run counts for the day even when it has no intervals and adds nothing to the spread.
        Sums& day = days[dayOf(row.startedAt)];
        day.runs.insert(row.runId);
        // Each run weighs by the intervals its spread was computed from: a note left out takes two
        // with it, so they are not the matched notes less one.
        if (row.intervals <= 0)
            continue;
        const double intervals = row.intervals;
        // Example: 10 intervals at SD 20 ms and 30 at SD 40 ms pool to sqrt((10·400 + 30·1600) /
        // 40) = sqrt(1300) ≈ 36.1 ms, not the plain mean of 30.
        day.variance[std::size_t(h.hand)] += intervals * *h.spreadMs * *h.spreadMs;
        day.weight[std::size_t(h.hand)] += intervals;
    }
    for (const HistoryStore::EvennessFingerRow& row : fingerRows) {
        const HistoryStore::EvennessFinger& f = row.figures;
        if (f.hand < 0 || f.hand > 1 || f.finger < 1 || f.finger > 5 || !Statistics::handChosen(hands, f.hand)
            || !f.latenessMs || f.notes <= 0)
            continue;
        Sums& day = days[dayOf(row.startedAt)];
        day.runs.insert(row.runId);
        day.lateness[std::size_t(f.hand)][std::size_t(f.finger - 1)] += f.notes * *f.latenessMs;
        day.notes[std::size_t(f.hand)][std::size_t(f.finger - 1)] += f.notes;
    }

    const QList<QDate> dates = days.keys();
    QSet<qint64> allRuns;
    // QMap keys come in date order, so each [begin, end) range covers consecutive dates.
    for (const auto& [begin, end] : Statistics::groups(std::size_t(dates.size()), std::size_t(Statistics::kMaxPoints))) {
        Sums sums;
        for (std::size_t i = begin; i < end; ++i)
            sums.add(days[dates[qsizetype(i)]]);
        allRuns.unite(sums.runs);
        Day day;
        day.first = dates[qsizetype(begin)];
        day.last = dates[qsizetype(end - 1)];
        // One day is labelled "03-04"; a group is labelled "03-04 – 03-09".
        day.label = day.first == day.last
            ? day.first.toString(QStringLiteral("MM-dd"))
            : QStringLiteral("%1 – %2").arg(day.first.toString(QStringLiteral("MM-dd")), day.last.toString(QStringLiteral("MM-dd")));
        day.runs = int(sums.runs.size());
        for (std::size_t h = 0; h < 2; ++h) {
            // A hand with no weight in the group leaves spreadMs at Day's default rather than
            // zero; the same holds for a finger with no notes.
            if (sums.weight[h] > 0)
                day.spreadMs[h] = std::sqrt(sums.variance[h] / sums.weight[h]);
            for (std::size_t f = 0; f < 5; ++f) {
                day.notes[h][f] = sums.notes[h][f];
                if (sums.notes[h][f] > 0)
                    day.latenessMs[h][f] = sums.lateness[h][f] / sums.notes[h][f];
            }
        }
        result.days.push_back(std::move(day));
    }
    // Distinct runs across all groups; each run falls on one day, so it is counted once.
    result.runs = int(allRuns.size());
    return result;
}

} // namespace EvennessOverTime
