#include "cores/exercise/ViewResults.h"

#include "platform/Launcher.h"
#include "platform/ProgramFiles.h"
#include "settings/ProgramFileNames.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

ProgramFiles resultsLogFolder(const ProgramFiles& program)
{
    const QFileInfo log(program.path(resultsLogFileName()));
    if (log.exists() ? log.isWritable() : QFileInfo(program.directory()).isWritable())
        return program;
    const QString data = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("velmora"));
    QDir().mkpath(data); // a failure shows at the first result, naming the file
    return ProgramFiles(data);
}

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
