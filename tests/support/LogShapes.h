#pragma once

// The lines the results log is made of, and a reader that checks a stretch of the log holds
// whole entries only, in the order the exercises write them.

#include "cores/exercise/ExerciseTable.h"
#include "log/LogGrammar.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace LogShapes {

inline const QRegularExpression& timeStamp()
{
    static const QRegularExpression re(QStringLiteral(R"(^\d\d-\d\d \d\d:\d\d:\d\d$)"));
    return re;
}
// The user's name: one line, whatever was typed.
inline const QRegularExpression& nameLine()
{
    static const QRegularExpression re(QStringLiteral("^[^\\p{Cc}\\x{2028}\\x{2029}]*$"));
    return re;
}
// What was done; the number is the left hand's count.
inline const QRegularExpression& whatLine()
{
    static const QRegularExpression re(QStringLiteral(
        R"(^(?:Random (-?\d+) tasks|Sequential (-?\d+) sequences|Memory test (-?\d+) memory tasks)$)"));
    return re;
}
inline const QRegularExpression& pointsLine()
{
    static const QRegularExpression re(QStringLiteral(R"(^(-?\d+)  points$)"));
    return re;
}
// A pass or task of one hand: side, what, its number, the score shown.
inline const QRegularExpression& handLine()
{
    static const QRegularExpression re(QStringLiteral(R"(^(left|right) hand (sequence|memory test)(\d+) (-?\d+) points$)"));
    return re;
}
inline QString lastTaskLine() { return LogGrammar::lastTaskLine(); }

struct Reading {
    QString error; // empty when the text is whole
    int entries = 0;
    int handLines = 0;
};

// Reads log text (already decoded) that must end at a line end: hand lines and whole entries,
// a last-task line only right before an entry.
inline Reading read(const QString& text)
{
    Reading r;
    if (text.isEmpty())
        return r;
    if (!text.endsWith(QStringLiteral("\r\n"))) {
        r.error = QStringLiteral("the log does not end at a line end");
        return r;
    }
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast();
    bool lastTaskSeen = false;
    for (qsizetype i = 0; i < lines.size();) {
        const QString& line = lines[i];
        if (!lastTaskSeen && handLine().match(line).hasMatch()) {
            ++r.handLines;
            ++i;
            continue;
        }
        if (!lastTaskSeen && line == lastTaskLine()) {
            lastTaskSeen = true;
            ++i;
            continue;
        }
        if (!LogGrammar::readStamp(line)) {
            r.error = QStringLiteral("line %1 is of no shape the program writes: \"%2\"").arg(i + 1).arg(line);
            return r;
        }
        if (lines.size() - i < 5 || !nameLine().match(lines[i + 1]).hasMatch() || !ExerciseTable::readWhat(lines[i + 2])
            || !LogGrammar::readTotal(lines[i + 3]) || !lines[i + 4].isEmpty()) {
            r.error = QStringLiteral("the entry at line %1 is not whole").arg(i + 1);
            return r;
        }
        lastTaskSeen = false;
        ++r.entries;
        i += 5;
    }
    if (lastTaskSeen)
        r.error = QStringLiteral("a last-task line without its entry");
    return r;
}

} // namespace LogShapes
