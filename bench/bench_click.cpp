// The evenness window's click, as the sound server played it: the sink's monitor is recorded while
// the window counts in and clicks, over several Starts. Each click's onset is found in the
// recording (the samples, not the program's idea of where it wrote them), so a dropped or repeated
// block, a server running dry or wrong frame arithmetic would all show. The recording's frames are
// put on the monotonic clock by PulseAudio's own latency of the record stream, which gives the
// time from Start to the first click heard, and how far the program's own estimate of that moment
// (which the run's onsets count from) is off.
#include "BenchCommon.h"

#include "app/ExerciseWindows.h"
#include "kit/MenuBar.h"
#include "windows/evenness/EvennessWindow.h"
#include "windows/random/RandomWindow.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <mutex>

#include <pulse/error.h>
#include <pulse/simple.h>

namespace bench {

namespace {

qint64 steadyUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock_t::now().time_since_epoch()).count();
}

QString pactl(const QStringList& arguments)
{
    QProcess p;
    p.start(QStringLiteral("pactl"), arguments);
    p.waitForFinished(3000);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

// Records a source on a thread of its own, keeping every sample and, for every read, where its
// first frame lay on the monotonic clock by the stream's latency.
class Recorder {
public:
    bool start(const QString& source, int rate, QString& error)
    {
        const pa_sample_spec spec{PA_SAMPLE_S16LE, std::uint32_t(rate), 1};
        const std::uint32_t fragment = std::uint32_t(rate / 100 * 2);  // 10 ms reads
        const pa_buffer_attr attr{std::uint32_t(-1), std::uint32_t(-1), std::uint32_t(-1), std::uint32_t(-1), fragment};
        int code = 0;
        m_stream = pa_simple_new(nullptr, "velmora-bench", PA_STREAM_RECORD, source.toUtf8().constData(), "click monitor",
                                 &spec, nullptr, &attr, &code);
        if (!m_stream) {
            error = QString::fromUtf8(pa_strerror(code));
            return false;
        }
        m_rate = rate;
        m_thread = std::thread([this] { run(); });
        return true;
    }
    ~Recorder() { stop(); }
    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_stream)
            pa_simple_free(m_stream);
        m_stream = nullptr;
    }
    std::vector<qint16> samples() const
    {
        std::lock_guard lock(m_mutex);
        return m_samples;
    }
    // When the recording's frame 0 was played, on the monotonic clock: the median of each read's
    // estimate (a read returned late only moves its own).
    double originUs() const
    {
        std::lock_guard lock(m_mutex);
        return percentile(m_origins, 0.5);
    }
    double originSpreadUs() const
    {
        std::lock_guard lock(m_mutex);
        return percentile(m_origins, 0.95) - percentile(m_origins, 0.05);
    }
    int rate() const { return m_rate; }

private:
    void run()
    {
        std::vector<qint16> chunk(std::size_t(m_rate / 100));
        qint64 frames = 0;
        while (!m_stop.load()) {
            int code = 0;
            if (pa_simple_read(m_stream, chunk.data(), chunk.size() * sizeof(qint16), &code) < 0)
                break;
            const qint64 now = steadyUs();
            const pa_usec_t latency = pa_simple_get_latency(m_stream, &code);
            frames += qint64(chunk.size());
            // The last frame read was played `latency` ago.
            const double origin = double(now) - double(latency) - double(frames) * 1e6 / m_rate;
            std::lock_guard lock(m_mutex);
            m_samples.insert(m_samples.end(), chunk.begin(), chunk.end());
            // The first reads come while the server's buffer fills: not counted.
            if (frames > m_rate / 2)
                m_origins.push_back(origin);
        }
    }

    pa_simple* m_stream = nullptr;
    int m_rate = 44100;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::vector<qint16> m_samples;
    std::vector<double> m_origins;
};

// Each click's onset in the recording, in frames (to a fraction of one): where the sound first
// reaches a twentieth of full scale after a tenth of a second of near silence.
std::vector<double> onsetsOf(const std::vector<qint16>& samples, int rate)
{
    std::vector<double> onsets;
    constexpr double kLoud = 0.05, kQuiet = 0.01;
    qsizetype quiet = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const double v = std::abs(samples[i] / 32768.0);
        if (v >= kLoud && quiet >= rate / 10) {
            const double before = std::abs(samples[i - 1] / 32768.0);
            onsets.push_back(double(i) - (v - kLoud) / std::max(1e-9, v - before));
        }
        quiet = v > kQuiet ? 0 : quiet + 1;
    }
    return onsets;
}

} // namespace

