#include "windows/random/RandomWindow.h"

#include "cores/history/PracticePlan.h"
#include "cores/random/RandomCore.h"
#include "cores/exercise/ExerciseTable.h"
#include "kit/ExerciseLabels.h"
#include "settings/Module1.h"
#include "settings/StartupValues.h"
#include "windows/dialogs/CountDialog.h"
#include "windows/dialogs/FingerCombinationDialog.h"
#include "windows/dialogs/LevelDialog.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QStatusBar>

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
    // Read only, on this thread, at the first draw that follows the weak fingers.
    m_history = std::make_unique<HistoryStore>(context.historyPath, HistoryStore::Access::ReadOnly);
    Module1& settings = context.settings;
    m_plan = new PracticePlan(*m_history, context.random, m_clock,
                              [&settings] { return ExerciseCore::oneLineName(settings.UserName); }, this);
    m_core = new RandomCore({context.settings, context.sound, context.log, context.timers}, *m_plan, this);
    m_core->setAnswerListener(m_plan);
    m_plan->setLevel(m_core->timer(Side::Left).interval());
    createMenus();
    attachCore(m_core);
    connectCommonCommands();
    connectHelpCommands(true);
    connectCommands();
    connectPractice();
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
        } + pianoMenuEntries(context().piano != nullptr) + QList<MenuEntry>{
            {"crtaPractice", {}, {}, E::Separator},
            {"mnuFollowWeak", tr("Follow my &weak fingers"), {}, E::Checkable},
            {"mnuAdjustLevel", tr("&Adjust the level to me"), {}, E::Checkable},
        }},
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
        (new LevelDialog(LevelDialog::Kind::Level, [this](int ms) { setLevel(ms); }, this))->exec();
    });
    connect(action("mnuLComb"), &QAction::triggered, this, [this] { showCombinations(true); });
    connect(action("mnuRComb"), &QAction::triggered, this, [this] { showCombinations(false); });
}

namespace {
const QString kFollowKey = QStringLiteral("practice/followWeakFingers");
const QString kAdjustKey = QStringLiteral("practice/adjustLevel");
// A target time of the pianist's own, in ms, instead of a fifth of the level's interval.
const QString kTargetKey = QStringLiteral("practice/targetMs");
} // namespace

void RandomWindow::setLevel(int milliseconds)
{
    m_core->setTimerInterval(milliseconds);
    m_plan->setLevel(milliseconds);
}

void RandomWindow::connectPractice()
{
    const ChoicesFile* stored = context().userSettings;
    QAction* follow = action("mnuFollowWeak");
    QAction* adjust = action("mnuAdjustLevel");
    follow->setChecked(stored && stored->value(kFollowKey, false).toBool());
    adjust->setChecked(stored && stored->value(kAdjustKey, false).toBool());
    if (stored) {
        bool isNumber = false;
        const double target = stored->value(kTargetKey).toDouble(&isNumber);
        if (isNumber && target > 0)
            m_plan->setUserTarget(target);
    }
    m_plan->setFollowWeakFingers(follow->isChecked());
    m_plan->setAdjustLevel(adjust->isChecked());
    // The item's own words name the choice in a message that it could not be remembered.
    const auto remember = [this](QAction* item, const QString& key, bool on) {
        rememberChoices(tr("The setting \"%1\"").arg(QString(item->text()).remove(QLatin1Char('&'))), {{key, on}});
    };
    connect(follow, &QAction::toggled, this, [this, remember, follow](bool on) {
        m_plan->setFollowWeakFingers(on);
        remember(follow, kFollowKey, on);
    });
    connect(adjust, &QAction::toggled, this, [this, remember, adjust](bool on) {
        m_plan->setAdjustLevel(on);
        remember(adjust, kAdjustKey, on);
        if (!on && m_levelNote) {
            m_levelNote->clear();
            statusBar()->hide();
        }
    });
    connect(m_plan, &PracticePlan::levelChosen, this, [this](int ms, const QString& why) {
        m_core->setTimerInterval(ms);
        showLevelChoice(why);
    });
}

void RandomWindow::showLevelChoice(const QString& why)
{
    // A line below the exercise, made the first time there is something to say: with the option
    // off the window is as it always was.
    if (!m_levelNote) {
        m_levelNote = new QLabel(this);
        m_levelNote->setObjectName(QStringLiteral("levelNote"));
        m_levelNote->setWordWrap(true);
        statusBar()->addWidget(m_levelNote, 1);
        statusBar()->setSizeGripEnabled(false);
    }
    m_levelNote->setText(why);
    statusBar()->show();
}

QString RandomWindow::levelNote() const
{
    return m_levelNote ? m_levelNote->text() : QString();
}
