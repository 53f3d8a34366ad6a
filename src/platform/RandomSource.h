#pragma once

class Clock;

#include <QtGlobal>

// Uniform numbers in [0, 1) for the task draws.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float next() = 0;
    // Said before a finger is drawn from first + span * next() (rounded down): the hand (0 left,
    // 1 right) and the finger on display (0 for none). A source that weighs fingers reads it;
    // a uniform one has no use for it.
    virtual void drawing(int hand, double first, double span, int shown)
    {
        Q_UNUSED(hand);
        Q_UNUSED(first);
        Q_UNUSED(span);
        Q_UNUSED(shown);
    }
};

// Reseeded from the clock before every draw. A counter is mixed into the seed, because two draws
// within one clock reading would otherwise repeat each other.
class ClockSeededRandom final : public RandomSource {
public:
    explicit ClockSeededRandom(const Clock& clock);
    float next() override;

private:
    const Clock& m_clock;
    quint64 m_counter = 0;
};
