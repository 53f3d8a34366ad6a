// The evenness window on the offscreen platform: its menus, a run played on the piano with exact
// strike times ending in the figures, one results-log entry and the history's rows, and a run on
// the computer keys with a wrong finger and a held key.
#include "cores/piano/PianoInput.h"
#include "data/HistoryStore.h"
#include "support/FakeMidiInput.h"
#include "windows/evenness/EvennessWindow.h"
#include "settings/ChoicesFile.h"
#include "support/AppFixture.h"
#include "support/TestPaths.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

namespace {

// Builds a key event with empty text and delivers it straight to the window with sendEvent,
// without going through focus or the event queue. The autoRepeat flag lets a test imitate the
// repeat presses a held key produces.
void sendKey(QWidget& window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat = false)
{
    QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(&window, &event);
}

// The right hand's keys, thumb first.
const std::pair<int, Qt::KeyboardModifiers> kRightKeys[] = {
    {Qt::Key_PageDown, {}}, {Qt::Key_NumLock, {}}, {Qt::Key_Slash, Qt::KeypadModifier},
    {Qt::Key_Asterisk, Qt::KeypadModifier}, {Qt::Key_Minus, Qt::KeypadModifier}};

// The finger each hand is asked for, in turn, over one eight-note cycle; note i uses entry i % 8.
// The left hand begins on its fifth finger and the right on its thumb, so both hands mirror each
// other.
const std::vector<int> kLeft = {5, 4, 3, 2, 1, 2, 3, 4};
const std::vector<int> kRight = {1, 2, 3, 4, 5, 4, 3, 2};

// Turns a menu into one string per action: "-" for a separator, and otherwise the caption with "
// [x]" added when it is checked. One QCOMPARE then checks the order, the text and the check marks
// together.
QStringList captions(QMenu* menu)
{
    QStringList out;
    for (QAction* a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text() + (a->isChecked() ? QStringLiteral(" [x]") : QString()));
    return out;
}

// Opens its own SQLite connection named "check", runs one statement, and joins cells with '|' and
// rows with newlines. If the open or the query fails, the result is empty, so the comparison fails
// instead of throwing.
QString sql(const QString& path, const QString& statement)
{
    QString out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec(statement);
        QStringList rows;
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i)
                cells << q.value(i).toString();
            rows << cells.join(QLatin1Char('|'));
        }
        out = rows.join(QLatin1Char('\n'));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return out;
}

} // namespace

class EvennessWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menusOfferTheChoicesAfterTheSpecifiedItems();
    void pianoRunEndsInFiguresOneLogEntryAndHistoryRows();
    void computerKeysPlayOnPressAndAWrongFingerIsCounted();
    void pianoGoneMidRunEndsItOnceWithWhatWasPlayed();
    void aRunOutOfTimeIsCutShortOnlyWhenAHandStoppedEarly_data();
    void aRunOutOfTimeIsCutShortOnlyWhenAHandStoppedEarly();
    void choicesAreRememberedAndStrangeValuesIgnored();

private:
    // cleanup resets these fields in a fixed order; see the comment there.
    std::unique_ptr<AppFixture> m_app;
    std::unique_ptr<RecordingLinks> m_links;
    std::unique_ptr<HistoryStore> m_store;
    std::unique_ptr<EvennessWindow> m_window;
    QString m_history;
};

