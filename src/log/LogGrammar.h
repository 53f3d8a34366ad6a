#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// The results log's lines, written and read in one place: the exercises write their entries
// with these, the history's import reads them back with these, and a test runs every kind of
// entry from one to the other. Lines end in CR LF; the log keeps its bytes whatever the
// program's language, so nothing here is translated.
//
// An entry:            a hand's line (sequential and memory exercises, as they go):
//   03-05 09:07:04       left hand sequence2 40 points
//   Ana                  right hand memory test1 15 points
//   Random 20 tasks
//   75  points         the sequential exercise writes "+ last task points diference" on a
//   (empty line)       line of its own right before its entry.
//
// An evenness run's entry has a figure line in place of the total; a run that ended early (the
// piano gone, the time up) says so in its what line: "Evenness at tempo 20 of 64 notes".
namespace LogGrammar {

inline const QString kLineEnd = QStringLiteral("\r\n");

// Month, day and 24-hour time in local time; the log has no year.
QString stamp(const QDateTime& at);

// The words around the left hand's count in an exercise's what line ("Random " 20 " tasks").
struct WhatWords {
    QLatin1String before;
    QLatin1String after;
};
// What a run was: the exercise's words around the left hand's count.
QString whatLine(const WhatWords& words, int count);
// What a run that ended before its count was: the notes played against the notes set, between
// the same words ("Evenness at tempo " 20 " of " 64 " notes"). Only the evenness exercise ends so.
QString partWhatLine(const WhatWords& words, int played, int count);
// The name line, what was done and the total, each ended; the entry's text after its stamp.
QString summary(const QString& name, const QString& what, int total);
// An entry whose figure is not a total: the name line, what was done, and the figures, each ended.
QString figureEntry(const QString& name, const QString& what, const QString& figures);
// The figures of an evenness run: each hand's timing spread in ms (none: too few notes to judge)
// and, with both hands, their mean asynchrony (right minus left).
QString evennessFigures(std::optional<double> leftSpreadMs, std::optional<double> rightSpreadMs,
                        std::optional<double> asyncMs, bool leftPlayed, bool rightPlayed);
// A hand's pass or task as it ends: "left hand " + what + number + " " + score + " points".
QString handLine(bool left, const QString& what, int number, const QString& score);
// Said by the sequential exercise before its entry.
QString lastTaskLine();

// Reading, line by line (without the line end). Each gives nothing for a line of another shape.
struct Stamp {
    int month = 0;
    int day = 0;
    QTime time;
};
std::optional<Stamp> readStamp(const QString& line);
// The count of a what line of these words.
std::optional<int> readWhat(const QString& line, const WhatWords& words);
// The played and set counts of a part what line of these words.
struct PartWhat {
    int played = 0;
    int count = 0;
};
std::optional<PartWhat> readPartWhat(const QString& line, const WhatWords& words);
std::optional<int> readTotal(const QString& line);

} // namespace LogGrammar
