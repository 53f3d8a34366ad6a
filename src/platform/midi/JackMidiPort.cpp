#include "platform/midi/JackMidiPort.h"

#include <algorithm>
#include <cerrno>
#include <chrono>

#include <jack/jack.h>
#include <jack/midiport.h>

JackMidiPort::~JackMidiPort()
{
    close();
}

bool JackMidiPort::open(const QString& clientName, const QString& sourcePort, Handler handler, Gone gone)
{
    close();
    m_gone = false;
    m_anchored = false;
    m_clock.reset();
    m_handler = std::move(handler);
    m_onGone = std::move(gone);
    jack_status_t status{};
    m_client = jack_client_open(clientName.toUtf8().constData(), JackNoStartServer, &status);
    if (!m_client) {
        m_error = QStringLiteral("No JACK server answered (status 0x%1).").arg(unsigned(status), 0, 16);
        return false;
    }
    jack_on_info_shutdown(
        m_client,
        [](jack_status_t, const char*, void* self) {
            auto* port = static_cast<JackMidiPort*>(self);
            port->m_gone = true;
            if (port->m_onGone)
                port->m_onGone();
        },
        this);
    m_port = jack_port_register(m_client, "MIDI in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    if (!m_port || jack_set_process_callback(m_client, &JackMidiPort::process, this) != 0
        || jack_activate(m_client) != 0) {
        m_error = QStringLiteral("JACK refused a MIDI input port.");
        close();
        return false;
    }
    const int connected = jack_connect(m_client, sourcePort.toUtf8().constData(), jack_port_name(m_port));
    if (connected != 0 && connected != EEXIST) {
        m_error = QStringLiteral("JACK could not connect %1.").arg(sourcePort);
        close();
        return false;
    }
    m_error.clear();
    return true;
}

QString JackMidiPort::portName() const
{
    return m_port ? QString::fromUtf8(jack_port_name(m_port)) : QString();
}

void JackMidiPort::close()
{
    if (!m_client)
        return;
    if (!m_gone.load()) {
        jack_deactivate(m_client);
        jack_client_close(m_client);
    }
    m_client = nullptr;
    m_port = nullptr;
}

int JackMidiPort::process(unsigned frames, void* self)
{
    auto* port = static_cast<JackMidiPort*>(self);
    void* buffer = jack_port_get_buffer(port->m_port, frames);
    const jack_nframes_t periodStart = jack_last_frame_time(port->m_client);
    // Frames counted at the sample rate from the first period are exact; the moment a period is
    // processed jitters by tens of microseconds (milliseconds on a loaded machine). The passage
    // clock takes the notes' intervals from the first and their place on the monotonic clock from
    // the second.
    if (!port->m_anchored) {
        port->m_frames = 0;
        port->m_rate = std::max<qint64>(1, jack_get_sample_rate(port->m_client));
        port->m_anchored = true;
    } else {
        port->m_frames += jack_nframes_t(periodStart - port->m_lastPeriod);
    }
    port->m_lastPeriod = periodStart;
    const jack_nframes_t count = jack_midi_get_event_count(buffer);
    if (count == 0)
        return 0;
    // The period's end as the monotonic clock sees it: now, as the period is processed (its events
    // came in during the period just past, so none is placed after the program heard of it). Not
    // JACK's own frames-to-time: its clock is another one (CLOCK_MONOTONIC_RAW on Linux, hundreds
    // of milliseconds from the monotonic clock after hours), and its estimate of a period's start
    // was seen to jump by a tenth of a second on the dummy driver.
    const qint64 periodEndUs
        = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
    for (jack_nframes_t i = 0; i < count; ++i) {
        jack_midi_event_t event;
        if (jack_midi_event_get(&event, buffer, i) != 0)
            continue;
        const jack_nframes_t frame = periodStart + event.time;
        const qint64 exactUs = (port->m_frames + event.time) * 1000000 / port->m_rate;
        const qint64 us = port->m_clock.place(exactUs, periodEndUs - qint64(frames - event.time) * 1000000 / port->m_rate);
        port->m_handler(event.buffer, event.size, frame, us);
    }
    return 0;
}
