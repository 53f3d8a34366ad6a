/*
 * Draws the practice outlook as two columns, left hand then right, with a row per finger: its
 * label, a bar for its confidence capped at kScale, its smoothed time in ms, and a frame and arrow
 * for the finger in focus; a dashed line marks confidence 1. setOutlook keeps a copy and asks for
 * a repaint, and paintEvent draws everything from that copy alone.
 */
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
    setToolTip(tr("Each finger's smoothed time of its right answers (the newest count most; not the median of the "
                  "table), shown in ms, against its target: the rest of its hand's, 10% slower. A bar reaching the "
                  "dashed line is at its target; the framed finger (◀) is in focus; — not judged yet (fewer than ten "
                  "answers, or no other finger of the hand judged)."));
}

void ConfidenceBars::setOutlook(const PracticeOutlook& outlook)
{
    m_outlook = outlook;
    update();
}

QSize ConfidenceBars::sizeHint() const
{
    // The hands side by side, a finger a row: as high as five lines of text.
    const int row = fontMetrics().height() + 4;
    // Rows start 2 px down and are a text line plus 4 px each, so five rows plus 4 px fit every
    // finger; the width is a fixed preference.
    return {420, row * 5 + 4};
}

void ConfidenceBars::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFontMetrics fm = fontMetrics();
    const int row = fm.height() + 4;
    const int columnWidth = width() / 2;
    // The label, value and bar widths are measured from sample texts, so "R5" and a four-digit
    // time with the focus arrow fit; the bar takes what is left, never less than 30 px. With a 300
    // px column, a 30 px label and a 90 px value the bar is 300 − 30 − 90 − 8 = 172 px.
    const int labelWidth = fm.horizontalAdvance(QStringLiteral("R5")) + 8;
    const int valueWidth = fm.horizontalAdvance(QStringLiteral("9999 ms ◀")) + 8;
    const int barWidth = std::max(30, columnWidth - labelWidth - valueWidth - 8);
    for (int hand = 0; hand < 2; ++hand) {
        const int left = hand * columnWidth;
        const int barLeft = left + labelWidth;
        for (int f = 1; f <= 5; ++f) {
            const int y = 2 + (f - 1) * row;
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(QRect(left, y, labelWidth, row), Qt::AlignVCenter | Qt::AlignLeft,
                       (hand == 0 ? QStringLiteral("L%1") : QStringLiteral("R%1")).arg(f));
            const std::optional<double> c = m_outlook.confidence[std::size_t(hand)][std::size_t(f - 1)];
            const bool focus = m_outlook.focus[std::size_t(hand)] == f;
            // A finger with no confidence keeps the dash and no bar; it can still be framed and
            // get the arrow when it is the one in focus.
            QString value = tr("—");
            if (c) {
                // With a 180 px bar, confidence 0.75 gives 180 × 0.75 / 1.5 = 90 px; confidence 2
                // is capped at 1.5 and fills all 180 px.
                const int w = int(barWidth * std::min(*c, kScale) / kScale);
                // Cividis ends, as the hands picture: dark blue below the target, yellow at it.
                const QColor colour = *c >= 1 ? QColor(0xfd, 0xe7, 0x37) : QColor(0x00, 0x22, 0x4e);
                p.fillRect(QRect(barLeft, y + 3, w, row - 6), colour);
                // A judged finger without a smoothed time would read 0 ms here, since value_or
                // supplies 0.
                value = tr("%1 ms").arg(int(std::lround(m_outlook.smoothedMs[std::size_t(hand)][std::size_t(f - 1)].value_or(0))));
            }
            if (focus) {
                value += QStringLiteral(" ◀");
                p.setPen(QPen(palette().color(QPalette::Highlight), 2));
                p.drawRect(QRect(barLeft, y + 2, barWidth, row - 4));
            }
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(QRect(barLeft + barWidth + 6, y, valueWidth, row), Qt::AlignVCenter | Qt::AlignLeft, value);
        }
        // The target: a bar that reaches this line is at the target.
        const int targetX = barLeft + int(barWidth / kScale);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DashLine));
        // The line runs the widget's full height, once per hand column.
        p.drawLine(targetX, 0, targetX, height());
    }
}
