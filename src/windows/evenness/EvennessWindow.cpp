/*
 * Runs the evenness-at-tempo exercise. The menus set pattern, tempo, hands, notes per hand and
 * click in m_core.settings, and each choice is written to the user's settings at once and
 * re-marked. start has the core begin a run, fixes the time origin m_startUs, optionally starts
 * the click stream and starts the quarter-beat timer. Finger keys, caught by an application-wide
 * event filter, and piano callbacks all go through note(), which passes the core onsets measured
 * from m_startUs. tick keeps the drawing current and ends an overdue run. finish collects the
 * results, hands them to the keeper and the results log, then shows the picture and the text,
 * which place() lays out.
 */
#include "windows/evenness/EvennessWindow.h"

#include "cores/exercise/ExerciseTable.h"
#include "cores/exercise/KeyAssignment.h"
#include "cores/piano/PianoInput.h"
#include "kit/ExerciseLabels.h"
#include "kit/X11AutoRepeat.h"
#include "log/ResultsLog.h"
#include "platform/MonotonicClock.h"
#include "settings/Module1.h"
#include "settings/ProgramFileNames.h"
#include "windows/evenness/EvennessView.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

qint64 monotonicMicroseconds()
{
    // Every onset and m_startUs are read from this one steady clock, so their differences are true
    // elapsed times.
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

EvennessWindow::EvennessWindow(WindowContext& context, WindowLinks& links, Keeper keeper, QWidget* parent)
    : ExerciseWindow(context, links, QStringLiteral("evennessWindow"), ExerciseTable::evenness().id, parent),
      m_keeper(std::move(keeper)), m_view(new EvennessView(canvas())), m_results(new QLabel(canvas()))
{
    // The hand headings and each hand's next finger, where the other windows have them; no scores.
    QList<LabelSpec> labels;
    // Filtering by name keeps only Label1 to Label4 of whatever exerciseLabels returns, including
    // the two specs given here.
    for (const LabelSpec& spec : exerciseLabels({{"Label1", QString(), 48, {2640, 1320, 1215, 1095}},
                                                  {"Label2", QString(), 48, {8400, 1320, 1095, 1095}}})) {
        for (const char* kept : {"Label1", "Label2", "Label3", "Label4"}) {
            if (qstrcmp(spec.name, kept) == 0)
                labels << spec;
        }
    }
    // The title is appended after the filter, so the filter cannot drop it.
    labels << LabelSpec{"evennessTitle", tr("Evenness at tempo"), 12, {5040, 240, 3000, 255}, true, true, kTitleOrange};
    addLabels(labels);
    m_results->setObjectName(QStringLiteral("evennessResults"));
    m_results->setWordWrap(true);
    m_results->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_results->setTextInteractionFlags(Qt::NoTextInteraction);
    // Opaque, as the pattern view beside it: the window's picture is not redrawn under either.
    m_results->setAttribute(Qt::WA_OpaquePaintEvent);
    m_results->setStyleSheet(QStringLiteral("QLabel { background: rgb(252,251,248); border: 1px solid #3c3c3c; "
                                            "padding: 6px; color: black; }"));
    m_results->hide();
    createMenus();
    connectCommonCommands();
    connectHelpCommands(false);
    connectCommands();
    if (!m_core.loadPatterns(context.files.path(databaseFileName())))
        QMetaObject::invokeMethod(this, [this] { showProblem(m_core.error()); }, Qt::QueuedConnection);
    // A precise timer keeps the quarter-beat ticks close to their interval instead of letting Qt
    // coarsen them.
    m_beat.setTimerType(Qt::PreciseTimer);
    connect(&m_beat, &QTimer::timeout, this, &EvennessWindow::tick);
    if (context.piano) {
        connect(context.piano, &PianoInput::sourceLost, this, [this] {
            // The piano's message says so once; the run ends with what was played.
            if (m_core.state() == EvennessCore::State::Running && m_pianoPlayed)
                finish(true, tr("The piano went away: the run ended with the notes played before."));
        });
    }
    enableDetectableAutoRepeat();
    // The application-wide filter sees key events for every widget in the app; eventFilter keeps
    // only those that belong to this window.
    qApp->installEventFilter(this);
    canvas()->installEventFilter(this);
    canvas()->setAccessibleText(QStringLiteral("evennessTitle"), tr("Evenness at tempo"),
                                tr("The exercise of this window"));
    m_view->setAccessibleName(tr("Pattern and results"));
    m_view->setAccessibleDescription(
        tr("While playing: each hand's pattern with the finger to play next and the beat; after the run: "
           "each note's deviation from the hand's even line, by finger"));
    restoreChoices();
    showChoices();
}

EvennessWindow::~EvennessWindow()
{
    // The application outlives this window, so the filter must be removed or qApp would go on
    // calling into a destroyed object.
    qApp->removeEventFilter(this);
}

void EvennessWindow::createMenus()
{
    using E = MenuEntry;
    QList<MenuEntry> patterns;
    // Object names count 1 to 20, while the stored hanon counts from 0.
    for (int i = 0; i < 20; ++i)
        patterns.append({QStringLiteral("mnuEvenHanon%1").arg(i + 1), QStringLiteral("Hanon %1").arg(i + 1), {}, E::Checkable});
    QList<MenuEntry> tempos;
    for (int t : EvennessCore::kTempos)
        tempos.append({QStringLiteral("mnuEvenTempo%1").arg(t), tr("%1 notes a second").arg(t), {}, E::Checkable});
    QList<MenuEntry> counts;
    for (int n : EvennessCore::kNoteCounts)
        counts.append({QStringLiteral("mnuEvenNotes%1").arg(n), QString::number(n), {}, E::Checkable});
    buildMenuBar(this, {
        testMenu("crta3", {
            {"mnuExit", tr("Ra&ndom exercises")},
            {"mnuSeq", tr("Se&quential exercises")},
            {"mnuMem", tr("&Memory exercise")},
        }),
        userMenu(),
        {"mnuOptions", tr("&Options"), {}, E::None, QList<MenuEntry>{
            {"mnuEvenPattern", tr("P&attern"), {}, E::None, patterns},
            {"mnuEvenTempo", tr("&Tempo"), {}, E::None, tempos},
            {"mnuEvenHands", tr("&Hands"), {}, E::None, {
                {"mnuEvenLeft", tr("&Left"), {}, E::Checkable},
                {"mnuEvenRight", tr("&Right"), {}, E::Checkable},
                {"mnuEvenBoth", tr("&Both together"), {}, E::Checkable},
            }},
            {"mnuEvenNotes", tr("&Notes per hand"), {}, E::None, counts},
            {"mnuEvenClick", tr("&Click"), {}, E::Checkable},
        } + pianoMenuEntries(context().piano != nullptr)},
        helpMenu(8),
    });
}

void EvennessWindow::connectCommands()
{
    connect(action("mnuExit"), &QAction::triggered, this, [this] { links().showExercise(ExerciseTable::random().id, this); });
    connect(action("mnuSeq"), &QAction::triggered, this, [this] { links().showExercise(ExerciseTable::sequential().id, this); });
    connect(action("mnuMem"), &QAction::triggered, this, [this] { links().showExercise(ExerciseTable::memory().id, this); });
    connect(action("mnuUser"), &QAction::triggered, this, [this] { links().nameDialog()->exec(); });
    connect(action("mnuStart"), &QAction::triggered, this, &EvennessWindow::start);
    connect(action("mnuReset"), &QAction::triggered, this, &EvennessWindow::reset);
    for (int i = 0; i < 20; ++i) {
        // Each action is looked up under the name createMenus generated for it, so the format
        // strings here, there and in showChoices must stay identical.
        connect(menuAction(this, QStringLiteral("mnuEvenHanon%1").arg(i + 1).toLatin1().constData()), &QAction::triggered,
                this, [this, i] {
                    m_core.settings.hanon = i;
                    chosen(tr("The pattern"));
                });
    }
    for (int t : EvennessCore::kTempos) {
        connect(menuAction(this, QStringLiteral("mnuEvenTempo%1").arg(t).toLatin1().constData()), &QAction::triggered,
                this, [this, t] {
                    m_core.settings.notesPerSecond = t;
                    chosen(tr("The tempo"));
                });
    }
    for (int n : EvennessCore::kNoteCounts) {
        connect(menuAction(this, QStringLiteral("mnuEvenNotes%1").arg(n).toLatin1().constData()), &QAction::triggered,
                this, [this, n] {
                    m_core.settings.notesPerHand = n;
                    chosen(tr("The number of notes"));
                });
    }
    const std::pair<const char*, EvennessHands> hands[] = {
        {"mnuEvenLeft", EvennessHands::Left}, {"mnuEvenRight", EvennessHands::Right}, {"mnuEvenBoth", EvennessHands::Both}};
    for (const auto& [name, value] : hands) {
        // The copy named chosen shadows the member function, which is why the call below needs
        // this->.
        const EvennessHands chosen = value;
        connect(action(name), &QAction::triggered, this, [this, chosen] {
            m_core.settings.hands = chosen;
            this->chosen(tr("The choice of hands"));
        });
    }
    connect(action("mnuEvenClick"), &QAction::triggered, this, [this] {
        // The setting is flipped from its own value rather than read from the action; showChoices
        // then sets the mark to match.
        m_core.settings.click = !m_core.settings.click;
        chosen(tr("The click setting"));
    });
}

namespace {
const QString kPatternKey = QStringLiteral("evenness/pattern");
const QString kTempoKey = QStringLiteral("evenness/notesPerSecond");
const QString kHandsKey = QStringLiteral("evenness/hands");
const QString kNotesKey = QStringLiteral("evenness/notesPerHand");
const QString kClickKey = QStringLiteral("evenness/click");
// The order must follow EvennessHands: restoreChoices turns an index into the enum and chosen
// turns the enum back into an index.
const QString kHandNames[] = {QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("both")};
} // namespace

void EvennessWindow::restoreChoices()
{
    const ChoicesFile* stored = context().userSettings;
    // Without a user settings file, every choice keeps its default.
    if (!stored)
        return;
    // Only what the menus offer is taken: a value edited by hand or from another version leaves
    // that choice at its default.
    EvennessSettings& s = m_core.settings;
    bool ok = false;
    const int pattern = stored->value(kPatternKey).toInt(&ok);
    // Stored from 1, so a stored 5 becomes hanon 4; 0 or 21 is ignored.
    if (ok && pattern >= 1 && pattern <= 20)
        s.hanon = pattern - 1;
    const int tempo = stored->value(kTempoKey).toInt(&ok);
    if (ok && std::find(EvennessCore::kTempos.begin(), EvennessCore::kTempos.end(), tempo) != EvennessCore::kTempos.end())
        s.notesPerSecond = tempo;
    const int notes = stored->value(kNotesKey).toInt(&ok);
    if (ok && std::find(EvennessCore::kNoteCounts.begin(), EvennessCore::kNoteCounts.end(), notes) != EvennessCore::kNoteCounts.end())
        s.notesPerHand = notes;
    const QString hands = stored->value(kHandsKey).toString();
    for (int i = 0; i < 3; ++i) {
        // Only an exact, case-sensitive match is taken; any other text leaves the default.
        if (hands == kHandNames[i])
            s.hands = EvennessHands(i);
    }
    const QVariant click = stored->value(kClickKey);
    // Only the literal words true and false are accepted, even though toBool would also accept
    // values such as "1".
    if (click.isValid() && (click.toString() == QLatin1String("true") || click.toString() == QLatin1String("false")))
        s.click = click.toBool();
}

void EvennessWindow::chosen(const QString& what)
{
    // Written at once, so a program closed any way later still has them.
    const EvennessSettings& s = m_core.settings;
    // The pattern is saved counting from 1, matching the menu names and restoreChoices.
    rememberChoices(what, {{kPatternKey, s.hanon + 1},
                           {kTempoKey, s.notesPerSecond},
                           {kHandsKey, kHandNames[int(s.hands)]},
                           {kNotesKey, s.notesPerHand},
                           {kClickKey, s.click}});
    showChoices();
}

void EvennessWindow::showChoices()
{
    // One mark per choice, kept by hand as the other windows do.
    const EvennessSettings& s = m_core.settings;
    // Every entry is set, not just the new one, so each group ends with exactly the mark that
    // matches the current setting.
    for (int i = 0; i < 20; ++i)
        menuAction(this, QStringLiteral("mnuEvenHanon%1").arg(i + 1).toLatin1().constData())->setChecked(s.hanon == i);
    for (int t : EvennessCore::kTempos)
        menuAction(this, QStringLiteral("mnuEvenTempo%1").arg(t).toLatin1().constData())->setChecked(s.notesPerSecond == t);
    for (int n : EvennessCore::kNoteCounts)
        menuAction(this, QStringLiteral("mnuEvenNotes%1").arg(n).toLatin1().constData())->setChecked(s.notesPerHand == n);
    action("mnuEvenLeft")->setChecked(s.hands == EvennessHands::Left);
    action("mnuEvenRight")->setChecked(s.hands == EvennessHands::Right);
    action("mnuEvenBoth")->setChecked(s.hands == EvennessHands::Both);
    action("mnuEvenClick")->setChecked(s.click);
}

void EvennessWindow::start()
{
    if (!m_core.start()) {
        // A failure with no error text from the core is taken to mean the pattern is missing from
        // the database.
        showProblem(m_core.error().isEmpty() ? tr("This pattern is not in the exercise database.") : m_core.error());
        return;
    }
    m_startUs = monotonicMicroseconds();
    // Two clocks are kept: m_startUs on the steady clock for measuring onsets, m_startedAtMs in
    // wall time for the history row.
    m_startedAtMs = QDateTime::currentMSecsSinceEpoch();
    m_click.stop();
    m_startOnClick = false;
    if (m_core.runSettings().click) {
        // Every beat is a whole number of frames at 48 kHz for every tempo offered.
        ClickStream::Plan plan;
        plan.rate = 48000;
        // 48000/20 = 2400 frames, so the first click sounds 50 ms after the stream starts.
        // beatFrames is the beat in frames, rounded; a 125000 µs beat gives 6000. The accent falls
        // on each bar's first beat.
        plan.firstClickFrame = plan.rate / 20;
        plan.beatFrames = qint64(std::llround(m_core.beatUs() * plan.rate / 1e6));
        plan.accentEvery = EvennessCore::kBeatsPerBar;
        if (m_click.start(plan)) {
            m_startOnClick = true;
            // 2400 × 1000000 / 48000 = 50000 µs: the origin provisionally moves to the first
            // click, and tick replaces it once the stream reports its start.
            m_startUs += plan.firstClickFrame * 1000000 / plan.rate;  // until the stream says exactly
        } else {
            qInfo("Evenness: no click: %s", qUtf8Printable(m_click.error()));
        }
    }
    m_pianoPlayed = false;
    m_results->hide();
    m_results->clear();
    // The timer fires every quarter beat in milliseconds, never below 1; a 125000 µs beat gives 31
    // ms.
    m_beat.start(std::max(1, int(m_core.beatUs() / 1000 / 4)));
    renderRun();
}

void EvennessWindow::reset()
{
    m_beat.stop();
    m_click.stop();
    m_core.stop();
    m_view->clear();
    m_results->hide();
}

void EvennessWindow::tick()
{
    if (m_core.state() != EvennessCore::State::Running) {
        // A run the core has already ended, for example by its last note, stops the timer here.
        m_beat.stop();
        return;
    }
    if (m_startOnClick && m_click.streamStartUs() != 0) {
        // The first click's place on the audio clock: the run's time from there, notes already
        // played included.
        const qint64 exact = m_click.clickTimeUs(0);
        // Shifting by old origin minus exact origin re-measures every onset recorded so far from
        // the exact origin. For example, an estimate of 50 ms against an exact 62 ms shifts each
        // onset by −12 ms.
        m_core.shiftOnsets(m_startUs - exact);
        m_startUs = exact;
        m_startOnClick = false;
    }
    if (m_core.overdue(monotonicMicroseconds() - m_startUs)) {
        // Running out of time ends the run early with no reason given; finish decides whether it
        // really counts as cut short.
        finish(true);
        return;
    }
    renderRun();
}

void EvennessWindow::renderRun()
{
    const qint64 now = monotonicMicroseconds() - m_startUs;
    // Whole beats since the origin. The first bar, beats 0 to kBeatsPerBar − 1, is drawn as the
    // count-in.
    const int beats = int(double(now) / m_core.beatUs());
    std::array<EvennessView::Hand, 2> hands;
    for (Side side : {Side::Left, Side::Right}) {
        auto& hand = hands[std::size_t(side)];
        hand.inRun = m_core.handInRun(side);
        hand.pass = m_core.pattern(m_core.runSettings().hanon, side);
        hand.next = m_core.nextPosition(side);
        // Label1 shows the left hand's next finger and Label2 the right's; the label is blank when
        // the hand is not in the run or nextFinger gives 0.
        canvas()->setText(side == Side::Left ? QStringLiteral("Label1") : QStringLiteral("Label2"),
                          hand.inRun && m_core.nextFinger(side) ? QString::number(m_core.nextFinger(side)) : QString());
    }
    m_view->showRun(hands, beats % EvennessCore::kBeatsPerBar, EvennessCore::kBeatsPerBar,
                    beats < EvennessCore::kBeatsPerBar);
}

void EvennessWindow::fingerPlayed(Finger finger, std::optional<int> velocity, int delayMs)
{
    // The onset is now minus the delay the caller reports; a missing velocity is passed on as −1.
    note(finger, velocity.value_or(-1), monotonicMicroseconds() - qint64(delayMs) * 1000);
}

void EvennessWindow::fingerStruck(Finger finger, int velocity, int delayMs, qint64 struckUs)
{
    m_pianoPlayed = true;
    // The piano's own strike time is preferred when it gives one. Marking the piano as played lets
    // its loss end the run.
    note(finger, velocity, struckUs > 0 ? struckUs : monotonicMicroseconds() - qint64(delayMs) * 1000);
}

void EvennessWindow::note(Finger finger, int velocity, qint64 atUs)
{
    // A note the core refuses changes nothing. An accepted one either completes the run, which
    // ends normally, or redraws it.
    if (!m_core.play({finger.side, finger.number, atUs - m_startUs, velocity}))
        return;
    if (m_core.complete())
        finish(false);
    else
        renderRun();
}

void EvennessWindow::finish(bool endedEarly, const QString& why)
{
    // Both timers stop first, so no tick or click runs while the results are being built.
    m_beat.stop();
    m_click.stop();
    const Evenness::Results results = m_core.finish();
    // Out of time with every hand at the pattern's end (its last note missed, say) is a run played
    // to the end.
    endedEarly = endedEarly && m_core.cutShort(results);
    QStringList lines = Evenness::describe(results);
    if (!why.isEmpty())
        lines.prepend(why);
    else if (endedEarly)
        lines.prepend(tr("The run's time was up: these are the notes played."));
    // Kept before shown: what the pianist reads is on disk.
    if (m_keeper) {
        // The row is handed to the keeper before the log is written and before anything is shown.
        HistoryStore::RunRow run;
        run.exercise = ExerciseTable::evenness().id;
        run.name = context().settings.Pianist;
        run.startedAt = m_startedAtMs;
        // The core's interval is in microseconds and is stored in milliseconds.
        run.levelMs = int(m_core.intervalUs() / 1000);
        // A hand outside the run is recorded with 0 notes.
        run.leftCount = m_core.handInRun(Side::Left) ? m_core.runSettings().notesPerHand : 0;
        run.rightCount = m_core.handInRun(Side::Right) ? m_core.runSettings().notesPerHand : 0;
        run.hanon = m_core.runSettings().hanon + 1;
        m_keeper(run, m_core.keptRun(results, lines, endedEarly, QDateTime::currentMSecsSinceEpoch()));
    }
    // A log notice or a write failure each gets its own message, and neither stops the results
    // from being shown.
    const ResultsLog::Outcome logged = context().log.AppendLogEntry(m_core.logEntry(context().settings.UserName, results));
    if (!logged.notice.isEmpty())
        showProblem(logged.notice);
    if (!logged.ok)
        showProblem(tr("Velmora could not write to the results log\n\"%1\":\n%2").arg(context().log.path(), logged.error));
    canvas()->setText(QStringLiteral("Label1"), QString());
    canvas()->setText(QStringLiteral("Label2"), QString());
    m_view->showResults(results);
    m_results->setText(lines.join(QLatin1Char('\n')));
    m_results->show();
    // Showing the results label changes the layout, so the view and the text are placed again.
    place();
}

QString EvennessWindow::resultsText() const
{
    // Returns empty text whenever no results are on screen, such as during a run or after a reset.
    return m_results->isVisible() ? m_results->text() : QString();
}

bool EvennessWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A canvas resize relayouts the view but is not consumed; the checks below let it through.
    if (watched == canvas() && event->type() == QEvent::Resize)
        place();
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWidgetType())
        return false;
    // Keys belonging to another window, or arriving while this one is inactive, pass through
    // untouched.
    if (static_cast<QWidget*>(watched)->window() != this || !isActiveWindow())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const std::optional<Finger> finger = fingerForKey(key->nativeScanCode(), key->key(), key->modifiers());
    // Keys that map to no finger pass on, so shortcuts and menu keys still work.
    if (!finger)
        return false;
    // The press is the onset, as the window system stamped it; releases and held keys play nothing.
    if (type == QEvent::KeyPress && !key->isAutoRepeat()) {
        const qint64 stampMs = m_keyClock.toMonotonic(key->timestamp(), monotonicMilliseconds());
        const qint64 nowUs = monotonicMicroseconds();
        // The window system's stamp is converted to monotonic milliseconds, and the onset is now
        // minus the stamp's age. The min keeps a stamp that seems to lie in the future from dating
        // the note after its arrival.
        note(*finger, -1, std::min(nowUs, nowUs - (monotonicMilliseconds() - stampMs) * 1000));
    }
    // Every finger key is consumed, releases and repeats included, so none reaches other widgets.
    return true;
}

