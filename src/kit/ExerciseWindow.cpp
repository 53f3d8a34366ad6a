#include "kit/ExerciseWindow.h"

#include "cores/exercise/ExerciseCore.h"
#include "cores/history/HistoryRecorder.h"
#include "cores/user/ViewResults.h"
#include "kit/KeyFilter.h"
#include "kit/PianoKeys.h"
#include "kit/Resources.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QShortcut>

namespace {
QWidget* withResources(QWidget* parent)
{
    ensureResources();
    return parent;
}
} // namespace

ExerciseWindow::ExerciseWindow(WindowContext& context, WindowLinks& links, const QString& objectName, QWidget* parent)
    : QMainWindow(withResources(parent)), m_context(context), m_links(links),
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

void ExerciseWindow::addLabels(const QList<LabelSpec>& labels)
{
    for (const LabelSpec& spec : labels)
        m_canvas->addLabel(spec);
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
    m_keys = new KeyFilter(this, [this](Finger key, int delayMs) { m_core->keyReleased(key.side, key.number, std::nullopt, delayMs); });
    if (m_context.piano)
        new PianoKeys(this, m_context.piano,
                      [this](Side side, int finger, int velocity, int delayMs) { m_core->keyReleased(side, finger, velocity, delayMs); });
    if (m_context.history) {
        core->setAnswerObserver(m_context.history);
        // Told once, by the window in front.
        connect(m_context.history, &HistoryRecorder::problem, this, [this](const QString& message) {
            if (isVisible())
                showProblem(message);
        });
    }
    render();
}

void ExerciseWindow::connectCommonCommands()
{
    connect(action("mnuStart"), &QAction::triggered, this, [this] { m_core->Start(); });
    connect(action("mnuReset"), &QAction::triggered, this, [this] { m_core->Reset(); });
    connect(action("mnuViewLog"), &QAction::triggered, this,
            [this] {
                const QString log = QDir::toNativeSeparators(viewedResultsLog(m_context.files));
                switch (viewResults(m_context.launcher, m_context.files)) {
                case ViewResultsOutcome::Opened:
                    break;
                case ViewResultsOutcome::NothingYet:
                    showProblem(tr("No results have been logged yet. The results log\n\"%1\"\nis written when an "
                                   "exercise ends.").arg(log));
                    break;
                case ViewResultsOutcome::NoEditor:
                    showProblem(tr("Velmora could not start a text editor to show the results log\n\"%1\".").arg(log));
                    break;
                }
            });
    connect(action("mnuStatistics"), &QAction::triggered, this, [this] { m_links.showStatistics(); });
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

void ExerciseWindow::closeEvent(QCloseEvent* event)
{
    // Closing any exercise window ends the program, with every other window of it.
    event->accept();
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}
