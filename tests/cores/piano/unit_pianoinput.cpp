// The piano as a keyboard: MIDI messages to hands and fingers, the remembered choices, and the
// playing-in of a placement.
#include "cores/piano/HandPlacement.h"
#include "cores/piano/PianoInput.h"
#include "support/FakeMidiInput.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Each hand's list runs thumb to little finger, so 61 is the left thumb and 82 the right little
// finger, as the black-key rows of the finger test expect. None of these keys is in the standard
// placement, so switching to it also shows the old keys going silent.
const HandPlacement kBlackKeys{{61, 63, 66, 68, 70}, {73, 75, 78, 80, 82}};

// What the piano tells, one word per signal: "s61" any key struck, "R1+" a finger struck, "R1-" let
// go, "L2~" let go by the piano going away, "lost" the source gone.
struct Told {
    // Words are appended in the order the signals arrive, so a test can compare both which signals
    // came and their sequence with one QStringList.
    QStringList words;
    // Every connection uses the piano itself as context, so the lambdas run directly inside the
    // emitting call and the words land in emission order.
    explicit Told(PianoInput& piano)
    {
        // Builds one word from side, number and suffix: the left index finger let go by the piano
        // going away becomes "L" + "2" + "~" = "L2~".
        const auto finger = [](Finger key, const char* what) {
            return QStringLiteral("%1%2%3")
                .arg(key.side == Side::Left ? QLatin1Char('L') : QLatin1Char('R'))
                .arg(key.number)
                .arg(QLatin1String(what));
        };
        // The expected lists put "s60" before "R1+", so the any-key signal is heard before the
        // finger signal for the same strike.
        QObject::connect(&piano, &PianoInput::noteStruck, &piano, [this](int note, int) { words << QStringLiteral("s%1").arg(note); });
        QObject::connect(&piano, &PianoInput::fingerStruck, &piano, [this, finger](Finger key, int) { words << finger(key, "+"); });
        QObject::connect(&piano, &PianoInput::fingerReleased, &piano, [this, finger](Finger key) { words << finger(key, "-"); });
        QObject::connect(&piano, &PianoInput::fingerGone, &piano, [this, finger](Finger key) { words << finger(key, "~"); });
        QObject::connect(&piano, &PianoInput::sourceLost, &piano, [this] { words << QStringLiteral("lost"); });
    }
};

// "+60" a note-on (velocity 64, channel 1), "-60" its note-off, "060" a note-on with velocity 0,
// "-60/5" a note-off on channel 5.
void playScript(FakeMidiInput& input, const QString& script)
{
    // SkipEmptyParts lets scripts contain extra spaces without producing an empty step.
    for (const QString& step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The first character is dropped and the rest split on '/': "-60/5" gives ["60", "5"], and
        // "+60" gives just ["60"].
        const QStringList parts = step.mid(1).split(QLatin1Char('/'));
        const int note = parts[0].toInt();
        // Channels are written 1 to 16 in scripts but sent 0 to 15 in the status byte's low
        // nibble: "/5" gives 4, so a note-off goes out as 0x80 | 4 = 0x84.
        const int channel = parts.size() > 1 ? parts[1].toInt() - 1 : 0;
        // Only the first character picks the message. Any step not starting with '+' or '0' is
        // sent as a note-off.
        if (step.startsWith(QLatin1Char('+')))
            input.play({0x90 | channel, note, 64});
        else if (step.startsWith(QLatin1Char('0')))
            input.play({0x90 | channel, note, 0});
        else
            input.play({0x80 | channel, note, 0});
    }
}

} // namespace

// Each test builds its own FakeMidiInput and PianoInput over a settings file in a temporary
// folder, so remembered choices are shared only within one test.
class PianoInputTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before every test function and every data row. Replacing m_dir deletes the
    // previous folder and its piano.ini, so nothing stored by one row reaches the next.
    void init();

    void messageAnswersForItsFinger_data();
    void messageAnswersForItsFinger();
    void keysOfOneHandStruckTogetherAreTwoAnswersInOrder();
    void noteOffLetsItsFingerGo_data();
    void noteOffLetsItsFingerGo();
    void keyIsStruckOnceUntilItIsLetGo_data();
    void keyIsStruckOnceUntilItIsLetGo();
    void keysDownWhenThePianoGoesAreLetGo();
    void choicesAreRememberedBetweenRuns();
    void choiceThatCannotBeWrittenIsToldUntilItCanBe();
    void damagedPlacementFallsBackToTheStandard_data();
    void damagedPlacementFallsBackToTheStandard();
    void rememberedSourceOpensOnlyWhenAsked();
    void alsaSourceMatchesWhateverItsNumbers_data();
    void alsaSourceMatchesWhateverItsNumbers();
    void placementIsPlayedInHandByHand();
    void noteNames_data();
    void noteNames();

