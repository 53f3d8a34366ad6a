// The real program played on "a piano": a JACK server of the test's own (dummy driver), and a
// JACK MIDI keyboard (MidiSender) chosen as the program's MIDI input in its remembered settings.
// The program opens it by itself once it is on screen; the results log is the verdict, as with
// the computer keys, and the history's answers where the count matters.
#include "data/HistoryStore.h"
#include "support/E2eProgram.h"
#include "support/JackKeyboard.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using namespace e2e;

namespace {

// The standard placement: left thumb G3 .. little finger C3, right thumb C4 .. little finger G4.
const int kLeftNotes[6] = {0, 55, 53, 52, 50, 48};
const int kRightNotes[6] = {0, 60, 62, 64, 65, 67};
const char* const kClient = "velmora-piano";
const char* const kPort = "keys";

const QRegularExpression kRandomEntry(QStringLiteral("\\A\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\r\\n"
                                                     "\\r\\n"
                                                     "Random (\\d+) tasks\\r\\n"
                                                     "(\\d+)  points\\r\\n"
                                                     "\\r\\n\\z"));

} // namespace

class MidiRun : public QObject, private Harness {
    Q_OBJECT

private slots:
    void initTestCase() { openDisplay(); }
    void cleanupTestCase() { restoreDisplay(); }
    void init();
    void cleanup();

    void randomTestPlayedOnThePiano();
    void hanonPlayedOnThePiano();
    void pianoGoneMidRunLeavesTheKeysAndOneMessage();
    void pianoPlaysIntoTheRunWhateverWindowHasTheFocus();
    void noteDoubledByTheMidiSystemIsOneAnswer();

private:
    // Starts the program with the sender's port as its remembered MIDI input, and waits until the
    // program has connected to it.
    void startWithPiano();
    // Strikes the finger's key (and lets it go), then waits until the program has handled it.
    void strike(int hand, int finger, int velocity = 80);
    int visibleWindowCount() const;
    // The answers in the program's history so far (each is committed before the next finger shows).
    int answersKept() const;

    JackKeyboard m_piano;
};

void MidiRun::init()
{
    QString error;
    QVERIFY2(m_piano.open(kClient, kPort, error), qPrintable(error));
}

void MidiRun::cleanup()
{
    stopProgram();
    m_piano.close();
}

void MidiRun::startWithPiano()
{
    startProgramWithJackInput(QStringLiteral("%1:%2").arg(QLatin1String(kClient), QLatin1String(kPort)));
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(m_piano.keys->waitConnected(10000), "the program did not connect to the remembered piano");
}

void MidiRun::strike(int hand, int finger, int velocity)
{
    const int note = hand == 0 ? kLeftNotes[finger] : kRightNotes[finger];
    QVERIFY(m_piano.keys->noteOn(note, velocity));
    QVERIFY(m_piano.keys->noteOff(note));
    QVERIFY(m_piano.keys->drain(2000));
    // Out of JACK within a period; the program's queue is then behind the ping of settle().
    XKeys::sleepMs(15);
    QVERIFY(settle());
}

int MidiRun::visibleWindowCount() const
{
    // The program's own window is always shown, so none found means xdotool gave up (BadWindow when
    // a window it walks past goes away): it is asked again.
    int count = 0;
    for (int attempt = 0; attempt < 3 && count == 0 && m_program->running(); ++attempt) {
        const Run found = xdotool({"search", "--onlyvisible", "--all", "--pid", QString::number(m_program->pid()),
                                   "--name", "^Velmora$"});
        for (const QByteArray& id : found.output.trimmed().split('\n'))
            count += id.isEmpty() ? 0 : 1;
    }
    return count;
}

int MidiRun::answersKept() const
{
    HistoryStore store(m_program->historyPath(), HistoryStore::Access::ReadOnly);
    if (!store.open().ok)
        return -1;
    return int(store.answers({}).size());
}

