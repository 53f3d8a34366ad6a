#include "MidiSender.h"

#include <algorithm>
#include <cstring>

#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>

#include <chrono>
#include <thread>

namespace {
constexpr std::size_t kRingBytes = 1 << 16;
constexpr std::size_t kMaxMessage = 255;
} // namespace

MidiSender::~MidiSender()
{
    close();
}

bool MidiSender::open(const std::string& clientName, const std::string& portName, std::string& error)
{
    close();
    jack_status_t status{};
    m_client = jack_client_open(clientName.c_str(), JackNoStartServer, &status);
    if (!m_client) {
        error = "no JACK server (status " + std::to_string(int(status)) + ")";
        return false;
    }
    m_serverGone = false;
    jack_on_shutdown(
        m_client, [](void* self) { static_cast<MidiSender*>(self)->m_serverGone = true; }, this);
    m_ring = jack_ringbuffer_create(kRingBytes);
    m_port = jack_port_register(m_client, portName.c_str(), JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    if (!m_ring || !m_port || jack_set_process_callback(m_client, &MidiSender::process, this) != 0
        || jack_activate(m_client) != 0) {
        error = "could not set up the JACK client";
        close();
        return false;
    }
    return true;
}

void MidiSender::close()
{
    if (m_client) {
        // A stopped server's clients are libjack's to free; closing one then crashes.
        if (!m_serverGone.load()) {
            jack_deactivate(m_client);
            jack_client_close(m_client);
        }
        m_client = nullptr;
        m_port = nullptr;
    }
    if (m_ring) {
        jack_ringbuffer_free(m_ring);
        m_ring = nullptr;
    }
}

std::string MidiSender::portName() const
{
    return m_port ? jack_port_name(m_port) : std::string();
}

bool MidiSender::connectTo(const std::string& inputPort)
{
    return m_client && jack_connect(m_client, jack_port_name(m_port), inputPort.c_str()) == 0;
}

int MidiSender::connectionCount() const
{
    return m_port ? jack_port_connected(m_port) : 0;
}

bool MidiSender::waitConnected(int timeoutMs) const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (connectionCount() == 0) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

bool MidiSender::send(const std::vector<std::uint8_t>& bytes)
{
    return queue(bytes, false, 0);
}

bool MidiSender::sendAt(std::uint32_t frame, const std::vector<std::uint8_t>& bytes)
{
    return queue(bytes, true, frame);
}

bool MidiSender::sendTwice(const std::vector<std::uint8_t>& bytes)
{
    if (!m_client)
        return false;
    // Two periods ahead, so neither copy is late and each keeps its own frame.
    const std::uint32_t period = jack_get_buffer_size(m_client);
    const std::uint32_t first = frameNow() + 2 * period;
    return sendAt(first, bytes) && sendAt(first + period, bytes);
}

std::uint32_t MidiSender::frameNow() const
{
    return m_client ? jack_frame_time(m_client) : 0;
}

std::int64_t MidiSender::frameToMicroseconds(std::uint32_t frame) const
{
    return m_client ? std::int64_t(jack_frames_to_time(m_client, frame)) : 0;
}

bool MidiSender::queue(const std::vector<std::uint8_t>& bytes, bool atFrame, std::uint32_t frame)
{
    if (!m_ring || bytes.empty() || bytes.size() > kMaxMessage
        || jack_ringbuffer_write_space(m_ring) < bytes.size() + kHeader)
        return false;
    // One write of header and bytes: the process thread never sees half a message. The header:
    // length, whether a frame is given, the frame.
    std::vector<char> record(bytes.size() + kHeader);
    record[0] = char(bytes.size());
    record[1] = char(atFrame ? 1 : 0);
    std::memcpy(record.data() + 2, &frame, sizeof frame);
    std::copy(bytes.begin(), bytes.end(), record.begin() + kHeader);
    return jack_ringbuffer_write(m_ring, record.data(), record.size()) == record.size();
}

bool MidiSender::drain(int timeoutMs) const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (m_ring && jack_ringbuffer_read_space(m_ring) > 0) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

int MidiSender::process(unsigned frames, void* self)
{
    auto* sender = static_cast<MidiSender*>(self);
    void* buffer = jack_port_get_buffer(sender->m_port, frames);
    jack_midi_clear_buffer(buffer);
    const jack_nframes_t periodStart = jack_last_frame_time(sender->m_client);
    jack_nframes_t lastOffset = 0;
    char header[kHeader];
    while (jack_ringbuffer_peek(sender->m_ring, header, kHeader) == kHeader) {
        const std::size_t length = std::uint8_t(header[0]);
        if (jack_ringbuffer_read_space(sender->m_ring) < length + kHeader)
            break;
        jack_nframes_t offset = lastOffset;
        if (header[1]) {
            std::uint32_t frame = 0;
            std::memcpy(&frame, header + 2, sizeof frame);
            const std::int32_t ahead = std::int32_t(frame - periodStart);  // wraps like JACK's frames
            if (ahead >= std::int32_t(frames))
                break;  // a later period's; everything queued after it waits too
            // A frame already past goes out at once: only a late caller makes it so.
            offset = std::max(lastOffset, jack_nframes_t(std::max(ahead, 0)));
        }
        jack_midi_data_t* event = jack_midi_event_reserve(buffer, offset, length);
        if (!event)
            break; // the period's buffer is full: the rest go next period
        lastOffset = offset;
        jack_ringbuffer_read_advance(sender->m_ring, kHeader);
        jack_ringbuffer_read(sender->m_ring, reinterpret_cast<char*>(event), length);
    }
    return 0;
}
