#pragma once

#include "kit/ExerciseWindow.h"

#include <QPointer>

class RandomCore;
class FingerCombinationDialog;

// FormRand: the random test window and the program's main window; its load sets the start-up
// values of the shared settings. Its key disposition window is modal.
class RandomWindow final : public ExerciseWindow {
    Q_OBJECT
public:
    RandomWindow(WindowContext& context, WindowLinks& links, QWidget* parent = nullptr);
    ~RandomWindow() override;

    RandomCore& core() const { return *m_core; }

private:
    void createMenus();
    void connectCommands();
    void showCombinations(bool left);

    RandomCore* m_core;
    QPointer<FingerCombinationDialog> m_leftCombinations;
    QPointer<FingerCombinationDialog> m_rightCombinations;
};
