/*
 * Drives the exercise windows through an ExerciseWindows object built over an AppFixture. Each
 * test starts with a fresh fixture, the real exercise database and sound file copied in, and the
 * random window shown. Tests trigger menu actions and dialog buttons found by object name, feed
 * releases to the cores, and compare menus, label texts, settings, timer intervals and history
 * rows. Modal dialogs are answered from a timer queued before the action that opens them, because
 * exec blocks until they close. The fixture's timers advance only when a test fires them.
 */
#include "windows/memory/MemoryWindow.h"
#include "cores/memory/MemoryCore.h"
#include "windows/random/RandomWindow.h"
#include "cores/random/RandomCore.h"
#include "windows/sequential/ChoosePracticeDialog.h"
#include "windows/sequential/SequentialWindow.h"
#include "cores/sequential/SequentialCore.h"
#include "support/AppFixture.h"
#include "support/MenuCheck.h"
#include "support/WidgetText.h"
#include "app/ExerciseWindows.h"
#include "support/TestPaths.h"
#include "windows/user/NameDialog.h"
#include "windows/still/HeldFingersDialog.h"
#include "windows/still/StillWindow.h"
#include "windows/statistics/StatisticsWindow.h"
#include "cores/history/HistoryRecorder.h"
#include "data/HistoryStore.h"
#include "support/Fakes.h"

#include <QComboBox>
#include <QMessageBox>
#include <QSettings>
#include "settings/ChoicesFile.h"

#include <QAction>
#include <QActionGroup>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

class ExerciseWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sequentialMenuBarDiffersWhereItShould();
    void memoryMenuBarHasTheNotesChoice();
    void switchingInEveryDirectionKeepsEachRunGoing();
    void firstLoadOfEitherWindowResetsTheSharedCountsToEight();
    void memoryLoadPointsTheSoundAtTheSameFile();
    void exerciseChooserOpensOnTheFirstExerciseThenWithoutSelection();
    void sequentialDialogsAreModeless();
    void nameConfirmedFromSequentialWindowShowsTheRandomOneToo();
    void historysPianistOutlivesARestartTheLogsNameDoesNot();
    void levelDialogPacesTheTimersOfItsExercise_data();
    void levelDialogPacesTheTimersOfItsExercise();
    void sequentialLevelOpensOnTheRandomTestsLevelWhileItIsAdjusted();
    void testMenuSwitchesBetweenEveryPairOfWindows_data();
    void testMenuSwitchesBetweenEveryPairOfWindows();
    void sequentialCountAndLevelOpenOnceAndComeToTheFront();
    void notesPerTaskShowsCheckMarksNotBullets();
    void stillFingersOpensMaximizedFromTheOthersAndGoesBack();
    void choiceThatCannotBeRememberedIsToldInItsWindow_data();
    void choiceThatCannotBeRememberedIsToldInItsWindow();

private:
    ExerciseWindow& window(const QString& name);
    // Finds an action by object name; a missing one gives null, and the tests call through it
    // directly.
    QAction* act(const QWidget& window, const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name)); }
    // Declared before m_windows, whose windows are built from the fixture's context.
    std::unique_ptr<AppFixture> m_app;
    std::unique_ptr<ExerciseWindows> m_windows;
};

void ExerciseWindowsTest::init()
{
    m_app = std::make_unique<AppFixture>();
    // The real exercise database and sound file, copied into the fixture's program directory.
    for (const char* name : {"piano.mdb", "XYL.WAV"})
        QVERIFY(QFile::copy(TestPaths::programFile(QLatin1String(name)), m_app->dir.file(QLatin1String(name))));
    m_windows = std::make_unique<ExerciseWindows>(m_app->context);
    m_windows->random().show();
}

void ExerciseWindowsTest::cleanup()
{
    // The windows refer to the fixture's context and services, so they are destroyed first.
    m_windows.reset();
    m_app.reset();
}

