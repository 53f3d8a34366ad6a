#pragma once

// What the bench's modes share: the options, the statistics of a sample, the windows'
// collaborators, busy cores, and the probe that sees a label painted.
#include "app/AppContext.h"
#include "cores/piano/PianoInput.h"
#include "platform/ProgramFiles.h"
#include "log/ResultsLog.h"
#include "platform/Clock.h"
#include "platform/HelpOpener.h"
#include "platform/Launcher.h"
#include "platform/PacingTimer.h"
#include "platform/RandomSource.h"
#include "platform/Registry.h"
#include "platform/SoundPlayer.h"
#include "settings/Module1.h"
#include "settings/ProgramFileNames.h"
#include "midisend/MidiSender.h"
#include "JackServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSettings>
#include <QWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <time.h>
#include <utility>
#include <vector>

class StillWindow;

namespace bench {

using Clock_t = std::chrono::steady_clock;

inline double msBetween(Clock_t::time_point a, Clock_t::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

inline double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    // Nearest rank: the smallest value with at least p of the values at or below it.
    const auto rank = std::size_t(std::ceil(p * double(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

struct Options {
    int ticks = 50;
    int releases = 1000;
    int starts = 10;
    int period = 256;
    int historyAnswers = 100000;
    int opens = 5;
    int spanDays = 90;
    int busyMs = 0; // keys: the UI thread held up this long just after each new finger is painted
    bool statisticsOpen = false; // keys with the statistics window open beside the exercise
    QString screenshot;          // statistics: the first opening's window at 1024x768, saved here
    QString program;
    QString dataHome; // XDG_DATA_HOME holding the generated history
    QString peer = QStringLiteral("/usr/bin/tipp10");
    bool load = false;  // evenness, still --piano: busy work on both cores meanwhile
    bool piano = false; // still: played on the piano (JACK) instead of the computer keys
    int runs = 3;       // evenness: runs played; click: Starts (at least 3)
    QString samples;    // still: every sample's times written here, to set beside a scheduler trace
};

class BusyCore {
public:
    BusyCore()
        : m_thread([this] {
              volatile unsigned long sink = 0;
              while (m_run.load(std::memory_order_relaxed))
                  sink = sink + 1;
          })
    {
    }
    ~BusyCore()
    {
        m_run = false;
        m_thread.join();
    }

private:
    std::atomic<bool> m_run{true};
    std::thread m_thread;
};

class SilentSound final : public SoundPlayer {
public:
    // The start and end sounds block for their length; they are not what is measured here.
    void play(const QString&) override {}
};

class NoHelp final : public HelpOpener {
public:
    void showHelp(const QString&) override {}
};

// The windows' collaborators: a results log in a temporary folder, no sound, no help viewer.
struct BenchServices {
    QTemporaryDir dir;
    Module1 settings;
    SystemClock clock;
    ResultsLog log{QDir(dir.path()).filePath(resultsLogFileName()), clock};
    SilentSound sound;
    ClockSeededRandom random{clock};
    ProcessLauncher launcher;
    const std::unique_ptr<RegistryReader> registry = createSystemRegistry();
    NoHelp help;

    // The piano's choices (source, placement), in the temporary folder.
    std::unique_ptr<QSettings> pianoSettings() const
    {
        return std::make_unique<QSettings>(QDir(dir.path()).filePath(QStringLiteral("piano.ini")), QSettings::IniFormat);
    }

    AppContext context(PianoInput* piano = nullptr)
    {
        return {{settings, ProgramFiles(dir.path()), log, sound, random, launcher, &createPreciseTimer, piano, {}, nullptr},
                *registry, help, &programSearchPath};
    }
};

// How many samples the UI thread has seen painted. The player sleeps on it until the next one
// is painted: a player that woke every 100 us to look would take a share of the two cores from
// the very threads being timed.
class Progress {
public:
    int load() const { return m_value.load(); }
    void store(int value)
    {
        {
            std::lock_guard lock(m_mutex);
            m_value.store(value);
        }
        m_changed.notify_all();
    }
    // Until more than `i` are done, or the time is up; whether they are.
    bool waitPast(int i, std::chrono::milliseconds timeout)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, timeout, [&] { return m_value.load() > i; });
    }

private:
    std::atomic<int> m_value{0};
    std::mutex m_mutex;
    std::condition_variable m_changed;
};

// The calling thread's own CPU time, in ms. Time the hypervisor gave another machine (steal) is
// not in it, nor time spent waiting for a core, so beside the wall clock it tells the program's
// work from the machine's.
inline double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The share of the CPU the hypervisor took (steal in /proc/stat) between construction and
// percent(); -1 where there is no such count.
class StealMeter {
public:
    StealMeter() : m_start(read()) {}
    double percent() const
    {
        const Ticks end = read();
        const double total = double(end.total - m_start.total);
        return total > 0 && end.total > 0 ? 100.0 * double(end.steal - m_start.steal) / total : -1.0;
    }

private:
    struct Ticks {
        unsigned long long total = 0, steal = 0;
    };
    static Ticks read()
    {
        Ticks t;
        FILE* stat = std::fopen("/proc/stat", "r");
        if (!stat)
            return t;
        unsigned long long v[8] = {};
        if (std::fscanf(stat, "cpu %llu %llu %llu %llu %llu %llu %llu %llu", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
                        &v[6], &v[7])
            == 8) {
            for (unsigned long long x : v)
                t.total += x;
            t.steal = v[7];
        }
        std::fclose(stat);
        return t;
    }
    Ticks m_start;
};

struct Sample {
    Clock_t::time_point sent;    // XTest release sent (sender thread)
    Clock_t::time_point arrived; // the release reached the application (main thread)
    Clock_t::time_point painted; // Label1 painted with the new finger, paint event done (main thread)
    double cpuArrived = 0, cpuPainted = 0; // the main thread's own CPU time then (threadCpuMs)
    Clock_t::time_point damaged; // the X server reported the window's pixels changed (sender thread)
    bool hasArrived = false, hasPainted = false, hasDamage = false;
};

// Sees the release arrive and Label1 paint a finger it has not painted before.
class PaintProbe final : public QObject {
public:
    PaintProbe(QLabel* label, std::vector<Sample>& samples, std::atomic<int>& current, Progress& done,
               bool keyArrival = true)
        : m_label(label), m_samples(samples), m_current(current), m_done(done), m_keyArrival(keyArrival)
    {
        m_lastText = label->text();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const int i = m_current.load();
        if (i < 0 || i >= int(m_samples.size()))
            return false;
        Sample& s = m_samples[std::size_t(i)];
        if (m_keyArrival && event->type() == QEvent::KeyRelease && !s.hasArrived
            && static_cast<QKeyEvent*>(event)->key() == m_key) {
            s.arrived = Clock_t::now();
            s.cpuArrived = threadCpuMs();
            s.hasArrived = true;
        } else if (event->type() == QEvent::Paint && watched == m_label && m_label->text() != m_lastText) {
            m_lastText = m_label->text();
            // Runs once the paint that is starting now, and the flush that follows it, are done.
            QMetaObject::invokeMethod(
                this,
                [this, i] {
                    // The first change only: a later one (a lifted key held again) is not this
                    // sample's.
                    Sample& done = m_samples[std::size_t(i)];
                    if (done.hasPainted)
                        return;
                    done.painted = Clock_t::now();
                    done.cpuPainted = threadCpuMs();
                    done.hasPainted = true;
                    m_done.store(i + 1);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QLabel* m_label;
    QString m_lastText;
    std::vector<Sample>& m_samples;
    std::atomic<int>& m_current;
    Progress& m_done;
    bool m_keyArrival;

public:
    int m_key = Qt::Key_Z; // the key whose release is timed
};

struct Intervals {
    std::vector<double> toArrive, arriveToPaint, toPaint;
    std::vector<double> ownCpu; // the main thread's CPU time within arriveToPaint
};

inline Intervals intervalsOf(const std::vector<Sample>& samples)
{
    Intervals v;
    for (const Sample& s : samples) {
        if (s.hasArrived && s.hasPainted) {
            v.toArrive.push_back(msBetween(s.sent, s.arrived));
            v.arriveToPaint.push_back(msBetween(s.arrived, s.painted));
            v.toPaint.push_back(msBetween(s.sent, s.painted));
            v.ownCpu.push_back(s.cpuPainted - s.cpuArrived);
        }
    }
    return v;
}

// One line per sample: kind, index, then sent, arrived and painted on the steady clock in ns
// (CLOCK_MONOTONIC, which `perf record -k CLOCK_MONOTONIC` also stamps with), and the UI thread's
// own CPU time in between in ms.
inline void writeSamples(const QString& path, const char* kind, const std::vector<Sample>& samples, bool append)
{
    if (path.isEmpty())
        return;
    FILE* out = std::fopen(path.toLocal8Bit().constData(), append ? "a" : "w");
    if (!out)
        return;
    const auto ns = [](Clock_t::time_point t) {
        return static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count());
    };
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Sample& s = samples[i];
        if (s.hasArrived && s.hasPainted)
            std::fprintf(out, "%s %zu %lld %lld %lld %.4f\n", kind, i, ns(s.sent), ns(s.arrived), ns(s.painted),
                         s.cpuPainted - s.cpuArrived);
    }
    std::fclose(out);
}

inline void printSteal(const StealMeter& steal)
{
    if (const double percent = steal.percent(); percent >= 0)
        std::printf("the hypervisor took %.1f%% of the CPU meanwhile (steal)\n", percent);
}

inline void printHeader()
{
    std::printf("%-44s %10s %10s %10s %10s\n", "interval", "median", "p95", "p99", "max");
}

inline void printRow(const char* name, const std::vector<double>& v)
{
    std::printf("%-44s %7.3f ms %7.3f ms %7.3f ms %7.3f ms\n", name, percentile(v, 0.5), percentile(v, 0.95),
                percentile(v, 0.99), percentile(v, 1.0));
}


// Runs the event loop until done() or the time is up, asleep between events (a loop that spins
// takes a core from what is measured); done() is looked at every `lookMs` milliseconds.
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs, int lookMs = 2)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer look;
    look.setInterval(lookMs);
    QElapsedTimer waited;
    waited.start();
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done() || waited.elapsed() >= timeoutMs)
            loop.quit();
    });
    look.start();
    loop.exec();
    return done();
}

