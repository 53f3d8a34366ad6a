#pragma once

#include <QWidget>

#include <array>

class StillCore;

// Both hands from above, each finger drawn as what its task asks of it: holding (its key down, or
// still missing), striking, or free. A lifted finger shows as missing, in the warning colour.
class HeldHandsPicture final : public QWidget {
    Q_OBJECT
public:
    HeldHandsPicture(const StillCore& core, QWidget* parent = nullptr);

    enum class Look { Free, Held, Missing, Lifted, Striking };
    // What finger `finger` (1..5) of a hand shows now.
    Look look(int side, int finger) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const StillCore& m_core;
};
