/*
 * Builds the exercise windows and moves the user between them. The random test window is made in
 * the constructor; every other window is made by its row's factory the first time window() is
 * asked for its id, stored in m_others, and then adopted like the random one: piano commands
 * attached and, when a history recorder exists, answers routed to it and the pianist shown. The
 * name dialog and the statistics window are also made only at their first use. The destructor
 * removes the windows in a fixed order because the later-made windows lean on the random one.
 */
#include "app/ExerciseWindows.h"

#include "app/InfoWindows.h"
#include "app/PianoCommands.h"
#include "cores/exercise/ExerciseCore.h"
#include "cores/exercise/ExerciseTable.h"
#include "cores/history/HistoryRecorder.h"
#include "cores/random/RandomCore.h"
#include "data/HistoryStore.h"
#include "log/ResultsLog.h"
#include "settings/Module1.h"
#include "settings/PianistSetting.h"
#include "kit/WindowFront.h"
#include "windows/evenness/EvennessWindow.h"
#include "windows/memory/MemoryWindow.h"
#include "windows/still/StillWindow.h"
#include "windows/random/RandomWindow.h"
#include "windows/sequential/SequentialWindow.h"
#include "windows/statistics/StatisticsWindow.h"
#include "windows/user/NameDialog.h"

#include <QDir>
#include <QMessageBox>
#include <QSettings>

namespace {

// How each exercise's window is made, by its id in the exercise table. The random test's window
// is made with the program; every other one at its first showing.
using WindowFactory = std::unique_ptr<ExerciseWindow> (*)(AppContext&, ExerciseWindows&);
// One exercise table entry and the function that makes its window; the factories are captureless
// lambdas, so each converts to a plain function pointer.
struct WindowRow {
    const ExerciseKind& kind;
    WindowFactory make;
};

// Built once, at the first call, and holds references into the exercise table rather than copies.
const std::vector<WindowRow>& windowRows()
{
    static const std::vector<WindowRow> rows = {
        {ExerciseTable::sequential(),
         [](AppContext& context, ExerciseWindows& windows) -> std::unique_ptr<ExerciseWindow> {
             // The level chosen in the sequential window paces the random test; it keeps its own pace.
             RandomWindow& random = windows.random();
             // Capturing the random window by reference holds because the destructor empties
             // m_others before it resets m_random, so the sequential window never outlives it.
             return std::make_unique<SequentialWindow>(context, windows, [&random](int ms) { random.setLevel(ms); },
                                                       [&random] { return random.levelToShow(); });
         }},
        {ExerciseTable::memory(),
         [](AppContext& context, ExerciseWindows& windows) -> std::unique_ptr<ExerciseWindow> {
             return std::make_unique<MemoryWindow>(context, windows);
         }},
        {ExerciseTable::evenness(),
         [](AppContext& context, ExerciseWindows& windows) -> std::unique_ptr<ExerciseWindow> {
             // The whole run goes to the history at its end, through the program's one recorder.
             HistoryRecorder* history = context.history;
             return std::make_unique<EvennessWindow>(
                 context, windows,
                 [history](HistoryStore::RunRow& run, const HistoryStore::EvennessRun& evenness) {
                     // With no recorder this yields false, so the window is told the run was not
                     // kept.
                     return history && history->keepEvennessRun(run, evenness);
                 });
         }},
        {ExerciseTable::stillFingers(),
         [](AppContext& context, ExerciseWindows& windows) -> std::unique_ptr<ExerciseWindow> {
             // An empty path is passed when the program keeps no history.
             return std::make_unique<StillWindow>(context, windows, context.history ? context.history->path() : QString());
         }},
    };
    return rows;
}

} // namespace

// Members start in declaration order, so m_info and m_piano already exist when RandomWindow is
// built with this object.
ExerciseWindows::ExerciseWindows(AppContext& context)
    : m_context(context), m_info(std::make_unique<InfoWindows>(context)),
      m_piano(context.piano ? std::make_unique<PianoCommands>(*context.piano) : nullptr),
      m_random(std::make_unique<RandomWindow>(context, *this))
{
    // The history's pianist outlives a restart; the results log's name does not (it stays as
    // Module1 starts it).
    if (m_context.userSettings)
        m_context.settings.Pianist = PianistSetting::remembered(*m_context.userSettings);
    // Adopted after the remembered pianist is loaded, so the random window shows that name from
    // the start.
    adopt(m_random.get());
}

ExerciseWindows::~ExerciseWindows()
{
    // The other windows use the name dialog and the timers of the random one: they go first,
    // the last made first.
    while (!m_others.empty())
        m_others.pop_back();
    // The random window and then the piano commands go only after every other window is gone.
    m_random.reset();
    m_piano.reset();
}

void ExerciseWindows::adopt(ExerciseWindow* window)
{
    // Piano commands exist only with a piano input; the pianist is shown only where a history
    // recorder keeps the answers.
    if (m_piano)
        m_piano->attach(window);
    if (m_context.history) {
        keepHistory(*window, *m_context.history);
        window->showPianist(m_context.settings.Pianist);
    }
}

