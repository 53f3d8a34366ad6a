#pragma once

#include <QCoreApplication>
#include <QString>

class Clock;

// The plain-text results log beside the program. It is only ever appended to: opened,
// written and closed for every call, never read. An append that fails part-way takes back its
// own bytes, so the log never ends in half an entry; what was there before is never touched.
class ResultsLog {
    Q_DECLARE_TR_FUNCTIONS(ResultsLog)
public:
    struct Outcome {
        bool ok = true;
        QString error; // the reason, as the system gave it, when !ok
        // Said with the session's first append, written or not, when the log is kept here because
        // the one where it belongs cannot be written: a message naming both files.
        QString notice;
    };

    ResultsLog(QString path, const Clock& clock);
    virtual ~ResultsLog() = default;

    // This log is written in place of `unwritable` (the log beside the program), which the system
    // would not let be written for `reason`: the first append tells the user, once.
    void setWrittenInsteadOf(const QString& unwritable, const QString& reason);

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
    Outcome write(const QString& text);

    QString m_path;
    const Clock& m_clock;
    QString m_insteadOf;
    QString m_insteadReason;
    bool m_toldInstead = false;
};
