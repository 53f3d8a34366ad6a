#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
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

    // Scale from design pixels to widget pixels, and where the design canvas lies in the widget.
    qreal scale() const;
    QRectF canvasRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Placed {
        QLabel* label;
        LabelSpec spec;
    };
    void place(const Placed& placed) const;

    std::unique_ptr<QSvgRenderer> m_background;
    QImage m_cache;
    std::vector<Placed> m_placed;
    QHash<QString, QLabel*> m_labels;
};
