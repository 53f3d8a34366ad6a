#pragma once

#include "kit/ExerciseWindow.h"

class MemoryCore;

// FormMemory: the memory test window. Unlike the sequential window, its dialogs are modal.
class MemoryWindow final : public ExerciseWindow {
    Q_OBJECT
public:
    MemoryWindow(WindowContext& context, WindowLinks& links, QWidget* parent = nullptr);
    ~MemoryWindow() override;

    MemoryCore& core() const { return *m_core; }

private:
    void createMenus();
    void connectCommands();
    void chooseNotes(int notes);
    // Checks the item of the notes per task in force.
    void showNotes();

    MemoryCore* m_core = nullptr;
};
