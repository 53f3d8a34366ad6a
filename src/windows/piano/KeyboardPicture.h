#pragma once

#include "cores/piano/HandPlacement.h"

#include <QWidget>

#include <map>

// A piano keyboard, C2 to C7 (wider when a placed key lies outside), with the placed keys marked
// by their finger numbers: the left hand in blue, the right in red.
class KeyboardPicture final : public QWidget {
    Q_OBJECT
public:
    explicit KeyboardPicture(QWidget* parent = nullptr);

    void setPlacement(const HandPlacement& placement);
    // Only some fingers placed (while a placement is being played in).
    void setFingers(const std::map<int, Finger>& fingers);
    const std::map<int, Finger>& fingers() const { return m_fingers; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitRange();
    void describe();

    std::map<int, Finger> m_fingers; // note -> finger
    int m_low = 36;
    int m_high = 96;
};
