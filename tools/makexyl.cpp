// XYL.WAV, the sound that ends an exercise: one strike of a mallet on a wooden bar, pitched at A5
// and lasting 0.7 s. A struck bar rings in a few partials that are not harmonics of each other;
// xylophone bars are undercut so the second mode lands near the twelfth (3x), while the higher
// modes stay inharmonic, and the higher a mode, the faster it dies away. The sound is the sum of
// those partials, each an exponentially decaying sine starting at zero phase, plus a slower copy
// of the fundamental for the resonator tube under the bar, plus a 1.5 ms burst of softened noise
// for the felt mallet's contact click. A short fade-out ends it at silence, and it is scaled so
// its peak sits 3 dB under full scale. The noise comes from a fixed-seed generator, so every
// build writes the same bytes. Output: 44.1 kHz, 16-bit PCM, mono, written by hand as RIFF/WAVE.
//
// Usage: makexyl OUTPUT.WAV

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int SampleRate = 44100;
constexpr double Seconds = 0.70;
constexpr double Fundamental = 880.0; // A5
constexpr double PeakLevel = 0.708;   // -3 dBFS
constexpr double FadeInSeconds = 0.0005;
constexpr double FadeOutSeconds = 0.06;

struct Partial {
    double ratio;     // frequency relative to the fundamental
    double amplitude; // relative, before the final scaling
    double decay;     // time constant, seconds
};

constexpr std::array<Partial, 5> Partials{{
    {1.000, 1.00, 0.180},  // the bar's first mode
    {1.000, 0.30, 0.380},  // the resonator tube keeps the fundamental ringing longer
    {3.010, 0.42, 0.070},  // tuned mode, slightly sharp as on a real bar
    {6.270, 0.16, 0.032},  // untuned upper modes: the woody colour, gone within 0.1 s
    {10.130, 0.07, 0.016},
}};

constexpr double ClickSeconds = 0.0015;
constexpr double ClickLevel = 0.35;
constexpr double ClickSmoothing = 0.35; // one-pole low-pass coefficient: a felt, not a hard, mallet

// A small linear congruential generator: the click must be the same in every build.
class Noise {
public:
    double next()
    {
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<double>(m_state >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    }

private:
    std::uint32_t m_state = 20260305u;
};

std::vector<double> strike()
{
    const auto count = static_cast<std::size_t>(std::lround(Seconds * SampleRate));
    std::vector<double> out(count, 0.0);
    const double twoPi = 2.0 * std::numbers::pi;

    for (const Partial& p : Partials) {
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / SampleRate;
            out[i] += p.amplitude * std::exp(-t / p.decay) * std::sin(twoPi * p.ratio * Fundamental * t);
        }
    }

    Noise noise;
    double smoothed = 0.0;
    const auto clickCount = static_cast<std::size_t>(ClickSeconds * SampleRate);
    for (std::size_t i = 0; i < clickCount; ++i) {
        smoothed += ClickSmoothing * (noise.next() - smoothed);
        const double window = 0.5 - 0.5 * std::cos(twoPi * static_cast<double>(i) / static_cast<double>(clickCount));
        out[i] += ClickLevel * window * smoothed;
    }

    // Raised-cosine edges: no step at the start, and the end reaches exact silence.
    const auto fadeIn = static_cast<std::size_t>(FadeInSeconds * SampleRate);
    for (std::size_t i = 0; i < fadeIn; ++i)
        out[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(fadeIn));
    const auto fadeOut = static_cast<std::size_t>(FadeOutSeconds * SampleRate);
    for (std::size_t i = 0; i < fadeOut; ++i)
        out[count - 1 - i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(fadeOut));

    double peak = 0.0;
    for (double v : out)
        peak = std::max(peak, std::abs(v));
    for (double& v : out)
        v *= PeakLevel / peak;
    return out;
}

void putLE(std::string& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xffu));
}

std::string wave(const std::vector<double>& samples)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string bytes;
    bytes += "RIFF";
    putLE(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    putLE(bytes, 16, 4);
    putLE(bytes, 1, 2); // PCM
    putLE(bytes, 1, 2); // mono
    putLE(bytes, SampleRate, 4);
    putLE(bytes, SampleRate * 2, 4); // bytes per second
    putLE(bytes, 2, 2);              // bytes per frame
    putLE(bytes, 16, 2);             // bits per sample
    bytes += "data";
    putLE(bytes, dataBytes, 4);
    for (double v : samples) {
        const auto s = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
        putLE(bytes, static_cast<std::uint16_t>(s), 2);
    }
    return bytes;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.WAV\n", argv[0]);
        return 2;
    }
    const std::string bytes = wave(strike());
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "makexyl: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