// Each test gets a new fixture, a copy of piano.mdb, an empty history database and a new window.
// The window's store callback forwards every finished run to addEvennessRun and reports only
// whether it succeeded.
void EvennessWindowTest::init()
{
    m_app = std::make_unique<AppFixture>();
    m_app->settings.UserName = QStringLiteral("Ana");
    m_app->settings.Pianist = QStringLiteral("Ana");
    QVERIFY(QFile::copy(TestPaths::programFile(QStringLiteral("piano.mdb")), m_app->dir.file(QStringLiteral("piano.mdb"))));
    m_links = std::make_unique<RecordingLinks>();
    m_history = m_app->dir.file(QStringLiteral("history.sqlite"));
    m_store = std::make_unique<HistoryStore>(m_history);
    QVERIFY(m_store->open().ok);
    // The lambda captures a raw pointer to the store, so the store must outlive the window.
    HistoryStore* store = m_store.get();
    m_window = std::make_unique<EvennessWindow>(m_app->context, *m_links,
                                                [store](HistoryStore::RunRow& run, const HistoryStore::EvennessRun& e) {
                                                    return store->addEvennessRun(run, e).ok;
                                                });
    m_window->show();
    // Waiting for activation makes sure the later key clicks reach this window.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void EvennessWindowTest::cleanup()
{
    // The window goes first because its callback points at m_store, and both depend on the links
    // and the fixture.
    m_window.reset();
    m_store.reset();
    m_links.reset();
    m_app.reset();
}

void EvennessWindowTest::menusOfferTheChoicesAfterTheSpecifiedItems()
{
    // The Start menu is found through the mnuStart action's first associated object. test stays
    // null if the action has no associated object, and the QVERIFY below then fails.
    QMenu* test = m_window->findChild<QAction*>(QStringLiteral("mnuStart"))->associatedObjects().isEmpty()
                      ? nullptr
                      : qobject_cast<QMenu*>(m_window->findChild<QAction*>(QStringLiteral("mnuStart"))->associatedObjects().first());
    QVERIFY(test);
    // Of the exercise items, only this window's own exercise carries the check mark.
    QCOMPARE(captions(test), (QStringList{QStringLiteral("&Start"), QStringLiteral("&Reset"), QStringLiteral("-"),
                                          QStringLiteral("Ra&ndom exercises"), QStringLiteral("Se&quential exercises"),
                                          QStringLiteral("&Memory exercise"), QStringLiteral("&Evenness at tempo [x]"),
                                          QStringLiteral("S&till fingers")}));
    // The defaults: Hanon 1, 8 notes a second, both hands, 64 notes, the click on.
    for (const char* name : {"mnuEvenHanon1", "mnuEvenTempo8", "mnuEvenBoth", "mnuEvenNotes64", "mnuEvenClick"})
        QVERIFY2(m_window->findChild<QAction*>(QString::fromLatin1(name))->isChecked(), name);
    // These are alternatives to the defaults above, so they must start unchecked.
    for (const char* name : {"mnuEvenHanon2", "mnuEvenTempo12", "mnuEvenLeft", "mnuEvenNotes32"})
        QVERIFY2(!m_window->findChild<QAction*>(QString::fromLatin1(name))->isChecked(), name);
    // One choice moves its mark and is what the next run takes.
    m_window->findChild<QAction*>(QStringLiteral("mnuEvenTempo12"))->trigger();
    QVERIFY(!m_window->findChild<QAction*>(QStringLiteral("mnuEvenTempo8"))->isChecked());
    QVERIFY(m_window->findChild<QAction*>(QStringLiteral("mnuEvenTempo12"))->isChecked());
    // The Delete key starts a run, as the Running state checked below shows.
    QTest::keyClick(m_window.get(), Qt::Key_Delete);
    // runSettings holds the values taken when the run started, so the newly chosen tempo of 12
    // must appear here.
    QCOMPARE(m_window->core().runSettings().notesPerSecond, 12);
    QCOMPARE(m_window->core().state(), EvennessCore::State::Running);
    m_window->findChild<QAction*>(QStringLiteral("mnuReset"))->trigger();
    QCOMPARE(m_window->core().state(), EvennessCore::State::Idle);
    // A reset stops the click together with the run.
    QVERIFY(!m_window->clicking());
    // The click off: a run without it.
    m_window->findChild<QAction*>(QStringLiteral("mnuEvenClick"))->trigger();
    QVERIFY(!m_window->findChild<QAction*>(QStringLiteral("mnuEvenClick"))->isChecked());
    QTest::keyClick(m_window.get(), Qt::Key_Delete);
    QCOMPARE(m_window->core().state(), EvennessCore::State::Running);
    // The run is going, but with the click unchecked nothing is clicking.
    QVERIFY(!m_window->clicking());
    // Nothing of a reset run is kept.
    m_window->findChild<QAction*>(QStringLiteral("mnuReset"))->trigger();
    // The two reset runs leave the results log with no bytes at all.
    QVERIFY(m_app->logBytes().isEmpty());
}

// Both hands play 32 notes each at the default 8 per second, so notes are 125000 us apart from the
// first note's due time. Left finger 4 appears at positions 1 and 7 of each cycle, so 8 of its 32
// notes are 12 ms late. That averages 12 * 8 / 32 = 3 ms, which is why right minus left comes out
// as -3.0 ms.
void EvennessWindowTest::pianoRunEndsInFiguresOneLogEntryAndHistoryRows()
{
    m_window->findChild<QAction*>(QStringLiteral("mnuEvenNotes32"))->trigger();
    QTest::keyClick(m_window.get(), Qt::Key_Delete);
    QCOMPARE(m_window->core().state(), EvennessCore::State::Running);
    // runStartUs plus firstNoteUs is the absolute time the first note is due. The history stores
    // onsets relative to the run's start, which is why seq 0 reads 2000000 below.
    const qint64 first = m_window->runStartUs() + qint64(m_window->core().firstNoteUs());
    for (int i = 0; i < 32; ++i) {
        const int left = kLeft[std::size_t(i) % 8], right = kRight[std::size_t(i) % 8];
        // The left ring finger 12 ms late and 9 units softer.
        m_window->fingerStruck({Side::Left, left}, left == 4 ? 55 : 64, 0, first + i * 125000 + (left == 4 ? 12000 : 0));
        // The left note of each pair is struck first, so the results stay empty until the right
        // hand's 32nd note ends the run.
        QVERIFY(m_window->resultsText().isEmpty());
        m_window->fingerStruck({Side::Right, right}, 64, 0, first + i * 125000);
    }
    const QString text = m_window->resultsText();
    QVERIFY(!m_window->clicking());  // the click ends with the run
    QVERIFY2(text.contains(QStringLiteral("Left hand, ring finger +12.0 ms audibly late")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("-9.0 units, audibly softer")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Right hand: 32 of 32 notes right, 0 wrong, 0 missing.")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Hands: right minus left -3.0 ms, together")), qPrintable(text));

    // One entry in the log's own shape: stamp, name, title, figures.
    const QString log = QString::fromUtf8(m_app->logBytes());
    // The log entry uses CRLF line endings and ends with a blank line. The right hand's spread is
    // exactly 0.0 because every right-hand note was struck on time.
    static const QRegularExpression entry(QStringLiteral(
        "^\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\r\nAna\r\nEvenness at tempo 32 notes\r\n"
        "left hand spread \\d+\\.\\d ms, right hand spread 0\\.0 ms, hands -3\\.0 ms\r\n\r\n$"));
    QVERIFY2(entry.match(log).hasMatch(), qPrintable(log));

    // Every note in the history, its onset from the run's start, and the figures shown.
    QCOMPARE(sql(m_history, QStringLiteral("SELECT count(*), sum(matched) FROM evenness_notes")), QStringLiteral("64|64"));
    // seq 2 is the left hand's second note, finger 4 (kLeft[1]). It was due at 2125000 and struck
    // 12000 later, giving 2137000, with velocity 55.
    QCOMPARE(sql(m_history, QStringLiteral("SELECT hand, finger, onset_us, velocity, position FROM evenness_notes "
                                           "WHERE seq IN (0, 1, 2)")),
             QStringLiteral("0|5|2000000|64|0\n1|1|2000000|64|0\n0|4|2137000|55|1"));
    // The runs table stores the default Hanon 1 as 1, and total counts both hands' notes: 2 * 32 =
    // 64.
    QCOMPARE(sql(m_history, QStringLiteral("SELECT exercise, name, hanon, total FROM runs")), QStringLiteral("evenness|Ana|1|64"));
    QCOMPARE(sql(m_history, QStringLiteral("SELECT round(lateness_ms, 3), round(velocity_deviation, 3) FROM evenness_fingers "
                                           "WHERE hand = 0 AND finger = 4")),
             QStringLiteral("12|-9"));
    // The history keeps the results text exactly as the window shows it.
    QCOMPARE(sql(m_history, QStringLiteral("SELECT results FROM evenness_runs")), text);
}

