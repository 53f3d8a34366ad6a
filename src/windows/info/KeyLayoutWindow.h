#pragma once

#include "kit/FixedDialog.h"

#include <memory>

class QSvgRenderer;

// `Form2`: which key belongs to which finger, as a picture. Its close box, Esc or Enter destroy
// it; it has no other command. The random test shows it modal (exec), the other windows
// modeless (show).
class KeyLayoutWindow final : public FixedDialog {
    Q_OBJECT
public:
    explicit KeyLayoutWindow(QWidget* parent = nullptr);
    ~KeyLayoutWindow() override;

    // While a piano is chosen: its placed keys, in a strip below the computer keys' picture, under
    // `caption`.
    void addPianoPlacement(QWidget* picture, const QString& caption);
    // Without a piano: a line below the picture, so the caption's colon does not lead to nothing.

protected:
    void paintEvent(QPaintEvent* event) override;
    // Esc and Enter close it, as its close box does: it has no button to press.
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<QSvgRenderer> m_picture;
};
