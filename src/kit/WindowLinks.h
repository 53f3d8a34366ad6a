#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QDialog;
class QMainWindow;
class QWidget;

// What an exercise window asks of the program's other windows. The app layer answers, so a window
// never includes another one.
class WindowLinks {
public:
    virtual ~WindowLinks() = default;

    // Shows the window of the exercise table's row `id`, then hides `from`.
    virtual void showExercise(const QString& id, QMainWindow* from) = 0;
    // The program's one name dialog, shared by every window that opens it.
    virtual QDialog* nameDialog() = 0;

    // The Help menu's windows, one of each for the whole program.
    virtual void showHelp() = 0;
    // Key disposition; modal, the asking window takes no input until it is closed. It opens where
    // it hides as little as it can of `first`, then of `then` (global rectangles of `from`).
    virtual void showKeyLayout(QWidget* from, bool modal, const QList<QRect>& first, const QList<QRect>& then) = 0;
    virtual void showAbout(QWidget* from) = 0;
    // User > Statistics: the program's one statistics window, modeless.
    virtual void showStatistics() = 0;
    // User > Add unnamed practice to …: asks, then keeps the history's runs of no name under the
    // pianist's name. Nothing where no history is kept.
    virtual void addUnnamedPractice(QWidget* /*from*/) {}
};
