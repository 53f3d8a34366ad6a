#pragma once

#include <QString>
#include <QStringList>

// Starts another program without waiting for it. The arguments reach the program one by one:
// there is no shell and no joined command line, so a path with spaces stays one argument.
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // False when the program could not be started.
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
};

// The search path of this process (PATH), where programs are looked for.
QString programSearchPath();

class ProcessLauncher final : public ProgramLauncher {
public:
    bool startDetached(const QString& program, const QStringList& arguments) override;
};
