#pragma once

#include "ui/ExerciseWindow.h"

#include <QPointer>

class ExerciseWindows;
class RandomCore;
class FingerCombinationDialog;
class NameDialog;

// The random test window and the program's main window.
class FormRand final : public ExerciseWindow {
    Q_OBJECT
public:
    // Without the program's other windows (as in a test), switching to them stays disabled.
    explicit FormRand(AppContext& context, ExerciseWindows* windows = nullptr, QWidget* parent = nullptr);
    ~FormRand() override;

    RandomCore& core() const { return *m_core; }

    // The name dialog of the program: one instance, shared by every window that opens it.
    NameDialog* nameDialog();

private:
    void createMenus();
    void connectCommands();
    void showCombinations(bool left);

    ExerciseWindows* m_windows;
    RandomCore* m_core;
    QPointer<FingerCombinationDialog> m_leftCombinations;
    QPointer<FingerCombinationDialog> m_rightCombinations;
    QPointer<NameDialog> m_nameDialog;
};
