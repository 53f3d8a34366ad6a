// The system sound player against a real PulseAudio server (scripts/start-sound-server.sh starts
// one with a null sink). What the sink plays is recorded from its monitor, so these tests see the
// sound that really came out, not just how long play() took.

#include "platform/SoundPlayer.h"
#include "support/TempProgramDir.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <chrono>
#include <cmath>
#include <csignal>
#include <numbers>
#include <thread>

namespace {

const QString Xylophone = TestPaths::programFile(QStringLiteral("XYL.WAV"));

// A RIFF/WAVE file of a sine tone at half scale; 8-bit samples are unsigned, 16-bit signed.
// `declaredSeconds` lets the header claim more sound than the file holds, as a cut-off copy would.
QByteArray toneWave(int rate, int channels, int bits, double seconds, double declaredSeconds = 0.0)
{
    const int frames = static_cast<int>(std::lround(seconds * rate));
    const int declaredFrames = declaredSeconds > 0 ? static_cast<int>(std::lround(declaredSeconds * rate)) : frames;
    const int frameBytes = channels * bits / 8;
    QByteArray out;
    auto put = [&out](quint32 value, int size) {
        for (int i = 0; i < size; ++i)
            out.append(static_cast<char>((value >> (8 * i)) & 0xffu));
    };
    out += "RIFF";
    put(static_cast<quint32>(36 + declaredFrames * frameBytes), 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(static_cast<quint32>(channels), 2);
    put(static_cast<quint32>(rate), 4);
    put(static_cast<quint32>(rate * frameBytes), 4);
    put(static_cast<quint32>(frameBytes), 2);
    put(static_cast<quint32>(bits), 2);
    out += "data";
    put(static_cast<quint32>(declaredFrames * frameBytes), 4);
    for (int i = 0; i < frames; ++i) {
        const double v = 0.5 * std::sin(2.0 * std::numbers::pi * 660.0 * i / rate);
        for (int c = 0; c < channels; ++c) {
            if (bits == 8)
                put(static_cast<quint32>(std::lround(128.0 + v * 127.0)), 1);
            else
                put(static_cast<quint16>(static_cast<qint16>(std::lround(v * 32767.0))), 2);
        }
    }
    return out;
}

// Length of a PCM wave file from its "fmt " and "data" chunks; 0 when there are none.
double waveSeconds(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0.0;
    const QByteArray bytes = file.readAll();
    quint32 bytesPerSecond = 0;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const auto size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        if (id == "fmt ")
            bytesPerSecond = qFromLittleEndian<quint32>(bytes.constData() + at + 16);
        if (id == "data" && bytesPerSecond > 0)
            return static_cast<double>(size) / bytesPerSecond;
        at += 8 + size + (size & 1u);
    }
    return 0.0;
}

// Records the default server's null sink while alive: mono 16-bit at 44.1 kHz.
class SinkRecorder {
public:
    static constexpr int Rate = 44100;

    bool start()
    {
        m_parec.start(QStringLiteral("parec"), {QStringLiteral("-d"), QStringLiteral("null.monitor"),
                                                QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                                                QStringLiteral("--channels=1"), QStringLiteral("--rate=44100"),
                                                QStringLiteral("--latency-msec=20")});
        // The first bytes show it is connected and the sink's output is flowing.
        return m_parec.waitForStarted(3000) && m_parec.waitForReadyRead(3000);
    }