void ExerciseWindowsTest::sequentialMenuBarDiffersWhereItShould()
{
    m_windows->showSequential(&m_windows->random());
    // Each entry lists an object name, its text and two flags, in menu order; mnuExit is the
    // random-test item in this menu.
    compareMenuBar(m_windows->sequential(), {
        {"&Test", {{"mnuStart", "&Start", true, false}, {"mnuReset", "&Reset", true, false}, {"crta3", "", true, false},
                   {"mnuExit", "Ra&ndom exercises", true, false}, {"mnuSeq", "Se&quential exercises", true, true},
                   {"mnuMem", "&Memory exercises", true, false},
                   {"mnuEvenness", "&Evenness at tempo", true, false},
                   {"mnuStill", "S&till fingers", true, false}}},
        {"&User", {{"mnuUser", "&New", true, false}, {"mnuViewLog", "&View results", true, false},
                   {"mnuStatistics", "&Statistics", true, false},
                   {"mnuFoldUnnamed", "&Add unnamed practice to a name…", false, false}}},
        {"&Options", {{"mnuChooseexe", "&Choose exercise", true, false}, {"mnu1", "N&umber of tasks", false, false},
                      {"mnuTask", "&Number of sequences", true, false}, {"mnuLevel", "&Level", true, false},
                      {"crta1", "", true, false}, {"mnuLComb", "&Left hand combinations", false, false},
                      {"mnuRComb", "&Right Hand combinations", false, false}}},
        {"&Help", {{"mnuContents", "&Contents        F1", true, false}, {"mnuRaspored", "&Key dispositon", true, false},
                   {"mnuAbout", "About", true, false}}},
    });
}

void ExerciseWindowsTest::memoryMenuBarHasTheNotesChoice()
{
    m_windows->showMemory(&m_windows->random());
    MemoryWindow& memory = m_windows->memory();
    compareMenuBar(memory, {
        {"&Test", {{"mnuStart", "&Start", true, false}, {"mnuReset", "&Reset", true, false}, {"crta3", "", true, false},
                   {"mnuExit", "Ra&ndom exercises", true, false}, {"mnuSeq", "Se&quential exercises", true, false},
                   {"mnuMem", "&Memory exercise", true, true},
                   {"mnuEvenness", "&Evenness at tempo", true, false},
                   {"mnuStill", "S&till fingers", true, false}}},
        {"&User", {{"mnuUser", "&New", true, false}, {"mnuViewLog", "&View results", true, false},
                   {"mnuStatistics", "&Statistics", true, false},
                   {"mnuFoldUnnamed", "&Add unnamed practice to a name…", false, false}}},
        {"&Options", {{"mnuExe", "&Choose exercise", false, false}, {"mnu1", "N&umber of tasks", false, false},
                      {"mnuTask", "&Number of memory tasks", true, false}, {"mnuNPT", "Notes per task", true, false},
                      {"mnuLevel", "&Level", true, false}, {"crta1", "", true, false},
                      {"mnuLComb", "&Left hand combinations", false, false},
                      {"mnuRComb", "&Right Hand combinations", false, false}}},
        {"&Help", {{"mnuContents", "&Contents        F1", true, false}, {"mnuRaspored", "&Key dispositon", true, false},
                   {"mnuAbout", "About", true, false}}},
    });
    // The notes-per-task item carries a submenu; each entry is written as name=text with a star
    // when checked.
    QMenu* notes = act(memory, "mnuNPT")->menu();
    QVERIFY(notes);
    QStringList texts;
    for (QAction* a : notes->actions())
        texts << a->objectName() + QLatin1Char('=') + a->text() + (a->isChecked() ? QStringLiteral("*") : QString());
    QCOMPARE(texts, QStringList({"mnu3=3", "mnu4=4", "mnu5=5*"}));
    // Choosing 3 moves the check from 5 to 3 and reaches the core's notes per task and pattern
    // count.
    act(memory, "mnu3")->trigger();
    QVERIFY(act(memory, "mnu3")->isChecked());
    QVERIFY(!act(memory, "mnu5")->isChecked());
    QCOMPARE(memory.core().notesPerTask(), 3);
    QCOMPARE(memory.core().PatternCount(), qint16(59));
    act(memory, "mnuMem")->trigger(); // "this window": stays checked, does nothing
    QVERIFY(act(memory, "mnuMem")->isChecked());
    QVERIFY(memory.isVisible());
}

