#pragma once

#include "data/HistoryStore.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// How sure each finger is, from the pianist's own answers, as a typing tutor judges each key:
// a smoothed time of the correct answers (each new one moves it a tenth of the way; the first ten
// are averaged) and the accuracy of the last 50 answers, each measured against the rest of the
// finger's own hand, so the target is one the pianist has already shown he can reach. Hands are
// 0 (left) and 1 (right), fingers 1..5.
//
// The history is read through the query object given at construction, never by a window; every
// answer after that is added as it is played.
class FingerConfidence {
public:
    static constexpr double kSmoothing = 0.1;
    static constexpr int kRecent = 50;
    // Fewer answers than this say nothing yet: such a finger is not judged.
    static constexpr int kMinimumAnswers = 10;
    // A finger keeps up with its hand while its smoothed time is at most this share slower than
    // the rest of the hand's (the smoothed time of one finger moves by some 5% from chance alone)
    static constexpr double kSlowerAllowed = 0.10;
    // and it is wrong at most this much more often than the rest of the hand (or by no more than
    // chance: two standard errors of the difference).
    static constexpr double kMoreWrongAllowed = 0.05;

    explicit FingerConfidence(HistoryStore& history);

    // Each finger's newest answers read, at most this many: an answer this far back moves the
    // smoothed time by less than 0.9^270 of itself (a millionth of a nanosecond), and accuracy
    // looks at the last 50 only, so the figures are those of the whole history.
    static constexpr int kAnswersRead = 300;
    // And no further back than this many answers: a finger the pianist has not played for so long
    // (a range that leaves it out) is judged as new, and the read stays short.
    static constexpr int kMostRead = 20000;

    // Starts afresh from the judged answers of this name (all exercises), read newest first
    // until every finger has kAnswersRead of them, then added in playing order. A strike of a
    // task with keys held in which a held key was lifted counts as right or wrong but is not
    // timed: its time holds the wait for the key to be held again.
    // False when the history could not be read; the figures are then those of no answers. A
    // history not made yet is an empty one.
    bool load(const QString& name);
    // Forgets every answer.
    void clear();
    // One judged answer: the finger asked, the finger that moved (0: a key of no finger), its
    // time; `timed` false for an answer whose time says nothing of the finger.
    void add(int hand, int asked, int moved, int ms, bool timed = true);

    // Answers to the finger: those read (at most kAnswersRead) and those added since.
    int answers(int hand, int finger) const;
    bool judged(int hand, int finger) const { return answers(hand, finger) >= kMinimumAnswers; }
    std::optional<double> smoothedMs(int hand, int finger) const;
    // Of the last kRecent answers to the finger.
    std::optional<double> accuracy(int hand, int finger) const;
    // The rest of the finger's hand: the median smoothed time of the hand's other judged fingers,
    // and their last answers' share wrong, all of them together. None without another judged
    // finger with a time.
    std::optional<double> restMs(int hand, int finger) const;
    std::optional<double> restWrong(int hand, int finger) const;
    // The time the finger is held to: the rest of its hand's, kSlowerAllowed slower.
    std::optional<double> targetMs(int hand, int finger) const;
    // targetMs / smoothed time: 1 or more is on time. None for a finger not judged or with no
    // other finger of its hand to be measured against; 0 when none of its answers was right.
    std::optional<double> confidence(int hand, int finger) const;
    // On time and about as sure as the rest of its hand.
    bool onTarget(int hand, int finger) const;
    // Wrong more often than the rest of its hand, by more than kMoreWrongAllowed and by more than chance.
    bool moreOftenWrong(int hand, int finger) const;
    // How far the finger is behind the rest of its hand (behindScore); none where confidence is.
    std::optional<double> behind(int hand, int finger) const;
    // Among the last kRecent answers to `asked`, how often `moved` (1..5) moved instead.
    int confusions(int hand, int asked, int moved) const;
    // How much practice a finger needs: 1 for one on target, 1 + 4 x behind() for one that is
    // not, up to kMostWeakness. None for a finger not judged: the plan weighs it as an average one.
    std::optional<double> weakness(int hand, int finger) const;
    static constexpr double kMostWeakness = 4;
    // The finger of first..last furthest behind the rest of its hand, among those not on target;
    // none while all are on target or not judged. Of fingers exactly as far behind, `keep`
    // when it is one of them, else the less accurate, else the slower.
    std::optional<int> weakest(int hand, int first = 1, int last = 5, std::optional<int> keep = std::nullopt) const;
    // The median time of the finger's timed correct answers in each run read by load(), oldest first.
    const std::vector<double>& sessionMedians(int hand, int finger) const;

private:
    struct FingerState {
        int answers = 0;
        std::optional<double> smoothed;
        int timed = 0; // right answers timed
        std::array<qint8, kRecent> recent{}; // the finger that moved, oldest overwritten first
        int recentCount = 0;
        int next = 0;
    };
    const FingerState* state(int hand, int finger) const;
    void keepSessions(std::vector<std::pair<qint64, int>>& played, int hand, int finger);

    HistoryStore& m_history;
    std::array<std::array<FingerState, 5>, 2> m_fingers{};
    std::array<std::array<std::vector<double>, 5>, 2> m_sessions;
};

// How far a finger is behind the rest of its hand: the share by which its time is slower (none
// without a right answer: one more), plus how much more often it is wrong. The statistics rank
// the fingers that stand out by it, and the practice plan chooses its focus by it, so both name
// the same finger from the same figures.
double behindScore(std::optional<double> ms, std::optional<double> restMs, double wrong, double restWrong);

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

// What the statistics window shows of the practice: each finger against its target, the finger
// each hand works on first, and for the weakest of them the forecast, where there is one.
struct PracticeOutlook {
    std::array<std::array<std::optional<double>, 5>, 2> confidence{};
    std::array<std::array<std::optional<double>, 5>, 2> smoothedMs{};
    std::array<std::array<std::optional<double>, 5>, 2> targetMs{};
    std::array<std::optional<int>, 2> focus{};
    std::optional<Forecast> forecast; // of the weakest finger in focus
    QString focusText;                // the fingers in focus, in words; says so when there are none
    QString forecastText;             // empty without a forecast
};
PracticeOutlook practiceOutlook(const FingerConfidence& confidence);

// One hand's focus in words, for the pianist: the finger and its figures against the rest of its
// hand, or why there is none among fingers first..last.
QString focusSentence(const FingerConfidence& confidence, int hand, std::optional<int> focus, int first = 1, int last = 5);
// The hands' sentences in one line, as the statistics window and the random test's window show it.
QString focusLine(const QStringList& hands);
