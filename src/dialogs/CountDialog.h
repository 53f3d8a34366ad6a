#pragma once

#include "dialogs/FixedDialog.h"

#include <QString>
#include <QtGlobal>

class QComboBox;
class QLabel;
class QPushButton;
struct Module1;

// frmNumRand / frmNumSeq / frmNumSeqMem: how many tasks or sequences each hand gets. OK converts
// the box text (countFromText) and stores it in both hands' settings. A number outside the
// 16-bit range is refused with a message and the dialog stays open.
//
// Lifetime OneShot (see FixedDialog): create it with new on every opening, so it always shows its
// initial box text; OK, Cancel and the close box destroy it. Modal: exec(); modeless: show().
class CountDialog final : public FixedDialog {
    Q_OBJECT
public:
    enum class Kind {
        Tasks,       // frmNumRand: LeftTaskCount, RightTaskCount
        Sequences,   // frmNumSeq: LeftSequenceCount, RightSequenceCount
        MemoryTasks, // frmNumSeqMem: the same two settings as Sequences
    };

    CountDialog(Kind kind, Module1& settings, QWidget* parent = nullptr);

    // The box text a new dialog of this kind shows ("20" or "8").
    static QString initialBoxText(Kind kind);
    // What a window's load copies into the settings: the number in a new dialog's box.
    static qint16 initialCount(Kind kind);
    // Both hands' settings of this kind, as OK stores them.
    static void storeCount(Kind kind, Module1& settings, qint16 count);

private:
    void OKButton_Click();
    void CancelButton_Click();

    Kind m_kind;
    Module1& m_settings;
    QComboBox* m_combo = nullptr;
};
