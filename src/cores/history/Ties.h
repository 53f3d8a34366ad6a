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
// random test, where nothing is held. The difference is the tie. And how often each finger let
// go while it held: lifts per 100 tasks in which it held.
namespace Ties {

struct FingerTie {
    int heldStrikes = 0;                 // clean strikes with fingers held
    std::optional<double> heldMedianMs;
    int freeAnswers = 0;                 // correct answers of the random test
    std::optional<double> freeMedianMs;
    std::optional<double> tieMs;         // held − free
    int tasksHolding = 0;                // tasks in which this finger held
    int lifts = 0;
    std::optional<double> liftsPer100;
};

struct Result {
    std::array<std::array<FingerTie, 5>, 2> fingers{}; // [hand][finger − 1]
    int tasks = 0;
    std::array<int, 2> handTasks{}; // of them, each hand's
    bool ok = true;
    QString error;
};

// Each finger's times with nothing held: the correct answers of the random test of a name, all of
// them. Read once for all the periods a table shows.
struct Free {
    std::array<std::array<std::vector<int>, 5>, 2> ms{}; // [hand][finger − 1]
    bool ok = true;
    QString error;
};
Free readFree(HistoryStore& store, const QString& name);

// `held`: the runs of Still fingers to look at (the last run, a period); the random test's answers
// are those of the same name, all of them.
Result compute(HistoryStore& store, const HistoryStore::Filter& held);
Result compute(HistoryStore& store, const HistoryStore::Filter& held, const Free& free);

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
