// Measures what a player feels: how evenly the pacing timers tick, how soon a key release shows the
// next finger, and how fast the program comes up and how much memory it takes.
//
//   velmora_bench [timers] [keys] [startup] [midi] [statistics] [compare] [paint] [windows] [confidence] [still]
//                 [evenness] [click]
//                   (timers, keys, startup and statistics when none is named)
//     --ticks N       pacing ticks per timer run (default 50)
//     --releases N    key releases measured, and piano keys struck (default 1000)
//     --period N      JACK period in frames for midi, evenness and still --piano (default 256; the
//                     bench starts its own server)
//     --load          evenness, still --piano: a busy thread on every core meanwhile
//     --runs N        evenness: runs played (default 3); click: Starts
//     --piano         still: played on the bench's JACK keyboard instead of the computer keys
//     --starts N      program starts measured, and rounds of windows (default 10)
//     --program PATH  the program to start (default: build/velmora beside this bench)
//     --history N     answers in the generated history that keys, startup and statistics use
//                     (default 100000; 0: keys records nothing, startup has no history)
//     --opens N       openings of the statistics window measured (default 5); confidence: readings
//     --data-home DIR where to generate the history (default: a temporary folder), kept afterwards
//     --span-days N   days the generated history spans, ending now (default 90; 1: all within one day)
//     --statistics-open  keys: the statistics window open beside the exercise, over the history
//     --screenshot FILE  statistics: the first opening, at 1024x768, saved as a picture
//     --peer PATH     the program compare starts by turns with it (default: /usr/bin/tipp10)
//     --samples FILE  still: each sample's sent, arrived and painted times (CLOCK_MONOTONIC ns) written here
//
// still: the Still fingers window with four keys of the left hand held down (XTest): the fifth
// finger's strike to the score painted, and a held key's lift to its message painted. With --piano
// the same on a JACK keyboard: note-ons held, the fifth struck, a held note's note-off
// (bench_still_piano.cpp).
//
// evenness: a Hanon run played at exact frames on a JACK keyboard into the real Evenness window,
// checked against its schedule in the history (bench_evenness.cpp).
//
// click: the evenness window's click recorded from the sound server's monitor over several
// Starts: each click against the ideal grid, and Start to the first click heard (bench_click.cpp).
//
// keys and startup need an X server with XTest and DAMAGE (Xvfb has both) and are meant to run
// under a window manager, as users have one. midi also needs jackd (a JACK server with its dummy
// driver is started and stopped by the bench).
#include "app/AppContext.h"
#include "app/ExerciseWindows.h"
#include "cores/piano/PianoInput.h"
#include "cores/history/FingerConfidence.h"
#include "cores/history/HistoryRecorder.h"
#include "cores/random/RandomCore.h"
#include "data/HistoryStore.h"
#include "kit/DesignCanvas.h"
#include "kit/Resources.h"
#include "kit/Translations.h"
#include "kit/X11Repaints.h"
#include "log/ResultsLog.h"
#include "platform/MonotonicClock.h"
#include "windows/statistics/HandsPicture.h"
#include "windows/statistics/StatisticsWindow.h"
#include "platform/Clock.h"
#include "platform/HelpOpener.h"
#include "platform/Launcher.h"
#include "platform/PacingTimer.h"
#include "platform/RandomSource.h"
#include "platform/Registry.h"
#include "platform/SoundPlayer.h"
#include "platform/midi/SystemMidiInput.h"
#include "settings/Module1.h"
#include "settings/ProgramFileNames.h"
#include "windows/memory/MemoryWindow.h"
#include "windows/random/RandomWindow.h"
#include "windows/sequential/SequentialWindow.h"
#include "cores/still/StillCore.h"
#include "windows/still/StillWindow.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>

#include "BenchCommon.h"
#include "JackServer.h"
#include "midisend/MidiSender.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>
// Xlib's event macros share names with QEvent's types.
#undef KeyPress
#undef KeyRelease

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

using namespace bench;

namespace {

// ---------------------------------------------------------------------------------------------
// A history as a pianist who practises daily would build it: runs of 50 tasks a hand over the last
// months, the fourth fingers slower and less sure than the others, every finger a little faster
// as the weeks go by.

void generateHistory(const QString& path, int answers, int spanDays)
{
    QFile::remove(path);
    {
        HistoryStore store(path);
        if (!store.open().ok) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(path));
            return;
        }
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("generator"));
    db.setDatabaseName(path);
    db.open();
    QRandomGenerator random(12);
    const int perRun = 100;
    const int runs = std::max(1, answers / perRun);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Within one day the runs end before now, so "last 7 days" and "all" take the same runs.
    const qint64 span = spanDays > 1 ? qint64(spanDays) * 24 * 3600 * 1000 : qint64(20) * 3600 * 1000;
    const int baseMs[2][5] = {{430, 450, 470, 610, 520}, {420, 440, 460, 590, 530}};
    const double wrong[5] = {0.03, 0.04, 0.05, 0.14, 0.08};
    db.transaction();
    QSqlQuery run(db);
    run.prepare(QStringLiteral("INSERT INTO runs(id, exercise, name, started_at, ended_at, level_ms, left_count, right_count, "
                               "left_fingers, right_fingers, hanon, notes_per_task, total) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    QSqlQuery answer(db);
    answer.prepare(QStringLiteral("INSERT INTO answers(run_id, seq, hand, asked, released, ms, ticks, points) VALUES(?,?,?,?,?,?,?,?)"));
    int written = 0;
    const char* exercises[] = {"random", "sequential", "memory"};
    for (int r = 0; r < runs; ++r) {
        const qint64 started = now - span + span * r / runs;
        const double progress = double(r) / runs; // 0 at the start, 1 now: a fifth faster by now
        const QString exercise = QString::fromLatin1(exercises[r % 7 == 6 ? 2 : r % 3 == 2 ? 1 : 0]);
        int total = 0;
        QVariantList seqs, hands, askeds, releaseds, mss, tickss, pointss;
        const int count = std::min(perRun, answers - written);
        for (int i = 0; i < count; ++i) {
            const int hand = i % 2;
            const int asked = 1 + int(random.bounded(5));
            int released = asked;
            if (random.generateDouble() < wrong[asked - 1] * (1.2 - 0.4 * progress))
                released = asked == 1 ? 2 : asked - 1; // the neighbour towards the thumb moves instead
            const double ms = baseMs[hand][asked - 1] * (1.0 - 0.2 * progress) * (0.75 + 0.5 * random.generateDouble());
            const int ticks = std::min(5, int(ms / 1000));
            const int points = released == asked ? 5 - ticks : 0;
            total += points;
            seqs << i;
            hands << hand;
            askeds << asked;
            releaseds << released;
            mss << int(ms);
            tickss << ticks;
            pointss << points;
        }
        run.addBindValue(r + 1);
        run.addBindValue(exercise);
        run.addBindValue(r % 10 == 4 ? QStringLiteral("Marko") : QStringLiteral("Ana"));
        run.addBindValue(started);
        run.addBindValue(started + 60000);
        run.addBindValue(1000);
        run.addBindValue(50);
        run.addBindValue(50);
        run.addBindValue(QStringLiteral("1,2,3,4,5"));
        run.addBindValue(QStringLiteral("1,2,3,4,5"));
        run.addBindValue(exercise == QLatin1String("sequential") ? QVariant(1 + r % 20) : QVariant(QMetaType(QMetaType::Int)));
        run.addBindValue(exercise == QLatin1String("memory") ? QVariant(5) : QVariant(QMetaType(QMetaType::Int)));
        run.addBindValue(total);
        run.exec();
        QVariantList ids;
        for (int i = 0; i < count; ++i)
            ids << r + 1;
        answer.addBindValue(ids);
        answer.addBindValue(seqs);
        answer.addBindValue(hands);
        answer.addBindValue(askeds);
        answer.addBindValue(releaseds);
        answer.addBindValue(mss);
        answer.addBindValue(tickss);
        answer.addBindValue(pointss);
        answer.execBatch();
        written += count;
    }
    db.commit();
    QSqlQuery(db).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    run.finish();
    answer.finish();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("generator"));
    std::printf("generated %d answers in %d runs: %s (%.1f MiB)\n", written, runs, qPrintable(path),
                double(QFileInfo(path).size()) / 1048576.0);
}

