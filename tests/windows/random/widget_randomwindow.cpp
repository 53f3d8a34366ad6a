/*
 * Widget tests drive the random-test window through its menus, keys and core, and check its
 * labels, menu states, problem messages, the launches of the results log and the practice options.
 * init builds a fresh AppFixture, a RecordingLinks and a shown RandomWindow over them.
 * RecordingLinks records each request to switch windows or open help, so the tests read those
 * requests instead of seeing other windows. Key input goes through sendKey and tapKey, which let a
 * test set each event's time stamp and auto-repeat flag. Some tests build their own fixture, store
 * or context, because a broken file or another data folder must exist before the window is made.
 */
#include "windows/random/RandomWindow.h"

#include "app/ExerciseWindows.h"
#include "cores/exercise/ExerciseTable.h"
#include "cores/history/HistoryRecorder.h"
#include "cores/history/PracticePlan.h"
#include "cores/random/RandomCore.h"
#include "data/HistoryStore.h"
#include "settings/ChoicesFile.h"
#include "support/AppFixture.h"
#include "support/MenuCheck.h"
#include "support/WidgetText.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Builds one key event with an explicit time stamp and auto-repeat flag and delivers it at once
// with sendEvent. The window's key handling therefore sees exactly these fields. The text is
// empty, so only the key code and the modifiers identify the key.
void sendKey(QWidget& window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = {},
             quint64 timestamp = 0, bool autoRepeat = false)
{
    QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
    event.setTimestamp(timestamp);
    QApplication::sendEvent(&window, &event);
}

// A real key: press, then release; the release is judged once the queued events have run.
void tapKey(QWidget& window, int key, Qt::KeyboardModifiers modifiers = {})
{
    // The static counter puts each tap 50 ms after the one before, whichever test made it, so time
    // stamps rise over the whole test run. For example, the first tap presses at 1050 and releases
    // at 1070, and the second presses at 1100.
    static quint64 time = 1000;
    time += 50;
    sendKey(window, QEvent::KeyPress, key, modifiers, time);
    sendKey(window, QEvent::KeyRelease, key, modifiers, time + 20);
    QCoreApplication::processEvents();
}

} // namespace

class RandomWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menuBarHasTheItemsInOrderWithTheirStates();
    void randomItemStaysCheckedAndDoesNothing();
    void switchItemsAskTheProgramForTheOtherWindows();
    void delStartsARunAndF12ClearsTheScoreDisplays();
    void eachAnswerKeyAnswersItsHandAndFinger_data();
    void eachAnswerKeyAnswersItsHandAndFinger();
    void otherKeysAreIgnored_data();
    void otherKeysAreIgnored();
    void heldKeyAnswersOnceAtItsRelease();
    void startUpSettingsAreSet();
    void failedLogIsShownAndWindowStaysUsable();
    void logAndHistoryFailingTogetherAreBothShown();
    void viewResultsOpensTheLogAsOneArgument();
    void viewResultsBeforeTheFirstEntrySaysSoAndOpensNothing();
    void resultsKeptElsewhereAreToldOnceAndViewResultsNamesBothFiles();
    void viewResultsThatNoProgramOpensSaysWhereTheLogIs();
    void practiceItemsAreRememberedAndTheLevelNoteSaysWhy();

private:
    // The window takes the fixture's context and the links by reference, so both must outlive it.
    std::unique_ptr<AppFixture> m_app;
    std::unique_ptr<RecordingLinks> m_links;
    std::unique_ptr<RandomWindow> m_window;
};

