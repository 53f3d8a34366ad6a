#pragma once

#include <QString>

class ProgramFiles;
class ProgramLauncher;

// "View results": opens the results log in the platform's text editor and does not wait for it.
// The log is not created first; the editor deals with a missing file. False when the editor
// could not be started.
bool viewResults(ProgramLauncher& launcher, const ProgramFiles& files);
// The path View results hands the editor.
QString viewedResultsLog(const ProgramFiles& files);