QString historyPathIn(const QString& dataHome)
{
    return QDir(dataHome).filePath(QStringLiteral("velmora/history.sqlite"));
}

// ---------------------------------------------------------------------------------------------
// Pacing timers: the program's own precise timer, alone and with the other core kept busy.

struct TickRun {
    std::vector<double> errors; // each period minus the interval, ms
    double drift = 0;           // last tick minus start minus ticks * interval, ms
};

TickRun measureTicks(int intervalMs, int ticks)
{
    TickRun run;
    std::unique_ptr<PacingTimer> timer = createPreciseTimer();
    timer->setInterval(intervalMs);
    QEventLoop loop;
    std::vector<Clock_t::time_point> times;
    times.reserve(std::size_t(ticks) + 1);
    QObject::connect(timer.get(), &PacingTimer::timeout, &loop, [&] {
        times.push_back(Clock_t::now());
        if (int(times.size()) > ticks) {
            timer->stop();
            loop.quit();
        }
    });
    times.push_back(Clock_t::now());
    timer->start();
    loop.exec();
    for (std::size_t i = 1; i < times.size(); ++i)
        run.errors.push_back(msBetween(times[i - 1], times[i]) - intervalMs);
    run.drift = msBetween(times.front(), times.back()) - double(ticks) * intervalMs;
    return run;
}

void benchTimers(const Options& options)
{
    std::printf("\n== Pacing timer (createPreciseTimer), %d ticks per run ==\n", options.ticks);
    std::printf("%-10s %-9s %12s %12s %12s %12s %12s\n", "interval", "load", "median|err|", "p95|err|",
                "max|err|", "median err", "drift");
    for (const bool busy : {false, true}) {
        for (const int interval : {400, 1000}) {
            std::unique_ptr<BusyCore> load;
            if (busy)
                load = std::make_unique<BusyCore>();
            const TickRun run = measureTicks(interval, options.ticks);
            std::vector<double> absolute;
            for (double e : run.errors)
                absolute.push_back(std::abs(e));
            std::printf("%-10s %-9s %9.3f ms %9.3f ms %9.3f ms %9.3f ms %9.3f ms\n",
                        qPrintable(QStringLiteral("%1 ms").arg(interval)), busy ? "1 core" : "idle",
                        percentile(absolute, 0.5), percentile(absolute, 0.95), percentile(absolute, 1.0),
                        percentile(run.errors, 0.5), run.drift);
            std::fflush(stdout);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Key release to the next finger on screen, in the real random test window.

// A run long enough for every answer measured, answered by the left hand only: the right hand's
// ticks would repaint its points now and then.
void startLeftHandRun(RandomWindow& window, Module1& settings, int answers)
{
    settings.LeftTaskCount = qint16(answers + 10);
    settings.RightTaskCount = settings.LeftTaskCount;
    window.core().Start();
    window.core().timer(Side::Right).stop();
    QCoreApplication::processEvents();
}

// Shows the window as the program does and waits until it has the focus.
int damageEventBase(Display* display)
{
    int eventBase = 0, errorBase = 0;
    return XDamageQueryExtension(display, &eventBase, &errorBase) ? eventBase : -1;
}

// Waits up to timeoutMs for a DamageNotify; true when one came.
bool waitForDamage(Display* display, int damageBase, int timeoutMs)
{
    const auto deadline = Clock_t::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == damageBase + XDamageNotify)
                return true;
        }
        const int left = int(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock_t::now()).count());
        if (left <= 0)
            return false;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, left);
    }
}

