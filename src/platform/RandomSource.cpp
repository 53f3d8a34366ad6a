#include "platform/RandomSource.h"

#include "platform/Clock.h"

#include <random>

ClockSeededRandom::ClockSeededRandom(const Clock& clock) : m_clock(clock) {}

float ClockSeededRandom::next()
{
    const auto millis = static_cast<quint64>(m_clock.now().toMSecsSinceEpoch());
    std::seed_seq seed{quint32(millis), quint32(millis >> 32), quint32(++m_counter), quint32(m_counter >> 32)};
    std::mt19937 generator(seed);
    // 24 random bits give every float in [0, 1) on an even grid and never 1.0.
    return float(generator() >> 8) * (1.0f / 16777216.0f);
}
