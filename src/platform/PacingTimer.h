#pragma once

#include <QObject>

#include <functional>
#include <memory>

// One hand's pacing timer. start() (re)starts the period, so every task gets its full intervals.
class PacingTimer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    // Changes the period. A running timer keeps running, and its current period starts afresh at
    // the new length.
    virtual void setInterval(int milliseconds) = 0;
    virtual int interval() const = 0;
    // The whole periods that had passed `msAgo` milliseconds before now, counted from the last
    // start() or change of interval, whether their ticks have been delivered yet or not; 0 for a
    // moment before that; -1 where the timer cannot tell (never started). A stopped timer still
    // counts from its last start.
    virtual int periodsDue(qint64 msAgo) const
    {
        Q_UNUSED(msAgo);
        return -1;
    }

signals:
    void timeout();
};

using PacingTimerFactory = std::function<std::unique_ptr<PacingTimer>()>;

// The real timer: precise, since the coarse one drifts by a large part of a tick over a run.
std::unique_ptr<PacingTimer> createPreciseTimer();
