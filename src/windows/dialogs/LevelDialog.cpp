#include "windows/dialogs/LevelDialog.h"

#include "cores/history/LevelRule.h"
#include "kit/AccessibleText.h"

#include <QPushButton>
#include <QRadioButton>

namespace {

// Each level's option, top to bottom in twips; the levels themselves (name and interval) are the
// random test's list, slowest first: five ticks take an answer from full to no points, 15 s for a
// beginner down to 2 s for a pro.
constexpr std::array<int, LevelDialog::OptionCount> kOptionTops{120, 600, 1080, 1560, 2040};
static_assert(Levels::kIntervals.size() == LevelDialog::OptionCount);

// "Intermediate": the exercise windows' own start-up pace.
constexpr std::size_t kInitialLevel = 2;

} // namespace

LevelDialog::LevelDialog(Kind kind, SetInterval target, QWidget* parent, std::optional<int> current)
    : FixedDialog(Lifetime::OneShot, parent), m_target(std::move(target))
{
    setObjectName(kind == Kind::Level ? QStringLiteral("frmLevel") : QStringLiteral("frmLevelMem"));
    setWindowTitle(tr("Select level for the test"));
    setClientSizeTwips(3630, 2715);
    centreOnScreen();

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setGeometry(twipsRect(2160, 120, 1215, 375));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    cancel->setGeometry(twipsRect(2160, 600, 1215, 375));
    for (QPushButton* button : {ok, cancel}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    QWidget* previous = cancel;
    setTabOrder(ok, cancel);
    for (std::size_t i = 0; i < OptionCount; ++i) {
        auto* option = new QRadioButton(Levels::name(Levels::kIntervals[i]), this);
        option->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        option->setGeometry(twipsRect(240, kOptionTops[i], 1215, 495));
        setTabOrder(previous, option);
        previous = option;
        m_options[i] = option;
    }
    m_options[current ? std::size_t(Levels::indexOf(*current)) : kInitialLevel]->setChecked(true);
    describeOkButton(ok);
    describeCancelButton(cancel);
    describeChoices(QList<QWidget*>(m_options.begin(), m_options.end()), windowTitle());
    fitToContents();

    connect(ok, &QPushButton::clicked, this, &LevelDialog::OKButton_Click);
    connect(cancel, &QPushButton::clicked, this, &LevelDialog::CancelButton_Click);
}

void LevelDialog::OKButton_Click()
{
    for (std::size_t i = 0; i < OptionCount; ++i) {
        if (m_options[i]->isChecked()) {
            if (m_target)
                m_target(Levels::kIntervals[i]);
            break;
        }
    }
    finish(Accepted);
}

void LevelDialog::CancelButton_Click()
{
    finish(Rejected);
}