private:
    // Every call opens a new QSettings on the same ini file. Two pianos made in one test therefore
    // see each other's stored choices, as separate runs of the program would.
    std::unique_ptr<QSettings> settings() const
    {
        return std::make_unique<QSettings>(m_dir->filePath(QStringLiteral("piano.ini")), QSettings::IniFormat);
    }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void PianoInputTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void PianoInputTest::messageAnswersForItsFinger_data()
{
    QTest::addColumn<bool>("blackKeys");
    QTest::addColumn<QByteArray>("message");
    // A side of -1 marks rows where no fingerStruck may be emitted; finger and velocity are then
    // ignored.
    QTest::addColumn<int>("side"); // -1: no answer
    QTest::addColumn<int>("finger");
    QTest::addColumn<int>("velocity");
    // Packs three ints into a raw three-byte MIDI message. char() keeps only the low byte, so
    // status values such as 0x9F fit.
    const auto msg = [](int a, int b, int c) {
        const char bytes[3] = {char(a), char(b), char(c)};
        return QByteArray(bytes, 3);
    };
    // The standard placement: left little finger C3 (48) .. thumb G3 (55), right thumb C4 (60) .. G4.
    QTest::addRow("left thumb G3") << false << msg(0x90, 55, 100) << 0 << 1 << 100;
    // Velocity 1 is the softest strike that still counts; only velocity 0 turns a note-on into a
    // release.
    QTest::addRow("left little finger C3") << false << msg(0x90, 48, 1) << 0 << 5 << 1;
    QTest::addRow("left ring finger D3") << false << msg(0x90, 50, 64) << 0 << 4 << 64;
    QTest::addRow("right thumb middle C") << false << msg(0x90, 60, 127) << 1 << 1 << 127;
    QTest::addRow("right little finger G4") << false << msg(0x90, 67, 30) << 1 << 5 << 30;
    QTest::addRow("right ring finger F4") << false << msg(0x90, 65, 30) << 1 << 4 << 30;
    // Status 0x9F is a note-on on channel 16. The piano ignores the channel, so 62 is still the
    // right index finger.
    QTest::addRow("any channel: 16") << false << msg(0x9F, 62, 70) << 1 << 2 << 70;
    // 54 lies between the left thumb's 55 and the left index finger's 53 in pitch but is in
    // neither hand, so it answers nothing.
    QTest::addRow("black key between the hands' keys") << false << msg(0x90, 54, 100) << -1 << 0 << 0;
    QTest::addRow("B3, between the hands") << false << msg(0x90, 59, 100) << -1 << 0 << 0;
    QTest::addRow("A4, above the right hand") << false << msg(0x90, 69, 100) << -1 << 0 << 0;
    QTest::addRow("velocity 0 is a note-off") << false << msg(0x90, 60, 0) << -1 << 0 << 0;
    QTest::addRow("note-off") << false << msg(0x80, 60, 64) << -1 << 0 << 0;
    QTest::addRow("sustain pedal") << false << msg(0xB0, 64, 127) << -1 << 0 << 0;
    QTest::addRow("key pressure") << false << msg(0xA0, 60, 90) << -1 << 0 << 0;
    // A note-on cut off before its velocity byte is not taken as a strike.
    QTest::addRow("cut short") << false << QByteArray("\x90\x3c", 2) << -1 << 0 << 0;
    QTest::addRow("system exclusive") << false << QByteArray("\xF0\x7E\x7F\x06\x01\xF7", 6) << -1 << 0 << 0;
    // Black keys only: C#4 .. A#4 left, C#5 .. A#5 right.
    QTest::addRow("black: left thumb C#4") << true << msg(0x90, 61, 90) << 0 << 1 << 90;
    QTest::addRow("black: right little finger A#5") << true << msg(0x90, 82, 90) << 1 << 5 << 90;
    // setPlacement replaces the whole placement, so middle C, the standard right thumb, no longer
    // has a finger.
    QTest::addRow("black: the standard's key no longer answers") << true << msg(0x90, 60, 90) << -1 << 0 << 0;
}

