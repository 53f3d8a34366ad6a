#include "platform/Launcher.h"

#include <QProcess>

QString programSearchPath()
{
    return qEnvironmentVariable("PATH");
}

bool ProcessLauncher::startDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}
