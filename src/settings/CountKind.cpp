#include "settings/CountKind.h"

#include "settings/CountText.h"
#include "settings/Module1.h"

QString initialCountText(CountKind kind)
{
    return kind == CountKind::Tasks ? QStringLiteral("20") : QStringLiteral("8");
}

qint16 initialCount(CountKind kind)
{
    // The initial texts are plain small numbers, so the conversion cannot fail here.
    return countFromText(initialCountText(kind)).value_or(0);
}

void storeCount(CountKind kind, Module1& settings, qint16 count)
{
    if (kind == CountKind::Tasks) {
        settings.LeftTaskCount = count;
        settings.RightTaskCount = count;
    } else {
        settings.LeftSequenceCount = count;
        settings.RightSequenceCount = count;
    }
}
