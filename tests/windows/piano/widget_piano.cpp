// The piano in the windows: its menu items, the two dialogs, answers in an exercise window, the
// message when it goes away, and its placement in the key disposition window.
#include "app/ExerciseWindows.h"
#include "app/InfoWindows.h"
#include "app/PianoCommands.h"
#include "cores/piano/PianoInput.h"
#include "cores/random/RandomCore.h"
#include "support/AppFixture.h"
#include "support/FakeMidiInput.h"
#include "support/WidgetText.h"
#include "windows/info/KeyLayoutWindow.h"
#include "windows/piano/KeyboardPicture.h"
#include "windows/piano/PianoDialogs.h"
#include "windows/memory/MemoryWindow.h"
#include "windows/random/RandomWindow.h"
#include "windows/sequential/SequentialWindow.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const MidiSource kPiano{QStringLiteral("JACK"), QStringLiteral("velmora-piano:keys")};

// Sends a note-on (status 0x90) and then a note-off (status 0x80, velocity 0) for one key, as a
// single press and release does. The velocity defaults to 90; tests that need to see it travel
// pass their own.
void strike(FakeMidiInput& input, int note, int velocity = 90)
{
    input.play({0x90, note, velocity});
    input.play({0x80, note, 0});
}

QString focusName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("<none>");
}

// Where focus goes from each press of `key`, starting where it is.
QStringList focusWalk(QWidget& dialog, Qt::Key key, int presses)
{
    // One name is recorded after each press. The list therefore shows the whole path of the focus,
    // not just where it ends.
    QStringList names;
    for (int i = 0; i < presses; ++i) {
        // Each press goes to whatever widget holds focus now. The dialog itself is the fallback
        // when no widget has focus yet.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dialog, key);
        names << focusName();
    }
    return names;
}

// The letter after a lone '&' in a caption, lower case; none when it has no mnemonic.
QChar mnemonic(const QString& caption)
{
    // The bound i + 1 < size keeps a trailing lone '&' from reading past the end. Such an '&'
    // gives no mnemonic.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption[i + 1].toLower();
        // Skips the second '&' so that the next round starts after the pair. For example, "&&Save
        // &As" skips "&&" and returns 'a', while "Fish &&" returns the null QChar.
        ++i; // "&&" is a plain ampersand
    }
    return {};
}

} // namespace

// Drives the piano dialogs and the exercise windows through a FakeMidiInput. A fresh PianoInput
// and AppFixture are built for every test, so no remembered source or placement leaks from one
// test into the next.
class PianoWidgetsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void optionsMenuEndsWithThePianoItems();
    void placementIsPlayedInFiveKeysPerHand();
    void repeatedKeyIsRefused();
    void cancelKeepsTheOldPlacement();
    void midiInputListsSourcesAndRemembersTheChoice();
    void midiInputSaysWhenNoMidiSystemAnswers();
    void rememberedSourceThatIsAwayStaysChosen();
    void struckKeyAnswersLikeItsComputerKey();
    void pianoPlaysIntoTheExerciseWhateverWindowHasTheFocus();
    void noteGoesToTheExerciseLastInFront();
    void lostPianoShowsOneMessageAndLeavesTheKeys();
    void lostMessageClosesWhenThePianoIsBack();
    void choiceThatCannotBeWrittenIsSaidNamingTheFile_data();
    void choiceThatCannotBeWrittenIsSaidNamingTheFile();
    void placeHandsFollowsThePianoComingAndGoing();
    void midiInputWorksFromTheKeyboard();
    void placeHandsWorksFromTheKeyboard();
    void keyDispositionShowsThePlacementWhileAPianoIsChosen();
    void noTwoItemsOfAMenuShareAMnemonic();

private:
    // Temporary folder holding the piano's settings file. It is recreated in init, so each test
    // starts with nothing remembered.
    std::unique_ptr<QTemporaryDir> m_config;
    // A member, so it is reused across tests: init clears its listing, followed and open by hand.
    FakeMidiInput m_input;
    // Reads from m_input and keeps its choices in the ini file inside m_config.
    std::unique_ptr<PianoInput> m_piano;
    // Its context holds a raw pointer to m_piano.
    std::unique_ptr<AppFixture> m_app;
    // Handed to each RandomWindow the tests build.
    RecordingLinks m_links;
};

void PianoWidgetsTest::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    // The empty listing stands for "no MIDI system answered". Tests that need sources fill it in
    // themselves.
    m_input.listing = {};
    m_input.followed.clear();
    m_input.open = false;
    m_piano = std::make_unique<PianoInput>(
        &m_input, std::make_unique<QSettings>(m_config->filePath(QStringLiteral("piano.ini")), QSettings::IniFormat));
    m_app = std::make_unique<AppFixture>();
    // Exercise and info windows built from this context find the piano through this pointer.
    m_app->context.piano = m_piano.get();
}

