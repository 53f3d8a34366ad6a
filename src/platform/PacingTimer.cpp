#include "platform/PacingTimer.h"

#include <QTimer>

namespace {

class PreciseTimer final : public PacingTimer {
public:
    PreciseTimer()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1000);
        connect(&m_timer, &QTimer::timeout, this, &PacingTimer::timeout);
    }
    void start() override { m_timer.start(); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    // On a running timer this also restarts the period, so the next tick comes one new
    // interval after the change.
    void setInterval(int milliseconds) override { m_timer.setInterval(milliseconds); }
    int interval() const override { return m_timer.interval(); }

private:
    QTimer m_timer;
};

} // namespace

std::unique_ptr<PacingTimer> createPreciseTimer()
{
    return std::make_unique<PreciseTimer>();
}
