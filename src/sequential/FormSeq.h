#pragma once

#include "ui/ExerciseWindow.h"

#include <QPointer>

class ChoosePracticeDialog;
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

    ExerciseWindows& m_windows;
    SequentialCore* m_core;
    QPointer<ChoosePracticeDialog> m_chooser;
};
