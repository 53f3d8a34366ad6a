#pragma once

#include "platform/MidiInput.h"
#include "platform/midi/JackMidiPort.h"
#include "platform/midi/PassageClock.h"

#include <QElapsedTimer>
#include <QTimer>

#include <atomic>
#include <memory>

class RtMidiIn;
struct _jack_client;

// The system's MIDI sources: the ALSA sequencer through RtMidi (asked for by name: a default RtMidi
// input gives up when the ALSA sequencer is missing, even with JACK running), Windows' MIDI devices
// where the program is built there, and JACK through a client of our own (JackMidiPort), which
// keeps the frame each note was played at.
//
// RtMidi calls back on the MIDI system's own thread; each message is handed to this object's
// thread with a queued call and nothing else is touched there. JACK's real-time thread only copies
// into a lock-free ring (JackEventQueue), which this object's thread drains when woken.
//
// Neither a pulled plug nor a stopped JACK server is reported to an open RtMidi input: its
// messages just stop. A source being followed is therefore watched: JACK through a client of its
// own that hears of ports coming and going and of the server shutting down, the ALSA sequencer by
// listing its ports once a second. Nothing of this runs while no source is chosen.
class SystemMidiInput final : public MidiInput {
    Q_OBJECT
public:
    explicit SystemMidiInput(QObject* parent = nullptr);
    ~SystemMidiInput() override;

    MidiListing listSources() override;
    void follow(const MidiSource& source) override;
    bool isOpen() const override { return m_in != nullptr || m_jackIn != nullptr; }

private:
    void check();
    bool sourcePresent(const MidiSource& source);
    bool open(const MidiSource& source);
    void close();
    void settleParked(bool now = false);
    void discard(std::unique_ptr<RtMidiIn>& in, bool jack);
    void discard(std::unique_ptr<JackMidiPort>& in);
    void deliver(const QByteArray& message, qint64 stampMs, qint64 timeUs);
    bool jackWatch();
    void dropJackWatch();
    QList<MidiSource> jackSources();
    QList<MidiSource> alsaSources(bool* answered);
    static void onMessage(double, std::vector<unsigned char>* bytes, void* self);

    MidiSource m_wanted;
    MidiSource m_openSource;
    std::unique_ptr<RtMidiIn> m_in;
    std::unique_ptr<RtMidiIn> m_alsaProbe;
    // A JACK input whose port vanished while its server still seemed up: closed or abandoned a
    // watch tick later, once a dying server has had time to say so.
    std::unique_ptr<RtMidiIn> m_parked;
    // JACK sources are read by a client of our own, which keeps each event's frame.
    std::unique_ptr<JackMidiPort> m_jackIn;
    std::unique_ptr<JackMidiPort> m_parkedJack;
    QElapsedTimer m_parkedFor;
    _jack_client* m_jack = nullptr;
    std::atomic<bool> m_jackGone{false};
    QElapsedTimer m_sinceJackGone;
    std::atomic<quint64> m_generation{0};
    // Touched only on RtMidi's thread, and before its callback is set.
    DeltaClock m_deltaClock;
    QTimer m_watch;
};
