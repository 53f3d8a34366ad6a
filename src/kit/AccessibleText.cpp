/*
 * Sets the shared screen reader descriptions, translated in the AccessibleText context, on OK and
 * Cancel buttons and on groups of choices.
 */
#include "kit/AccessibleText.h"

#include <QAbstractButton>
#include <QCoreApplication>

void describeOkButton(QAbstractButton* button)
{
    button->setAccessibleDescription(QCoreApplication::translate("AccessibleText", "Keeps what is chosen and closes the dialog"));
}

void describeCancelButton(QAbstractButton* button)
{
    button->setAccessibleDescription(
        QCoreApplication::translate("AccessibleText", "Closes the dialog; what was chosen before stays"));
}

void describeChoices(const QList<QWidget*>& choices, const QString& question)
{
    // An empty list changes nothing.
    for (QWidget* choice : choices)
        choice->setAccessibleDescription(question);
}
