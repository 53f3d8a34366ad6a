/*
 * Reads and writes the remembered pianist under one ChoicesFile key; remember succeeds exactly
 * when store returns no message.
 */
#include "settings/PianistSetting.h"

#include "settings/ChoicesFile.h"

namespace {
QString key()
{
    return QStringLiteral("history/pianist");
}
} // namespace

QString PianistSetting::remembered(const ChoicesFile& settings)
{
    return settings.value(key()).toString();
}

bool PianistSetting::remember(ChoicesFile& settings, const QString& name)
{
    return settings.store(QString(), {{key(), name}}).isEmpty();
}
