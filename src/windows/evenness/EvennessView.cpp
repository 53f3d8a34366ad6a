/*
 * Paints the evenness overlay in one of three modes, which showRun, showResults and clear select.
 * Each of those calls stores its data in members and then shows or hides the widget, and
 * paintEvent picks paintRun or paintResults from m_mode. clear resets m_results in the same step
 * that leaves Results mode, so paintResults only runs after showResults has filled it. Both
 * painters work out every size from the area they are handed, so the picture scales with the
 * widget's geometry. The widget passes mouse events through, takes no focus and starts hidden.
 */
#include "windows/evenness/EvennessView.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {
// The panel's background; the evenness window's results label uses the same colour in its style
// sheet.
const QColor kPanel(252, 251, 248);
} // namespace

EvennessView::EvennessView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("evennessView"));
    // Clicks go through to whatever lies underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Painted whole and opaque: a view seen through would make every note and beat redraw the
    // window's picture under it, which takes tens of milliseconds.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

QColor EvennessView::fingerColour(int finger)
{
    // Okabe and Ito: orange, sky blue, bluish green, vermillion, reddish purple.
    static const QColor colours[] = {QColor(0xE6, 0x9F, 0x00), QColor(0x56, 0xB4, 0xE9), QColor(0x00, 0x9E, 0x73),
                                     QColor(0xD5, 0x5E, 0x00), QColor(0xCC, 0x79, 0xA7)};
    // Fingers 1 to 5 index the table from 0; any other number, 0 included, is drawn grey.
    return finger >= 1 && finger <= 5 ? colours[finger - 1] : QColor(Qt::gray);
}

void EvennessView::showRun(const std::array<Hand, 2>& hands, int beat, int beatsPerBar, bool countIn)
{
    m_mode = Mode::Run;
    m_hands = hands;
    m_beat = beat;
    m_beatsPerBar = beatsPerBar;
    m_countIn = countIn;
    show();
    update();
}

void EvennessView::showResults(const Evenness::Results& results)
{
    m_mode = Mode::Results;
    m_results = results;
    show();
    update();
}

void EvennessView::clear()
{
    m_mode = Mode::Empty;
    m_results.reset();
    hide();
}

void EvennessView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The whole rect is filled before anything else, because the opaque-paint attribute promises
    // Qt that every pixel is drawn.
    p.fillRect(rect(), kPanel);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(4, 4, -4, -4);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset puts the one-pixel frame on whole pixels instead of smearing it over
    // two under antialiasing.
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    // In Empty mode only the framed blank panel is drawn.
    if (m_mode == Mode::Empty)
        return;
    if (m_mode == Mode::Run)
        paintRun(p, area.adjusted(12, 8, -12, -8));
    else
        paintResults(p, area.adjusted(12, 8, -12, -8));
}