// Each exercise's run must survive being hidden while another window is shown.
void ExerciseWindowsTest::switchingInEveryDirectionKeepsEachRunGoing()
{
    RandomWindow& random = m_windows->random();
    random.core().Start();
    const QString randomLeft = labelText(random, "Label1");
    // Timer 0 is the first one the random window created; firing it advances its left side by one
    // tick.
    m_app->timers.created[0]->fire();

    m_windows->showSequential(&random);
    SequentialWindow& seq = m_windows->sequential();
    QVERIFY(seq.isVisible());
    QVERIFY(!random.isVisible());
    seq.core().Start();
    seq.core().keyReleased(Side::Left, 5); // Hanon1 begins with 5

    m_windows->showMemory(&seq);
    MemoryWindow& memory = m_windows->memory();
    QVERIFY(memory.isVisible() && !seq.isVisible() && !random.isVisible());
    memory.core().Start();
    memory.core().keyReleased(Side::Right, 1);

    // Hidden windows' timers run on.
    QVERIFY(m_app->timers.created[0]->isActive());
    m_app->timers.created[0]->fire();
    QVERIFY(m_app->timers.created[2]->isActive()); // the sequential window's left timer

    m_windows->showRandom(&memory);
    QVERIFY(random.isVisible() && !memory.isVisible());
    // Two ticks leave the left side on its first task with its digit unchanged.
    QCOMPARE(labelText(random, "Label1"), randomLeft);
    QCOMPARE(random.core().LeftTicks(), qint16(2));
    QCOMPARE(random.core().LeftTaskNumber(), qint16(1));

    m_windows->showMemory(&random);
    // The memory run is still in its memorize phase after being hidden and shown again.
    QCOMPARE(memory.core().view(Side::Right).status, QStringLiteral("MEMORIZE"));
    m_windows->showSequential(&memory);
    // The sequential score from the earlier release survives two switches.
    QCOMPARE(seq.core().LeftScore(), qint16(5));
    QCOMPARE(labelText(seq, "lbllRezultat"), QStringLiteral("5"));
    m_windows->showRandom(&seq);
    // The left digit has moved from 5 to the next one in Hanon1, 4.
    QCOMPARE(labelText(seq, "Label1"), QStringLiteral("4"));
}

// Counts set to 20 and then 16 are reset to 8 by the first showing of each window. The 12 set
// afterwards survives later showings of both.
void ExerciseWindowsTest::firstLoadOfEitherWindowResetsTheSharedCountsToEight()
{
    Module1& s = m_app->settings;
    s.LeftSequenceCount = s.RightSequenceCount = 20;
    m_windows->showSequential(&m_windows->random());
    QCOMPARE(s.LeftSequenceCount, qint16(8));
    QCOMPARE(s.RightSequenceCount, qint16(8));
    s.LeftSequenceCount = s.RightSequenceCount = 16;
    m_windows->showMemory(&m_windows->sequential());
    QCOMPARE(s.LeftSequenceCount, qint16(8));
    s.LeftSequenceCount = s.RightSequenceCount = 12;
    m_windows->showSequential(&m_windows->memory());
    m_windows->showRandom(&m_windows->sequential());
    m_windows->showMemory(&m_windows->random());
    QCOMPARE(s.LeftSequenceCount, qint16(12));
    QCOMPARE(s.RightSequenceCount, qint16(12));
}

void ExerciseWindowsTest::memoryLoadPointsTheSoundAtTheSameFile()
{
    const QString before = m_app->settings.SoundFile;
    QVERIFY(QFile::exists(before));
    m_windows->showMemory(&m_windows->random());
    // Asked for in lower case, it is still the one file beside the program.
    QCOMPARE(m_app->settings.SoundFile, before);
}

