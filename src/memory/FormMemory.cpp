/*
 * The memory test window: it builds its labels and menus, makes a MemoryCore from the context's
 * settings, sound, log and timers, and wires each menu item to another window, a modal dialog or
 * the core. The constructor's order matters: createMenus must run before the connect calls, which
 * look items up by name. The core's dataError is connected before the database opens, so a problem
 * raised while opening can reach showProblem. The three notes-per-task items are never set
 * directly; showNotes reads them back from the core.
 */
#include "memory/FormMemory.h"

#include "app/Module1.h"
#include "dialogs/CountDialog.h"
#include "dialogs/LevelDialog.h"
#include "memory/core/MemoryCore.h"
#include "random/FormRand.h"
#include "ui/ExerciseLabels.h"
#include "ui/ExerciseWindows.h"
#include "user/NameDialog.h"

#include <QAction>

namespace {

QList<LabelSpec> memoryLabels()
{
    // Only the title and the two unnamed labels are given here; patternWindowLabels adds the
    // labels the pattern windows share.
    return patternWindowLabels({
        {"Label7", QObject::tr("Memory test"), 12, {5160, 6360, 1695, 255}, true, true, kTitleOrange},
        {"Label9", QString(), 12, {2280, 1200, 2535, 255}, true, true},
        {"Label11", QString(), 12, {8040, 1200, 2655, 255}, true, true},
    });
}

} // namespace

FormMemory::FormMemory(AppContext& context, ExerciseWindows& windows, QWidget* parent)
    : ExerciseWindow(context, QStringLiteral("FormMemory"), parent), m_windows(windows)
{
    addLabels(memoryLabels());
    // The core is parented to the window, so it lives exactly as long as the window does.
    m_core = new MemoryCore({context.settings, context.sound, context.log, context.timers}, context.random, this);
    createMenus();
    attachCore(m_core);
    connectCommonCommands();
    connectHelpCommands(false, &m_windows.info());
    connectCommands();

    // Loading the window: the sound file, the pattern tables, the shared counts back to 8.
    context.settings.SoundFile = context.files.path(QStringLiteral("xyl.wav"));
    connect(m_core, &PatternCore::dataError, this, &FormMemory::showProblem);
    m_core->openDatabase(context.files.path(QStringLiteral("piano.mdb")));
    // The memory tasks' count is reset to the sequences' initial count each time this window is
    // built, not kept from an earlier session.
    CountDialog::storeCount(CountDialog::Kind::MemoryTasks, context.settings,
                            CountDialog::initialCount(CountDialog::Kind::Sequences));
}

FormMemory::~FormMemory() = default;

void FormMemory::createMenus()
{
    using E = MenuEntry;
    buildMenuBar(this, {
        testMenu("crta3", {
            {"mnuExit", tr("Ra&ndom exercises")},
            {"mnuSeq", tr("Se&quential exercises")},
            {"mnuMem", tr("&Memory exercise"), {}, E::Checked},
        }),
        userMenu(),
        {"mnuOptions", tr("&Options"), {}, E::None, {
            {"mnuExe", tr("&Choose exercise"), {}, E::Disabled},
            {"mnu1", tr("N&umber of tasks"), {}, E::Disabled},
            {"mnuTask", tr("&Number of memory tasks")},
            {"mnuNPT", tr("Notes per task"), {}, E::None, {
                {"mnu3", QStringLiteral("3"), {}, E::Checkable},
                {"mnu4", QStringLiteral("4"), {}, E::Checkable},
                {"mnu5", QStringLiteral("5"), {}, E::Checkable},
            }},
            {"mnuLevel", tr("&Level")},
            {"crta1", {}, {}, E::Separator},
            {"mnuLComb", tr("&Left hand combinations"), {}, E::Disabled},
            {"mnuRComb", tr("&Right Hand combinations"), {}, E::Disabled},
        }},
        helpMenu(8),
    });
    // One of the three is checked at a time; kept so by hand rather than by an exclusive
    // QActionGroup, whose items the styles draw as radio bullets instead of check marks.
    showNotes();
}

void FormMemory::showNotes()
{
    // With no core, item 5 is checked.
    const int notes = m_core ? m_core->notesPerTask() : 5;
    action("mnu3")->setChecked(notes == 3);
    action("mnu4")->setChecked(notes == 4);
    action("mnu5")->setChecked(notes == 5);
}

void FormMemory::chooseNotes(int notes)
{
    // A table the database cannot give changes nothing: the mark stays where it was.
    m_core->setNotesPerTask(notes);
    // The mark is read back from the core, not set from notes, so it always shows the value in
    // force.
    showNotes();
}

void FormMemory::connectCommands()
{
    connect(action("mnuExit"), &QAction::triggered, this, [this] { m_windows.showRandom(this); });
    connect(action("mnuSeq"), &QAction::triggered, this, [this] { m_windows.showSequential(this); });
    // The user menu opens the random window's name dialog, so both windows edit the same user.
    connect(action("mnuUser"), &QAction::triggered, this, [this] { m_windows.random().nameDialog()->exec(); });
    connect(action("mnuTask"), &QAction::triggered, this, [this] {
        (new CountDialog(CountDialog::Kind::MemoryTasks, context().settings, this))->exec();
    });
    connect(action("mnuLevel"), &QAction::triggered, this, [this] {
        (new LevelDialog(LevelDialog::Kind::LevelMem, [this](int ms) { m_core->setTimerInterval(ms); }, this))->exec();
    });
    connect(action("mnu3"), &QAction::triggered, this, [this] { chooseNotes(3); });
    connect(action("mnu4"), &QAction::triggered, this, [this] { chooseNotes(4); });
    connect(action("mnu5"), &QAction::triggered, this, [this] { chooseNotes(5); });
}