void benchClick(const Options& options)
{
    const int trials = std::max(3, options.runs);
    std::printf("\n== The evenness click as the sound server played it, real window on %s, %d Starts, %s ==\n",
                qPrintable(QGuiApplication::platformName()), trials, options.load ? "a busy thread on every core" : "no load");
    const QString sink = pactl({QStringLiteral("get-default-sink")});
    if (sink.isEmpty()) {
        std::printf("skipped: no sound server (scripts/start-sound-server.sh starts one)\n");
        return;
    }
    // The sink's own rate: nothing resampled between the sink and its monitor.
    int rate = 44100;
    for (const QString& line : pactl({QStringLiteral("list"), QStringLiteral("sinks"), QStringLiteral("short")}).split('\n')) {
        const QStringList fields = line.split('\t');
        if (fields.value(1) == sink) {
            for (const QString& word : fields.value(3).split(' ')) {
                if (word.endsWith(QLatin1String("Hz")))
                    rate = word.chopped(2).toInt();
            }
        }
    }
    Recorder recorder;
    QString error;
    if (!recorder.start(sink + QStringLiteral(".monitor"), rate, error)) {
        std::printf("skipped: cannot record %s.monitor: %s\n", qPrintable(sink), qPrintable(error));
        return;
    }
    BenchServices services;
    const QString database = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../") + databaseFileName());
    QFile::copy(database, QDir(services.dir.path()).filePath(databaseFileName()));
    AppContext context = services.context();
    ExerciseWindows windows(context);
    auto* window = static_cast<EvennessWindow*>(windows.window(QStringLiteral("evenness")));
    windows.random().hide();
    window->showMaximized();
    const auto wait = [](int ms) { waitMs(ms); };
    wait(1000);  // the recorder's buffer settled

    std::unique_ptr<BusyCores> load;
    if (options.load)
        load = std::make_unique<BusyCores>();
    struct Trial {
        qint64 startedUs = 0;
        qint64 programFirstClickUs = 0;  // the window's own estimate (the run's start)
    };
    std::vector<Trial> started;
    int beatFramesAtSink = 0;
    for (int t = 0; t < trials; ++t) {
        Trial trial;
        trial.startedUs = steadyUs();
        menuAction(window, "mnuStart")->trigger();
        if (!window->clicking()) {
            std::printf("skipped: the window did not start its click\n");
            return;
        }
        beatFramesAtSink = int(std::llround(window->core().beatUs() * rate / 1e6));
        wait(4000);  // the count-in bar and four beats more
        trial.programFirstClickUs = window->runStartUs();
        menuAction(window, "mnuReset")->trigger();
        started.push_back(trial);
        wait(600);
    }
    load.reset();
    wait(300);
    recorder.stop();

    const std::vector<qint16> samples = recorder.samples();
    const std::vector<double> onsets = onsetsOf(samples, rate);
    const double originUs = recorder.originUs();
    const auto onsetUs = [&](double frame) { return originUs + frame * 1e6 / rate; };
    std::vector<double> gridErrors, startToClick, programError;
    int clicks = 0;
    for (std::size_t t = 0; t < started.size(); ++t) {
        const double from = double(started[t].startedUs);
        const double to = t + 1 < started.size() ? double(started[t + 1].startedUs) : 1e300;
        std::vector<double> run;
        for (double o : onsets) {
            if (onsetUs(o) >= from && onsetUs(o) < to)
                run.push_back(o);
        }
        if (run.empty())
            continue;
        clicks += int(run.size());
        startToClick.push_back((onsetUs(run.front()) - from) / 1000.0);
        programError.push_back((double(started[t].programFirstClickUs) - onsetUs(run.front())) / 1000.0);
        // Against the ideal grid of this run, in the stream's own frames: one beat apart from the
        // first, after the one offset that centres them.
        bool dropout = false;
        for (std::size_t k = 1; k < run.size(); ++k)
            dropout = dropout || std::abs(run[k] - run[k - 1] - beatFramesAtSink) > 2;
        if (dropout) {
            // A click moved: the server ran dry (later) or skipped (earlier).
            std::printf("run %zu: clicks apart by (frames, a beat is %d):", t + 1, beatFramesAtSink);
            for (std::size_t k = 1; k < run.size(); ++k)
                std::printf(" %.2f", run[k] - run[k - 1]);
            std::printf("\n");
        }
        std::vector<double> offsets;
        for (std::size_t k = 0; k < run.size(); ++k)
            offsets.push_back(run[k] - run.front() - double(k) * beatFramesAtSink);
        const auto [low, high] = std::minmax_element(offsets.begin(), offsets.end());
        const double centre = (*low + *high) / 2;
        for (double o : offsets)
            gridErrors.push_back(std::abs(o - centre) * 1000.0 / rate);
    }
    std::printf("recorded %.1f s of %s.monitor at %d Hz; %d clicks in %zu of %d runs; the recording placed on the monotonic "
                "clock to within %.0f us (spread of the reads' estimates)\n",
                double(samples.size()) / rate, qPrintable(sink), rate, clicks, startToClick.size(), trials,
                recorder.originSpreadUs());
    printHeader();
    printRow("click onset vs the ideal grid, |error|", gridErrors);
    printRow("Start -> first click heard", startToClick);
    printRow("program's first click - heard (signed)", programError);
}

} // namespace bench
