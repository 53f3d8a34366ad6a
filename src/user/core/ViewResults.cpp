#include "user/core/ViewResults.h"

#include "platform/Launcher.h"
#include "platform/ProgramFiles.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>

ViewResultsOutcome viewResults(ProgramLauncher& launcher, const ProgramFiles& files)
{
    // The lookup ignores case, so this finds the log the exercises write as "Results Log.TXT".
    const QString log = files.path(QStringLiteral("Results Log.txt"));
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
