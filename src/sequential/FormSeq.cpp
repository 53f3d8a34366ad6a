/*
 * Builds the sequential exercises window: its labels, menus and core, then the command
 * connections, then the load that opens the exercise database and shows the first exercise's name.
 * Menu commands switch to the other windows through ExerciseWindows and open the random window's
 * shared name dialog. They also open the exercise chooser and the count and level dialogs, which
 * are modeless and exist once at a time. The chooser's chosen signal writes the picked exercise
 * into the lblImeVezbe label.
 */
#include "sequential/FormSeq.h"

#include "app/Module1.h"
#include "dialogs/CountDialog.h"
#include "dialogs/LevelDialog.h"
#include "random/FormRand.h"
#include "random/core/RandomCore.h"
#include "sequential/ChoosePracticeDialog.h"
#include "sequential/core/SequentialCore.h"
#include "ui/ExerciseLabels.h"
#include "ui/ExerciseWindows.h"
#include "user/NameDialog.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>

namespace {

QList<LabelSpec> sequentialLabels()
{
    const QColor orange = kTitleOrange;
    // lblImeVezbe starts as "Label12" only until the constructor writes the first exercise's name
    // into it; Label9 and Label11 start empty.
    return patternWindowLabels({
        {"Label7", QObject::tr("Sequential    exercise :"), 12, {4800, 6360, 2895, 255}, true, true, orange},
        {"lblImeVezbe", QStringLiteral("Label12"), 8.25, {3960, 6840, 4095, 255}, true, true, orange},
        {"Label9", QString(), 0, {2400, 1200, 1215, 255}},
        {"Label11", QString(), 0, {8160, 1200, 1215, 255}},
    });
}

} // namespace

FormSeq::FormSeq(AppContext& context, ExerciseWindows& windows, QWidget* parent)
    : ExerciseWindow(context, QStringLiteral("FormSeq"), parent), m_windows(windows)
{
    addLabels(sequentialLabels());
    m_core = new SequentialCore({context.settings, context.sound, context.log, context.timers}, this);
    createMenus();
    attachCore(m_core);
    connectCommonCommands();
    connectHelpCommands(false, &m_windows.info());
    connectCommands();

    // Loading the window: the exercise tables, the shared sequence counts, the first exercise.
    CountDialog::storeCount(CountDialog::Kind::Sequences, context.settings,
                            CountDialog::initialCount(CountDialog::Kind::Sequences));
    // Connected before the database opens, so a data error raised while opening it is shown as
    // well.
    connect(m_core, &PatternCore::dataError, this, &FormSeq::showProblem);
    m_core->openDatabase(context.files.path(QStringLiteral("piano.mdb")));
    // The chooser's first row is the first exercise; its text fills the name label, as a later OK
    // in the chooser does through chosen().
    createChooser()->list()->setCurrentRow(0);
    canvas()->setText(QStringLiteral("lblImeVezbe"), m_chooser->list()->currentItem()->text());
}

FormSeq::~FormSeq() = default;

ChoosePracticeDialog* FormSeq::chooser() const
{
    return m_chooser;
}

void FormSeq::createMenus()
{
    using E = MenuEntry;
    // The Sequential entry is checked to mark this window, while Number of tasks and both
    // combination entries stay disabled here.
    buildMenuBar(this, {
        testMenu("crta3", {
            {"mnuExit", tr("Ra&ndom exercises")},
            {"mnuSeq", tr("Se&quential exercises"), {}, E::Checked},
            {"mnuMem", tr("&Memory exercises"), {}, E::None},
        }),
        userMenu(),
        {"mnuOptions", tr("&Options"), {}, E::None, {
            {"mnuChooseexe", tr("&Choose exercise")},
            {"mnu1", tr("N&umber of tasks"), {}, E::Disabled},
            {"mnuTask", tr("&Number of sequences")},
            {"mnuLevel", tr("&Level")},
            {"crta1", {}, {}, E::Separator},
            {"mnuLComb", tr("&Left hand combinations"), {}, E::Disabled},
            {"mnuRComb", tr("&Right Hand combinations"), {}, E::Disabled},
        }},
        helpMenu(8),
    });
}

ChoosePracticeDialog* FormSeq::createChooser()
{
    // Each call makes a new dialog; m_chooser is a QPointer, so it turns null once OK, Cancel or
    // the close box destroys it.
    m_chooser = new ChoosePracticeDialog(context().settings, this);
    connect(m_chooser, &ChoosePracticeDialog::chosen, this,
            [this](const QString& text) { canvas()->setText(QStringLiteral("lblImeVezbe"), text); });
    return m_chooser;
}

void FormSeq::showChooser()
{
    if (!m_chooser) // OK, Cancel and the close box destroy it: the list comes back without a selection
        createChooser();
    m_chooser->show();
    m_chooser->raise();
    m_chooser->activateWindow();
}

void FormSeq::connectCommands()
{
    // Despite its name, mnuExit switches to the random test window, which shows it before this one
    // is hidden.
    connect(action("mnuExit"), &QAction::triggered, this, [this] { m_windows.showRandom(this); });
    connect(action("mnuMem"), &QAction::triggered, this, [this] { m_windows.showMemory(this); });
    connect(action("mnuUser"), &QAction::triggered, this, [this] {
        // The random window owns the one name dialog, so a name typed from any window is still in
        // its box the next time.
        NameDialog* dialog = m_windows.random().nameDialog();
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    });
    connect(action("mnuChooseexe"), &QAction::triggered, this, &FormSeq::showChooser);
    connect(action("mnuTask"), &QAction::triggered, this, [this] {
        // A second trigger while the count dialog is open only brings it to the front instead of
        // making another.
        showOnce(m_countDialog, [this] { return new CountDialog(CountDialog::Kind::Sequences, context().settings, this); });
    });
    // The level chosen here paces the random test; this window keeps its own pace.
    connect(action("mnuLevel"), &QAction::triggered, this, [this] {
        showOnce(m_levelDialog, [this] {
            // The reference stays valid because the random window lives from the program's start
            // to its end. The callback receives milliseconds.
            RandomCore& random = m_windows.random().core();
            return new LevelDialog(LevelDialog::Kind::Level, [&random](int ms) { random.setTimerInterval(ms); }, this);
        });
    });
}

template <typename Create>
void FormSeq::showOnce(QPointer<QDialog>& slot, Create create)
{
    // A destroyed dialog leaves the QPointer null, so the next call makes a fresh one.
    if (!slot)
        slot = create();
    slot->show();
    slot->raise();
    slot->activateWindow();
}
