#pragma once

#include "cores/exercise/ExerciseCore.h"

#include <QList>

#include <array>
#include <functional>

class RandomSource;

// Which fingers hold their keys down while another strikes.
enum class HeldChoice {
    Neighbours, // the striking finger's neighbours: 3 and 5 hold while 4 strikes
    AllOthers,  // every other finger of the hand
    Chosen,     // a set per hand; the others strike in turn
};

struct StillOptions {
    HeldChoice choice = HeldChoice::Neighbours;
    // With HeldChoice::Chosen: each hand's held fingers, 1..4 of them.
    std::array<QList<int>, 2> chosen{QList<int>{3, 5}, QList<int>{3, 5}};

    // "neighbours", "all others" or the chosen fingers "3,5": how a run keeps its choice.
    QString describe(Side side) const;
};

// Where a key came from. A computer key strikes by its press and release; a piano key by its
// note-on alone (its note-off only matters for a held key: that is its lift).
enum class KeySource { ComputerKey, Piano };

// Still fingers (each hand's number of tasks is the random test's setting): each task asks one finger to strike while others hold their keys down. A task
// waits until its held keys are down, then its points count down as in the random test. Releasing
// a held key during the task is a lift: the answer earns nothing and the hand waits until the key
// is down again. A finger neither asked nor held is a wrong answer.
class StillCore final : public ExerciseCore {
    Q_OBJECT
public:
    // `now`: the monotonic clock in ms, the one key stamps are measured against.
    StillCore(ExerciseServices services, RandomSource& random, std::function<qint64()> now,
              QObject* parent = nullptr);

    void setOptions(const StillOptions& options);
    const StillOptions& options() const { return m_options; }

    void Start() override;

    // A key of a hand went down or up, stamped delayMs before this call.
    void keyDown(Side side, int finger, KeySource source, std::optional<int> velocity = std::nullopt, int delayMs = 0);
    void keyUp(Side side, int finger, KeySource source, int delayMs = 0);
    // A key went up because its keyboard went away (a piano unplugged), not by the finger: no
    // lift, and a task it held waits for its held keys again, its time and points starting
    // afresh once they are all down.
    void keyGone(Side side, int finger);

    // What the picture shows: bit f set for finger f (1..5).
    quint8 heldMask(Side side) const { return m_keys[std::size_t(side)].held; }
    quint8 downMask(Side side) const { return m_keys[std::size_t(side)].down; }
    quint8 missingMask(Side side) const;
    int striking(Side side) const { return m_keys[std::size_t(side)].strike; }
    // All held keys are down: the strike is timed and judged.
    bool isArmed(Side side) const { return m_keys[std::size_t(side)].armed; }
    // This task had a lift: its answer earns nothing.
    bool wasLifted(Side side) const { return !m_keys[std::size_t(side)].lifts.isEmpty(); }
    // The task on display, counted from 1.
    qint16 taskNumber(Side side) const { return hand(side).presented; }
    int liftCount(Side side) const { return m_liftTotal[std::size_t(side)]; }

    QString entryText() const;
    // The name the run is kept under.
    QString runName() const { return nameLine(); }

signals:
    // Both hands have ended and the run's answers are kept.
    void runFinished();
    // The computer keyboard seems unable to report this many keys held together. Said once.
    void keyboardLimit(const QString& message);

private:
    struct Keys {
        quint8 down = 0;
        quint8 held = 0;
        int strike = 0;
        bool armed = false;
        quint8 pressedWhileArmed = 0; // computer keys that went down during the armed task
        qint64 armedAt = 0;
        bool everArmed = false;
        QList<HeldTask::Lift> lifts;
        int pressesWaiting = 0; // presses while the task waited for its held keys
    };
    Keys& keys(const Hand& h) { return m_keys[std::size_t(h.side)]; }

    bool mayScore(const Hand& h) const override;
    void advance(Hand& h) override;
    void appendRunEntry() override;
    RunInfo runInfo() const override;
    bool acceptsKeys(const Hand& h) const override { return h.started && !h.ended; }

    void nextTask(Hand& h);
    void drawTask(Hand& h);
    void tryArm(Hand& h, int delayMs);
    void lift(Hand& h, int finger, int delayMs);
    void answer(Hand& h, int finger, std::optional<int> velocity, int delayMs);
    void updateStatus(Hand& h);
    void watchRollover(Hand& h);

    RandomSource& m_random;
    std::function<qint64()> m_now;
    StillOptions m_options;
    std::array<Keys, 2> m_keys;
    std::array<int, 2> m_liftTotal{};
    int m_computerKeysDown = 0;
    int m_mostComputerKeysDown = 0;
    bool m_limitSaid = false;
};
