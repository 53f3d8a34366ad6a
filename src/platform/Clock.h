#pragma once

#include <QDateTime>

// Local wall-clock time: the results log's time stamps and the random generator's seed.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
