#pragma once

#include "kit/ExerciseWindow.h"
#include "platform/MonotonicClock.h"

#include <QPointer>

#include <memory>

class HistoryStore;
class PracticePlan;
class QLabel;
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
    // The practice that follows the pianist: its weighted draw and its level rule.
    PracticePlan& plan() const { return *m_plan; }
    // The pace of the test, from its own Level dialog or the sequential window's.
    void setLevel(int milliseconds);
    // What the window last said of the level it chose; empty before.
    QString levelNote() const;

private:
    void createMenus();
    void connectCommands();
    void showCombinations(bool left);
    void connectPractice();
    void showLevelChoice(const QString& why);

    std::unique_ptr<HistoryStore> m_history;
    SteadyClock m_clock;
    PracticePlan* m_plan;
    QLabel* m_levelNote = nullptr;
    RandomCore* m_core;
    QPointer<FingerCombinationDialog> m_leftCombinations;
    QPointer<FingerCombinationDialog> m_rightCombinations;
};
