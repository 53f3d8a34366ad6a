#include "kit/PianoKeys.h"

#include "cores/piano/PianoInput.h"
#include "kit/KeyFilter.h"

#include <QApplication>
#include <QWidget>

PianoKeys::PianoKeys(QWidget* window, PianoInput* piano, Handler onStrike)
    : QObject(window), m_window(window), m_piano(piano), m_onStrike(std::move(onStrike))
{
    connect(piano, &PianoInput::fingerStruck, this, [this](Finger key, int velocity) {
        // Strictly this window: isActiveWindow() also counts a dialog of it in front, and the
        // Place hands dialog listens to the piano itself.
        if (QApplication::activeWindow() == m_window)
            m_onStrike(key.side, key.number, velocity, stampDelay(m_piano->strikeStamp()));
    });
}

QList<MenuEntry> pianoMenuEntries(bool hasPiano)
{
    if (!hasPiano)
        return {};
    return {
        {QStringLiteral("crtaPiano"), {}, {}, MenuEntry::Separator},
        {QStringLiteral("mnuMidiInput"), QObject::tr("&MIDI input…")},
        {QStringLiteral("mnuPlaceHands"), QObject::tr("&Place hands…")},
    };
}
