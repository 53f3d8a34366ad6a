#include "kit/FixedDialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

FixedDialog::FixedDialog(Lifetime lifetime, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_lifetime(lifetime)
{
    if (m_lifetime == Lifetime::OneShot)
        setAttribute(Qt::WA_DeleteOnClose);
}

QRect FixedDialog::twipsRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

void FixedDialog::setClientSizeTwips(int width, int height)
{
    setFixedSize(px(width), px(height));
}

void FixedDialog::placeOnScreenTwips(int left, int top)
{
    // An explicit move also keeps QDialog from centring the dialog over its parent.
    move(screen()->geometry().topLeft() + QPoint(px(left), px(top)));
}

void FixedDialog::centreOnScreen()
{
    const QRect available = screen()->availableGeometry();
    move(available.center() - QPoint(width() / 2, height() / 2));
}

void FixedDialog::finish(int result)
{
    if (m_lifetime == Lifetime::OneShot) {
        done(result);
        return;
    }
    // Hiding also ends a running exec(), which then returns this result.
    setResult(result);
    hide();
}

void FixedDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FixedDialog::closeEvent(QCloseEvent* event)
{
    // Ends a running exec() as a rejection and hides the dialog.
    QDialog::closeEvent(event);
    if (m_lifetime == Lifetime::Kept && event->isAccepted())
        deleteLater();
}
