#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class ProgramLauncher;
class RegistryReader;

// Starting the system information tool from the About box: where to find it, and whether it
// could be started. The caller shows the message when it could not.

// What the lookup needs of the platform.
struct SystemInfoServices {
    RegistryReader& registry;
    ProgramLauncher& launcher;
    std::function<bool(const QString& path)> fileExists;
    QString searchPath; // directories separated as in PATH
};

// Windows: the tool's path from the registry. True when the tool was started.
bool startSystemInfoFromRegistry(RegistryReader& registry, const std::function<bool(const QString&)>& fileExists,
                                 ProgramLauncher& launcher);

// Other systems have no registry entry for such a tool: the first of the known system information
// programs found in the search path is started. True when one was found and started.
bool startSystemInfoFromPath(const QString& searchPath, ProgramLauncher& launcher);
const QStringList& systemInfoPrograms();

// A program's full path in the search path, or empty when no directory holds it as an executable.
QString findProgram(const QString& program, const QString& searchPath);

// The platform's way: the registry on Windows, the search path elsewhere.
bool StartSysInfo(const SystemInfoServices& services);
