/*
 * Draws the hand icon from the resources twice, mirrored for the right hand, with a disc at each
 * fingertip shaded by its value on a five-stop cividis scale, the digit of the finger inside and
 * the value written below, and under them a legend bar with the best and worst values at its ends.
 * setValues stores the values, finds the smallest and largest present, writes the accessible
 * description and asks for a repaint. colourFor places a value between those two bounds as 0 to 1,
 * reversed when lower is better, and scale blends the two neighbouring stops of the scale. A
 * missing value gets a white disc, a dashed rim and no label.
 */
#include "windows/statistics/HandsPicture.h"

#include <QLinearGradient>
#include <QFontMetrics>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace {

// Centres of the fingertips in the icon's 128-unit square (thumb first), from its drawing.
constexpr QPointF kTips[5] = {{110.6, 93.2}, {92.0, 35.5}, {64.9, 25.8}, {37.0, 33.4}, {15.6, 52.8}};
// The icon's own coordinate space: kTips is given in it, and paintEvent scales it to each hand's
// square.
constexpr double kIconSize = 128.0;

QColor blend(const QColor& a, const QColor& b, double t)
{
    // Straight per-channel interpolation: t = 0 gives a, t = 1 gives b; the result is always
    // opaque.
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Cividis at its quarters: blue to yellow, its lightness rising all the way, so that every kind of
// colour blindness, and a greyscale print, still tells the best from the worst.
const QColor kScale[5] = {QColor(0x00, 0x22, 0x4e), QColor(0x35, 0x45, 0x6c), QColor(0x7c, 0x7b, 0x78), QColor(0xbc, 0xaf, 0x6f),
                          QColor(0xfe, 0xe8, 0x38)};
const QColor kNothing(Qt::white);

QString formatted(double v, const QString& unit)
{
    // Values are rounded to whole units; the percent sign is attached and other units follow a
    // space: 446.4 with "ms" gives "446 ms", 87.0 with "%" gives "87%".
    return unit == QLatin1String("%") ? QString::number(qRound(v)) + unit : QString::number(qRound(v)) + QLatin1Char(' ') + unit;
}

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
            // The first present value seeds both bounds, and later ones only widen them; missing
            // values take no part.
            m_min = any ? std::min(m_min, *v) : *v;
            m_max = any ? std::max(m_max, *v) : *v;
            any = true;
        }
    }
    // The picture read out: the measure, and each finger's value as written beside it.
    QStringList hands;
    for (int hand = 0; hand < 2; ++hand) {
        QStringList fingers;
        for (int finger = 1; finger <= 5; ++finger) {
            const QString value = valueText(hand, finger);
            // Each finger is read out as its digit and its written value, or a dash where there is
            // none: "1 446 ms, 2 –".
            fingers << QStringLiteral("%1 %2").arg(finger).arg(value.isEmpty() ? QStringLiteral("–") : value);
        }
        hands << (hand == 0 ? tr("Left hand: %1") : tr("Right hand: %1")).arg(fingers.join(QStringLiteral(", ")));
    }
    setAccessibleDescription(title + QStringLiteral(". ") + hands.join(QStringLiteral("; ")));
    update();
}

QColor HandsPicture::scale(double t)
{
    // t is clamped to 0..1 and spread over the four gaps between the five stops. t = 0.6 gives
    // 2.4: stops 2 and 3 blended at 0.4. t = 1 gives 4, and the min with 3 keeps the index in
    // range, blending stops 3 and 4 fully into the last.
    t = std::clamp(t, 0.0, 1.0) * 4.0;
    const int below = std::min(3, int(t));
    return blend(kScale[below], kScale[below + 1], t - below);
}

QColor HandsPicture::colourFor(double value) const
{
    // Times 300 to 500 ms and a value of 350 give t = 0.25; with lower better that becomes 0.75,
    // which lands exactly on stop 3. When all values are equal t starts at 1, which the reversal
    // for times turns into 0.
    double t = m_max > m_min ? (value - m_min) / (m_max - m_min) : 1.0; // 0 at the lowest value
    if (m_lowerIsBetter)
        t = 1.0 - t;
    return scale(t);
}

QColor HandsPicture::colourOf(int hand, int finger) const
{
    const std::optional<double>& v = m_values[std::size_t(hand)][std::size_t(finger - 1)];
    return v ? colourFor(*v) : kNothing;
}

