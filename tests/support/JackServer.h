#pragma once

// A JACK server of a test's own, with the dummy driver (no sound card needed) in synchronous mode
// (the asynchronous default was seen to drop MIDI messages under load). Its name is the test's
// own, so it never meets a server of the desktop or of another test; it is stopped by its PID.
// Clients of this process find it through JACK_DEFAULT_SERVER, which start() sets.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QThread>

#include <atomic>

class JackServer {
public:
    explicit JackServer(int periodFrames = 256) : m_period(periodFrames)
    {
        static std::atomic<int> serial{0};
        m_name = QStringLiteral("velmora-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(++serial);
    }
    JackServer(const JackServer&) = delete;
    JackServer& operator=(const JackServer&) = delete;
    ~JackServer() { stop(); }

    QString name() const { return m_name; }
    qint64 pid() const { return m_process.processId(); }
    bool running() const { return m_process.state() == QProcess::Running; }

    bool start(QString& error)
    {
        stop();
        qputenv("JACK_DEFAULT_SERVER", m_name.toUtf8());
        qputenv("JACK_NO_START_SERVER", "1");
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral("jackd"), {QStringLiteral("-n"), m_name, QStringLiteral("-S"),
                                                  QStringLiteral("-d"), QStringLiteral("dummy"), QStringLiteral("-r"),
                                                  QStringLiteral("48000"), QStringLiteral("-p"),
                                                  QString::number(m_period)});
        if (!m_process.waitForStarted(5000)) {
            error = QStringLiteral("jackd did not start: ") + m_process.errorString();
            return false;
        }
        // jack_wait exits 0 either way; only its text says whether the server runs.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000) {
            QProcess check;
            check.start(QStringLiteral("jack_wait"), {QStringLiteral("-s"), m_name, QStringLiteral("-c")});
            check.waitForFinished(5000);
            if (check.readAllStandardOutput().trimmed() == "running")
                return true;
            if (m_process.state() != QProcess::Running)
                break;
            QThread::msleep(50);
        }
        error = QStringLiteral("jackd %1 did not come up: %2").arg(m_name, QString::fromLocal8Bit(m_process.readAll()));
        stop();
        return false;
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(2000);
        }
    }

private:
    int m_period;
    QString m_name;
    QProcess m_process;
};