void benchKeys(const Options& options)
{
    std::printf("\n== Key release to next finger painted, real RandomWindow on %s, %d releases ==\n",
                qPrintable(QGuiApplication::platformName()), options.releases);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::printf("skipped: needs the xcb platform\n");
        return;
    }
    BenchServices services;
    Module1& settings = services.settings;
    AppContext context = services.context();
    SteadyClock steadyClock;
    std::unique_ptr<HistoryRecorder> recorder;
    if (options.historyAnswers > 0)
        recorder = std::make_unique<HistoryRecorder>(historyPathIn(options.dataHome), services.clock, steadyClock);
    context.history = recorder.get();
    std::printf("recording: %s\n", recorder ? qPrintable(QStringLiteral("on, into a history of %1 answers").arg(options.historyAnswers))
                                           : "off");
    ExerciseWindows windows(context);
    RandomWindow& window = windows.random();
    // Times each answer's write where the core makes it, between the key and the paint, and when
    // each left-hand task was shown, to check the stored reaction times against the sender's.
    struct TimedRecorder final : AnswerObserver {
        AnswerObserver* inner = nullptr;
        std::vector<double> writes;
        std::vector<Clock_t::time_point> shown;
        void runStarted(const RunInfo& run) override { inner->runStarted(run); }
        void taskShown(Side side) override
        {
            if (side == Side::Left)
                shown.push_back(Clock_t::now());
            inner->taskShown(side);
        }
        void runEnded(int total) override { inner->runEnded(total); }
        void answered(const Answer& answer) override
        {
            const auto before = Clock_t::now();
            inner->answered(answer);
            writes.push_back(msBetween(before, Clock_t::now()));
        }
    } timed;
    if (recorder) {
        timed.inner = recorder.get();
        window.core().setAnswerObserver(&timed);
    }
    if (!showActive(window))
        return;
    // The statistics window beside the exercise, over the same history, refreshed by its answers.
    std::unique_ptr<StatisticsWindow> statistics;
    int statisticsReadings = 0;
    if (options.statisticsOpen && recorder) {
        statistics = std::make_unique<StatisticsWindow>(StatisticsSources{
            historyPathIn(options.dataHome), QString(), services.clock, [] { return QStringLiteral("Ana"); }, recorder.get(), {}});
        QObject::connect(statistics.get(), &StatisticsWindow::refreshed, [&statisticsReadings] { ++statisticsReadings; });
        statistics->setWindowState(Qt::WindowNoState);
        statistics->resize(1024, 768);
        statistics->show();
        QElapsedTimer waited;
        waited.start();
        while (!statistics->isCurrent() && waited.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        std::printf("statistics window open beside it: first reading in %lld ms, %d answers\n", waited.elapsed(),
                    statistics->figures().answers);
        statisticsReadings = 0;
        if (!showActive(window))
            return;
    }
    startLeftHandRun(window, settings, options.releases);
    if (options.busyMs > 0) {
        // A program busy just after each new finger (as a statistics refresh on the UI thread
        // was): the next release arrives while it is, and is handled late.
        std::printf("the UI thread is held up %d ms just after each answer\n", options.busyMs);
        QObject::connect(&window.core(), &ExerciseCore::changed, &window, [&options] {
            QTimer::singleShot(1, [&options] {
                const auto until = Clock_t::now() + std::chrono::milliseconds(options.busyMs);
                while (Clock_t::now() < until) {
                }
            });
        });
    }

    QLabel* label1 = window.canvas()->label(QStringLiteral("Label1"));
    std::vector<Sample> samples(std::size_t(options.releases));
    std::atomic<int> current{-1};
    Progress done;
    PaintProbe probe(label1, samples, current, done);
    qApp->installEventFilter(&probe);
    label1->installEventFilter(&probe);

    const Window target = Window(window.winId());
    std::atomic<bool> senderFinished{false};
    std::atomic<int> missed{0};
    std::thread sender([&] {
        Display* display = XOpenDisplay(nullptr);
        const int damageBase = display ? damageEventBase(display) : -1;
        if (!display || damageBase < 0) {
            std::fprintf(stderr, "keys: no X connection with DAMAGE\n");
            senderFinished = true;
            if (display)
                XCloseDisplay(display);
            return;
        }
        const Damage damage = XDamageCreate(display, target, XDamageReportNonEmpty);
        const KeyCode z = XKeysymToKeycode(display, XK_z);
        for (int i = 0; i < options.releases; ++i) {
            XTestFakeKeyEvent(display, z, True, CurrentTime);
            XSync(display, False);
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            // Whatever was drawn so far belongs to earlier releases.
            XDamageSubtract(display, damage, None, None);
            XSync(display, False);
            while (XPending(display)) {
                XEvent event;
                XNextEvent(display, &event);
            }
            Sample& s = samples[std::size_t(i)];
            current.store(i);
            s.sent = Clock_t::now();
            XTestFakeKeyEvent(display, z, False, CurrentTime);
            XFlush(display);
            if (waitForDamage(display, damageBase, 500)) {
                s.damaged = Clock_t::now();
                s.hasDamage = true;
            }
            if (!done.waitPast(i, std::chrono::milliseconds(500)))
                ++missed;
            // A short, varying pause, as between a player's answers.
            std::this_thread::sleep_for(std::chrono::milliseconds(2 + i % 5));
        }
        XDamageDestroy(display, damage);
        XCloseDisplay(display);
        senderFinished = true;
    });
    // Asleep between events, as the program's own loop is: a loop that looks again at once would
    // keep the UI thread awake and leave its wake-ups out of what is timed.
    waitUntil([&senderFinished] { return senderFinished.load(); }, 3600000, 50);
    sender.join();
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&probe);

    const Intervals v = intervalsOf(samples);
    std::vector<double> toDamage;
    for (const Sample& s : samples) {
        if (s.hasDamage)
            toDamage.push_back(msBetween(s.sent, s.damaged));
    }
    std::printf("measured %zu of %d releases (no new finger within 500 ms: %d); left hand tasks done: %d\n",
                v.toPaint.size(), options.releases, missed.load(), int(window.core().LeftTaskNumber()) - 1);
    printHeader();
    printRow("XTest release sent -> release in the app", v.toArrive);
    printRow("release in the app -> Label1 painted", v.arriveToPaint);
    printRow("XTest release sent -> Label1 painted", v.toPaint);
    printRow("XTest release sent -> X server has pixels", toDamage);
    if (recorder) {
        printRow("answer written to the history (in the above)", timed.writes);
        // The reaction times the history kept against the sender's: task shown -> release sent.
        recorder.reset(); // its last answers committed and the file let go
        HistoryStore store(historyPathIn(options.dataHome), HistoryStore::Access::ReadOnly);
        HistoryStore::Filter last;
        last.lastRunOnly = true;
        std::vector<HistoryStore::AnswerRow> rows;
        if (store.open().ok)
            rows = store.answers(last);
        std::vector<double> errors;
        for (std::size_t i = 0; i < rows.size() && i < samples.size() && i < timed.shown.size(); ++i) {
            if (rows[i].hand != 0 || !samples[i].hasPainted)
                continue;
            errors.push_back(std::abs(rows[i].ms - msBetween(timed.shown[i], samples[i].sent)));
        }
        printRow("|stored reaction time - sent| (ms)", errors);
    }
    if (statistics)
        std::printf("the statistics window read the history %d times during the releases\n", statisticsReadings);
}

// ---------------------------------------------------------------------------------------------
// Still fingers: the left hand holds 1..4 (Space V C X) down while 5 (Z) strikes, every task; then
// the middle finger lets go and holds again, over and over.

