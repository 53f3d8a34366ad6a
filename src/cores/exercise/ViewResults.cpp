#include "cores/exercise/ViewResults.h"

#include "platform/Launcher.h"
#include "platform/ProgramFiles.h"
#include "settings/ProgramFileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace {

ProgramFiles dataFolder()
{
    return ProgramFiles(
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("velmora")));
}

} // namespace

ResultsLogPlace resultsLogPlace(const ProgramFiles& program)
{
    const QFileInfo log(program.path(resultsLogFileName()));
    if (log.exists() ? log.isWritable() : QFileInfo(program.directory()).isWritable())
        return {program, {}, {}};
    ResultsLogPlace place{dataFolder(), {}, {}};
    if (log.exists()) {
        // The system's own words for it. Opened to append, a file that is there is not changed.
        QFile file(log.filePath());
        if (file.open(QIODevice::WriteOnly | QIODevice::Append))
            return {program, {}, {}}; // writable after all (an access list the check cannot read)
        place.unwritable = QDir::toNativeSeparators(log.filePath());
        place.reason = file.errorString();
    }
    QDir().mkpath(place.folder.directory()); // a failure shows at the first result, naming the file
    return place;
}

ResultsLogs resultsLogs(const ProgramFiles& program, const QString& written)
{
    const QString folder = QFileInfo(written).absolutePath();
    const ProgramFiles otherFolder =
        QFileInfo(folder) == QFileInfo(program.directory()) ? dataFolder() : program;
    const QString other = viewedResultsLog(otherFolder);
    return {viewedResultsLog(ProgramFiles(folder)), QFileInfo(other).isFile() ? other : QString()};
}

QString viewedResultsLog(const ProgramFiles& files)
{
    // The lookup ignores case, so this finds the log the exercises write as "Results Log.TXT".
    return files.path(viewedResultsLogFileName());
}

ViewedLog viewResults(ProgramLauncher& launcher, const ResultsLogs& logs, std::function<void()> notOpened)
{
    QString log = logs.written;
    if (!QFileInfo(log).isFile() && !logs.other.isEmpty() && QFileInfo(logs.other).isFile())
        log = logs.other; // none written this session yet: the earlier results
    if (!QFileInfo(log).isFile())
        return {ViewResultsOutcome::NothingYet, logs.written};
#ifdef Q_OS_WIN
    const QString editor = QStringLiteral("notepad.exe");
#else
    // The desktop's handler for text files is the nearest thing to Notepad.
    const QString editor = QStringLiteral("xdg-open");
#endif
    const bool started = launcher.startOpener(editor, {log}, std::move(notOpened));
    return {started ? ViewResultsOutcome::Opened : ViewResultsOutcome::NoEditor, log};
}
