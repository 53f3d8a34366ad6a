/*
 * Builds the still-fingers exercise window: fixed labels, a hands picture driven by a StillCore,
 * menus, and a results panel that covers the picture when a run ends. Computer-key and piano
 * presses go to the core with their source and delay. The core's changed signal redraws the
 * picture, and runFinished starts a read of the history on a separate thread. The held-fingers
 * choice is loaded from the user settings file at construction and written back each time the
 * dialog is accepted. The reader posts its result through the event loop, and the destructor waits
 * for it.
 */
#include "windows/still/StillWindow.h"

#include "cores/exercise/ExerciseTable.h"
#include "cores/still/StillCore.h"
#include "kit/ExerciseLabels.h"
#include "platform/MonotonicClock.h"
#include "windows/dialogs/CountDialog.h"
#include "windows/dialogs/LevelDialog.h"
#include "windows/still/HeldFingersDialog.h"
#include "windows/still/HeldHandsPicture.h"

#include <QAction>
#include <QLabel>
#include <QEvent>

#include <cmath>
#include <utility>

namespace {

// Gives each fixed label its object name, text, point size and rectangle in design twips. Label9
// and Label11 start empty, and only the legend is smaller and aligned to the top centre.
QList<LabelSpec> stillLabels()
{
    return exerciseLabels({
        {"Label7", QObject::tr("Still fingers"), 12, {5160, 6600, 1695, 255}, true, true, kTitleOrange},
        // Wide enough for every message a hand gives, so none makes its label grow.
        {"Label9", QString(), 12, {600, 2460, 5520, 375}, true, true},
        {"Label11", QString(), 12, {6600, 2460, 5520, 375}, true, true},
        {"legend", QObject::tr("Blue: hold down (dashed: not yet down). Orange: strike. Red: lifted."), 9, {3000, 6900, 6480, 255}, true, false, {}, Qt::AlignHCenter | Qt::AlignTop},
    });
}

// Where the results are shown at a run's end, over the hands, in twips of the design.
constexpr QRect kPictureTwips{1200, 2940, 10080, 3540};

} // namespace

// Later steps rely on this order. The core exists before the picture that takes it by reference
// and before every connect to it. The menus exist before connectCommands looks up their actions by
// name. The held choice is restored before the first placing.
StillWindow::StillWindow(WindowContext& context, WindowLinks& links, QString historyPath, QWidget* parent)
    : ExerciseWindow(context, links, QStringLiteral("stillFingersWindow"), ExerciseTable::stillFingers().id, parent),
      m_historyPath(std::move(historyPath))
{
    addLabels(stillLabels());
    // The core is parented to the window, so Qt deletes it with the window. Its clock is a lambda
    // over the monotonic millisecond counter.
    m_core = new StillCore({context.settings, context.sound, context.log, context.timers}, context.random,
                           [] { return monotonicMilliseconds(); }, this);
    m_picture = new HeldHandsPicture(*m_core, canvas());
    connect(m_core, &ExerciseCore::changed, m_picture, &HeldHandsPicture::refresh);
    connect(m_core, &StillCore::keyboardLimit, this, &ExerciseWindow::showProblem);
    // Results panel on the canvas: rich text, white on a translucent dark background, hidden until
    // a finished run's results are read.
    m_results = new QLabel(canvas());
    m_results->setObjectName(QStringLiteral("stillResults"));
    m_results->setTextFormat(Qt::RichText);
    m_results->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_results->setWordWrap(true);
    m_results->setStyleSheet(QStringLiteral("QLabel { color: white; background: rgba(0, 0, 40, 170); padding: 8px; }"));
    m_results->hide();
    connect(m_core, &StillCore::runFinished, this, &StillWindow::readResults);
    createMenus();
    attachCore(m_core);
    deliverPresses();
    connectCommonCommands();
    connectHelpCommands(false);
    connectCommands();
    // Filtering the canvas's events lets a resize re-place the results panel.
    canvas()->installEventFilter(this);
    canvas()->setAccessibleText(QStringLiteral("legend"), tr("Legend"),
                                tr("What the marks on the fingertips mean"));
    restoreHeld();
    placePicture();
}

