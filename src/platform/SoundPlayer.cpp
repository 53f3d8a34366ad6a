#include "platform/SoundPlayer.h"

#include <QByteArray>
#include <QFile>
#include <QLibrary>
#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#include <mmsystem.h>
#else
#include <pulse/error.h>
#include <pulse/simple.h>
#include <sndfile.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <future>
#include <thread>
#include <vector>
#endif

namespace {

// The whole file in one read: the sounds are small, and a file that vanishes or fails half-way
// gives an empty result rather than a partial sound.
QByteArray readWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Sound: cannot open %s: %s", qUtf8Printable(path), qUtf8Printable(file.errorString()));
        return {};
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        qWarning("Sound: cannot read %s: %s", qUtf8Printable(path), qUtf8Printable(file.errorString()));
        return {};
    }
    return bytes;
}

#ifdef Q_OS_WIN

class WaveOutput {
public:
    bool play(const QByteArray& bytes)
    {
        // SND_NODEFAULT: on failure the caller's beep sounds, not Windows' default sound as well.
        return PlaySoundW(reinterpret_cast<LPCWSTR>(bytes.constData()), nullptr,
                          SND_MEMORY | SND_SYNC | SND_NODEFAULT) != FALSE;
    }
};

void defaultBeep() { MessageBeep(MB_OK); }

#else

// libsndfile and PulseAudio are opened at the first sound, not at start: nothing needs them before
// the end of an exercise, and linking them loaded a dozen libraries (libsndfile's codecs, the
// PulseAudio client) before the first window. The headers still give every function its type.
struct SoundApi {
    decltype(&::sf_open_virtual) sf_open_virtual = nullptr;
    decltype(&::sf_readf_float) sf_readf_float = nullptr;
    decltype(&::sf_close) sf_close = nullptr;
    decltype(&::sf_strerror) sf_strerror = nullptr;
    decltype(&::pa_sample_spec_valid) pa_sample_spec_valid = nullptr;
    decltype(&::pa_simple_new) pa_simple_new = nullptr;
    decltype(&::pa_simple_write) pa_simple_write = nullptr;
    decltype(&::pa_simple_drain) pa_simple_drain = nullptr;
    decltype(&::pa_simple_free) pa_simple_free = nullptr;
    decltype(&::pa_strerror) pa_strerror = nullptr;
    bool loaded = false;
};

template<typename F>
bool resolve(QLibrary& library, const char* name, F& function)
{
    function = reinterpret_cast<F>(library.resolve(name));
    if (!function)
        qWarning("Sound: %s", qUtf8Printable(library.errorString()));
    return function != nullptr;
}

SoundApi loadSoundApi()
{
    SoundApi api;
    // The runtime packages' names (libsndfile1, libpulse0); they stay loaded for the program's life.
    QLibrary sndfile(QStringLiteral("sndfile"), 1);
    QLibrary pulse(QStringLiteral("pulse-simple"), 0); // libpulse's own functions come with it
    api.loaded = resolve(sndfile, "sf_open_virtual", api.sf_open_virtual)
                 && resolve(sndfile, "sf_readf_float", api.sf_readf_float) && resolve(sndfile, "sf_close", api.sf_close)
                 && resolve(sndfile, "sf_strerror", api.sf_strerror)
                 && resolve(pulse, "pa_sample_spec_valid", api.pa_sample_spec_valid)
                 && resolve(pulse, "pa_simple_new", api.pa_simple_new)
                 && resolve(pulse, "pa_simple_write", api.pa_simple_write)
                 && resolve(pulse, "pa_simple_drain", api.pa_simple_drain)
                 && resolve(pulse, "pa_simple_free", api.pa_simple_free)
                 && resolve(pulse, "pa_strerror", api.pa_strerror);
    return api;
}

const SoundApi& soundApi()
{
    static const SoundApi api = loadSoundApi();
    return api;
}

// libsndfile reads from the bytes already in memory.
struct MemoryFile {
    const QByteArray& bytes;
    sf_count_t position = 0;
};

sf_count_t size(const MemoryFile& file) { return static_cast<sf_count_t>(file.bytes.size()); }

sf_count_t memoryLength(void* data) { return size(*static_cast<MemoryFile*>(data)); }

sf_count_t memorySeek(sf_count_t offset, int whence, void* data)
{
    auto* file = static_cast<MemoryFile*>(data);
    const sf_count_t base = whence == SEEK_CUR ? file->position : whence == SEEK_END ? size(*file) : 0;
    const sf_count_t target = base + offset;
    if (target < 0 || target > size(*file))
        return -1;
    file->position = target;
    return target;
}

sf_count_t memoryRead(void* destination, sf_count_t count, void* data)
{
    auto* file = static_cast<MemoryFile*>(data);
    const sf_count_t n = std::min(count, size(*file) - file->position);
    if (n <= 0)
        return 0;
    std::memcpy(destination, file->bytes.constData() + file->position, static_cast<std::size_t>(n));
    file->position += n;
    return n;
}

sf_count_t memoryWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t memoryTell(void* data) { return static_cast<MemoryFile*>(data)->position; }

