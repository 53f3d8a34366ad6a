#pragma once

#include "platform/ProgramFiles.h"

#include <QString>

#include <functional>

class ProgramLauncher;

// Where the results log is kept: beside the program, as always, wherever that folder (or the log
// already there) can be written: a per-user install, a build folder. A system-wide install's folder
// cannot be, and every result would then fail to be logged: the log goes to the user's data folder
// instead (~/.local/share/velmora), made if need be.
struct ResultsLogPlace {
    ProgramFiles folder;
    // A log beside the program that is there but cannot be written (read-only, or a folder that is
    // not the user's), and the system's reason: the results go to the data folder instead, and the
    // user must learn that they are now in two files. Empty where there is none.
    QString unwritable;
    QString reason;
};
ResultsLogPlace resultsLogPlace(const ProgramFiles& program);

// The two places a log may be in, as View results names them: the one this session writes, and
// the other one (beside the program or in the data folder) when it holds a log too, from earlier
// sessions; empty when it holds none.
struct ResultsLogs {
    QString written;
    QString other;
};
// `written` is the path the exercises append to.
ResultsLogs resultsLogs(const ProgramFiles& program, const QString& written);

enum class ViewResultsOutcome {
    Opened,     // the editor was started on the log
    NothingYet, // no result has been logged: there is no log file to open
    NoEditor,   // the editor could not be started
};
struct ViewedLog {
    ViewResultsOutcome outcome = ViewResultsOutcome::NothingYet;
    QString path; // the log handed to the editor, or (nothing yet) the one the next result goes to
};

// "View results": opens the results log in the platform's text editor and does not wait for it:
// this session's log, or before its first entry the other place's. The log is not created: before
// the first result there is nothing to show, and the desktop's opener would refuse a missing file
// without a word, so nothing is started then. The desktop's opener may start and then find no
// program for text files (xdg-open: "no method available"); `notOpened` is called then, later.
ViewedLog viewResults(ProgramLauncher& launcher, const ResultsLogs& logs, std::function<void()> notOpened);
// The path View results hands the editor for a folder's log.
QString viewedResultsLog(const ProgramFiles& files);
