#pragma once

#include "app/AppContext.h"
#include "kit/WindowLinks.h"
#include "platform/Clock.h"

#include <QObject>
#include <QPointer>

#include <memory>

class InfoWindows;
class MemoryWindow;
class NameDialog;
class PianoCommands;
class RandomWindow;
class SequentialWindow;
class StatisticsWindow;

// The program's windows and the switching among them. The random test window lives from start to
// end; the others are created and loaded the first time the user switches to them, then only
// hidden and shown, so a run under way in one of them goes on while another is in front. What one
// window needs of another is handed to it here: the name dialog, the Help menu's windows, and to
// the sequential window the random test's pace.
class ExerciseWindows final : public QObject, public WindowLinks {
    Q_OBJECT
public:
    explicit ExerciseWindows(AppContext& context);
    ~ExerciseWindows() override;

    RandomWindow& random() const { return *m_random; }
    SequentialWindow& sequential();
    bool hasSequential() const { return m_sequential != nullptr; }
    MemoryWindow& memory();
    bool hasMemory() const { return m_memory != nullptr; }
    // The Help menu's windows, shared by the three exercise windows.
    InfoWindows& info() const { return *m_info; }
    // The piano's commands in every window; null without a piano input.
    PianoCommands* piano() const { return m_piano.get(); }

    // Shows the target window, then hides the one the user came from.
    void showRandom(QMainWindow* from) { showExercise(Exercise::Random, from); }
    void showSequential(QMainWindow* from) { showExercise(Exercise::Sequential, from); }
    void showMemory(QMainWindow* from) { showExercise(Exercise::Memory, from); }

    // WindowLinks
    void showExercise(Exercise which, QMainWindow* from) override;
    // frmLog, owned by the random test window, which its OK brings into view.
    QDialog* nameDialog() override;
    void showHelp() override;
    void showKeyLayout(QWidget* from, bool modal, const QList<QRect>& first, const QList<QRect>& then) override;
    void showAbout(QWidget* from) override;
    void showStatistics() override;
    // The statistics window, once User > Statistics has opened it.
    StatisticsWindow* statisticsWindow() const { return m_statistics.get(); }

private:
    void switchTo(QMainWindow* target, QMainWindow* from);

    AppContext& m_context;
    // Before the windows: they connect to it as they are made, and it outlives them.
    std::unique_ptr<InfoWindows> m_info;
    std::unique_ptr<PianoCommands> m_piano;
    std::unique_ptr<RandomWindow> m_random;
    std::unique_ptr<SequentialWindow> m_sequential;
    std::unique_ptr<MemoryWindow> m_memory;
    QPointer<NameDialog> m_nameDialog;
    // Made at its first opening: no history is read and no chart is built before.
    std::unique_ptr<StatisticsWindow> m_statistics;
    SystemClock m_clock;
};