namespace {
const QString kChoiceKey = QStringLiteral("stillFingers/held");
const QString kFingersKeys[] = {QStringLiteral("stillFingers/leftHeld"), QStringLiteral("stillFingers/rightHeld")};
// Both restoreHeld and rememberHeld go through this table, so a choice missing from it is neither
// read nor written.
const std::pair<HeldChoice, QString> kChoiceNames[] = {
    {HeldChoice::Neighbours, QStringLiteral("neighbours")},
    {HeldChoice::AllOthers, QStringLiteral("allOthers")},
    {HeldChoice::Chosen, QStringLiteral("chosen")},
};
} // namespace

// Starts from the core's current options and overwrites only what the file holds. A choice name
// that matches no entry leaves the choice unchanged, and a hand with no key keeps its fingers.
void StillWindow::restoreHeld()
{
    const ChoicesFile* stored = context().userSettings;
    if (!stored)
        return;
    StillOptions options = m_core->options();
    const QString choice = stored->value(kChoiceKey).toString();
    for (const auto& [value, name] : kChoiceNames) {
        if (choice == name)
            options.choice = value;
    }
    for (int side = 0; side < 2; ++side) {
        if (!stored->contains(kFingersKeys[side]))
            continue;
        QList<int> fingers;
        // Each comma-separated part is trimmed and read as an integer, and anything outside 1 to 5
        // is dropped, so "2, 4,x,7" gives {2, 4}. A stored empty string gives an empty list, and
        // repeats are kept.
        for (const QString& part : stored->value(kFingersKeys[side]).toString().split(QLatin1Char(','))) {
            bool ok = false;
            const int finger = part.trimmed().toInt(&ok);
            if (ok && finger >= 1 && finger <= 5)
                fingers << finger;
        }
        options.chosen[std::size_t(side)] = fingers; // the core takes a usable set or falls back
    }
    m_core->setOptions(options);
}

// Joins each hand's fingers with commas: {1, 3} becomes "1,3" and an empty list becomes an empty
// string.
void StillWindow::rememberHeld()
{
    const StillOptions& options = m_core->options();
    ChoicesFile::Values values;
    for (const auto& [value, name] : kChoiceNames) {
        if (options.choice == value)
            values.append({kChoiceKey, name});
    }
    for (int side = 0; side < 2; ++side) {
        QStringList fingers;
        for (int f : options.chosen[std::size_t(side)])
            fingers << QString::number(f);
        values.append({kFingersKeys[side], fingers.join(QLatin1Char(','))});
    }
    // The wording passed here is what the problem message names when the file cannot be written.
    rememberChoices(tr("The setting of held fingers"), values);
}

// m_reader is a QPointer that reads null once the finished thread is deleted, so the wait happens
// only while a read is under way.
StillWindow::~StillWindow()
{
    // The reader posts its result to this window: it must be done before the window goes.
    if (m_reader)
        m_reader->wait();
}

void StillWindow::createMenus()
{
    using E = MenuEntry;
    buildMenuBar(this, {
        testMenu("crta2", {
            {"mnuRand", tr("Ra&ndom exercises")},
            {"mnuSeq", tr("Se&quential exercises")},
            {"mnuMem", tr("&Memory exercises")},
        }),
        userMenu(),
        {"mnuOptions", tr("&Options"), {}, E::None, QList<MenuEntry>{
            {"mnuHeld", tr("&Held fingers…")},
            {"mnuTask", tr("&Number of tasks")},
            {"mnuLevel", tr("&Level")},
        } + pianoMenuEntries(context().piano != nullptr)},
        helpMenu(12),
    });
}