void RandomWindowTest::init()
{
    m_app = std::make_unique<AppFixture>();
    m_links = std::make_unique<RecordingLinks>();
    m_window = std::make_unique<RandomWindow>(m_app->context, *m_links);
    m_window->show();
    // Key clicks sent with QTest go to the focused window, so each test starts only once this
    // window is active.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void RandomWindowTest::cleanup()
{
    // The window goes first, because it still refers to the links and to the fixture's context.
    m_window.reset();
    m_links.reset();
    m_app.reset();
}

void RandomWindowTest::menuBarHasTheItemsInOrderWithTheirStates()
{
    // Each item is given as object name, text and two flags. Separators (the crta names) have
    // empty text. The last flag is true only for Ra&ndom, which the next test finds checked. The
    // items with a false first flag are Choose exercise, Number of sequences and the
    // unnamed-practice item.
    compareMenuBar(*m_window, {
        {"&Test", {{"mnuStart", "&Start", true, false}, {"mnuReset", "&Reset", true, false}, {"crta2", "", true, false},
                   {"mnuRand", "Ra&ndom", true, true}, {"mnuSeq", "Se&quential exercises", true, false},
                   {"mnuMem", "&Memory exercises", true, false},
                   {"mnuEvenness", "&Evenness at tempo", true, false},
                   {"mnuStill", "S&till fingers", true, false}}},
        {"&User", {{"mnuUser", "&New", true, false}, {"mnuViewLog", "&View results", true, false},
                   {"mnuStatistics", "&Statistics", true, false},
                   {"mnuFoldUnnamed", "&Add unnamed practice to a name…", false, false}}},
        {"&Options", {{"mnu3", "&Choose exercise", false, false}, {"mnuTask", "&Number of tasks", true, false},
                      {"mnu2", "N&umber of sequences", false, false}, {"mnuLevel", "&Level", true, false},
                      {"crta1", "", true, false}, {"mnuLComb", "&Left hand combinations", true, false},
                      {"mnuRComb", "&Right Hand combinations", true, false}, {"crtaPractice", "", true, false},
                      {"mnuFollowWeak", "Follow my &weak fingers", true, false},
                      {"mnuAdjustLevel", "&Adjust the level to me", true, false}}},
        {"&Help", {{"mnuContents", "&Contents            F1", true, false},
                   {"mnuRaspored", "&Key dispositon", true, false}, {"mnuAbout", "About", true, false}}},
    });
    // compareMenuBar reports through QTest instead of returning a result, so this check stops
    // before menuAction is asked for an item that may not exist.
    if (QTest::currentTestFailed())
        return;
    // Del and F12 are the shortcuts that the score test below presses.
    QCOMPARE(menuAction(m_window.get(), "mnuStart")->shortcut(), QKeySequence(Qt::Key_Delete));
    QCOMPARE(menuAction(m_window.get(), "mnuReset")->shortcut(), QKeySequence(Qt::Key_F12));
    // A held Del must not start run after run.
    QVERIFY(!menuAction(m_window.get(), "mnuStart")->autoRepeat());
    QVERIFY(!menuAction(m_window.get(), "mnuReset")->autoRepeat());
}

void RandomWindowTest::randomItemStaysCheckedAndDoesNothing()
{
    // Triggering the checked item leaves it checked, plays no sound and leaves the left finger
    // label at its idle "L", so no run has started.
    QAction* rand = menuAction(m_window.get(), "mnuRand");
    rand->trigger();
    QVERIFY(rand->isChecked());
    QVERIFY(m_app->sound.played.isEmpty());
    QCOMPARE(labelText(*m_window, "Label1"), QStringLiteral("L"));
}

void RandomWindowTest::switchItemsAskTheProgramForTheOtherWindows()
{
    // The window does not open the other exercises itself. The links record each switch in trigger
    // order, with its source window and the id of the target exercise.
    menuAction(m_window.get(), "mnuSeq")->trigger();
    menuAction(m_window.get(), "mnuMem")->trigger();
    QCOMPARE(m_links->switches.size(), 2);
    QCOMPARE(m_links->switches[0].to, ExerciseTable::sequential().id);
    QCOMPARE(m_links->switches[1].to, ExerciseTable::memory().id);
    QCOMPARE(m_links->switches[0].from, m_window.get());
    QCOMPARE(m_links->switches[1].from, m_window.get());
    // The key disposition window is modal from the random test.
    menuAction(m_window.get(), "mnuRaspored")->trigger();
    QCOMPARE(m_links->help, QStringList{QStringLiteral("keyLayout modal")});
}

void RandomWindowTest::delStartsARunAndF12ClearsTheScoreDisplays()
{
    // Del starts a run: exactly one sound plays and the left label shows the drawn finger, from 1
    // to 5.
    QTest::keyClick(m_window.get(), Qt::Key_Delete);
    QCOMPARE(m_app->sound.played.size(), 1);
    const QString left = labelText(*m_window, "Label1");
    QVERIFY2(left.toInt() >= 1 && left.toInt() <= 5, qPrintable(left));

    // Answering the shown finger through the core, without a key, adds 5 points to the left score
    // and to the total.
    m_window->core().keyReleased(Side::Left, left.toInt());
    QCOMPARE(labelText(*m_window, "lbllRezultat"), QStringLiteral("5"));
    QCOMPARE(labelText(*m_window, "lblRezultat"), QStringLiteral("5"));
    // F12 sets all three score labels to 0, but the core's TotalScore keeps 5. Reset clears what
    // is displayed, not the count of the run.
    QTest::keyClick(m_window.get(), Qt::Key_F12);
    QCOMPARE(labelText(*m_window, "lbllRezultat"), QStringLiteral("0"));
    QCOMPARE(labelText(*m_window, "lbldRezultat"), QStringLiteral("0"));
    QCOMPARE(labelText(*m_window, "lblRezultat"), QStringLiteral("0"));
    QCOMPARE(m_window->core().TotalScore(), qint16(5));
}

void RandomWindowTest::eachAnswerKeyAnswersItsHandAndFinger_data()
{
    // Each row gives a key, its modifiers, the hand and the finger it answers. The left hand uses
    // Z, X, C, V and Space for fingers 5 down to 1. The right hand uses keypad minus, asterisk and
    // slash, then Num Lock and Page Down, for 5 down to 1.
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("left");
    QTest::addColumn<int>("finger");
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    QTest::newRow("Z") << int(Qt::Key_Z) << none << true << 5;
    QTest::newRow("X") << int(Qt::Key_X) << none << true << 4;
    QTest::newRow("C") << int(Qt::Key_C) << none << true << 3;
    QTest::newRow("V") << int(Qt::Key_V) << none << true << 2;
    QTest::newRow("Space") << int(Qt::Key_Space) << none << true << 1;
    QTest::newRow("Shift+Z: modifiers are not looked at") << int(Qt::Key_Z) << Qt::KeyboardModifiers(Qt::ShiftModifier) << true << 5;
    // The keypad rows need KeypadModifier: otherKeysAreIgnored shows that the same key codes from
    // the main keyboard answer nothing.
    QTest::newRow("keypad -") << int(Qt::Key_Minus) << keypad << false << 5;
    QTest::newRow("keypad *") << int(Qt::Key_Asterisk) << keypad << false << 4;
    QTest::newRow("keypad /") << int(Qt::Key_Slash) << keypad << false << 3;
    QTest::newRow("Num Lock") << int(Qt::Key_NumLock) << none << false << 2;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << none << false << 1;
}

void RandomWindowTest::eachAnswerKeyAnswersItsHandAndFinger()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, left);
    QFETCH(int, finger);
    const Side side = left ? Side::Left : Side::Right;
    const char* fingerLabel = left ? "Label1" : "Label2";
    const char* scoreLabel = left ? "lbllRezultat" : "lbldRezultat";
    // Both hands' first draws give this finger, the next draw the one after it.
    const float asked = float(finger - 1) / 5.0f + 0.01f;
    m_app->random.setValues({asked, asked, float(finger % 5) / 5.0f + 0.01f});
    m_window->core().Start();
    QCOMPARE(labelText(*m_window, fingerLabel), QString::number(finger));
    // The key goes through press and release with the row's modifiers. QTRY waits for the answer
    // in case it is counted only after queued events.
    tapKey(*m_window, key, modifiers);
    QTRY_COMPARE(labelText(*m_window, scoreLabel), QStringLiteral("5"));
    QCOMPARE(labelText(*m_window, fingerLabel), QString::number(finger % 5 + 1));
    // The other hand did not move.
    QCOMPARE(side == Side::Left ? m_window->core().RightTaskNumber() : m_window->core().LeftTaskNumber(), qint16(1));
}

