#pragma once

#include <QString>

class Clock;

// The plain-text results log beside the program. It is only ever appended to: opened,
// written and closed for every call, never read. An append that fails part-way takes back its
// own bytes, so the log never ends in half an entry; what was there before is never touched.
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
    // A line, then an entry as AppendLogEntry writes it, in one write: a disk that fills in
    // between cannot keep the line without its entry.
    virtual Outcome AppendLogTextAndEntry(const QString& line, const QString& text);

    QString path() const { return m_path; }

    // Month, day and 24-hour time ("03-05 09:07:04") in local time, as the first line of a dated
    // entry; the log has no year.
    QString timeStamp() const;

private:
    Outcome append(const QString& text);

    QString m_path;
    const Clock& m_clock;
};
