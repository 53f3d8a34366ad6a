#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

#include <chrono>

// The system's monotonic clock in milliseconds: the clock input stamps are compared against.
inline qint64 monotonicMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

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
