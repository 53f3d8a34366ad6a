#include "platform/PacingTimer.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <climits>

namespace {

class PreciseTimer final : public PacingTimer {
public:
    PreciseTimer()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1000);
        connect(&m_timer, &QTimer::timeout, this, &PacingTimer::timeout);
    }
    void start() override
    {
        m_timer.start();
        m_since.start();
    }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    // On a running timer this also restarts the period, so the next tick comes one new
    // interval after the change.
    void setInterval(int milliseconds) override
    {
        m_timer.setInterval(milliseconds);
        if (m_timer.isActive())
            m_since.start();
    }
    int interval() const override { return m_timer.interval(); }
    int periodsDue(qint64 msAgo) const override
    {
        if (!m_since.isValid() || m_timer.interval() <= 0)
            return -1;
        const qint64 at = m_since.elapsed() - msAgo;
        return at <= 0 ? 0 : int(std::min<qint64>(at / m_timer.interval(), INT_MAX));
    }

private:
    QTimer m_timer;
    QElapsedTimer m_since; // from the last start or change of interval
};

} // namespace

std::unique_ptr<PacingTimer> createPreciseTimer()
{
    return std::make_unique<PreciseTimer>();
}