void ExerciseWindowsTest::exerciseChooserOpensOnTheFirstExerciseThenWithoutSelection()
{
    m_windows->showSequential(&m_windows->random());
    SequentialWindow& seq = m_windows->sequential();
    const QString hanon1 = QStringLiteral("Hanon1    (5,4,3,2,1,2,3,4)     (1,2,3,4,5,4,3,2)");
    // The sequential window opens on row 0 of the exercise list, Hanon1.
    QCOMPARE(labelText(seq, "lblImeVezbe"), hanon1);

    act(seq, "mnuChooseexe")->trigger();
    QPointer<ChoosePracticeDialog> chooser = seq.chooser();
    QVERIFY(chooser && chooser->isVisible());
    QCOMPARE(chooser->list()->currentRow(), 0);
    // Rows count from zero, so row 9 is Hanon10 and ExerciseIndex becomes 9.
    chooser->list()->setCurrentRow(9);
    chooser->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    QCOMPARE(m_app->settings.ExerciseIndex, qint16(9));
    QVERIFY(labelText(seq, "lblImeVezbe").startsWith(QStringLiteral("Hanon10 ")));
    // The chooser is deleted later through the event loop, so the QPointer is polled until it goes
    // null.
    QTRY_VERIFY(!chooser);

    // Opened again: nothing selected, and OK keeps the exercise in force.
    act(seq, "mnuChooseexe")->trigger();
    chooser = seq.chooser();
    // Reopened, the list has no selection, and OK with nothing selected keeps index 9.
    QVERIFY(chooser->list()->selectedItems().isEmpty());
    chooser->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    QCOMPARE(m_app->settings.ExerciseIndex, qint16(9));
    QVERIFY(labelText(seq, "lblImeVezbe").startsWith(QStringLiteral("Hanon10 ")));

    // Cancel after changing the selection changes nothing.
    act(seq, "mnuChooseexe")->trigger();
    seq.chooser()->list()->setCurrentRow(2);
    // Cancel after moving the selection to row 2 leaves the index at 9.
    seq.chooser()->findChild<QPushButton*>(QStringLiteral("CancelButton"))->click();
    QCOMPARE(m_app->settings.ExerciseIndex, qint16(9));

    // The next Start plays column 9: Hanon10 begins with 5, 1.
    seq.core().Start();
    seq.core().keyReleased(Side::Left, 5);
    QCOMPARE(labelText(seq, "Label1"), QStringLiteral("1"));
}

void ExerciseWindowsTest::sequentialDialogsAreModeless()
{
    m_windows->showSequential(&m_windows->random());
    SequentialWindow& seq = m_windows->sequential();
    // A modal dialog would block trigger, so an empty activeModalWidget after each one shows the
    // dialog was opened modeless.
    for (const char* item : {"mnuChooseexe", "mnuTask", "mnuLevel", "mnuUser"}) {
        act(seq, item)->trigger();
        QVERIFY2(!QApplication::activeModalWidget(), item);
    }
    // All four are open at once, and the exercise still takes commands and keys.
    for (const char* dialog : {"frmChoosePractice", "frmNumSeq", "frmLevel", "frmLog"}) {
        const QWidgetList d = QApplication::topLevelWidgets();
        // The dialogs are looked up among top-level widgets by their object names.
        const bool open = std::any_of(d.begin(), d.end(), [dialog](QWidget* w) {
            return w->objectName() == QLatin1String(dialog) && w->isVisible();
        });
        QVERIFY2(open, dialog);
    }
    // With all four dialogs open, Start and a release still reach the core.
    act(seq, "mnuStart")->trigger();
    seq.core().keyReleased(Side::Left, 5);
    QCOMPARE(seq.core().LeftScore(), qint16(5));
}

void ExerciseWindowsTest::nameConfirmedFromSequentialWindowShowsTheRandomOneToo()
{
    m_windows->showSequential(&m_windows->random());
    SequentialWindow& seq = m_windows->sequential();
    QVERIFY(!m_windows->random().isVisible());
    act(seq, "mnuUser")->trigger();
    auto* name = qobject_cast<NameDialog*>(m_windows->nameDialog());
    QVERIFY(name);
    name->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("Ana"));
    // Confirming from the sequential window also shows the random window, and the sequential
    // window stays visible.
    name->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    QCOMPARE(m_app->settings.UserName, QStringLiteral("Ana"));
    QVERIFY(m_windows->random().isVisible());
    QVERIFY(seq.isVisible());
}