QString HandsPicture::valueText(int hand, int finger) const
{
    const std::optional<double>& v = m_values[std::size_t(hand)][std::size_t(finger - 1)];
    return v ? formatted(*v, m_unit) : QString();
}

void HandsPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int legendHeight = 44;
    // Each hand gets a square limited by half the width less 12 and the height less the legend and
    // the title strip: at 460 × 250 that is min(218, 184) = 184 px.
    const double side = std::min(width() / 2.0 - 12, double(height() - legendHeight - 22));
    const double top = 20;
    p.setPen(palette().color(QPalette::WindowText));
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    for (int hand = 0; hand < 2; ++hand) {
        // The two squares sit either side of the centre with 6 px on each side between them.
        const double left = hand == 0 ? width() / 2.0 - side - 6 : width() / 2.0 + 6;
        const QRectF box(left, top, side, side);
        p.drawText(QRectF(left, 0, side, top), Qt::AlignCenter, hand == 0 ? tr("Left hand") : tr("Right hand"));
        p.save();
        p.translate(box.topLeft());
        p.scale(side / kIconSize, side / kIconSize);
        if (hand == 1) { // the right hand mirrors the left: its thumb to the left
            // Moving by the icon's width and then scaling x by −1 flips the drawing within the
            // same 128-unit square, so the mirrored hand stays in its box.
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
            // The disc's radius follows the square: 7.5 % of 184 px is about 13.8 px.
            const double radius = side * 0.075;
            const QColor fill = colourOf(hand, finger);
            QPen rim(QColor(0x3a, 0x20, 0x10), 1.5);
            if (!m_values[std::size_t(hand)][std::size_t(finger - 1)])
                rim.setStyle(Qt::DashLine);
            p.setPen(rim);
            p.setBrush(fill);
            p.drawEllipse(centre, radius, radius);
            // The digit is white on dark shades and black on light ones, so it stays readable at
            // both ends of the scale.
            p.setPen(fill.lightnessF() < 0.5 ? Qt::white : Qt::black);
            p.setFont(bold);
            p.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter,
                       QString::number(finger));
            // The value itself, below the tip on a light ground: the shade alone is no figure.
            const QString value = valueText(hand, finger);
            if (value.isEmpty())
                continue;
            p.setFont(font());
            // The label's box is the text's bounds with 3 px of margin at the sides and 1 px above
            // and below, centred under the disc.
            const QRectF label = p.fontMetrics().boundingRect(value).adjusted(-3, -1, 3, 1);
            const QRectF at(centre.x() - label.width() / 2, centre.y() + radius + 1, label.width(), label.height());
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 215));
            p.drawRoundedRect(at, 3, 3);
            p.setPen(Qt::black);
            p.drawText(at, Qt::AlignCenter, value);
        }
        p.setFont(bold);
    }

    // The legend: the colour scale between the best and the worst value shown.
    p.setFont(font());
    // The legend bar spans the middle 60 % of the width, 12 px high, under the title line.
    const QRectF bar(width() * 0.2, height() - legendHeight + 18, width() * 0.6, 12);
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    for (int i = 0; i <= 4; ++i)
        gradient.setColorAt(i / 4.0, kScale[4 - i]); // best on the left
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawRect(bar);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRectF(0, height() - legendHeight, width(), 16), Qt::AlignCenter, m_title);
    // With no value at all the end labels are left out, since the bounds then hold nothing shown.
    const bool any = std::any_of(m_values.begin(), m_values.end(),
                                 [](const auto& h) { return std::any_of(h.begin(), h.end(), [](const auto& v) { return v.has_value(); }); });
    if (!any)
        return;
    // The best end is the lowest value for times and the highest for accuracy, matching the
    // colours colourFor gives them.
    const double best = m_lowerIsBetter ? m_min : m_max;
    const double worst = m_lowerIsBetter ? m_max : m_min;
    const auto text = [this](double v) { return formatted(v, m_unit); };
    p.drawText(QRectF(0, bar.top() - 2, bar.left() - 6, 16), Qt::AlignRight | Qt::AlignVCenter, text(best));
    p.drawText(QRectF(bar.right() + 6, bar.top() - 2, width() - bar.right() - 6, 16), Qt::AlignLeft | Qt::AlignVCenter, text(worst));
}
