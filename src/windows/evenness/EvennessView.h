#pragma once

#include "cores/evenness/EvennessAnalysis.h"

#include <QWidget>

#include <array>
#include <optional>
#include <vector>

// What the evenness window shows over the hands picture: during a run each hand's pattern with
// the finger to play next marked and the beat; after it, each note's deviation from its hand's
// line, coloured by finger, and each hand's fingertips shaded by lateness, every value written
// beside. The colours (Okabe and Ito's set for the fingers, a light-to-dark scale for lateness)
// stay apart for colour-blind eyes and the values say it all in greyscale.
class EvennessView : public QWidget {
    Q_OBJECT
public:
    explicit EvennessView(QWidget* parent = nullptr);

    struct Hand {
        bool inRun = false;
        std::vector<int> pass;  // one pass of the pattern
        int next = 0;           // position played next (counts from the run's first note)
    };
    void showRun(const std::array<Hand, 2>& hands, int beat, int beatsPerBar, bool countIn);
    void showResults(const Evenness::Results& results);
    void clear();

    // The finger colours, thumb first.
    static QColor fingerColour(int finger);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintRun(QPainter& p, const QRectF& area);
    void paintResults(QPainter& p, const QRectF& area);

    enum class Mode { Empty, Run, Results } m_mode = Mode::Empty;
    std::array<Hand, 2> m_hands{};
    int m_beat = 0;
    int m_beatsPerBar = 4;
    bool m_countIn = false;
    std::optional<Evenness::Results> m_results;
};