void PianoWidgetsTest::cleanup()
{
    // The order matters. The fixture goes first because its context points at m_piano, and the
    // piano goes before the folder that holds its settings file.
    m_app.reset();
    m_piano.reset();
    m_config.reset();
}

void PianoWidgetsTest::optionsMenuEndsWithThePianoItems()
{
    RandomWindow window(m_app->context, m_links);
    const QList<QAction*> items = window.findChild<QMenu*>(QStringLiteral("mnuOptionsMenu"))->actions();
    QStringList names;
    for (const QAction* a : items)
        names << a->objectName();
    // Compares only the tail that starts at mnuRComb. The piano items must therefore be the last
    // ones in the Options menu, in exactly this order.
    QCOMPARE(names.mid(names.indexOf(QStringLiteral("mnuRComb"))),
             (QStringList{"mnuRComb", "crtaPiano", "mnuMidiInput", "mnuPlaceHands", "crtaPractice", "mnuFollowWeak",
                          "mnuAdjustLevel"}));
    // names was filled in the same order as items, so an index in one picks the same action in the
    // other.
    QCOMPARE(items[names.indexOf(QStringLiteral("mnuMidiInput"))]->text(), QStringLiteral("&MIDI input…"));
    QCOMPARE(items[names.indexOf(QStringLiteral("mnuPlaceHands"))]->text(), QStringLiteral("&Place hands…"));
}

void PianoWidgetsTest::placementIsPlayedInFiveKeysPerHand()
{
    // With a source set, the "noInput" line stays hidden and the dialog asks for keys at once.
    m_piano->setSource(kPiano);
    PlaceHandsDialog dialog(*m_piano);
    dialog.show();
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("okButton"));
    QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("noInput"))->isHidden());
    QCOMPARE(labelText(dialog, "prompt"), QStringLiteral("Play the key for the left hand's finger 1 (thumb)."));
    // Five keys for the left hand and five for the right, each hand thumb first. Index 1, note 49,
    // becomes left finger 2, as checked below.
    const int notes[10] = {48, 49, 50, 51, 52, 72, 74, 75, 77, 79}; // black keys among them
    for (int i = 0; i < 10; ++i) {
        // OK stays off until the tenth key has been played.
        QVERIFY(!ok->isEnabled());
        // The velocity changes with every strike (20, 21, …), which shows that the placement
        // ignores how hard a key is struck.
        strike(m_input, notes[i], 20 + i);
        // After the fifth key (i == 4) the left hand is complete and the prompt moves on to the
        // right thumb. After the eighth (i == 7) three right fingers are done, so it asks for
        // finger 4.
        if (i == 4)
            QCOMPARE(labelText(dialog, "prompt"), QStringLiteral("Play the key for the right hand's finger 1 (thumb)."));
        if (i == 7)
            QCOMPARE(labelText(dialog, "prompt"), QStringLiteral("Play the key for the right hand's finger 4 (ring finger)."));
    }
    QVERIFY(ok->isEnabled());
    const auto* picture = dialog.findChild<KeyboardPicture*>();
    // One picture entry for each of the ten notes, keyed by MIDI note number.
    QCOMPARE(picture->fingers().size(), std::size_t(10));
    QCOMPARE(picture->fingers().at(49).number, 2);
    QCOMPARE(picture->fingers().at(79).side, Side::Right);
    strike(m_input, 90); // a key after the tenth changes nothing
    ok->click();
    const HandPlacement expected{{48, 49, 50, 51, 52}, {72, 74, 75, 77, 79}};
    // OK stores the ten played keys as they came, the left hand first.
    QCOMPARE(m_piano->placement(), expected);
    // Remembered: a new run reads it back.
    PianoInput again(nullptr, std::make_unique<QSettings>(m_config->filePath(QStringLiteral("piano.ini")),
                                                          QSettings::IniFormat));
    // No MIDI input is given here: only the settings file is read, and it still holds the
    // placement from before.
    QCOMPARE(again.placement(), expected);
}

