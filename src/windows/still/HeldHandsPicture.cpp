#include "windows/still/HeldHandsPicture.h"

#include "cores/still/StillCore.h"

#include <QPainter>
#include <QPainterPath>

HeldHandsPicture::HeldHandsPicture(const StillCore& core, QWidget* parent) : QWidget(parent), m_core(core)
{
    setObjectName(QStringLiteral("heldHandsPicture"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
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

void HeldHandsPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal handWidth = width() / 2.0;
    const qreal h = height();
    // Finger lengths, thumb to little finger, as parts of the picture's height.
    static constexpr std::array<qreal, 5> lengths{0.42, 0.70, 0.78, 0.72, 0.56};
    static constexpr std::array<qreal, 5> rise{0.30, 0.08, 0.02, 0.08, 0.20};
    for (int side = 0; side < 2; ++side) {
        const qreal left = side * handWidth;
        const qreal fingerWidth = handWidth / 8.0;
        const qreal palmTop = h * 0.78;
        p.setPen(QPen(QColor(255, 255, 255, 120), 2));
        p.setBrush(QColor(255, 255, 255, 30));
        p.drawRoundedRect(QRectF(left + handWidth * 0.18, palmTop, handWidth * 0.64, h * 0.2), 12, 12);
        for (int finger = 1; finger <= 5; ++finger) {
            // The left hand has its little finger on the left, the right hand its thumb.
            const int slot = side == 0 ? 5 - finger : finger - 1;
            const qreal x = left + handWidth * 0.16 + slot * fingerWidth * 1.35;
            const qreal top = h * (rise[std::size_t(finger - 1)]);
            const qreal length = h * lengths[std::size_t(finger - 1)];
            const QRectF r(x, std::min(top, palmTop - length * 0.3), fingerWidth, palmTop - top + h * 0.05);
            QColor fill(255, 255, 255, 40);
            QColor edge(255, 255, 255, 140);
            Qt::PenStyle style = Qt::SolidLine;
            QString word;
            switch (look(side, finger)) {
            case Look::Free:
                break;
            case Look::Held:
                fill = QColor(40, 90, 200);
                edge = QColor(200, 220, 255);
                word = tr("held");
                break;
            case Look::Missing:
                fill = QColor(40, 90, 200, 60);
                edge = QColor(120, 170, 255);
                style = Qt::DashLine;
                word = tr("hold");
                break;
            case Look::Lifted:
                fill = QColor(200, 40, 40, 120);
                edge = QColor(255, 120, 120);
                style = Qt::DashLine;
                word = tr("lifted");
                break;
            case Look::Striking:
                fill = QColor(255, 160, 60);
                edge = QColor(255, 230, 200);
                word = tr("strike");
                break;
            }
            p.setPen(QPen(edge, 3, style));
            p.setBrush(fill);
            p.drawRoundedRect(r, fingerWidth / 2, fingerWidth / 2);
            QFont font = p.font();
            font.setPixelSize(std::max(10, int(fingerWidth * 0.5)));
            font.setBold(true);
            p.setFont(font);
            p.setPen(Qt::white);
            p.drawText(QRectF(r.left(), r.top() + fingerWidth * 0.2, r.width(), fingerWidth), Qt::AlignCenter,
                       QString::number(finger));
            if (!word.isEmpty()) {
                font.setPixelSize(std::max(8, int(fingerWidth * 0.28)));
                p.setFont(font);
                p.drawText(QRectF(r.left() - fingerWidth * 0.2, r.top() + fingerWidth * 1.2, r.width() + fingerWidth * 0.4,
                                  fingerWidth * 0.6),
                           Qt::AlignCenter, word);
            }
        }
    }
}
