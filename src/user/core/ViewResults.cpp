#include "user/core/ViewResults.h"

#include "platform/Launcher.h"
#include "platform/ProgramFiles.h"

#include <QString>
#include <QStringList>

bool viewResults(ProgramLauncher& launcher, const ProgramFiles& files)
{
    // The lookup ignores case, so this finds the log the exercises write as "Results Log.TXT".
    const QString log = files.path(QStringLiteral("Results Log.txt"));
#ifdef Q_OS_WIN
    const QString editor = QStringLiteral("notepad.exe");
#else
    // The desktop's handler for text files is the nearest thing to Notepad.
    const QString editor = QStringLiteral("xdg-open");
#endif
    return launcher.startDetached(editor, {log});
}