void RandomWindowTest::otherKeysAreIgnored_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // Each row is a key code that matches an answer key only with other modifiers, or matches
    // none.
    QTest::newRow("main minus") << int(Qt::Key_Minus) << Qt::KeyboardModifiers();
    QTest::newRow("main slash") << int(Qt::Key_Slash) << Qt::KeyboardModifiers();
    // With Num Lock on, keypad 3 sends Key_3. With Num Lock off it sends Page Down carrying the
    // keypad flag. Only the unflagged Page Down answers the right thumb.
    QTest::newRow("keypad 3 with Num Lock on") << int(Qt::Key_3) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("keypad 3 with Num Lock off: not the Page Down key") << int(Qt::Key_PageDown) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("B") << int(Qt::Key_B) << Qt::KeyboardModifiers();
    QTest::newRow("F1") << int(Qt::Key_F1) << Qt::KeyboardModifiers();
}

void RandomWindowTest::otherKeysAreIgnored()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    m_window->core().Start();
    tapKey(*m_window, key, modifiers);
    // The extra wait lets any release that is judged late be counted before the check. Both hands
    // at 1 means no answer was taken.
    QTest::qWait(20);
    QCOMPARE(m_window->core().LeftTaskNumber(), qint16(1));
    QCOMPARE(m_window->core().RightTaskNumber(), qint16(1));
}

