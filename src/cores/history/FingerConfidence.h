#pragma once

#include "data/HistoryStore.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// How sure each finger is, from the pianist's own answers, as a typing tutor judges each key:
// a smoothed time of the correct answers (each new one moves it a tenth of the way), the accuracy
// of the last 50 answers, and confidence = target time / smoothed time (1 or more: on target).
// Hands are 0 (left) and 1 (right), fingers 1..5.
//
// The history is read through the query object given at construction, never by a window; every
// answer after that is added as it is played.
class FingerConfidence {
public:
    static constexpr double kSmoothing = 0.1;
    static constexpr int kRecent = 50;
    // Fewer answers than this say nothing yet: such a finger has no confidence.
    static constexpr int kMinimumAnswers = 10;
    // On target also means this accurate: a fast finger that is often wrong is not yet sure.
    static constexpr double kTargetAccuracy = 0.9;

    explicit FingerConfidence(HistoryStore& history);

    // Each finger's newest answers read, at most this many: an answer this far back moves the
    // smoothed time by less than 0.9^270 of itself (a millionth of a nanosecond), and accuracy
    // looks at the last 50 only, so the figures are those of the whole history.
    static constexpr int kAnswersRead = 300;
    // And no further back than this many answers: a finger the pianist has not played for so long
    // (a range that leaves it out) is judged as new, and the read stays short.
    static constexpr int kMostRead = 20000;

    // Starts afresh from the judged answers of this name (all exercises), read newest first
    // until every finger has kAnswersRead of them, then added in playing order.
    // False when the history could not be read; the figures are then those of no answers. A
    // history not made yet is an empty one.
    bool load(const QString& name);
    // Forgets every answer.
    void clear();
    // One judged answer: the finger asked, the finger that moved (0: a key of no finger), its time.
    void add(int hand, int asked, int moved, int ms);

    void setTarget(double ms) { m_target = ms; }
    double target() const { return m_target; }

    // Answers to the finger: those read (at most kAnswersRead) and those added since.
    int answers(int hand, int finger) const;
    std::optional<double> smoothedMs(int hand, int finger) const;
    // Of the last kRecent answers to the finger.
    std::optional<double> accuracy(int hand, int finger) const;
    // None under kMinimumAnswers; 0 when none of them was right.
    std::optional<double> confidence(int hand, int finger) const;
    bool onTarget(int hand, int finger) const;
    // Among the last kRecent answers to `asked`, how often `moved` (1..5) moved instead.
    int confusions(int hand, int asked, int moved) const;
    // How much practice a finger needs: 1 for one on target or not yet judged, more the slower
    // and the less sure it is, up to kMostWeakness.
    double weakness(int hand, int finger) const;
    static constexpr double kMostWeakness = 4;
    // The finger of first..last furthest below target; none while all are on target or unjudged.
    // Ties go to the lower finger.
    std::optional<int> weakest(int hand, int first = 1, int last = 5) const;
    // The median time of the finger's correct answers in each run read by load(), oldest first.
    const std::vector<double>& sessionMedians(int hand, int finger) const;

private:
    struct FingerState {
        int answers = 0;
        std::optional<double> smoothed;
        std::array<qint8, kRecent> recent{}; // the finger that moved, oldest overwritten first
        int recentCount = 0;
        int next = 0;
    };
    const FingerState* state(int hand, int finger) const;
    void keepSessions(std::vector<std::pair<qint64, int>>& played, int hand, int finger);

    HistoryStore& m_history;
    std::array<std::array<FingerState, 5>, 2> m_fingers{};
    std::array<std::array<std::vector<double>, 5>, 2> m_sessions;
    double m_target = 200;
};

// How many more runs, at the pace of the runs so far, until a finger's time reaches the target:
// a straight line fitted through its run medians (oldest first). None under kForecastRuns runs,
// where the line explains less than kForecastFit of their spread (R²), or where it does not fall.
struct Forecast {
    int sessions = 0;        // more runs to the target; 0 when the line is there already
    double rSquared = 0;
    double msPerSession = 0; // the line's slope (negative: getting faster)
};
constexpr int kForecastRuns = 10;
constexpr double kForecastFit = 0.5;
std::optional<Forecast> forecastToTarget(const std::vector<double>& sessionMedians, double targetMs);

// What the statistics window shows of the practice: each finger against the target, the finger
// each hand works on first, and for the weakest of them the forecast, where there is one.
struct PracticeOutlook {
    double targetMs = 0;
    std::array<std::array<std::optional<double>, 5>, 2> confidence{};
    std::array<std::array<std::optional<double>, 5>, 2> smoothedMs{};
    std::array<std::optional<int>, 2> focus{};
    std::optional<Forecast> forecast; // of the weakest finger in focus
    QString focusText;                // the fingers in focus, in words; says so when there are none
    QString forecastText;             // empty without a forecast
};
PracticeOutlook practiceOutlook(const FingerConfidence& confidence);
