#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

// Time that only moves forward, for measuring how long an answer took; a clock change on the
// desktop cannot make a reaction negative.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual qint64 milliseconds() const = 0;
};

class SteadyClock final : public MonotonicClock {
public:
    SteadyClock() { m_timer.start(); }
    qint64 milliseconds() const override { return m_timer.elapsed(); }

private:
    QElapsedTimer m_timer;
};
