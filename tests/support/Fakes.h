#pragma once

// Fakes for logic tests: they make time, chance, sound and ticks exact, and record what would
// have started a program or opened the help.

#include "platform/Clock.h"
#include "platform/HelpOpener.h"
#include "platform/Launcher.h"
#include "platform/MonotonicClock.h"
#include "platform/PacingTimer.h"
#include "platform/RandomSource.h"
#include "platform/SoundPlayer.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

class FakeClock final : public Clock {
public:
    QDateTime time = QDateTime(QDate(2026, 3, 5), QTime(9, 7, 4));
    QDateTime now() const override { return time; }
};

// Reaction times exactly as a test sets them.
class FakeMonotonicClock final : public MonotonicClock {
public:
    qint64 ms = 1000;
    qint64 milliseconds() const override { return ms; }
};

// Returns the given numbers in turn, from the start again when they run out.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<float> values = {0.0f}) : m_values(std::move(values)) {}
    void setValues(std::vector<float> values) { m_values = std::move(values); m_next = 0; }
    float next() override
    {
        const float v = m_values[m_next % m_values.size()];
        ++m_next;
        return v;
    }
    std::size_t draws() const { return m_next; }

private:
    std::vector<float> m_values;
    std::size_t m_next = 0;
};

class RecordingSoundPlayer final : public SoundPlayer {
public:
    QStringList played;
    void play(const QString& path) override { played << path; }
};

// A pacing timer that ticks only when told to.
class ManualTimer final : public PacingTimer {
public:
    bool active = false;
    int periodMs = 1000;
    int starts = 0;
    // Time since the last start or change of interval, as a clock would tell it; a test that sets
    // it moves it on by hand. -1: unknown, and the core goes by the ticks delivered alone.
    qint64 sinceStartMs = -1;
    void start() override
    {
        active = true;
        ++starts;
        if (sinceStartMs >= 0)
            sinceStartMs = 0;
    }
    void stop() override { active = false; }
    bool isActive() const override { return active; }
    void setInterval(int milliseconds) override
    {
        periodMs = milliseconds;
        if (active && sinceStartMs >= 0)
            sinceStartMs = 0;
    }
    int interval() const override { return periodMs; }
    int periodsDue(qint64 msAgo) const override
    {
        if (sinceStartMs < 0)
            return -1;
        return int(std::max<qint64>(0, sinceStartMs - msAgo) / periodMs);
    }
    // Delivers a tick as the real timer would: only while it runs.
    void fire()
    {
        if (active)
            emit timeout();
    }
};

// Hands out ManualTimers and keeps a pointer to each, in creation order (left, then right).
class ManualTimers {
public:
    PacingTimerFactory factory()
    {
        return [this] {
            auto timer = std::make_unique<ManualTimer>();
            created.push_back(timer.get());
            return std::unique_ptr<PacingTimer>(std::move(timer));
        };
    }
    std::vector<ManualTimer*> created;
};

// Records the programs it is asked to start instead of starting them.
class RecordingLauncher final : public ProgramLauncher {
public:
    struct Call {
        QString program;
        QStringList arguments;
    };
    QList<Call> calls;
    bool succeed = true;
    // What each opener would call if it gave up later (no program for the file), in call order.
    QList<std::function<void()>> openerFailures;
    bool startDetached(const QString& program, const QStringList& arguments) override
    {
        calls.append({program, arguments});
        return succeed;
    }
    bool startOpener(const QString& program, const QStringList& arguments, std::function<void()> failed) override
    {
        calls.append({program, arguments});
        if (succeed)
            openerFailures.append(std::move(failed));
        return succeed;
    }
};

// Records the help files it is asked to show; with `real` set, shows them there as well.
class RecordingHelpOpener final : public HelpOpener {
public:
    QStringList files;
    HelpOpener* real = nullptr;
    void showHelp(const QString& helpFile) override
    {
        files << helpFile;
        if (real)
            real->showHelp(helpFile);
    }
};