void ExerciseWindowsTest::historysPianistOutlivesARestartTheLogsNameDoesNot()
{
    // Two sessions of the program over one settings file and one history file.
    m_windows.reset();
    QTemporaryDir home;
    const QString ini = home.filePath(QStringLiteral("practice.ini"));
    const QString historyPath = home.filePath(QStringLiteral("history.sqlite"));
    // A missing or hidden kept-for line reads "(no line)", so a failed comparison shows what was
    // found.
    const auto keptFor = [](const ExerciseWindow& w) {
        const auto* line = w.findChild<QLabel*>(QStringLiteral("keptFor"));
        return line && line->isVisibleTo(&w) ? line->text() : QStringLiteral("(no line)");
    };
    // Reads every run's name read-only; a history that does not open gives an empty list.
    const auto runNames = [&historyPath] {
        HistoryStore store(historyPath, HistoryStore::Access::ReadOnly);
        QStringList names;
        if (store.open().ok) {
            for (const HistoryStore::RunRow& run : store.runs({}))
                names << run.name;
        }
        names.sort(); // runs of one moment come in no particular order
        return names;
    };
    FakeMonotonicClock steady;
    // Each session shares the fixture's services but has its own settings, stored choices and
    // recorder over the same history path.
    const auto session = [&](Module1& settings, ChoicesFile& stored, HistoryRecorder& history) {
        return AppContext{{settings, m_app->context.files, m_app->log, m_app->sound, m_app->random, m_app->launcher,
                           m_app->timers.factory(), nullptr, historyPath, &stored},
                          *m_app->registry, m_app->help, m_app->context.searchPath, &history};
    };
    {
        Module1 settings;
        ChoicesFile stored(std::make_unique<QSettings>(ini, QSettings::IniFormat));
        HistoryRecorder history(historyPath, m_app->clock, steady);
        AppContext context = session(settings, stored, history);
        // The first session's objects live in this block and are gone before the restart.
        ExerciseWindows windows(context);
        RandomWindow& random = windows.random();
        random.show();
        QCOMPARE(keptFor(random), QStringLiteral("Kept without a name"));
        // With no pianist named, there is nothing to fold unnamed practice into.
        QVERIFY(!act(random, "mnuFoldUnnamed")->isEnabled());
        // A Start followed by Reset leaves one run in the history, here under no name.
        act(random, "mnuStart")->trigger(); // played before any name was given
        act(random, "mnuReset")->trigger();
        auto* name = qobject_cast<NameDialog*>(windows.nameDialog());
        QVERIFY(name);
        name->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("Anna"));
        name->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
        QCOMPARE(settings.UserName, QStringLiteral("Anna"));
        QCOMPARE(keptFor(random), QStringLiteral("Kept for Anna"));
        windows.showSequential(&random);
        QCOMPARE(keptFor(windows.sequential()), QStringLiteral("Kept for Anna"));
        act(random, "mnuStart")->trigger();
        act(random, "mnuReset")->trigger();
        // The unnamed run sorts first because an empty string sorts before any name.
        QCOMPARE(runNames(), QStringList({QString(), QStringLiteral("Anna")}));
    }
    // The restart: a fresh program over the same files.
    Module1 settings;
    ChoicesFile stored(std::make_unique<QSettings>(ini, QSettings::IniFormat));
    HistoryRecorder history(historyPath, m_app->clock, steady);
    AppContext context = session(settings, stored, history);
    ExerciseWindows windows(context);
    RandomWindow& random = windows.random();
    random.show();
    // The results log starts with its name forgotten, as it always has; the history does not.
    QCOMPARE(settings.UserName, Module1{}.UserName);
    QCOMPARE(settings.Pianist, QStringLiteral("Anna"));
    QCOMPARE(keptFor(random), QStringLiteral("Kept for Anna"));
    QAction* fold = act(random, "mnuFoldUnnamed");
    QVERIFY(fold->isEnabled());
    QCOMPARE(fold->text(), QStringLiteral("&Add unnamed practice to Anna…"));
    act(random, "mnuStart")->trigger();
    act(random, "mnuReset")->trigger();
    // The new session's run is kept under the restored pianist.
    QCOMPARE(runNames(), QStringList({QString(), QStringLiteral("Anna"), QStringLiteral("Anna")}));

    // Folding asks first; Yes moves the run of no name to Anna.
    QString asked;
    // Retries every 20 ms until the message box is the active modal widget, then records its text
    // and clicks Yes. A std::function lets the lambda schedule itself.
    const std::function<void()> answerYes = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(20, answerYes);
            return;
        }
        asked = box->text();
        box->button(QMessageBox::Yes)->click();
    };
    // Queued before the trigger, because the trigger blocks inside the box's modal loop.
    QTimer::singleShot(0, answerYes);
    fold->trigger();
    QVERIFY2(asked.contains(QStringLiteral("Anna")), qPrintable(asked));
    // After Yes, all three runs are kept under the pianist's name.
    QCOMPARE(runNames(), QStringList({QStringLiteral("Anna"), QStringLiteral("Anna"), QStringLiteral("Anna")}));

    // Statistics opens on the pianist, and no one of no name is left to choose.
    windows.showStatistics();
    auto* names = windows.statisticsWindow()->findChild<QComboBox*>(QStringLiteral("cboName"));
    QVERIFY(names);
    // The name box fills later, so its count is polled; the single entry shows no unnamed choice
    // is left.
    QTRY_COMPARE(names->count(), 1);
    QCOMPARE(names->currentData().toString(), QStringLiteral("Anna"));
}

