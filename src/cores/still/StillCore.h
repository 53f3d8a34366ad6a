#pragma once

#include "cores/exercise/ExerciseCore.h"

#include <QList>

#include <array>
#include <functional>
#include <memory>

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

// Still fingers (each hand's number of tasks is the random test's setting): each task asks one
// finger to strike while others hold their keys down. A task goes live once the hand is in its
// position (its held keys down, its other keys up) and has stayed there kSettleMs; then its time
// runs and its points count down as in the random test. So the keys of the task before, let go
// after its strike, are never a lift. Every release of a held key after the task went live is a
// lift: the answer earns nothing and the hand waits until it is back in position. A finger
// neither asked nor held is a wrong answer. Every kFreeEvery-th task holds nothing (a free
// task), timed the same way from an open hand: what the held strikes are compared with.
class StillCore final : public ExerciseCore {
    Q_OBJECT
public:
    // How long the hand stays in position before the task goes live: longer than letting go of
    // the keys of the task before takes, shorter than anyone reads and strikes a new finger.
    static constexpr int kSettleMs = 200;
    // Every fourth task is free: nothing held.
    static constexpr int kFreeEvery = 4;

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
    // The hand is in position and the task is live: the strike is timed and judged.
    bool isArmed(Side side) const { return m_keys[std::size_t(side)].armed; }
    // The task holds nothing: the strike is compared with the held ones.
    bool isFree(Side side) const { return !hand(side).ended && hand(side).started && m_keys[std::size_t(side)].held == 0; }
    // Keys down that the task wants up.
    quint8 strayMask(Side side) const;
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
        qint64 shownAt = 0;     // when the task appeared
        bool inPosition = false;
        qint64 positionAt = 0;  // since when the hand has been in position (not before shownAt)
        std::unique_ptr<PacingTimer> settle;
    };
    Keys& keys(const Hand& h) { return m_keys[std::size_t(h.side)]; }

    bool mayScore(const Hand& h) const override;
    void advance(Hand& h) override;
    void appendRunEntry() override;
    RunInfo runInfo() const override;
    bool acceptsKeys(const Hand& h) const override { return h.started && !h.ended; }

    void nextTask(Hand& h);
    void drawTask(Hand& h);
    // The hand's keys changed at `at`: whether it is in position, since when, and the settle timer.
    void trackPosition(Hand& h, qint64 at);
    // Goes live if the hand has been in position long enough by `at` (the clock of m_now).
    void settleBy(Hand& h, qint64 at);
    void goLive(Hand& h, qint64 at);
    bool inPosition(const Keys& k) const { return (k.down & kAllFingers) == k.held; }
    static constexpr quint8 kAllFingers = 0x3e;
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
