// Onsets from JACK to the sample: a sender of the test's own writes notes at exact frames of a
// dummy-driver server (no sound card), at varied offsets within their periods; the input must
// hand each on at its own frame, not at its period's start.
#include "platform/midi/JackMidiPort.h"
#include "platform/midi/SystemMidiInput.h"
#include "support/JackServer.h"
#include "support/midisend/MidiSender.h"

#include <QMutex>
#include <QSignalSpy>
#include <QtTest>

#include <chrono>

namespace {

constexpr int kNotes = 24;
constexpr std::uint32_t kInterval = 1100;  // several periods apart, faster than any pianist

// Frames from `start`: evenly spaced, each pushed a different odd amount into its period.
std::vector<std::uint32_t> schedule(std::uint32_t start, int period)
{
    std::vector<std::uint32_t> frames;
    for (int k = 0; k < kNotes; ++k)
        frames.push_back(start + std::uint32_t(k) * kInterval + std::uint32_t((k * 37 + 11) % period));
    return frames;
}

qint64 steadyMicroseconds()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

class JackOnsetsTest : public QObject {
    Q_OBJECT
private slots:
    void eachNoteArrivesAtItsOwnFrame_data();
    void eachNoteArrivesAtItsOwnFrame();

private:
    // The program's own input on the same server, as a window gets the notes.
    void systemInputStampsJackNotesWithTheirFrameTime(int period, MidiSender& sender);
};

void JackOnsetsTest::eachNoteArrivesAtItsOwnFrame_data()
{
    QTest::addColumn<int>("period");
    QTest::newRow("256 frames") << 256;
    QTest::newRow("64 frames") << 64;
}

void JackOnsetsTest::eachNoteArrivesAtItsOwnFrame()
{
    QFETCH(int, period);
    JackServer server(period);
    QString error;
    QVERIFY2(server.start(error), qPrintable(error));
    MidiSender sender;
    std::string why;
    QVERIFY2(sender.open("velmora-test-piano", "keys", why), why.c_str());

    QMutex lock;
    std::vector<quint32> frames;
    std::vector<QByteArray> messages;
    JackMidiPort port;
    QVERIFY2(port.open(QStringLiteral("velmora-test-input"), QString::fromStdString(sender.portName()),
                       [&](const unsigned char* bytes, std::size_t size, quint32 frame, qint64) {
                           QMutexLocker locked(&lock);
                           frames.push_back(frame);
                           messages.push_back(QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(size)));
                       }),
             qPrintable(port.error()));
    QVERIFY(sender.waitConnected(2000));

    const std::vector<std::uint32_t> planned = schedule(sender.frameNow() + 8 * std::uint32_t(period), period);
    for (int k = 0; k < kNotes; ++k)
        QVERIFY(sender.sendAt(planned[std::size_t(k)], {0x90, std::uint8_t(48 + k), std::uint8_t(40 + k)}));
    QTRY_VERIFY_WITH_TIMEOUT((QMutexLocker(&lock), frames.size() == std::size_t(kNotes)), 8000);
    QMutexLocker locked(&lock);
    for (int k = 0; k < kNotes; ++k) {
        QCOMPARE(frames[std::size_t(k)], planned[std::size_t(k)]);
        QCOMPARE(messages[std::size_t(k)], QByteArray("\x90", 1) + char(48 + k) + char(40 + k));
    }
    locked.unlock();
    port.close();
    systemInputStampsJackNotesWithTheirFrameTime(period, sender);
}

void JackOnsetsTest::systemInputStampsJackNotesWithTheirFrameTime(int period, MidiSender& sender)
{
    SystemMidiInput input;
    QSignalSpy opened(&input, &MidiInput::opened);
    input.follow({QStringLiteral("JACK"), QString::fromStdString(sender.portName())});
    QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 5000);
    QVERIFY(sender.waitConnected(2000));

    std::vector<qint64> times;
    std::vector<qint64> lags;  // delivery on this thread after the stamp: both on the monotonic clock
    connect(&input, &MidiInput::message, this, [&](const QByteArray&) {
        times.push_back(input.messageTimeUs());
        lags.push_back(steadyMicroseconds() - input.messageTimeUs());
    });
    const std::vector<std::uint32_t> planned = schedule(sender.frameNow() + 8 * std::uint32_t(period), period);
    for (int k = 0; k < kNotes; ++k)
        QVERIFY(sender.sendAt(planned[std::size_t(k)], {0x90, 60, 64}));
    QTRY_COMPARE_WITH_TIMEOUT(times.size(), std::size_t(kNotes), 8000);
    // After one constant offset, every onset sits where its frame does, to the sample (20.8 us; a
    // period's start instead of the frame, what RtMidi gives, is off by up to a whole period).
    double worst = 0;
    for (int k = 1; k < kNotes; ++k) {
        const double want = double(planned[std::size_t(k)] - planned[0]) * 1e6 / 48000.0;
        const double got = double(times[std::size_t(k)] - times[0]);
        worst = std::max(worst, std::abs(got - want));
    }
    QVERIFY2(worst <= 1e6 / 48000.0, qPrintable(QStringLiteral("worst onset error %1 us").arg(worst)));
    for (qint64 lag : lags)
        QVERIFY2(lag >= 0 && lag < 500000, qPrintable(QStringLiteral("stamp %1 us from now").arg(lag)));
    qInfo("worst onset error %.1f us at %d frames a period", worst, period);
}

QTEST_GUILESS_MAIN(JackOnsetsTest)
#include "e2e_jackonsets.moc"
