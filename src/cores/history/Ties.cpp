/*
 * Measures how each finger of the Still fingers runs is tied to the fingers held. `compute` first
 * loads the held tasks keyed by run and seq, counting holding fingers and lifts, then walks the
 * answers once, sorting clean strikes of lift-free tasks into held or free times per hand and
 * finger. From those come the medians, their difference and its noise. `overTime` cuts the chosen
 * runs into days or weeks and calls `compute` once per period, while `liftedAnswers` names the
 * answers whose time is no finger's.
 */
#include "cores/history/Ties.h"

#include "cores/exercise/ExerciseTable.h"
#include "cores/exercise/Median.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace Ties {

std::optional<double> medianError(const std::vector<int>& ms)
{
    // The sample SD divides by n − 1, so one time gives nothing. Example: times 100 and 120 give
    // mean 110, squares 200, SD ≈ 14.14, error 1.253·14.14/√2 ≈ 12.5.
    if (ms.size() < 2)
        return std::nullopt;
    double mean = 0;
    for (int v : ms)
        mean += v;
    mean /= double(ms.size());
    double squares = 0;
    for (int v : ms)
        squares += (v - mean) * (v - mean);
    const double sd = std::sqrt(squares / double(ms.size() - 1));
    return 1.253 * sd / std::sqrt(double(ms.size()));
}

std::set<std::pair<qint64, int>> liftedAnswers(HistoryStore& store, const HistoryStore::Filter& filter)
{
    std::set<std::pair<qint64, int>> lifted;
    // An empty exercise means every exercise, Still fingers included, so its lifted answers are
    // still gathered.
    if (!filter.exercise.isEmpty() && filter.exercise != ExerciseTable::stillFingers().id)
        return lifted;
    HistoryStore::Filter stillRuns = filter;
    stillRuns.exercise = ExerciseTable::stillFingers().id;
    for (const HistoryStore::HeldTaskRow& task : store.heldTasks(stillRuns)) {
        if (!task.lifts.empty())
            lifted.emplace(task.runId, task.seq);
    }
    return lifted;
}

Result compute(HistoryStore& store, const HistoryStore::Filter& held)
{
    Result result;
    HistoryStore::Filter stillRuns = held;
    stillRuns.exercise = ExerciseTable::stillFingers().id;

    // The map lets each answer find its task by (run, seq); emplace keeps the first row of a
    // repeated key.
    std::map<std::pair<qint64, int>, HistoryStore::HeldTaskRow> tasks;
    for (HistoryStore::HeldTaskRow& task : store.heldTasks(stillRuns))
        tasks.emplace(std::make_pair(task.runId, task.seq), std::move(task));

    std::array<std::array<std::vector<int>, 5>, 2> heldTimes;
    std::array<std::array<std::vector<int>, 5>, 2> freeTimes;
    for (const auto& [key, task] : tasks) {
        if (task.hand < 0 || task.hand > 1)
            continue;
        if (task.held.isEmpty())
            continue; // a free task: its strike is the other side of the tie
        ++result.tasks;
        ++result.handTasks[std::size_t(task.hand)];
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
        // An answer with no task, a task with a lift, or a hand other than 0 or 1 adds to neither
        // side: a lifted task's time waited on the held key.
        if (task == tasks.end() || !task->second.lifts.empty() || a.hand < 0 || a.hand > 1)
            return true;
        auto& times = task->second.held.isEmpty() ? freeTimes : heldTimes;
        // Only strikes where the finger asked is the finger released, and that finger is 1 to 5,
        // are timed.
        if (a.asked && a.asked == a.released && *a.asked >= 1 && *a.asked <= 5)
            times[std::size_t(a.hand)][std::size_t(*a.asked - 1)].push_back(a.ms);
        return true;
    });

    // A failed read of a closed store leaves the result ok, with empty times.
    if (store.isOpen() && !heldRead) {
        result.ok = false;
        result.error = store.lastError();
        return result;
    }
    for (std::size_t hand = 0; hand < 2; ++hand) {
        for (std::size_t f = 0; f < 5; ++f) {
            FingerTie& tie = result.fingers[hand][f];
            tie.heldStrikes = int(heldTimes[hand][f].size());
            tie.heldMedianMs = medianOf(heldTimes[hand][f]);
            tie.freeStrikes = int(freeTimes[hand][f].size());
            tie.freeMedianMs = medianOf(freeTimes[hand][f]);
            if (tie.heldMedianMs && tie.freeMedianMs)
                tie.tieMs = *tie.heldMedianMs - *tie.freeMedianMs;
            const std::optional<double> heldError = medianError(heldTimes[hand][f]);
            const std::optional<double> freeError = medianError(freeTimes[hand][f]);
            if (tie.tieMs && heldError && freeError) {
                // Example: errors 3 and 4 give noise 2·√25 = 10, so a tie of 12 ms is a finding
                // and one of 8 is not.
                tie.noiseMs = 2.0 * std::sqrt(*heldError * *heldError + *freeError * *freeError);
                tie.finding = std::abs(*tie.tieMs) > *tie.noiseMs;
            }
            if (tie.tasksHolding > 0)
                tie.liftsPer100 = 100.0 * tie.lifts / tie.tasksHolding;
        }
    }
    return result;
}

OverTime overTime(HistoryStore& store, const HistoryStore::Filter& held)
{
    OverTime out;
    HistoryStore::Filter stillRuns = held;
    stillRuns.exercise = ExerciseTable::stillFingers().id;
    // Days of the desktop's time zone, as the other charts of the window count them.
    std::vector<QDate> days;
    for (const HistoryStore::RunRow& run : store.runs(stillRuns))
        days.push_back(QDateTime::fromMSecsSinceEpoch(run.startedAt).date());
    if (days.empty())
        return out;
    std::sort(days.begin(), days.end());
    // The days are sorted, so front and back are the first and last; 14 or more days between them
    // gives weeks.
    out.weekly = days.front().daysTo(days.back()) >= kDaysBeforeWeeks;
    std::vector<std::pair<QDate, QDate>> spans;
    for (const QDate& day : days) {
        // dayOfWeek counts Monday as 1, so a Thursday (4) steps back 3 days to its Monday. Sorted
        // days put equal spans side by side, so comparing with the last span is enough.
        const QDate first = out.weekly ? day.addDays(1 - day.dayOfWeek()) : day;
        if (spans.empty() || spans.back().first != first)
            spans.emplace_back(first, out.weekly ? first.addDays(6) : first);
    }
    for (const auto& [first, last] : spans) {
        HistoryStore::Filter period = stillRuns;
        const qint64 from = first.startOfDay().toMSecsSinceEpoch();
        // Each period is clipped to the filter's own since and before, so a partial week counts
        // only what the filter chose; before is the exclusive start of the day after the last.
        period.since = held.since ? std::max(*held.since, from) : from;
        period.before = last.addDays(1).startOfDay().toMSecsSinceEpoch();
        if (held.before)
            period.before = std::min(*held.before, *period.before);
        Period p;
        p.first = first;
        p.last = last;
        p.label = out.weekly ? QStringLiteral("%1 – %2").arg(first.toString(QStringLiteral("MM-dd")), last.toString(QStringLiteral("MM-dd")))
                             : first.toString(QStringLiteral("MM-dd"));
        p.ties = compute(store, period);
        // The first period that fails ends the whole result, and periods already gathered are
        // returned with it.
        if (!p.ties.ok) {
            out.ok = false;
            out.error = p.ties.error;
            return out;
        }
        if (p.ties.tasks > 0)
            out.periods.push_back(std::move(p));
    }
    return out;
}

} // namespace Ties
