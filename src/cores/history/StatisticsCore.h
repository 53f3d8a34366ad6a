#pragma once

#include "data/HistoryStore.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// What the statistics window shows, computed from the history's rows alone, so every figure can
// be checked without a window. Hands are 0 (left) and 1 (right); fingers 1..5 are index 0..4.
namespace Statistics {

enum class Hands { Both, Left, Right };

struct FingerFigures {
    int answers = 0; // judged answers to this finger
    int correct = 0;
    std::optional<double> accuracy; // correct / answers
    std::optional<double> medianMs; // of the correct answers
    std::optional<double> spreadMs; // interquartile range of the correct answers
    std::optional<double> meanPoints;
    // Of the correct answers struck on a piano (velocity 1..127): how evenly the finger plays.
    std::optional<double> meanVelocity;
    std::optional<double> velocitySpread; // standard deviation
};

// [asked finger 1..5][released: 0 for a key of no finger, 1..5]
using ConfusionTable = std::array<std::array<int, 6>, 5>;

struct SeriesPoint {
    qint64 x = 0;   // start of the day or of the run, ms since the epoch
    QString label;  // "12-03" or "run 4"
    std::array<std::array<std::optional<double>, 5>, 2> medianMs{};
    std::array<std::array<std::optional<double>, 5>, 2> accuracy{};
};

struct RunTotal {
    qint64 startedAt = 0;
    QString exercise;
    int total = 0;
    bool imported = false; // read from the results log, from before the history
};

// A run the results log holds, read back.
struct LoggedRun {
    qint64 at = 0; // ms since the epoch, the entry's time stamp
    QString name;
    QString exercise; // "random", "sequential" or "memory"
    int count = 0;
    int total = 0;
};

struct Figures {
    int answers = 0;
    std::array<std::array<FingerFigures, 5>, 2> fingers{};
    std::array<ConfusionTable, 2> confusion{};
    QString weakest;   // the sentence naming the weakest finger and why
    QString confusionText; // the most frequent confusion in words
    bool perDay = true;
    std::vector<SeriesPoint> series;
    std::vector<RunTotal> totals;
};

// Runs with fewer days than this are charted run by run.
constexpr int kMinimumDays = 3;

double median(std::vector<int> values);
// Third minus first quartile, quartiles interpolated between ranks.
double interquartileRange(std::vector<int> values);

Figures compute(const std::vector<HistoryStore::RunRow>& runs, const std::vector<HistoryStore::AnswerRow>& answers,
                Hands hands, const std::vector<LoggedRun>& imported = {});

// The chosen answers, one line each, with their run's options; RFC 4180 quoting.
QString csv(const std::vector<HistoryStore::RunRow>& runs, const std::vector<HistoryStore::AnswerRow>& answers, Hands hands);

QString handName(int hand);

} // namespace Statistics
