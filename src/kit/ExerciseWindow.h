#pragma once

#include "cores/exercise/Finger.h"
#include "kit/DesignCanvas.h"
#include "kit/MenuBar.h"
#include "kit/WindowContext.h"
#include "kit/WindowLinks.h"
#include "settings/ChoicesFile.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <optional>

class ExerciseCore;
class KeyFilter;
class QLabel;
class QMessageBox;
class QTimer;

// What the three exercise windows share: the background canvas with the hand and score labels,
// the key filter, the rendering of the core's display state, the commands that are the same in
// every window, and closing the program.
class ExerciseWindow : public QMainWindow {
    Q_OBJECT
public:
    // exercise: the window's row in the exercise table.
    ExerciseWindow(WindowContext& context, WindowLinks& links, const QString& objectName, const QString& exercise,
                   QWidget* parent = nullptr);
    ~ExerciseWindow() override;

    DesignCanvas* canvas() const { return m_canvas; }
    WindowContext& context() const { return m_context; }
    // Where the window shows what the pupil must see (global rectangles), for a window opened over
    // it to keep clear of: what is asked (the finger digits and the status) or the scores (the
    // hands', the points on offer and the total).
    QList<QRect> keepVisibleRects(bool asked) const;

    // The exercise's rules, for the app layer to connect the keepers of answers to.
    ExerciseCore* exerciseCore() const { return m_core; }
    // A finger answered by another input than the computer keys (a piano key struck, with its
    // velocity), stamped delayMs before this call. Answers as the finger's own key does.
    virtual void fingerPlayed(Finger finger, std::optional<int> velocity, int delayMs);
    // The same with the moment it was struck on the monotonic clock in microseconds (0: unknown),
    // for a window that times notes finer than a millisecond.
    virtual void fingerStruck(Finger finger, int velocity, int delayMs, qint64 /*struckUs*/)
    {
        fingerPlayed(finger, velocity, delayMs);
    }
    // That other input let a finger's key go (a piano's note-off). Only exercises that hold keys
    // down listen.
    virtual void fingerLetGo(Finger finger, int delayMs);
    // That other input went away while the finger's key was down (a piano unplugged, its MIDI
    // server stopped): the key is up, by no finger's doing. Only exercises that hold keys down
    // listen.
    virtual void fingerGone(Finger finger);
    // Neither minimised nor hidden (unmapped, on another desktop): what it shows can be seen.
    bool isOnScreen() const;
    // A note was played into this window while it was not on screen (the piano plays into the
    // exercise whatever window has the keyboard focus); the window says so when it is seen again.
    void notePlayedUnseen();
    // A problem the user must know of (the results log, the history or the database failed);
    // modeless, so the exercise goes on. One box at a time: a different problem while it is open
    // is added below the ones it shows, never put in their place.
    void showProblem(const QString& message);
    // Whose practice the history keeps (empty: no name), said at the right of the menu bar and in
    // the User menu's item that adds unnamed practice to it. Told only where a history is kept.
    void showPianist(const QString& name);

protected:
    // The window's core; the window renders it and forwards keys and commands to it.
    void attachCore(ExerciseCore* core);
    // A computer key of a finger went down or up. By default a release answers, as in the
    // first three exercises; presses are not even delivered unless a window asks for them.
    virtual void fingerKey(Finger finger, bool down, int delayMs);
    void deliverPresses();
    void addLabels(const QList<LabelSpec>& labels);
    // The Test menu of this window: its own items, then the exercise table's further ones.
    MenuEntry testMenu(const char* separatorName, const QList<MenuEntry>& switchItems) const
    {
        return ::testMenu(separatorName, switchItems, m_exercise);
    }
    // Start, Reset, View results and the exercise table's Test items behave alike in every window
    // (Start and Reset through the core, where the window attached one).
    void connectCommonCommands();
    // Contents (and F1), Key dispositon and About, through the program's one window of each.
    void connectHelpCommands(bool keyLayoutModal);
    // Writes the pianist's choices to the file they are remembered in, if any; a file that cannot
    // be written is told (what: "The tempo"), and the choice holds until the program closes.
    void rememberChoices(const QString& what, const ChoicesFile::Values& values);
    // The program's other windows.
    WindowLinks& links() const { return m_links; }
    QAction* action(const char* objectName) const { return menuAction(this, objectName); }

    void closeEvent(QCloseEvent* event) override;

private:
    void render();
    void sayIfSeenAgain();
    void placeUnseenNote();
    // User > View results.
    void viewResults();

    WindowContext& m_context;
    WindowLinks& m_links;
    QString m_exercise;
    DesignCanvas* m_canvas;
    ExerciseCore* m_core = nullptr;
    KeyFilter* m_keys = nullptr;
    QPointer<QMessageBox> m_problem;
    QLabel* m_keptFor = nullptr;
    QStringList m_problems; // what the open box shows
    int m_unseenNotes = 0;
    QObject* m_seenWatch = nullptr;
    QLabel* m_unseenNote = nullptr;
    QTimer* m_unseenNoteTimer = nullptr;
};
