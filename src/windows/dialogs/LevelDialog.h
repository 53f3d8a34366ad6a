#pragma once

#include "kit/FixedDialog.h"

#include <array>
#include <functional>
#include <optional>

class QPushButton;
class QRadioButton;

// frmLevel / frmLevelMem: the pace of an exercise. OK hands the chosen level's timer interval to
// the target, which sets both pacing timers of the exercise it paces (the sequential window's
// frmLevel paces the random test); nothing is stored.
//
// Lifetime OneShot (see FixedDialog): create it with new on every opening, so it shows
// "Intermediate", or the level `current` when given one (the random test's level in force while
// "Adjust the level to me" moves it, so that OK does not undo the move); OK, Cancel and the close
// box destroy it. Modal:
//     (new LevelDialog(LevelDialog::Kind::Level, setInterval, this))->exec();
// modeless: the same with show().
class LevelDialog final : public FixedDialog {
    Q_OBJECT
public:
    enum class Kind {
        Level,    // frmLevel: the random test's timers, opened from the random and sequential windows
        LevelMem, // frmLevelMem: the memory test's timers
    };
    using SetInterval = std::function<void(int milliseconds)>;

    static constexpr int OptionCount = 5;

    LevelDialog(Kind kind, SetInterval target, QWidget* parent = nullptr, std::optional<int> current = std::nullopt);

private:
    void OKButton_Click();
    void CancelButton_Click();

    SetInterval m_target;
    std::array<QRadioButton*, OptionCount> m_options{};
};
