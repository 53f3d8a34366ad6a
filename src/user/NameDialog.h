#pragma once

#include "dialogs/FixedDialog.h"

class QLineEdit;
class QPushButton;
struct Module1;

// frmLog: the user's name for the results log. OK (or Enter) stores the typed text in UserName,
// "Anonymous" when the box is empty, hides the dialog and emits confirmed(); the owner answers
// by showing the random test window. There is no Cancel.
//
// Lifetime Kept (see FixedDialog): hidden after OK, so the typed name is still in the box next
// time; the close box destroys it and leaves UserName as it was. The owner keeps
//     QPointer<NameDialog> m_frmLog;
// and on each opening does
//     if (!m_frmLog) { m_frmLog = new NameDialog(settings, this);
//                      connect(m_frmLog, &NameDialog::confirmed, ...); }
//     m_frmLog->exec();   // or show() where the window opens it modeless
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
