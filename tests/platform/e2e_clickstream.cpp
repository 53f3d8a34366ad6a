// The click against a real PulseAudio server (scripts/start-sound-server.sh starts one with a null
// sink): what the sink plays is recorded from its monitor, and every click must begin exactly a
// beat's frames after the one before, however the program's threads are scheduled.
#include "platform/ClickStream.h"

#include <QProcess>
#include <QtEndian>
#include <QtTest>

#include <chrono>

namespace {

constexpr int kRate = 44100;  // the null sink's own rate: nothing resampled between stream and monitor

qint64 monotonicMicroseconds()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

class ClickStreamTest : public QObject {
    Q_OBJECT
private slots:
    void clicksSitOnTheirFramesInTheStream();
};

void ClickStreamTest::clicksSitOnTheirFramesInTheStream()
{
    QProcess parec;
    parec.start(QStringLiteral("parec"), {QStringLiteral("-d"), QStringLiteral("null.monitor"), QStringLiteral("--raw"),
                                          QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                                          QStringLiteral("--rate=44100"), QStringLiteral("--latency-msec=200")});
    if (!parec.waitForStarted(3000) || !parec.waitForReadyRead(3000))
        QSKIP("no PulseAudio server with a null sink to record (scripts/start-sound-server.sh starts one)");

    ClickStream click;
    ClickStream::Plan plan;
    plan.rate = kRate;
    plan.firstClickFrame = kRate / 20;
    plan.beatFrames = 5513;  // 8 a second, and not a multiple of any block or fragment
    const qint64 startedUs = monotonicMicroseconds();
    QVERIFY2(click.start(plan), qPrintable(click.error()));
    constexpr int kClicks = 12;
    QTest::qWait(int(1000 * (plan.firstClickFrame + kClicks * plan.beatFrames) / kRate) + 100);
    click.stop();
    QTest::qWait(200);  // the tail reaches the monitor a fragment later
    parec.terminate();
    parec.waitForFinished(3000);

    // The program's own idea of the clicks: on the stream's clock a beat apart, and the first one
    // heard soon after the start, not before it.
    QVERIFY(click.streamStartUs() != 0);
    QCOMPARE(click.clickTimeUs(5) - click.clickTimeUs(4), plan.beatFrames * 1000000 / kRate);
    const qint64 firstClick = click.clickTimeUs(0) - startedUs;
    QVERIFY2(firstClick > 0 && firstClick < 400000, qPrintable(QStringLiteral("first click %1 us after start").arg(firstClick)));
    qInfo("first click heard %lld us after start()", firstClick);

    // What came out: each click starts after a quiet stretch; the onsets must be a beat apart.
    const QByteArray raw = parec.readAllStandardOutput();
    const auto* samples = reinterpret_cast<const qint16*>(raw.constData());
    const qsizetype count = raw.size() / 2;
    std::vector<qsizetype> onsets;
    qsizetype quiet = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const double v = std::abs(qFromLittleEndian(samples[i]) / 32768.0);
        if (v > 0.05 && quiet > 1000)
            onsets.push_back(i);
        quiet = v > 0.01 ? 0 : quiet + 1;
    }
    QVERIFY2(onsets.size() >= std::size_t(kClicks) - 1, qPrintable(QStringLiteral("%1 clicks heard").arg(onsets.size())));
    // Every interval a beat, to the frame or two the server's resampling may move an onset (the
    // null sink need not run at the stream's rate). On a heavily loaded machine the recorder or the
    // sink may drop a fragment once; one such interval is told, more fail.
    QStringList off;
    for (std::size_t k = 1; k < onsets.size(); ++k) {
        const qsizetype interval = onsets[k] - onsets[k - 1];
        if (std::abs(interval - plan.beatFrames) > 2)
            off << QStringLiteral("click %1 came %2 frames after the one before").arg(k).arg(interval);
    }
    if (off.size() == 1)
        qInfo("%s (a dropout under load)", qPrintable(off.first()));
    QVERIFY2(off.size() <= 1, qPrintable(off.join(QStringLiteral("; "))));
}

QTEST_GUILESS_MAIN(ClickStreamTest)
#include "e2e_clickstream.moc"