void benchStill(const Options& options)
{
    std::printf("\n== Still fingers, real window on %s, four keys held: %d strikes, %d lifts ==\n",
                qPrintable(QGuiApplication::platformName()), options.releases, options.releases / 4);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::printf("skipped: needs the xcb platform\n");
        return;
    }
    BenchServices services;
    AppContext context = services.context();
    ExerciseWindows windows(context);
    auto* window = static_cast<StillWindow*>(windows.window(QStringLiteral("stillFingers")));
    windows.random().hide();
    if (!showActive(*window))
        return;
    startStillRun(*window, services.settings, options.releases);

    const int lifts = std::max(1, options.releases / 4);
    std::vector<Sample> strikes(std::size_t(options.releases));
    std::vector<Sample> liftSamples(static_cast<std::size_t>(lifts));
    std::atomic<int> current{-1};
    Progress done;
    std::atomic<int> liftCurrent{-1};
    Progress liftDone;
    PaintProbe strikeProbe(window->canvas()->label(QStringLiteral("lbllRezultat")), strikes, current, done);
    PaintProbe liftProbe(window->canvas()->label(QStringLiteral("Label9")), liftSamples, liftCurrent, liftDone);
    liftProbe.m_key = Qt::Key_C;
    qApp->installEventFilter(&strikeProbe);
    qApp->installEventFilter(&liftProbe);
    window->canvas()->label(QStringLiteral("lbllRezultat"))->installEventFilter(&strikeProbe);
    window->canvas()->label(QStringLiteral("Label9"))->installEventFilter(&liftProbe);

    const Window target = Window(window->winId());
    const StealMeter steal;
    std::atomic<bool> senderFinished{false};
    std::atomic<int> missed{0};
    std::thread sender([&] {
        Display* display = XOpenDisplay(nullptr);
        if (!display) {
            senderFinished = true;
            return;
        }
        (void)target;
        const auto code = [display](KeySym sym) { return XKeysymToKeycode(display, sym); };
        const auto waitFor = [&](Progress& counter, int i) {
            if (!counter.waitPast(i, std::chrono::milliseconds(500)))
                ++missed;
        };
        for (KeySym held : {XK_space, XK_v, XK_c, XK_x}) {
            XTestFakeKeyEvent(display, code(held), True, CurrentTime);
            XSync(display, False);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        for (int i = 0; i < options.releases; ++i) {
            XTestFakeKeyEvent(display, code(XK_z), True, CurrentTime);
            XSync(display, False);
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            current.store(i);
            strikes[std::size_t(i)].sent = Clock_t::now();
            XTestFakeKeyEvent(display, code(XK_z), False, CurrentTime);
            XFlush(display);
            waitFor(done, i);
            std::this_thread::sleep_for(std::chrono::milliseconds(2 + i % 5));
        }
        current.store(-1);
        for (int i = 0; i < lifts; ++i) {
            liftCurrent.store(i);
            liftSamples[std::size_t(i)].sent = Clock_t::now();
            XTestFakeKeyEvent(display, code(XK_c), False, CurrentTime);
            XFlush(display);
            waitFor(liftDone, i);
            // Still this lift's: the probe sees the message change back once the key is down again.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            XTestFakeKeyEvent(display, code(XK_c), True, CurrentTime);
            XSync(display, False);
            std::this_thread::sleep_for(std::chrono::milliseconds(10 + i % 5));
        }
        for (KeySym held : {XK_space, XK_v, XK_c, XK_x})
            XTestFakeKeyEvent(display, code(held), False, CurrentTime);
        XSync(display, False);
        XCloseDisplay(display);
        senderFinished = true;
    });
    // Asleep between events, as the program's own loop is: a loop that looks again at once would
    // keep the UI thread awake and leave its wake-ups out of what is timed.
    waitUntil([&senderFinished] { return senderFinished.load(); }, 3600000, 50);
    sender.join();
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&strikeProbe);
    qApp->removeEventFilter(&liftProbe);

    const auto [s, l] = finishStillRun(options, strikes, liftSamples, missed.load(), *window);
    printRow("strike: release in the app -> score painted", s.arriveToPaint);
    printRow("  of it the UI thread's own CPU time", s.ownCpu);
    printRow("strike: XTest release sent -> score painted", s.toPaint);
    printRow("lift: release in the app -> message painted", l.arriveToPaint);
    printRow("  of it the UI thread's own CPU time", l.ownCpu);
    printRow("lift: XTest release sent -> message painted", l.toPaint);
    printSteal(steal);
}

// ---------------------------------------------------------------------------------------------
// Opening the statistics window over the generated history, to the first paint of its figures,
// then a change of period; the longest the event loop stood still meanwhile, and the memory it
// took above what the program held before.