inline void waitMs(int ms)
{
    QElapsedTimer waited;
    waited.start();
    waitUntil([&waited, ms] { return waited.elapsed() >= ms; }, ms + 1000);
}

// Maximized and active: the keys and the piano answer the active window only. False (and said
// why) when no window manager made it active.
inline bool showActive(QWidget& window)
{
    window.showMaximized();
    window.activateWindow();
    waitUntil([&window] { return window.isActiveWindow(); }, 5000);
    if (!window.isActiveWindow())
        std::printf("skipped: the window did not become active (is a window manager running?)\n");
    return window.isActiveWindow();
}

// A JACK server of the bench's own; false (and said why) when it does not start.
inline bool startJack(JackServer& jack)
{
    QString failure;
    if (jack.start(failure))
        return true;
    std::printf("skipped: %s\n", qPrintable(failure));
    return false;
}

// The bench's own JACK keyboard, opened and chosen as the program's piano. False (and said why)
// when it cannot be opened or the program's input does not connect to it.
inline bool connectKeyboard(MidiSender& sender, PianoInput& piano, const MidiInput& midi)
{
    std::string error;
    if (!sender.open("velmora-bench-piano", "keys", error)) {
        std::printf("skipped: %s\n", error.c_str());
        return false;
    }
    piano.setSource({QStringLiteral("JACK"), QString::fromStdString(sender.portName())});
    if (!midi.isOpen() || !sender.waitConnected(5000)) {
        std::printf("skipped: the program's MIDI input did not connect to the bench's keyboard\n");
        return false;
    }
    return true;
}

// A Still fingers run of the left hand holding 1 to 4 and striking 5, `strikes` times and more,
// with no tick (every strike scores, so the score changes with each).
void startStillRun(StillWindow& window, Module1& settings, int strikes);

// The end of a Still fingers run: the samples written where --samples asks, what was measured and
// the table's header printed; the rows are the caller's.
std::pair<Intervals, Intervals> finishStillRun(const Options& options, const std::vector<Sample>& strikes,
                                               const std::vector<Sample>& lifts, int missed, StillWindow& window);

// One busy thread per core while it lives: the machine a pianist's other programs keep working.
class BusyCores {
public:
    BusyCores()
    {
        const unsigned n = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < n; ++i)
            m_cores.push_back(std::make_unique<BusyCore>());
    }
    std::size_t count() const { return m_cores.size(); }

private:
    std::vector<std::unique_ptr<BusyCore>> m_cores;
};

// The mode functions, each in its own source file or in velmora_bench.cpp.
void benchEvenness(const Options& options);
void benchStillPiano(const Options& options);
void benchClick(const Options& options);

} // namespace bench