void PianoWidgetsTest::repeatedKeyIsRefused()
{
    m_piano->setSource(kPiano);
    PlaceHandsDialog dialog(*m_piano);
    dialog.show();
    // Notes 60 and 62 become left fingers 1 and 2. The second 60 is refused, so the prompt stays
    // on finger 3.
    strike(m_input, 60);
    strike(m_input, 62);
    strike(m_input, 60);
    // The refusal names the key by pitch: note 60 is printed as C4.
    QCOMPARE(labelText(dialog, "refusal"), QStringLiteral("C4 is already finger 1 of the left hand: play another key."));
    QCOMPARE(labelText(dialog, "prompt"), QStringLiteral("Play the key for the left hand's finger 3 (middle finger)."));
    strike(m_input, 64);
    // An accepted key clears the earlier refusal.
    QCOMPARE(labelText(dialog, "refusal"), QString());
    // 65 and 67 complete the left hand. 69, 71, 72 and 74 fill right fingers 1 to 4, leaving
    // finger 5 to be played.
    for (int n : {65, 67, 69, 71, 72, 74})
        strike(m_input, n);
    strike(m_input, 64); // the left hand's middle finger, asked for the right hand
    QVERIFY(labelText(dialog, "refusal").startsWith(QStringLiteral("E4 is already finger 3 of the left hand")));
    // After the refused key, the right hand's fifth finger is still missing, so OK stays off.
    QVERIFY(!dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->isEnabled());
    strike(m_input, 76);
    QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->isEnabled());
}

void PianoWidgetsTest::cancelKeepsTheOldPlacement()
{
    m_piano->setSource(kPiano);
    // Cancel is tried once after three keys (30..32) and once after all ten (30..39). Neither run
    // may touch the stored placement, which is still the standard one from the fresh settings
    // file.
    for (bool complete : {false, true}) {
        PlaceHandsDialog dialog(*m_piano);
        dialog.show();
        for (int n = 30; n < (complete ? 40 : 33); ++n)
            strike(m_input, n);
        dialog.findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
        QCOMPARE(m_piano->placement(), HandPlacement::standard());
    }
    // Without a piano the dialog says where to choose one; the standard placement can still be set.
    m_piano->setPlacement({{30, 31, 32, 33, 34}, {40, 41, 42, 43, 44}});
    // An empty MidiSource means "none chosen".
    m_piano->setSource({});
    PlaceHandsDialog dialog(*m_piano);
    QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("noInput"))->isHidden());
    QCOMPARE(labelText(dialog, "noInput"), QStringLiteral("No piano is chosen: choose one under Options > MIDI input… first."));
    dialog.findChild<QPushButton*>(QStringLiteral("standardButton"))->click();
    dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    QCOMPARE(m_piano->placement(), HandPlacement::standard());
}

void PianoWidgetsTest::midiInputListsSourcesAndRemembersTheChoice()
{
    // The listing holds two parts: the sources found, and the MIDI systems that answered.
    m_input.listing = {{{QStringLiteral("ALSA"), QStringLiteral("Midi Through:Midi Through Port-0 14:0")},
                        {QStringLiteral("JACK"), QStringLiteral("velmora-piano:keys")}},
                       {QStringLiteral("ALSA"), QStringLiteral("JACK")}};
    MidiInputDialog dialog(*m_piano);
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("sourceList"));
    // Two sources plus the "None" row, which always comes first.
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->item(0)->text(), QStringLiteral("None (computer keyboard only)"));
    QCOMPARE(list->item(1)->text(), QStringLiteral("Midi Through:Midi Through Port-0 14:0 (ALSA)"));
    QCOMPARE(list->item(2)->text(), QStringLiteral("velmora-piano:keys (JACK)"));
    // Nothing is remembered yet, so "None" is selected.
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("status"))->isHidden());
    list->setCurrentRow(2);
    dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    // The chosen source is passed to the input to be followed, and the PianoInput remembers it.
    QCOMPARE(m_input.followed, QList<MidiSource>{kPiano});
    QCOMPARE(m_piano->source(), kPiano);

    // Opened again: the choice is selected; None closes the input.
    MidiInputDialog again(*m_piano);
    auto* list2 = again.findChild<QListWidget*>(QStringLiteral("sourceList"));
    // Row 2 is the piano chosen a moment ago.
    QCOMPARE(list2->currentRow(), 2);
    list2->setCurrentRow(0);
    again.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    // Choosing "None" also goes through the input: it is asked to follow an empty source.
    QVERIFY(m_input.followed.last().isNone());
    QVERIFY(m_piano->source().isNone());
}

