#include "kit/ExerciseWindow.h"

#include "kit/ExerciseLabels.h"

#include "cores/exercise/ExerciseCore.h"
#include "cores/exercise/ExerciseTable.h"
#include "cores/exercise/ViewResults.h"
#include "kit/KeyFilter.h"
#include "kit/Resources.h"
#include "log/ResultsLog.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <utility>

#include <memory>

namespace {
QWidget* withResources(QWidget* parent)
{
    ensureResources();
    return parent;
}

// Calls back (later, once the event is done) when a watched object may have come into view or
// changed its size.
class SeenWatch final : public QObject {
public:
    SeenWatch(QObject* parent, std::function<void()> check) : QObject(parent), m_check(std::move(check)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Expose:
        case QEvent::Show:
        case QEvent::WindowStateChange:
        case QEvent::Resize:
            QMetaObject::invokeMethod(this, m_check, Qt::QueuedConnection);
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_check;
};

constexpr int kUnseenNoteMs = 20000;
} // namespace

ExerciseWindow::ExerciseWindow(WindowContext& context, WindowLinks& links, const QString& objectName,
                               const QString& exercise, QWidget* parent)
    : QMainWindow(withResources(parent)), m_context(context), m_links(links), m_exercise(exercise),
      m_canvas(new DesignCanvas(QStringLiteral(":/background.svg"), this))
{
    setObjectName(objectName);
    setWindowTitle(tr("Velmora"));
    setWindowIcon(QIcon(QStringLiteral(":/hand.svg")));
    setCentralWidget(m_canvas);
    // No control takes the focus: every key belongs to the exercise.
    m_canvas->setFocusPolicy(Qt::NoFocus);
    resize(DesignCanvas::kDesignSize);
}

ExerciseWindow::~ExerciseWindow() = default;

void ExerciseWindow::showPianist(const QString& name)
{
    if (!m_keptFor) {
        // In the menu bar's corner: a line that takes the menus' row, never the exercise's picture.
        m_keptFor = new QLabel(this);
        m_keptFor->setObjectName(QStringLiteral("keptFor"));
        m_keptFor->setContentsMargins(8, 0, 8, 0);
        m_keptFor->setTextFormat(Qt::PlainText);
        m_keptFor->setForegroundRole(QPalette::PlaceholderText);
        menuBar()->setCornerWidget(m_keptFor, Qt::TopRightCorner);
    }
    const QString text = name.isEmpty() ? tr("Kept without a name") : tr("Kept for %1").arg(name);
    // A long name is cut short here; the menus keep their room.
    const int room = 280;
    m_keptFor->setText(m_keptFor->fontMetrics().elidedText(text, Qt::ElideMiddle, room));
    m_keptFor->setToolTip(text);
    m_keptFor->setAccessibleName(tr("Whose practice the history keeps"));
    m_keptFor->setAccessibleDescription(text);
    m_keptFor->show();
    if (QAction* fold = action("mnuFoldUnnamed")) {
        QString shown = name;
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        fold->setText(name.isEmpty() ? tr("&Add unnamed practice to a name…") : tr("&Add unnamed practice to %1…").arg(shown));
        fold->setEnabled(!name.isEmpty());
    }
}

void ExerciseWindow::addLabels(const QList<LabelSpec>& labels)
{
    for (const LabelSpec& spec : labels)
        m_canvas->addLabel(spec);
    describeExerciseLabels(m_canvas);
}

void ExerciseWindow::attachCore(ExerciseCore* core)
{
    m_core = core;
    connect(core, &ExerciseCore::changed, this, &ExerciseWindow::render);
    connect(core, &ExerciseCore::soundStarting, this, [this] {
        // The sound blocks the event loop: show the state it follows before it plays.
        render();
        m_canvas->repaint();
    });
    connect(core, &ExerciseCore::logFailed, this, &ExerciseWindow::showProblem);
    m_keys = new KeyFilter(this, [this](Finger key, int delayMs) { fingerKey(key, false, delayMs); });
    render();
}

void ExerciseWindow::fingerKey(Finger finger, bool down, int delayMs)
{
    if (!down)
        m_core->keyReleased(finger.side, finger.number, std::nullopt, delayMs);
}

void ExerciseWindow::deliverPresses()
{
    m_keys->setPressHandler([this](Finger key, int delayMs) { fingerKey(key, true, delayMs); });
}

void ExerciseWindow::fingerLetGo(Finger, int)
{
}

void ExerciseWindow::fingerGone(Finger)
{
}

bool ExerciseWindow::isOnScreen() const
{
    const QWindow* surface = windowHandle();
    return isVisible() && !isMinimized() && surface && surface->isExposed();
}

void ExerciseWindow::notePlayedUnseen()
{
    ++m_unseenNotes;
    if (m_seenWatch)
        return;
    m_seenWatch = new SeenWatch(this, [this] { sayIfSeenAgain(); });
    // The window system tells the surface when it is mapped again; the widget hears of its state
    // (minimised or not) and the canvas of its size.
    if (QWindow* surface = windowHandle())
        surface->installEventFilter(m_seenWatch);
    installEventFilter(m_seenWatch);
    m_canvas->installEventFilter(m_seenWatch);
}

void ExerciseWindow::sayIfSeenAgain()
{
    if (m_unseenNote && m_unseenNote->isVisible())
        placeUnseenNote();
    if (m_unseenNotes == 0 || !isOnScreen())
        return;
    const int n = std::exchange(m_unseenNotes, 0);
    if (!m_unseenNote) {
        m_unseenNote = new QLabel(m_canvas);
        m_unseenNote->setObjectName(QStringLiteral("unseenNotesNote"));
        m_unseenNote->setWordWrap(true);
        m_unseenNote->setAlignment(Qt::AlignCenter);
        m_unseenNote->setMargin(6);
        m_unseenNote->setFrameShape(QFrame::Box);
        // The tooltip's colours: readable on the picture and in a high-contrast or dark theme.
        m_unseenNote->setAutoFillBackground(true);
        m_unseenNote->setBackgroundRole(QPalette::ToolTipBase);
        m_unseenNote->setForegroundRole(QPalette::ToolTipText);
        m_unseenNote->setAccessibleName(tr("Played while away"));
        m_unseenNote->setAccessibleDescription(
            tr("How many notes from the piano were played into this exercise while its window was minimised or hidden"));
        m_unseenNoteTimer = new QTimer(this);
        m_unseenNoteTimer->setSingleShot(true);
        connect(m_unseenNoteTimer, &QTimer::timeout, m_unseenNote, &QWidget::hide);
    }
    m_unseenNote->setText(n == 1 ? tr("%n piano note was played while this window was out of sight.", nullptr, n)
                                 : tr("%n piano notes were played while this window was out of sight.", nullptr, n));
    m_unseenNote->show();
    placeUnseenNote();
    m_unseenNoteTimer->start(kUnseenNoteMs);
}

void ExerciseWindow::placeUnseenNote()
{
    // At the foot of the picture, between the hands' scores, over as little as it can.
    const QRectF c = m_canvas->canvasRect();
    QFont font = m_unseenNote->font();
    font.setPixelSize(std::max(10, int(c.height() / 44)));
    m_unseenNote->setFont(font);
    const int width = int(c.width() * 0.32);
    const int height = m_unseenNote->heightForWidth(width);
    m_unseenNote->setGeometry(int(c.center().x() - width / 2.0), int(c.bottom() - c.height() * 0.02) - height, width,
                              height);
    m_unseenNote->raise();
}

void ExerciseWindow::fingerPlayed(Finger finger, std::optional<int> velocity, int delayMs)
{
    if (m_core)
        m_core->keyReleased(finger.side, finger.number, velocity, delayMs);
}

void ExerciseWindow::connectCommonCommands()
{
    if (m_core) {
        connect(action("mnuStart"), &QAction::triggered, this, [this] { m_core->Start(); });
        connect(action("mnuReset"), &QAction::triggered, this, [this] { m_core->Reset(); });
    }
    connect(action("mnuViewLog"), &QAction::triggered, this, &ExerciseWindow::viewResults);
    connect(action("mnuStatistics"), &QAction::triggered, this, [this] { m_links.showStatistics(); });
    connect(action("mnuFoldUnnamed"), &QAction::triggered, this, [this] { m_links.addUnnamedPractice(this); });
    for (const ExerciseKind& kind : ExerciseTable::all()) {
        if (!kind.menuItem || kind.id == m_exercise)
            continue;
        const QString id = kind.id;
        connect(action(kind.menuItem), &QAction::triggered, this, [this, id] { m_links.showExercise(id, this); });
    }
}

void ExerciseWindow::connectHelpCommands(bool keyLayoutModal)
{
    WindowLinks* links = &m_links;
    connect(action("mnuContents"), &QAction::triggered, this, [links] { links->showHelp(); });
    // "F1" in the Contents caption is only text; the key itself is this window's own shortcut.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setObjectName(QStringLiteral("helpShortcut"));
    f1->setAutoRepeat(false);
    connect(f1, &QShortcut::activated, this, [links] { links->showHelp(); });
    connect(action("mnuRaspored"), &QAction::triggered, this,
            [this, links, keyLayoutModal] {
                links->showKeyLayout(this, keyLayoutModal, keepVisibleRects(true), keepVisibleRects(false));
            });
    connect(action("mnuAbout"), &QAction::triggered, this, [this, links] { links->showAbout(this); });
}

QList<QRect> ExerciseWindow::keepVisibleRects(bool asked) const
{
    static const std::initializer_list<const char*> askedNames{"Label1", "Label2", "Label9", "Label11"};
    static const std::initializer_list<const char*> scoreNames{"lbllRezultat", "Label6", "lbllpoeni", "lbldRezultat",
                                                               "Label10", "lbldpoeni", "lblRezultat"};
    QList<QRect> rects;
    for (const char* name : asked ? askedNames : scoreNames) {
        if (const QLabel* label = m_canvas->label(QString::fromLatin1(name)))
            rects << QRect(label->mapToGlobal(QPoint(0, 0)), label->size());
    }
    return rects;
}

void ExerciseWindow::render()
{
    static const struct {
        Side side;
        const char* finger;
        const char* status;
        const char* points;
        const char* score;
    } names[] = {
        {Side::Left, "Label1", "Label9", "lbllpoeni", "lbllRezultat"},
        {Side::Right, "Label2", "Label11", "lbldpoeni", "lbldRezultat"},
    };
    for (const auto& n : names) {
        const HandView& view = m_core->view(n.side);
        m_canvas->setText(QString::fromLatin1(n.finger), view.finger);
        if (QLabel* finger = m_canvas->label(QString::fromLatin1(n.finger)))
            finger->setVisible(view.fingerVisible);
        m_canvas->setText(QString::fromLatin1(n.status), view.status);
        m_canvas->setText(QString::fromLatin1(n.points), view.points);
        m_canvas->setText(QString::fromLatin1(n.score), view.score);
    }
    m_canvas->setText(QStringLiteral("lblRezultat"), m_core->totalText());
}

void ExerciseWindow::showProblem(const QString& message)
{
    if (!m_problem) {
        m_problem = new QMessageBox(QMessageBox::Warning, tr("Velmora"), message, QMessageBox::Ok, this);
        m_problem->setObjectName(QStringLiteral("problemMessage"));
        m_problem->setAttribute(Qt::WA_DeleteOnClose);
        m_problem->setModal(false);
        // The keys stay with the exercise: the box must not take the focus from it.
        m_problem->setAttribute(Qt::WA_ShowWithoutActivating);
        m_problems.clear();
    }
    // A run's end can fail twice within milliseconds (the results log, then the history): the
    // second message must not hide the first, or the user never learns the result went unlogged.
    if (!m_problems.contains(message))
        m_problems.append(message);
    m_problem->setText(m_problems.join(QStringLiteral("\n\n")));
    m_problem->show();
    m_problem->raise();
}

void ExerciseWindow::viewResults()
{
    // The log the exercises write this session (beside the program or, where that cannot be
    // written, in the user's data folder) and the other place's, if results were kept there too.
    const ResultsLogs logs = resultsLogs(m_context.files, m_context.log.path());
    // The opener gives up after it has started, maybe long after: the window may be gone by then.
    const auto opened = std::make_shared<QString>();
    const ViewedLog viewed = ::viewResults(m_context.launcher, logs, [window = QPointer<ExerciseWindow>(this), opened] {
        if (window)
            window->showProblem(tr("No program on this desktop could open the results log. It is the file\n\"%1\"\n"
                                   "Open it with a text editor.")
                                    .arg(*opened));
    });
    *opened = QDir::toNativeSeparators(viewed.path);
    switch (viewed.outcome) {
    case ViewResultsOutcome::Opened:
        break;
    case ViewResultsOutcome::NothingYet:
        showProblem(tr("No results have been logged yet. The results log\n\"%1\"\nis written when an exercise ends.")
                        .arg(*opened));
        break;
    case ViewResultsOutcome::NoEditor:
        showProblem(tr("Velmora could not start a text editor to show the results log\n\"%1\".").arg(*opened));
        break;
    }
    if (!logs.other.isEmpty()) {
        // Results were kept in two places (the log beside the program could not be written for a
        // while): the editor shows one, so the other is named.
        showProblem(tr("Your results are in two files. This session's go to\n\"%1\"\nand earlier ones are also in\n"
                       "\"%2\".")
                        .arg(QDir::toNativeSeparators(logs.written), QDir::toNativeSeparators(logs.other)));
    }
}

void ExerciseWindow::rememberChoices(const QString& what, const ChoicesFile::Values& values)
{
    if (!m_context.userSettings)
        return;
    const QString problem = m_context.userSettings->store(what, values);
    if (!problem.isEmpty())
        showProblem(problem);
}

void ExerciseWindow::closeEvent(QCloseEvent* event)
{
    // Closing any exercise window ends the program, with every other window of it.
    event->accept();
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}
