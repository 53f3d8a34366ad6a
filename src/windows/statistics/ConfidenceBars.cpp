#include "windows/statistics/ConfidenceBars.h"

#include <QPainter>

#include <cmath>

namespace {
// The bar's full width stands for this much confidence; the target (1) sits at two thirds.
constexpr double kScale = 1.5;
}

ConfidenceBars::ConfidenceBars(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("confidenceBars"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setToolTip(tr("Confidence: the target time divided by the finger's smoothed time of its right answers. "
                  "At the line the finger is at the target."));
}

void ConfidenceBars::setOutlook(const PracticeOutlook& outlook)
{
    m_outlook = outlook;
    update();
}

QSize ConfidenceBars::sizeHint() const
{
    const int row = fontMetrics().height() + 4;
    return {360, row * 10 + 4};
}

void ConfidenceBars::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFontMetrics fm = fontMetrics();
    const int row = fm.height() + 4;
    const int labelWidth = fm.horizontalAdvance(tr("Right 5")) + 12;
    const int valueWidth = fm.horizontalAdvance(QStringLiteral("1.50  9999 ms  in focus")) + 8;
    const int barLeft = labelWidth;
    const int barWidth = std::max(40, width() - labelWidth - valueWidth);
    const int targetX = barLeft + int(barWidth / kScale);
    for (int hand = 0; hand < 2; ++hand) {
        for (int f = 1; f <= 5; ++f) {
            const int y = 2 + (hand * 5 + f - 1) * row;
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(QRect(0, y, labelWidth, row), Qt::AlignVCenter | Qt::AlignLeft,
                       (hand == 0 ? tr("Left %1") : tr("Right %1")).arg(f));
            const std::optional<double> c = m_outlook.confidence[std::size_t(hand)][std::size_t(f - 1)];
            const bool focus = m_outlook.focus[std::size_t(hand)] == f;
            QString value = tr("not judged yet");
            if (c) {
                const int w = int(barWidth * std::min(*c, kScale) / kScale);
                // Cividis ends, as the hands picture: dark blue below the target, yellow at it.
                const QColor colour = *c >= 1 ? QColor(0xfd, 0xe7, 0x37) : QColor(0x00, 0x22, 0x4e);
                p.fillRect(QRect(barLeft, y + 3, w, row - 6), colour);
                value = QStringLiteral("%1  %2 ms").arg(QString::number(*c, 'f', 2))
                            .arg(int(std::lround(m_outlook.smoothedMs[std::size_t(hand)][std::size_t(f - 1)].value_or(0))));
            }
            if (focus) {
                value += QStringLiteral("  ") + tr("in focus");
                QPen pen(palette().color(QPalette::Highlight), 2);
                p.setPen(pen);
                p.drawRect(QRect(barLeft, y + 2, barWidth, row - 4));
            }
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(QRect(barLeft + barWidth + 8, y, valueWidth, row), Qt::AlignVCenter | Qt::AlignLeft, value);
        }
    }
    QPen target(palette().color(QPalette::WindowText), 1, Qt::DashLine);
    p.setPen(target);
    p.drawLine(targetX, 0, targetX, height());
}