void PianoInputTest::messageAnswersForItsFinger()
{
    QFETCH(bool, blackKeys);
    QFETCH(QByteArray, message);
    QFETCH(int, side);
    QFETCH(int, finger);
    QFETCH(int, velocity);
    FakeMidiInput input;
    PianoInput piano(&input, settings());
    if (blackKeys)
        piano.setPlacement(kBlackKeys);
    QList<std::pair<Finger, int>> answers;
    connect(&piano, &PianoInput::fingerStruck, this, [&](Finger key, int v) { answers.append({key, v}); });
    // The bytes are emitted straight through the input's signal instead of play(), so rows cut
    // short or longer than three bytes reach the piano unchanged.
    emit input.message(message);
    if (side < 0) {
        QVERIFY(answers.isEmpty());
        return;
    }
    QCOMPARE(answers.size(), 1);
    // Side is compared as an int, with 0 for left and 1 for right, matching the data column.
    QCOMPARE(int(answers[0].first.side), side);
    QCOMPARE(answers[0].first.number, finger);
    QCOMPARE(answers[0].second, velocity);
}

void PianoInputTest::noteOffLetsItsFingerGo_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<int>("side"); // -1: no finger let go
    QTest::addColumn<int>("finger");
    const auto msg = [](int a, int b, int c) {
        const char bytes[3] = {char(a), char(b), char(c)};
        return QByteArray(bytes, 3);
    };
    QTest::addRow("note-off of the right thumb") << msg(0x80, 60, 64) << 1 << 1;
    // 0x95 is a note-on on channel 6 with velocity 0, which counts as the release of 48, the left
    // little finger.
    QTest::addRow("velocity 0 on channel 6: the left little finger") << msg(0x95, 48, 0) << 0 << 5;
    QTest::addRow("note-off outside the placement") << msg(0x80, 54, 0) << -1 << 0;
    // A note-on releases nothing; the fingerReleased list must stay empty even though the key is
    // struck.
    QTest::addRow("a strike lets nothing go") << msg(0x90, 60, 64) << -1 << 0;
    QTest::addRow("sustain pedal released") << msg(0xB0, 64, 0) << -1 << 0;
    QTest::addRow("cut short") << QByteArray("\x80\x3c", 2) << -1 << 0;
}

void PianoInputTest::noteOffLetsItsFingerGo()
{
    QFETCH(QByteArray, message);
    QFETCH(int, side);
    QFETCH(int, finger);
    FakeMidiInput input;
    PianoInput piano(&input, settings());
    QList<Finger> released;
    connect(&piano, &PianoInput::fingerReleased, this, [&](Finger key) { released.append(key); });
    // Only a key heard going down is let go.
    if (releaseOf(message))
        input.play({0x90, int(quint8(message[1])), 64});
    // The message under test arrives after the priming strike above, if there was one. A release
    // row therefore finds its key already down.
    emit input.message(message);
    if (side < 0) {
        QVERIFY(released.isEmpty());
        return;
    }
    QCOMPARE(released.size(), 1);
    QCOMPARE(int(released[0].side), side);
    QCOMPARE(released[0].number, finger);
}

void PianoInputTest::keyIsStruckOnceUntilItIsLetGo_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("told");
    // A JACK server restarted under a keyboard that stayed connected delivers every event twice,
    // a period apart: the copy is no new strike.
    QTest::addRow("note-on and note-off each doubled: one strike, one release")
        << "+60 +60 -60 -60" << QStringList{"s60", "R1+", "R1-"};
    QTest::addRow("struck again after its note-off: two strikes")
        << "+60 -60 +60" << QStringList{"s60", "R1+", "R1-", "s60", "R1+"};
    QTest::addRow("velocity 0 lets the key go as a note-off does")
        << "+60 060 +60 060 060" << QStringList{"s60", "R1+", "R1-", "s60", "R1+", "R1-"};
    QTest::addRow("the note-off on another channel lets it go too")
        << "+60 -60/5 +60/3" << QStringList{"s60", "R1+", "R1-", "s60", "R1+"};
    QTest::addRow("other keys between the copies change nothing")
        << "+60 +62 +60 -60 +62 -62" << QStringList{"s60", "R1+", "s62", "R2+", "R1-", "R2-"};
    // 61 is outside the standard placement, so only "s" words appear. The repeated strike is still
    // suppressed until the key is let go, giving two strikes, not three.
    QTest::addRow("a key outside the placement: one strike for the Place hands dialog too")
        << "+61 +61 -61 +61" << QStringList{"s61", "s61"};
    // A note-off for a key never struck is ignored, and the following note-on strikes normally.
    QTest::addRow("a note-off of a key never heard going down lets nothing go")
        << "-60 +60" << QStringList{"s60", "R1+"};
}

