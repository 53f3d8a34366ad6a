#pragma once

#include <QString>

// The files of the program directory, by name. ProgramFiles::path matches names without regard to
// case, so a name finds its file however the file itself is spelled.

// The results log the exercises append to.
inline QString resultsLogFileName() { return QStringLiteral("Results Log.TXT"); }
// The same log as User > View results names it: a log not written yet is offered to the editor
// under this spelling.
inline QString viewedResultsLogFileName() { return QStringLiteral("Results Log.txt"); }
// The sound of a start and of a hand's end.
inline QString soundFileName() { return QStringLiteral("XYL.WAV"); }
// The exercise database: the sequential patterns and the memory patterns.
inline QString databaseFileName() { return QStringLiteral("piano.mdb"); }
// The help, opened by Help > Contents and F1.
inline QString helpFileName() { return QStringLiteral("Velmora.hlp"); }
