#pragma once

class Clock;

#include <QtGlobal>

// Uniform numbers in [0, 1) for the task draws.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float next() = 0;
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