// Any other name, including "random", gives the random window.
ExerciseWindow& ExerciseWindowsTest::window(const QString& name)
{
    if (name == QLatin1String("sequential"))
        return m_windows->sequential();
    if (name == QLatin1String("memory"))
        return m_windows->memory();
    return m_windows->random();
}

void ExerciseWindowsTest::levelDialogPacesTheTimersOfItsExercise_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("paced");
    QTest::newRow("random window: its own") << "random" << "random";
    // The sequential exercises always tick once a second; their Level item sets the random test's.
    QTest::newRow("sequential window: the random window's") << "sequential" << "random";
    QTest::newRow("memory window: its own") << "memory" << "memory";
}

void ExerciseWindowsTest::levelDialogPacesTheTimersOfItsExercise()
{
    QFETCH(QString, from);
    QFETCH(QString, paced);
    // Records each core's left timer interval so that untouched cores can be checked against it.
    const std::map<QString, ExerciseCore*> cores{{QStringLiteral("random"), &m_windows->random().core()},
                                                 {QStringLiteral("sequential"), &m_windows->sequential().core()},
                                                 {QStringLiteral("memory"), &m_windows->memory().core()}};
    std::map<QString, int> before;
    for (const auto& [name, core] : cores)
        before[name] = core->timer(Side::Left).interval();
    // Shows the random window with no window being left.
    m_windows->showRandom(nullptr);
    if (from != QLatin1String("random"))
        from == QLatin1String("memory") ? m_windows->showMemory(&m_windows->random()) : m_windows->showSequential(&m_windows->random());

    // The dialog may be modal (exec() returns only when it closes): it is answered from the loop.
    bool answered = false;
    // Finds any visible top-level widget whose name starts with frmLevel, so the answer also works
    // when the dialog is modeless.
    QTimer::singleShot(0, this, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->objectName().startsWith(QLatin1String("frmLevel"))) {
                w->findChild<QRadioButton*>(QStringLiteral("Option5"))->setChecked(true); // Pro: 400 ms
                w->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
                answered = true;
            }
        }
    });
    act(window(from), "mnuLevel")->trigger();
    // From the sequential window the dialog is modeless, so trigger returns before the answer and
    // the flag is polled.
    QTRY_VERIFY(answered);
    for (const auto& [name, core] : cores) {
        // Both timers of the paced core must be 400 ms, and every other core's must be unchanged.
        const int expected = name == paced ? 400 : before[name];
        for (Side side : {Side::Left, Side::Right})
            QVERIFY2(core->timer(side).interval() == expected,
                     qPrintable(QStringLiteral("%1 window: %2 ms").arg(name).arg(core->timer(side).interval())));
    }
}

void ExerciseWindowsTest::sequentialLevelOpensOnTheRandomTestsLevelWhileItIsAdjusted()
{
    // The sequential window's Level paces the random test: while "Adjust the level to me" moves
    // that level, the dialog opens on it, so its OK does not undo the move; else on Intermediate.
    RandomWindow& random = m_windows->random();
    random.setLevel(700);
    m_windows->showSequential(&random);
    // Opens the Level dialog, returns the checked option's name, and clicks OK. It then waits for
    // the dialog to be destroyed so the next opening finds a new one.
    const auto shownLevel = [this] {
        act(m_windows->sequential(), "mnuLevel")->trigger();
        QWidget* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->objectName() == QLatin1String("frmLevel"))
                dialog = w;
        }
        if (!dialog)
            return QString();
        QString checked;
        for (QRadioButton* option : dialog->findChildren<QRadioButton*>()) {
            if (option->isChecked())
                checked = option->objectName();
        }
        QPointer<QWidget> gone = dialog;
        dialog->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
        QTest::qWaitFor([&gone] { return gone.isNull(); }); // the next opening makes a new one
        return checked;
    };
    // Without adjusting, the dialog opens on Option3, and its OK sets the random timer to 1000 ms,
    // replacing the 700 ms.
    QCOMPARE(shownLevel(), QStringLiteral("Option3"));
    QCOMPARE(random.core().timer(Side::Left).interval(), 1000);
    random.setLevel(700);
    act(random, "mnuAdjustLevel")->trigger();
    // With adjusting on, the dialog opens on Option4, and OK keeps the random timer at 700 ms.
    QCOMPARE(shownLevel(), QStringLiteral("Option4"));
    QCOMPARE(random.core().timer(Side::Left).interval(), 700);
    // The item is triggered again after the check.
    act(random, "mnuAdjustLevel")->trigger();
}

