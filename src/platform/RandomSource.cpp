#include "platform/RandomSource.h"

#include "platform/Clock.h"

ClockSeededRandom::ClockSeededRandom(const Clock& clock) : m_clock(clock) {}

float ClockSeededRandom::next()
{
    const auto millis = static_cast<quint64>(m_clock.msecsSinceEpoch());
    // The clock reading and the counter, mixed by splitmix64's finaliser into one draw. Seeding a
    // Mersenne twister from them instead fills 624 words on every draw: tens of microseconds on the
    // way from a key to the next finger on screen, for nothing a finger draw needs.
    quint64 z = millis + ++m_counter * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // 24 random bits give every float in [0, 1) on an even grid and never 1.0.
    return float(z >> 40) * (1.0f / 16777216.0f);
}