void MidiRun::randomTestPlayedOnThePiano()
{
    // The hands alternate between two fingers each, so every answer is known (see
    // playAlternatingRun); keys outside the placement, note-offs, velocity 0 and the pedal answer
    // nothing in between. The points are those of each note's own stamp, as the program kept it.
    startWithPiano();
    if (QTest::currentTestFailed())
        return;
    const int tasks = 8;
    setCount(QStringLiteral("Choose number of tasks"), tasks);
    setSlowestLevel();
    setCombination(true, 2);
    setCombination(false, 3);

    playAlternatingRun(tasks, {2, 3}, [this](int hand, int finger) {
        // Each answer comes after what must answer nothing: a key between the hands (C#4), the
        // finger's own key at velocity 0, the sustain pedal.
        QVERIFY(m_piano.keys->noteOn(61, 90));
        QVERIFY(m_piano.keys->noteOff(61));
        QVERIFY(m_piano.keys->noteOn(hand == 0 ? kLeftNotes[finger] : kRightNotes[finger], 0));
        QVERIFY(m_piano.keys->send({0xB0, 64, 127}));
        strike(hand, finger, 30 + 20 * finger);
    });
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(waitForLogSize(1, 10000), "no entry after both hands' last tasks");
    QVERIFY(settle()); // the second hand's end sound; the entry is one append
    const QByteArray log = m_program->log();
    const QRegularExpressionMatch m = kRandomEntry.match(QString::fromLatin1(log));
    QVERIFY2(m.hasMatch(), qPrintable(readable(log)));
    QCOMPARE(m.captured(1).toInt(), tasks);

    HistoryStore::RunRow run;
    const std::vector<HistoryStore::AnswerRow> answers = latestRunAnswers(&run);
    QCOMPARE(int(answers.size()), 2 * tasks); // the probes between answered nothing
    QCOMPARE(run.levelMs, 3000);
    int seen[2] = {0, 0};
    for (const HistoryStore::AnswerRow& a : answers) {
        // Every answer after each hand's first is the right one.
        if (seen[a.hand == 0 ? 0 : 1]++ > 0)
            QCOMPARE(a.released, a.asked);
    }
    int total = 0;
    // The last task's answer earns nothing.
    scoreByStamps(answers, run.levelMs, [tasks](const HistoryStore::AnswerRow&, int index) { return index < tasks - 1; },
                  total);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m.captured(2).toInt(), total);
    QCOMPARE(run.total, std::optional<int>(total));
}

void MidiRun::hanonPlayedOnThePiano()
{
    startWithPiano();
    if (QTest::currentTestFailed())
        return;
    switchWindow("q");
    if (QTest::currentTestFailed())
        return;
    setCount(QStringLiteral("Choose number of sequences"), 1);
    tap("Delete");
    QVERIFY(settle());
    // Hanon 1: eight steps a pass; one pass, then one more answer ends each hand. The two hands'
    // keys of a step struck together, in one JACK period.
    const int left[8] = {5, 4, 3, 2, 1, 2, 3, 4};
    const int right[8] = {1, 2, 3, 4, 5, 4, 3, 2};
    for (int i = 0; i < 8; ++i) {
        QVERIFY(m_piano.keys->noteOn(kLeftNotes[left[i]], 100));
        QVERIFY(m_piano.keys->noteOn(kRightNotes[right[i]], 40));
        QVERIFY(m_piano.keys->noteOff(kLeftNotes[left[i]]));
        QVERIFY(m_piano.keys->noteOff(kRightNotes[right[i]]));
        QVERIFY(m_piano.keys->drain(2000));
        XKeys::sleepMs(15);
        QVERIFY(settle());
        XKeys::sleepMs(100);
    }
    // Each step is worth what the ticks due at its notes' stamps leave, as the program kept it.
    HistoryStore::RunRow run;
    std::vector<HistoryStore::AnswerRow> kept = waitForAnswers(16, &run);
    QCOMPARE(int(kept.size()), 16);
    QVERIFY(settle()); // the handler that kept the last answer has written its pass line too
    const QByteArray passes = "left hand sequence1 " + QByteArray::number(scoreAfter(kept, 0, 8)) + " points\r\n"
                              "right hand sequence1 " + QByteArray::number(scoreAfter(kept, 1, 8)) + " points\r\n";
    QCOMPARE(readable(m_program->log()), readable(passes)); // 40 each when every step is worth 5
    // Both last answers at once: the right one is handled after the left hand's end sound, and
    // is still timed from its stamp.
    QVERIFY(m_piano.keys->noteOn(kLeftNotes[left[0]], 64));
    QVERIFY(m_piano.keys->noteOn(kRightNotes[right[0]], 64));
    QElapsedTimer t;
    t.start();
    while (!m_program->log().endsWith(" points\r\n\r\n") && t.elapsed() < 10000)
        QTest::qWait(50);
    QVERIFY(settle());
    kept = latestRunAnswers(&run);
    QCOMPARE(int(kept.size()), 18);
    for (const HistoryStore::AnswerRow& a : kept)
        QCOMPARE(a.released, a.asked);
    int total = 0;
    scoreByStamps(kept, run.levelMs, [](const HistoryStore::AnswerRow&, int) { return true; }, total);
    if (QTest::currentTestFailed())
        return;
    const QByteArray log = m_program->log();
    const QByteArray tail = "\r\nSequential 1 sequences\r\n" + QByteArray::number(total) + "  points\r\n\r\n";
    QVERIFY2(log.startsWith(passes + "+ last task points diference\r\n"), qPrintable(readable(log)));
    QVERIFY2(log.endsWith(tail), qPrintable(readable(log))); // 90 when every step is worth 5
    QCOMPARE(log.count("Sequential"), 1);
}

