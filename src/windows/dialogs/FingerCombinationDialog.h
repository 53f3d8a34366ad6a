#pragma once

#include "cores/exercise/Side.h"
#include "kit/FixedDialog.h"

#include <array>

class QPushButton;
class QRadioButton;
struct Module1;

// frmLkomb / frmDkomb: the run of adjacent fingers the random test asks of one hand. OK writes
// the chosen run's span and first finger, as decimal text, into that hand's two settings.
//
// Lifetime Kept (see FixedDialog): OK and Cancel hide it, so the selection on screen survives,
// also a selection left with Cancel; the close box destroys it without writing. The owner keeps
//     QPointer<FingerCombinationDialog> m_leftCombinations;
// and on each opening does
//     if (!m_leftCombinations) m_leftCombinations = new FingerCombinationDialog(Side::Left, settings, this);
//     m_leftCombinations->exec();
// so a dialog closed by its close box comes back with Option1 ("1,2,3,4,5") selected.
class FingerCombinationDialog final : public FixedDialog {
    Q_OBJECT
public:
    static constexpr int OptionCount = 10;

    // Side::Left gives frmLkomb, Side::Right frmDkomb.
    FingerCombinationDialog(Side hand, Module1& settings, QWidget* parent = nullptr);

private:
    void OKButton_Click();
    void CancelButton_Click();

    Side m_hand;
    Module1& m_settings;
    std::array<QRadioButton*, OptionCount> m_options{};
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