void EvennessView::paintRun(QPainter& p, const QRectF& area)
{
    QFont font = p.font();
    // The font is a tenth of the area's height, but never below 12 px.
    font.setPixelSize(std::max(12, int(area.height() / 10)));
    p.setFont(font);
    // The beat: one dot per beat of the bar, the current one filled.
    const double dot = area.height() / 8;
    for (int b = 0; b < m_beatsPerBar; ++b) {
        // The row of dots is centred by offsetting each dot from the centre by (b − beatsPerBar/2)
        // steps of 1.6 dots. With 4 beats and a 10 px dot, the left edges fall at centre −32, −16,
        // 0 and +16. Only the current beat's dot is filled, orange during the count-in and blue
        // afterwards.
        const QRectF r(area.center().x() + (b - m_beatsPerBar / 2.0) * dot * 1.6, area.top(), dot, dot);
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(b == m_beat ? QBrush(m_countIn ? QColor(0xD5, 0x5E, 0x00) : QColor(0x00, 0x72, 0xB2)) : QBrush());
        p.drawEllipse(r);
    }
    p.setPen(Qt::black);
    p.drawText(QRectF(area.left(), area.top(), area.width() / 3, dot), Qt::AlignLeft | Qt::AlignVCenter,
               m_countIn ? tr("Count-in") : tr("Play"));
    // Each hand's pattern, the next finger framed and filled.
    const double rowTop = area.top() + dot * 2;
    // The height below the beat row is split into two rows, index 0 labelled left and index 1
    // right.
    const double rowHeight = (area.bottom() - rowTop) / 2;
    for (std::size_t s = 0; s < 2; ++s) {
        const Hand& hand = m_hands[s];
        // A hand outside the run, or one with an empty pass, leaves its row blank; this also keeps
        // n from being 0 below.
        if (!hand.inRun || hand.pass.empty())
            continue;
        const double top = rowTop + double(s) * rowHeight;
        p.setPen(Qt::black);
        p.drawText(QRectF(area.left(), top, area.width() * 0.2, rowHeight * 0.8), Qt::AlignLeft | Qt::AlignVCenter,
                   s == 0 ? tr("Left hand") : tr("Right hand"));
        const int n = int(hand.pass.size());
        // The n cells share 78% of the width to the right of the 20% label column, capped by the
        // row height. For example, with width 500, n 8 and row height 75, 390/8 = 48.75 is under
        // the cap of 60.
        const double cell = std::min(area.width() * 0.78 / n, rowHeight * 0.8);
        // next counts from the run's first note, so taking it modulo n wraps it into one pass. For
        // example, next 19 in a pass of 8 frames cell 3.
        const int nextInPass = hand.next % n;
        for (int i = 0; i < n; ++i) {
            const QRectF r(area.left() + area.width() * 0.2 + i * cell, top, cell * 0.9, cell * 0.9);
            const bool next = i == nextInPass;
            p.setPen(QPen(Qt::black, next ? 4 : 1));
            p.setBrush(next ? fingerColour(hand.pass[std::size_t(i)]) : QColor(245, 245, 245));
            p.drawRoundedRect(r, 6, 6);
            p.setPen(Qt::black);
            p.drawText(r, Qt::AlignCenter, QString::number(hand.pass[std::size_t(i)]));
        }
    }
}