// Kibibytes of a /proc/self/status line ("VmRSS", "VmHWM").
long statusKiB(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key)) + 1).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Starts the peak resident size afresh from the current one (Linux 4.0 and later).
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// The longest gap between turns of the event loop while it runs.
class StallWatch {
public:
    StallWatch()
    {
        m_beat.setInterval(10);
        QObject::connect(&m_beat, &QTimer::timeout, [this] {
            const qint64 now = m_clock.elapsed();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
        m_clock.start();
        m_beat.start();
    }
    qint64 longest() const { return m_longest; }

private:
    QTimer m_beat;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

void benchStatistics(const Options& options)
{
    const QString path = historyPathIn(options.dataHome);
    std::printf("\n== Statistics window over a history of %d answers (%d days), %d openings ==\n", options.historyAnswers,
                options.spanDays, options.opens);
    SystemClock clock;
    std::vector<double> opens, changes, stalls;
    std::vector<double> above;
    for (int i = 0; i < options.opens; ++i) {
        const long before = statusKiB("VmRSS:");
        resetPeak();
        const auto started = Clock_t::now();
        StallWatch watch;
        StatisticsWindow window({path, QString(), clock, [] { return QStringLiteral("Ana"); }, nullptr, {}});
        // The last chart built; the others were painted before it.
        auto* reaction = window.findChild<QAbstractScrollArea*>(QStringLiteral("chartTotals"));
        struct Painted final : QObject {
            bool painted = false;
            bool eventFilter(QObject*, QEvent* event) override
            {
                painted = painted || event->type() == QEvent::Paint;
                return false;
            }
        } painted;
        reaction->viewport()->installEventFilter(&painted);
        window.show();
        // The figures on screen: read, rendered, and the chart painted after.
        const auto shown = [&](Clock_t::time_point since) {
            const auto deadline = since + std::chrono::seconds(120);
            // Waiting for events, not spinning: a spinning loop takes the core the reading needs.
            while (!window.isCurrent() && Clock_t::now() < deadline)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            painted.painted = false;
            while (!painted.painted && Clock_t::now() < deadline)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            return msBetween(since, Clock_t::now());
        };
        const double open = shown(started);
        auto* period = window.findChild<QComboBox*>(QStringLiteral("cboPeriod"));
        const auto changed = Clock_t::now();
        period->setCurrentIndex(period->findData(7));
        emit period->activated(period->currentIndex());
        const double change = shown(changed);
        const long peak = statusKiB("VmHWM:");
        if (i == 0 && !options.screenshot.isEmpty()) {
            window.setWindowState(Qt::WindowNoState);
            window.resize(1024, 768);
            const auto until = Clock_t::now() + std::chrono::milliseconds(500);
            while (Clock_t::now() < until)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            window.grab().save(options.screenshot);
        }
        const Statistics::Figures& f = window.figures();
        std::printf("opening %d: figures on screen after %7.1f ms; period changed, again after %7.1f ms; event loop still at most "
                    "%lld ms; peak %.1f MiB above the %.1f MiB before; %d answers in %d runs, %zu points per finger series, %zu "
                    "dots of totals\n  \"%s\"\n",
                    i + 1, open, change, watch.longest(), double(peak - before) / 1024.0, double(before) / 1024.0, f.answers, f.runs,
                    f.series.size(), f.totals.size(), qPrintable(f.weakest));
        std::fflush(stdout);
        opens.push_back(open);
        changes.push_back(change);
        stalls.push_back(double(watch.longest()));
        above.push_back(double(peak - before) / 1024.0);
        reaction->viewport()->removeEventFilter(&painted);
    }
    std::printf("open: median %.1f ms, max %.1f ms; change of period: median %.1f ms, max %.1f ms; longest stall %.0f ms; "
                "peak memory above before: max %.1f MiB\n",
                percentile(opens, 0.5), percentile(opens, 1.0), percentile(changes, 0.5), percentile(changes, 1.0),
                percentile(stalls, 1.0), percentile(above, 1.0));
}

// ---------------------------------------------------------------------------------------------
// A piano key struck to the next finger on screen: a JACK MIDI keyboard of the bench's own plays
// into the real random test window through the program's MIDI input (RtMidi on JACK).

void benchMidi(const Options& options)
{
    std::printf("\n== Piano key struck to next finger painted, real RandomWindow on %s, JACK %d frames at 48 kHz "
                "(%.2f ms), %d keys ==\n",
                qPrintable(QGuiApplication::platformName()), options.period, options.period / 48.0, options.releases);
    JackServer jack(options.period);
    if (!startJack(jack))
        return;
    BenchServices services;
    Module1& settings = services.settings;
    SystemMidiInput midi;
    std::vector<Sample> samples(std::size_t(options.releases));
    std::atomic<int> current{-1};
    Progress done;
    // Connected before the piano's own handler: the moment the message reaches the UI thread.
    QObject::connect(&midi, &MidiInput::message, [&](const QByteArray& bytes) {
        const int i = current.load();
        if (i >= 0 && i < options.releases && bytes.size() == 3 && quint8(bytes[0]) == 0x90) {
            samples[std::size_t(i)].arrived = Clock_t::now();
            samples[std::size_t(i)].hasArrived = true;
        }
    });
    PianoInput piano(&midi, services.pianoSettings());
    AppContext context = services.context(&piano);
    ExerciseWindows windows(context);

    RandomWindow& window = windows.random();
    if (!showActive(window))
        return;
    MidiSender sender;
    if (!connectKeyboard(sender, piano, midi))
        return;
    startLeftHandRun(window, settings, options.releases);

    QLabel* label1 = window.canvas()->label(QStringLiteral("Label1"));
    PaintProbe probe(label1, samples, current, done, false);
    label1->installEventFilter(&probe);

    std::atomic<bool> senderFinished{false};
    std::atomic<int> missed{0};
    std::thread player([&] {
        const int littleFinger = piano.placement().left[4];
        for (int i = 0; i < options.releases; ++i) {
            Sample& s = samples[std::size_t(i)];
            current.store(i);
            s.sent = Clock_t::now();
            sender.noteOn(littleFinger, 40 + i % 80);
            if (!done.waitPast(i, std::chrono::milliseconds(500)))
                ++missed;
            sender.noteOff(littleFinger);
            // A short, varying pause, as between a player's answers; not a multiple of the period.
            std::this_thread::sleep_for(std::chrono::microseconds(2000 + 1370 * (i % 7)));
        }
        senderFinished = true;
    });
    // Asleep between events, as the program's own loop is: a loop that looks again at once would
    // keep the UI thread awake and leave its wake-ups out of what is timed.
    waitUntil([&senderFinished] { return senderFinished.load(); }, 3600000, 50);
    player.join();
    QCoreApplication::processEvents();

    const Intervals v = intervalsOf(samples);
    std::printf("measured %zu of %d keys (no new finger within 500 ms: %d)\n", v.toPaint.size(), options.releases,
                missed.load());
    printHeader();
    printRow("note-on sent -> message on the UI thread", v.toArrive);
    printRow("message on the UI thread -> Label1 painted", v.arriveToPaint);
    printRow("note-on sent -> Label1 painted", v.toPaint);
}

// ---------------------------------------------------------------------------------------------
// The sequential and memory windows: from their menu item's command to their picture on screen,
// the first time (the window is made and its exercise read) and when shown again.

// Notes when a canvas other than the one already shown has painted and its paint is flushed.
class CanvasPaintProbe final : public QObject {
public:
    explicit CanvasPaintProbe(const QWidget* ignore) : m_ignore(ignore) {}
    std::optional<Clock_t::time_point> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted && watched != m_ignore && qobject_cast<DesignCanvas*>(watched))
            QMetaObject::invokeMethod(this, [this] { painted = painted.value_or(Clock_t::now()); }, Qt::QueuedConnection);
        return false;
    }

private:
    const QWidget* m_ignore;
};

void benchWindows(const Options& options)
{
    std::printf("\n== Menu command to the sequential and memory windows painted, %d rounds ==\n", options.starts);
    std::vector<double> times[2][2]; // [sequential, memory][first, again]
    for (int round = 0; round < options.starts; ++round) {
        BenchServices services;
        // The exercises' database, as the program has it beside itself.
        QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../") + databaseFileName()),
                    QDir(services.dir.path()).filePath(databaseFileName()));
        AppContext context = services.context();
        ExerciseWindows windows(context);
        RandomWindow& random = windows.random();
        if (!showActive(random))
            return;
        for (int again = 0; again < 2; ++again) {
            for (int which = 0; which < 2; ++which) {
                CanvasPaintProbe probe(random.canvas());
                qApp->installEventFilter(&probe);
                const auto asked = Clock_t::now();
                if (which == 0)
                    windows.showSequential(&random);
                else
                    windows.showMemory(&random);
                QElapsedTimer waited;
                waited.start();
                while (!probe.painted && waited.elapsed() < 5000)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                qApp->removeEventFilter(&probe);
                if (probe.painted)
                    times[which][again].push_back(msBetween(asked, *probe.painted));
                QMainWindow* shown = which == 0 ? static_cast<QMainWindow*>(&windows.sequential())
                                                : static_cast<QMainWindow*>(&windows.memory());
                windows.showRandom(shown);
                QCoreApplication::processEvents();
                showActive(random);
            }
        }
    }
    printHeader();
    const char* names[2][2] = {{"sequential, first time", "sequential, again"}, {"memory, first time", "memory, again"}};
    for (int which = 0; which < 2; ++which) {
        for (int again = 0; again < 2; ++again)
            printRow(names[which][again], times[which][again]);
    }
}