// Only the right hand plays, 32 notes on the computer keys; kRightKeys[finger - 1] gives the key
// for each finger.
void EvennessWindowTest::computerKeysPlayOnPressAndAWrongFingerIsCounted()
{
    m_window->findChild<QAction*>(QStringLiteral("mnuEvenRight"))->trigger();
    m_window->findChild<QAction*>(QStringLiteral("mnuEvenNotes32"))->trigger();
    QTest::keyClick(m_window.get(), Qt::Key_Delete);
    auto* next = m_window->findChild<QLabel*>(QStringLiteral("Label2"));
    QVERIFY(next);
    for (int i = 0; i < 32; ++i) {
        // At i = 5 the cycle asks for finger 4, but the thumb is pressed. The label check is
        // skipped there because finger no longer holds the asked value.
        const int finger = i == 5 ? 1 : kRight[std::size_t(i) % 8];  // a thumb where 4 is asked
        if (i != 5)
            QCOMPARE(next->text(), QString::number(finger));
        const auto [key, modifiers] = kRightKeys[finger - 1];
        sendKey(*m_window, QEvent::KeyPress, key, modifiers);
        // This repeat press comes before the release. If it were counted as a note, the run would
        // fall out of step and the totals below would differ.
        if (i == 9)
            sendKey(*m_window, QEvent::KeyPress, key, modifiers, true);  // held: plays nothing more
        sendKey(*m_window, QEvent::KeyRelease, key, modifiers);
        // The left hand is not in this run.
        sendKey(*m_window, QEvent::KeyPress, Qt::Key_Z, {});
    }
    const QString text = m_window->resultsText();
    QVERIFY2(text.contains(QStringLiteral("Right hand: 31 of 32 notes right, 1 wrong, 0 missing.")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("Left hand")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("velocity")), qPrintable(text));  // keys have no loudness
    // count(velocity) is 0 because key presses store no velocity, and count(*) of 32 shows only
    // right-hand notes were written.
    QCOMPARE(sql(m_history, QStringLiteral("SELECT count(*), sum(matched), count(velocity) FROM evenness_notes")),
             QStringLiteral("32|31|0"));
}

