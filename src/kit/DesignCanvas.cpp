#include "kit/DesignCanvas.h"

#include "kit/DesignFont.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLinearGradient>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {
constexpr qreal kTwipsPerPixel = 15.0;
// Point size of the labels that keep the form's default font.
constexpr qreal kDefaultPointSize = 8.25;
// Around the picture when the window's shape differs from it: the colours of its edges.
const QColor kMarginTop(0xf4, 0xe9, 0xda);
const QColor kMarginBottom(0xe4, 0xcf, 0xb1);

// Relative luminance, as contrast ratios are reckoned.
double luminance(const QColor& c)
{
    const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

QFont labelFont(qreal pixelSize, bool bold)
{
    QFont font = designFont();
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setBold(bold);
    return font;
}
} // namespace

bool prefersPlainColours(const QPalette& palette)
{
    const double window = luminance(palette.color(QPalette::Window));
    const double text = luminance(palette.color(QPalette::WindowText));
    const double ratio = (std::max(window, text) + 0.05) / (std::min(window, text) + 0.05);
    // An ordinary light theme (black on #efefef) stays near 18:1; black on white is 21:1.
    return window < text || ratio >= 19.5;
}

DesignCanvas::DesignCanvas(const QString& backgroundResource, QWidget* parent)
    : QWidget(parent), m_background(std::make_unique<QSvgRenderer>(backgroundResource))
{
    m_background->setAspectRatioMode(Qt::IgnoreAspectRatio);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_plain = prefersPlainColours(palette());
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
    m_placed.push_back({label, spec});
    m_labels.insert(label->objectName(), label);
    place(m_placed.back());
    colour(m_placed.back());
    return label;
}

void DesignCanvas::colour(const Placed& placed) const
{
    QLabel* label = placed.label;
    QPalette palette = this->palette();
    // On the picture, the design's colours: it is light whatever the desktop's theme, so the text
    // is dark there (the theme's own text colour could be white); plain, the palette's.
    if (!m_plain)
        palette.setColor(QPalette::WindowText, placed.spec.color.isValid() ? placed.spec.color : QColor(Qt::black));
    label->setPalette(palette);
    const bool edged = !m_plain && placed.spec.color.isValid();
    if (edged && !label->graphicsEffect()) {
        // The light orange of the titles needs an edge to read on the light picture.
        auto* edge = new QGraphicsDropShadowEffect(label);
        edge->setBlurRadius(3);
        edge->setOffset(1, 1);
        edge->setColor(QColor(70, 40, 20, 200));
        label->setGraphicsEffect(edge);
    } else if (!edged && label->graphicsEffect()) {
        label->setGraphicsEffect(nullptr);
    }
}

void DesignCanvas::followPalette()
{
    const bool plain = prefersPlainColours(palette());
    if (plain == m_plain)
        return;
    m_plain = plain;
    for (const Placed& placed : m_placed)
        colour(placed);
    // The pieces kept were of the other drawing.
    m_pieces.clear();
    update();
}

void DesignCanvas::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        followPalette();
}

void DesignCanvas::setText(const QString& name, const QString& text)
{
    QLabel* target = m_labels.value(name);
    if (!target)
        return;
    // A label the window sets is one that changes: the picture under it is kept at hand.
    if (!target->autoFillBackground() && !m_changing.contains(target))
        m_changing.append(target);
    if (target->text() == text)
        return;
    target->setText(text);
    if (const auto description = m_descriptions.constFind(target); description != m_descriptions.cend())
        target->setAccessibleDescription(description->arg(text));
    const QSize hint = textSize(target);
    if (hint.width() > target->width() || hint.height() > target->height()) {
        for (const Placed& placed : m_placed) {
            if (placed.label == target)
                place(placed);
        }
    }
}