void StillWindow::connectCommands()
{
    const std::pair<const char*, const ExerciseKind*> switches[] = {
        {"mnuRand", &ExerciseTable::random()}, {"mnuSeq", &ExerciseTable::sequential()}, {"mnuMem", &ExerciseTable::memory()}};
    for (const auto& [item, kind] : switches)
        connect(action(item), &QAction::triggered, this, [this, id = kind->id] { links().showExercise(id, this); });
    connect(action("mnuUser"), &QAction::triggered, this, [this] { links().nameDialog()->exec(); });
    connect(action("mnuTask"), &QAction::triggered, this, [this] {
        (new CountDialog(CountKind::Tasks, context().settings, this))->exec();
    });
    connect(action("mnuLevel"), &QAction::triggered, this, [this] {
        (new LevelDialog(LevelDialog::Kind::Level, [this](int ms) { m_core->setTimerInterval(ms); }, this))->exec();
    });
    // Start puts the hands picture back in place of the last run's results.
    connect(action("mnuStart"), &QAction::triggered, this, [this] {
        m_results->hide();
        m_picture->setVisible(true);
    });
    connect(action("mnuHeld"), &QAction::triggered, this, [this] {
        HeldFingersDialog dialog(m_core->options(), this);
        if (dialog.exec() == QDialog::Accepted) {
            // Options are applied before rememberHeld, which reads them back from the core and so
            // saves what the core kept. A rejected dialog changes nothing.
            m_core->setOptions(dialog.options());
            rememberHeld();
        }
    });
}

// Keys from the computer keyboard carry no velocity; piano presses below pass theirs on.
void StillWindow::fingerKey(Finger finger, bool down, int delayMs)
{
    if (down)
        m_core->keyDown(finger.side, finger.number, KeySource::ComputerKey, std::nullopt, delayMs);
    else
        m_core->keyUp(finger.side, finger.number, KeySource::ComputerKey, delayMs);
}

void StillWindow::fingerPlayed(Finger finger, std::optional<int> velocity, int delayMs)
{
    m_core->keyDown(finger.side, finger.number, KeySource::Piano, velocity, delayMs);
}

void StillWindow::fingerLetGo(Finger finger, int delayMs)
{
    m_core->keyUp(finger.side, finger.number, KeySource::Piano, delayMs);
}

void StillWindow::fingerGone(Finger finger)
{
    m_core->keyGone(finger.side, finger.number);
}

bool StillWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == canvas() && event->type() == QEvent::Resize)
        placePicture();
    return ExerciseWindow::eventFilter(watched, event);
}

// Divides the canvas scale by 15 to get pixels per twip, then offsets by the canvas rectangle's
// corner. At scale 1 with the corner at (0, 0), the left edge of 1200 twips becomes 80 px and the
// top of 2940 becomes 196 px. The size of 10080 by 3540 becomes 672 by 236 px.
void StillWindow::placePicture()
{
    const QRectF canvasRect = canvas()->canvasRect();
    const qreal scale = canvas()->scale() / 15.0;
    const QRect r = QRectF(canvasRect.left() + kPictureTwips.left() * scale, canvasRect.top() + kPictureTwips.top() * scale,
                           kPictureTwips.width() * scale, kPictureTwips.height() * scale)
                        .toRect();
    m_picture->place();
    m_results->setGeometry(r);
}

// Returns when there is no history path, or while an earlier reader still exists; a run ending
// during a read then gets no results shown.
void StillWindow::readResults()
{
    if (m_historyPath.isEmpty() || m_reader)
        return;
    HistoryStore::Filter filter;
    filter.name = m_core->runName();
    filter.exercise = ExerciseTable::stillFingers().id;
    filter.lastRunOnly = true;
    // Never on the UI thread: the random test's history may hold many thousands of answers.
    m_reader = QThread::create([this, path = m_historyPath, filter] {
        HistoryStore store(path, HistoryStore::Access::ReadOnly);
        Ties::Result ties;
        // A history that fails to open becomes a failed result carrying the store's error.
        if (const HistoryStore::Outcome opened = store.open(); !opened.ok) {
            ties.ok = false;
            ties.error = opened.error;
        } else {
            ties = Ties::compute(store, filter);
        }
        // The queued call runs showResults in the window's thread, not the reader's.
        QMetaObject::invokeMethod(this, [this, ties] { showResults(ties); }, Qt::QueuedConnection);
    });
    // The finished thread deletes itself, and the QPointer going null lets the next run start a
    // read.
    connect(m_reader, &QThread::finished, m_reader, &QObject::deleteLater);
    m_reader->start();
}

