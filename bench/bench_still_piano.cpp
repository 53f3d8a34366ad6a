// Still fingers on the piano: a JACK keyboard of the bench's own holds four keys of the left hand
// down (note-ons without note-offs) and strikes the fifth, then lets a held key go and takes it
// again. Timed from the moment JACK stamped each note to the score or the message painted.
#include "BenchCommon.h"
#include "JackServer.h"
#include "midisend/MidiSender.h"

#include "app/ExerciseWindows.h"
#include "windows/random/RandomWindow.h"
#include "cores/still/StillCore.h"
#include "kit/DesignCanvas.h"
#include "kit/MenuBar.h"
#include "platform/midi/SystemMidiInput.h"
#include "windows/still/StillWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSettings>

namespace bench {

namespace {

Clock_t::time_point fromMicroseconds(qint64 us)
{
    return Clock_t::time_point(std::chrono::duration_cast<Clock_t::duration>(std::chrono::microseconds(us)));
}

} // namespace

void startStillRun(StillWindow& window, Module1& settings, int strikes)
{
    StillOptions still;
    still.choice = HeldChoice::Chosen;
    still.chosen = {QList<int>{1, 2, 3, 4}, QList<int>{2, 3, 4, 5}};
    window.core().setOptions(still);
    settings.LeftTaskCount = settings.RightTaskCount = qint16(strikes + 10);
    window.core().setTimerInterval(600000);
    window.core().Start();
    window.core().timer(Side::Right).stop();
    QCoreApplication::processEvents();
}

std::pair<Intervals, Intervals> finishStillRun(const Options& options, const std::vector<Sample>& strikes,
                                               const std::vector<Sample>& lifts, int missed, StillWindow& window)
{
    const Intervals s = intervalsOf(strikes);
    const Intervals l = intervalsOf(lifts);
    writeSamples(options.samples, "strike", strikes, false);
    writeSamples(options.samples, "lift", lifts, true);
    std::printf("measured %zu of %zu strikes, %zu of %zu lifts (nothing painted within 500 ms: %d); left score %d, lifts "
                "counted %d\n",
                s.toPaint.size(), strikes.size(), l.toPaint.size(), lifts.size(), missed, int(window.core().LeftScore()),
                window.core().liftCount(Side::Left));
    printHeader();
    return {s, l};
}

void benchStillPiano(const Options& options)
{
    const int lifts = std::max(1, options.releases / 4);
    std::printf("\n== Still fingers on the piano, real window on %s, JACK %d frames at 48 kHz (%.2f ms), four keys held: "
                "%d strikes, %d lifts, %s ==\n",
                qPrintable(QGuiApplication::platformName()), options.period, options.period / 48.0, options.releases, lifts,
                options.load ? "a busy thread on every core" : "no load");
    JackServer jack(options.period);
    if (!startJack(jack))
        return;
    BenchServices services;
    SystemMidiInput midi;
    std::vector<Sample> strikes(std::size_t(options.releases));
    std::vector<Sample> liftSamples(static_cast<std::size_t>(lifts));
    std::atomic<int> current{-1}, liftCurrent{-1};
    Progress done, liftDone;
    std::atomic<int> strikeNote{-1}, liftNote{-1};
    // Connected before the piano's own handler: JACK's stamp of the note, and when the UI thread
    // got it.
    QObject::connect(&midi, &MidiInput::message, [&](const QByteArray& bytes) {
        if (bytes.size() != 3)
            return;
        const auto status = quint8(bytes[0]) & 0xf0;
        const int note = quint8(bytes[1]);
        const bool on = status == 0x90 && quint8(bytes[2]) > 0;
        const bool off = status == 0x80 || (status == 0x90 && quint8(bytes[2]) == 0);
        std::vector<Sample>* samples = nullptr;
        int i = -1;
        if (on && note == strikeNote.load()) {
            samples = &strikes;
            i = current.load();
        } else if (off && note == liftNote.load()) {
            samples = &liftSamples;
            i = liftCurrent.load();
        }
        if (!samples || i < 0 || i >= int(samples->size()) || (*samples)[std::size_t(i)].hasArrived)
            return;
        Sample& s = (*samples)[std::size_t(i)];
        s.arrived = Clock_t::now();
        s.cpuArrived = threadCpuMs();
        s.sent = midi.messageTimeUs() > 0 ? fromMicroseconds(midi.messageTimeUs()) : s.arrived;
        s.hasArrived = true;
    });
    PianoInput piano(&midi, services.pianoSettings());
    AppContext context = services.context(&piano);
    ExerciseWindows windows(context);
    auto* window = static_cast<StillWindow*>(windows.window(QStringLiteral("stillFingers")));
    windows.random().hide();
    if (!showActive(*window))
        return;
    MidiSender sender;
    if (!connectKeyboard(sender, piano, midi))
        return;
    const std::array<int, 5> left = piano.placement().left;  // thumb .. little finger
    strikeNote = left[4];
    liftNote = left[2];
    startStillRun(*window, services.settings, options.releases);

    PaintProbe strikeProbe(window->canvas()->label(QStringLiteral("lbllRezultat")), strikes, current, done, false);
    PaintProbe liftProbe(window->canvas()->label(QStringLiteral("Label9")), liftSamples, liftCurrent, liftDone, false);
    window->canvas()->label(QStringLiteral("lbllRezultat"))->installEventFilter(&strikeProbe);
    window->canvas()->label(QStringLiteral("Label9"))->installEventFilter(&liftProbe);

    std::unique_ptr<BusyCores> load;
    if (options.load)
        load = std::make_unique<BusyCores>();
    const StealMeter steal;
    std::atomic<bool> playerFinished{false};
    std::atomic<int> missed{0};
    std::thread player([&] {
        const auto waitFor = [&](Progress& counter, int i) {
            if (!counter.waitPast(i, std::chrono::milliseconds(500)))
                ++missed;
        };
        const auto pause = [](int us) { std::this_thread::sleep_for(std::chrono::microseconds(us)); };
        for (int finger = 0; finger < 4; ++finger) {
            sender.noteOn(left[std::size_t(finger)], 64);
            pause(20000);
        }
        for (int i = 0; i < options.releases; ++i) {
            current.store(i);
            sender.noteOn(left[4], 40 + i % 80);
            waitFor(done, i);
            sender.noteOff(left[4]);
            // A short, varying pause, as between a player's answers; not a multiple of the period.
            pause(3000 + 1370 * (i % 7));
            // A rest now and then: the dummy driver's frames run up to 0.7% slow under load, and
            // the program's stamps follow them through a passage of unbroken playing (a sound
            // card's 50 ppm would not show).
            if (i % 100 == 99)
                pause(1100000);
        }
        current.store(-1);
        for (int i = 0; i < lifts; ++i) {
            liftCurrent.store(i);
            sender.noteOff(left[2]);
            waitFor(liftDone, i);
            // Still this lift's: the probe sees the message change back once the key is down again.
            pause(5000);
            sender.noteOn(left[2], 64);
            pause(12000 + 1370 * (i % 5));
            if (i % 50 == 49)
                pause(1100000);
        }
        liftCurrent.store(-1);
        for (int finger = 0; finger < 4; ++finger)
            sender.noteOff(left[std::size_t(finger)]);
        sender.drain(2000);
        playerFinished = true;
    });
    // Looked at seldom: a timer every few milliseconds would be work of the bench's own among the
    // events timed.
    waitUntil([&playerFinished] { return playerFinished.load(); }, 600000, 50);
    player.join();
    load.reset();
    QCoreApplication::processEvents();

    const auto [s, l] = finishStillRun(options, strikes, liftSamples, missed.load(), *window);
    printRow("strike: note-on stamped -> on the UI thread", s.toArrive);
    printRow("strike: on the UI thread -> score painted", s.arriveToPaint);
    printRow("  of it the UI thread's own CPU time", s.ownCpu);
    printRow("strike: note-on stamped -> score painted", s.toPaint);
    printRow("lift: note-off stamped -> on the UI thread", l.toArrive);
    printRow("lift: on the UI thread -> message painted", l.arriveToPaint);
    printRow("  of it the UI thread's own CPU time", l.ownCpu);
    printRow("lift: note-off stamped -> message painted", l.toPaint);
    printSteal(steal);
}

} // namespace bench