void RandomWindowTest::heldKeyAnswersOnceAtItsRelease()
{
    m_window->core().Start();
    // X repeats a held key as release/press pairs with one time stamp each; Qt flags some of them.
    sendKey(*m_window, QEvent::KeyPress, Qt::Key_Z, {}, 5000);
    for (quint64 t = 5660; t < 6500; t += 40) {
        sendKey(*m_window, QEvent::KeyRelease, Qt::Key_Z, {}, t, t % 80 == 0);
        sendKey(*m_window, QEvent::KeyPress, Qt::Key_Z, {}, t, t % 80 == 0);
        QCoreApplication::processEvents();
    }
    // None of the releases inside the pairs counts as an answer while the key is held.
    QCOMPARE(m_window->core().LeftTaskNumber(), qint16(1));
    // The real release comes 57 ms after the last pair, with no press after it. It gives exactly
    // one answer, and 20 ms later there is still only one.
    sendKey(*m_window, QEvent::KeyRelease, Qt::Key_Z, {}, 6517);
    QTRY_COMPARE(m_window->core().LeftTaskNumber(), qint16(2));
    QTest::qWait(20);
    QCOMPARE(m_window->core().LeftTaskNumber(), qint16(2));
}

void RandomWindowTest::startUpSettingsAreSet()
{
    // These are the settings once the window is up: 20 tasks and a span of 5 from finger 1 on each
    // hand, the sound file beside the program in native form, and no user name.
    const Module1& s = m_app->settings;
    QCOMPARE(s.LeftTaskCount, qint16(20));
    QCOMPARE(s.RightTaskCount, qint16(20));
    QCOMPARE(s.LeftFingerSpan, QStringLiteral("5"));
    QCOMPARE(s.LeftFirstFinger, QStringLiteral("1"));
    QCOMPARE(s.RightFingerSpan, QStringLiteral("5"));
    QCOMPARE(s.RightFirstFinger, QStringLiteral("1"));
    QCOMPARE(s.SoundFile, QDir::toNativeSeparators(m_app->dir.file(QStringLiteral("XYL.WAV"))));
    QCOMPARE(s.UserName, QString());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Velmora"));
    // The fixture's timer factory has been asked for exactly two timers, and the first ticks every
    // 1000 ms.
    QCOMPARE(m_app->timers.created.size(), std::size_t(2));
    QCOMPARE(m_app->timers.created[0]->interval(), 1000);
}

void RandomWindowTest::failedLogIsShownAndWindowStaysUsable()
{
    // A folder in the log's place makes the log write fail. With 0 tasks on each hand, Start ends
    // the run at once, so the result is written straight away.
    QVERIFY(QDir().mkpath(m_app->dir.file(QStringLiteral("Results Log.TXT"))));
    m_app->settings.LeftTaskCount = m_app->settings.RightTaskCount = 0;
    m_window->core().Start();
    // The problem appears in a child message box named problemMessage. QTRY is used because the
    // box may only be shown after queued events.
    auto* box = m_window->findChild<QMessageBox*>(QStringLiteral("problemMessage"));
    QVERIFY(box);
    QTRY_VERIFY(box->isVisible());
    QVERIFY(!box->isModal());
    QVERIFY(box->text().contains(QStringLiteral("Results Log.TXT")));
    // The window still takes commands while the message is up.
    m_app->settings.LeftTaskCount = m_app->settings.RightTaskCount = 5;
    // Start from the menu still resets the task numbers to 1 while the box is open and not modal.
    menuAction(m_window.get(), "mnuStart")->trigger();
    QCOMPARE(m_window->core().LeftTaskNumber(), qint16(1));
}

