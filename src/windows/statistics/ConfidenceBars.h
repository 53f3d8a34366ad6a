#pragma once

#include "cores/history/FingerConfidence.h"

#include <QWidget>

// Each finger's confidence (its target over its smoothed time) as a bar against the target line
// (a finger at its target reaches the line; faster ones go past it), its smoothed time beside it,
// the fingers in focus marked, and fingers not yet judged drawn as an empty row.
class ConfidenceBars final : public QWidget {
    Q_OBJECT
public:
    explicit ConfidenceBars(QWidget* parent = nullptr);
    void setOutlook(const PracticeOutlook& outlook);
    const PracticeOutlook& outlook() const { return m_outlook; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PracticeOutlook m_outlook;
};
