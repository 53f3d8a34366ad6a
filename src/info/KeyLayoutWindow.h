#pragma once

#include "dialogs/FixedDialog.h"

#include <QStringList>

#include <memory>

class QSvgRenderer;

// `Form2`: which key belongs to which finger, as a picture. Its close box destroys it; it has no
// other command. The random test shows it modal (exec), the other windows modeless (show).
class KeyLayoutWindow final : public FixedDialog {
    Q_OBJECT
public:
    explicit KeyLayoutWindow(QWidget* parent = nullptr);
    ~KeyLayoutWindow() override;

    // The left hand's letter keys as the picture names them, little finger first: the active
    // layout's names when the window was made.
    QStringList letterKeyNames() const { return m_names; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList m_names;
    std::unique_ptr<QSvgRenderer> m_picture;
};
