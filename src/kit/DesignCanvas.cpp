#include "kit/DesignCanvas.h"

#include "kit/DesignFont.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace {
constexpr qreal kTwipsPerPixel = 15.0;
// Point size of the labels that keep the form's default font.
constexpr qreal kDefaultPointSize = 8.25;
// Around the picture when the window's shape differs from it: the colours of its edges.
const QColor kMarginTop(0xf4, 0xe9, 0xda);
const QColor kMarginBottom(0xe4, 0xcf, 0xb1);

QFont labelFont(qreal pixelSize, bool bold)
{
    QFont font = designFont();
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setBold(bold);
    return font;
}
} // namespace

DesignCanvas::DesignCanvas(const QString& backgroundResource, QWidget* parent)
    : QWidget(parent), m_background(std::make_unique<QSvgRenderer>(backgroundResource))
{
    m_background->setAspectRatioMode(Qt::IgnoreAspectRatio);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

DesignCanvas::~DesignCanvas() = default;

QLabel* DesignCanvas::addLabel(const LabelSpec& spec)
{
    auto* label = new QLabel(spec.text, this);
    label->setObjectName(QString::fromLatin1(spec.name));
    label->setAlignment(spec.alignment);
    label->setFocusPolicy(Qt::NoFocus);
    label->setTextFormat(Qt::PlainText);
    // A transparent label is simply one that does not fill its background: the canvas is painted
    // beneath it whenever it changes.
    label->setAutoFillBackground(!spec.transparent);
    if (spec.color.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, spec.color);
        label->setPalette(palette);
        // The light orange of the titles needs an edge to read on the light picture.
        auto* edge = new QGraphicsDropShadowEffect(label);
        edge->setBlurRadius(3);
        edge->setOffset(1, 1);
        edge->setColor(QColor(70, 40, 20, 200));
        label->setGraphicsEffect(edge);
    }
    m_placed.push_back({label, spec});
    m_labels.insert(label->objectName(), label);
    place(m_placed.back());
    return label;
}

void DesignCanvas::setText(const QString& name, const QString& text)
{
    QLabel* target = m_labels.value(name);
    if (!target || target->text() == text)
        return;
    target->setText(text);
    const QSize hint = target->sizeHint();
    if (hint.width() > target->width() || hint.height() > target->height()) {
        for (const Placed& placed : m_placed) {
            if (placed.label == target)
                place(placed);
        }
    }
}

qreal DesignCanvas::scale() const
{
    return std::min(width() / qreal(kDesignSize.width()), height() / qreal(kDesignSize.height()));
}

QRectF DesignCanvas::canvasRect() const
{
    const qreal s = scale();
    const QSizeF size(kDesignSize.width() * s, kDesignSize.height() * s);
    return QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void DesignCanvas::place(const Placed& placed) const
{
    const qreal s = scale();
    const QPointF origin = canvasRect().topLeft();
    const LabelSpec& spec = placed.spec;
    const qreal points = spec.pointSize > 0 ? spec.pointSize : kDefaultPointSize;
    placed.label->setFont(labelFont(points * 96.0 / 72.0 * s, spec.bold));

    QRectF r(spec.twips.x() / kTwipsPerPixel * s, spec.twips.y() / kTwipsPerPixel * s,
             spec.twips.width() / kTwipsPerPixel * s, spec.twips.height() / kTwipsPerPixel * s);
    r.translate(origin);
    // The design sizes were measured with a narrower face; a label never cuts its text.
    const QSize hint = placed.label->sizeHint();
    r.setWidth(std::max(r.width(), qreal(hint.width())));
    r.setHeight(std::max(r.height(), qreal(hint.height())));
    placed.label->setGeometry(r.toAlignedRect());
}

void DesignCanvas::paintEvent(QPaintEvent* event)
{
    // Drawing the picture anew takes 15 ms or more; a key's answer repaints only its labels, so the
    // picture is drawn once per size and copied from then on.
    if (m_cache.size() != size()) {
        m_cache = QImage(size(), QImage::Format_RGB32);
        QPainter cache(&m_cache);
        QLinearGradient margin(0, 0, 0, height());
        margin.setColorAt(0, kMarginTop);
        margin.setColorAt(1, kMarginBottom);
        cache.fillRect(rect(), margin);
        m_background->render(&cache, canvasRect());
    }
    QPainter painter(this);
    painter.drawImage(event->rect(), m_cache, event->rect());
}

void DesignCanvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (const Placed& placed : m_placed)
        place(placed);
}