    // Stops recording and returns the span, in seconds, from the first to the last sample above
    // `threshold` (full scale 1.0), and the loudest sample.
    std::pair<double, double> stop(double threshold)
    {
        QTest::qWait(200); // the tail reaches the monitor a fragment later
        m_parec.terminate();
        m_parec.waitForFinished(3000);
        const QByteArray raw = m_parec.readAllStandardOutput();
        const auto* samples = reinterpret_cast<const qint16*>(raw.constData());
        const qsizetype count = raw.size() / 2;
        qsizetype first = -1;
        qsizetype last = -1;
        double peak = 0.0;
        for (qsizetype i = 0; i < count; ++i) {
            const double v = std::abs(qFromLittleEndian(samples[i]) / 32768.0);
            peak = std::max(peak, v);
            if (v > threshold) {
                if (first < 0)
                    first = i;
                last = i;
            }
        }
        return {first < 0 ? 0.0 : static_cast<double>(last - first + 1) / Rate, peak};
    }

private:
    QProcess m_parec;
};

// A second PulseAudio of its own, in a temporary directory, that a test may kill.
class PrivateServer {
public:
    bool start()
    {
        if (!m_dir.isValid())
            return false;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_dir.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("PULSE_STATE_PATH"), m_dir.filePath(QStringLiteral("state")));
        m_server.setProcessEnvironment(env);
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(QStringLiteral("pulseaudio"),
                       {QStringLiteral("--daemonize=no"), QStringLiteral("--system=false"),
                        QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disallow-exit"), QStringLiteral("-n"),
                        QStringLiteral("--use-pid-file=false"), QStringLiteral("--load=module-null-sink"),
                        QStringLiteral("--load=module-native-protocol-unix socket=") + socketPath()});
        if (!m_server.waitForStarted(3000))
            return false;
        for (int i = 0; i < 50; ++i) {
            QProcess pactl;
            pactl.start(QStringLiteral("pactl"), {QStringLiteral("-s"), address(), QStringLiteral("info")});
            if (pactl.waitForFinished(3000) && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0) {
                // As start-sound-server.sh does: an idle null sink sleeps for up to two seconds
                // before it starts a new stream, unless one stream keeps it running.
                m_keepAlive.start(QStringLiteral("pacat"), {QStringLiteral("-s"), address(), QStringLiteral("--playback"),
                                                            QStringLiteral("--latency-msec=20"), QStringLiteral("/dev/zero")});
                return m_keepAlive.waitForStarted(3000);
            }
            QTest::qWait(100);
        }
        return false;
    }

    QString address() const { return QStringLiteral("unix:") + socketPath(); }
    qint64 pid() const { return m_server.processId(); }

    ~PrivateServer()
    {
        for (QProcess* process : {&m_keepAlive, &m_server}) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(3000);
            }
        }
    }

private:
    QString socketPath() const { return m_dir.filePath(QStringLiteral("native")); }

    QTemporaryDir m_dir;
    QProcess m_server;
    QProcess m_keepAlive;
};

bool defaultServerAnswers()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("info")});
    return pactl.waitForFinished(5000) && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
}

} // namespace

class SoundPlayerTest : public QObject {
    Q_OBJECT

private:
    int m_beeps = 0;
    std::unique_ptr<SoundPlayer> m_player;
    QTemporaryDir m_files;
    QByteArray m_pulseServer;
    bool m_hadPulseServer = false;

    // play() blocks this thread, so the signal comes from another.
    double playWhileSignalling(const QString& path, const PrivateServer& server, int signal, double after)
    {
        const auto pid = static_cast<pid_t>(server.pid());
        std::thread signaller([pid, signal, after] {
            std::this_thread::sleep_for(std::chrono::duration<double>(after));
            ::kill(pid, signal);
        });
        const double took = timedPlay(path);
        signaller.join();
        return took;
    }

    // Plays `path` and returns how long the call took, in seconds.
    double timedPlay(const QString& path)
    {
        QElapsedTimer timer;
        timer.start();
        m_player->play(path);
        return static_cast<double>(timer.nsecsElapsed()) / 1e9;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(defaultServerAnswers(),
                 "No PulseAudio server answers `pactl info`. These tests play real sound: run "
                 "scripts/start-sound-server.sh first.");
        QVERIFY2(QFile::exists(Xylophone), "XYL.WAV is missing from the build directory: build the velmora_data target.");
        QVERIFY(m_files.isValid());
        m_hadPulseServer = qEnvironmentVariableIsSet("PULSE_SERVER");
        m_pulseServer = qgetenv("PULSE_SERVER");
    }

    void init()
    {
        m_beeps = 0;
        m_player = createSystemSoundPlayer([this] { ++m_beeps; });
    }

