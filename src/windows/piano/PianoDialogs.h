#pragma once

#include "cores/piano/HandPlacement.h"
#include "platform/MidiInput.h"

#include <QDialog>

#include <optional>

class KeyboardPicture;
class PianoInput;
class QLabel;
class QListWidget;
class QPushButton;

// Options > "MIDI input…": the system's MIDI sources and "None (computer keyboard only)". OK
// makes the chosen one the program's input, remembered between runs.
class MidiInputDialog final : public QDialog {
    Q_OBJECT
public:
    explicit MidiInputDialog(PianoInput& piano, QWidget* parent = nullptr);

    static QString noneText();

private:
    void choose();

    PianoInput& m_piano;
    QListWidget* m_list;
};

// Options > "Place hands…": the ten keys played on the piano, left hand thumb to little finger,
// then the right hand's. OK keeps the new placement; Cancel keeps the old one.
class PlaceHandsDialog final : public QDialog {
    Q_OBJECT
public:
    explicit PlaceHandsDialog(PianoInput& piano, QWidget* parent = nullptr);

    // The placement OK would keep; empty until all ten keys are played (or the standard chosen).
    std::optional<HandPlacement> result() const { return m_result; }

private:
    void onNote(int note);
    void restart();
    void useStandard();
    void showPrompt();
    void showConnection();

    PianoInput& m_piano;
    PlacementCapture m_capture;
    std::optional<HandPlacement> m_result;
    KeyboardPicture* m_picture;
    QLabel* m_prompt;
    QLabel* m_refusal;
    QLabel* m_noInput;
    QPushButton* m_ok;
};
