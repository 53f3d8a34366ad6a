#pragma once

#include "kit/FixedDialog.h"

class QLineEdit;
class QPushButton;
struct Module1;

// frmLog: the user's name for the results log. OK (or Enter) stores the typed text in UserName,
// "Anonymous" when the box is empty, and the history's pianist in Pianist (empty for an empty box), hides the dialog and emits confirmed(); the program answers
// by showing the random test window. There is no Cancel.
//
// Lifetime Kept (see FixedDialog): hidden after OK, so the typed name is still in the box next
// time; the close box destroys it and leaves UserName as it was. The program has one, made by
// ExerciseWindows::nameDialog() on first use and made afresh after its close box; the random and
// memory windows open it modal (exec), the sequential window modeless (show).
class NameDialog final : public FixedDialog {
    Q_OBJECT
public:
    explicit NameDialog(Module1& settings, QWidget* parent = nullptr);

signals:
    void confirmed();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void OKButton_Click();

    Module1& m_settings;
    QLineEdit* m_text = nullptr;
};
