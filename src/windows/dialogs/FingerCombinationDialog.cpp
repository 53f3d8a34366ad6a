/*
 * Offers ten runs of adjacent fingers as radio buttons and, on OK, writes the checked run's span
 * and first finger into one hand's pair of Module1 strings. The constructor lays out every option
 * from the kCombinations table, so m_options[i] always matches table row i. OKButton_Click walks
 * that same table to turn the checked button back into numbers. m_hand, fixed at construction,
 * decides both the window's name and title and which pair of settings OK writes.
 */
#include "windows/dialogs/FingerCombinationDialog.h"

#include "kit/AccessibleText.h"

#include "settings/Module1.h"
#include "cores/exercise/Side.h"

#include <QPushButton>
#include <QRadioButton>

namespace {

// One option: its caption, the run length and lowest finger number it stands for, and its top-left
// corner. For example, "2,3,4" is span 3, first 2.
struct Combination {
    const char* caption;
    int span;
    int first;
    int left; // twips
    int top;  // twips
};

// In the order OK tests them; laid out in columns by span, two-finger runs on the left.
constexpr std::array<Combination, FingerCombinationDialog::OptionCount> kCombinations{{
    {QT_TRANSLATE_NOOP("FingerCombinationDialog", "1,2,3,4,5"), 5, 1, 4560, 1320},
    {QT_TRANSLATE_NOOP("FingerCombinationDialog", "1,2,3,4"), 4, 1, 3240, 960},
    {QT_TRANSLATE_NOOP("FingerCombinationDialog", "2,3,4,5"), 4, 2, 3240, 1680},
    {QT_TRANSLATE_NOOP("FingerCombinationDialog", "1,2,3"), 3, 1, 1920, 600},
    {QT_TRANSLATE_NOOP("FingerCombinationDialog", "2,3,4"), 3, 2, 1920, 1320},
    {QT_TRANSLATE_NOOP("FingerCombinationDialog", "3,4,5"), 3, 3, 1920, 2040},
    {QT_TRANSLATE_NOOP("FingerCombinationDialog", "1,2"), 2, 1, 600, 240},
    {QT_TRANSLATE_NOOP("FingerCombinationDialog", "2,3"), 2, 2, 600, 960},
    {QT_TRANSLATE_NOOP("FingerCombinationDialog", "3,4"), 2, 3, 600, 1680},
    {QT_TRANSLATE_NOOP("FingerCombinationDialog", "4,5"), 2, 4, 600, 2400},
}};

// Every option shares one size and both buttons share another, so only each option's corner varies
// from row to row.
constexpr int kOptionWidth = 1215;
constexpr int kOptionHeight = 495;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 375;

} // namespace

FingerCombinationDialog::FingerCombinationDialog(Side hand, Module1& settings, QWidget* parent)
    : FixedDialog(Lifetime::Kept, parent), m_hand(hand), m_settings(settings)
{
    // Any side other than Side::Left gets the right-hand name and title.
    const bool left = hand == Side::Left;
    setObjectName(left ? QStringLiteral("frmLkomb") : QStringLiteral("frmDkomb"));
    setWindowTitle(left ? tr("Left hand finger combinations") : tr("Right hand finger combinations"));
    setClientSizeTwips(6030, 3195);
    placeOnScreenTwips(2760, 3750);

    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("OKButton"));
    m_ok->setGeometry(twipsRect(3360, 2640, kButtonWidth, kButtonHeight));
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("CancelButton"));
    m_cancel->setGeometry(twipsRect(4680, 2640, kButtonWidth, kButtonHeight));
    // With both flags off, neither button becomes the dialog's default push button.
    for (QPushButton* button : {m_ok, m_cancel}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    describeOkButton(m_ok);
    describeCancelButton(m_cancel);
    // Builds the tab chain OK, Cancel, then the options in table order, each new option linked
    // after the previous one.
    QWidget* previous = m_cancel;
    setTabOrder(m_ok, m_cancel);
    for (std::size_t i = 0; i < kCombinations.size(); ++i) {
        const Combination& c = kCombinations[i];
        auto* option = new QRadioButton(tr(c.caption), this);
        option->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        option->setGeometry(twipsRect(c.left, c.top, kOptionWidth, kOptionHeight));
        setTabOrder(previous, option);
        previous = option;
        m_options[i] = option;
    }
    describeChoices(QList<QWidget*>(m_options.begin(), m_options.end()), windowTitle());
    // A newly built dialog always starts on the first row, the full five-finger run.
    m_options[0]->setChecked(true);
    fitToContents();

    connect(m_ok, &QPushButton::clicked, this, &FingerCombinationDialog::OKButton_Click);
    connect(m_cancel, &QPushButton::clicked, this, &FingerCombinationDialog::CancelButton_Click);
}

void FingerCombinationDialog::OKButton_Click()
{
    // These references bind straight to the hand's settings, so the loop writes in place. For
    // example, choosing "3,4" for the left hand sets LeftFingerSpan to "2" and LeftFirstFinger to
    // "3".
    QString& span = m_hand == Side::Left ? m_settings.LeftFingerSpan : m_settings.RightFingerSpan;
    QString& first = m_hand == Side::Left ? m_settings.LeftFirstFinger : m_settings.RightFirstFinger;
    // Radio buttons with the same parent are auto-exclusive, so at most one matches. If none were
    // checked, nothing would be written, but the dialog still accepts.
    for (std::size_t i = 0; i < kCombinations.size(); ++i) {
        if (m_options[i]->isChecked()) {
            span = QString::number(kCombinations[i].span);
            first = QString::number(kCombinations[i].first);
            break;
        }
    }
    finish(Accepted);
}

void FingerCombinationDialog::CancelButton_Click()
{
    // Leaves both settings as they were.
    finish(Rejected);
}
