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
#include <QEvent>

namespace {

QList<LabelSpec> stillLabels()
{
    return exerciseLabels({
        {"Label7", QObject::tr("Still fingers"), 12, {5160, 6600, 1695, 255}, true, true, kTitleOrange},
        {"Label9", QString(), 12, {1200, 2520, 4800, 255}, true, true},
        {"Label11", QString(), 12, {6960, 2520, 4800, 255}, true, true},
    });
}

// Where the hands are drawn, in twips of the design.
constexpr QRect kPictureTwips{1200, 2940, 10080, 3540};

} // namespace

StillWindow::StillWindow(WindowContext& context, WindowLinks& links, QWidget* parent)
    : ExerciseWindow(context, links, QStringLiteral("stillFingersWindow"), ExerciseTable::stillFingers().id, parent)
{
    addLabels(stillLabels());
    m_core = new StillCore({context.settings, context.sound, context.log, context.timers}, context.random,
                           [] { return monotonicMilliseconds(); }, this);
    m_picture = new HeldHandsPicture(*m_core, canvas());
    connect(m_core, &ExerciseCore::changed, m_picture, qOverload<>(&QWidget::update));
    connect(m_core, &StillCore::keyboardLimit, this, &ExerciseWindow::showProblem);
    createMenus();
    attachCore(m_core);
    deliverPresses();
    connectCommonCommands();
    connectHelpCommands(false);
    connectCommands();
    canvas()->installEventFilter(this);
    placePicture();
}

StillWindow::~StillWindow() = default;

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
    connect(action("mnuRand"), &QAction::triggered, this, [this] { links().showExercise(ExerciseTable::random().id, this); });
    connect(action("mnuSeq"), &QAction::triggered, this, [this] { links().showExercise(ExerciseTable::sequential().id, this); });
    connect(action("mnuMem"), &QAction::triggered, this, [this] { links().showExercise(ExerciseTable::memory().id, this); });
    connect(action("mnuUser"), &QAction::triggered, this, [this] { links().nameDialog()->exec(); });
    connect(action("mnuTask"), &QAction::triggered, this, [this] {
        (new CountDialog(CountKind::Tasks, context().settings, this))->exec();
    });
    connect(action("mnuLevel"), &QAction::triggered, this, [this] {
        (new LevelDialog(LevelDialog::Kind::Level, [this](int ms) { m_core->setTimerInterval(ms); }, this))->exec();
    });
    connect(action("mnuHeld"), &QAction::triggered, this, [this] {
        HeldFingersDialog dialog(m_core->options(), this);
        if (dialog.exec() == QDialog::Accepted)
            m_core->setOptions(dialog.options());
    });
}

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

bool StillWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == canvas() && event->type() == QEvent::Resize)
        placePicture();
    return ExerciseWindow::eventFilter(watched, event);
}

void StillWindow::placePicture()
{
    const QRectF canvasRect = canvas()->canvasRect();
    const qreal scale = canvas()->scale() / 15.0;
    m_picture->setGeometry(QRectF(canvasRect.left() + kPictureTwips.left() * scale, canvasRect.top() + kPictureTwips.top() * scale,
                                  kPictureTwips.width() * scale, kPictureTwips.height() * scale)
                               .toRect());
}
