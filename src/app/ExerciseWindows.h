#pragma once

#include "app/AppContext.h"
#include "kit/WindowLinks.h"
#include "platform/Clock.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <utility>
#include <vector>

class ExerciseWindow;
class HistoryRecorder;
class InfoWindows;
class MemoryWindow;
class NameDialog;
class PianoCommands;
class RandomWindow;
class SequentialWindow;
class StatisticsWindow;

// The program's windows and the switching among them. The random test window lives from start to
// end; the others are created and loaded the first time the user switches to them (each by its
// factory, one per row of the exercise table), then only hidden and shown, so a run under way in
// one of them goes on while another is in front. What one window needs of another is handed to it
// here: the name dialog, the Help menu's windows, and to the sequential window the random test's
// pace.
class ExerciseWindows final : public QObject, public WindowLinks {
    Q_OBJECT
public:
    explicit ExerciseWindows(AppContext& context);
    ~ExerciseWindows() override;

    RandomWindow& random() const { return *m_random; }
    SequentialWindow& sequential();
    MemoryWindow& memory();
    // The window of an exercise table row, made at the first asking; null for an unknown id.
    ExerciseWindow* window(const QString& exercise);
    // The Help menu's windows, shared by the exercise windows.
    InfoWindows& info() const { return *m_info; }
    // The piano's commands in every window; null without a piano input.
    PianoCommands* piano() const { return m_piano.get(); }

    // Shows the target window, then hides the one the user came from.
    void showRandom(QMainWindow* from);
    void showSequential(QMainWindow* from);
    void showMemory(QMainWindow* from);

    // Gives every answer of the window to the history, and its problems to the window while shown.
    static void keepHistory(ExerciseWindow& window, HistoryRecorder& history);

    // WindowLinks
    void showExercise(const QString& id, QMainWindow* from) override;
    // frmLog, owned by the random test window, which its OK brings into view.
    QDialog* nameDialog() override;
    void showHelp() override;
    void showKeyLayout(QWidget* from, bool modal, const QList<QRect>& first, const QList<QRect>& then) override;
    void showAbout(QWidget* from) override;
    void showStatistics() override;
    // Asks, then keeps the history's runs of no name under the pianist's name; a failure is shown.
    void addUnnamedPractice(QWidget* from) override;
    // The pianist whose practice is kept, as every window says it (after User > New's OK).
    void pianistChanged();
    // The statistics window, once User > Statistics has opened it.
    StatisticsWindow* statisticsWindow() const { return m_statistics.get(); }

private:
    void switchTo(QMainWindow* target, QMainWindow* from);
    void adopt(ExerciseWindow* window);

    AppContext& m_context;
    // Before the windows: they connect to it as they are made, and it outlives them.
    std::unique_ptr<InfoWindows> m_info;
    std::unique_ptr<PianoCommands> m_piano;
    std::unique_ptr<RandomWindow> m_random;
    // The other exercises' windows, in the order they were made.
    std::vector<std::pair<QString, std::unique_ptr<ExerciseWindow>>> m_others;
    QPointer<NameDialog> m_nameDialog;
    // Made at its first opening: no history is read and no chart is built before.
    std::unique_ptr<StatisticsWindow> m_statistics;
    SystemClock m_clock;
};
