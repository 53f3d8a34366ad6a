#pragma once

#include "cores/history/FingerConfidence.h"
#include "cores/history/LevelRule.h"
#include "cores/exercise/AnswerObserver.h"
#include "platform/RandomSource.h"

#include <QObject>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class MonotonicClock;

// Practice that follows the pianist: the random test's fingers drawn by how weak each one is, and
// its level moved after each run to where about nine answers in ten are right.
//
// It is the random test's source of chance: told which hand is drawn and what it may draw, it
// picks the finger and hands back the number that draws it, so the test's own rules (its range,
// never the same finger twice) stay as they are. With "follow my weak fingers" off it passes the
// chance through untouched. It also follows the answers, to keep each finger's confidence and
// each run's tally up to date.
class PracticePlan final : public QObject, public RandomSource, public AnswerObserver {
    Q_OBJECT
public:
    // A finger on target weighs 1; the finger in focus at least this, so it is asked at least twice
    // as often as one on target even though it is never asked twice in a row. A finger not judged
    // yet weighs as the average judged finger of its range.
    static constexpr double kFocusWeight = 8;
    // The most a weak finger outside the focus weighs.
    static constexpr double kMostWeight = FingerConfidence::kMostWeakness;
    // After one finger of the most frequent confusion, the other is this much likelier next.
    static constexpr double kPairWeight = 1.5;
    // A confusion counts once it happened this often among a finger's last 50 answers.
    static constexpr int kMinimumConfusions = 2;

    // `history` is read for the pianist's past answers, `chance` draws, `clock` times the answers,
    // `name` gives the pianist's name as runs keep it.
    PracticePlan(HistoryStore& history, RandomSource& chance, const MonotonicClock& clock, std::function<QString()> name,
                 QObject* parent = nullptr);

    void setFollowWeakFingers(bool on);
    bool followsWeakFingers() const { return m_follow; }
    void setAdjustLevel(bool on) { m_adjust = on; }
    bool adjustsLevel() const { return m_adjust; }

    // Each finger's figures, read from the history at the first draw for a name.
    FingerConfidence& confidence() { return m_confidence; }
    const FingerConfidence& confidence() const { return m_confidence; }
    // Reads the history again for the current name if it has not been read for it.
    void prepare();

    // The finger each hand practises until it keeps up with the rest of the hand; none while
    // every judged finger does. It moves to the finger furthest behind at every draw.
    std::optional<int> focus(int hand) const { return m_focus[std::size_t(hand)]; }
    // Weights of fingers 1..5 for the next draw of a hand, from fingers first..last with `shown`
    // on display (0 for none); 0 for fingers that cannot be drawn. Moves the focus on first.
    std::array<double, 5> weights(int hand, int first, int last, int shown);
    // The focus of each hand among its fingers first..last, in words, as the next draw will have
    // it (the history read first, where it has not been for this name).
    QString focusText(const std::array<std::pair<int, int>, 2>& ranges);
    // The most frequent confusions of a hand, asked → moved; several when they tie.
    std::vector<std::pair<int, int>> topConfusions(int hand) const;

    float next() override;
    void drawing(int hand, double first, double span, int shown) override;

    void runStarted(const RunInfo& run) override;
    void taskShown(Side side) override;
    void taskLive(Side side, int delayMs) override;
    void answered(const Answer& answer) override;
    void runEnded(int total) override;

    // The run that ended last, as the level rule saw it.
    const Levels::RunTally& lastRun() const { return m_lastRun; }

signals:
    // With "adjust the level" on, after each run: the next run's level and why.
    void levelChosen(int milliseconds, const QString& why);
    // A run ended and its answers are counted: the focus may have moved.
    void runFinished();

private:
    void updateFocus(int hand, int first, int last);

    FingerConfidence m_confidence;
    RandomSource& m_chance;
    const MonotonicClock& m_clock;
    std::function<QString()> m_name;
    std::optional<QString> m_loadedFor;
    bool m_follow = false;
    bool m_adjust = false;
    std::array<std::optional<int>, 2> m_focus{};
    std::optional<float> m_pending; // the number that draws the finger just chosen
    std::array<qint64, 2> m_shownAt{};
    bool m_runOn = false;
    int m_runLevelMs = 1000;
    Levels::RunTally m_tally;
    std::vector<int> m_correctMs;
    Levels::RunTally m_lastRun;
};
