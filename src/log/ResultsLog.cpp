#include "log/ResultsLog.h"

#include "log/LogGrammar.h"
#include "platform/Clock.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>

ResultsLog::ResultsLog(QString path, const Clock& clock)
    : m_path(std::move(path)), m_clock(clock)
{
}

void ResultsLog::setWrittenInsteadOf(const QString& unwritable, const QString& reason)
{
    m_insteadOf = unwritable;
    m_insteadReason = reason;
    m_toldInstead = false;
}

QString ResultsLog::timeStamp() const
{
    return LogGrammar::stamp(m_clock.now());
}

ResultsLog::Outcome ResultsLog::AppendLogEntry(const QString& text)
{
    return append(timeStamp() + LogGrammar::kLineEnd + text + LogGrammar::kLineEnd);
}

ResultsLog::Outcome ResultsLog::AppendLogText(const QString& text)
{
    return append(text + LogGrammar::kLineEnd);
}

ResultsLog::Outcome ResultsLog::AppendLogTextAndEntry(const QString& line, const QString& text)
{
    return append(line + LogGrammar::kLineEnd + timeStamp() + LogGrammar::kLineEnd + text + LogGrammar::kLineEnd);
}

ResultsLog::Outcome ResultsLog::append(const QString& text)
{
    Outcome outcome = write(text);
    if (!m_insteadOf.isEmpty() && !m_toldInstead) {
        // Once: every later result of the session goes to the same file, and the user knows now
        // that results are in two files.
        m_toldInstead = true;
        outcome.notice = tr("The results log beside the program\n\"%1\"\ncannot be written (%2). This session's "
                            "results are written to\n\"%3\"\ninstead, and View results opens that file.")
                             .arg(m_insteadOf, m_insteadReason, QDir::toNativeSeparators(m_path));
    }
    return outcome;
}

ResultsLog::Outcome ResultsLog::write(const QString& text)
{
    // The log is read with the desktop's text editor, so it is written in the locale's encoding.
    QStringEncoder encode(QStringConverter::System);
    const QByteArray bytes = encode(text);

    // Unbuffered, so every byte is written here and close() has nothing left to write.
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return {false, file.errorString(), {}};
    // A full disk can stop a write part-way. What did land of this text is taken back, so the log
    // keeps whole entries only; the bytes that were there before are never touched.
    const qint64 before = file.size();
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            const QString reason = file.errorString();
            if (!file.isSequential() && file.size() > before)
                file.resize(before);
            return {false, reason, {}};
        }
        written += n;
    }
    file.close();
    if (file.error() != QFileDevice::NoError)
        return {false, file.errorString(), {}};
    return {};
}
