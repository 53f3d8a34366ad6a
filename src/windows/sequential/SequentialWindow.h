#pragma once

#include "kit/ExerciseWindow.h"

#include <QPointer>

#include <functional>

class ChoosePracticeDialog;
class QDialog;
class SequentialCore;

// FormSeq: the sequential exercises window. Its dialogs are modeless, so the exercise goes on
// while one is open. Its Level sets the random test's pace, not its own.
class SequentialWindow final : public ExerciseWindow {
    Q_OBJECT
public:
    using SetPace = std::function<void(int milliseconds)>;

    // `randomTestPace` sets both pacing timers of the random test.
    SequentialWindow(WindowContext& context, WindowLinks& links, SetPace randomTestPace, QWidget* parent = nullptr);
    ~SequentialWindow() override;

    SequentialCore& core() const { return *m_core; }
    // The exercise chooser while it exists (it is destroyed when closed).
    ChoosePracticeDialog* chooser() const;

private:
    void createMenus();
    void connectCommands();
    ChoosePracticeDialog* createChooser();
    void showChooser();
    void showExerciseName();
    // Brings the dialog in `slot` to the front, creating it with `create` when there is none.
    template <typename Create>
    void showOnce(QPointer<QDialog>& slot, Create create);

    SetPace m_randomTestPace;
    SequentialCore* m_core;
    QPointer<ChoosePracticeDialog> m_chooser;
    // Modeless and destroyed when they end: one of each at a time.
    QPointer<QDialog> m_countDialog;
    QPointer<QDialog> m_levelDialog;
};
