#pragma once

#include "ui/ExerciseWindow.h"

#include <QPointer>

class ChoosePracticeDialog;
class QDialog;
class ExerciseWindows;
class SequentialCore;

// The sequential exercises window. Its dialogs are modeless, so the exercise goes on while one
// is open.
class FormSeq final : public ExerciseWindow {
    Q_OBJECT
public:
    FormSeq(AppContext& context, ExerciseWindows& windows, QWidget* parent = nullptr);
    ~FormSeq() override;

    SequentialCore& core() const { return *m_core; }
    // The exercise chooser while it exists (it is destroyed when closed).
    ChoosePracticeDialog* chooser() const;

private:
    void createMenus();
    void connectCommands();
    ChoosePracticeDialog* createChooser();
    void showChooser();
    // Brings the dialog in `slot` to the front, creating it with `create` when there is none.
    template <typename Create>
    void showOnce(QPointer<QDialog>& slot, Create create);

    ExerciseWindows& m_windows;
    SequentialCore* m_core;
    QPointer<ChoosePracticeDialog> m_chooser;
    // Modeless and destroyed when they end: one of each at a time.
    QPointer<QDialog> m_countDialog;
    QPointer<QDialog> m_levelDialog;
};