void ExerciseWindows::pianistChanged()
{
    // A failure to remember is reported, yet the windows are still told the new name, which holds
    // for this session.
    if (m_context.userSettings && !PianistSetting::remember(*m_context.userSettings, m_context.settings.Pianist)) {
        m_random->showProblem(tr("Velmora could not remember the name in\n\"%1\".\n\nThis session's practice is "
                                 "kept under it; at the next start the history's name is the one remembered before.")
                                  .arg(QDir::toNativeSeparators(m_context.userSettings->fileName())));
    }
    // Without a recorder no window shows a pianist, so there is nothing to update.
    if (!m_context.history)
        return;
    m_random->showPianist(m_context.settings.Pianist);
    for (const auto& [id, window] : m_others)
        window->showPianist(m_context.settings.Pianist);
}

void ExerciseWindows::addUnnamedPractice(QWidget* from)
{
    HistoryRecorder* history = m_context.history;
    const QString name = m_context.settings.Pianist;
    // Nothing is offered without a recorder or with an empty pianist name.
    if (!history || name.isEmpty())
        return;
    const QString title = tr("Add unnamed practice");
    QString problem;
    const int runs = history->unnamedRuns(problem);
    // A negative count means the history could not be read; problem then holds the reason.
    if (runs < 0) {
        QMessageBox::warning(from, title, problem);
        return;
    }
    if (runs == 0) {
        QMessageBox::information(from, title, tr("The history keeps no practice without a name."));
        return;
    }
    // With three unnamed runs, %n renders "3 run(s)"; No is the default button, since folding
    // cannot be undone.
    const QMessageBox::StandardButton answer = QMessageBox::question(
        from, title,
        tr("%n run(s) kept without a name will count as %1's practice, in the statistics and in the practice "
           "that follows the weak fingers.\n\nThis cannot be undone. Add them to %1?", nullptr, runs)
            .arg(name),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    int moved = 0;
    if (!history->foldUnnamedInto(name, moved, problem))
        QMessageBox::warning(from, title, problem);
}

void ExerciseWindows::keepHistory(ExerciseWindow& window, HistoryRecorder& history)
{
    // A window without a core only receives problems, not answers.
    if (ExerciseCore* core = window.exerciseCore())
        core->setAnswerObserver(&history);
    // Told once, by the window in front.
    ExerciseWindow* w = &window;
    // Using w as the context ends the connection when the window is destroyed; hidden windows stay
    // silent.
    connect(&history, &HistoryRecorder::problem, w, [w](const QString& message) {
        if (w->isVisible())
            w->showProblem(message);
    });
}

ExerciseWindow* ExerciseWindows::window(const QString& exercise)
{
    // The random test is not among the factory rows; its window always exists.
    if (exercise == ExerciseTable::random().id)
        return m_random.get();
    for (const auto& [id, window] : m_others) {
        if (id == exercise)
            return window.get();
    }
    for (const WindowRow& row : windowRows()) {
        if (row.kind.id == exercise) {
            // Made, stored and adopted before it is returned, so later calls find it in m_others;
            // an unknown id falls through to null.
            m_others.emplace_back(exercise, row.make(m_context, *this));
            adopt(m_others.back().second.get());
            return m_others.back().second.get();
        }
    }
    return nullptr;
}

SequentialWindow& ExerciseWindows::sequential()
{
    // The cast relies on the sequential row's factory making a SequentialWindow.
    return *static_cast<SequentialWindow*>(window(ExerciseTable::sequential().id));
}

MemoryWindow& ExerciseWindows::memory()
{
    return *static_cast<MemoryWindow*>(window(ExerciseTable::memory().id));
}

void ExerciseWindows::showRandom(QMainWindow* from)
{
    showExercise(ExerciseTable::random().id, from);
}

void ExerciseWindows::showSequential(QMainWindow* from)
{
    showExercise(ExerciseTable::sequential().id, from);
}

void ExerciseWindows::showMemory(QMainWindow* from)
{
    showExercise(ExerciseTable::memory().id, from);
}

void ExerciseWindows::showExercise(const QString& id, QMainWindow* from)
{
    if (ExerciseWindow* target = window(id))
        switchTo(target, from);
}

void ExerciseWindows::switchTo(QMainWindow* target, QMainWindow* from)
{
    // Switching to the window already in use does nothing, so it is not hidden.
    if (target == from)
        return;
    // Only the first showing is maximized; later showings keep whatever size and place the user
    // gave it.
    if (target->isHidden() && !target->property("shownOnce").toBool()) {
        target->setProperty("shownOnce", true);
        target->showMaximized();
    }
    bringToFront(target);
    // With no window to come from, nothing is hidden.
    if (from)
        from->hide();
}

QDialog* ExerciseWindows::nameDialog()
{
    // The QPointer turns null if the dialog is deleted, and the next call makes a new one; its
    // parent is the random window.
    if (!m_nameDialog) {
        RandomWindow* random = m_random.get();
        m_nameDialog = new NameDialog(m_context.settings, random);
        connect(m_nameDialog, &NameDialog::confirmed, this, &ExerciseWindows::pianistChanged);
        // Connected after pianistChanged, so every window has the new name before the random test
        // comes into view.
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
        // Without a recorder the default history path is read; the pianist lambda reads the
        // settings at each call, so a later name change is seen.
        m_statistics = std::make_unique<StatisticsWindow>(StatisticsSources{
            m_context.history ? m_context.history->path() : HistoryStore::defaultPath(), m_context.log.path(), m_clock, [&settings] { return settings.Pianist; }, m_context.history,
            [this] { showHelp(); }});
    }
    // Each call shows, raises and activates the existing window, even when it is already open.
    m_statistics->show();
    m_statistics->raise();
    m_statistics->activateWindow();
}
