#pragma once

#include "data/HistoryStore.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

// What the statistics window shows, computed from the history's rows alone, so every figure can
// be checked without a window. Hands are 0 (left) and 1 (right); fingers 1..5 are index 0..4.
//
// The answers are taken one at a time (Accumulator), never held: a history of millions of answers
// is read in one pass with memory for little more than the correct answers' times.
namespace Statistics {

enum class Hands { Both, Left, Right };
// Whether the figures of a hand (0 left, 1 right) are among those chosen.
bool handChosen(Hands hands, int hand);
// The period of a filter: days < 0 the last run alone, 0 every run, else the last `days` days up to now.
void choosePeriod(HistoryStore::Filter& filter, int days, const QDateTime& now);

struct FingerFigures {
    int answers = 0; // judged answers to this finger
    int correct = 0;
    std::optional<double> accuracy; // correct / answers
    std::optional<double> medianMs; // of the correct answers
    std::optional<double> spreadMs; // interquartile range of the correct answers
    // Per scored answer: the last task of a random run earns nothing by the rules and is left out.
    std::optional<double> meanPoints;
    // Of the correct answers struck on a piano (velocity 1..127): how evenly the finger plays.
    std::optional<double> meanVelocity;
    std::optional<double> velocitySpread; // standard deviation; none under two struck answers
};

// [asked finger 1..5][released: 0 for a key of no finger, 1..5]
using ConfusionTable = std::array<std::array<int, 6>, 5>;

// A cell of the confusion tables: when `asked` was asked, `moved` moved (both 1..5).
struct ConfusionCell {
    int hand = 0;
    int asked = 0;
    int moved = 0;
    bool operator==(const ConfusionCell& o) const { return hand == o.hand && asked == o.asked && moved == o.moved; }
};

struct SeriesPoint {
    qint64 x = 0;   // start of the first day or run the point holds, ms since the epoch
    QString label;  // "12-03", "run 4", "runs 1–50"
    int runs = 0;   // runs with answers in the point
    std::array<std::array<std::optional<double>, 5>, 2> medianMs{};
    std::array<std::array<std::optional<double>, 5>, 2> accuracy{};
};

struct RunTotal {
    qint64 startedAt = 0; // of the run, or the middle of the runs a grouped point holds
    QString exercise;
    double total = 0; // the points; the mean of the runs a grouped point holds
    bool imported = false; // read from the results log, from before the history
    int runs = 1;
};

// A run the results log holds, read back.
struct LoggedRun {
    qint64 at = 0; // ms since the epoch, the entry's time stamp
    QString name;
    QString exercise; // its id in the exercise table
    int count = 0;
    int total = 0;
};

struct Figures {
    int answers = 0;     // judged answers of the chosen hands
    int runs = 0;        // runs with at least one of them
    int notJudged = 0;   // keys of the chosen hands while a memory pattern showed: not counted
    int unscored = 0;    // last tasks of random runs, left out of the mean points
    int importedRuns = 0;
    std::array<std::array<FingerFigures, 5>, 2> fingers{};
    std::array<ConfusionTable, 2> confusion{};
    // The most frequent confusion; several when they tie. The sentence names them all.
    std::vector<ConfusionCell> topConfusions;
    QString weakest;       // the sentence naming the weakest finger and why, or that none stands out
    std::optional<std::pair<int, int>> weakestFinger; // the hand and finger (1..5) it names, if one
    QString confusionText; // the most frequent confusion in words; empty without answers
    bool perDay = true;
    std::vector<SeriesPoint> series;   // at most kMaxPoints
    std::vector<RunTotal> totals;      // in time order; grouped beyond kMaxTotals a series
    bool totalsGrouped = false;
};

// Runs with fewer days than this are charted run by run.
constexpr int kMinimumDays = 3;
// A chart point per day or run up to this many; beyond, consecutive days or runs share a point.
// Every point is drawn with a marker on the UI thread: more would be felt there, not seen.
constexpr int kMaxPoints = 120;
// Each exercise's totals, and the imported ones, up to this many dots each; beyond, means of runs.
constexpr int kMaxTotals = 120;

// Groups of consecutive items, as even in size as can be, at most `most` of them: [begin, end).
std::vector<std::pair<std::size_t, std::size_t>> groups(std::size_t count, std::size_t most);
// Third minus first quartile, quartiles interpolated between ranks.
double interquartileRange(std::vector<int> values);

// The figures, fed one answer at a time in playing order (HistoryStore::forEachAnswer).
class Accumulator {
public:
    // runs: those the answers belong to, in time order; imported: runs of the results log shown
    // as totals, for both hands only (the log keeps no hand's part).
    Accumulator(std::vector<HistoryStore::RunRow> runs, Hands hands, std::vector<LoggedRun> imported = {});
    ~Accumulator();
    Accumulator(const Accumulator&) = delete;
    Accumulator& operator=(const Accumulator&) = delete;

    // Answers (run and seq) counted as right or wrong but not timed: strikes after a lift
    // (Ties::liftedAnswers). Given before the answers are added.
    void leaveUntimed(std::set<std::pair<qint64, int>> answers) { m_untimed = std::move(answers); }
    void add(const HistoryStore::AnswerRow& answer);
    Figures finish();

    // For reporting progress: runs whose answers have begun.
    int runsSeen() const { return m_runsSeen; }
    int runCount() const { return int(m_runs.size()); }

    struct Bucket;
    struct RunState;

private:
    std::vector<HistoryStore::RunRow> m_runs;
    Hands m_hands;
    std::vector<LoggedRun> m_imported;
    QHash<qint64, std::size_t> m_index;
    std::vector<std::unique_ptr<RunState>> m_state;
    std::unique_ptr<std::array<std::array<Bucket, 5>, 2>> m_all;
    std::array<ConfusionTable, 2> m_confusion{};
    qint64 m_lastRunId = -1;
    RunState* m_last = nullptr;
    std::size_t m_lastIndex = 0;
    std::set<std::pair<qint64, int>> m_untimed;
    int m_answers = 0;
    int m_notJudged = 0;
    int m_unscored = 0;
    int m_runsSeen = 0;
};

Figures compute(const std::vector<HistoryStore::RunRow>& runs, const std::vector<HistoryStore::AnswerRow>& answers,
                Hands hands, const std::vector<LoggedRun>& imported = {});

// The answers the window counts, one line each with their run's options; RFC 4180 quoting, text
// that a spreadsheet would take for a formula kept as text. Written line by line, none held.
class CsvWriter {
public:
    CsvWriter(const std::vector<HistoryStore::RunRow>& runs, Hands hands);
    static QString header();
    // The answer's line with its line end, or an empty string when the window does not count it
    // (another hand, a key while a memory pattern showed, no task).
    QString line(const HistoryStore::AnswerRow& answer);
    int written() const { return m_written; }

private:
    QHash<qint64, const HistoryStore::RunRow*> m_byId;
    Hands m_hands;
    qint64 m_lastRunId = -1;
    std::array<int, 2> m_perHand{};
    int m_written = 0;
};

QString csv(const std::vector<HistoryStore::RunRow>& runs, const std::vector<HistoryStore::AnswerRow>& answers, Hands hands);

// A text cell as a spreadsheet keeps it: no NUL, and a leading = + - @ tab or CR made text with an
// apostrophe.
QString safeCell(QString text);

QString handName(int hand);

} // namespace Statistics
