#include "windows/random/RandomWindow.h"

#include "cores/random/RandomCore.h"
#include "cores/exercise/ExerciseTable.h"
#include "kit/ExerciseLabels.h"
#include "settings/StartupValues.h"
#include "windows/dialogs/CountDialog.h"
#include "windows/dialogs/FingerCombinationDialog.h"
#include "windows/dialogs/LevelDialog.h"

#include <QAction>
#include <QDialog>

namespace {

QList<LabelSpec> randomLabels()
{
    return exerciseLabels({
        {"Label7", QObject::tr("Random test"), 12, {5160, 6360, 1695, 255}, true, true, kTitleOrange},
    });
}

} // namespace

RandomWindow::RandomWindow(WindowContext& context, WindowLinks& links, QWidget* parent)
    : ExerciseWindow(context, links, QStringLiteral("FormRand"), ExerciseTable::random().id, parent)
{
    loadRandomTestSettings(context.settings, context.files);

    addLabels(randomLabels());
    m_core = new RandomCore({context.settings, context.sound, context.log, context.timers}, context.random, this);
    createMenus();
    attachCore(m_core);
    connectCommonCommands();
    connectHelpCommands(true);
    connectCommands();
}

RandomWindow::~RandomWindow() = default;

void RandomWindow::createMenus()
{
    using E = MenuEntry;
    buildMenuBar(this, {
        testMenu("crta2", {
            {"mnuRand", tr("Ra&ndom"), {}, E::Checked},
            {"mnuSeq", tr("Se&quential exercises")},
            {"mnuMem", tr("&Memory exercises")},
        }),
        userMenu(),
        {"mnuOptions", tr("&Options"), {}, E::None, QList<MenuEntry>{
            {"mnu3", tr("&Choose exercise"), {}, E::Disabled},
            {"mnuTask", tr("&Number of tasks")},
            {"mnu2", tr("N&umber of sequences"), {}, E::Disabled},
            {"mnuLevel", tr("&Level")},
            {"crta1", {}, {}, E::Separator},
            {"mnuLComb", tr("&Left hand combinations")},
            {"mnuRComb", tr("&Right Hand combinations")},
        } + pianoMenuEntries(context().piano != nullptr)},
        helpMenu(12),
    });
}

void RandomWindow::showCombinations(bool left)
{
    QPointer<FingerCombinationDialog>& dialog = left ? m_leftCombinations : m_rightCombinations;
    if (!dialog) // the close box destroys it: the next opening starts afresh
        dialog = new FingerCombinationDialog(left ? Side::Left : Side::Right, context().settings, this);
    dialog->exec();
}

void RandomWindow::connectCommands()
{
    connect(action("mnuSeq"), &QAction::triggered, this, [this] { links().showExercise(ExerciseTable::sequential().id, this); });
    connect(action("mnuMem"), &QAction::triggered, this, [this] { links().showExercise(ExerciseTable::memory().id, this); });
    connect(action("mnuUser"), &QAction::triggered, this, [this] { links().nameDialog()->exec(); });
    connect(action("mnuTask"), &QAction::triggered, this, [this] {
        (new CountDialog(CountKind::Tasks, context().settings, this))->exec();
    });
    connect(action("mnuLevel"), &QAction::triggered, this, [this] {
        (new LevelDialog(LevelDialog::Kind::Level, [this](int ms) { m_core->setTimerInterval(ms); }, this))->exec();
    });
    connect(action("mnuLComb"), &QAction::triggered, this, [this] { showCombinations(true); });
    connect(action("mnuRComb"), &QAction::triggered, this, [this] { showCombinations(false); });
}
