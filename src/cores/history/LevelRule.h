#pragma once

#include <QString>

#include <array>
#include <optional>

// The random test's five levels, slowest first: the pacing timer's interval in ms.
namespace Levels {

constexpr std::array<int, 5> kIntervals{3000, 2000, 1000, 700, 400};
// The level's name as the Level dialog shows it.
QString name(int milliseconds);
// The level of the list nearest to an interval.
int indexOf(int milliseconds);

// A run's answers, for the rule below: judged answers, the correct ones, the median time of the
// correct ones.
struct RunTally {
    int answers = 0;
    int correct = 0;
    std::optional<double> medianMs;
};

struct Choice {
    int milliseconds = 0;
    int step = 0; // +1 one level faster, -1 one slower, 0 kept
    QString why;  // for the pianist: the level chosen and the reason
};

// The answers are worth full points before the first tick; "well before" is within half of it.
constexpr double kQuickShare = 0.5;
constexpr double kUpAccuracy = 0.95;
constexpr double kDownAccuracy = 0.80;

// After a run: one level faster at 95% right or more with half the answers well before the first
// tick, one slower under 80% right, else the same, so the pianist plays near the edge.
Choice afterRun(int levelMs, const RunTally& run);

} // namespace Levels
