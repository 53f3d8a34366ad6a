#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Starts another program without waiting for it. The arguments reach the program one by one:
// there is no shell and no joined command line, so a path with spaces stays one argument.
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // False when the program could not be started.
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
    // The same for a program that opens a file with another (the desktop's opener, xdg-open), whose
    // failure only shows later, as its exit status: "no method available" for the file is status 3.
    // `failed` is called on this thread if it ends other than with 0, however long it ran.
    virtual bool startOpener(const QString& program, const QStringList& arguments, std::function<void()> failed) = 0;
};

// The search path of this process (PATH), where programs are looked for.
QString programSearchPath();

class ProcessLauncher final : public ProgramLauncher {
public:
    bool startDetached(const QString& program, const QStringList& arguments) override;
    bool startOpener(const QString& program, const QStringList& arguments, std::function<void()> failed) override;
};
