#pragma once

#include "kit/FixedDialog.h"
#include "settings/CountKind.h"

#include <QString>
#include <QtGlobal>

class QComboBox;
class QLabel;
class QPushButton;
struct Module1;

// frmNumRand / frmNumSeq / frmNumSeqMem (for CountKind::Tasks, Sequences, MemoryTasks): how many
// tasks or sequences each hand gets. The box opens with initialCountText; OK converts the box text
// (countFromText) and stores it in both hands' settings (storeCount). A number outside the
// 16-bit range is refused with a message and the dialog stays open.
//
// Lifetime OneShot (see FixedDialog): create it with new on every opening, so it always shows its
// initial box text; OK, Cancel and the close box destroy it. Modal: exec(); modeless: show().
class CountDialog final : public FixedDialog {
    Q_OBJECT
public:
    CountDialog(CountKind kind, Module1& settings, QWidget* parent = nullptr);

private:
    void OKButton_Click();
    void CancelButton_Click();

    CountKind m_kind;
    Module1& m_settings;
    QComboBox* m_combo = nullptr;
};