// The shared window is destroyed so this test can build one over a PianoInput fed by
// FakeMidiInput. That window is local and is destroyed when the test returns, before the piano it
// uses.
void EvennessWindowTest::pianoGoneMidRunEndsItOnceWithWhatWasPlayed()
{
    m_window.reset();
    FakeMidiInput midi;
    PianoInput piano(&midi, std::make_unique<QSettings>(m_app->dir.file(QStringLiteral("piano.ini")), QSettings::IniFormat));
    const MidiSource source{QStringLiteral("JACK"), QStringLiteral("piano:keys")};
    piano.setSource(source);
    m_app->context.piano = &piano;
    HistoryStore* store = m_store.get();
    EvennessWindow window(m_app->context, *m_links, [store](HistoryStore::RunRow& run, const HistoryStore::EvennessRun& e) {
        return store->addEvennessRun(run, e).ok;
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(window.findChild<QAction*>(QStringLiteral("mnuMidiInput")));
    QTest::keyClick(&window, Qt::Key_Delete);
    // 20 notes per hand out of the default 64, at 8 per second, and then the MIDI source is lost.
    const qint64 first = window.runStartUs() + qint64(window.core().firstNoteUs());
    for (int i = 0; i < 20; ++i) {
        window.fingerStruck({Side::Left, kLeft[std::size_t(i) % 8]}, 64, 0, first + i * 125000);
        window.fingerStruck({Side::Right, kRight[std::size_t(i) % 8]}, 64, 0, first + i * 125000);
    }
    QVERIFY(window.resultsText().isEmpty());
    // Losing the source ends the run at once; the results appear without any more notes.
    midi.loseSource(source);
    const QString text = window.resultsText();
    QVERIFY2(text.startsWith(QStringLiteral("The piano went away")), qPrintable(text));
    // 64 - 20 = 44 notes count as missing.
    QVERIFY2(text.contains(QStringLiteral("Left hand: 20 of 64 notes right, 0 wrong, 44 missing.")), qPrintable(text));
    QVERIFY(!window.clicking());
    // Said once: a second loss and later notes change nothing; the run is kept whole, logged once.
    midi.loseSource(source);
    window.fingerStruck({Side::Left, 5}, 64, 0, first + 21 * 125000);
    QCOMPARE(window.resultsText(), text);
    // The entry says in its own shape that the run ended early: 20 notes of the 64 set.
    QCOMPARE(m_app->logBytes().count("\r\nEvenness at tempo 20 of 64 notes\r\n"), 1);
    QCOMPARE(m_app->logBytes().count("Evenness at tempo"), 1);
    QCOMPARE(sql(m_history, QStringLiteral("SELECT count(*) FROM runs")), QStringLiteral("1"));
    // The cross join pairs all 40 stored notes (20 per hand) with the single run row, giving 40
    // rows. min(ended_early) = 1 shows that row is marked as ended early.
    QCOMPARE(sql(m_history, QStringLiteral("SELECT count(*), min(ended_early) FROM evenness_notes, evenness_runs")),
             QStringLiteral("40|1"));
    // The context must not keep pointing at the local piano after it is destroyed.
    m_app->context.piano = nullptr;
}

// Both rows run 32 notes at 12 per second; only the number of left-hand notes changes.
void EvennessWindowTest::aRunOutOfTimeIsCutShortOnlyWhenAHandStoppedEarly_data()
{
    QTest::addColumn<int>("leftNotes");  // the right hand plays all 32
    QTest::addColumn<bool>("cutShort");
    // The last note missed is one missing note; the time ends the run, but nothing was broken off.
    QTest::newRow("the left hand's last note left out") << 31 << false;
    QTest::newRow("the left hand stopped two notes before the end") << 30 << true;
}

void EvennessWindowTest::aRunOutOfTimeIsCutShortOnlyWhenAHandStoppedEarly()
{
    QFETCH(int, leftNotes);
    QFETCH(bool, cutShort);
    m_window->findChild<QAction*>(QStringLiteral("mnuEvenTempo12"))->trigger();
    m_window->findChild<QAction*>(QStringLiteral("mnuEvenNotes32"))->trigger();
    QTest::keyClick(m_window.get(), Qt::Key_Delete);
    const qint64 first = m_window->runStartUs() + qint64(m_window->core().firstNoteUs());
    // The interval is the core's spacing for 12 per second, cast to whole microseconds.
    const qint64 interval = qint64(m_window->core().intervalUs());
    for (int i = 0; i < 32; ++i) {
        if (i < leftNotes)
            m_window->fingerStruck({Side::Left, kLeft[std::size_t(i) % 8]}, 64, 0, first + i * interval);
        m_window->fingerStruck({Side::Right, kRight[std::size_t(i) % 8]}, 64, 0, first + i * interval);
    }
    // Even with the right hand finished, the left hand's missing notes keep the run open until its
    // time runs out.
    QVERIFY(m_window->resultsText().isEmpty());
    // Two beats past the last note due: about 4.6 s after Start.
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->resultsText().isEmpty(), 15000);
    const QString text = m_window->resultsText();
    QCOMPARE(text.startsWith(QStringLiteral("The run's time was up")), cutShort);
    QVERIFY2(text.contains(QStringLiteral("Left hand: %1 of 32 notes right, 0 wrong, %2 missing.").arg(leftNotes).arg(32 - leftNotes)),
             qPrintable(text));
    // ended_early in the history matches the data row's cutShort, and the stored results equal the
    // shown text.
    QCOMPARE(sql(m_history, QStringLiteral("SELECT ended_early, results FROM evenness_runs")),
             QStringLiteral("%1|%2").arg(cutShort ? 1 : 0).arg(text));
}

// Choices go into a temporary ini file, and each window reopens that file as a new ChoicesFile.
void EvennessWindowTest::choicesAreRememberedAndStrangeValuesIgnored()
{
    QTemporaryDir config;
    const QString ini = config.filePath(QStringLiteral("practice.ini"));
    std::unique_ptr<ChoicesFile> stored;
    // Each window as at a start of the program: the file read afresh.
    const auto open = [this, &stored, &ini] {
        m_window.reset();
        stored = std::make_unique<ChoicesFile>(std::make_unique<QSettings>(ini, QSettings::IniFormat));
        m_app->context.userSettings = stored.get();
        m_window = std::make_unique<EvennessWindow>(m_app->context, *m_links,
                                                    [](HistoryStore::RunRow&, const HistoryStore::EvennessRun&) { return true; });
    };
    open();
    // mnuEvenClick starts checked by default, so triggering it once turns the click off.
    for (const char* name : {"mnuEvenHanon7", "mnuEvenTempo10", "mnuEvenLeft", "mnuEvenNotes128", "mnuEvenClick"})
        m_window->findChild<QAction*>(QString::fromLatin1(name))->trigger();
    // On disk at once, so a program that is killed later still has them.
    QSettings reread(ini, QSettings::IniFormat);
    // The value is read back by a separate QSettings straight after the trigger, with no window
    // closed or file flushed by the test.
    QCOMPARE(reread.value(QStringLiteral("evenness/notesPerSecond")).toInt(), 10);

    // The next start of the program finds them as they were left.
    open();
    for (const char* name : {"mnuEvenHanon7", "mnuEvenTempo10", "mnuEvenLeft", "mnuEvenNotes128"})
        QVERIFY2(m_window->findChild<QAction*>(QString::fromLatin1(name))->isChecked(), name);
    QVERIFY(!m_window->findChild<QAction*>(QStringLiteral("mnuEvenClick"))->isChecked());
    const EvennessSettings& s = m_window->core().settings;
    // The menu's Hanon7 appears in the core as 6.
    QCOMPARE(s.hanon, 6);
    QCOMPARE(s.notesPerSecond, 10);
    QCOMPARE(int(s.hands), int(EvennessHands::Left));
    QCOMPARE(s.notesPerHand, 128);
    QCOMPARE(s.click, false);

    // Values the menus do not offer (edited by hand, or from another version) leave each choice at
    // its default rather than starting a run nobody could choose.
    struct Case {
        const char* key;
        QVariant value;
    };
    // Each entry is either out of the menus' range or of the wrong type: a pattern number of 21, 7
    // notes a second, "three" hands, -64 notes and "maybe" for the click.
    const Case strange[] = {{"evenness/pattern", 21},       {"evenness/notesPerSecond", 7}, {"evenness/hands", "three"},
                            {"evenness/notesPerHand", -64}, {"evenness/click", "maybe"}};
    {
        // The editing QSettings sits in its own scope so its writes reach the file before open()
        // reads it.
        QSettings edited(ini, QSettings::IniFormat);
        for (const Case& c : strange)
            edited.setValue(QString::fromLatin1(c.key), c.value);
    }
    open();
    // Every choice is back at its default, the click included.
    for (const char* name : {"mnuEvenHanon1", "mnuEvenTempo8", "mnuEvenBoth", "mnuEvenNotes64", "mnuEvenClick"})
        QVERIFY2(m_window->findChild<QAction*>(QString::fromLatin1(name))->isChecked(), name);
    m_window.reset();
    // The context's pointer is cleared because stored is destroyed when the test returns.
    m_app->context.userSettings = nullptr;
}

// QTEST_MAIN creates the QApplication and runs each private slot, with init before it and cleanup
// after it.
QTEST_MAIN(EvennessWindowTest)
#include "widget_evennesswindow.moc"
