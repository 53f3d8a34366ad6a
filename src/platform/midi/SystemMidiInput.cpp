#include "platform/midi/SystemMidiInput.h"

#include "platform/midi/JackEventQueue.h"


#include <QFileInfo>

#include <chrono>
#include <QLoggingCategory>

#include <RtMidi.h>

#ifndef Q_OS_WIN
#include <jack/jack.h>
#include <jack/midiport.h>
#endif

Q_LOGGING_CATEGORY(lcMidi, "velmora.midi", QtWarningMsg)

namespace {

const QString kJack = QStringLiteral("JACK");
#ifdef Q_OS_WIN
const QString kPolled = QStringLiteral("Windows");
constexpr RtMidi::Api kPolledApi = RtMidi::WINDOWS_MM;
#else
const QString kPolled = QStringLiteral("ALSA");
constexpr RtMidi::Api kPolledApi = RtMidi::LINUX_ALSA;
#endif
const char* const kClientName = "Velmora";
const char* const kPortName = "MIDI in";
constexpr int kWatchIntervalMs = 1000;

// Without a sequencer device, opening the ALSA sequencer fails and ALSA says so on stderr each
// time: look before asking.
bool polledSystemPresent()
{
#ifdef Q_OS_WIN
    return true;
#else
    return QFileInfo::exists(QStringLiteral("/dev/snd/seq"));
#endif
}

// Errors go to this instead of being thrown; the caller checks the flag it points at.
void noteError(RtMidiError::Type type, const std::string& text, void* failed)
{
    if (type == RtMidiError::WARNING || type == RtMidiError::DEBUG_WARNING) {
        qCDebug(lcMidi) << text.c_str();
        return;
    }
    qCInfo(lcMidi) << text.c_str();
    *static_cast<bool*>(failed) = true;
}

#ifndef Q_OS_WIN
// libjack reports a missing server (asked once a second while a chosen source is away) on
// stderr; the program says what matters in its own words.
void quietJack(const char* text)
{
    qCDebug(lcMidi) << text;
}
#endif

} // namespace

SystemMidiInput::SystemMidiInput(QObject* parent) : MidiInput(parent)
{
#ifndef Q_OS_WIN
    // A lost server must not be replaced by one this program starts.
    if (!qEnvironmentVariableIsSet("JACK_NO_START_SERVER"))
        qputenv("JACK_NO_START_SERVER", "1");
    jack_set_error_function(&quietJack);
    jack_set_info_function(&quietJack);
#endif
    m_watch.setInterval(kWatchIntervalMs);
    connect(&m_watch, &QTimer::timeout, this, &SystemMidiInput::check);
}

SystemMidiInput::~SystemMidiInput()
{
    ++m_generation;
    discard(m_in, m_openSource.system == kJack);
    discard(m_parked, true);
    discard(m_jackIn);
    discard(m_parkedJack);
    dropJackWatch();
}

QList<MidiSource> SystemMidiInput::alsaSources(bool* answered)
{
    *answered = false;
    QList<MidiSource> sources;
    if (!polledSystemPresent())
        return sources;
    try {
        if (!m_alsaProbe) {
            m_alsaProbe = std::make_unique<RtMidiIn>(kPolledApi, "Velmora watch");
            static bool ignored = false;
            m_alsaProbe->setErrorCallback(&noteError, &ignored);
        }
        const unsigned count = m_alsaProbe->getPortCount();
        for (unsigned i = 0; i < count; ++i) {
            const QString name = QString::fromStdString(m_alsaProbe->getPortName(i));
            // Our own input port is not a source.
            if (!name.startsWith(QLatin1String(kClientName) + QLatin1Char(':')) && !name.isEmpty())
                sources.append({kPolled, name});
        }
        *answered = true;
    } catch (const RtMidiError& e) {
        qCInfo(lcMidi) << e.what();
        m_alsaProbe.reset();
    }
    return sources;
}

