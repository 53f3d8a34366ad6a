#include "cores/history/Ties.h"

#include "cores/exercise/ExerciseTable.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <utility>

namespace Ties {

std::optional<int> median(std::vector<int> values)
{
    if (values.empty())
        return std::nullopt;
    const auto middle = values.begin() + std::ptrdiff_t((values.size() - 1) / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

Result compute(HistoryStore& store, const HistoryStore::Filter& held)
{
    Result result;
    HistoryStore::Filter stillRuns = held;
    stillRuns.exercise = ExerciseTable::stillFingers().id;

    std::map<std::pair<qint64, int>, HistoryStore::HeldTaskRow> tasks;
    for (HistoryStore::HeldTaskRow& task : store.heldTasks(stillRuns))
        tasks.emplace(std::make_pair(task.runId, task.seq), std::move(task));

    std::array<std::array<std::vector<int>, 5>, 2> heldTimes;
    for (const auto& [key, task] : tasks) {
        if (task.hand < 0 || task.hand > 1)
            continue;
        ++result.tasks;
        auto& hand = result.fingers[std::size_t(task.hand)];
        for (const QString& f : task.held.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const int finger = f.toInt();
            if (finger >= 1 && finger <= 5)
                ++hand[std::size_t(finger - 1)].tasksHolding;
        }
        for (const auto& lift : task.lifts) {
            if (lift.finger >= 1 && lift.finger <= 5)
                ++hand[std::size_t(lift.finger - 1)].lifts;
        }
    }
    const bool heldRead = store.forEachAnswer(stillRuns, [&](const HistoryStore::AnswerRow& a) {
        const auto task = tasks.find({a.runId, a.seq});
        if (task == tasks.end() || !task->second.lifts.empty() || a.hand < 0 || a.hand > 1)
            return true;
        if (a.asked && a.asked == a.released && *a.asked >= 1 && *a.asked <= 5)
            heldTimes[std::size_t(a.hand)][std::size_t(*a.asked - 1)].push_back(a.ms);
        return true;
    });

    std::array<std::array<std::vector<int>, 5>, 2> freeTimes;
    HistoryStore::Filter randomRuns;
    randomRuns.name = held.name;
    randomRuns.exercise = ExerciseTable::random().id;
    const bool freeRead = store.forEachAnswer(randomRuns, [&](const HistoryStore::AnswerRow& a) {
        if (!a.memorize && a.hand >= 0 && a.hand <= 1 && a.asked && a.asked == a.released && *a.asked >= 1 && *a.asked <= 5)
            freeTimes[std::size_t(a.hand)][std::size_t(*a.asked - 1)].push_back(a.ms);
        return true;
    });

    if (store.isOpen() && (!heldRead || !freeRead)) {
        result.ok = false;
        result.error = store.lastError();
        return result;
    }
    for (std::size_t hand = 0; hand < 2; ++hand) {
        for (std::size_t f = 0; f < 5; ++f) {
            FingerTie& tie = result.fingers[hand][f];
            tie.heldStrikes = int(heldTimes[hand][f].size());
            tie.heldMedianMs = median(heldTimes[hand][f]);
            tie.freeAnswers = int(freeTimes[hand][f].size());
            tie.freeMedianMs = median(freeTimes[hand][f]);
            if (tie.heldMedianMs && tie.freeMedianMs)
                tie.tieMs = *tie.heldMedianMs - *tie.freeMedianMs;
            if (tie.tasksHolding > 0)
                tie.liftsPer100 = 100.0 * tie.lifts / tie.tasksHolding;
        }
    }
    return result;
}

} // namespace Ties
