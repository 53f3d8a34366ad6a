#pragma once

#include "dialogs/FixedDialog.h"

class QListWidget;
struct Module1;

// frmChoosePractice: the list of the twenty exercises. OK stores the selected exercise's index
// and hands its text to the window's name label through chosen(); with nothing selected the
// exercise in force stays. OK, Cancel and the close box destroy the dialog, so the next opening
// shows the list afresh, without a selection.
class ChoosePracticeDialog final : public FixedDialog {
    Q_OBJECT
public:
    ChoosePracticeDialog(Module1& settings, QWidget* parent = nullptr);

    QListWidget* list() const { return m_list; }

signals:
    void chosen(const QString& itemText);

private:
    void OKButton_Click();
    void CancelButton_Click();

    Module1& m_settings;
    QListWidget* m_list;
};
