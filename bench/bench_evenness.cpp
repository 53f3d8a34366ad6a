// The evenness exercise end to end: a JACK keyboard of the bench's own (dummy driver, the bench's
// own server) plays a Hanon run with both hands at exact frames into the real Evenness window,
// through the program's MIDI input, core, history and results. One finger of the left hand is
// planted late and one of the right hand soft; the history must hold the onsets as scheduled and
// the figures must find what was planted.
#include "BenchCommon.h"
#include "JackServer.h"
#include "midisend/MidiSender.h"

#include "app/ExerciseWindows.h"
#include "windows/random/RandomWindow.h"
#include "cores/history/HistoryRecorder.h"
#include "kit/MenuBar.h"
#include "platform/MonotonicClock.h"
#include "platform/midi/JackMidiPort.h"
#include "platform/midi/SystemMidiInput.h"
#include "windows/evenness/EvennessWindow.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <map>

namespace bench {

namespace {

constexpr int kRate = 48000;
constexpr int kLateFinger = 4;       // left hand
constexpr double kLateMs = 7.0;
constexpr int kSoftFinger = 3;       // right hand
constexpr int kVelocity = 64;
constexpr int kSoftBy = 9;

struct RunFigures {
    bool finished = false;
    int rows = 0, matched = 0;
    double onsetMax = NAN, onsetP99 = NAN;  // |onset - schedule| after one offset, ms
    double lateness = NAN, otherLateness = NAN;  // planted finger, worst other finger, ms
    double softness = NAN, otherSoftness = NAN;  // planted finger, worst other finger, units
    double lastNoteToShown = NAN;                // ms
    double lastNoteToUiThread = NAN;             // ms, the last note-on's message on the UI thread
    double uiThreadToFinished = NAN;             // ms, from there to the results label shown (kept, logged)
    double shownToPainted = NAN;                 // ms, from there to its paint done
    double startToFirstClick = NAN;              // ms, as the click stream places it
};

// Notes when the results label is painted with its text for the first time after arm().
class ResultsPaint final : public QObject {
public:
    explicit ResultsPaint(QLabel* label) : m_label(label) { label->installEventFilter(this); }
    void arm()
    {
        m_painted.reset();
        m_shown.reset();
    }
    std::optional<Clock_t::time_point> painted() const { return m_painted; }
    // When the window showed the results label: the run analysed, kept and logged.
    std::optional<Clock_t::time_point> shown() const { return m_shown; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_label && event->type() == QEvent::Show && !m_shown)
            m_shown = Clock_t::now();
        if (watched == m_label && event->type() == QEvent::Paint && !m_pending && !m_painted && !m_label->text().isEmpty()) {
            m_pending = true;
            // After this paint and the flush that follows it.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_painted = Clock_t::now();
                    m_pending = false;
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QLabel* m_label;
    bool m_pending = false;
    std::optional<Clock_t::time_point> m_painted;
    std::optional<Clock_t::time_point> m_shown;
};

qint64 steadyMicroseconds(Clock_t::time_point t)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(t.time_since_epoch()).count();
}

} // namespace

void benchEvenness(const Options& options)
{
    std::printf("\n== Evenness at tempo, real window on %s, JACK %d frames at 48 kHz (%.2f ms), 64 notes a hand at 8 "
                "a second, both hands, %s, %d runs ==\n",
                qPrintable(QGuiApplication::platformName()), options.period, options.period * 1000.0 / kRate,
                options.load ? "a busy thread on every core" : "no load", options.runs);
    std::printf("planted: left finger %d %+.1f ms, right finger %d %d velocity units softer\n", kLateFinger, kLateMs,
                kSoftFinger, kSoftBy);
    JackServer jack(options.period);
    if (!startJack(jack))
        return;
    BenchServices services;
    const QString database = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../") + databaseFileName());
    if (!QFile::copy(database, QDir(services.dir.path()).filePath(databaseFileName()))) {
        std::printf("skipped: no exercise database at %s\n", qPrintable(database));
        return;
    }
    const QString historyPath = QDir(services.dir.path()).filePath(QStringLiteral("history.sqlite"));
    SteadyClock steadyClock;
    HistoryRecorder recorder(historyPath, services.clock, steadyClock);
    SystemMidiInput midi;
    // Connected before the piano's own handler: when each note-on reached the UI thread.
    Clock_t::time_point lastNoteOnArrived;
    QObject::connect(&midi, &MidiInput::message, [&lastNoteOnArrived](const QByteArray& bytes) {
        if (bytes.size() == 3 && (quint8(bytes[0]) & 0xf0) == 0x90 && bytes[2] != 0)
            lastNoteOnArrived = Clock_t::now();
    });
    PianoInput piano(&midi, services.pianoSettings());
    AppContext context = services.context(&piano);
    context.history = &recorder;
    ExerciseWindows windows(context);
    auto* window = static_cast<EvennessWindow*>(windows.window(QStringLiteral("evenness")));
    windows.random().hide();
    if (!showActive(*window))
        return;
    MidiSender sender;
    if (!connectKeyboard(sender, piano, midi))
        return;
    // A listener of the bench's own on the keyboard: when JACK handed each note-on over, on the
    // monotonic clock, taken in JACK's process call (neither JACK's clock nor the frames, which
    // run slow on the dummy driver under load).
    std::atomic<qint64> lastDeliveredUs{0};
    JackMidiPort listener;
    if (!listener.open(QStringLiteral("velmora-bench-listener"), QString::fromStdString(sender.portName()),
                       [&lastDeliveredUs](const unsigned char* bytes, std::size_t size, quint32, qint64) {
                           if (size == 3 && (bytes[0] & 0xf0) == 0x90 && bytes[2] != 0)
                               lastDeliveredUs = steadyMicroseconds(Clock_t::now());
                       })) {
        std::printf("skipped: %s\n", qPrintable(listener.error()));
        return;
    }
    auto* results = window->findChild<QLabel*>(QStringLiteral("evennessResults"));
    ResultsPaint resultsPaint(results);
    const HandPlacement placement = piano.placement();

    std::unique_ptr<BusyCores> load;
    if (options.load)
        load = std::make_unique<BusyCores>();

    std::vector<RunFigures> runs;
    bool clicked = false;
    for (int r = 0; r < options.runs; ++r) {
        RunFigures figures;
        EvennessSettings& settings = window->core().settings;
        settings = EvennessSettings{};  // Hanon 1, 8 a second, both hands, 64 notes, click on
        resultsPaint.arm();
        const auto startedAt = Clock_t::now();
        menuAction(window, "mnuStart")->trigger();
        if (window->core().state() != EvennessCore::State::Running) {
            std::printf("skipped: the run did not start\n");
            return;
        }
        clicked = clicked || window->clicking();
        // Each step one interval apart, both hands on the same frame, a note held half an interval.
        // The first note a little after its due time, one bar after the first click.
        const std::uint32_t interval = std::uint32_t(kRate / settings.notesPerSecond);
        const std::uint32_t first = sender.frameNow()
                                    + std::uint32_t(std::llround(window->core().firstNoteUs() * kRate / 1e6)) + kRate / 5;
        const auto& expected = window->core().expected();
        std::array<std::vector<std::uint32_t>, 2> planned;
        std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> events;
        for (Side side : {Side::Left, Side::Right}) {
            const auto& fingers = expected[std::size_t(side)];
            for (std::size_t i = 0; i < fingers.size(); ++i) {
                const int finger = fingers[i];
                const bool late = side == Side::Left && finger == kLateFinger;
                const bool soft = side == Side::Right && finger == kSoftFinger;
                const std::uint32_t at = first + std::uint32_t(i) * interval
                                         + (late ? std::uint32_t(std::llround(kLateMs * kRate / 1000)) : 0);
                const auto note = std::uint8_t(placement.hand(side)[std::size_t(finger - 1)]);
                planned[std::size_t(side)].push_back(at);
                events.push_back({at, {0x90, note, std::uint8_t(soft ? kVelocity - kSoftBy : kVelocity)}});
                events.push_back({at + interval / 2, {0x80, note, 0}});
            }
        }
        // The sender plays its queue in order.
        std::stable_sort(events.begin(), events.end(), [first](const auto& a, const auto& b) {
            return std::int32_t(a.first - first) < std::int32_t(b.first - first);
        });
        for (const auto& [frame, bytes] : events) {
            if (!sender.sendAt(frame, bytes)) {
                std::printf("skipped: the keyboard's queue is full\n");
                return;
            }
        }

        figures.finished = waitUntil([&resultsPaint] { return resultsPaint.painted().has_value(); }, 40000);
        if (figures.finished) {
            // From the moment JACK handed the last note over, all on the monotonic clock.
            figures.lastNoteToShown = double(steadyMicroseconds(*resultsPaint.painted()) - lastDeliveredUs.load()) / 1000.0;
            figures.lastNoteToUiThread = double(steadyMicroseconds(lastNoteOnArrived) - lastDeliveredUs.load()) / 1000.0;
            if (resultsPaint.shown()) {
                figures.uiThreadToFinished = msBetween(lastNoteOnArrived, *resultsPaint.shown());
                figures.shownToPainted = msBetween(*resultsPaint.shown(), *resultsPaint.painted());
            }
            figures.startToFirstClick = double(window->runStartUs() - steadyMicroseconds(startedAt)) / 1000.0;
        }
        sender.drain(3000);

        // What the history kept of this run.
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("evenness-bench"));
            db.setDatabaseName(historyPath);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (db.open()) {
                QSqlQuery q(db);
                q.exec(QStringLiteral("SELECT max(run_id) FROM evenness_runs"));
                const qint64 run = q.next() ? q.value(0).toLongLong() : -1;
                q.prepare(QStringLiteral("SELECT hand, position, onset_us, matched FROM evenness_notes WHERE run_id=? ORDER BY seq"));
                q.addBindValue(run);
                q.exec();
                std::vector<double> offsets;
                while (q.next()) {
                    ++figures.rows;
                    if (!q.value(3).toBool())
                        continue;
                    ++figures.matched;
                    const auto& plan = planned[std::size_t(q.value(0).toInt())];
                    const auto position = std::size_t(q.value(1).toInt());
                    if (position >= plan.size())
                        continue;
                    const double scheduled = double(std::int32_t(plan[position] - first)) * 1e6 / kRate;
                    offsets.push_back((q.value(2).toDouble() - scheduled) / 1000.0);
                }
                // One constant offset: the one that leaves the smallest largest error.
                if (!offsets.empty()) {
                    const auto [low, high] = std::minmax_element(offsets.begin(), offsets.end());
                    const double offset = (*low + *high) / 2;
                    std::vector<double> errors;
                    for (double o : offsets)
                        errors.push_back(std::abs(o - offset));
                    figures.onsetMax = percentile(errors, 1.0);
                    figures.onsetP99 = percentile(errors, 0.99);
                }
                q.prepare(QStringLiteral("SELECT hand, finger, lateness_ms, velocity_deviation FROM evenness_fingers WHERE run_id=?"));
                q.addBindValue(run);
                q.exec();
                double otherLate = 0, otherSoft = 0;
                while (q.next()) {
                    const int hand = q.value(0).toInt(), finger = q.value(1).toInt();
                    const double lateness = q.value(2).toDouble(), deviation = q.value(3).toDouble();
                    if (hand == 0 && finger == kLateFinger)
                        figures.lateness = lateness;
                    else
                        otherLate = std::max(otherLate, std::abs(lateness));
                    if (hand == 1 && finger == kSoftFinger)
                        figures.softness = deviation;
                    else
                        otherSoft = std::max(otherSoft, std::abs(deviation));
                }
                figures.otherLateness = otherLate;
                figures.otherSoftness = otherSoft;
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("evenness-bench"));
        runs.push_back(figures);
        std::printf("run %d: %s; %d notes kept, %d matched; onsets vs schedule max %.4f ms, p99 %.4f ms; left %d "
                    "lateness %+.3f ms (others at most %.3f); right %d velocity %+.2f (others at most %.2f); last note -> "
                    "results painted %.1f ms (on the UI thread %.1f, analysed, kept, logged and shown %.1f, painted %.1f); "
                    "Start -> first click %.1f ms\n",
                    r + 1, figures.finished ? "results shown" : "NO RESULTS within 40 s", figures.rows, figures.matched,
                    figures.onsetMax, figures.onsetP99, kLateFinger, figures.lateness, figures.otherLateness, kSoftFinger,
                    figures.softness, figures.otherSoftness, figures.lastNoteToShown, figures.lastNoteToUiThread,
                    figures.uiThreadToFinished, figures.shownToPainted, figures.startToFirstClick);
        std::fflush(stdout);
        // A pause between runs, as between a pianist's.
        waitMs(300);
    }
    std::vector<double> onsetMax, lateErr, softErr, shown;
    for (const RunFigures& f : runs) {
        onsetMax.push_back(f.onsetMax);
        lateErr.push_back(std::abs(f.lateness - kLateMs));
        softErr.push_back(std::abs(f.softness + kSoftBy));
        shown.push_back(f.lastNoteToShown);
    }
    std::printf("click %s; over %zu runs: onsets max |error| %.4f ms (target 0.1); |lateness - planted| at most %.3f ms "
                "(0.1); |velocity deviation - planted| at most %.2f (0.5); last note -> results painted at most %.1f ms "
                "(100)\n",
                clicked ? "on (the run starts at the first click)" : "off (no sound server)", runs.size(),
                percentile(onsetMax, 1.0), percentile(lateErr, 1.0), percentile(softErr, 1.0), percentile(shown, 1.0));
}

} // namespace bench
