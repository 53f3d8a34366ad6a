#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// A MIDI output port of the system that a piano plays into: the MIDI system that offers it
// ("ALSA", "JACK", "Windows") and the port's name there. An empty system means none.
struct MidiSource {
    QString system;
    QString port;

    bool isNone() const { return system.isEmpty(); }
    // The port as the user knows it: "USB Piano MIDI 1 (ALSA)".
    QString displayName() const { return port + QStringLiteral(" (") + system + QLatin1Char(')'); }
    friend bool operator==(const MidiSource&, const MidiSource&) = default;
};

// ALSA adds "client:port" numbers to a port's name, and they change when a piano is plugged in
// again; a remembered source matches the port of the same name whatever its numbers.
bool isSameSource(const MidiSource& remembered, const MidiSource& offered);

struct MidiListing {
    QList<MidiSource> sources;
    QStringList systems; // the MIDI systems that answered, even with no source
};

// The system's MIDI input. Messages arrive on the thread that owns the object, one at a time and
// in the order they were played, whatever thread the system delivers them on.
class MidiInput : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual MidiListing listSources() = 0;
    // From now on keep this source open: now if it is there, and again whenever it comes back
    // (a piano switched on, a MIDI server restarted). A none source closes the input.
    virtual void follow(const MidiSource& source) = 0;
    virtual bool isOpen() const = 0;

    // While message() is emitted: when the MIDI system handed that message to the program
    // (monotonicMilliseconds()), on its own thread, before the queue to the UI thread; 0 if unknown.
    qint64 messageStamp() const { return m_messageStamp; }
    // While message() is emitted: when the note was played, in microseconds of the same clock,
    // as exactly as the MIDI system knows it (on JACK, the event's own frame; on the ALSA
    // sequencer, its queue's stamp); 0 if unknown.
    qint64 messageTimeUs() const { return m_messageTimeUs; }

signals:
    void message(const QByteArray& bytes);
    void opened(const MidiSource& source);
    // The open source went away (unplugged, or its MIDI server stopped).
    void lost(const MidiSource& source);

protected:
    qint64 m_messageStamp = 0;
    qint64 m_messageTimeUs = 0;
};