void ExerciseWindowsTest::testMenuSwitchesBetweenEveryPairOfWindows_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("to");
    // Six directed switches among three windows; mnuExit is the random test's item in the other
    // two menus.
    QTest::newRow("random to sequential") << "random" << "mnuSeq" << "sequential";
    QTest::newRow("random to memory") << "random" << "mnuMem" << "memory";
    QTest::newRow("sequential to memory") << "sequential" << "mnuMem" << "memory";
    QTest::newRow("sequential to random") << "sequential" << "mnuExit" << "random";
    QTest::newRow("memory to sequential") << "memory" << "mnuSeq" << "sequential";
    QTest::newRow("memory to random") << "memory" << "mnuExit" << "random";
}

void ExerciseWindowsTest::testMenuSwitchesBetweenEveryPairOfWindows()
{
    QFETCH(QString, from);
    QFETCH(QString, item);
    QFETCH(QString, to);
    ExerciseWindow& source = window(from);
    ExerciseWindow& target = window(to);
    // A source other than the random window must first be shown from it.
    if (&source != &m_windows->random()) {
        from == QLatin1String("memory") ? m_windows->showMemory(&m_windows->random())
                                        : m_windows->showSequential(&m_windows->random());
    }
    QVERIFY(source.isVisible());
    act(source, item.toLatin1().constData())->trigger();
    QVERIFY(target.isVisible());
    QVERIFY(!source.isVisible());
    // And back by the target's own menu.
    const char* back = from == QLatin1String("random") ? "mnuExit" : from == QLatin1String("sequential") ? "mnuSeq" : "mnuMem";
    act(target, back)->trigger();
    QVERIFY(source.isVisible());
    QVERIFY(!target.isVisible());
}

void ExerciseWindowsTest::sequentialCountAndLevelOpenOnceAndComeToTheFront()
{
    m_windows->showSequential(&m_windows->random());
    SequentialWindow& seq = m_windows->sequential();
    const auto openCopies = [](const char* name) {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += w->objectName() == QLatin1String(name) && w->isVisible() ? 1 : 0;
        return n;
    };
    for (const auto& [item, dialog] : {std::pair{"mnuTask", "frmNumSeq"}, std::pair{"mnuLevel", "frmLevel"}}) {
        // Three triggers in a row must leave a single visible copy.
        for (int click = 0; click < 3; ++click)
            act(seq, item)->trigger();
        QCOMPARE(openCopies(dialog), 1);
        // Closed, it opens anew.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String(dialog) && w->isVisible())
                w->findChild<QPushButton*>(QStringLiteral("CancelButton"))->click();
        }
        // Closing completes through the event loop, so the count is polled until it reaches zero.
        QTRY_COMPARE(openCopies(dialog), 0);
        act(seq, item)->trigger();
        QCOMPARE(openCopies(dialog), 1);
    }
}

void ExerciseWindowsTest::notesPerTaskShowsCheckMarksNotBullets()
{
    m_windows->showMemory(&m_windows->random());
    MemoryWindow& memory = m_windows->memory();
    for (const char* name : {"mnu3", "mnu4", "mnu5"}) {
        QAction* a = act(memory, name);
        QVERIFY(a->isCheckable());
        // An action of an exclusive group is drawn as a radio bullet by the styles.
        QVERIFY2(!a->actionGroup() || a->actionGroup()->exclusionPolicy() == QActionGroup::ExclusionPolicy::None, name);
    }
    QStringList checked;
    // Marks are written in the order 3, 4, 5: picking 4 twice keeps "-x-", then picking 3 gives
    // "x--".
    for (const char* pick : {"mnu4", "mnu4", "mnu3"}) {
        act(memory, pick)->trigger();
        QString marks;
        for (const char* name : {"mnu3", "mnu4", "mnu5"})
            marks += act(memory, name)->isChecked() ? QLatin1Char('x') : QLatin1Char('-');
        checked << marks;
    }
    // One mark at a time; choosing the checked item again keeps it checked.
    QCOMPARE(checked, QStringList({"-x-", "-x-", "x--"}));
    QCOMPARE(memory.core().notesPerTask(), 3);
}

