/*
 * Runs the random test window. It loads the test settings, adds the title label and menus, and
 * attaches a RandomCore whose draws go through a PracticePlan that reads a read-only history
 * store. Two checkable options, following weak fingers and adjusting the level, are stored in the
 * user settings and switched on the plan. The plan's levelChosen signal sets the core's timer
 * interval and shows its reason, and runFinished refreshes the focus line. The two note lines in
 * the status bar are created only when first needed and are hidden whenever they are empty.
 */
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
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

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
    // The settings are loaded before the labels, plan and core read them.
    loadRandomTestSettings(context.settings, context.files);

    addLabels(randomLabels());
    // Read only, on this thread, at the first draw that follows the weak fingers.
    m_history = std::make_unique<HistoryStore>(context.historyPath, HistoryStore::Access::ReadOnly);
    Module1& settings = context.settings;
    // The name lambda captures the settings by reference, so the plan reads the pianist's name at
    // each call and sees a change of pianist.
    m_plan = new PracticePlan(*m_history, context.random, m_clock,
                              [&settings] { return ExerciseCore::oneLineName(settings.Pianist); }, this);
    m_core = new RandomCore({context.settings, context.sound, context.log, context.timers}, *m_plan, this);
    // The plan also receives the core's answers.
    m_core->setAnswerListener(m_plan);
    // The menus are built first because the connect calls below look up their actions by name.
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
    // The piano entries are added to Options only when the context has a piano input.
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
    // This is a reference to the member pointer, so a dialog created here is kept for later
    // openings.
    QPointer<FingerCombinationDialog>& dialog = left ? m_leftCombinations : m_rightCombinations;
    if (!dialog) // the close box destroys it: the next opening starts afresh
        dialog = new FingerCombinationDialog(left ? Side::Left : Side::Right, context().settings, this);
    dialog->exec();
    // A changed finger combination can change the focus line, so it is recomputed.
    updateFocusNote(); // the focus is among the fingers drawn
}

void RandomWindow::connectCommands()
{
    connect(action("mnuSeq"), &QAction::triggered, this, [this] { links().showExercise(ExerciseTable::sequential().id, this); });
    connect(action("mnuMem"), &QAction::triggered, this, [this] { links().showExercise(ExerciseTable::memory().id, this); });
    connect(action("mnuUser"), &QAction::triggered, this, [this] {
        links().nameDialog()->exec();
        updateFocusNote(); // another pianist: other fingers
    });
    connect(action("mnuTask"), &QAction::triggered, this, [this] {
        (new CountDialog(CountKind::Tasks, context().settings, this))->exec();
    });
    connect(action("mnuLevel"), &QAction::triggered, this, [this] {
        (new LevelDialog(LevelDialog::Kind::Level, [this](int ms) { setLevel(ms); }, this, levelToShow()))->exec();
    });
    connect(action("mnuLComb"), &QAction::triggered, this, [this] { showCombinations(true); });
    connect(action("mnuRComb"), &QAction::triggered, this, [this] { showCombinations(false); });
}

namespace {
const QString kFollowKey = QStringLiteral("practice/followWeakFingers");
const QString kAdjustKey = QStringLiteral("practice/adjustLevel");

// The fingers a hand's combination draws from, as the test reads its settings; all five for a
// setting the dialogs never write (the plan then keeps the test's own draw).
std::pair<int, int> drawnFingers(const QString& firstText, const QString& spanText)
{
    const double first = firstText.toDouble();
    const double span = spanText.toDouble();
    // Only whole numbers whose range fits fingers 1 to 5 are taken. For example, first 2 and span
    // 3 give {2, 4}. First 4 and span 3 reach finger 6, so the result is {1, 5}. A first of 1.5
    // also gives {1, 5}.
    if (first != std::floor(first) || span != std::floor(span) || first < 1 || span < 1 || first + span - 1 > 5)
        return {1, 5};
    return {int(first), int(first + span - 1)};
}
} // namespace

void RandomWindow::setLevel(int milliseconds)
{
    m_core->setTimerInterval(milliseconds);
}

std::optional<int> RandomWindow::levelToShow() const
{
    // When the level is being adjusted, the left hand's timer interval is reported as the current
    // level.
    if (!m_plan->adjustsLevel())
        return std::nullopt;
    return m_core->timer(Side::Left).interval();
}