void EvennessView::paintResults(QPainter& p, const QRectF& area)
{
    // Dereferenced without a check: Results mode is entered only through showResults, which sets
    // m_results at the same time.
    const Evenness::Results& r = *m_results;
    QFont font = p.font();
    // The text here is much smaller than in the run view: 1/34 of the height, but at least 9 px.
    font.setPixelSize(std::max(9, int(area.height() / 34)));
    p.setFont(font);
    const double line = p.fontMetrics().height();

    // The deviation picture: each matched note's distance from its hand's line, in playing order.
    const QRectF chart(area.left() + line * 3, area.top() + line * 1.3, area.width() - line * 3,
                       area.height() * 0.62 - line * 1.3);
    // The vertical half-range starts at 1.5 times the audible threshold and grows to 110% of the
    // largest matched residual, so every point stays inside the chart. positions becomes the
    // highest position plus one, and is never 0, so the column width below never divides by zero.
    double range = Evenness::kAudibleMs * 1.5;
    int positions = 1;
    for (std::size_t i = 0; i < r.notes.size(); ++i) {
        if (r.notes[i].matched)
            range = std::max(range, std::abs(r.residualMs[i]) * 1.1);
        positions = std::max(positions, r.notes[i].position + 1);
    }
    // Maps milliseconds to pixels: 0 ms at the chart's centre, +range at its top edge, −range at
    // its bottom edge.
    auto y = [&](double ms) { return chart.center().y() - ms / range * chart.height() / 2; };
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(chart);
    p.drawText(QRectF(area.left(), area.top(), area.width(), line), Qt::AlignLeft,
               tr("Each note against its hand's line (ms; later is up)"));
    // Dashed guide lines mark plus and minus the audible threshold, each labelled in whole
    // milliseconds.
    for (double ms : {Evenness::kAudibleMs, -Evenness::kAudibleMs}) {
        p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
        p.drawLine(QPointF(chart.left(), y(ms)), QPointF(chart.right(), y(ms)));
        p.setPen(Qt::black);
        p.drawText(QRectF(area.left(), y(ms) - line / 2, line * 2.8, line), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(ms, 'f', 0));
    }
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(chart.left(), y(0)), QPointF(chart.right(), y(0)));
    const double radius = std::max(2.5, line / 4);
    for (std::size_t i = 0; i < r.notes.size(); ++i) {
        const Evenness::MatchedNote& m = r.notes[i];
        if (!m.matched)
            continue;
        // Each position gets an equal column and its points sit at the column's middle, so notes
        // of both hands at the same position share one column.
        const QPointF at(chart.left() + (m.position + 0.5) * chart.width() / positions, y(r.residualMs[i]));
        p.setPen(QPen(Qt::black, 0.8));
        p.setBrush(fingerColour(m.note.finger));
        // Left hand discs, right hand squares: told apart without colour.
        if (m.note.side == Side::Left)
            p.drawEllipse(at, radius, radius);
        else
            p.drawRect(QRectF(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius));
    }

    // The fingertips of each hand, shaded by lateness (light on time, dark late or early), each
    // value beside; the legend of the picture's colours at the same time.
    const QRectF hands(area.left(), chart.bottom() + line, chart.right() - area.left(), area.bottom() - chart.bottom() - line);
    // The label column is as wide as the longer caption, "Right ■", plus one line height; the five
    // finger slots share what is left.
    const double label = p.fontMetrics().horizontalAdvance(tr("Right ■")) + line;
    const double slot = (hands.width() - label) / 5;
    const double box = std::min(hands.height() / 2.6, slot * 0.4);
    for (std::size_t s = 0; s < 2; ++s) {
        const Evenness::HandFigures& hand = r.hands[s];
        if (!hand.played)
            continue;
        // The second hand's row starts 1.3 box heights below the first.
        const double top = hands.top() + double(s) * (box * 1.3);
        p.setPen(Qt::black);
        p.drawText(QRectF(hands.left(), top, label, box), Qt::AlignLeft | Qt::AlignVCenter,
                   s == 0 ? tr("Left ●") : tr("Right ■"));
        for (int f = 1; f <= 5; ++f) {
            const Evenness::FingerFigures& finger = hand.fingers[std::size_t(f - 1)];
            const QRectF tip(hands.left() + label + (f - 1) * slot, top, box, box);
            // Early and late shade alike, because the absolute value is used; strength reaches 1
            // at twice the audible threshold. Lateness equal to the threshold gives 0.5 and shade
            // 235 − 95 = 140.
            const double strength = std::min(1.0, std::abs(finger.latenessMs) / (2 * Evenness::kAudibleMs));
            const int shade = int(235 - 190 * strength);
            p.setPen(QPen(fingerColour(f), 3));
            // A finger without notes, or a hand without enough data, gets a white disc and a dash
            // instead of a number.
            p.setBrush(hand.enough && finger.notes ? QColor(shade, shade, std::min(255, shade + 20)) : QColor(Qt::white));
            p.drawEllipse(tip);
            // The digit switches to white once strength passes 0.6, that is when the shade falls
            // below 121.
            p.setPen(strength > 0.6 ? Qt::white : Qt::black);
            p.drawText(tip, Qt::AlignCenter, QString::number(f));
            p.setPen(Qt::black);
            // A plus sign is added for zero and later values; negative numbers already carry their
            // own minus.
            const QString value = hand.enough && finger.notes
                                      ? (finger.latenessMs >= 0 ? QStringLiteral("+") : QString())
                                            + QString::number(finger.latenessMs, 'f', 1)
                                      : QStringLiteral("–");
            p.drawText(QRectF(tip.right() + 3, top, slot - box - 3, box), Qt::AlignLeft | Qt::AlignVCenter, value);
        }
    }
}