void ExerciseWindowsTest::stillFingersOpensMaximizedFromTheOthersAndGoesBack()
{
    RandomWindow& random = m_windows->random();
    act(random, "mnuStill")->trigger();
    auto* still = qobject_cast<StillWindow*>(m_windows->window(QStringLiteral("stillFingers")));
    QVERIFY(still);
    QVERIFY(still->isVisible());
    // The still-fingers window opens maximized and checks its own item.
    QVERIFY(still->windowState() & Qt::WindowMaximized);
    QVERIFY(!random.isVisible());
    QVERIFY(act(*still, "mnuStill")->isChecked());
    // It switches to the memory window and back, then to the random window.
    act(*still, "mnuMem")->trigger();
    QVERIFY(m_windows->memory().isVisible());
    QVERIFY(!still->isVisible());
    act(m_windows->memory(), "mnuStill")->trigger();
    QVERIFY(still->isVisible());
    act(*still, "mnuRand")->trigger();
    QVERIFY(random.isVisible());
    QVERIFY(!still->isVisible());
}

void ExerciseWindowsTest::choiceThatCannotBeRememberedIsToldInItsWindow_data()
{
    QTest::addColumn<QString>("exercise");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("what");
    QTest::newRow("follow my weak fingers") << "random" << "mnuFollowWeak" << "The setting \"Follow my weak fingers\"";
    QTest::newRow("adjust the level") << "random" << "mnuAdjustLevel" << "The setting \"Adjust the level to me\"";
    QTest::newRow("the tempo") << "evenness" << "mnuEvenTempo10" << "The tempo";
    QTest::newRow("the click") << "evenness" << "mnuEvenClick" << "The click setting";
    // Each row gives the window, the item to trigger, and the opening words expected in the
    // problem message.
    QTest::newRow("the held fingers") << "stillFingers" << "mnuHeld" << "The setting of held fingers";
}

void ExerciseWindowsTest::choiceThatCannotBeRememberedIsToldInItsWindow()
{
    QFETCH(QString, exercise);
    QFETCH(QString, item);
    QFETCH(QString, what);
    // A folder where practice.ini should be: it cannot be written, by root either.
    const QString ini = m_app->dir.file(QStringLiteral("practice.ini"));
    // A folder at the settings file's path makes the file impossible to write.
    QVERIFY(QDir().mkpath(ini));
    ChoicesFile choices(std::make_unique<QSettings>(ini, QSettings::IniFormat));
    // The windows are rebuilt so they take the new choices file through the context.
    m_windows.reset();
    m_app->context.userSettings = &choices;
    m_windows = std::make_unique<ExerciseWindows>(m_app->context);
    m_windows->random().show();
    ExerciseWindow* window = m_windows->window(exercise);
    QVERIFY(window);
    // The evenness and still-fingers windows are reached through the random window's menu.
    if (window != &m_windows->random())
        act(m_windows->random(), exercise == QLatin1String("evenness") ? "mnuEvenness" : "mnuStill")->trigger();
    QVERIFY(window->isVisible());
    // The held-fingers dialog is modal, so it is answered from a queued timer that picks allOthers
    // and clicks OK.
    if (item == QLatin1String("mnuHeld")) {
        QTimer::singleShot(0, window, [] {
            auto* dialog = qobject_cast<HeldFingersDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->findChild<QRadioButton*>(QStringLiteral("allOthers"))->click();
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
    }
    act(*window, item.toLatin1().constData())->trigger();

    auto* box = window->findChild<QMessageBox*>(QStringLiteral("problemMessage"));
    QVERIFY2(box, "nothing was said");
    QTRY_VERIFY(box->isVisible());
    // The message must be a non-modal box named problemMessage inside the window. Its text names
    // the setting and the file path in native separators.
    QVERIFY(!box->isModal());
    QCOMPARE(box->text(), what + QStringLiteral(" you chose holds until Velmora is closed, but it could not be remembered "
                                                "for the next start: the file\n\"%1\"\ncannot be written. Check that it "
                                                "and its folder are yours and not read-only.")
                                     .arg(QDir::toNativeSeparators(ini)));
    // The windows go before the local choices object, and the context's pointer is cleared so
    // cleanup sees no dangling pointer.
    m_windows.reset();
    m_app->context.userSettings = nullptr;
}

QTEST_MAIN(ExerciseWindowsTest)
#include "widget_exercisewindows.moc"
