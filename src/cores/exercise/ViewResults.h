#pragma once

#include "platform/ProgramFiles.h"

#include <QString>

class ProgramLauncher;

enum class ViewResultsOutcome {
    Opened,     // the editor was started on the log
    NothingYet, // no result has been logged: there is no log file to open
    NoEditor,   // the editor could not be started
};

// Where the results log is kept: beside the program, as always, wherever that folder (or the log
// already there) can be written: a per-user install, a build folder. A system-wide install's folder
// cannot be, and every result would then fail to be logged: the log goes to the user's data folder
// instead (~/.local/share/velmora), made if need be.
ProgramFiles resultsLogFolder(const ProgramFiles& program);

// "View results": opens the results log in the platform's text editor and does not wait for it.
// The log is not created: before the first result there is nothing to show, and the desktop's
// opener would refuse a missing file without a word, so nothing is started then.
ViewResultsOutcome viewResults(ProgramLauncher& launcher, const ProgramFiles& files);
// The path View results hands the editor.
QString viewedResultsLog(const ProgramFiles& files);
