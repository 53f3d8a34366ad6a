#include "windows/sequential/ChoosePracticeDialog.h"

#include "kit/AccessibleText.h"

#include "settings/Module1.h"
#include "cores/sequential/ExerciseCatalogue.h"

#include <QFontDatabase>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

ChoosePracticeDialog::ChoosePracticeDialog(Module1& settings, QWidget* parent)
    : FixedDialog(Lifetime::OneShot, parent), m_settings(settings), m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("frmChoosePractice"));
    setWindowTitle(tr("Choose your exercise"));

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    for (QPushButton* button : {ok, cancel}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    m_list->setObjectName(QStringLiteral("List1"));
    // The texts line the two hands' patterns up with blanks: a fixed-pitch face keeps them in columns.
    m_list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_list->addItems(exerciseListTexts());
    m_list->setCurrentRow(-1);
    m_list->clearSelection();
    m_list->setAccessibleName(windowTitle());
    m_list->setAccessibleDescription(tr("The Hanon exercises, each with its fingers: left hand, then right hand"));
    describeOkButton(ok);
    describeCancelButton(cancel);

    // The design's list is narrower than the texts in a fixed-pitch face; widen it and the dialog
    // for the widest row, the vertical scroll bar beside it and the frame, so that no row is cut
    // and no horizontal scroll bar is needed.
    const QRect listRect = twipsRect(240, 720, 4215, 2985);
    const int scrollBar = m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list->verticalScrollBar());
    const int textWidth = m_list->sizeHintForColumn(0) + scrollBar + 2 * m_list->frameWidth() + 8;
    const int extra = std::max(0, textWidth - listRect.width());
    m_list->setGeometry(listRect.adjusted(0, 0, extra, 0));
    ok->setGeometry(twipsRect(4680, 120, 1215, 375).translated(extra, 0));
    cancel->setGeometry(twipsRect(4680, 600, 1215, 375).translated(extra, 0));
    setFixedSize(px(6030) + extra, px(3945));
    placeOnScreenTwips(2760, 3750);

    setTabOrder(ok, cancel);
    setTabOrder(cancel, m_list);
    fitToContents();

    connect(ok, &QPushButton::clicked, this, &ChoosePracticeDialog::OKButton_Click);
    connect(cancel, &QPushButton::clicked, this, &ChoosePracticeDialog::CancelButton_Click);
}

void ChoosePracticeDialog::OKButton_Click()
{
    const int row = m_list->currentRow();
    if (row >= 0 && m_list->currentItem()->isSelected()) {
        m_settings.ExerciseIndex = static_cast<qint16>(row);
        emit chosen();
    }
    finish(Accepted);
}

void ChoosePracticeDialog::CancelButton_Click()
{
    finish(Rejected);
}
