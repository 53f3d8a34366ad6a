#include "windows/dialogs/CountDialog.h"

#include "kit/AccessibleText.h"

#include "settings/CountText.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <limits>

namespace {

struct CountForm {
    const char* objectName;
    const char* caption;
    const char* prompt;
    int first; // the list runs first, 2 * first, ... 10 * first
    int clientHeight;
    int labelLeft, labelWidth, labelHeight; // twips, all at top 360
    int comboLeft, comboWidth;              // twips, all at top 1080
};

const CountForm& form(CountKind kind)
{
    static const CountForm tasks{"frmNumRand",
                                 QT_TRANSLATE_NOOP("CountDialog", "Choose number of tasks"),
                                 QT_TRANSLATE_NOOP("CountDialog", "Choose number of tasks for each hand from list :"),
                                 10, 1890, 480, 1815, 495, 840, 735};
    static const CountForm sequences{"frmNumSeq",
                                     QT_TRANSLATE_NOOP("CountDialog", "Choose number of sequences"),
                                     QT_TRANSLATE_NOOP("CountDialog", "Choose number of sequences :"),
                                     4, 1905, 720, 1215, 375, 960, 615};
    static const CountForm memoryTasks{"frmNumSeqMem",
                                       QT_TRANSLATE_NOOP("CountDialog", "Choose number of memory tasks"),
                                       QT_TRANSLATE_NOOP("CountDialog", "Choose number of memory tasks :"),
                                       4, 1905, 720, 1335, 375, 960, 615};
    switch (kind) {
    case CountKind::Tasks:
        return tasks;
    case CountKind::Sequences:
        return sequences;
    case CountKind::MemoryTasks:
        break;
    }
    return memoryTasks;
}

constexpr int kListLength = 10;

} // namespace

CountDialog::CountDialog(CountKind kind, Module1& settings, QWidget* parent)
    : FixedDialog(Lifetime::OneShot, parent), m_kind(kind), m_settings(settings)
{
    const CountForm& f = form(kind);
    setObjectName(QLatin1String(f.objectName));
    setWindowTitle(tr(f.caption));
    setClientSizeTwips(3990, f.clientHeight);
    placeOnScreenTwips(2760, 3750);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setGeometry(twipsRect(2520, 360, 1215, 375));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    cancel->setGeometry(twipsRect(2520, 1080, 1215, 375));
    for (QPushButton* button : {ok, cancel}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("Combo1"));
    m_combo->setEditable(true);
    // A typed number is used as it is; it does not join the list.
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    // Typing "3" must give 3, not the list's "30" completed behind the cursor.
    m_combo->setCompleter(nullptr);
    for (int i = 1; i <= kListLength; ++i)
        m_combo->addItem(QString::number(i * f.first));
    m_combo->setCurrentIndex(-1);
    m_combo->setEditText(initialCountText(kind));
    // The height is the box's own, as a drop-down box's height follows its font.
    m_combo->setGeometry(px(f.comboLeft), px(1080), px(f.comboWidth), m_combo->sizeHint().height());

    auto* label = new QLabel(tr(f.prompt), this);
    label->setObjectName(QStringLiteral("Label1"));
    // The prompt names the box for a screen reader.
    label->setBuddy(m_combo);
    m_combo->setAccessibleDescription(tr("Type a number or choose one from the list"));
    describeOkButton(ok);
    describeCancelButton(cancel);
    label->setWordWrap(true);
    // The stand-in font is wider than the design's. The prompt may take the room up to the
    // buttons, so it wraps as little as it can; if it still reaches down to the box, the box moves
    // below it rather than sitting under its last line.
    constexpr int kGap = 8;
    const QRect promptRect = twipsRect(f.labelLeft, 360, f.labelWidth, f.labelHeight);
    const int promptWidth = std::max(promptRect.width(), ok->x() - kGap - promptRect.x());
    label->setGeometry(promptRect.x(), promptRect.y(), promptWidth,
                       std::max(promptRect.height(), label->heightForWidth(promptWidth)));
    if (label->geometry().bottom() + kGap >= m_combo->y())
        m_combo->move(m_combo->x(), label->geometry().bottom() + 1 + kGap);

    setTabOrder(ok, cancel);
    setTabOrder(cancel, m_combo);
    fitToContents();

    connect(ok, &QPushButton::clicked, this, &CountDialog::OKButton_Click);
    connect(cancel, &QPushButton::clicked, this, &CountDialog::CancelButton_Click);
}

void CountDialog::OKButton_Click()
{
    const std::optional<qint16> count = countFromText(m_combo->currentText());
    if (!count) {
        // The counts are 16-bit; a larger number would wrap into a nonsense count.
        QMessageBox::warning(this, windowTitle(),
                             tr("Please choose a number from %1 to %2.")
                                 .arg(std::numeric_limits<qint16>::min())
                                 .arg(std::numeric_limits<qint16>::max()));
        return;
    }
    storeCount(m_kind, m_settings, *count);
    finish(Accepted);
}

void CountDialog::CancelButton_Click()
{
    finish(Rejected);
}
