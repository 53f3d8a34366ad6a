#pragma once

#include "data/HistoryStore.h"

#include <QDate>

#include <array>
#include <optional>
#include <set>
#include <utility>
#include <vector>

// How tied each finger is to the fingers that held while it struck: the median time of its clean
// strikes with them held (correct, no lift in the task) against the same finger's median in the
// free tasks of the same runs (nothing held, timed the same way). The difference is the tie:
// positive, the finger is slower with the others held; negative, faster. It is a finding only
// when it exceeds its noise. And how often each finger let go while it held: lifts per 100 tasks
// in which it held.
namespace Ties {

struct FingerTie {
    int heldStrikes = 0;                 // clean strikes with fingers held
    std::optional<double> heldMedianMs;
    int freeStrikes = 0;                 // correct strikes of the free tasks
    std::optional<double> freeMedianMs;
    std::optional<double> tieMs;         // held − free
    // Two standard errors of the difference of the medians; with fewer than two times on a side
    // there is no telling.
    std::optional<double> noiseMs;
    bool finding = false;                // |tie| exceeds its noise
    int tasksHolding = 0;                // tasks in which this finger held
    int lifts = 0;
    std::optional<double> liftsPer100;
};

struct Result {
    std::array<std::array<FingerTie, 5>, 2> fingers{}; // [hand][finger − 1]
    int tasks = 0;                  // tasks that held (free ones are not counted)
    std::array<int, 2> handTasks{}; // of them, each hand's
    bool ok = true;
    QString error;
};

// The standard error of a median of these times: 1.253·SD/√n (n ≥ 2).
std::optional<double> medianError(const std::vector<int>& ms);

// `held`: the runs of Still fingers to look at (the last run, a period). A task that held nothing
// (its `held` is empty) is a free task of the same run.
Result compute(HistoryStore& store, const HistoryStore::Filter& held);

// The ties over time: a row per day the chosen runs were played, or per week (Monday to Sunday)
// once they span more than kDaysBeforeWeeks days. Only days or weeks with tasks have a row.
constexpr int kDaysBeforeWeeks = 14;
struct Period {
    QDate first; // the day, or the week's Monday
    QDate last;  // the same day, or the week's Sunday
    QString label; // "12-03", "12-07 – 12-13"
    Result ties;
};
struct OverTime {
    bool weekly = false;
    std::vector<Period> periods; // oldest first
    bool ok = true;
    QString error;
};
OverTime overTime(HistoryStore& store, const HistoryStore::Filter& held);

// The answers (run and seq) of the chosen runs of Still fingers whose task had a lift: the strike
// waited for the held key to be down again, so its time is no finger's. None when the filter
// chooses another exercise.
std::set<std::pair<qint64, int>> liftedAnswers(HistoryStore& store, const HistoryStore::Filter& filter);

} // namespace Ties
