#pragma once

#include "kit/FixedDialog.h"

class QListWidget;
struct Module1;

// frmChoosePractice: the list of the twenty exercises. OK stores the selected exercise's index
// in ExerciseIndex and says so through chosen(); with nothing selected the
// exercise in force stays. OK, Cancel and the close box destroy the dialog, so the next opening
// shows the list afresh, without a selection.
class ChoosePracticeDialog final : public FixedDialog {
    Q_OBJECT
public:
    ChoosePracticeDialog(Module1& settings, QWidget* parent = nullptr);

    QListWidget* list() const { return m_list; }

signals:
    void chosen();

private:
    void OKButton_Click();
    void CancelButton_Click();

    Module1& m_settings;
    QListWidget* m_list;
};