void PianoWidgetsTest::midiInputSaysWhenNoMidiSystemAnswers()
{
    // What to do first, in a pianist's words; the MIDI system's words only below.
    MidiInputDialog none(*m_piano);
    // The listing is still empty from init, so no MIDI system answered at all. The pianist's
    // advice comes first, and the system names appear only in statusDetail.
    QVERIFY2(labelText(none, "status").startsWith(QStringLiteral("The computer cannot hear a piano yet. Connect the piano")),
             qPrintable(labelText(none, "status")));
    QVERIFY(!labelText(none, "status").contains(QStringLiteral("ALSA")));
    QVERIFY(labelText(none, "statusDetail").contains(QStringLiteral("neither the ALSA sequencer nor a JACK server")));
    // Only the "None" row is left.
    QCOMPARE(none.findChild<QListWidget*>(QStringLiteral("sourceList"))->count(), 1);

    // One system answered but found no sources. The status names the systems it looked in, and no
    // detail line is needed.
    m_input.listing = {{}, {QStringLiteral("JACK")}};
    MidiInputDialog empty(*m_piano);
    QCOMPARE(labelText(empty, "status"),
             QStringLiteral("No MIDI source was found (looked in: JACK). Connect the piano and switch it on, then "
                            "open this dialog again."));
    QVERIFY(empty.findChild<QLabel*>(QStringLiteral("statusDetail"))->isHidden());
}

void PianoWidgetsTest::rememberedSourceThatIsAwayStaysChosen()
{
    m_piano->setSource(kPiano);
    // The remembered piano is missing from the listing, yet it is still listed, marked "(not
    // connected)", and selected.
    m_input.listing = {{}, {QStringLiteral("JACK")}};
    MidiInputDialog dialog(*m_piano);
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("sourceList"));
    QCOMPARE(list->currentItem()->text(), QStringLiteral("velmora-piano:keys (JACK) (not connected)"));
    dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    // Pressing OK on that entry keeps the absent piano as the source instead of falling back to
    // "None".
    QCOMPARE(m_piano->source(), kPiano);
}

