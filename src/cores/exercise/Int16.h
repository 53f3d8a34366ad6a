#pragma once

#include <QtGlobal>

#include <limits>

// Counters and scores are 16-bit. An addition that would leave the range fails and leaves the
// value as it was; the caller abandons the rest of its step.
[[nodiscard]] inline bool checkedAdd(qint16& value, int delta)
{
    const int sum = int(value) + delta;
    if (sum > std::numeric_limits<qint16>::max() || sum < std::numeric_limits<qint16>::min())
        return false;
    value = static_cast<qint16>(sum);
    return true;
}