void RandomWindowTest::logAndHistoryFailingTogetherAreBothShown()
{
    // Both stores fail at one run's end: a folder stands where each file should be.
    AppFixture app;
    QVERIFY(QDir().mkpath(app.dir.file(QStringLiteral("Results Log.TXT"))));
    const QString historyPath = app.dir.file(QStringLiteral("history.sqlite"));
    QVERIFY(QDir().mkpath(historyPath));
    FakeMonotonicClock steady;
    HistoryRecorder history(historyPath, app.clock, steady);
    app.context.history = &history;
    RecordingLinks links;
    RandomWindow window(app.context, links);
    // The recorder is put into the context and passed to keepHistory before the window is shown.
    ExerciseWindows::keepHistory(window, history);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    app.settings.LeftTaskCount = app.settings.RightTaskCount = 0; // the run ends as it starts
    // Returns the visible problem box's text, or an empty string when there is no box or it is
    // hidden, so QTRY can poll it.
    const auto boxText = [&] {
        auto* box = window.findChild<QMessageBox*>(QStringLiteral("problemMessage"));
        return box && box->isVisible() ? box->text() : QString();
    };
    window.core().Start();
    QTRY_VERIFY(!boxText().isEmpty());
    const QString both = boxText();
    QVERIFY2(both.contains(QStringLiteral("Results Log.TXT")), qPrintable(both));
    QVERIFY2(both.contains(QStringLiteral("history of answers")), qPrintable(both));
    // Both problems share one box: the window has only one QMessageBox child.
    QCOMPARE(window.findChildren<QMessageBox*>().size(), 1);

    // The same problems again while the box is open add nothing.
    window.core().Start();
    // A second run that hits the same two failures leaves the text unchanged.
    QCOMPARE(boxText(), both);

    // A box closed and opened anew starts from its new problem alone.
    window.findChild<QMessageBox*>(QStringLiteral("problemMessage"))->close();
    // Once closed, the box leaves the window's children within the QTRY wait, so the next problem
    // makes a new box.
    QTRY_VERIFY(!window.findChild<QMessageBox*>(QStringLiteral("problemMessage")));
    menuAction(&window, "mnuViewLog")->trigger();
    // The failed writes left no log file, so View results reports that nothing has been logged
    // yet. The new box does not carry over the earlier history message.
    QTRY_VERIFY(boxText().startsWith(QStringLiteral("No results have been logged yet")));
    QVERIFY(!boxText().contains(QStringLiteral("history of answers")));
}