// ---------------------------------------------------------------------------------------------
// What drawing the exercise window's picture costs, piece by piece, in this process.

template<typename F>
double medianMs(int runs, F&& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clock_t::now();
        work();
        times.push_back(msBetween(t0, Clock_t::now()));
    }
    return percentile(times, 0.5);
}

void benchPaint()
{
    const QSize size(1920, 1061); // the client area of a maximized window on a 1920x1080 screen
    std::printf("\n== Drawing the background picture at %dx%d (median of runs) ==\n", size.width(), size.height());
    QFile file(QStringLiteral(":/background.svg"));
    file.open(QIODevice::ReadOnly);
    const QByteArray svg = file.readAll();
    const double parse = medianMs(20, [&] { QSvgRenderer renderer(svg); });
    QSvgRenderer renderer(svg);
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    const qreal scale = std::min(size.width() / qreal(DesignCanvas::kDesignSize.width()),
                                 size.height() / qreal(DesignCanvas::kDesignSize.height()));
    const QRectF canvas(QPointF((size.width() - DesignCanvas::kDesignSize.width() * scale) / 2, 0),
                        QSizeF(DesignCanvas::kDesignSize) * scale);
    QImage whole(size, QImage::Format_RGB32);
    const double full = medianMs(10, [&] {
        QPainter painter(&whole);
        renderer.render(&painter, canvas);
    });
    // Label1 of the random window: 2640, 1320, 1215 x 1095 twips.
    const QRect label = QRectF(canvas.x() + 2640 / 15.0 * scale, canvas.y() + 1320 / 15.0 * scale,
                               1215 / 15.0 * scale, 1095 / 15.0 * scale).toAlignedRect();
    QImage piece(label.size(), QImage::Format_RGB32);
    const double clipped = medianMs(50, [&] {
        QPainter painter(&piece);
        painter.translate(-label.topLeft());
        painter.setClipRect(label);
        renderer.render(&painter, canvas);
    });
    QImage target(size, QImage::Format_RGB32);
    const double copy = medianMs(10, [&] {
        QPainter painter(&target);
        painter.drawImage(QPoint(0, 0), whole);
    });
    const double pieceCopy = medianMs(50, [&] {
        QPainter painter(&target);
        painter.drawImage(label.topLeft(), piece);
    });
    std::printf("parse the SVG (%lld bytes)                %8.3f ms\n", static_cast<long long>(svg.size()), parse);
    std::printf("render it whole                             %8.3f ms\n", full);
    std::printf("render it clipped to Label1 (%dx%d)        %8.3f ms\n", label.width(), label.height(), clipped);
    std::printf("copy a whole-window image (%.1f MiB)         %8.3f ms\n",
                double(whole.sizeInBytes()) / (1024.0 * 1024.0), copy);
    std::printf("copy the piece under Label1 (%.1f KiB)      %8.3f ms\n", double(piece.sizeInBytes()) / 1024.0,
                pieceCopy);
}

// ---------------------------------------------------------------------------------------------
// Start to first paint of the maximized window, and peak memory, of the real program.

int ignoreXErrors(Display*, XErrorEvent*)
{
    return 0; // windows come and go while this watches them
}

long windowPid(Display* display, Window window)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data)
            == Success
        && data && count == 1 && format == 32)
        pid = long(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

long peakRssKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// One start of a program: from exec to the first pixels of its first window on screen (the X server
// reports damage on a window the process owns; openbox maps it first, so it is visible then), and
// its peak resident memory once it has settled as a user would see it.
struct StartRun {
    double firstPaintMs = -1;
    double mappedMs = -1; // its first window mapped (MapNotify), for reference
    long peakKiB = -1;
    int width = 0, height = 0;
};

class StartWatcher {
public:
    StartWatcher()
        : m_display(XOpenDisplay(nullptr)), m_damageBase(m_display ? damageEventBase(m_display) : -1)
    {
        if (!ok())
            return;
        XSetErrorHandler(ignoreXErrors);
        XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
    }
    ~StartWatcher()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    bool ok() const { return m_display && m_damageBase >= 0; }
    QSize screen() const
    {
        const int s = DefaultScreen(m_display);
        return {DisplayWidth(m_display, s), DisplayHeight(m_display, s)};
    }

    StartRun run(const QString& programPath, int settleMs,
                 const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
    {
        StartRun result;
        XSync(m_display, False);
        while (XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
        }
        QProcess program;
        program.setProgram(programPath);
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const auto started = Clock_t::now();
        program.start();
        if (!program.waitForStarted(5000)) {
            std::printf("could not start %s\n", qPrintable(programPath));
            return result;
        }
        const qint64 pid = program.processId();
        std::vector<Damage> damages;
        std::vector<Window> created;
        const auto deadline = started + std::chrono::seconds(10);
        while (result.firstPaintMs < 0 && Clock_t::now() < deadline) {
            while (XPending(m_display) && result.firstPaintMs < 0) {
                XEvent event;
                XNextEvent(m_display, &event);
                if (event.type == CreateNotify) {
                    // Watched from its creation, so its first drawing cannot be missed. Openbox
                    // reparents it into a frame; the frame's substructure tells of its mapping.
                    const Window window = event.xcreatewindow.window;
                    damages.push_back(XDamageCreate(m_display, window, XDamageReportNonEmpty));
                    XSelectInput(m_display, window, SubstructureNotifyMask | StructureNotifyMask);
                    created.push_back(window);
                } else if (event.type == MapNotify && result.mappedMs < 0
                           && windowPid(m_display, event.xmap.window) == pid) {
                    result.mappedMs = msBetween(started, Clock_t::now());
                } else if (event.type == m_damageBase + XDamageNotify) {
                    const auto* notify = reinterpret_cast<XDamageNotifyEvent*>(&event);
                    const auto now = Clock_t::now();
                    if (windowPid(m_display, notify->drawable) == pid) {
                        result.firstPaintMs = msBetween(started, now);
                        XWindowAttributes attributes;
                        if (XGetWindowAttributes(m_display, notify->drawable, &attributes)) {
                            result.width = attributes.width;
                            result.height = attributes.height;
                        }
                    }
                }
            }
            pollfd fd{ConnectionNumber(m_display), POLLIN, 0};
            poll(&fd, 1, 10);
        }
        for (Damage d : damages)
            XDamageDestroy(m_display, d);
        for (Window w : created)
            XSelectInput(m_display, w, NoEventMask);
        XSync(m_display, False);
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < settleMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        result.peakKiB = peakRssKiB(pid);
        program.terminate();
        if (!program.waitForFinished(3000)) {
            program.kill();
            program.waitForFinished(3000);
        }
        return result;
    }

private:
    Display* m_display;
    int m_damageBase;
};

// Velmora's history (generated, or none) in the bench's own data folder.
QProcessEnvironment withDataHome(const Options& options)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), options.dataHome);
    return environment;
}

