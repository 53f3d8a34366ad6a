#include "app/ExerciseWindows.h"

#include "app/InfoWindows.h"
#include "app/PianoCommands.h"
#include "cores/random/RandomCore.h"
#include "data/HistoryStore.h"
#include "log/ResultsLog.h"
#include "settings/Module1.h"
#include "kit/WindowFront.h"
#include "windows/memory/MemoryWindow.h"
#include "windows/random/RandomWindow.h"
#include "windows/sequential/SequentialWindow.h"
#include "windows/statistics/StatisticsWindow.h"
#include "windows/user/NameDialog.h"

ExerciseWindows::ExerciseWindows(AppContext& context)
    : m_context(context), m_info(std::make_unique<InfoWindows>(context)),
      m_piano(context.piano ? std::make_unique<PianoCommands>(*context.piano) : nullptr),
      m_random(std::make_unique<RandomWindow>(context, *this))
{
    if (m_piano)
        m_piano->attach(m_random.get());
}

ExerciseWindows::~ExerciseWindows()
{
    // The other windows use the name dialog and the timers of the random one: they go first.
    m_memory.reset();
    m_sequential.reset();
    m_random.reset();
    m_piano.reset();
}

SequentialWindow& ExerciseWindows::sequential()
{
    if (!m_sequential) {
        // The level chosen in the sequential window paces the random test; it keeps its own pace.
        RandomCore& random = m_random->core();
        m_sequential = std::make_unique<SequentialWindow>(m_context, *this,
                                                          [&random](int ms) { random.setTimerInterval(ms); });
        if (m_piano)
            m_piano->attach(m_sequential.get());
    }
    return *m_sequential;
}

MemoryWindow& ExerciseWindows::memory()
{
    if (!m_memory) {
        m_memory = std::make_unique<MemoryWindow>(m_context, *this);
        if (m_piano)
            m_piano->attach(m_memory.get());
    }
    return *m_memory;
}

void ExerciseWindows::showExercise(Exercise which, QMainWindow* from)
{
    switch (which) {
    case Exercise::Random:
        switchTo(m_random.get(), from);
        return;
    case Exercise::Sequential:
        switchTo(&sequential(), from);
        return;
    case Exercise::Memory:
        switchTo(&memory(), from);
        return;
    }
}

void ExerciseWindows::switchTo(QMainWindow* target, QMainWindow* from)
{
    if (target == from)
        return;
    if (target->isHidden() && !target->property("shownOnce").toBool()) {
        target->setProperty("shownOnce", true);
        target->showMaximized();
    }
    bringToFront(target);
    if (from)
        from->hide();
}

QDialog* ExerciseWindows::nameDialog()
{
    if (!m_nameDialog) {
        RandomWindow* random = m_random.get();
        m_nameDialog = new NameDialog(m_context.settings, random);
        connect(m_nameDialog, &NameDialog::confirmed, random, [random] {
            // Confirming the name brings the random test into view beside the window that asked.
            random->show();
            random->raise();
        });
    }
    return m_nameDialog;
}

void ExerciseWindows::showHelp()
{
    m_info->showHelp();
}

void ExerciseWindows::showKeyLayout(QWidget* from, bool modal, const QList<QRect>& first, const QList<QRect>& then)
{
    m_info->showKeyLayout(from, modal, first, then);
}

void ExerciseWindows::showAbout(QWidget* from)
{
    m_info->showAbout(from);
}

void ExerciseWindows::showStatistics()
{
    if (!m_statistics) {
        Module1& settings = m_context.settings;
        m_statistics = std::make_unique<StatisticsWindow>(StatisticsSources{
            HistoryStore::defaultPath(), m_context.log.path(), m_clock, [&settings] { return settings.UserName; }, m_context.history,
            [this] { showHelp(); }});
    }
    m_statistics->show();
    m_statistics->raise();
    m_statistics->activateWindow();
}
