#include "random/FormRand.h"

#include "app/Module1.h"
#include "dialogs/CountDialog.h"
#include "dialogs/FingerCombinationDialog.h"
#include "dialogs/LevelDialog.h"
#include "random/core/RandomCore.h"
#include "user/NameDialog.h"

#include <QAction>

namespace {

const QColor kTitleOrange(255, 192, 128);

QList<LabelSpec> randomLabels()
{
    return {
        {"Label7", QObject::tr("Random test"), 12, {5160, 6360, 1695, 255}, true, true, kTitleOrange},
        {"Label3", QObject::tr("left hand :"), 24, {2040, 600, 2175, 495}},
        {"Label1", QStringLiteral("L"), 48, {2640, 1320, 1215, 1095}},
        {"Label4", QObject::tr("right hand :"), 24, {7680, 600, 2655, 615}},
        {"Label2", QStringLiteral("R"), 48, {8400, 1320, 1095, 1095}},
        {"Label8", QObject::tr("Total score :"), 12, {5280, 120, 1455, 375}},
        {"lblRezultat", QStringLiteral("0"), 24, {5640, 600, 1215, 615}},
        {"Label5_0", QObject::tr("Left hand - score :"), 0, {2040, 7080, 1575, 255}, false},
        {"lbllRezultat", QStringLiteral("0"), 24, {1920, 7320, 1215, 615}, false},
        {"Label6", QStringLiteral("+"), 18, {3240, 7320, 255, 375}, false},
        {"lbllpoeni", QStringLiteral("5"), 24, {3480, 7320, 615, 495}, false},
        {"Label5_1", QObject::tr("Right hand - score :"), 0, {8400, 7080, 1815, 255}, false},
        {"lbldRezultat", QStringLiteral("0"), 24, {8400, 7320, 1095, 615}, false},
        {"Label10", QStringLiteral("+"), 18, {9600, 7320, 255, 375}, false},
        {"lbldpoeni", QStringLiteral("5"), 24, {9960, 7320, 615, 615}, false},
    };
}

} // namespace

FormRand::FormRand(AppContext& context, QWidget* parent)
    : ExerciseWindow(context, QStringLiteral("FormRand"), parent)
{
    // Start-up values of the shared settings.
    Module1& s = context.settings;
    s.LeftTaskCount = CountDialog::initialCount(CountDialog::Kind::Tasks);
    s.RightTaskCount = CountDialog::initialCount(CountDialog::Kind::Tasks);
    s.LeftFingerSpan = QStringLiteral("5");
    s.LeftFirstFinger = QStringLiteral("1");
    s.RightFingerSpan = QStringLiteral("5");
    s.RightFirstFinger = QStringLiteral("1");
    s.SoundFile = context.files.path(QStringLiteral("XYL.WAV"));

    addLabels(randomLabels());
    m_core = new RandomCore({context.settings, context.sound, context.log, context.timers}, context.random, this);
    createMenus();
    attachCore(m_core);
    connectCommonCommands();
    connectCommands();
}

FormRand::~FormRand() = default;

void FormRand::createMenus()
{
    using E = MenuEntry;
    const QString contents = tr("&Contents") + QString(12, QLatin1Char(' ')) + QStringLiteral("F1");
    buildMenuBar(this, {
        {"mnuTest", tr("&Test"), {}, E::None, {
            {"mnuStart", tr("&Start"), QKeySequence(Qt::Key_Delete)},
            {"mnuReset", tr("&Reset"), QKeySequence(Qt::Key_F12)},
            {"crta2", {}, {}, E::Separator},
            {"mnuRand", tr("Ra&ndom"), {}, E::Checked},
            // The other exercise windows come with their own work; until then they are shown disabled.
            {"mnuSeq", tr("Se&quential exercises"), {}, E::Disabled},
            {"mnuMem", tr("&Memory exercises"), {}, E::Disabled},
        }},
        {"mnuUse", tr("&User"), {}, E::None, {
            {"mnuUser", tr("&New")},
            {"mnuViewLog", tr("&View results")},
        }},
        {"mnuOptions", tr("&Options"), {}, E::None, {
            {"mnu3", tr("&Choose exercise"), {}, E::Disabled},
            {"mnuTask", tr("&Number of tasks")},
            {"mnu2", tr("N&umber of sequences"), {}, E::Disabled},
            {"mnuLevel", tr("&Level")},
            {"crta1", {}, {}, E::Separator},
            {"mnuLComb", tr("&Left hand combinations")},
            {"mnuRComb", tr("&Right Hand combinations")},
        }},
        {"mnuHelp", tr("&Help"), {}, E::None, {
            {"mnuContents", contents, {}, E::Disabled},
            {"mnuRaspored", tr("&Key dispositon"), {}, E::Disabled},
            {"mnuAbout", tr("About"), {}, E::Disabled},
        }},
    });
}

NameDialog* FormRand::nameDialog()
{
    if (!m_nameDialog) {
        m_nameDialog = new NameDialog(context().settings, this);
        connect(m_nameDialog, &NameDialog::confirmed, this, [this] {
            // Confirming the name brings the random test into view beside the window that asked.
            show();
            raise();
        });
    }
    return m_nameDialog;
}

void FormRand::showCombinations(bool left)
{
    QPointer<FingerCombinationDialog>& dialog = left ? m_leftCombinations : m_rightCombinations;
    if (!dialog) // the close box destroys it: the next opening starts afresh
        dialog = new FingerCombinationDialog(left ? Side::Left : Side::Right, context().settings, this);
    dialog->exec();
}

void FormRand::connectCommands()
{
    connect(action("mnuUser"), &QAction::triggered, this, [this] { nameDialog()->exec(); });
    connect(action("mnuTask"), &QAction::triggered, this, [this] {
        (new CountDialog(CountDialog::Kind::Tasks, context().settings, this))->exec();
    });
    connect(action("mnuLevel"), &QAction::triggered, this, [this] {
        (new LevelDialog(LevelDialog::Kind::Level, [this](int ms) { m_core->setTimerInterval(ms); }, this))->exec();
    });
    connect(action("mnuLComb"), &QAction::triggered, this, [this] { showCombinations(true); });
    connect(action("mnuRComb"), &QAction::triggered, this, [this] { showCombinations(false); });
}
