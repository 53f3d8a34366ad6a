#pragma once

#include <QList>
#include <QString>

class QAbstractButton;
class QWidget;

// What a screen reader is told of the parts many dialogs share, in one wording for all.

// OK of a dialog that asks for something: it keeps the answer and closes the dialog.
void describeOkButton(QAbstractButton* button);
// Cancel: closes the dialog, and what was chosen before stays.
void describeCancelButton(QAbstractButton* button);
// The choices that answer one question (a column of options, a list): the question describes
// each of them.
void describeChoices(const QList<QWidget*>& choices, const QString& question);
