#include "app/ResultsLog.h"

#include "platform/Clock.h"

#include <QFile>
#include <QStringEncoder>

ResultsLog::ResultsLog(QString path, const Clock& clock)
    : m_path(std::move(path)), m_clock(clock)
{
}

QString ResultsLog::timeStamp() const
{
    return m_clock.now().toString(QStringLiteral("MM-dd HH:mm:ss"));
}

ResultsLog::Outcome ResultsLog::AppendLogEntry(const QString& text)
{
    return append(timeStamp() + QStringLiteral("\r\n") + text + QStringLiteral("\r\n"));
}

ResultsLog::Outcome ResultsLog::AppendLogText(const QString& text)
{
    return append(text + QStringLiteral("\r\n"));
}

ResultsLog::Outcome ResultsLog::append(const QString& text)
{
    // The log is read with the desktop's text editor, so it is written in the locale's encoding.
    QStringEncoder encode(QStringConverter::System);
    const QByteArray bytes = encode(text);

    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return {false, file.errorString()};
    // Unbuffered-in-effect: write, then flush, so a full disk is seen here and not lost in close().
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.close();
        return {false, reason};
    }
    file.close();
    if (file.error() != QFileDevice::NoError)
        return {false, file.errorString()};
    return {};
}