void benchStartup(const Options& options)
{
    std::printf("\n== Start to first paint of the real program, %d starts: %s; history of %d answers ==\n",
                options.starts, qPrintable(options.program), options.historyAnswers);
    StartWatcher watcher;
    if (!watcher.ok()) {
        std::printf("skipped: needs an X server with DAMAGE\n");
        return;
    }
    const QSize screen = watcher.screen();
    std::vector<double> firstPaint;
    std::vector<double> peakMiB;
    for (int run = 0; run < options.starts; ++run) {
        const StartRun r = watcher.run(options.program, 1000, withDataHome(options));
        std::printf("start %2d: first paint %8.1f ms, window %dx%d (screen %dx%d), peak RSS %6.1f MiB\n", run + 1,
                    r.firstPaintMs, r.width, r.height, screen.width(), screen.height(), double(r.peakKiB) / 1024.0);
        std::fflush(stdout);
        if (r.firstPaintMs >= 0)
            firstPaint.push_back(r.firstPaintMs);
        if (r.peakKiB > 0)
            peakMiB.push_back(double(r.peakKiB) / 1024.0);
    }
    if (firstPaint.size() > 1) {
        const std::vector<double> warm(firstPaint.begin() + 1, firstPaint.end());
        std::printf("first start %.1f ms; later starts: median %.1f ms, max %.1f ms\n", firstPaint.front(),
                    percentile(warm, 0.5), percentile(warm, 1.0));
    }
    if (!peakMiB.empty())
        std::printf("peak RSS: median %.1f MiB, max %.1f MiB\n", percentile(peakMiB, 0.5), percentile(peakMiB, 1.0));
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(file.readAll().split(' ').mid(0, 3).join(' '));
}

