#include "windows/still/HeldHandsPicture.h"

#include "cores/still/StillCore.h"
#include "kit/DesignCanvas.h"

#include <QPainter>

namespace {

// The numbered fingertips of the background picture, in design pixels: thumb to little finger.
constexpr std::array<std::array<QPointF, 5>, 2> kTips{{
    {{{283.45, 341.4}, {257.14, 279.19}, {228.03, 264.42}, {198.09, 274.43}, {171.97, 301.4}}},
    {{{548.55, 341.4}, {574.86, 279.19}, {603.97, 264.42}, {633.91, 274.43}, {660.03, 301.4}}},
}};
constexpr qreal kTipBox = 30; // design pixels around each fingertip's centre

} // namespace

class HeldHandsPicture::Tip final : public QWidget {
public:
    Tip(int finger, QWidget* parent) : QWidget(parent), m_finger(finger)
    {
        // Everything it shows it paints itself, the picture under it included.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }
    void setBackground(const QPixmap& background)
    {
        // Every look is drawn here, once for this size: a change of look (a lift, the next finger
        // to strike) then only copies a picture, which keeps the key's answer on screen within a
        // millisecond. Drawing the antialiased ring and the number took a quarter of that.
        for (std::size_t i = 0; i < m_looks.size(); ++i) {
            QPixmap look = background;
            QPainter p(&look);
            drawMark(p, Look(i), QSizeF(background.deviceIndependentSize()));
            m_looks[i] = look;
        }
        update();
    }
    void setLook(Look look)
    {
        if (look == m_look)
            return;
        m_look = look;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawPixmap(0, 0, m_looks[std::size_t(m_look)]);
    }

private:
    void drawMark(QPainter& p, Look look, QSizeF size) const
    {
        QColor fill;
        QColor edge;
        Qt::PenStyle style = Qt::SolidLine;
        switch (look) {
        case Look::Free:
            return;
        case Look::Held:
            fill = QColor(40, 90, 200);
            edge = QColor(20, 50, 140);
            break;
        case Look::Missing:
            fill = QColor(40, 90, 200, 70);
            edge = QColor(40, 90, 200);
            style = Qt::DashLine;
            break;
        case Look::Lifted:
            fill = QColor(210, 40, 40, 110);
            edge = QColor(190, 20, 20);
            style = Qt::DashLine;
            break;
        case Look::Striking:
            fill = QColor(255, 150, 40);
            edge = QColor(200, 90, 0);
            break;
        }
        p.setRenderHint(QPainter::Antialiasing);
        const qreal w = size.width();
        const qreal ring = std::max(2.0, w * 0.08);
        p.setPen(QPen(edge, ring, style));
        p.setBrush(fill);
        p.drawEllipse(QRectF(ring, ring, w - 2 * ring, size.height() - 2 * ring));
        QFont font = this->font();
        font.setPixelSize(std::max(8, int(w * 0.45)));
        font.setBold(true);
        p.setFont(font);
        p.setPen(look == Look::Held || look == Look::Striking ? Qt::white : QColor(30, 30, 60));
        p.drawText(QRectF(QPointF(0, 0), size), Qt::AlignCenter, QString::number(m_finger));
    }

    static constexpr std::size_t kLooks = std::size_t(Look::Striking) + 1;
    int m_finger;
    Look m_look = Look::Free;
    std::array<QPixmap, kLooks> m_looks;
};

HeldHandsPicture::HeldHandsPicture(const StillCore& core, DesignCanvas* canvas)
    : QObject(canvas), m_core(core), m_canvas(canvas)
{
    setObjectName(QStringLiteral("heldHandsPicture"));
    for (int side = 0; side < 2; ++side) {
        for (int finger = 1; finger <= 5; ++finger) {
            auto* tip = new Tip(finger, canvas);
            tip->setObjectName(QStringLiteral("fingertip%1%2").arg(side == 0 ? QLatin1Char('L') : QLatin1Char('R')).arg(finger));
            m_tips[std::size_t(side)][std::size_t(finger - 1)] = tip;
        }
    }
}

HeldHandsPicture::Look HeldHandsPicture::look(int side, int finger) const
{
    const Side s = Side(side);
    const quint8 bit = quint8(1u << finger);
    if (m_core.hasEnded(s))
        return Look::Free;
    if (m_core.striking(s) == finger)
        return Look::Striking;
    if (!(m_core.heldMask(s) & bit))
        return Look::Free;
    if (m_core.downMask(s) & bit)
        return Look::Held;
    return m_core.wasLifted(s) ? Look::Lifted : Look::Missing;
}

void HeldHandsPicture::refresh()
{
    for (int side = 0; side < 2; ++side) {
        for (int finger = 1; finger <= 5; ++finger)
            m_tips[std::size_t(side)][std::size_t(finger - 1)]->setLook(look(side, finger));
    }
}

void HeldHandsPicture::place()
{
    // Drawing the canvas sends it the resize events still pending, which bring us here again: the
    // fingertips are then placed once more, at the size the canvas has now.
    if (m_placing) {
        m_placeAgain = true;
        return;
    }
    m_placing = true;
    do {
        m_placeAgain = false;
        const QRectF canvas = m_canvas->canvasRect();
        const qreal scale = m_canvas->scale();
        for (int side = 0; side < 2 && !m_placeAgain; ++side) {
            for (int finger = 1; finger <= 5 && !m_placeAgain; ++finger) {
                const QPointF centre = kTips[std::size_t(side)][std::size_t(finger - 1)];
                const QRect r = QRectF(canvas.left() + (centre.x() - kTipBox / 2) * scale,
                                       canvas.top() + (centre.y() - kTipBox / 2) * scale, kTipBox * scale, kTipBox * scale)
                                    .toAlignedRect();
                Tip* tip = m_tips[std::size_t(side)][std::size_t(finger - 1)];
                tip->setGeometry(r);
                // The picture under the fingertip, drawn by the canvas alone (no labels, no tips).
                QPixmap under(r.size() * m_canvas->devicePixelRatioF());
                under.setDevicePixelRatio(m_canvas->devicePixelRatioF());
                under.fill(m_canvas->palette().window().color());
                m_canvas->render(&under, QPoint(), QRegion(r), QWidget::DrawWindowBackground);
                tip->setBackground(under);
            }
        }
    } while (m_placeAgain);
    m_placing = false;
    refresh();
}

void HeldHandsPicture::setVisible(bool visible)
{
    m_visible = visible;
    for (const auto& hand : m_tips) {
        for (Tip* tip : hand)
            tip->setVisible(visible);
    }
}
