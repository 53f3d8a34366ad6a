#pragma once

#include "ui/AppContext.h"

#include <QObject>

#include <memory>

class ExerciseWindow;
class FormRand;
class InfoWindows;
class FormMemory;
class FormSeq;

// The program's exercise windows. The random test window lives from start to end; the others are
// created and loaded the first time the user switches to them, then only hidden and shown, so a
// run under way in one of them goes on while another is in front.
class ExerciseWindows final : public QObject {
    Q_OBJECT
public:
    explicit ExerciseWindows(AppContext& context);
    ~ExerciseWindows() override;

    FormRand& random() const { return *m_random; }
    FormSeq& sequential();
    bool hasSequential() const { return m_sequential != nullptr; }
    FormMemory& memory();
    bool hasMemory() const { return m_memory != nullptr; }
    // The Help menu's windows, shared by the three exercise windows.
    InfoWindows& info() const { return *m_info; }

    // Shows the target window, then hides the one the user came from.
    void showRandom(ExerciseWindow* from);
    void showSequential(ExerciseWindow* from);
    void showMemory(ExerciseWindow* from);

private:
    void switchTo(ExerciseWindow* target, ExerciseWindow* from);

    AppContext& m_context;
    // Before the windows: they connect to it as they are made, and it outlives them.
    std::unique_ptr<InfoWindows> m_info;
    std::unique_ptr<FormRand> m_random;
    std::unique_ptr<FormSeq> m_sequential;
    std::unique_ptr<FormMemory> m_memory;
};
