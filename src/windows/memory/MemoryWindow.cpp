/*
 * Sets up the memory exercise window. It adds its labels, creates a MemoryCore parented to the
 * window, builds the menus, attaches the core, wires the commands, loads the memory-test settings,
 * and opens the pattern database. The core is created before the menus and the menus before any
 * wiring, because command wiring looks up menu actions by name. The "Notes per task" submenu is
 * kept with at most one item checked by hand: each of its commands goes through chooseNotes, which
 * reads the count back from the core.
 */
#include "windows/memory/MemoryWindow.h"

#include "cores/exercise/ExerciseTable.h"
#include "cores/memory/MemoryCore.h"
#include "kit/ExerciseLabels.h"
#include "settings/ProgramFileNames.h"
#include "settings/StartupValues.h"
#include "windows/dialogs/CountDialog.h"
#include "windows/dialogs/LevelDialog.h"

#include <QAction>
#include <QDialog>

namespace {

QList<LabelSpec> memoryLabels()
{
    return patternWindowLabels({
        {"Label7", QObject::tr("Memory test"), 12, {5160, 6360, 1695, 255}, true, true, kTitleOrange},
        {"Label9", QString(), 12, {2280, 1200, 2535, 255}, true, true},
        {"Label11", QString(), 12, {8040, 1200, 2655, 255}, true, true},
    });
}

} // namespace

MemoryWindow::MemoryWindow(WindowContext& context, WindowLinks& links, QWidget* parent)
    : ExerciseWindow(context, links, QStringLiteral("FormMemory"), ExerciseTable::memory().id, parent)
{
    addLabels(memoryLabels());
    // Made before createMenus, so the showNotes call at the end of it marks the core's count
    // rather than the fallback.
    m_core = new MemoryCore({context.settings, context.sound, context.log, context.timers}, context.random, this);
    createMenus();
    attachCore(m_core);
    connectCommonCommands();
    connectHelpCommands(false);
    connectCommands();

    // Loading the window: the sound file, the shared counts back to 8, the pattern tables.
    loadMemoryTestSettings(context.settings, context.files);
    // Connected before openDatabase, so a data error raised while opening still reaches
    // showProblem.
    connect(m_core, &PatternCore::dataError, this, &MemoryWindow::showProblem);
    m_core->openDatabase(context.files.path(databaseFileName()));
}

MemoryWindow::~MemoryWindow() = default;

void MemoryWindow::createMenus()
{
    using E = MenuEntry;
    buildMenuBar(this, {
        testMenu("crta3", {
            {"mnuExit", tr("Ra&ndom exercises")},
            {"mnuSeq", tr("Se&quential exercises")},
            {"mnuMem", tr("&Memory exercise"), {}, E::Checked},
        }),
        userMenu(),
        {"mnuOptions", tr("&Options"), {}, E::None, QList<MenuEntry>{
            {"mnuExe", tr("&Choose exercise"), {}, E::Disabled},
            {"mnu1", tr("N&umber of tasks"), {}, E::Disabled},
            {"mnuTask", tr("&Number of memory tasks")},
            {"mnuNPT", tr("Notes per task"), {}, E::None, {
                {"mnu3", QStringLiteral("3"), {}, E::Checkable},
                {"mnu4", QStringLiteral("4"), {}, E::Checkable},
                {"mnu5", QStringLiteral("5"), {}, E::Checkable},
            }},
        } + levelAndFixedCombinations() + pianoMenuEntries(context().piano != nullptr)},
        helpMenu(8),
    });
    // One of the three is checked at a time; kept so by hand rather than by an exclusive
    // QActionGroup, whose items the styles draw as radio bullets instead of check marks.
    showNotes();
}

void MemoryWindow::showNotes()
{
    // While there is no core yet, 5 is marked.
    const int notes = m_core ? m_core->notesPerTask() : 5;
    // Only the item equal to the count is checked. A count other than 3, 4 or 5 leaves all three
    // unchecked.
    action("mnu3")->setChecked(notes == 3);
    action("mnu4")->setChecked(notes == 4);
    action("mnu5")->setChecked(notes == 5);
}

void MemoryWindow::chooseNotes(int notes)
{
    // A table the database cannot give changes nothing: the mark stays where it was.
    m_core->setNotesPerTask(notes);
    // Reading the count back from the core, rather than trusting `notes`, is what leaves the old
    // mark in place after a refused change.
    showNotes();
}

void MemoryWindow::connectCommands()
{
    connect(action("mnuExit"), &QAction::triggered, this, [this] { links().showExercise(ExerciseTable::random().id, this); });
    connect(action("mnuSeq"), &QAction::triggered, this, [this] { links().showExercise(ExerciseTable::sequential().id, this); });
    connect(action("mnuUser"), &QAction::triggered, this, [this] { links().nameDialog()->exec(); });
    connect(action("mnuTask"), &QAction::triggered, this, [this] {
        (new CountDialog(CountKind::MemoryTasks, context().settings, this))->exec();
    });
    connect(action("mnuLevel"), &QAction::triggered, this, [this] {
        (new LevelDialog(LevelDialog::Kind::LevelMem, [this](int ms) { m_core->setTimerInterval(ms); }, this))->exec();
    });
    // A checkable action flips its own check when triggered, so clicking the item already checked
    // would clear it. chooseNotes then resets all three through showNotes.
    connect(action("mnu3"), &QAction::triggered, this, [this] { chooseNotes(3); });
    connect(action("mnu4"), &QAction::triggered, this, [this] { chooseNotes(4); });
    connect(action("mnu5"), &QAction::triggered, this, [this] { chooseNotes(5); });
}
