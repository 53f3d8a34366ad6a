#include "platform/ClickStream.h"

#include <QLibrary>

#include <chrono>
#include <cmath>
#include <numbers>
#include <vector>

#ifndef Q_OS_WIN
#include <pulse/simple.h>
#include <pulse/error.h>
#endif

namespace {

qint64 monotonicMicroseconds()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

#ifndef Q_OS_WIN
// Opened at the first click, as the sound player does: nothing before needs the libraries.
struct PulseApi {
    decltype(&::pa_simple_new) simpleNew = nullptr;
    decltype(&::pa_simple_write) write = nullptr;
    decltype(&::pa_simple_get_latency) latency = nullptr;
    decltype(&::pa_simple_free) free = nullptr;
    decltype(&::pa_strerror) strerror = nullptr;
    bool loaded = false;
};

const PulseApi& pulse()
{
    static const PulseApi api = [] {
        PulseApi a;
        QLibrary library(QStringLiteral("pulse-simple"), 0);
        a.simpleNew = reinterpret_cast<decltype(a.simpleNew)>(library.resolve("pa_simple_new"));
        a.write = reinterpret_cast<decltype(a.write)>(library.resolve("pa_simple_write"));
        a.latency = reinterpret_cast<decltype(a.latency)>(library.resolve("pa_simple_get_latency"));
        a.free = reinterpret_cast<decltype(a.free)>(library.resolve("pa_simple_free"));
        a.strerror = reinterpret_cast<decltype(a.strerror)>(library.resolve("pa_strerror"));
        a.loaded = a.simpleNew && a.write && a.latency && a.free && a.strerror;
        return a;
    }();
    return api;
}
#endif

} // namespace

struct ClickStream::Connection {
#ifndef Q_OS_WIN
    pa_simple* stream = nullptr;
#endif
};

ClickStream::ClickStream() = default;

ClickStream::~ClickStream()
{
    stop();
}

std::vector<float> ClickStream::clickSamples(int rate, bool accent)
{
    // A short wooden tick: a sine burst with a fast decay, 15 ms long; the bar's first beat higher.
    const double frequency = accent ? 2000.0 : 1400.0;
    const int length = rate * 15 / 1000;
    std::vector<float> samples(std::size_t(std::max(length, 1)));
    for (int i = 0; i < length; ++i) {
        const double t = double(i) / rate;
        samples[std::size_t(i)] = float(0.6 * std::sin(2 * std::numbers::pi * frequency * t) * std::exp(-t * 300.0));
    }
    return samples;
}

bool ClickStream::start(const Plan& plan)
{
    stop();
#ifdef Q_OS_WIN
    Q_UNUSED(plan);
    m_error = QStringLiteral("The click is not made on this system yet.");
    return false;
#else
    const PulseApi& api = pulse();
    if (!api.loaded) {
        m_error = QStringLiteral("PulseAudio's client library is missing.");
        return false;
    }
    m_plan = plan;
    pa_sample_spec spec{PA_SAMPLE_FLOAT32LE, std::uint32_t(plan.rate), 1};
    // 60 ms ahead of the speaker: short enough for the first click to come soon after Start, long
    // enough that a busy machine does not let the server run dry (20 ms did, now and then, on two
    // loaded cores, and each time the server's silence moved every later click).
    const std::uint32_t bytes = std::uint32_t(plan.rate * 60 / 1000 * sizeof(float));
    pa_buffer_attr attr{std::uint32_t(-1), bytes, std::uint32_t(-1), std::uint32_t(-1), std::uint32_t(-1)};
    int error = 0;
    auto connection = std::make_unique<Connection>();
    connection->stream = api.simpleNew(nullptr, "Velmora", PA_STREAM_PLAYBACK, nullptr, "Click", &spec, nullptr, &attr, &error);
    if (!connection->stream) {
        m_error = QString::fromUtf8(api.strerror(error));
        return false;
    }
    m_connection = std::move(connection);
    m_stop = false;
    m_written = 0;
    m_streamStartUs = 0;
    m_thread = std::thread([this] { run(); });
    return true;
#endif
}

void ClickStream::stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
#ifndef Q_OS_WIN
    if (m_connection && m_connection->stream)
        pulse().free(m_connection->stream);
#endif
    m_connection.reset();
}

qint64 ClickStream::clickTimeUs(int k) const
{
    const qint64 start = m_streamStartUs.load();
    if (start == 0)
        return 0;
    return start + clickFrame(k) * 1000000 / m_plan.rate;
}

void ClickStream::run()
{
#ifndef Q_OS_WIN
    const PulseApi& api = pulse();
    const std::vector<float> tick = clickSamples(m_plan.rate, false);
    const std::vector<float> accent = clickSamples(m_plan.rate, true);
    const qint64 block = m_plan.rate / 200;  // 5 ms a write
    std::vector<float> buffer(std::size_t(block), 0.0f);
    qint64 position = 0;
    while (!m_stop.load()) {
        std::fill(buffer.begin(), buffer.end(), 0.0f);
        // Every click that sounds within this block, from its own frame on.
        const qint64 end = position + block;
        qint64 k = position <= m_plan.firstClickFrame
                       ? 0
                       : (position - m_plan.firstClickFrame - qint64(tick.size())) / m_plan.beatFrames;
        for (k = std::max<qint64>(k, 0);; ++k) {
            const qint64 at = clickFrame(int(k));
            if (at >= end)
                break;
            const std::vector<float>& sound = m_plan.accentEvery > 0 && k % m_plan.accentEvery == 0 ? accent : tick;
            for (qint64 f = std::max(position, at); f < std::min(end, at + qint64(sound.size())); ++f)
                buffer[std::size_t(f - position)] += sound[std::size_t(f - at)];
        }
        int error = 0;
        if (api.write(m_connection->stream, buffer.data(), buffer.size() * sizeof(float), &error) < 0)
            break;
        position = end;
        m_written = position;
        // The frame written last is heard `latency` from now: the stream's first frame was heard
        // (or will be) that much earlier than the written frames' length. Taken once the stream
        // has run a while, so the server's buffer is as full as it stays.
        if (m_streamStartUs.load() == 0 && position >= m_plan.rate / 10) {
            const pa_usec_t latency = api.latency(m_connection->stream, &error);
            const qint64 now = monotonicMicroseconds();
            m_streamStartUs = now + qint64(latency) - position * 1000000 / m_plan.rate;
        }
    }
#endif
}
