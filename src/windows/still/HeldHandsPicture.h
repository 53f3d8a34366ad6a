#pragma once

#include <QObject>
#include <QPixmap>
#include <QWidget>

#include <array>

class DesignCanvas;
class StillCore;

// What each finger's task asks of it, drawn on the fingertips of the hands in the window's picture:
// holding (its key down, or still missing), lifted, striking, or free. Each fingertip is a small
// opaque widget that carries the picture under it, so a change repaints that fingertip alone and
// never the picture behind it.
class HeldHandsPicture final : public QObject {
    Q_OBJECT
public:
    HeldHandsPicture(const StillCore& core, DesignCanvas* canvas);

    enum class Look { Free, Held, Missing, Lifted, Striking };
    // What finger `finger` (1..5) of a hand (0 left) shows now.
    Look look(int side, int finger) const;

    // Repaints the fingertips whose look changed.
    void refresh();
    // After the canvas changed size: the fingertips move with the picture and take it again.
    void place();
    void setVisible(bool visible);
    bool isVisible() const { return m_visible; }

private:
    class Tip;
    const StillCore& m_core;
    DesignCanvas* m_canvas;
    std::array<std::array<Tip*, 5>, 2> m_tips{};
    bool m_visible = true;
    bool m_placing = false;
    bool m_placeAgain = false;
};