void PianoWidgetsTest::struckKeyAnswersLikeItsComputerKey()
{
    m_piano->setSource(kPiano);
    RandomWindow window(m_app->context, m_links);
    // Attaching the commands is what routes piano notes from m_piano into the window's exercise.
    PianoCommands commands(*m_piano);
    commands.attach(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The task counts are set before Start so that the run has tasks for both hands.
    m_app->settings.LeftTaskCount = 10;
    m_app->settings.RightTaskCount = 10;
    window.core().Start();
    RandomCore& core = window.core();
    // The velocity travels with each answer to whoever keeps the answers.
    struct Velocities final : AnswerObserver {
        QList<std::optional<int>> seen;
        void runStarted(const RunInfo&) override {}
        void taskShown(Side) override {}
        void answered(const Answer& answer) override { seen.append(answer.velocity); }
        void runEnded(int) override {}
    } velocities;
    core.setAnswerObserver(&velocities);

    // Index 0 is padding, so the finger number indexes directly. The left thumb (finger 1) is note
    // 55 and the little finger is 48; the right hand runs 60 to 67 from the thumb.
    const int leftNotes[6] = {0, 55, 53, 52, 50, 48};
    const int rightNotes[6] = {0, 60, 62, 64, 65, 67};
    // Leva() holds the finger number the left task asks for. Playing that finger's note gives the
    // 5 points checked next.
    const int left = core.Leva().toInt();
    m_input.play({0x90, leftNotes[left], 77});
    QCOMPARE(core.LeftScore(), qint16(5));
    QCOMPARE(labelText(window, "lbllRezultat"), QStringLiteral("5"));
    const int right = core.Desna().toInt();
    // right % 5 + 1 always names another finger of the same hand. For example, 3 gives 4 and 5
    // gives 1.
    m_input.play({0x90, rightNotes[right % 5 + 1], 12}); // the wrong finger: a step, no points
    QCOMPARE(core.RightScore(), qint16(0));
    // Both answers are passed on, the wrong one too, each with the velocity it was struck with.
    QCOMPARE(velocities.seen, (QList<std::optional<int>>{77, 12}));

    // Note-offs, keys outside the placement and velocity 0 are no answers.
    const QString leftTask = core.Leva();
    const QString rightTask = core.Desna();
    // A note-off, note 54 (which is in neither hand's keys) and a note-on with velocity 0 must
    // each be ignored. The unchanged tasks and answer count show it.
    m_input.play({0x80, leftNotes[1], 64});
    m_input.play({0x90, 54, 90});
    m_input.play({0x90, rightNotes[1], 0});
    QCOMPARE(velocities.seen.size(), 2);
    // The observer is a local object, so it is detached before it goes out of scope.
    core.setAnswerObserver(nullptr);
    QCOMPARE(core.Leva(), leftTask);
    QCOMPARE(core.Desna(), rightTask);
}

namespace {
// Counts answers only, right or wrong. That count is all the focus tests need to see whether a
// note reached the exercise.
struct CountedAnswers final : AnswerObserver {
    int count = 0;
    void runStarted(const RunInfo&) override {}
    void taskShown(Side) override {}
    void answered(const Answer&) override { ++count; }
    void runEnded(int) override {}
};
} // namespace

void PianoWidgetsTest::pianoPlaysIntoTheExerciseWhateverWindowHasTheFocus()
{
    // The pianist's hands are on the piano, not on the window manager: another window with the
    // focus, or the exercise's window minimised, takes no note away from the exercise.
    m_piano->setSource(kPiano);
    RandomWindow window(m_app->context, m_links);
    PianoCommands commands(*m_piano);
    commands.attach(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    m_app->settings.LeftTaskCount = 20;
    m_app->settings.RightTaskCount = 20;
    window.core().Start();
    CountedAnswers answers;
    // Detached at the end of the test because answers is a local object.
    window.core().setAnswerObserver(&answers);

    QWidget other; // another program's window
    other.show();
    other.activateWindow();
    // QTRY waits for the window manager to move the activation, so the notes below really are
    // played with the exercise's window in the background.
    QTRY_COMPARE(QApplication::activeWindow(), &other);
    // 55 and 60 are the thumbs of the standard placement, so each note counts as an answer.
    strike(m_input, 55);
    strike(m_input, 60);
    QCOMPARE(answers.count, 2);

    window.showMinimized();
    QTRY_VERIFY(window.isMinimized());
    QVERIFY(!window.isOnScreen());
    strike(m_input, 53);
    strike(m_input, 62);
    strike(m_input, 54); // outside the placement: no note of the exercise
    strike(m_input, 52);
    // Two earlier answers plus 53, 62 and 52. Note 54 does not count.
    QCOMPARE(answers.count, 5);
    auto* note = window.findChild<QLabel*>(QStringLiteral("unseenNotesNote"));
    QVERIFY(!note || !note->isVisible());
    // Shown again, the window says what was played meanwhile.
    window.showNormal();
    QTRY_VERIFY((note = window.findChild<QLabel*>(QStringLiteral("unseenNotesNote"))) && note->isVisible());
    // The three notes are the three answers counted while the window was minimised.
    QCOMPARE(note->text(), QStringLiteral("3 piano notes were played while this window was out of sight."));
    // The note must lie fully inside the canvas so that it can be read.
    QVERIFY(window.canvas()->rect().contains(note->geometry()));

    // A modal dialog of the program holds the piano, as it holds the keys: Place hands reads it itself.
    PlaceHandsDialog dialog(*m_piano, &window);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    // The strike below is only played once the dialog is really the modal widget.
    QTRY_COMPARE(QApplication::activeModalWidget(), &dialog);
    strike(m_input, 55);
    // Still 5: while the modal dialog is up, the note goes to the dialog and not to the exercise.
    QCOMPARE(answers.count, 5);
    window.core().setAnswerObserver(nullptr);
}

void PianoWidgetsTest::noteGoesToTheExerciseLastInFront()
{
    // Two exercise windows on screen (the name dialog brings the random test beside the one that
    // asked): the note belongs to the one used last, never to one the switcher has put away.
    m_piano->setSource(kPiano);
    m_app->settings.LeftTaskCount = 20;
    m_app->settings.RightTaskCount = 20;
    RandomWindow first(m_app->context, m_links);
    RandomWindow second(m_app->context, m_links);
    PianoCommands commands(*m_piano);
    commands.attach(&first);
    commands.attach(&second);
    CountedAnswers firstAnswers, secondAnswers;
    // Windows are shown and activated in turn, so second is the window used last when the notes
    // come.
    for (auto [w, answers] : {std::pair{&first, &firstAnswers}, std::pair{&second, &secondAnswers}}) {
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->core().Start();
        w->core().setAnswerObserver(answers);
    }
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &other);
    strike(m_input, 55);
    // Neither window is active, because other is; the note goes to second as the window used last.
    QCOMPARE(secondAnswers.count, 1);
    QCOMPARE(firstAnswers.count, 0);
    QCOMPARE(commands.answeringWindow(), &second);
    // Once hidden, second is passed over and the next note goes to first.
    second.hide();
    strike(m_input, 60);
    QCOMPARE(firstAnswers.count, 1);
    QCOMPARE(secondAnswers.count, 1);
    first.core().setAnswerObserver(nullptr);
    second.core().setAnswerObserver(nullptr);
}

void PianoWidgetsTest::lostPianoShowsOneMessageAndLeavesTheKeys()
{
    m_piano->setSource(kPiano);
    RandomWindow window(m_app->context, m_links);
    PianoCommands commands(*m_piano);
    commands.attach(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Losing the source while the window is open brings up the message about it.
    m_input.loseSource(kPiano);
    QMessageBox* message = commands.lostMessage();
    QVERIFY(message);
    QVERIFY(message->isVisible());
    // The box is modeless, so the computer keys keep working in the exercise while it is shown.
    QVERIFY(!message->isModal());
    QVERIFY(message->text().contains(QStringLiteral("velmora-piano:keys (JACK)")));
    m_input.loseSource(kPiano);
    // A second loss brings no second box: the window still has only one.
    QCOMPARE(window.findChildren<QMessageBox*>().size(), 1);
    // The exercise window gets the activation back after the box appears.
    QTRY_VERIFY(window.isActiveWindow());
}

void PianoWidgetsTest::lostMessageClosesWhenThePianoIsBack()
{
    m_piano->setSource(kPiano);
    RandomWindow window(m_app->context, m_links);
    PianoCommands commands(*m_piano);
    commands.attach(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    m_input.loseSource(kPiano);
    // QPointer becomes null when the box is deleted, which lets the test see it go.
    QPointer<QMessageBox> message = commands.lostMessage();
    QVERIFY(message && message->isVisible());
    m_input.regainSource(kPiano);
    // QTRY lets the event loop run until the box has gone.
    QTRY_VERIFY(!message);
    QVERIFY(!commands.lostMessage());
    // Lost again later: said again.
    m_input.loseSource(kPiano);
    // Once the first box has gone, the next loss creates a new one.
    QVERIFY(commands.lostMessage() && commands.lostMessage()->isVisible());
}

void PianoWidgetsTest::choiceThatCannotBeWrittenIsSaidNamingTheFile_data()
{
    // Kinds of unwritable that hold for root too.
    QTest::addColumn<QString>("blocker"); // made a folder or a file
    QTest::addColumn<bool>("blockerIsFolder");
    QTest::addColumn<QString>("file");
    QTest::newRow("the file is a folder") << QStringLiteral("piano.ini") << true << QStringLiteral("piano.ini");
    QTest::newRow("its folder is a file") << QStringLiteral("velmora") << false << QStringLiteral("velmora/piano.ini");
}

void PianoWidgetsTest::choiceThatCannotBeWrittenIsSaidNamingTheFile()
{
    QFETCH(QString, blocker);
    QFETCH(bool, blockerIsFolder);
    QFETCH(QString, file);
    QTemporaryDir config;
    const QString blockerPath = config.filePath(blocker);
    // Either the ini path is itself a folder, or its parent folder is an ordinary file. Both block
    // writing without relying on permissions.
    if (blockerIsFolder) {
        QVERIFY(QDir().mkpath(blockerPath));
    } else {
        QFile f(blockerPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const QString path = config.filePath(file);
    // This PianoInput writes to the blocked path, apart from the one built in init.
    PianoInput piano(&m_input, std::make_unique<QSettings>(path, QSettings::IniFormat));
    RandomWindow window(m_app->context, m_links);
    PianoCommands commands(piano);
    commands.attach(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Row 0 is "None", so row 1 is the piano.
    m_input.listing = {{kPiano}, {QStringLiteral("JACK")}};
    MidiInputDialog choose(piano, &window);
    choose.findChild<QListWidget*>(QStringLiteral("sourceList"))->setCurrentRow(1);
    choose.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    QMessageBox* message = commands.notRememberedMessage();
    QVERIFY(message);
    QVERIFY(message->isVisible());
    QVERIFY(!message->isModal());
    // The box says the choice holds for this run only.
    QVERIFY2(message->text().startsWith(QStringLiteral("The MIDI input you chose holds until Velmora is closed, but it "
                                                       "could not be remembered")),
             qPrintable(message->text()));
    // The path is given with native separators, as the user would type it.
    QVERIFY2(message->text().contains(QDir::toNativeSeparators(path)), qPrintable(message->text()));
    QCOMPARE(piano.source(), kPiano); // for this run

    // The placement fails too before the box is closed: one box says both.
    PlaceHandsDialog place(piano, &window);
    place.findChild<QPushButton*>(QStringLiteral("standardButton"))->click();
    place.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    // The second failure adds to the same box instead of opening another.
    QCOMPARE(commands.notRememberedMessage(), message);
    QVERIFY(message->text().contains(QStringLiteral("The MIDI input you chose")));
    QVERIFY(message->text().contains(QStringLiteral("The placement of your hands you chose")));
    QCOMPARE(window.findChildren<QMessageBox*>().size(), 1);

    // Nothing is said where the file can be written.
    PianoCommands writable(*m_piano);
    m_piano->setSource(kPiano);
    m_piano->setPlacement(HandPlacement::standard());
    QVERIFY(!writable.notRememberedMessage());
}

void PianoWidgetsTest::placeHandsFollowsThePianoComingAndGoing()
{
    // Chosen, but switched off when the dialog opens.
    m_piano->setSource(kPiano);
    // The source is chosen but lost before the dialog opens, so the dialog starts with the "not
    // connected" line.
    m_input.loseSource(kPiano);
    PlaceHandsDialog dialog(*m_piano);
    dialog.show();
    auto* noInput = dialog.findChild<QLabel*>(QStringLiteral("noInput"));
    QVERIFY(noInput->isVisible());
    QCOMPARE(noInput->text(), QStringLiteral("The piano \"velmora-piano:keys (JACK)\" is not connected: switch it on or "
                                             "plug it in, and play once this line has gone."));

    m_input.regainSource(kPiano);
    // The line hides as soon as the piano comes back, without reopening the dialog.
    QVERIFY(!noInput->isVisible());
    strike(m_input, 40);
    // Note 40 became left finger 1, so the prompt moved on to finger 2.
    QCOMPARE(labelText(dialog, "prompt"), QStringLiteral("Play the key for the left hand's finger 2 (index finger)."));

    m_input.loseSource(kPiano);
    QVERIFY(noInput->isVisible());
    QVERIFY(noInput->text().contains(QStringLiteral("is not connected")));
}

void PianoWidgetsTest::midiInputWorksFromTheKeyboard()
{
    // The list shows "None", Midi Through and the piano, in that order.
    m_input.listing = {{{QStringLiteral("ALSA"), QStringLiteral("Midi Through:Midi Through Port-0 14:0")}, kPiano},
                       {QStringLiteral("ALSA"), QStringLiteral("JACK")}};
    {
        MidiInputDialog dialog(*m_piano);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The list has the first focus, so arrows choose at once.
        QCOMPARE(focusName(), QStringLiteral("sourceList"));
        QCOMPARE(focusWalk(dialog, Qt::Key_Tab, 3), (QStringList{"okButton", "cancelButton", "sourceList"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        // Two Downs move from row 0 ("None") to row 2, the piano.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        // Return accepts the dialog, so the highlighted row is taken.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(m_piano->source(), kPiano);
    }
    {
        MidiInputDialog dialog(*m_piano);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The dialog opens on the remembered row 2; Up moves the selection to Midi Through.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        // Escape rejects the dialog, so the Up move is not kept.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(m_piano->source(), kPiano);
    }
    // The caption's mnemonic takes the list.
    MidiInputDialog dialog(*m_piano);
    auto* caption = dialog.findChild<QLabel*>(QStringLiteral("caption"));
    QCOMPARE(caption->text(), QStringLiteral("&Play the exercises on:"));
    // With the list as the caption's buddy, Alt+P gives the list the focus.
    QCOMPARE(caption->buddy(), dialog.findChild<QListWidget*>(QStringLiteral("sourceList")));
}

void PianoWidgetsTest::placeHandsWorksFromTheKeyboard()
{
    m_piano->setSource(kPiano);
    const HandPlacement played{{30, 31, 32, 33, 34}, {40, 41, 42, 43, 44}};
    {
        PlaceHandsDialog dialog(*m_piano);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // OK is off until the ten keys are played: Tab passes it by.
        QCOMPARE(focusName(), QStringLiteral("restartButton"));
        QCOMPARE(focusWalk(dialog, Qt::Key_Tab, 3), (QStringList{"standardButton", "cancelButton", "restartButton"}));
        // Arrow keys also move between the buttons: Right goes from Restart to Standard.
        QCOMPARE(focusWalk(dialog, Qt::Key_Right, 1), QStringList{"standardButton"});
        for (int n : {30, 31, 32, 33, 34, 40, 41, 42, 43, 44})
            strike(m_input, n);
        // Complete: Enter keeps it.
        QCOMPARE(focusName(), QStringLiteral("okButton"));
        QCOMPARE(focusWalk(dialog, Qt::Key_Tab, 4),
                 (QStringList{"cancelButton", "restartButton", "standardButton", "okButton"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // PlaceHandsDialog's own result() gives a placement, not a number. The cast reaches
        // QDialog::result to check that the dialog was accepted.
        QCOMPARE(static_cast<QDialog&>(dialog).result(), int(QDialog::Accepted));
        QCOMPARE(m_piano->placement(), played);
    }
    {
        // Enter on another button presses that one; Esc cancels.
        PlaceHandsDialog dialog(*m_piano);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // Standard placement
        // Return presses the focused Standard button, not OK, so the dialog stays open.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        // The dialog now holds the standard placement, but nothing is stored until OK.
        QCOMPARE(*dialog.result(), HandPlacement::standard());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        // Escape cancels, so the placement played in the first block stays.
        QCOMPARE(m_piano->placement(), played);
    }
}

void PianoWidgetsTest::keyDispositionShowsThePlacementWhileAPianoIsChosen()
{
    InfoWindows info(m_app->context);
    QWidget owner;
    // No piano chosen: the key disposition window as it always was, nothing added.
    info.showKeyLayout(&owner, false);
    QVERIFY(!info.keyLayout()->findChild<KeyboardPicture*>());
    QVERIFY(!info.keyLayout()->findChild<QLabel*>(QStringLiteral("pianoCaption")));
    const QSize plain = info.keyLayout()->size();
    // The exact size without a piano, kept as the reference for the taller window further down.
    QCOMPARE(plain, QSize(511, 469));
    // Esc closes it, as its close box does.
    QVERIFY(QTest::qWaitForWindowActive(info.keyLayout()));
    QTest::keyClick(info.keyLayout(), Qt::Key_Escape);
    // keyLayout() returns null once the window has closed, and QTRY waits for that.
    QTRY_VERIFY(!info.keyLayout());

    // Chosen but switched off: the placement, where the hands go once it is on.
    const HandPlacement black{{61, 63, 66, 68, 70}, {73, 75, 78, 80, 82}};
    m_piano->setSource(kPiano);
    m_piano->setPlacement(black);
    m_input.loseSource(kPiano);
    info.showKeyLayout(&owner, false);
    QVERIFY(info.keyLayout()->findChild<KeyboardPicture*>());
    // While the piano is away, the caption says where the hands will go once it is connected.
    QCOMPARE(labelText(*info.keyLayout(), "pianoCaption"),
             QStringLiteral("Piano keys, once \"velmora-piano:keys (JACK)\" is connected :"));
    QVERIFY(QTest::qWaitForWindowActive(info.keyLayout()));
    // Return closes the window as Escape did.
    QTest::keyClick(info.keyLayout(), Qt::Key_Return);
    QTRY_VERIFY(!info.keyLayout());

    m_input.regainSource(kPiano);
    info.showKeyLayout(&owner, false);
    const auto* picture = info.keyLayout()->findChild<KeyboardPicture*>();
    QVERIFY(picture);
    QCOMPARE(labelText(*info.keyLayout(), "pianoCaption"), QStringLiteral("Piano keys :"));
    // Note 66 is the left hand's third key, so it gets finger 3.
    QCOMPARE(picture->fingers().at(66).number, 3);
    QCOMPARE(picture->fingers().at(82).side, Side::Right);
    // The piano picture makes the window taller than the plain one.
    QVERIFY(info.keyLayout()->height() > plain.height());
    QVERIFY(info.keyLayout()->rect().contains(picture->geometry()));
}

void PianoWidgetsTest::noTwoItemsOfAMenuShareAMnemonic()
{
    ExerciseWindows windows(m_app->context);
    // All three exercise windows are checked, each with its own menus.
    const QList<QMainWindow*> all{&windows.random(), &windows.sequential(), &windows.memory()};
    for (QMainWindow* window : all) {
        // The menu bar's own items count as one menu, next to every QMenu found in the window.
        QList<QPair<QString, QList<QAction*>>> menus{{QStringLiteral("menu bar"), window->menuBar()->actions()}};
        for (const QMenu* menu : window->findChildren<QMenu*>())
            menus.append({menu->objectName(), menu->actions()});
        for (const auto& [menuName, actions] : menus) {
            // Maps each letter to the first action that used it in this menu.
            std::map<QChar, QString> holder;
            for (const QAction* action : actions) {
                const QChar letter = mnemonic(action->text());
                if (letter.isNull())
                    continue;
                const QString name = action->objectName();
                // emplace does not replace an existing entry. When fresh is false, it points at
                // the action that took the letter first.
                const auto [it, fresh] = holder.emplace(letter, name);
                // The one clash the menus have always had, kept as it is: Options' "&Level" and
                // "&Left hand combinations" (L goes to each in turn; Enter then picks).
                const bool given = menuName == QLatin1String("mnuOptionsMenu") && letter == u'l'
                    && QSet<QString>{it->second, name} == QSet<QString>{"mnuLevel", "mnuLComb"};
                QVERIFY2(fresh || given, qPrintable(QStringLiteral("%1, %2: %3 and %4 both use '%5'")
                                                        .arg(window->objectName(), menuName, it->second, name, letter)));
            }
        }
        // Every window must give the two piano items their own letters, M and P.
        QCOMPARE(mnemonic(menuAction(window, "mnuMidiInput")->text()), QChar(u'm'));
        QCOMPARE(mnemonic(menuAction(window, "mnuPlaceHands")->text()), QChar(u'p'));
    }
}

QTEST_MAIN(PianoWidgetsTest)
#include "widget_piano.moc"
