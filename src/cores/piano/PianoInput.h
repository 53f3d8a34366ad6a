#pragma once

#include "cores/piano/HandPlacement.h"
#include "platform/MidiInput.h"
#include "settings/ChoicesFile.h"

#include <QObject>
#include <QPointer>
#include <QSettings>

#include <bitset>
#include <memory>

// The piano as a second keyboard: the MIDI source the user chose and the placement of the hands,
// both remembered between runs, and each struck key turned into a hand and finger. Lives on the
// UI thread, as does the MidiInput it reads.
//
// Every note of the piano passes here, so here the keys' state is kept: a key is struck once
// until it is let go. A note-on for a key already down is no strike (a JACK server restarted
// under a connected keyboard was seen to deliver every event twice, a period apart), and a
// note-off for a key not down lets nothing go. When the source goes away or another is chosen,
// its keys still down count as let go (fingerGone), and the next source starts with none down.
class PianoInput final : public QObject {
    Q_OBJECT
public:
    // `settings` keeps the choices; `input` may be null where the program has no MIDI support.
    PianoInput(MidiInput* input, std::unique_ptr<QSettings> settings, QObject* parent = nullptr);
    ~PianoInput() override;

    // The user's own settings file for these choices (the desktop's config folder).
    static std::unique_ptr<QSettings> userSettings();
    QString settingsFile() const;

    MidiListing listSources() const;
    MidiSource source() const { return m_source; }
    void setSource(const MidiSource& source);
    // Opens the remembered source, if any; called once the program is on screen.
    void openRemembered();
    // A source is chosen and open: the piano answers.
    bool inUse() const;

    // While noteStruck/fingerStruck are emitted: when the MIDI system delivered the key
    // (monotonicMilliseconds()); 0 if unknown.
    qint64 strikeStamp() const { return m_input ? m_input->messageStamp() : 0; }
    // The same in microseconds, as exactly as the MIDI system knows it; 0 if unknown.
    qint64 strikeTimeUs() const { return m_input ? m_input->messageTimeUs() : 0; }

    HandPlacement placement() const { return m_placement; }
    void setPlacement(const HandPlacement& placement);

signals:
    // Every key struck, placed or not (the placement dialog listens).
    void noteStruck(int note, int velocity);
    // A key of the placement struck: an answer by that finger.
    void fingerStruck(Finger key, int velocity);
    // A key of the placement let go (stamped as strikes are).
    void fingerReleased(Finger key);
    // A key of the placement was down when its source went away (or another was chosen): it is
    // up now, by no finger's doing.
    void fingerGone(Finger key);
    void sourceLost(const MidiSource& source);
    void sourceOpened(const MidiSource& source);
    // A choice holds for this run but could not be written for the next (its file is not
    // writable); the message names the file.
    void notRemembered(const QString& message);

private:
    void onMessage(const QByteArray& bytes);
    void onLost(const MidiSource& source);
    // Lets every key still down go (fingerGone for the placed ones).
    void releaseAll();
    void store(const QString& what, const ChoicesFile::Values& values);

    QPointer<MidiInput> m_input;
    ChoicesFile m_choices;
    MidiSource m_source;
    HandPlacement m_placement;
    std::bitset<128> m_down; // notes of the open source that are down
};