void PianoInputTest::keyIsStruckOnceUntilItIsLetGo()
{
    QFETCH(QString, script);
    QFETCH(QStringList, told);
    FakeMidiInput input;
    PianoInput piano(&input, settings());
    // Told is attached before any message is played, so every signal of the script is recorded.
    Told heard(piano);
    playScript(input, script);
    QCOMPARE(heard.words, told);
}

void PianoInputTest::keysDownWhenThePianoGoesAreLetGo()
{
    const MidiSource source{QStringLiteral("JACK"), QStringLiteral("velmora-piano:keys")};
    const MidiSource other{QStringLiteral("JACK"), QStringLiteral("system:midi_capture_1")};
    FakeMidiInput input;
    PianoInput piano(&input, settings());
    // The source is chosen before Told is attached, so nothing emitted while choosing it is
    // counted.
    piano.setSource(source);
    Told heard(piano);
    // Left thumb and index held, a key outside the placement held, the right thumb struck and let go.
    playScript(input, "+55 +53 +61 +60 -60");
    // The words from the script itself are cleared; only what losing the source produces is
    // checked next.
    heard.words.clear();
    // Gone: the placed keys still down are let go, before the message; no note-off is needed.
    input.loseSource(source);
    // Only the two held placed keys are reported gone, index (53) before thumb (55). The held 61
    // has no finger, and the released right thumb is no longer down.
    QCOMPARE(heard.words, (QStringList{"L2~", "L1~", "lost"}));
    heard.words.clear();

    // Back: nothing is down. A note-off of a key held through it lets nothing go, a note-on strikes.
    input.regainSource(source);
    playScript(input, "-55 +55 +53");
    // "-55" adds nothing, because losing the source cleared the held keys; 55 and 53 then strike
    // afresh.
    QCOMPARE(heard.words, (QStringList{"s55", "L1+", "s53", "L2+"}));
    heard.words.clear();
    // The same piano chosen again keeps its keys; another lets them go.
    piano.setSource(source);
    // Choosing the source already in use does not clear held keys.
    QVERIFY(heard.words.isEmpty());
    piano.setSource(other);
    // Switching to another source reports held keys gone exactly as a loss does, but without
    // "lost".
    QCOMPARE(heard.words, (QStringList{"L2~", "L1~"}));
    heard.words.clear();
    playScript(input, "+55");
    QCOMPARE(heard.words, (QStringList{"s55", "L1+"}));
}

// Only fingerStruck is recorded, so the note-off of 52 between the strikes leaves no trace.
// Fingers 3, 1 and 5 must come out in playing order.
void PianoInputTest::keysOfOneHandStruckTogetherAreTwoAnswersInOrder()
{
    FakeMidiInput input;
    PianoInput piano(&input, settings());
    QList<int> fingers;
    connect(&piano, &PianoInput::fingerStruck, this, [&](Finger key, int) { fingers.append(key.number); });
    input.play({0x90, 52, 80});
    input.play({0x90, 55, 81});
    input.play({0x80, 52, 0});
    input.play({0x90, 48, 82});
    QCOMPARE(fingers, (QList<int>{3, 1, 5}));
}

// Each braced block is one run. Its piano is destroyed at the closing brace, and the next one
// reads the same ini file.
void PianoInputTest::choicesAreRememberedBetweenRuns()
{
    const MidiSource source{QStringLiteral("JACK"), QStringLiteral("a2j:USB Piano [24] (capture): MIDI 1")};
    {
        FakeMidiInput input;
        PianoInput piano(&input, settings());
        QVERIFY(piano.source().isNone());
        QCOMPARE(piano.placement(), HandPlacement::standard());
        piano.setSource(source);
        piano.setPlacement(kBlackKeys);
        // A fresh piano given a source shows exactly that one source in input.followed.
        QCOMPARE(input.followed, QList<MidiSource>{source});
    }
    {
        FakeMidiInput input;
        PianoInput piano(&input, settings());
        QCOMPARE(piano.source(), source);
        QCOMPARE(piano.placement(), kBlackKeys);
        // An empty source is stored as a choice of no source, while the black-key placement stays
        // remembered.
        piano.setSource({});
    }
    FakeMidiInput input;
    PianoInput piano(&input, settings());
    QVERIFY(piano.source().isNone());
    QCOMPARE(piano.placement(), kBlackKeys);
}

