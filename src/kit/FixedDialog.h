#pragma once

#include <QDialog>
#include <QRect>

// The common frame of the program's small dialogs: a fixed border without minimize or maximize
// buttons, geometry given in twips (15 twips to a pixel at 96 dpi), and no Esc key: none of them
// has a cancel button in the Windows sense, so Esc does nothing, as Enter does nothing unless a
// button is marked default.
//
// Two lifetimes:
// - Kept: OK and Cancel only hide the dialog, so it keeps what the user selected or typed for
//   the next showing. The title-bar close box destroys it (deleteLater once exec() or the event
//   in hand has returned). The owner holds it in a QPointer and creates it afresh when the
//   pointer has become null. Qt::WA_DeleteOnClose cannot serve here: exec() deletes a dialog
//   carrying it whenever exec() returns, also after a plain hide.
// - OneShot: Qt::WA_DeleteOnClose; OK, Cancel and the close box all end and destroy it. Create
//   it with new on each opening and either exec() it (it is gone when exec() returns) or show()
//   it modeless.
class FixedDialog : public QDialog {
    Q_OBJECT
public:
    enum class Lifetime { Kept, OneShot };

protected:
    FixedDialog(Lifetime lifetime, QWidget* parent);

    static constexpr int px(int twips) { return twips / 15; }
    static QRect twipsRect(int left, int top, int width, int height);

    void setClientSizeTwips(int width, int height);
    // The window's outer top-left corner, measured from the screen's top-left corner.
    void placeOnScreenTwips(int left, int top);
    void centreOnScreen();
    // Call once every control is placed. The design sizes were measured with a narrower face than
    // the one that stands in for it here: every control whose text needs more room than its design
    // size grows to fit, a control it would then overlap moves aside, the dialog grows to hold
    // them, and it is made wide enough that the window manager need not cut its title.
    void fitToContents();

public:
    // Moves the dialog, frame and all, within the screen's available area to where it covers as
    // little as it can of `first` (global rectangles), then of `then`, nearest to `centre` among
    // equals.
    void placeClearOf(const QList<QRect>& first, const QList<QRect>& then, QPoint centre);
    // That choice for a window of `frame` size (title bar and borders included) in `area`: the
    // top-left corner of its frame.
    static QPoint clearPlace(QSize frame, const QRect& area, const QList<QRect>& first, const QList<QRect>& then,
                             QPoint centre);

    // The width a title bar needs to show `title` whole: the text in a bold face, and room for the
    // window menu icon and the three buttons at the ends.
    static int titleBarWidth(const QWidget* window, const QString& title);

    // How the dialog ends after OK (Accepted) or Cancel (Rejected), by its lifetime.
    void finish(int result);

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Lifetime m_lifetime;
    bool m_centred = false;
};