bool SystemMidiInput::jackWatch()
{
#ifdef Q_OS_WIN
    return false;
#else
    if (m_jack && m_jackGone.load())
        dropJackWatch();
    if (m_jack)
        return true;
    // Right after a server has gone, its clients' own threads are still winding down, and the next
    // client opened makes libjack close those clients under them (seen to abort the program). The
    // next watch tick is soon enough.
    if (m_sinceJackGone.isValid() && m_sinceJackGone.elapsed() < kWatchIntervalMs)
        return false;
    m_jackGone = false;
    jack_status_t status{};
    m_jack = jack_client_open("Velmora watch", JackNoStartServer, &status);
    if (!m_jack)
        return false;
    jack_on_info_shutdown(
        m_jack,
        [](jack_status_t, const char*, void* self) {
            // libjack's thread: flag it and let the object's own thread look.
            auto* input = static_cast<SystemMidiInput*>(self);
            input->m_jackGone = true;
            QMetaObject::invokeMethod(input, &SystemMidiInput::check, Qt::QueuedConnection);
        },
        this);
    jack_set_port_registration_callback(
        m_jack,
        [](jack_port_id_t, int, void* self) {
            QMetaObject::invokeMethod(static_cast<SystemMidiInput*>(self), &SystemMidiInput::check,
                                      Qt::QueuedConnection);
        },
        this);
    jack_activate(m_jack);
    return true;
#endif
}

void SystemMidiInput::dropJackWatch()
{
#ifndef Q_OS_WIN
    if (!m_jack)
        return;
    // A client of a server that has gone is libjack's to free (it does so when the next client
    // opens); closing it crashes.
    if (m_jackGone.load())
        m_sinceJackGone.start();
    else
        jack_client_close(m_jack);
    m_jack = nullptr;
#endif
}

QList<MidiSource> SystemMidiInput::jackSources()
{
    QList<MidiSource> sources;
#ifndef Q_OS_WIN
    if (!jackWatch())
        return sources;
    const char** ports = jack_get_ports(m_jack, nullptr, JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput);
    for (const char** p = ports; p && *p; ++p)
        sources.append({kJack, QString::fromUtf8(*p)});
    jack_free(ports);
#endif
    return sources;
}

MidiListing SystemMidiInput::listSources()
{
    MidiListing listing;
    bool answered = false;
    listing.sources = alsaSources(&answered);
    if (answered)
        listing.systems << kPolled;
#ifndef Q_OS_WIN
    const bool jackWasWatched = m_jack != nullptr;
    listing.sources += jackSources();
    if (m_jack)
        listing.systems << kJack;
    // A look from the dialog leaves no client behind while nothing is followed.
    if (!jackWasWatched && m_wanted.isNone())
        dropJackWatch();
#endif
    return listing;
}

void SystemMidiInput::follow(const MidiSource& source)
{
    if (source == m_wanted && (source.isNone() || isOpen()))
        return;
    close();
    m_wanted = source;
    if (source.isNone()) {
        settleParked(true);
        m_watch.stop();
        dropJackWatch();
        m_alsaProbe.reset();
        return;
    }
    m_watch.start();
    check();
}

bool SystemMidiInput::sourcePresent(const MidiSource& source)
{
    if (source.system == kJack) {
#ifndef Q_OS_WIN
        return jackWatch() && !m_jackGone.load()
               && jack_port_by_name(m_jack, source.port.toUtf8().constData()) != nullptr;
#else
        return false;
#endif
    }
    bool answered = false;
    const QList<MidiSource> sources = alsaSources(&answered);
    return std::any_of(sources.begin(), sources.end(), [&](const MidiSource& s) { return s == source; });
}

void SystemMidiInput::check()
{
    settleParked();
    if (m_wanted.isNone())
        return;
    if (isOpen() && !sourcePresent(m_openSource)) {
        const MidiSource gone = m_openSource;
        ++m_generation;
        m_openSource = {};
        if (gone.system != kJack) {
            m_in.reset();
        } else if (m_jackGone.load() || m_jackIn->serverGone()) {
            discard(m_jackIn);
        } else {
            m_parkedJack = std::move(m_jackIn); // an unplugged piano, or a server about to say it has gone
            m_parkedFor.start();
        }
        qCInfo(lcMidi) << "lost" << gone.displayName();
        emit lost(gone);
    }
    if (m_jackGone.load())
        dropJackWatch();
    if (isOpen())
        return;
    bool answered = false;
    const QList<MidiSource> offered = m_wanted.system == kJack ? jackSources() : alsaSources(&answered);
    for (const MidiSource& s : offered) {
        if (isSameSource(m_wanted, s) && open(s)) {
            emit opened(s);
            return;
        }
    }
}