void PianoInputTest::choiceThatCannotBeWrittenIsToldUntilItCanBe()
{
    // A folder where the file should be: unwritable for root as well.
    const QString path = m_dir->filePath(QStringLiteral("piano.ini"));
    // A directory created at the ini file's own path means no user, root included, can write the
    // file there.
    QVERIFY(QDir().mkpath(path));
    // No MIDI input is given, so only storing choices is exercised.
    PianoInput piano(nullptr, settings());
    QSignalSpy told(&piano, &PianoInput::notRemembered);
    const MidiSource source{QStringLiteral("ALSA"), QStringLiteral("Digital Piano:Digital Piano MIDI 1 24:0")};
    piano.setSource(source);
    piano.setPlacement(kBlackKeys);
    // Each failed store emits one notRemembered message: first for the source, then for the
    // placement.
    QCOMPARE(told.size(), 2);
    QVERIFY(told[0][0].toString().startsWith(QStringLiteral("The MIDI input you chose")));
    QVERIFY(told[1][0].toString().startsWith(QStringLiteral("The placement of your hands you chose")));
    // The message names the file in native separators, as the user would type it.
    QVERIFY(told[1][0].toString().contains(QDir::toNativeSeparators(path)));
    QCOMPARE(piano.source(), source); // held for this run
    QCOMPARE(piano.placement(), kBlackKeys);

    // Once the file can be written, storing says nothing and the next run reads the choice back.
    QVERIFY(QDir(path).removeRecursively());
    piano.setSource(source);
    piano.setPlacement(kBlackKeys);
    // The count stays at 2, so successful stores emit no new message.
    QCOMPARE(told.size(), 2);
    PianoInput next(nullptr, settings());
    QCOMPARE(next.source(), source);
    QCOMPARE(next.placement(), kBlackKeys);
}

void PianoInputTest::damagedPlacementFallsBackToTheStandard_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addRow("four keys") << "55 53 52 50" << "60 62 64 65 67";
    QTest::addRow("not a number") << "55 53 52 50 C3" << "60 62 64 65 67";
    QTest::addRow("a key twice in a hand") << "55 53 52 50 55" << "60 62 64 65 67";
    QTest::addRow("a key in both hands") << "55 53 52 50 48" << "60 62 64 65 48";
    // MIDI notes run 0 to 127, so 128 makes the stored placement unusable.
    QTest::addRow("beyond MIDI") << "55 53 52 50 48" << "60 62 64 65 128";
}

void PianoInputTest::damagedPlacementFallsBackToTheStandard()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    {
        // The inner scope destroys the QSettings, which flushes both values to disk before the
        // piano reads them.
        auto s = settings();
        s->setValue(QStringLiteral("placement/left"), left);
        s->setValue(QStringLiteral("placement/right"), right);
    }
    FakeMidiInput input;
    PianoInput piano(&input, settings());
    QCOMPARE(piano.placement(), HandPlacement::standard());
    // And an invalid placement is never taken.
    piano.setPlacement({{1, 2, 3, 4, 5}, {5, 6, 7, 8, 9}});
    QCOMPARE(piano.placement(), HandPlacement::standard());
}

void PianoInputTest::rememberedSourceOpensOnlyWhenAsked()
{
    // Start-up must not wait for MIDI: the source is opened after the first paint, on request.
    const MidiSource source{QStringLiteral("ALSA"), QStringLiteral("USB Piano:USB Piano MIDI 1 24:0")};
    {
        FakeMidiInput input;
        // A temporary piano stores the source and is destroyed at once; only the ini file carries
        // the choice forward.
        PianoInput(&input, settings()).setSource(source);
    }
    FakeMidiInput input;
    PianoInput piano(&input, settings());
    // Constructing the piano must not follow the remembered source; that happens only in
    // openRemembered.
    QVERIFY(input.followed.isEmpty());
    QVERIFY(!piano.inUse());
    piano.openRemembered();
    QCOMPARE(input.followed, QList<MidiSource>{source});
    QVERIFY(piano.inUse());

    QSignalSpy lost(&piano, &PianoInput::sourceLost);
    input.loseSource(source);
    // Losing the source emits sourceLost once and leaves the piano no longer in use.
    QCOMPARE(lost.size(), 1);
    QVERIFY(!piano.inUse());
}

