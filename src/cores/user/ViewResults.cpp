#include "cores/user/ViewResults.h"

#include "platform/Launcher.h"
#include "platform/ProgramFiles.h"
#include "settings/ProgramFileNames.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>

QString viewedResultsLog(const ProgramFiles& files)
{
    // The lookup ignores case, so this finds the log the exercises write as "Results Log.TXT".
    return files.path(viewedResultsLogFileName());
}

ViewResultsOutcome viewResults(ProgramLauncher& launcher, const ProgramFiles& files)
{
    const QString log = viewedResultsLog(files);
    if (!QFileInfo(log).isFile())
        return ViewResultsOutcome::NothingYet;
#ifdef Q_OS_WIN
    const QString editor = QStringLiteral("notepad.exe");
#else
    // The desktop's handler for text files is the nearest thing to Notepad.
    const QString editor = QStringLiteral("xdg-open");
#endif
    return launcher.startDetached(editor, {log}) ? ViewResultsOutcome::Opened : ViewResultsOutcome::NoEditor;
}