QSize DesignCanvas::textSize(QLabel* label)
{
    // Laying a text out to learn its size takes a tenth of a millisecond at a maximized window's
    // font, a good part of a key's way to the screen. The statuses, fingers and points a label
    // shows come round again and again, so each label keeps the sizes of its texts at its font.
    TextSizes& known = m_textSizes[label];
    QString key = label->text();
    // A score is new with every answer. Where the font gives every digit one width (most do,
    // for columns of figures), "5000" takes the room of "0000", so numbers share their sizes.
    const bool number = !key.isEmpty() && std::all_of(key.cbegin(), key.cend(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    if (number) {
        if (known.evenDigits < 0) {
            const QFontMetricsF metrics(label->font());
            const qreal zero = metrics.horizontalAdvance(QLatin1Char('0'));
            known.evenDigits = 1;
            for (char digit = '1'; digit <= '9'; ++digit) {
                if (metrics.horizontalAdvance(QLatin1Char(digit)) != zero)
                    known.evenDigits = 0;
            }
        }
        if (known.evenDigits == 1)
            key.fill(QLatin1Char('0'));
    }
    if (const auto size = known.sizes.constFind(key); size != known.sizes.cend())
        return *size;
    if (known.sizes.size() >= 64) // a score counts up through texts that do not come back
        known.sizes.clear();
    const QSize hint = label->sizeHint();
    known.sizes.insert(key, hint);
    return hint;
}

void DesignCanvas::setAccessibleText(const QString& name, const QString& accessibleName, const QString& description)
{
    QLabel* target = m_labels.value(name);
    if (!target)
        return;
    target->setAccessibleName(accessibleName);
    if (description.contains(QLatin1String("%1"))) {
        m_descriptions.insert(target, description);
        target->setAccessibleDescription(description.arg(target->text()));
    } else {
        m_descriptions.remove(target);
        target->setAccessibleDescription(description);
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

void DesignCanvas::place(const Placed& placed)
{
    const qreal s = scale();
    const QPointF origin = canvasRect().topLeft();
    const LabelSpec& spec = placed.spec;
    const qreal points = spec.pointSize > 0 ? spec.pointSize : kDefaultPointSize;
    placed.label->setFont(labelFont(points * 96.0 / 72.0 * s, spec.bold));
    m_textSizes.remove(placed.label); // measured at another font

    QRectF r(spec.twips.x() / kTwipsPerPixel * s, spec.twips.y() / kTwipsPerPixel * s,
             spec.twips.width() / kTwipsPerPixel * s, spec.twips.height() / kTwipsPerPixel * s);
    r.translate(origin);
    // The design sizes were measured with a narrower face; a label never cuts its text.
    const QSize hint = placed.label->sizeHint();
    r.setWidth(std::max(r.width(), qreal(hint.width())));
    r.setHeight(std::max(r.height(), qreal(hint.height())));
    placed.label->setGeometry(r.toAlignedRect());
}

void DesignCanvas::drawPicture(QPainter& painter) const
{
    if (m_plain) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    QLinearGradient margin(0, 0, 0, height());
    margin.setColorAt(0, kMarginTop);
    margin.setColorAt(1, kMarginBottom);
    painter.fillRect(rect(), margin);
    m_background->render(&painter, canvasRect());
}

QRect DesignCanvas::pieceRect(const QLabel* label) const
{
    // A label's shadow reaches beyond it, and is repainted with it.
    const QGraphicsEffect* effect = label->graphicsEffect();
    const QRect inLabel = effect ? effect->boundingRectFor(QRectF(label->rect())).toAlignedRect() : label->rect();
    return inLabel.translated(label->pos()) & rect();
}

QList<QRect> DesignCanvas::keptPieces() const
{
    QList<QRect> rects;
    for (const Piece& piece : m_pieces)
        rects.append(piece.rect);
    return rects;
}

void DesignCanvas::keepPieces()
{
    for (QLabel* label : std::as_const(m_changing)) {
        const QRect r = pieceRect(label);
        if (hasPiece(label, r))
            continue;
        QImage image(r.size(), QImage::Format_RGB32);
        QPainter painter(&image);
        painter.translate(-r.topLeft());
        drawPicture(painter);
        painter.end();
        keepPiece(label, r, std::move(image));
    }
}

bool DesignCanvas::hasPiece(const QLabel* label, const QRect& r) const
{
    return std::any_of(m_pieces.begin(), m_pieces.end(),
                       [&](const Piece& piece) { return piece.label == label && piece.rect == r; });
}

void DesignCanvas::keepPiece(QLabel* label, const QRect& r, QImage image)
{
    auto piece = std::find_if(m_pieces.begin(), m_pieces.end(), [&](const Piece& p) { return p.label == label; });
    if (piece != m_pieces.end())
        *piece = {label, r, std::move(image)};
    else
        m_pieces.push_back({label, r, std::move(image)});
}

QImage DesignCanvas::windowPixels(QPainter& painter) const
{
    // The window's own pixels under the canvas, as an image of the canvas's size at one pixel per
    // pixel: the picture drawn there is exactly the picture drawn into an image of its own (drawn
    // through the window's offset, the gradients' rounding moves by a level here and there).
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return {};
    const auto* store = static_cast<const QImage*>(device);
    const QTransform toStore = painter.deviceTransform();
    if ((store->format() != QImage::Format_RGB32 && store->format() != QImage::Format_ARGB32_Premultiplied)
        || store->devicePixelRatio() != 1.0
        || toStore.type() > QTransform::TxTranslate)
        return {};
    const QPoint offset(int(toStore.dx()), int(toStore.dy()));
    if (QPointF(offset) != QPointF(toStore.dx(), toStore.dy()) || !store->rect().contains(QRect(offset, size())))
        return {};
    // The painter holds the image open for writing, so its pixels are its own (no copy to detach).
    auto* pixels = const_cast<uchar*>(store->constBits()) + offset.y() * store->bytesPerLine() + offset.x() * 4;
    return QImage(pixels, width(), height(), store->bytesPerLine(), store->format());
}

void DesignCanvas::paintEvent(QPaintEvent* event)
{
    // The whole picture takes 20-50 ms to draw and as much memory as the window to keep, so it is
    // drawn straight into the window, which keeps its pixels until its size changes. A key's
    // answer repaints only a label that changes: the picture under each of those (a few hundred
    // KiB in all) is kept from that whole drawing.
    QPainter painter(this);
    const QRegion region = event->region();
    if (region.boundingRect() == rect()) {
        QImage window = windowPixels(painter);
        m_drawsExactly = !window.isNull();
        if (m_drawsExactly) {
            // Drawn with no clip; what lies outside the region (the labels that fill their own
            // background) is put back as it was.
            std::vector<std::pair<QRect, QImage>> outside;
            for (const QRect& r : QRegion(rect()) - region)
                outside.emplace_back(r, window.copy(r));
            QPainter whole(&window);
            drawPicture(whole);
            whole.setCompositionMode(QPainter::CompositionMode_Source);
            for (const auto& [r, pixels] : outside)
                whole.drawImage(r.topLeft(), pixels);
            whole.end();
            for (QLabel* label : std::as_const(m_changing)) {
                const QRect r = pieceRect(label);
                keepPiece(label, r, window.copy(r));
            }
            return;
        }
    }
    QRegion rest = region;
    for (const Piece& piece : m_pieces) {
        const QRegion part = rest & piece.rect;
        if (part.isEmpty() || piece.rect != pieceRect(piece.label))
            continue;
        painter.setClipRegion(part);
        painter.drawImage(piece.rect.topLeft(), piece.image);
        rest -= part;
    }
    if (rest.isEmpty())
        return;
    painter.setClipRegion(rest);
    drawPicture(painter);
    // A label has grown past its piece, or this window cannot be drawn into directly. Drawn
    // through a clip, a gradient may round a level apart here and there: the window is drawn
    // whole once more, just after, which also keeps the new pieces. Elsewhere the pieces are
    // drawn on their own.
    if (!m_piecesPending && !m_changing.isEmpty()) {
        m_piecesPending = true;
        QTimer::singleShot(0, this, [this] {
            m_piecesPending = false;
            if (m_drawsExactly)
                update();
            else
                keepPieces();
        });
    }
}

void DesignCanvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (const Placed& placed : m_placed)
        place(placed);
}
