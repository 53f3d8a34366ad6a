/*
 * Owns the exercise windows and the Help windows. The random window is made in the constructor;
 * the sequential and memory ones are made on first access. Every switch goes through switchTo,
 * which brings the target forward before hiding the caller.
 */
#include "ui/ExerciseWindows.h"

#include "info/InfoWindows.h"
#include "memory/FormMemory.h"
#include "random/FormRand.h"
#include "sequential/ChoosePracticeDialog.h"
#include "sequential/FormSeq.h"

ExerciseWindows::ExerciseWindows(AppContext& context)
    : m_context(context), m_info(std::make_unique<InfoWindows>(context)),
      m_random(std::make_unique<FormRand>(context, this))
{
}

ExerciseWindows::~ExerciseWindows()
{
    // The other windows use dialogs and timers of the random one: they go first.
    m_memory.reset();
    m_sequential.reset();
    m_random.reset();
}

FormSeq& ExerciseWindows::sequential()
{
    if (!m_sequential)
        m_sequential = std::make_unique<FormSeq>(m_context, *this);
    return *m_sequential;
}

FormMemory& ExerciseWindows::memory()
{
    if (!m_memory)
        m_memory = std::make_unique<FormMemory>(m_context, *this);
    return *m_memory;
}

void ExerciseWindows::showMemory(ExerciseWindow* from)
{
    switchTo(&memory(), from);
}

void ExerciseWindows::showRandom(ExerciseWindow* from)
{
    switchTo(m_random.get(), from);
}

void ExerciseWindows::showSequential(ExerciseWindow* from)
{
    switchTo(&sequential(), from);
}

void ExerciseWindows::switchTo(ExerciseWindow* target, ExerciseWindow* from)
{
    // Switching to the window already in front does nothing, so it is never hidden.
    if (target == from)
        return;
    // The shownOnce property makes only a window's first showing maximized; later showings keep
    // whatever size the user left it at.
    if (target->isHidden() && !target->property("shownOnce").toBool()) {
        target->setProperty("shownOnce", true);
        target->showMaximized();
    } else {
        target->show();
    }
    target->raise();
    target->activateWindow();
    // A null from, as when nothing is in front yet, hides nothing.
    if (from)
        from->hide();
}
