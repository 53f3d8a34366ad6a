#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class QPainter;
class QSvgRenderer;

// A label of an exercise window, placed by its design position in twips (15 twips to a pixel at
// 96 dpi) on the background picture.
struct LabelSpec {
    const char* name;
    QString text;
    qreal pointSize;       // at the picture's natural size
    QRect twips;           // left, top, width, height
    bool transparent = true;
    bool bold = false;
    QColor color = {};     // invalid: the palette's text colour
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
};

// Whether a palette asks for plain colours: a high-contrast palette (black and white, as
// high-contrast desktop themes set) or a dark one. The exercise windows then leave out their
// picture and draw their texts in the palette's colours.
bool prefersPlainColours(const QPalette& palette);

// The client area of an exercise window: the background picture scaled to fit, with the labels
// keeping their places and proportions on it as the window changes size.
class DesignCanvas : public QWidget {
    Q_OBJECT
public:
    // The design canvas in pixels at 96 dpi; the picture covers all of it.
    static constexpr QSize kDesignSize{832, 544};

    explicit DesignCanvas(const QString& backgroundResource, QWidget* parent = nullptr);
    ~DesignCanvas() override;

    QLabel* addLabel(const LabelSpec& spec);
    QLabel* label(const QString& name) const { return m_labels.value(name); }
    // Changes a label's text (nothing when it is the same) and widens the label if it must.
    void setText(const QString& name, const QString& text);
    // What a screen reader says of a label: its name, and a description in which %1 stands for
    // the text shown, kept up to date as the text changes.
    void setAccessibleText(const QString& name, const QString& accessibleName, const QString& description);

    // Drawn in the palette's plain colours, without the picture (see prefersPlainColours).
    bool isPlain() const { return m_plain; }

    // Where the picture under a changing label is kept, in widget pixels.
    QList<QRect> keptPieces() const;

    // Scale from design pixels to widget pixels, and where the design canvas lies in the widget.
    qreal scale() const;
    QRectF canvasRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Placed {
        QLabel* label;
        LabelSpec spec;
    };
    // The picture under a label whose text changes, at the label's place and size.
    struct Piece {
        QLabel* label;
        QRect rect;
        QImage image;
    };
    void place(const Placed& placed);
    void colour(const Placed& placed) const;
    void followPalette();
    void drawPicture(QPainter& painter) const;
    QRect pieceRect(const QLabel* label) const;
    void keepPieces();
    bool hasPiece(const QLabel* label, const QRect& r) const;
    void keepPiece(QLabel* label, const QRect& r, QImage image);
    QImage windowPixels(QPainter& painter) const;
    // The size `label` asks for with the text it shows.
    QSize textSize(QLabel* label);

    std::unique_ptr<QSvgRenderer> m_background;
    QList<QLabel*> m_changing;
    std::vector<Piece> m_pieces;
    bool m_piecesPending = false;
    bool m_drawsExactly = false; // the last whole drawing went straight into the window's pixels
    std::vector<Placed> m_placed;
    QHash<QString, QLabel*> m_labels;
    QHash<QLabel*, QString> m_descriptions;
    // Per label, at its present font: the sizes of the texts it has shown, and whether all ten
    // digits are one width in it (-1: not yet looked at).
    struct TextSizes {
        QHash<QString, QSize> sizes;
        int evenDigits = -1;
    };
    QHash<QLabel*, TextSizes> m_textSizes;
    bool m_plain = false;
};