struct Decoded {
    pa_sample_spec layout{};
    std::vector<float> samples; // interleaved
};

// Any format libsndfile knows, as float samples at the file's own rate and channel count.
bool decode(const SoundApi& api, const QByteArray& bytes, Decoded& out)
{
    SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
    MemoryFile memory{bytes};
    SF_INFO info{};
    std::unique_ptr<SNDFILE, decltype(api.sf_close)> file(api.sf_open_virtual(&io, SFM_READ, &info, &memory),
                                                          api.sf_close);
    if (!file) {
        qWarning("Sound: not a sound file libsndfile reads: %s", api.sf_strerror(nullptr));
        return false;
    }
    out.layout.format = PA_SAMPLE_FLOAT32NE;
    out.layout.rate = static_cast<std::uint32_t>(info.samplerate);
    out.layout.channels = static_cast<std::uint8_t>(info.channels);
    if (info.channels <= 0 || info.channels > static_cast<int>(PA_CHANNELS_MAX) || info.samplerate <= 0
        || !api.pa_sample_spec_valid(&out.layout) || info.frames <= 0) {
        qWarning("Sound: unplayable layout (%d channels, %d Hz, %lld frames)", info.channels, info.samplerate,
                 static_cast<long long>(info.frames));
        return false;
    }
    out.samples.resize(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
    // A truncated file yields fewer frames than its header claims: play what is there.
    const sf_count_t frames = api.sf_readf_float(file.get(), out.samples.data(), info.frames);
    if (frames <= 0) {
        qWarning("Sound: no samples could be read: %s", api.sf_strerror(file.get()));
        return false;
    }
    out.samples.resize(static_cast<std::size_t>(frames) * static_cast<std::size_t>(info.channels));
    return true;
}

// Plays to the end, or fails: false when there is no server or it dies or fails mid-sound.
bool stream(const SoundApi& api, const Decoded& sound)
{
    // The server comes from the usual places (PULSE_SERVER, client.conf). With none, this fails at
    // once; if the server dies later, write and drain return with an error instead of blocking.
    int error = 0;
    std::unique_ptr<pa_simple, decltype(api.pa_simple_free)> connection(
        api.pa_simple_new(nullptr, "Velmora", PA_STREAM_PLAYBACK, nullptr, "End of exercise", &sound.layout, nullptr,
                          nullptr, &error),
        api.pa_simple_free);
    if (!connection) {
        qWarning("Sound: no sound server: %s", api.pa_strerror(error));
        return false;
    }
    if (api.pa_simple_write(connection.get(), sound.samples.data(), sound.samples.size() * sizeof(float), &error) < 0
        || api.pa_simple_drain(connection.get(), &error) < 0) {
        qWarning("Sound: playback broke off: %s", api.pa_strerror(error));
        return false;
    }
    return true;
}

// A server that is alive but stopped (frozen, deadlocked) never answers, and the simple API has
// no timeout: write or drain would block for good. So the stream runs on a thread of its own,
// and the caller waits no longer than the sound's length plus a margin for connecting, for an
// idle sink to wake up and for the device's latency. A thread left waiting on such a server is abandoned; while it waits,
// later sounds go straight to the beep rather than leave more threads behind.
class WaveOutput {
public:
    bool play(const QByteArray& bytes)
    {
        if (m_stalled.valid() && m_stalled.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            qWarning("Sound: the sound server still has not answered");
            return false;
        }
        m_stalled = {};

        const SoundApi& api = soundApi();
        if (!api.loaded)
            return false;
        auto sound = std::make_shared<Decoded>();
        if (!decode(api, bytes, *sound))
            return false;
        const double seconds = static_cast<double>(sound->samples.size()) / sound->layout.channels / sound->layout.rate;

        std::promise<bool> played;
        std::future<bool> result = played.get_future();
        std::thread([&api, sound, played = std::move(played)]() mutable { played.set_value(stream(api, *sound)); })
            .detach();
        if (result.wait_for(std::chrono::duration<double>(seconds) + Margin) == std::future_status::ready)
            return result.get();
        qWarning("Sound: the sound server stopped answering");
        m_stalled = std::move(result);
        return false;
    }

private:
    static constexpr std::chrono::milliseconds Margin{2000};
    std::future<bool> m_stalled;
};

void defaultBeep()
{
    std::fputs("\a", stderr);
    std::fflush(stderr);
}

#endif

class SystemSoundPlayer final : public SoundPlayer {
public:
    explicit SystemSoundPlayer(std::function<void()> beep) : m_beep(std::move(beep)) {}

    // A sound that could not be played to its end is replaced by the beep, so the end of an
    // exercise is always heard.
    void play(const QString& path) override
    {
        const QByteArray bytes = readWhole(path);
        if (bytes.isEmpty() || !m_output.play(bytes))
            m_beep();
    }

private:
    std::function<void()> m_beep;
    WaveOutput m_output;
};

} // namespace

std::unique_ptr<SoundPlayer> createSystemSoundPlayer(std::function<void()> beep)
{
    if (!beep)
        beep = defaultBeep;
    return std::make_unique<SystemSoundPlayer>(std::move(beep));
}
