#include "MidiSender.h"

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
    if (!m_ring || bytes.empty() || bytes.size() > kMaxMessage
        || jack_ringbuffer_write_space(m_ring) < bytes.size() + 1)
        return false;
    // One write of length and bytes: the process thread never sees half a message.
    std::vector<char> record(bytes.size() + 1);
    record[0] = char(bytes.size());
    std::copy(bytes.begin(), bytes.end(), record.begin() + 1);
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
    unsigned char length = 0;
    while (jack_ringbuffer_peek(sender->m_ring, reinterpret_cast<char*>(&length), 1) == 1
           && jack_ringbuffer_read_space(sender->m_ring) >= std::size_t(length) + 1) {
        jack_midi_data_t* event = jack_midi_event_reserve(buffer, 0, length);
        if (!event)
            break; // the period's buffer is full: the rest go next period
        jack_ringbuffer_read_advance(sender->m_ring, 1);
        jack_ringbuffer_read(sender->m_ring, reinterpret_cast<char*>(event), length);
    }
    return 0;
}
