#include "cores/info/SystemInfo.h"

#include "platform/Launcher.h"
#include "platform/Registry.h"

#include <QDir>
#include <QStandardPaths>

bool startSystemInfoFromRegistry(RegistryReader& registry, const std::function<bool(const QString&)>& fileExists,
                                 ProgramLauncher& launcher)
{
    QString path;
    // The first entry names the program itself; it is trusted without looking for the file.
    bool found = registry.GetKeyValue(RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                                      QStringLiteral("PATH"), path);
    if (!found) {
        // The second names the directory the tool is installed in.
        found = registry.GetKeyValue(RegistryRoot::LocalMachine,
                                     QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                                     QStringLiteral("MSINFO"), path)
            && fileExists(path + QStringLiteral("\\MSINFO32.EXE"));
        if (found)
            path += QStringLiteral("\\MSINFO32.EXE");
    }
    // A value of another type reads as found with the path still empty: starting it fails.
    return found && launcher.startDetached(path, {});
}

const QStringList& systemInfoPrograms()
{
    // Hardware and system summaries first; the desktops' system monitors are the next best thing.
    static const QStringList programs{
        QStringLiteral("hardinfo2"),
        QStringLiteral("hardinfo"),
        QStringLiteral("kinfocenter"),
        QStringLiteral("gnome-system-monitor"),
        QStringLiteral("mate-system-monitor"),
        QStringLiteral("xfce4-taskmanager"),
        QStringLiteral("lxtask"),
    };
    return programs;
}

QString findProgram(const QString& program, const QString& searchPath)
{
    QStringList directories;
    for (const QString& directory : searchPath.split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        // Only absolute directories: an empty or relative entry would mean wherever the program
        // happens to have been started from.
        if (QDir::isAbsolutePath(directory))
            directories << directory;
    }
    if (directories.isEmpty())
        return {};
    return QStandardPaths::findExecutable(program, directories);
}

bool startSystemInfoFromPath(const QString& searchPath, ProgramLauncher& launcher)
{
    for (const QString& program : systemInfoPrograms()) {
        const QString path = findProgram(program, searchPath);
        if (!path.isEmpty())
            return launcher.startDetached(path, {});
    }
    return false;
}

bool StartSysInfo(const SystemInfoServices& services)
{
#ifdef Q_OS_WIN
    return startSystemInfoFromRegistry(services.registry, services.fileExists, services.launcher);
#else
    return startSystemInfoFromPath(services.searchPath, services.launcher);
#endif
}
