#pragma once

#include "cores/exercise/ExerciseCore.h"

class RandomSource;

// The random test: each hand is asked fingers drawn from its combination, never the same finger
// twice in a row, until it has had its number of tasks.
class RandomCore final : public ExerciseCore {
    Q_OBJECT
public:
    RandomCore(ExerciseServices services, RandomSource& random, QObject* parent = nullptr);

    // A new run: counters and scores to 0, the start sound, then the first task of each hand.
    void Start() override;

    // The next task of a hand, or its end after the last one.
    void zadajlevu() { zadaj(hand(Side::Left)); }
    void zadajdesnu() { zadaj(hand(Side::Right)); }
    void SaberiLRez();
    void SaberiDRez();

    qint16 LeftTaskNumber() const { return hand(Side::Left).presented; }
    qint16 RightTaskNumber() const { return hand(Side::Right).presented; }

    // The run's log entry, without its time stamp line.
    QString entryText() const;

private:
    bool mayScore(const Hand& h) const override;
    void advance(Hand& h) override { zadaj(h); }
    void appendRunEntry() override;
    bool showsEndStatus() const override { return false; }
    RunInfo runInfo() const override;
    void zadaj(Hand& h);
    QString drawFinger(const Hand& h);

    RandomSource& m_random;
};
