#pragma once

#include "kit/ExerciseWindow.h"

#include <QPointer>

#include <functional>
#include <optional>

class ChoosePracticeDialog;
class QDialog;
class SequentialCore;

// FormSeq: the sequential exercises window. Its dialogs are modeless, so the exercise goes on
// while one is open. Its Level sets the random test's pace, not its own.
class SequentialWindow final : public ExerciseWindow {
    Q_OBJECT
public:
    using SetPace = std::function<void(int milliseconds)>;
    using ShownPace = std::function<std::optional<int>()>;

    // `randomTestPace` sets both pacing timers of the random test; `shownPace` gives the level its
    // Level dialog opens on (none: the dialog's own).
    SequentialWindow(WindowContext& context, WindowLinks& links, SetPace randomTestPace, ShownPace shownPace = {},
                     QWidget* parent = nullptr);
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
    ShownPace m_shownPace;
    SequentialCore* m_core;
    QPointer<ChoosePracticeDialog> m_chooser;
    // Modeless and destroyed when they end: one of each at a time.
    QPointer<QDialog> m_countDialog;
    QPointer<QDialog> m_levelDialog;
};