void MidiRun::pianoGoneMidRunLeavesTheKeysAndOneMessage()
{
    startWithPiano();
    if (QTest::currentTestFailed())
        return;
    setCount(QStringLiteral("Choose number of tasks"), 6);
    QVERIFY2(startRun(), "no tasks appeared after Del");
    for (int i = 0; i < 3; ++i) {
        strike(0, 1 + i);
        strike(1, 1 + i);
    }
    QCOMPARE(visibleWindowCount(), 1);

    // The MIDI server stops under the program.
    m_piano.jack->stop();
    QElapsedTimer t;
    t.start();
    while (visibleWindowCount() < 2 && t.elapsed() < 15000 && m_program->running())
        QTest::qWait(50);
    QVERIFY2(m_program->running(), "the program ended when the MIDI server stopped");
    QCOMPARE(visibleWindowCount(), 2); // the window and the message
    QVERIFY(m_program->focus());

    // The computer keys finish the run: one entry, six tasks a hand.
    for (int i = 0; i < 3; ++i) {
        tap(kLeftKeys[1 + i]);
        tap(kRightKeys[1 + i]);
    }
    QVERIFY2(waitForLogSize(1, 10000), "no entry after the keys finished the run");
    QTest::qWait(1500); // a watch of the lost source comes once a second: no second message
    const QByteArray log = m_program->log();
    const QRegularExpressionMatch m = kRandomEntry.match(QString::fromLatin1(log));
    QVERIFY2(m.hasMatch(), qPrintable(readable(log)));
    QCOMPARE(m.captured(1).toInt(), 6);
    QCOMPARE(visibleWindowCount(), 2);
    QVERIFY(m_program->running());

    // The server and the piano come back: the program connects again by itself.
    QString error;
    QVERIFY2(m_piano.jack->start(error), qPrintable(error));
    m_piano.keys = std::make_unique<MidiSender>();
    std::string why;
    QVERIFY2(m_piano.keys->open(kClient, kPort, why), why.c_str());
    QVERIFY2(m_piano.keys->waitConnected(10000), "the program did not reconnect to the piano");
    QCOMPARE(m_program->log(), log);
}

