#pragma once

#include <QString>

class Clock;

// The plain-text results log beside the program. It is only ever appended to: opened,
// written and closed for every call, never read or truncated.
class ResultsLog {
public:
    struct Outcome {
        bool ok = true;
        QString error; // the reason, as the system gave it, when !ok
    };

    ResultsLog(QString path, const Clock& clock);
    virtual ~ResultsLog() = default;

    // Time stamp line, then the text, then CR LF.
    virtual Outcome AppendLogEntry(const QString& text);
    // The text, then CR LF.
    virtual Outcome AppendLogText(const QString& text);

    QString path() const { return m_path; }

    // "mm-dd hh:mm:ss" in local time, as the first line of a dated entry.
    QString timeStamp() const;

private:
    Outcome append(const QString& text);

    QString m_path;
    const Clock& m_clock;
};
