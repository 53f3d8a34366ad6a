#pragma once

// A MIDI keyboard for tests: a JACK client with one MIDI output port that plays the notes it is
// given, in order, at the next JACK period. Plain libjack, no Qt, so the bench and the tests can
// use it from any thread.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include <jack/ringbuffer.h>
#include <jack/types.h>

class MidiSender {
public:
    MidiSender() = default;
    MidiSender(const MidiSender&) = delete;
    MidiSender& operator=(const MidiSender&) = delete;
    ~MidiSender();

    // On the JACK server the environment names (JACK_DEFAULT_SERVER); never starts one.
    bool open(const std::string& clientName, const std::string& portName, std::string& error);
    void close();
    bool isOpen() const { return m_client != nullptr; }
    // "client:port", as a MIDI source is named in JACK.
    std::string portName() const;

    bool connectTo(const std::string& inputPort);
    // Waits until some input listens to the output port.
    bool waitConnected(int timeoutMs) const;
    int connectionCount() const;

    bool send(const std::vector<std::uint8_t>& bytes);
    // At an exact frame of the server's clock (jack_frame_time), in the order queued; a frame
    // already past goes at the next period's start.
    bool sendAt(std::uint32_t frame, const std::vector<std::uint8_t>& bytes);
    std::uint32_t frameNow() const;
    // A frame on the server's microsecond clock, as JACK converts it.
    std::int64_t frameToMicroseconds(std::uint32_t frame) const;
    // The message at a frame a little ahead and again exactly one period after it: how a JACK
    // server restarted under a keyboard that stayed connected was seen to deliver every event.
    bool sendTwice(const std::vector<std::uint8_t>& bytes);
    bool noteOn(int note, int velocity) { return send({0x90, std::uint8_t(note), std::uint8_t(velocity)}); }
    bool noteOff(int note) { return send({0x80, std::uint8_t(note), 0}); }
    // Waits until every message sent so far has left in a JACK period.
    bool drain(int timeoutMs) const;

private:
    static int process(unsigned frames, void* self);
    bool queue(const std::vector<std::uint8_t>& bytes, bool atFrame, std::uint32_t frame);
    static constexpr std::size_t kHeader = 6;

    jack_client_t* m_client = nullptr;
    jack_port_t* m_port = nullptr;
    jack_ringbuffer_t* m_ring = nullptr;
    std::atomic<bool> m_serverGone{false};
};