void EvennessWindow::resizeEvent(QResizeEvent* event)
{
    ExerciseWindow::resizeEvent(event);
    place();
}

void EvennessWindow::place()
{
    const QRectF c = canvas()->canvasRect();
    // During a run the view spans 94% of the canvas width across its lower 55%.
    const QRect below = QRectF(c.left() + c.width() * 0.03, c.top() + c.height() * 0.42, c.width() * 0.94,
                               c.height() * 0.55).toRect();
    if (m_results->isVisible()) {
        // Below the hand headings: the picture on the left, the words on the right.
        const QRect results = QRectF(c.left() + c.width() * 0.02, c.top() + c.height() * 0.24, c.width() * 0.96,
                                     c.height() * 0.74).toRect();
        // With results showing, the view takes the left 55% and the text starts at 56%, leaving a
        // 1% gap between them.
        m_view->setGeometry(results.adjusted(0, 0, -results.width() * 45 / 100, 0));
        m_results->setGeometry(results.adjusted(results.width() * 56 / 100, 0, 0, 0));
        QFont f = m_results->font();
        // The results text is sized to 1/52 of the canvas height, but never below 8 px.
        f.setPixelSize(std::max(8, int(c.height() / 52)));
        m_results->setFont(f);
    } else {
        m_view->setGeometry(below);
    }
    // Both widgets are raised above the canvas's own picture.
    m_view->raise();
    m_results->raise();
}