void PianoInputTest::alsaSourceMatchesWhateverItsNumbers_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<bool>("same");
    // The two ALSA names differ only in the trailing client:port numbers (24:0 against 28:0),
    // which change when the device is plugged in again, and they match.
    QTest::addRow("ALSA, plugged in again") << "ALSA" << "USB Piano:USB Piano MIDI 1 24:0"
                                            << "USB Piano:USB Piano MIDI 1 28:0" << true;
    // The port's own name differs here ("MIDI 2"), so it is a different source despite the same
    // device.
    QTest::addRow("ALSA, another port") << "ALSA" << "USB Piano:USB Piano MIDI 1 24:0"
                                        << "USB Piano:USB Piano MIDI 2 24:1" << false;
    QTest::addRow("JACK names are exact") << "JACK" << "system:midi_capture_1" << "system:midi_capture_2" << false;
    QTest::addRow("JACK, the same") << "JACK" << "system:midi_capture_1" << "system:midi_capture_1" << true;
}

void PianoInputTest::alsaSourceMatchesWhateverItsNumbers()
{
    QFETCH(QString, system);
    QFETCH(QString, remembered);
    QFETCH(QString, offered);
    QFETCH(bool, same);
    QCOMPARE(isSameSource({system, remembered}, {system, offered}), same);
    // Identical names under different systems never match.
    QVERIFY(!isSameSource({system, remembered}, {QStringLiteral("Windows"), remembered}));
}

void PianoInputTest::placementIsPlayedInHandByHand()
{
    // The capture asks the left hand's fingers 1 to 5 in turn, then the right hand's.
    PlacementCapture capture;
    const int left[5] = {60, 61, 62, 63, 64}; // black keys too
    const int right[5] = {72, 71, 70, 69, 68};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(capture.side(), Side::Left);
        QCOMPARE(capture.finger(), i + 1);
        QCOMPARE(capture.offer(left[i]), PlacementCapture::Result::Taken);
    }
    // A key of the left hand again, for the right thumb: refused, the question stays.
    QCOMPARE(capture.offer(62), PlacementCapture::Result::Refused);
    QCOMPARE(capture.holder(62)->number, 3);
    QCOMPARE(capture.side(), Side::Right);
    QCOMPARE(capture.finger(), 1);
    for (int i = 0; i < 5; ++i) {
        // At the fourth right finger, 71, already the right index finger's key, is offered first
        // and refused before 69 is accepted.
        if (i == 3)
            QCOMPARE(capture.offer(right[1]), PlacementCapture::Result::Refused); // its own hand's key
        // Only the tenth accepted key returns Complete; every earlier one returns Taken.
        QCOMPARE(capture.offer(right[i]), i == 4 ? PlacementCapture::Result::Complete : PlacementCapture::Result::Taken);
    }
    const HandPlacement placed = capture.placement(HandPlacement::standard());
    QCOMPARE(placed, (HandPlacement{{60, 61, 62, 63, 64}, {72, 71, 70, 69, 68}}));
    QVERIFY(placed.isValid());
    // Once complete, further keys return Complete and leave the captured placement unchanged.
    QCOMPARE(capture.offer(40), PlacementCapture::Result::Complete); // nothing more is taken
    QCOMPARE(capture.placement(HandPlacement::standard()), placed);
}

void PianoInputTest::noteNames_data()
{
    QTest::addColumn<int>("note");
    QTest::addColumn<QString>("name");
    // The rows follow octave = note / 12 - 1, with C at each multiple of 12: 54 gives 4 - 1 = 3
    // with remainder 6, so F#3. 0 gives C-1, and 21 gives remainder 9, A0.
    QTest::addRow("middle C") << 60 << "C4";
    QTest::addRow("F#3") << 54 << "F#3";
    QTest::addRow("lowest") << 0 << "C-1";
    QTest::addRow("A0, a piano's lowest") << 21 << "A0";
}

void PianoInputTest::noteNames()
{
    QFETCH(int, note);
    QFETCH(QString, name);
    QCOMPARE(noteName(note), name);
}

// The tests run under a QCoreApplication only, so they need no display.
QTEST_GUILESS_MAIN(PianoInputTest)
#include "unit_pianoinput.moc"
