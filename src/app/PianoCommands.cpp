#include "app/PianoCommands.h"

#include "cores/piano/PianoInput.h"
#include "kit/ExerciseWindow.h"
#include "kit/KeyFilter.h"
#include "windows/piano/PianoDialogs.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>

#include <utility>

PianoCommands::PianoCommands(PianoInput& piano, QObject* parent) : QObject(parent), m_piano(piano)
{
    connect(&piano, &PianoInput::sourceLost, this, &PianoCommands::showLost);
    connect(&piano, &PianoInput::notRemembered, this, &PianoCommands::showNotRemembered);
    // The piano answers again: the message that it is gone would now be wrong.
    connect(&piano, &PianoInput::sourceOpened, this, [this] {
        if (m_lost)
            m_lost->close();
    });
    connect(&piano, &PianoInput::fingerStruck, this, &PianoCommands::struck);
    // A key let go is up in every window, the one it went down in included; a window that never
    // saw it go down makes nothing of it.
    connect(&piano, &PianoInput::fingerReleased, this, [this](Finger finger) {
        const int delayMs = stampDelay(m_piano.strikeStamp());
        for (const QPointer<ExerciseWindow>& w : std::as_const(m_windows)) {
            if (w)
                w->fingerLetGo(finger, delayMs);
        }
    });
    connect(&piano, &PianoInput::fingerGone, this, [this](Finger finger) {
        for (const QPointer<ExerciseWindow>& w : std::as_const(m_windows)) {
            if (w)
                w->fingerGone(finger);
        }
    });
}

PianoCommands::~PianoCommands()
{
    delete m_lost.data();
    delete m_notRemembered.data();
}

void PianoCommands::attach(ExerciseWindow* window)
{
    m_windows.append(window);
    window->installEventFilter(this); // which exercise window was active last
    if (auto* midi = window->findChild<QAction*>(QStringLiteral("mnuMidiInput")))
        connect(midi, &QAction::triggered, window, [this, window] {
            MidiInputDialog dialog(m_piano, window);
            dialog.exec();
        });
    if (auto* place = window->findChild<QAction*>(QStringLiteral("mnuPlaceHands")))
        connect(place, &QAction::triggered, window, [this, window] {
            PlaceHandsDialog dialog(m_piano, window);
            dialog.exec();
        });
}

void PianoCommands::openAfterFirstPaint(QWidget* window)
{
    if (m_piano.source().isNone())
        return; // nothing to open: the program starts as it always did
    m_firstPaint = window;
    window->installEventFilter(this);
}

void PianoCommands::struck(Finger finger, int velocity)
{
    ExerciseWindow* window = answeringWindow();
    if (!window)
        return;
    if (!window->isOnScreen())
        window->notePlayedUnseen();
    window->fingerStruck(finger, velocity, stampDelay(m_piano.strikeStamp()), m_piano.strikeTimeUs());
}

ExerciseWindow* PianoCommands::answeringWindow() const
{
    if (QApplication::activeModalWidget())
        return nullptr;
    // Hidden windows are those the switcher put away: their runs wait for the pianist to come back.
    const QWidget* active = QApplication::activeWindow();
    for (const QPointer<ExerciseWindow>& w : m_windows) {
        if (w && w == active && w->isVisible())
            return w;
    }
    if (m_lastActive && m_lastActive->isVisible())
        return m_lastActive;
    for (const QPointer<ExerciseWindow>& w : m_windows) {
        if (w && w->isVisible())
            return w;
    }
    return nullptr;
}

bool PianoCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        for (const QPointer<ExerciseWindow>& w : std::as_const(m_windows)) {
            if (w == watched)
                m_lastActive = w;
        }
    }
    if (watched == m_firstPaint && event->type() == QEvent::Paint) {
        m_firstPaint->removeEventFilter(this);
        m_firstPaint = nullptr;
        // After this paint has reached the screen.
        QMetaObject::invokeMethod(this, [this] { m_piano.openRemembered(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

QWidget* PianoCommands::windowInFront() const
{
    QWidget* visible = nullptr;
    for (const QPointer<ExerciseWindow>& w : m_windows) {
        if (!w || !w->isVisible())
            continue;
        if (w->isActiveWindow())
            return w;
        visible = w;
    }
    return visible;
}

void PianoCommands::showLost(const MidiSource& source)
{
    const QString text = tr("The piano \"%1\" is no longer connected (unplugged, switched off, or its MIDI "
                            "server stopped).\nThe computer keys go on answering; the piano answers again "
                            "as soon as it is back.").arg(source.displayName());
    if (m_lost) { // one message at a time
        m_lost->setText(text);
        return;
    }
    m_lost = new QMessageBox(QMessageBox::Warning, tr("Velmora"), text, QMessageBox::Ok, windowInFront());
    m_lost->setObjectName(QStringLiteral("midiLostMessage"));
    m_lost->setAttribute(Qt::WA_DeleteOnClose);
    m_lost->setModal(false);
    // The keys stay with the exercise.
    m_lost->setAttribute(Qt::WA_ShowWithoutActivating);
    m_lost->show();
}

QMessageBox* PianoCommands::lostMessage() const
{
    return m_lost;
}

void PianoCommands::showNotRemembered(const QString& message)
{
    if (m_notRemembered) {
        // The MIDI input and the placement can both fail before the box is closed: say both.
        if (!m_notRemembered->text().contains(message))
            m_notRemembered->setText(m_notRemembered->text() + QStringLiteral("\n\n") + message);
        return;
    }
    m_notRemembered = new QMessageBox(QMessageBox::Warning, tr("Velmora"), message, QMessageBox::Ok, windowInFront());
    m_notRemembered->setObjectName(QStringLiteral("pianoNotRememberedMessage"));
    m_notRemembered->setAttribute(Qt::WA_DeleteOnClose);
    m_notRemembered->setModal(false);
    m_notRemembered->show();
}

QMessageBox* PianoCommands::notRememberedMessage() const
{
    return m_notRemembered;
}
