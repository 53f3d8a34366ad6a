#pragma once

#include "kit/FixedDialog.h"

#include <memory>

class QSvgRenderer;

// `Form2`: which key belongs to which finger, as a picture. Its close box destroys it; it has no
// other command. The random test shows it modal (exec), the other windows modeless (show).
class KeyLayoutWindow final : public FixedDialog {
    Q_OBJECT
public:
    explicit KeyLayoutWindow(QWidget* parent = nullptr);
    ~KeyLayoutWindow() override;

    // While a piano answers: its placed keys, in a strip below the computer keys' picture.
    void addPianoPlacement(QWidget* picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<QSvgRenderer> m_picture;
};