void RandomWindow::connectPractice()
{
    const ChoicesFile* stored = context().userSettings;
    QAction* follow = action("mnuFollowWeak");
    QAction* adjust = action("mnuAdjustLevel");
    // Without a user settings file, both options start off.
    follow->setChecked(stored && stored->value(kFollowKey, false).toBool());
    adjust->setChecked(stored && stored->value(kAdjustKey, false).toBool());
    // The plan is set before the toggled handlers are connected, so checking the items here
    // neither stores the choice again nor refreshes the notes.
    m_plan->setFollowWeakFingers(follow->isChecked());
    m_plan->setAdjustLevel(adjust->isChecked());
    // The item's own words name the choice in a message that it could not be remembered.
    const auto remember = [this](QAction* item, const QString& key, bool on) {
        rememberChoices(tr("The setting \"%1\"").arg(QString(item->text()).remove(QLatin1Char('&'))), {{key, on}});
    };
    connect(follow, &QAction::toggled, this, [this, remember, follow](bool on) {
        m_plan->setFollowWeakFingers(on);
        remember(follow, kFollowKey, on);
        updateFocusNote();
    });
    connect(adjust, &QAction::toggled, this, [this, remember, adjust](bool on) {
        m_plan->setAdjustLevel(on);
        remember(adjust, kAdjustKey, on);
        // Switching level adjustment off removes its last explanation from the window.
        if (!on && m_levelNote) {
            m_levelNote->clear();
            hideEmptyNotes();
        }
    });
    connect(m_plan, &PracticePlan::levelChosen, this, [this](int ms, const QString& why) {
        m_core->setTimerInterval(ms);
        showLevelChoice(why);
    });
    connect(m_plan, &PracticePlan::runFinished, this, &RandomWindow::updateFocusNote);
}

void RandomWindow::showEvent(QShowEvent* event)
{
    ExerciseWindow::showEvent(event);
    // After the window is on screen: the first note reads the history.
    if (m_plan->followsWeakFingers())
        QTimer::singleShot(0, this, &RandomWindow::updateFocusNote);
}

QLabel* RandomWindow::note(QLabel*& label, const char* name)
{
    // Lines below the exercise, made the first time there is something to say: with the options
    // off the window is as it always was. The focus above the level, each on lines of its own.
    if (!m_notes) {
        m_notes = new QWidget(this);
        auto* lines = new QVBoxLayout(m_notes);
        lines->setContentsMargins(0, 0, 0, 0);
        statusBar()->addWidget(m_notes, 1);
        statusBar()->setSizeGripEnabled(false);
    }
    if (!label) {
        label = new QLabel(m_notes);
        label->setObjectName(QLatin1String(name));
        label->setWordWrap(true);
        auto* lines = static_cast<QVBoxLayout*>(m_notes->layout());
        // The focus line is always inserted at the top, and any other line is appended below it.
        lines->insertWidget(&label == &m_focusNote ? 0 : lines->count(), label);
    }
    statusBar()->show();
    return label;
}

void RandomWindow::hideEmptyNotes()
{
    for (QLabel* label : {m_focusNote, m_levelNote}) {
        if (label)
            label->setVisible(!label->text().isEmpty());
    }
    const bool anything = (m_focusNote && !m_focusNote->text().isEmpty()) || (m_levelNote && !m_levelNote->text().isEmpty());
    // The status bar is hidden only once a note exists and every note is empty. Before any note is
    // created, the status bar is left as it is.
    if (!anything && (m_focusNote || m_levelNote))
        statusBar()->hide();
}

void RandomWindow::showLevelChoice(const QString& why)
{
    note(m_levelNote, "levelNote")->setText(why);
    hideEmptyNotes();
}

void RandomWindow::updateFocusNote()
{
    // With weak-finger following off, any focus text is cleared instead of recomputed.
    if (!m_plan->followsWeakFingers()) {
        if (m_focusNote) {
            m_focusNote->clear();
            hideEmptyNotes();
        }
        return;
    }
    const Module1& settings = context().settings;
    // The plan is given each hand's range of drawn fingers, taken from the same settings the test
    // uses.
    const QString text = m_plan->focusText({drawnFingers(settings.LeftFirstFinger, settings.LeftFingerSpan),
                                            drawnFingers(settings.RightFirstFinger, settings.RightFingerSpan)});
    note(m_focusNote, "focusNote")->setText(text);
    hideEmptyNotes();
}

QString RandomWindow::levelNote() const
{
    // The result is empty if this line was never created.
    return m_levelNote ? m_levelNote->text() : QString();
}

QString RandomWindow::focusNote() const
{
    return m_focusNote ? m_focusNote->text() : QString();
}