// Velmora and a peer started by turns, so both meet the same load: one start of each first (caches
// warm, and the peer builds what it builds on its first run), then the measured starts, the order
// swapped every round.
void benchCompare(const Options& options)
{
    const QString names[2] = {QFileInfo(options.program).fileName(), QFileInfo(options.peer).fileName()};
    const QString programs[2] = {options.program, options.peer};
    std::printf("\n== Side by side, %d starts each after one warm-up each: %s (history of %d answers) and %s ==\n",
                options.starts, qPrintable(options.program), options.historyAnswers, qPrintable(options.peer));
    StartWatcher watcher;
    if (!watcher.ok()) {
        std::printf("skipped: needs an X server with DAMAGE\n");
        return;
    }
    const QString loadBefore = loadAverage();
    // Velmora with the bench's history; the peer keeps the data folder it was given.
    const QProcessEnvironment environments[2] = {withDataHome(options), QProcessEnvironment::systemEnvironment()};
    for (int k = 0; k < 2; ++k)
        watcher.run(programs[k], 1000, environments[k]);
    std::vector<double> paint[2], peak[2];
    for (int round = 0; round < options.starts; ++round) {
        for (int k = 0; k < 2; ++k) {
            const int which = (round % 2 == 0) ? k : 1 - k;
            const StartRun r = watcher.run(programs[which], 1000, environments[which]);
            std::printf("%-8s start %2d: first paint %7.1f ms (mapped %7.1f ms), window %4dx%-4d, peak RSS %6.1f MiB\n",
                        qPrintable(names[which]), round + 1, r.firstPaintMs, r.mappedMs, r.width, r.height,
                        double(r.peakKiB) / 1024.0);
            std::fflush(stdout);
            if (r.firstPaintMs >= 0)
                paint[which].push_back(r.firstPaintMs);
            if (r.peakKiB > 0)
                peak[which].push_back(double(r.peakKiB) / 1024.0);
        }
    }
    const QString loadAfter = loadAverage();
    std::printf("%-10s %22s %22s\n", "", "first paint median", "peak RSS median");
    double medianPaint[2], medianPeak[2];
    for (int k = 0; k < 2; ++k) {
        medianPaint[k] = percentile(paint[k], 0.5);
        medianPeak[k] = percentile(peak[k], 0.5);
        std::printf("%-10s %19.1f ms %18.1f MiB\n", qPrintable(names[k]), medianPaint[k], medianPeak[k]);
    }
    std::printf("ratio %s/%s: start %.2f, peak memory %.2f\n", qPrintable(names[0]), qPrintable(names[1]),
                medianPaint[0] / medianPaint[1], medianPeak[0] / medianPeak[1]);
    std::printf("load average (1, 5, 15 min): before %s, after %s\n", qPrintable(loadBefore), qPrintable(loadAfter));
    const bool atOrBelow = medianPaint[0] <= medianPaint[1] && medianPeak[0] <= medianPeak[1];
    std::printf("%s is %s %s on both\n", qPrintable(names[0]), atOrBelow ? "at or below" : "NOT at or below",
                qPrintable(names[1]));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Each finger's confidence read from the generated history, as the random test's first draw with
// "Follow my weak fingers" reads it: a new read-only connection, opened, every answer of the name.

void benchConfidence(const Options& options)
{
    const QString path = historyPathIn(options.dataHome);
    std::vector<double> times;
    std::vector<double> opening; // of the times, the connection's opening alone
    int answers = 0;
    for (int i = 0; i < std::max(3, options.opens); ++i) {
        QElapsedTimer t;
        t.start();
        HistoryStore store(path, HistoryStore::Access::ReadOnly);
        FingerConfidence confidence(store);
        (void)store.open();
        opening.push_back(double(t.nsecsElapsed()) / 1e6);
        const bool ok = confidence.load(QStringLiteral("Ana"));
        times.push_back(double(t.nsecsElapsed()) / 1e6);
        if (!ok) {
            std::fprintf(stderr, "confidence: the history could not be read: %s\n", qPrintable(store.lastError()));
            return;
        }
        answers = 0;
        for (int hand = 0; hand < 2; ++hand) {
            for (int finger = 1; finger <= 5; ++finger)
                answers += confidence.answers(hand, finger);
        }
    }
    const double first = times.front();
    std::vector<double> rest(times.begin() + 1, times.end());
    std::sort(rest.begin(), rest.end());
    std::sort(opening.begin() + 1, opening.end());
    std::printf("confidence over %d answers of one name (%d in the history): first read %.1f ms, then median %.1f ms, "
                "max %.1f ms (%zu reads); of which opening the file: first %.1f ms, then median %.1f ms\n",
                answers, options.historyAnswers, first, rest[rest.size() / 2], rest.back(), rest.size(), opening.front(),
                opening[1 + (opening.size() - 1) / 2]);
}

int main(int argc, char* argv[])
{
    // Repainted as the program repaints (see kit/X11Repaints).
    X11Repaints::beforeApplication();
    QApplication app(argc, argv);
    X11Repaints::afterApplication();
    // In the desktop's language, as the program is (LANG=de_DE.UTF-8 for a German screenshot).
    installTranslations(QLocale::system());
    ensureResources(); // the window's pictures, as the program loads them
    Options options;
    options.program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../velmora"));
    bool timers = false, keys = false, startup = false, midi = false, statistics = false, compare = false,
         paint = false, windowsOpen = false, confidence = false, still = false, evenness = false, click = false;
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("timers"))
            timers = true;
        else if (a == QLatin1String("keys"))
            keys = true;
        else if (a == QLatin1String("startup"))
            startup = true;
        else if (a == QLatin1String("midi"))
            midi = true;
        else if (a == QLatin1String("--samples") && hasValue)
            options.samples = args[++i];
        else if (a == QLatin1String("--period") && hasValue)
            options.period = std::clamp(args[++i].toInt(), 16, 4096);
        else if (a == QLatin1String("statistics"))
            statistics = true;
        else if (a == QLatin1String("--history") && hasValue)
            options.historyAnswers = std::max(0, args[++i].toInt());
        else if (a == QLatin1String("--data-home") && hasValue)
            options.dataHome = args[++i];
        else if (a == QLatin1String("--screenshot") && hasValue)
            options.screenshot = args[++i];
        else if (a == QLatin1String("--statistics-open"))
            options.statisticsOpen = true;
        else if (a == QLatin1String("--span-days") && hasValue)
            options.spanDays = std::max(1, args[++i].toInt());
        else if (a == QLatin1String("--busy") && hasValue)
            options.busyMs = std::clamp(args[++i].toInt(), 0, 1000);
        else if (a == QLatin1String("--opens") && hasValue)
            options.opens = std::max(1, args[++i].toInt());
        else if (a == QLatin1String("compare"))
            compare = true;
        else if (a == QLatin1String("paint"))
            paint = true;
        else if (a == QLatin1String("windows"))
            windowsOpen = true;
        else if (a == QLatin1String("confidence"))
            confidence = true;
        else if (a == QLatin1String("still"))
            still = true;
        else if (a == QLatin1String("evenness"))
            evenness = true;
        else if (a == QLatin1String("click"))
            click = true;
        else if (a == QLatin1String("--load"))
            options.load = true;
        else if (a == QLatin1String("--piano"))
            options.piano = true;
        else if (a == QLatin1String("--runs") && hasValue)
            options.runs = std::clamp(args[++i].toInt(), 1, 100);
        else if (a == QLatin1String("--ticks") && hasValue)
            options.ticks = std::max(2, args[++i].toInt());
        else if (a == QLatin1String("--releases") && hasValue)
            options.releases = std::clamp(args[++i].toInt(), 1, 30000);
        else if (a == QLatin1String("--starts") && hasValue)
            options.starts = std::max(1, args[++i].toInt());
        else if (a == QLatin1String("--program") && hasValue)
            options.program = args[++i];
        else if (a == QLatin1String("--peer") && hasValue)
            options.peer = args[++i];
        else {
            std::fprintf(stderr, "usage: velmora_bench [timers] [keys] [startup] [midi] [statistics] [compare] [paint] "
                                 "[windows] [confidence] [still] [evenness] [click] [--load] [--piano] [--runs N] [--ticks N] [--releases N] [--starts N] [--period FRAMES] [--samples FILE] [--program PATH] "
                                 "[--history N] [--span-days N] [--statistics-open] [--screenshot FILE] [--opens N] [--busy MS] [--data-home DIR] [--peer PATH]\n");
            return 2;
        }
    }
    if (!timers && !keys && !startup && !midi && !statistics && !compare && !paint && !windowsOpen && !confidence && !still && !evenness && !click)
        timers = keys = startup = statistics = true;
    options.program = QDir::cleanPath(options.program);
    // The history lives in a data folder of its own, never the user's.
    QTemporaryDir dataHome;
    if (options.dataHome.isEmpty())
        options.dataHome = dataHome.path();
    if (options.historyAnswers > 0 && (keys || startup || statistics || compare || confidence))
        generateHistory(historyPathIn(options.dataHome), options.historyAnswers, options.spanDays);

    if (timers)
        benchTimers(options);
    if (keys)
        benchKeys(options);
    if (startup)
        benchStartup(options);
    if (midi)
        benchMidi(options);
    if (statistics && options.historyAnswers > 0)
        benchStatistics(options);
    if (paint)
        benchPaint();
    if (windowsOpen)
        benchWindows(options);
    if (compare)
        benchCompare(options);
    if (confidence && options.historyAnswers > 0)
        benchConfidence(options);
    if (still && options.piano)
        benchStillPiano(options);
    else if (still)
        benchStill(options);
    if (evenness)
        benchEvenness(options);
    if (click)
        benchClick(options);
    return 0;
}
