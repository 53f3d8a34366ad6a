#pragma once

#include "data/HistoryStore.h"

#include <array>
#include <optional>

// How tied each finger is to the fingers that held while it struck: the median time of its clean
// strikes with them held (correct, no lift in the task) against the same finger's median in the
// random test, where nothing is held. The difference is the tie. And how often each finger let
// go while it held: lifts per 100 tasks in which it held.
namespace Ties {

struct FingerTie {
    int heldStrikes = 0;                 // clean strikes with fingers held
    std::optional<int> heldMedianMs;
    int freeAnswers = 0;                 // correct answers of the random test
    std::optional<int> freeMedianMs;
    std::optional<int> tieMs;            // held − free
    int tasksHolding = 0;                // tasks in which this finger held
    int lifts = 0;
    std::optional<double> liftsPer100;
};

struct Result {
    std::array<std::array<FingerTie, 5>, 2> fingers{}; // [hand][finger − 1]
    int tasks = 0;
    bool ok = true;
    QString error;
};

// `held`: the runs of Still fingers to look at (the last run, a period); the random test's answers
// are those of the same name, all of them.
Result compute(HistoryStore& store, const HistoryStore::Filter& held);

// The median of whole milliseconds, the lower middle of an even count; none for none.
std::optional<int> median(std::vector<int> values);

} // namespace Ties
