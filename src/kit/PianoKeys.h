#pragma once

#include "cores/exercise/Side.h"
#include "kit/MenuBar.h"

#include <QObject>

#include <functional>

class PianoInput;
class QWidget;

// Gives an exercise window the piano's answers, as KeyFilter gives it the keys': while the window
// is the active one, each struck key of the placement answers for its finger, with its velocity.
class PianoKeys final : public QObject {
    Q_OBJECT
public:
    // delayMs: how long before this call the MIDI system delivered the key.
    using Handler = std::function<void(Side, int finger, int velocity, int delayMs)>;

    PianoKeys(QWidget* window, PianoInput* piano, Handler onStrike);

private:
    QWidget* m_window;
    PianoInput* m_piano;
    Handler m_onStrike;
};

// The Options menu's piano items, after the exercise's own: a separator, "MIDI input…" and
// "Place hands…"; none where the program has no piano input.
QList<MenuEntry> pianoMenuEntries(bool hasPiano);
