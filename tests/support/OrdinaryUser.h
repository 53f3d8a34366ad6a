#pragma once

// Permissions mean nothing to root, and the tests run as root in CI: a case about a file or folder
// that cannot be read or written runs its job in a child process that has become nobody.

#include <QByteArray>
#include <QString>

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

// The job's text, as run by an ordinary user.
inline QString asOrdinaryUser(const std::function<QString()>& job)
{
    if (geteuid() != 0)
        return job();
    int fds[2];
    if (pipe(fds) != 0)
        return QStringLiteral("pipe failed");
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        QByteArray result = "setuid failed";
        if (setgid(65534) == 0 && setuid(65534) == 0)
            result = job().toUtf8();
        (void)!write(fds[1], result.constData(), std::size_t(result.size()));
        _exit(0);
    }
    close(fds[1]);
    QByteArray result;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
        result.append(buffer, n);
    close(fds[0]);
    waitpid(child, nullptr, 0);
    return QString::fromUtf8(result);
}

