#pragma once

#include "kit/ExerciseWindow.h"
#include "platform/MonotonicClock.h"

#include <QPointer>

#include <memory>
#include <optional>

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
    // Which finger of each hand is in focus and why, while "Follow my weak fingers" is on.
    QString focusNote() const;
    // The level the Level dialog opens on: the one in force while "Adjust the level to me" may
    // have moved it, else none (the dialog's own "Intermediate").
    std::optional<int> levelToShow() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createMenus();
    void connectCommands();
    void showCombinations(bool left);
    void connectPractice();
    void showLevelChoice(const QString& why);
    void updateFocusNote();
    // A line of the status bar, made the first time there is something to say.
    QLabel* note(QLabel*& label, const char* name);
    void hideEmptyNotes();

    std::unique_ptr<HistoryStore> m_history;
    SteadyClock m_clock;
    PracticePlan* m_plan;
    QWidget* m_notes = nullptr; // the lines below: the focus, the level
    QLabel* m_focusNote = nullptr;
    QLabel* m_levelNote = nullptr;
    RandomCore* m_core;
    QPointer<FingerCombinationDialog> m_leftCombinations;
    QPointer<FingerCombinationDialog> m_rightCombinations;
};
