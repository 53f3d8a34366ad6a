#include "settings/PianistSetting.h"

#include <QSettings>

namespace {
QString key()
{
    return QStringLiteral("history/pianist");
}
} // namespace

QString PianistSetting::remembered(const QSettings& settings)
{
    return settings.value(key()).toString();
}

bool PianistSetting::remember(QSettings& settings, const QString& name)
{
    settings.setValue(key(), name);
    settings.sync();
    return settings.status() == QSettings::NoError;
}
