#include "windows/user/NameDialog.h"

#include "kit/AccessibleText.h"

#include "cores/exercise/ExerciseCore.h"

#include "settings/Module1.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

NameDialog::NameDialog(Module1& settings, QWidget* parent)
    : FixedDialog(Lifetime::Kept, parent), m_settings(settings)
{
    setObjectName(QStringLiteral("frmLog"));
    setWindowTitle(tr("Enter your name to personify result log"));

    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("Text1"));
    QFont font = m_text->font();
    font.setPointSizeF(9.75);
    m_text->setFont(font);
    m_text->setMinimumWidth(px(3600));
    m_text->setAccessibleName(tr("Your name"));
    m_text->setAccessibleDescription(tr("Written with each result in the results log; left empty, the name is Anonymous"));

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    describeOkButton(ok);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(ok);
    // Room a long title needs goes to the right of the button.
    layout->addStretch();
    setTabOrder(m_text, ok);
    adjustSize();
    setFixedSize(size());
    centreOnScreen();
    fitToContents();

    connect(ok, &QPushButton::clicked, this, &NameDialog::OKButton_Click);
}

// Each time the dialog is shown or becomes active the name box takes the keys, even if OK had
// the focus when the dialog was last left.
void NameDialog::showEvent(QShowEvent* event)
{
    FixedDialog::showEvent(event);
    m_text->setFocus(Qt::OtherFocusReason);
}

void NameDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_text->setFocus(Qt::ActiveWindowFocusReason);
    FixedDialog::changeEvent(event);
}

void NameDialog::OKButton_Click()
{
    // Only an empty box is anonymous; a name of spaces is kept as typed.
    const QString name = m_text->text();
    // The name goes into the results log, whose entries stay in English whatever the language.
    m_settings.UserName = name.isEmpty() ? QStringLiteral("Anonymous") : name;
    // The history keeps it too, as the one line the runs are kept under; an empty box is
    // practice without a name there, not a pianist called "Anonymous".
    m_settings.Pianist = ExerciseCore::oneLineName(name);
    finish(Accepted);
    emit confirmed();
}
