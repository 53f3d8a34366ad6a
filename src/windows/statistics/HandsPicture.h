#pragma once

#include <QWidget>

#include <array>
#include <optional>

class QSvgRenderer;

// Both hands as seen from above on the keys, the left with its thumb to the right, each
// fingertip shaded by a measure on a scale that colour-blind eyes and greyscale read alike
// (cividis: light yellow for the best finger shown, dark blue for the worst), with its value
// written beside it; white where there is nothing to show. The hand is the program's own icon.
class HandsPicture final : public QWidget {
    Q_OBJECT
public:
    explicit HandsPicture(QWidget* parent = nullptr);
    ~HandsPicture() override;

    // values[hand][finger - 1]; lowerIsBetter for times, not for accuracy. unit is shown with the
    // legend's ends ("ms", "%").
    void setValues(const std::array<std::array<std::optional<double>, 5>, 2>& values, bool lowerIsBetter,
                   const QString& unit, const QString& title);
    // The colour a value gets, for tests and the legend.
    QColor colourOf(int hand, int finger) const;
    // The value written beside the fingertip ("446 ms", "87%"); empty where there is none.
    QString valueText(int hand, int finger) const;
    // The scale's colour at t, 0 the worst and 1 the best.
    static QColor scale(double t);

    QSize sizeHint() const override { return {460, 250}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colourFor(double value) const;

    QSvgRenderer* m_hand;
    std::array<std::array<std::optional<double>, 5>, 2> m_values{};
    bool m_lowerIsBetter = true;
    double m_min = 0;
    double m_max = 0;
    QString m_unit;
    QString m_title;
};