void RandomWindowTest::viewResultsOpensTheLogAsOneArgument()
{
    // An empty file is enough for View results to launch it. The launcher gets the native path as
    // one argument, so the space in the file name does not split it.
    QFile existing(m_app->dir.file(QStringLiteral("Results Log.TXT")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    menuAction(m_window.get(), "mnuViewLog")->trigger();
    QCOMPARE(m_app->launcher.calls.size(), 1);
    QCOMPARE(m_app->launcher.calls[0].arguments,
             QStringList{QDir::toNativeSeparators(m_app->dir.file(QStringLiteral("Results Log.TXT")))});
}

void RandomWindowTest::viewResultsBeforeTheFirstEntrySaysSoAndOpensNothing()
{
    // With no log file, nothing is launched and the box names the path expected. The check on the
    // next lines shows that the file has not been created either.
    menuAction(m_window.get(), "mnuViewLog")->trigger();
    QCOMPARE(m_app->launcher.calls.size(), 0);
    auto* box = m_window->findChild<QMessageBox*>(QStringLiteral("problemMessage"));
    QVERIFY(box);
    QTRY_VERIFY(box->isVisible());
    QVERIFY2(box->text().contains(QStringLiteral("No results have been logged yet")), qPrintable(box->text()));
    QVERIFY(box->text().contains(QDir::toNativeSeparators(m_app->dir.file(QStringLiteral("Results Log.txt")))));
    QVERIFY(!QFile::exists(m_app->dir.file(QStringLiteral("Results Log.txt"))));
}

void RandomWindowTest::resultsKeptElsewhereAreToldOnceAndViewResultsNamesBothFiles()
{
    // The log beside the program could not be written: this session's results go to the data folder.
    QTemporaryDir dataHome;
    // XDG_DATA_HOME points at a temporary folder for this test and is set back at its end. The
    // fixture is made after the change.
    const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    AppFixture app;
    const QString besideTheProgram = QDir::toNativeSeparators(app.dir.file(QStringLiteral("Results Log.TXT")));
    // The older log beside the program already holds one entry.
    QVERIFY(writeFile(besideTheProgram, "03-05 09:07:04\r\nAna\r\nRandom 20 tasks\r\n87  points\r\n\r\n"));
    QVERIFY(QDir().mkpath(dataHome.filePath(QStringLiteral("velmora"))));
    const QString written = QDir::toNativeSeparators(dataHome.filePath(QStringLiteral("velmora/Results Log.TXT")));
    // The log writes to the data-folder path and is given the path it replaces and the reason,
    // which its notice quotes in parentheses.
    ResultsLog log(written, app.clock);
    log.setWrittenInsteadOf(besideTheProgram, QStringLiteral("Permission denied"));
    // The context is assembled by hand so that this log stands in the fixture's place. The other
    // members come from the fixture or are left null or empty.
    AppContext context{{app.settings, app.context.files, log, app.sound, app.random, app.launcher, app.timers.factory(),
                        nullptr, {}, nullptr},
                       *app.registry, app.help, &programSearchPath};
    RecordingLinks links;
    RandomWindow window(context, links);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto boxText = [&] {
        auto* box = window.findChild<QMessageBox*>(QStringLiteral("problemMessage"));
        return box && box->isVisible() ? box->text() : QString();
    };
    const auto closeBox = [&] {
        window.findChild<QMessageBox*>(QStringLiteral("problemMessage"))->close();
        QTRY_VERIFY(!window.findChild<QMessageBox*>(QStringLiteral("problemMessage")));
    };

    app.settings.LeftTaskCount = app.settings.RightTaskCount = 0; // the run ends as it starts
    window.core().Start();
    // The first logged result brings a one-time notice that names both paths. The entry lands in
    // the data-folder file.
    QTRY_COMPARE(boxText(), QStringLiteral("The results log beside the program\n\"%1\"\ncannot be written (Permission denied). "
                                           "This session's results are written to\n\"%2\"\ninstead, and View results "
                                           "opens that file.")
                                .arg(besideTheProgram, written));
    QVERIFY(QFile(written).size() > 0);
    // Told once: the next result goes the same way without a word.
    closeBox();
    window.core().Start();
    QCoreApplication::processEvents();
    QVERIFY(!window.findChild<QMessageBox*>(QStringLiteral("problemMessage")));

    // View results opens this session's log and names the other.
    menuAction(&window, "mnuViewLog")->trigger();
    // View results launches only this session's file. The box then names both files, this
    // session's first.
    QCOMPARE(app.launcher.calls.size(), 1);
    QCOMPARE(app.launcher.calls[0].arguments, QStringList{written});
    QTRY_COMPARE(boxText(), QStringLiteral("Your results are in two files. This session's go to\n\"%1\"\nand earlier ones "
                                           "are also in\n\"%2\".")
                                .arg(written, besideTheProgram));
    qputenv("XDG_DATA_HOME", oldDataHome);
}

void RandomWindowTest::viewResultsThatNoProgramOpensSaysWhereTheLogIs()
{
    // With a log present, View results hands it to the launcher. The launcher keeps a callback for
    // a later failure, and no box is shown yet.
    const QString log = QDir::toNativeSeparators(m_app->dir.file(QStringLiteral("Results Log.TXT")));
    QVERIFY(writeFile(log, "03-05 09:07:04\r\nAna\r\nRandom 20 tasks\r\n87  points\r\n\r\n"));
    menuAction(m_window.get(), "mnuViewLog")->trigger();
    QCOMPARE(m_app->launcher.openerFailures.size(), 1);
    QVERIFY(!m_window->findChild<QMessageBox*>(QStringLiteral("problemMessage")));
    // The desktop's opener gives up after it has started (xdg-open: no method available).
    m_app->launcher.openerFailures[0]();
    auto* box = m_window->findChild<QMessageBox*>(QStringLiteral("problemMessage"));
    QVERIFY(box);
    QTRY_VERIFY(box->isVisible());
    QCOMPARE(box->text(), QStringLiteral("No program on this desktop could open the results log. It is the file\n\"%1\"\n"
                                         "Open it with a text editor.")
                              .arg(log));
    // One that gives up after the window has gone tells nobody, and harms nothing.
    menuAction(m_window.get(), "mnuViewLog")->trigger();
    // The window is destroyed between the second launch and its failure, so the callback runs with
    // no window left.
    m_window.reset();
    m_app->launcher.openerFailures.last()();
}

void RandomWindowTest::practiceItemsAreRememberedAndTheLevelNoteSaysWhy()
{
    // The practice choices live in an ini file in a temporary folder, read through a ChoicesFile.
    // The context's userSettings pointer and historyPath are set before the window is built and
    // cleared at the end of the test.
    QTemporaryDir config;
    const QString ini = config.filePath(QStringLiteral("practice.ini"));
    auto stored = std::make_unique<ChoicesFile>(std::make_unique<QSettings>(ini, QSettings::IniFormat));
    m_app->context.userSettings = stored.get();
    m_app->settings.UserName = QStringLiteral("Ana");
    m_app->settings.Pianist = QStringLiteral("Ana");
    // Ana's history: her left ring finger 300 ms slower than the rest of the hand, and less sure.
    m_app->context.historyPath = config.filePath(QStringLiteral("history.sqlite"));
    {
        // The store goes out of scope at the end of the block, before the window reads the same
        // file.
        HistoryStore store(m_app->context.historyPath);
        QVERIFY(store.open().ok);
        HistoryStore::RunRow run;
        run.exercise = QStringLiteral("random");
        run.name = QStringLiteral("Ana");
        run.startedAt = 1000;
        run.levelMs = 1000;
        QVERIFY(store.addRun(run).ok);
        int seq = 0;
        // There are 12 rounds of the five left fingers, 60 answers at a 1000 ms level. Finger 4
        // takes 700 ms and the others 400 ms. In the first two rounds finger 4 is answered with 3,
        // so it is right 10 times out of 12, which is 83%, while the other fingers are right 12
        // times out of 12.
        for (int i = 0; i < 12; ++i) {
            for (int finger = 1; finger <= 5; ++finger) {
                HistoryStore::AnswerRow a;
                a.runId = run.id;
                a.seq = seq++;
                a.hand = 0;
                a.asked = finger;
                a.released = finger == 4 && i < 2 ? 3 : finger;
                a.ms = finger == 4 ? 700 : 400;
                QVERIFY(store.addAnswer(a).ok);
            }
        }
    }
    auto window = std::make_unique<RandomWindow>(m_app->context, *m_links);
    window->show();
    QAction* follow = menuAction(window.get(), "mnuFollowWeak");
    QAction* adjust = menuAction(window.get(), "mnuAdjustLevel");
    // Both options start off, and no status bar exists yet.
    QVERIFY(!follow->isChecked() && !adjust->isChecked());
    QVERIFY(!window->plan().followsWeakFingers() && !window->plan().adjustsLevel());
    QVERIFY(!window->findChild<QStatusBar*>()); // with the options off the window is as it was

    // Before any run, the window says which finger each hand works on and why.
    follow->trigger();
    auto* focus = window->findChild<QLabel*>(QStringLiteral("focusNote"));
    QVERIFY(focus && focus->isVisible());
    QVERIFY2(focus->text().contains(QStringLiteral("Left hand, finger 4: smoothed time 700 ms against 400 ms for the rest "
                                                   "of the hand, 83% right against 100%")),
             qPrintable(focus->text()));
    QVERIFY2(focus->text().contains(QStringLiteral("Right hand: none yet")), qPrintable(focus->text()));
    // focusNote returns the same text that the label shows.
    QCOMPARE(window->focusNote(), focus->text());
    adjust->trigger();
    QVERIFY(window->plan().followsWeakFingers() && window->plan().adjustsLevel());
    // Written at once, so a program killed later still remembers.
    QSettings reread(ini, QSettings::IniFormat);
    QCOMPARE(reread.value(QStringLiteral("practice/followWeakFingers")).toBool(), true);
    QCOMPARE(reread.value(QStringLiteral("practice/adjustLevel")).toBool(), true);

    // A run with both on, every answer right and quick: the log entry is the test's own, and the
    // next run is one level faster, with the reason in the window.
    m_app->settings.LeftTaskCount = m_app->settings.RightTaskCount = 3;
    menuAction(window.get(), "mnuStart")->trigger();
    for (int i = 0; i < 3; ++i) {
        for (Side side : {Side::Left, Side::Right})
            window->core().keyReleased(side, window->core().view(side).finger.toInt());
    }
    QCOMPARE(m_app->logBytes(), QByteArray("03-05 09:07:04\r\nAna\r\nRandom 3 tasks\r\n20  points\r\n\r\n"));
    // The rule has moved both hands' timers from the 1000 ms level to 700 ms, and the note names
    // Advanced and 100%.
    QCOMPARE(window->core().timer(Side::Left).interval(), 700);
    QCOMPARE(window->core().timer(Side::Right).interval(), 700);
    auto* note = window->findChild<QLabel*>(QStringLiteral("levelNote"));
    QVERIFY(note && note->isVisible());
    QVERIFY2(note->text().contains(QStringLiteral("Advanced")) && note->text().contains(QStringLiteral("100%")),
             qPrintable(note->text()));
    QVERIFY(focus->isVisible());

    // Options > Level opens on the level the rule chose, so its OK keeps it.
    const auto chooseLevel = [&window](int option) {
        QString shown;
        QTimer::singleShot(0, window.get(), [&shown, option] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != QLatin1String("frmLevel"))
                return;
            for (QRadioButton* button : dialog->findChildren<QRadioButton*>()) {
                if (button->isChecked())
                    shown = button->objectName();
            }
            if (option)
                dialog->findChild<QRadioButton*>(QStringLiteral("Option%1").arg(option))->setChecked(true);
            dialog->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
        });
        menuAction(window.get(), "mnuLevel")->trigger();
        return shown;
    };
    // Option4 matches 700 ms, and OK keeps it. Choosing Option2 sets 2000 ms, and the next opening
    // shows Option2.
    QCOMPARE(chooseLevel(0), QStringLiteral("Option4"));
    QCOMPARE(window->core().timer(Side::Left).interval(), 700);
    QCOMPARE(chooseLevel(2), QStringLiteral("Option4"));
    QCOMPARE(window->core().timer(Side::Left).interval(), 2000);
    QCOMPARE(chooseLevel(0), QStringLiteral("Option2"));

    // Switched off, the level note goes and the dialog is its own again ("Intermediate" each
    // time); the focus note stays until its item goes too.
    adjust->trigger();
    // The level note hides, but the status bar stays for the focus note. The dialog then opens on
    // Option3, whose OK sets 1000 ms.
    QVERIFY(!note->isVisible());
    QVERIFY(window->statusBar()->isVisible());
    QCOMPARE(chooseLevel(0), QStringLiteral("Option3"));
    QCOMPARE(window->core().timer(Side::Left).interval(), 1000);
    // With both options off the status bar hides. Both are then turned on again, so the file holds
    // true for both when the window goes.
    follow->trigger();
    QVERIFY(!window->statusBar()->isVisible());
    follow->trigger();
    adjust->trigger();
    window.reset();
    // The next window (the next start of the program) finds both as they were left, and says the
    // focus as soon as it is shown.
    stored = std::make_unique<ChoicesFile>(std::make_unique<QSettings>(ini, QSettings::IniFormat));
    m_app->context.userSettings = stored.get();
    window = std::make_unique<RandomWindow>(m_app->context, *m_links);
    QVERIFY(menuAction(window.get(), "mnuFollowWeak")->isChecked());
    QVERIFY(menuAction(window.get(), "mnuAdjustLevel")->isChecked());
    QVERIFY(window->plan().followsWeakFingers() && window->plan().adjustsLevel());
    QVERIFY(!window->findChild<QStatusBar*>());
    window->show();
    QTRY_VERIFY(window->focusNote().contains(QStringLiteral("Left hand, finger 4")));
    menuAction(window.get(), "mnuFollowWeak")->trigger();
    // Turning the option off writes false at once.
    QCOMPARE(QSettings(ini, QSettings::IniFormat)
                 .value(QStringLiteral("practice/followWeakFingers")).toBool(), false);
    window.reset();
    // The ini and the history file die with this function's temporary folder, so the shared
    // context no longer points at them.
    m_app->context.userSettings = nullptr;
    m_app->context.historyPath.clear();
}

QTEST_MAIN(RandomWindowTest)
#include "widget_randomwindow.moc"
