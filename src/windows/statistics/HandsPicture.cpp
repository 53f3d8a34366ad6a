#include "windows/statistics/HandsPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// Centres of the fingertips in the icon's 128-unit square (thumb first), from its drawing.
constexpr QPointF kTips[5] = {{110.6, 93.2}, {92.0, 35.5}, {64.9, 25.8}, {37.0, 33.4}, {15.6, 52.8}};
constexpr double kIconSize = 128.0;

QColor blend(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

const QColor kGood(0x2e, 0x9d, 0x4f);
const QColor kMiddle(0xf2, 0xc1, 0x2e);
const QColor kBad(0xd6, 0x3a, 0x2f);

} // namespace

HandsPicture::HandsPicture(QWidget* parent)
    : QWidget(parent), m_hand(new QSvgRenderer(QStringLiteral(":/hand.svg"), this))
{
    setObjectName(QStringLiteral("handsPicture"));
    setMinimumSize(360, 210);
}

HandsPicture::~HandsPicture() = default;

void HandsPicture::setValues(const std::array<std::array<std::optional<double>, 5>, 2>& values, bool lowerIsBetter,
                             const QString& unit, const QString& title)
{
    m_values = values;
    m_lowerIsBetter = lowerIsBetter;
    m_unit = unit;
    m_title = title;
    bool any = false;
    for (const auto& hand : m_values) {
        for (const auto& v : hand) {
            if (!v)
                continue;
            m_min = any ? std::min(m_min, *v) : *v;
            m_max = any ? std::max(m_max, *v) : *v;
            any = true;
        }
    }
    update();
}

QColor HandsPicture::colourFor(double value) const
{
    double t = m_max > m_min ? (value - m_min) / (m_max - m_min) : 0.0; // 0 at the lowest value
    if (!m_lowerIsBetter)
        t = 1.0 - t;
    return t < 0.5 ? blend(kGood, kMiddle, t * 2) : blend(kMiddle, kBad, (t - 0.5) * 2);
}

QColor HandsPicture::colourOf(int hand, int finger) const
{
    const std::optional<double>& v = m_values[std::size_t(hand)][std::size_t(finger - 1)];
    return v ? colourFor(*v) : QColor(0xb0, 0xb0, 0xb0);
}

void HandsPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int legendHeight = 44;
    const double side = std::min(width() / 2.0 - 12, double(height() - legendHeight - 22));
    const double top = 20;
    p.setPen(palette().color(QPalette::WindowText));
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    for (int hand = 0; hand < 2; ++hand) {
        const double left = hand == 0 ? width() / 2.0 - side - 6 : width() / 2.0 + 6;
        const QRectF box(left, top, side, side);
        p.drawText(QRectF(left, 0, side, top), Qt::AlignCenter, hand == 0 ? tr("Left hand") : tr("Right hand"));
        p.save();
        p.translate(box.topLeft());
        p.scale(side / kIconSize, side / kIconSize);
        if (hand == 1) { // the right hand mirrors the left: its thumb to the left
            p.translate(kIconSize, 0);
            p.scale(-1, 1);
        }
        m_hand->render(&p, QRectF(0, 0, kIconSize, kIconSize));
        p.restore();
        for (int finger = 1; finger <= 5; ++finger) {
            QPointF tip = kTips[finger - 1];
            if (hand == 1)
                tip.setX(kIconSize - tip.x());
            const QPointF centre = box.topLeft() + tip * (side / kIconSize);
            const double radius = side * 0.075;
            p.setPen(QPen(QColor(0x3a, 0x20, 0x10), 1.5));
            p.setBrush(colourOf(hand, finger));
            p.drawEllipse(centre, radius, radius);
            p.setPen(Qt::black);
            p.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter,
                       QString::number(finger));
        }
    }

    // The legend: the colour scale between the best and the worst value shown.
    p.setFont(font());
    const QRectF bar(width() * 0.2, height() - legendHeight + 18, width() * 0.6, 12);
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    gradient.setColorAt(0, kGood);
    gradient.setColorAt(0.5, kMiddle);
    gradient.setColorAt(1, kBad);
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawRect(bar);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRectF(0, height() - legendHeight, width(), 16), Qt::AlignCenter, m_title);
    const bool any = std::any_of(m_values.begin(), m_values.end(),
                                 [](const auto& h) { return std::any_of(h.begin(), h.end(), [](const auto& v) { return v.has_value(); }); });
    if (!any)
        return;
    const double best = m_lowerIsBetter ? m_min : m_max;
    const double worst = m_lowerIsBetter ? m_max : m_min;
    const auto text = [this](double v) { return QString::number(qRound(v)) + QLatin1Char(' ') + m_unit; };
    p.drawText(QRectF(0, bar.top() - 2, bar.left() - 6, 16), Qt::AlignRight | Qt::AlignVCenter, text(best));
    p.drawText(QRectF(bar.right() + 6, bar.top() - 2, width() - bar.right() - 6, 16), Qt::AlignLeft | Qt::AlignVCenter, text(worst));
}