void MidiRun::pianoPlaysIntoTheRunWhateverWindowHasTheFocus()
{
    // The hands are on the piano, not on the window manager: every note struck is an answer, with
    // another program's window in front and the focus, and with the window minimised; shown
    // again, the window says so.
    startWithPiano();
    if (QTest::currentTestFailed())
        return;
    const int tasks = 6;
    setCount(QStringLiteral("Choose number of tasks"), tasks);
    setSlowestLevel();
    QVERIFY2(startRun(), "no tasks appeared after Del");
    const QRect area = windowArea();
    // Where the window says what was played while it was away: at the foot of the picture between
    // the hands' scores, where nothing else changes.
    const QRect foot(area.width() * 40 / 100, area.height() * 88 / 100, area.width() * 20 / 100, area.height() * 12 / 100);

    OtherWindow other;
    QString error;
    QVERIFY2(other.open(QRect(40, 60, 360, 240), error), qPrintable(error));
    QCOMPARE(activeWindow(), other.id());
    for (int finger = 1; finger <= 2; ++finger) {
        strike(0, finger);
        strike(1, finger);
    }
    QCOMPARE(answersKept(), 4);
    QCOMPARE(activeWindow(), other.id());

    const Shot before = waitForSteadyPicture(foot);
    QVERIFY(before.valid());
    QVERIFY(xdotool({"windowminimize", "--sync", m_program->windowId()}).ok);
    QVERIFY(settle()); // the program has heard it is minimised
    for (int finger = 3; finger <= 4; ++finger) {
        strike(0, finger);
        strike(1, finger);
    }
    QCOMPARE(answersKept(), 8);
    QVERIFY(m_program->log().isEmpty());

    QVERIFY(m_program->focus());
    QElapsedTimer t;
    t.start();
    while (windowArea() != area && t.elapsed() < 5000)
        QTest::qWait(50); // back at its size
    QVERIFY2(waitForNewPicture(foot, before).valid(), "the window said nothing of the notes played while it was minimised");
    for (int finger = 1; finger <= 2; ++finger) {
        strike(0, finger);
        strike(1, finger);
    }
    QVERIFY2(waitForLogSize(1, 10000), "no entry after both hands' last tasks");
    QTest::qWait(300);
    const QByteArray log = m_program->log();
    const QRegularExpressionMatch m = kRandomEntry.match(QString::fromLatin1(log));
    QVERIFY2(m.hasMatch(), qPrintable(readable(log)));
    QCOMPARE(m.captured(1).toInt(), tasks);
    QCOMPARE(answersKept(), 2 * tasks);
}

void MidiRun::noteDoubledByTheMidiSystemIsOneAnswer()
{
    // A JACK server restarted under a keyboard that stays connected delivers every event twice, a
    // period apart: each key struck is still one answer.
    startWithPiano();
    if (QTest::currentTestFailed())
        return;
    const int tasks = 4;
    setCount(QStringLiteral("Choose number of tasks"), tasks);
    setSlowestLevel();
    QVERIFY2(startRun(), "no tasks appeared after Del");
    for (int task = 1; task <= tasks; ++task) {
        for (int hand = 0; hand < 2; ++hand) {
            const int note = hand == 0 ? kLeftNotes[task] : kRightNotes[task];
            QVERIFY(m_piano.keys->sendTwice({0x90, std::uint8_t(note), 80}));
            XKeys::sleepMs(40); // held longer than a period, as any finger holds a key
            QVERIFY(m_piano.keys->sendTwice({0x80, std::uint8_t(note), 0}));
            QVERIFY(m_piano.keys->drain(2000));
            XKeys::sleepMs(15);
            QVERIFY(settle());
            QCOMPARE(answersKept(), 2 * (task - 1) + hand + 1);
        }
        if (task < tasks)
            QVERIFY2(m_program->log().isEmpty(), qPrintable(readable(m_program->log())));
    }
    QVERIFY2(waitForLogSize(1, 10000), "no entry after both hands' last tasks");
    const QRegularExpressionMatch m = kRandomEntry.match(QString::fromLatin1(m_program->log()));
    QVERIFY2(m.hasMatch(), qPrintable(readable(m_program->log())));
    QCOMPARE(m.captured(1).toInt(), tasks);
}

QTEST_GUILESS_MAIN(MidiRun)
#include "e2e_midirun.moc"