void StillWindow::showResults(const Ties::Result& ties)
{
    // A failed read is only reported; the picture stays shown.
    if (!ties.ok) {
        showProblem(tr("The results of this run could not be read from the history of answers:\n%1").arg(ties.error));
        return;
    }
    // Medians of whole milliseconds fall on halves between two middle times: shown as they are.
    const auto number = [](double v) { return QString::number(v, 'f', v == std::trunc(v) ? 0 : 1); };
    // Whole values print with no decimals and others with one: 152.0 gives "152" and 152.5 gives
    // "152.5". A missing median prints as a dash.
    const auto ms = [&](const std::optional<double>& v) { return v ? tr("%1 ms").arg(number(*v)) : QStringLiteral("–"); };
    QString html = QStringLiteral("<p><b>%1</b></p><table cellspacing=0 cellpadding=4 align=center>")
                       .arg((ties.tasks == 1 ? tr("This run: 1 task.") : tr("This run: %1 tasks.").arg(ties.tasks))
                            + QLatin1Char(' ')
                            + tr("The tie is how much slower a finger strikes while the others hold than in this run's "
                                 "free tasks (nothing held, timed the same way); a negative tie: faster with the others "
                                 "held. In bold where it is larger than its noise (two standard errors)."));
    html += QStringLiteral("<tr><th>%1</th><th>%2</th><th>%3</th><th>%4</th><th>%5</th><th>%6</th></tr>")
                .arg(tr("Hand"), tr("Finger"), tr("Median, others held"), tr("Median, nothing held"), tr("Tie"),
                     tr("Lifts per 100 tasks held"));
    for (int hand = 0; hand < 2; ++hand) {
        for (int finger = 1; finger <= 5; ++finger) {
            const Ties::FingerTie& t = ties.fingers[std::size_t(hand)][std::size_t(finger - 1)];
            // A finger with no held strikes and no tasks in which it held is left out of the
            // table.
            if (t.heldStrikes == 0 && t.tasksHolding == 0)
                continue;
            // A tie of zero or more gets a plus sign: 12 gives "+12 ms" and -3.5 gives "-3.5 ms".
            QString tie = t.tieMs ? (*t.tieMs >= 0 ? QStringLiteral("+") : QString()) + tr("%1 ms").arg(number(*t.tieMs))
                                  : QStringLiteral("–");
            // A finding is shown bold without its noise. Otherwise the noise is rounded to whole
            // milliseconds, so 7.6 shows as (±8).
            if (t.finding)
                tie = QStringLiteral("<b>") + tie + QStringLiteral("</b>");
            else if (t.tieMs && t.noiseMs)
                tie += QStringLiteral(" (±%1)").arg(number(std::round(*t.noiseMs)));
            const QString lifts = t.liftsPer100 ? QString::number(*t.liftsPer100, 'f', 1) : QStringLiteral("–");
            html += QStringLiteral("<tr><td>%1</td><td align=center>%2</td><td align=right>%3</td><td align=right>%4</td>"
                                   "<td align=right>%5</td><td align=right>%6</td></tr>")
                        .arg(hand == 0 ? tr("left") : tr("right"))
                        .arg(finger)
                        .arg(ms(t.heldMedianMs), ms(t.freeMedianMs), tie, lifts);
        }
    }
    html += QStringLiteral("</table>");
    m_results->setText(html);
    // The picture is hidden and the panel raised until the next Start swaps them back.
    m_picture->setVisible(false);
    m_results->show();
    m_results->raise();
}
