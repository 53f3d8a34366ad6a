/*
 * Builds the sequential exercise window: its labels, its menus, a SequentialCore fed by the shared
 * settings, sound, log and timers, and the commands that open the other tests and this window's
 * dialogs. The constructor connects the core's data errors before opening the database and loads
 * the settings before naming the exercise, so the first name shown is the stored one. The exercise
 * chooser and the Count and Level dialogs are held in QPointers, which turn null when a dialog is
 * destroyed, so each menu command either brings the open one forward or builds a new one. The
 * Level dialog is handed the random test's pace callback, so its choice never paces this window's
 * own core.
 */
#include "windows/sequential/SequentialWindow.h"

#include "cores/exercise/ExerciseTable.h"
#include "cores/sequential/ExerciseCatalogue.h"
#include "cores/sequential/SequentialCore.h"
#include "kit/ExerciseLabels.h"
#include "kit/WindowFront.h"
#include "settings/Module1.h"
#include "settings/ProgramFileNames.h"
#include "settings/StartupValues.h"
#include "windows/dialogs/CountDialog.h"
#include "windows/dialogs/LevelDialog.h"
#include "windows/sequential/ChoosePracticeDialog.h"

#include <QAction>
#include <QDialog>
#include <QListWidget>

namespace {

// The four labels added to the pattern window's common set: name, text, point size, rectangle and,
// for the two titles, two flags and the orange title colour. "lblImeVezbe" starts with a
// placeholder text that showExerciseName replaces; Label9 and Label11 carry no text.
QList<LabelSpec> sequentialLabels()
{
    const QColor orange = kTitleOrange;
    return patternWindowLabels({
        {"Label7", QObject::tr("Sequential    exercise :"), 12, {4800, 6360, 2895, 255}, true, true, orange},
        {"lblImeVezbe", QStringLiteral("Label12"), 8.25, {3960, 6840, 4095, 255}, true, true, orange},
        {"Label9", QString(), 0, {2400, 1200, 1215, 255}},
        {"Label11", QString(), 0, {8160, 1200, 1215, 255}},
    });
}

} // namespace

SequentialWindow::SequentialWindow(WindowContext& context, WindowLinks& links, SetPace randomTestPace, ShownPace shownPace,
                                   QWidget* parent)
    : ExerciseWindow(context, links, QStringLiteral("FormSeq"), ExerciseTable::sequential().id, parent),
      m_randomTestPace(std::move(randomTestPace)), m_shownPace(std::move(shownPace))
{
    addLabels(sequentialLabels());
    m_core = new SequentialCore({context.settings, context.sound, context.log, context.timers}, this);
    createMenus();
    attachCore(m_core);
    connectCommonCommands();
    connectHelpCommands(false);
    connectCommands();

    // Loading the window: the exercise tables, the shared sequence counts, the first exercise.
    loadSequentialSettings(context.settings);
    // Connected before the database is opened, so that an error raised while opening it already
    // reaches showProblem.
    connect(m_core, &PatternCore::dataError, this, &SequentialWindow::showProblem);
    m_core->openDatabase(context.files.path(databaseFileName()));
    // The chooser is built now rather than on the first menu command, so chooser() is not null
    // from the start, and its first row is made current.
    createChooser()->list()->setCurrentRow(0);
    // loadSequentialSettings has just set ExerciseIndex, so the label shows the stored exercise
    // from the first frame.
    showExerciseName();
}

void SequentialWindow::showExerciseName()
{
    // Also runs on the chooser's chosen signal, after OK has stored the new index in the same
    // settings, so the label follows the choice.
    canvas()->setText(QStringLiteral("lblImeVezbe"), exerciseName(context().settings.ExerciseIndex));
}

SequentialWindow::~SequentialWindow() = default;

ChoosePracticeDialog* SequentialWindow::chooser() const
{
    return m_chooser;
}

void SequentialWindow::createMenus()
{
    using E = MenuEntry;
    buildMenuBar(this, {
        testMenu("crta3", {
            {"mnuExit", tr("Ra&ndom exercises")},
            {"mnuSeq", tr("Se&quential exercises"), {}, E::Checked},
            {"mnuMem", tr("&Memory exercises"), {}, E::None},
        }),
        userMenu(),
        {"mnuOptions", tr("&Options"), {}, E::None, QList<MenuEntry>{
            {"mnuChooseexe", tr("&Choose exercise")},
            {"mnu1", tr("N&umber of tasks"), {}, E::Disabled},
            {"mnuTask", tr("&Number of sequences")},
        } + levelAndFixedCombinations() + pianoMenuEntries(context().piano != nullptr)},
        helpMenu(8),
    });
}

ChoosePracticeDialog* SequentialWindow::createChooser()
{
    // Every new chooser needs its own connection: the previous one went with the destroyed dialog.
    m_chooser = new ChoosePracticeDialog(context().settings, this);
    connect(m_chooser, &ChoosePracticeDialog::chosen, this, &SequentialWindow::showExerciseName);
    return m_chooser;
}

void SequentialWindow::showChooser()
{
    if (!m_chooser) // OK, Cancel and the close box destroy it: the list comes back without a selection
        createChooser();
    bringToFront(m_chooser);
}

void SequentialWindow::connectCommands()
{
    // "mnuExit" is the item labelled Random exercises: it asks the links to show the random test,
    // passing this window along.
    connect(action("mnuExit"), &QAction::triggered, this, [this] { links().showExercise(ExerciseTable::random().id, this); });
    connect(action("mnuMem"), &QAction::triggered, this, [this] { links().showExercise(ExerciseTable::memory().id, this); });
    connect(action("mnuUser"), &QAction::triggered, this, [this] { bringToFront(links().nameDialog()); });
    connect(action("mnuChooseexe"), &QAction::triggered, this, &SequentialWindow::showChooser);
    connect(action("mnuTask"), &QAction::triggered, this, [this] {
        // showOnce keeps one Count dialog at a time; the dialog is given the shared settings and
        // the Sequences kind.
        showOnce(m_countDialog, [this] { return new CountDialog(CountKind::Sequences, context().settings, this); });
    });
    // The level chosen here paces the random test; this window keeps its own pace.
    connect(action("mnuLevel"), &QAction::triggered, this, [this] {
        showOnce(m_levelDialog, [this] {
            // The dialog gets the random test's pace setter, not this window's; with no shownPace
            // callback it gets nullopt and opens on its own default level.
            return new LevelDialog(LevelDialog::Kind::Level, m_randomTestPace, this, m_shownPace ? m_shownPace() : std::nullopt);
        });
    });
}

template <typename Create>
void SequentialWindow::showOnce(QPointer<QDialog>& slot, Create create)
{
    // The QPointer is null both before the first opening and after the dialog has been destroyed,
    // so either case builds a fresh one.
    if (!slot)
        slot = create();
    bringToFront(slot);
}
