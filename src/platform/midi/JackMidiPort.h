#pragma once

#include "platform/midi/PassageClock.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <cstddef>
#include <functional>

struct _jack_client;
struct _jack_port;

// A JACK client with one MIDI input port, connected to one source port. Each message is handed on
// with the time JACK knows it by: the frame it sits at within its period
// (last frame time + the event's offset) and that frame on the system's monotonic clock in
// microseconds, the notes of one passage of playing a whole number of frames apart (exact to the
// sample; see PassageClock). RtMidi's JACK input drops the offset and stamps the whole period with
// one time.
class JackMidiPort {
public:
    // Called on JACK's real-time thread with the message's bytes, valid for the call only: copy
    // what is needed and return, without allocating or taking a lock (see JackEventQueue).
    using Handler = std::function<void(const unsigned char* bytes, std::size_t size, quint32 frame, qint64 microseconds)>;
    // Called on libjack's thread when the server goes away.
    using Gone = std::function<void()>;

    JackMidiPort() = default;
    JackMidiPort(const JackMidiPort&) = delete;
    JackMidiPort& operator=(const JackMidiPort&) = delete;
    ~JackMidiPort();

    // Opens the client, registers the port and connects the source to it; false and error() when
    // any of it fails (nothing is left open then).
    bool open(const QString& clientName, const QString& sourcePort, Handler handler, Gone gone = {});
    QString error() const { return m_error; }
    bool isOpen() const { return m_client != nullptr; }
    // The client's own port, "client:port".
    QString portName() const;
    // Closes the client; after its server has gone the client is libjack's to free and is only
    // let go of (closing it then crashes).
    void close();
    bool serverGone() const { return m_gone.load(); }

private:
    static int process(unsigned frames, void* self);

    _jack_client* m_client = nullptr;
    _jack_port* m_port = nullptr;
    Handler m_handler;
    Gone m_onGone;
    std::atomic<bool> m_gone{false};
    // Touched only on JACK's thread once the client is active.
    bool m_anchored = false;
    quint32 m_lastPeriod = 0;
    qint64 m_frames = 0;  // from the first period, unwrapped
    PassageClock m_clock;
    qint64 m_rate = 48000;
    QString m_error;
};
