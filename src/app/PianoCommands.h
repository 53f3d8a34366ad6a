#pragma once

#include "cores/exercise/Finger.h"
#include "platform/MidiInput.h"

#include <QList>
#include <QObject>
#include <QPointer>

class PianoInput;
class ExerciseWindow;
class QMessageBox;
class QWidget;

// The piano's commands in every exercise window (Options > "MIDI input…" and "Place hands…"),
// the messages when the piano goes away (closed when it is back) or a choice cannot be
// remembered, and opening the remembered piano once the program is on screen, so a chosen piano
// never delays the first window.
class PianoCommands final : public QObject {
    Q_OBJECT
public:
    explicit PianoCommands(PianoInput& piano, QObject* parent = nullptr);
    ~PianoCommands() override;

    // The window's piano items, and its answers from the piano's struck keys while it is the
    // exercise in front (see answeringWindow).
    void attach(ExerciseWindow* window);
    void openAfterFirstPaint(QWidget* window);

    QMessageBox* lostMessage() const;
    QMessageBox* notRememberedMessage() const;

    // The window a struck key answers in: the exercise window the pianist is at, whichever
    // window has the keyboard focus (another program's, a minimised Velmora), since the hands
    // are on the piano; none while a dialog of the program is modal (Place hands reads the
    // piano itself).
    ExerciseWindow* answeringWindow() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void struck(Finger finger, int velocity);
    void showLost(const MidiSource& source);
    void showNotRemembered(const QString& message);
    QWidget* windowInFront() const;

    PianoInput& m_piano;
    QList<QPointer<ExerciseWindow>> m_windows;
    // The exercise window last active: still the one in front while another program has the focus.
    QPointer<ExerciseWindow> m_lastActive;
    QPointer<QWidget> m_firstPaint;
    QPointer<QMessageBox> m_lost;
    QPointer<QMessageBox> m_notRemembered;
};
