#pragma once

#include "cores/history/StatisticsCore.h"
#include "data/HistoryStore.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// How even the pianist's playing at tempo has been, day by day: per hand the timing spread (the
// standard deviation of the intervals between onsets), per finger its lateness against the hand's
// line, from the figures each evenness run kept. Hands are 0 (left) and 1 (right); fingers 1..5
// are index 0..4.
namespace EvennessOverTime {

// Listeners begin to hear unevenness here: the line drawn across the spread chart.
constexpr double kAudibleMs = 10.0;

struct Day {
    QDate first;   // the day, or the first of the days a grouped point holds
    QDate last;    // the same day, or the last of them
    QString label; // "12-03", or "12-03 – 12-05" for a grouped point
    int runs = 0;
    // Pooled over the day's runs: the root of their variances, each weighted by its intervals.
    std::array<std::optional<double>, 2> spreadMs{};
    // Each finger's lateness, the mean of the runs' weighted by the finger's notes in each.
    std::array<std::array<std::optional<double>, 5>, 2> latenessMs{};
    std::array<std::array<int, 5>, 2> notes{};
};

struct Result {
    int runs = 0;          // evenness runs with figures of the chosen hands
    std::vector<Day> days; // oldest first, at most Statistics::kMaxPoints
    bool ok = true;
    QString error;
};

Result compute(HistoryStore& store, const HistoryStore::Filter& filter, Statistics::Hands hands);

} // namespace EvennessOverTime
