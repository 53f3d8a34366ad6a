#pragma once

#include "ui/ExerciseWindow.h"

class ExerciseWindows;
class MemoryCore;

// The memory test window. Unlike the sequential window, its dialogs are modal.
class FormMemory final : public ExerciseWindow {
    Q_OBJECT
public:
    FormMemory(AppContext& context, ExerciseWindows& windows, QWidget* parent = nullptr);
    ~FormMemory() override;

    MemoryCore& core() const { return *m_core; }

private:
    void createMenus();
    void connectCommands();
    void chooseNotes(int notes);
    // Checks the item of the notes per task in force.
    void showNotes();

    ExerciseWindows& m_windows;
    MemoryCore* m_core = nullptr;
};