bool SystemMidiInput::open(const MidiSource& source)
{
    if (source.system == kJack) {
        auto port = std::make_unique<JackMidiPort>();
        const quint64 generation = m_generation.load();
        auto queue = JackEventQueue::make([this, generation](const JackEventQueue::Event& event) {
            // Messages still queued from a port since closed are dropped. The stamps are on the
            // monotonic clock.
            if (generation == m_generation.load() && m_jackIn)
                deliver(QByteArray(reinterpret_cast<const char*>(event.bytes.data()), event.size),
                        event.microseconds / 1000, event.microseconds);
        });
        if (!queue->isValid()) {
            qCInfo(lcMidi) << "No queue for JACK's messages could be made.";
            return false;
        }
        // The handler keeps the queue for as long as the port may call it.
        auto handler = [queue](const unsigned char* bytes, std::size_t size, quint32 frame, qint64 us) {
            queue->push(bytes, size, frame, us);
        };
        auto gone = [this] {
            m_jackGone = true;
            QMetaObject::invokeMethod(this, &SystemMidiInput::check, Qt::QueuedConnection);
        };
        if (!port->open(QLatin1String(kClientName), source.port, handler, gone)) {
            qCInfo(lcMidi) << port->error();
            discard(port);
            return false;
        }
        m_jackIn = std::move(port);
        m_openSource = source;
        return true;
    }
    bool failed = false;
    try {
        auto in = std::make_unique<RtMidiIn>(source.system == kJack ? RtMidi::UNIX_JACK : kPolledApi, kClientName);
        in->setErrorCallback(&noteError, &failed);
        const unsigned count = in->getPortCount();
        for (unsigned i = 0; i < count && !m_in; ++i) {
            if (QString::fromStdString(in->getPortName(i)) != source.port)
                continue;
            m_deltaClock.reset();  // no callback runs: the port before is closed
            in->setCallback(&SystemMidiInput::onMessage, this);
            in->openPort(i, kPortName);
            // RtMidi's own isPortOpen() says nothing useful here: the error callback does.
            if (failed)
                return false;
            m_in = std::move(in);
            m_openSource = source;
        }
    } catch (const RtMidiError& e) {
        qCInfo(lcMidi) << e.what();
        return false;
    }
    return m_in != nullptr;
}

void SystemMidiInput::close()
{
    ++m_generation;
    m_in.reset();
    discard(m_jackIn);
    m_openSource = {};
}

void SystemMidiInput::settleParked(bool now)
{
    if (m_parked && (now || m_jackGone.load() || m_parkedFor.elapsed() >= kWatchIntervalMs / 2))
        discard(m_parked, true);
    if (m_parkedJack && (now || m_jackGone.load() || m_parkedFor.elapsed() >= kWatchIntervalMs / 2))
        discard(m_parkedJack);
}

void SystemMidiInput::discard(std::unique_ptr<RtMidiIn>& in, bool jack)
{
    if (jack && m_jackGone.load()) {
        // Without its server, a JACK input is kept reachable, never deleted: its destructor would
        // unregister a port of a client libjack frees itself (see dropJackWatch).
        static auto* abandoned = new std::vector<RtMidiIn*>;
        abandoned->push_back(in.release());
    }
    in.reset();
}

void SystemMidiInput::discard(std::unique_ptr<JackMidiPort>& in)
{
    if (in && (m_jackGone.load() || in->serverGone())) {
        // As above: a client whose server has gone is libjack's to free.
        static auto* abandoned = new std::vector<JackMidiPort*>;
        abandoned->push_back(in.release());
    }
    in.reset();
}

void SystemMidiInput::deliver(const QByteArray& message, qint64 stampMs, qint64 timeUs)
{
    m_messageStamp = stampMs;
    m_messageTimeUs = timeUs;
    emit this->message(message);
    m_messageStamp = 0;
    m_messageTimeUs = 0;
}

void SystemMidiInput::onMessage(double delta, std::vector<unsigned char>* bytes, void* self)
{
    // The MIDI system's real-time thread: copy, queue, return.
    auto* input = static_cast<SystemMidiInput*>(self);
    const QByteArray message(reinterpret_cast<const char*>(bytes->data()), qsizetype(bytes->size()));
    const quint64 generation = input->m_generation.load();
    // Stamped here, not when the UI thread gets to it: a busy program must not make a note late.
    // RtMidi's deltas (the sequencer's own stamps on ALSA) keep the notes' intervals exact.
    const qint64 arrivedUs
        = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
    const qint64 us = input->m_deltaClock.place(delta, arrivedUs);
    QMetaObject::invokeMethod(
        input,
        [input, message, generation, us] {
            // Messages still queued from a port since closed are dropped.
            if (generation == input->m_generation.load() && input->m_in)
                input->deliver(message, us / 1000, us);
        },
        Qt::QueuedConnection);
}
