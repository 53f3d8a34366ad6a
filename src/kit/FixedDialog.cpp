#include "kit/FixedDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QStyle>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>
#include <cmath>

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
    m_centred = true;
    const QRect available = screen()->availableGeometry();
    move(available.center() - QPoint(width() / 2, height() / 2));
}

QPoint FixedDialog::clearPlace(QSize frame, const QRect& area, const QList<QRect>& first, const QList<QRect>& then,
                              QPoint centre)
{
    // A pixel of `first` covered weighs more than all of `then` could.
    constexpr qint64 kFirst = qint64(1) << 32;
    constexpr int kStep = 4;
    const int lastX = std::max(area.left(), area.right() + 1 - frame.width());
    const int lastY = std::max(area.top(), area.bottom() + 1 - frame.height());
    QPoint best = area.topLeft();
    qint64 bestCovered = -1, bestDistance = 0;
    // The corners of the area and every step between them; the last column and row exactly.
    for (int y = area.top();; y = std::min(y + kStep, lastY)) {
        for (int x = area.left();; x = std::min(x + kStep, lastX)) {
            const QRect here(QPoint(x, y), frame);
            qint64 covered = 0;
            for (const QRect& keep : first) {
                const QRect both = here.intersected(keep);
                covered += kFirst * both.width() * both.height();
            }
            for (const QRect& keep : then) {
                const QRect both = here.intersected(keep);
                covered += qint64(both.width()) * both.height();
            }
            const QPoint offset = here.center() - centre;
            const qint64 distance = qint64(offset.x()) * offset.x() + qint64(offset.y()) * offset.y();
            if (bestCovered < 0 || covered < bestCovered || (covered == bestCovered && distance < bestDistance)) {
                best = here.topLeft();
                bestCovered = covered;
                bestDistance = distance;
            }
            if (x == lastX)
                break;
        }
        if (y == lastY)
            break;
    }
    return best;
}

void FixedDialog::placeClearOf(const QList<QRect>& first, const QList<QRect>& then, QPoint centre)
{
    QScreen* on = QGuiApplication::screenAt(centre);
    if (!on)
        on = screen();
    const auto marginsOf = [](const QWidget* w) {
        const QRect outer = w->frameGeometry(), inner = w->geometry();
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                        outer.bottom() - inner.bottom());
    };
    // Before its first showing the window manager has not framed the dialog yet: it gets a title
    // bar like that of the window it opens from (a maximized window has no side borders, so a
    // pixel is allowed for them), or, failing that, a title bar and borders of a common size.
    QMargins frame(4, 28, 4, 4);
    if (isVisible()) {
        frame = marginsOf(this);
    } else if (const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr; owner && owner->isVisible()) {
        const QMargins m = marginsOf(owner);
        if (m.top() > 0)
            frame = QMargins(std::max(1, m.left()), m.top() + 1, std::max(1, m.right()), std::max(1, m.bottom()));
    }
    const QSize framed = size().grownBy(frame);
    const QPoint corner = clearPlace(framed, on->availableGeometry(), first, then, centre);
    move(corner);
    m_centred = false;
}

int FixedDialog::titleBarWidth(const QWidget* window, const QString& title)
{
    QFont bold = QApplication::font("QMdiSubWindowTitleBar");
    bold.setBold(true);
    const int text = QFontMetrics(bold).horizontalAdvance(title);
    // Icon, minimize, maximize and close boxes of a common title bar, and its margins.
    const int button = std::max(24, window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window));
    return text + 4 * button + 24;
}

namespace {

// Controls whose text sets their size; others (boxes, lists, pictures) keep their design size.
bool sizedByText(const QWidget* w)
{
    if (qobject_cast<const QAbstractButton*>(w))
        return true;
    const auto* label = qobject_cast<const QLabel*>(w);
    return label && !label->text().isEmpty();
}

QSize neededSize(const QWidget* w)
{
    const auto* label = qobject_cast<const QLabel*>(w);
    if (label && label->wordWrap()) {
        // Lines break between words only: a translation's long word ("Gedächtnisaufgaben") widens
        // the label rather than running out of it.
        qreal longest = 0;
        const QFontMetricsF fm(label->font());
        for (const QString& word : label->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            longest = std::max(longest, fm.horizontalAdvance(word));
        const QMargins m = label->contentsMargins();
        const int width = std::max(w->width(), int(std::ceil(longest)) + m.left() + m.right() + 2 * label->margin());
        return {width, std::max(w->height(), label->heightForWidth(width))};
    }
    const QSize hint = w->sizeHint();
    return {std::max(w->width(), hint.width()), std::max(w->height(), hint.height())};
}

} // namespace

void FixedDialog::fitToContents()
{
    constexpr int kGap = 6;
    // Sizes as shown: the style and fonts that apply once the dialog is polished.
    ensurePolished();
    QList<QWidget*> controls;
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isWindow())
            controls << w;
    }
    // The design size stays where everything fits in it with a small margin; a dialog only grows.
    const int rightMargin = kGap;
    const int bottomMargin = kGap;

    if (!layout()) {
        for (QWidget* grown : std::as_const(controls)) {
            if (!sizedByText(grown))
                continue;
            const QRect before = grown->geometry();
            grown->resize(neededSize(grown));
            const QRect after = grown->geometry();
            // What lay to the right of it on the same rows moves right, with all that lies beyond.
            for (QWidget* other : std::as_const(controls)) {
                const QRect o = other->geometry();
                if (other == grown || o.left() <= before.right() || !after.intersects(o))
                    continue;
                const int shift = after.right() + kGap - o.left() + 1;
                const int from = o.left();
                for (QWidget* beyond : std::as_const(controls)) {
                    if (beyond->x() >= from)
                        beyond->move(beyond->x() + shift, beyond->y());
                }
            }
        }
    }

    int right = 0, bottom = 0;
    for (const QWidget* w : std::as_const(controls)) {
        right = std::max(right, w->geometry().right() + 1);
        bottom = std::max(bottom, w->geometry().bottom() + 1);
    }
    const int wide = std::max({width(), right + rightMargin, titleBarWidth(this, windowTitle())});
    const int high = std::max(height(), bottom + bottomMargin);
    setFixedSize(wide, high);
    if (m_centred)
        centreOnScreen();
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
