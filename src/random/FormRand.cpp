/*
 * Sets up the random-test exercise window: construction writes start-up values into the shared
 * settings (each hand's task count, finger span "5" and first finger "1", and the sound file),
 * adds one title label, makes a RandomCore over the context's settings, sound, log, timers and
 * random source, then builds the menus and connects their commands. The menus are built before any
 * command is connected, because connectCommands looks actions up by the names createMenus gives
 * them. Without an ExerciseWindows, the sequential and memory entries are disabled and
 * unconnected, and help gets no info window.
 */
#include "random/FormRand.h"

#include "app/Module1.h"
#include "dialogs/CountDialog.h"
#include "dialogs/FingerCombinationDialog.h"
#include "dialogs/LevelDialog.h"
#include "random/core/RandomCore.h"
#include "ui/ExerciseLabels.h"
#include "ui/ExerciseWindows.h"
#include "user/NameDialog.h"

#include <QAction>

namespace {

QList<LabelSpec> randomLabels()
{
    return exerciseLabels({
        {"Label7", QObject::tr("Random test"), 12, {5160, 6360, 1695, 255}, true, true, kTitleOrange},
    });
}

} // namespace

FormRand::FormRand(AppContext& context, ExerciseWindows* windows, QWidget* parent)
    : ExerciseWindow(context, QStringLiteral("FormRand"), parent), m_windows(windows)
{
    // Start-up values of the shared settings.
    Module1& s = context.settings;
    s.LeftTaskCount = CountDialog::initialCount(CountDialog::Kind::Tasks);
    s.RightTaskCount = CountDialog::initialCount(CountDialog::Kind::Tasks);
    s.LeftFingerSpan = QStringLiteral("5");
    s.LeftFirstFinger = QStringLiteral("1");
    s.RightFingerSpan = QStringLiteral("5");
    s.RightFirstFinger = QStringLiteral("1");
    s.SoundFile = context.files.path(QStringLiteral("XYL.WAV"));

    addLabels(randomLabels());
    // The core must exist before attachCore and connectCommands, whose Level entry hands intervals
    // to it.
    m_core = new RandomCore({context.settings, context.sound, context.log, context.timers}, context.random, this);
    createMenus();
    attachCore(m_core);
    connectCommonCommands();
    connectHelpCommands(true, m_windows ? &m_windows->info() : nullptr);
    connectCommands();
}

FormRand::~FormRand() = default;

void FormRand::createMenus()
{
    using E = MenuEntry;
    buildMenuBar(this, {
        testMenu("crta2", {
            {"mnuRand", tr("Ra&ndom"), {}, E::Checked},
            {"mnuSeq", tr("Se&quential exercises"), {}, m_windows ? E::None : E::Disabled},
            {"mnuMem", tr("&Memory exercises"), {}, m_windows ? E::None : E::Disabled},
        }),
        userMenu(),
        {"mnuOptions", tr("&Options"), {}, E::None, {
            {"mnu3", tr("&Choose exercise"), {}, E::Disabled},
            {"mnuTask", tr("&Number of tasks")},
            {"mnu2", tr("N&umber of sequences"), {}, E::Disabled},
            {"mnuLevel", tr("&Level")},
            {"crta1", {}, {}, E::Separator},
            {"mnuLComb", tr("&Left hand combinations")},
            {"mnuRComb", tr("&Right Hand combinations")},
        }},
        helpMenu(12),
    });
}

NameDialog* FormRand::nameDialog()
{
    // Made on first use and kept, so later uses reuse this one dialog and its single confirmed
    // connection.
    if (!m_nameDialog) {
        m_nameDialog = new NameDialog(context().settings, this);
        connect(m_nameDialog, &NameDialog::confirmed, this, [this] {
            // Confirming the name brings the random test into view beside the window that asked.
            show();
            raise();
        });
    }
    return m_nameDialog;
}

void FormRand::showCombinations(bool left)
{
    QPointer<FingerCombinationDialog>& dialog = left ? m_leftCombinations : m_rightCombinations;
    if (!dialog) // the close box destroys it: the next opening starts afresh
        dialog = new FingerCombinationDialog(left ? Side::Left : Side::Right, context().settings, this);
    dialog->exec();
}

void FormRand::connectCommands()
{
    // Only with a windows object: otherwise the entries are disabled and get no handler.
    if (m_windows)
    {
        connect(action("mnuSeq"), &QAction::triggered, this, [this] { m_windows->showSequential(this); });
        connect(action("mnuMem"), &QAction::triggered, this, [this] { m_windows->showMemory(this); });
    }
    connect(action("mnuUser"), &QAction::triggered, this, [this] { nameDialog()->exec(); });
    // A new dialog each time, parented to this window and given the shared settings.
    connect(action("mnuTask"), &QAction::triggered, this, [this] {
        (new CountDialog(CountDialog::Kind::Tasks, context().settings, this))->exec();
    });
    connect(action("mnuLevel"), &QAction::triggered, this, [this] {
        (new LevelDialog(LevelDialog::Kind::Level, [this](int ms) { m_core->setTimerInterval(ms); }, this))->exec();
    });
    connect(action("mnuLComb"), &QAction::triggered, this, [this] { showCombinations(true); });
    // Each hand keeps its own dialog pointer, so left and right combinations never share one.
    connect(action("mnuRComb"), &QAction::triggered, this, [this] { showCombinations(false); });
}