    void cleanup()
    {
        if (m_hadPulseServer)
            qputenv("PULSE_SERVER", m_pulseServer);
        else
            qunsetenv("PULSE_SERVER");
    }

    // First of the tests: nothing has played in this process yet.
    void librariesAreOpenedAtTheFirstSoundNotBefore()
    {
        const auto mapped = [](const char* library) {
            QFile maps(QStringLiteral("/proc/self/maps"));
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
        };
        QVERIFY(!mapped("/libsndfile.so"));
        QVERIFY(!mapped("/libpulse-simple.so"));
        const QString file = m_files.filePath(QStringLiteral("first.wav"));
        QVERIFY(writeFile(file, toneWave(44100, 1, 16, 0.3)));
        timedPlay(file);
        QCOMPARE(m_beeps, 0);
        QVERIFY(mapped("/libsndfile.so"));
        QVERIFY(mapped("/libpulse-simple.so"));
    }

    void playsTheWholeSoundThenReturns_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("contents"); // empty: the file is used as it is
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("threshold"); // what counts as sound in the recording

        // Its fade-out reaches -50 dB about 10 ms before the end.
        QTest::newRow("xylophone, as built") << Xylophone << QByteArray() << waveSeconds(Xylophone) << 0.003;
        QTest::newRow("48 kHz stereo") << "stereo48k.wav" << toneWave(48000, 2, 16, 0.6) << 0.6 << 0.1;
        QTest::newRow("22.05 kHz mono 8-bit") << "mono8bit.wav" << toneWave(22050, 1, 8, 0.6) << 0.6 << 0.1;
        QTest::newRow("cut off: plays what is there")
            << "cutoff.wav" << toneWave(44100, 1, 16, 0.5, 1.5) << 0.5 << 0.1;
    }

    void playsTheWholeSoundThenReturns()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, contents);
        QFETCH(double, seconds);
        QFETCH(double, threshold);
        QVERIFY(seconds > 0.3);
        if (!contents.isEmpty()) {
            file = m_files.filePath(file);
            QVERIFY(writeFile(file, contents));
        }

        SinkRecorder recorder;
        QVERIFY2(recorder.start(), "cannot record the null sink's monitor with parec");
        const double took = timedPlay(file);
        const auto [heard, peak] = recorder.stop(threshold);
        qInfo("file %.3f s, play() took %.3f s, heard %.3f s, peak %.2f", seconds, took, heard, peak);

        QCOMPARE(m_beeps, 0);
        QVERIFY2(std::abs(took - seconds) <= 0.1 * seconds, "play() did not last the sound's length");
        QVERIFY2(peak > 0.3, "nothing loud came out of the sink");
        QVERIFY2(std::abs(heard - seconds) <= 0.1 * seconds, "the sink did not play the sound to its end");
    }

    void beepsAtOnceForWhatCannotBePlayed_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("contents");

        QByteArray noise(4096, '\0');
        quint32 state = 7;
        for (char& c : noise) {
            state = state * 1103515245u + 12345u;
            c = static_cast<char>(state >> 24);
        }
        static const char pngHeader[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0";
        QByteArray png(pngHeader, sizeof pngHeader - 1); // counted by the compiler: the header holds NULs
        png += QByteArray(64, '\0');

        QTest::newRow("missing") << "missing.wav" << QByteArray();
        QTest::newRow("directory") << "folder.wav" << QByteArray();
        QTest::newRow("empty") << "empty.wav" << QByteArray("");
        QTest::newRow("random bytes") << "noise.wav" << noise;
        QTest::newRow("text") << "notes.wav" << QByteArray("Velmora\nThis is not a sound.\n");
        QTest::newRow("PNG image") << "picture.wav" << png;
        QTest::newRow("wave without samples") << "silent.wav" << toneWave(44100, 1, 16, 0.0);
    }

    void beepsAtOnceForWhatCannotBePlayed()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, contents);
        const QString path = m_files.filePath(file);
        if (file == QLatin1String("folder.wav"))
            QVERIFY(QDir(m_files.path()).mkpath(file));
        else if (!contents.isNull())
            QVERIFY(writeFile(path, contents));

        const double took = timedPlay(path);
        qInfo("play() took %.1f ms", took * 1000);

        QCOMPARE(m_beeps, 1);
        QVERIFY2(took < 0.1, "the beep came late");
    }

    void beepsAtOnceWithoutSoundServer_data()
    {
        QTest::addColumn<QByteArray>("server");
        QTest::newRow("socket not there") << QByteArray("unix:/nonexistent/velmora/native");
        QTest::newRow("port closed") << QByteArray("tcp:127.0.0.1:9");
    }

    void beepsAtOnceWithoutSoundServer()
    {
        QFETCH(QByteArray, server);
        qputenv("PULSE_SERVER", server);

        const double took = timedPlay(Xylophone);
        qInfo("play() took %.1f ms", took * 1000);

        QCOMPARE(m_beeps, 1);
        QVERIFY2(took < 0.1, "the beep came late");
    }

    void returnsWhenTheServerDiesMidSound_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("killAfter");
        // The server buffers about a seventh of a second of the stream: a long sound is still
        // being handed over when the server dies, a shorter one was handed over at once and
        // play() is waiting for it to finish.
        QTest::newRow("while handing over") << 1.5 << 0.3;
        QTest::newRow("while waiting for the end") << 0.1 << 0.05;
    }

    void returnsWhenTheServerDiesMidSound()
    {
        QFETCH(double, seconds);
        QFETCH(double, killAfter);
        const QString file = m_files.filePath(QStringLiteral("long.wav"));
        QVERIFY(writeFile(file, toneWave(44100, 1, 16, seconds)));
        PrivateServer server;
        QVERIFY2(server.start(), "cannot start a private PulseAudio server");
        qputenv("PULSE_SERVER", server.address().toUtf8());

        const double took = playWhileSignalling(file, server, SIGKILL, killAfter);
        qInfo("file %.2f s, server killed after %.2f s, play() took %.3f s", seconds, killAfter, took);

        QVERIFY2(took >= killAfter - 0.05, "play() returned before the server died");
        QVERIFY2(took < killAfter + 0.5, "play() did not return soon after the server died");
        QCOMPARE(m_beeps, 1);
    }

    // A stopped server keeps its connections open and never answers.
    void givesUpOnAFrozenServerUntilItAnswersAgain()
    {
        const double seconds = 1.0;
        const QString file = m_files.filePath(QStringLiteral("tone.wav"));
        QVERIFY(writeFile(file, toneWave(44100, 1, 16, seconds)));
        PrivateServer server;
        QVERIFY2(server.start(), "cannot start a private PulseAudio server");
        qputenv("PULSE_SERVER", server.address().toUtf8());

        const double took = playWhileSignalling(file, server, SIGSTOP, 0.5);
        qInfo("file %.1f s, server frozen after 0.5 s, play() took %.3f s", seconds, took);
        QVERIFY2(took >= seconds, "play() gave up before the sound could have ended");
        QVERIFY2(took < seconds + 2.5, "play() waited too long for a frozen server");
        QCOMPARE(m_beeps, 1);

        // Still frozen: no second wait.
        const double again = timedPlay(file);
        qInfo("frozen again: play() took %.1f ms", again * 1000);
        QCOMPARE(m_beeps, 2);
        QVERIFY2(again < 0.1, "the beep came late");

        // Thawed, it finishes the old sound, and the next one plays as usual.
        ::kill(static_cast<pid_t>(server.pid()), SIGCONT);
        QTest::qWait(1500);
        const double thawed = timedPlay(file);
        qInfo("thawed: play() took %.3f s", thawed);
        QCOMPARE(m_beeps, 2);
        QVERIFY2(std::abs(thawed - seconds) <= 0.1 * seconds, "play() did not last the sound's length");
    }
};

QTEST_GUILESS_MAIN(SoundPlayerTest)
#include "e2e_soundplayer.moc"
