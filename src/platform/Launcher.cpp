#include "platform/Launcher.h"

#include <QList>
#include <QProcess>

QString programSearchPath()
{
    return qEnvironmentVariable("PATH");
}

bool ProcessLauncher::startDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

bool ProcessLauncher::startOpener(const QString& program, const QStringList& arguments, std::function<void()> failed)
{
    // Started as a child, not detached: only a child's exit status can be read. xdg-open may wait
    // for the editor it started (on a desktop it does not know), so the opener can outlive this
    // program: a QProcess kills its program when destroyed, so one still running is never
    // destroyed, only kept reachable here, and the opener goes on after Velmora closes.
    static auto* const running = new QList<QProcess*>;
    auto* process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed = std::move(failed)](int exitCode, QProcess::ExitStatus status) {
                         running->removeOne(process);
                         process->deleteLater();
                         if (status != QProcess::NormalExit || exitCode != 0)
                             failed();
                     });
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    running->append(process);
    return true;
}
