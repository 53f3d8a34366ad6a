/*
 * Checks how the results log is found and opened. `viewResults` takes a `Launcher` (here a
 * `RecordingLauncher` that records each program and its arguments, and can be told to fail) and a
 * `ResultsLogs` from `resultsLogs`, and returns a `ViewedLog` holding an outcome and a path.
 * `resultsLogPlace` decides whether results go beside the program or into a "velmora" folder under
 * `XDG_DATA_HOME`, and that case is checked inside `asOrdinaryUser`. `initTestCase` points
 * `XDG_DATA_HOME` at the test's own temporary folder before any other test runs, so no test
 * reaches the real data folder.
 */
#include "platform/Launcher.h"
#include "platform/ProgramFiles.h"
#include "support/Fakes.h"
#include "support/OrdinaryUser.h"
#include "support/TempProgramDir.h"
#include "cores/exercise/ViewResults.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

// The program name a log should be opened with on each platform, compared as is with the program
// the fake launcher recorded.
QString expectedEditor()
{
#ifdef Q_OS_WIN
    return QStringLiteral("notepad.exe");
#else
    return QStringLiteral("xdg-open");
#endif
}

} // namespace

// The log a test's exercises write beside the program.
ResultsLogs besideTheProgram(const TempProgramDir& dir)
{
    // Builds the logs as if this session writes "Results Log.TXT" in the temporary program folder,
    // with the same upper-case extension the exercises use.
    return resultsLogs(ProgramFiles(dir.path()), dir.file(QStringLiteral("Results Log.TXT")));
}

class ViewResultsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void opensExistingLogWhateverTheCaseOfItsName();
    void missingLogOpensNothingAndCreatesNothing();
    void reportsEditorThatCannotStart();
    void logGoesToTheDataFolderWhereTheProgramsCannotBeWritten_data();
    void logGoesToTheDataFolderWhereTheProgramsCannotBeWritten();
    void viewResultsOpensThisSessionsLogAndNamesTheOther_data();
    void viewResultsOpensThisSessionsLogAndNamesTheOther();

private:
    // Folder that `XDG_DATA_HOME` points at for the whole class; `QTemporaryDir` removes it with
    // the test object, so no log made under it outlives the run.
    QTemporaryDir m_dataHome;
};

// QtTest runs this once before the first test, so every later test resolves the data folder under
// `m_dataHome` unless it sets the variable itself, as the permission test does inside its lambda.
void ViewResultsTest::initTestCase()
{
    // The data folder is the other place a log may be in: one of this test's own.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
}

void ViewResultsTest::opensExistingLogWhateverTheCaseOfItsName()
{
    // The exercises write "Results Log.TXT"; the command names "Results Log.txt".
    TempProgramDir dir;
    // An empty file is enough: these tests only check that the log exists, not what it holds.
    QFile log(dir.file(QStringLiteral("Results Log.TXT")));
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.close();

    RecordingLauncher launcher;
    const ViewedLog viewed = viewResults(launcher, besideTheProgram(dir), [] {});
    QCOMPARE(viewed.outcome, ViewResultsOutcome::Opened);
    // The path is reported with native separators and with the file's own ".TXT" case, not the
    // command's ".txt".
    QCOMPARE(viewed.path, QDir::toNativeSeparators(dir.file(QStringLiteral("Results Log.TXT"))));

    // Exactly one launch: opening a log must not try a second opener.
    QCOMPARE(launcher.calls.size(), 1);
    QCOMPARE(launcher.calls[0].program, expectedEditor());
    // One argument, space and all: no shell splits it.
    QCOMPARE(launcher.calls[0].arguments, QStringList{QDir::toNativeSeparators(dir.file(QStringLiteral("Results Log.TXT")))});
}

// Nothing is written into the folder, so the log is missing from the start.
void ViewResultsTest::missingLogOpensNothingAndCreatesNothing()
{
    // The desktop's opener refuses a missing file without a word: before the first result there
    // is nothing to open, and the window says so instead.
    TempProgramDir dir;
    RecordingLauncher launcher;
    const ViewedLog viewed = viewResults(launcher, besideTheProgram(dir), [] {});
    QCOMPARE(viewed.outcome, ViewResultsOutcome::NothingYet);
    // Named as View results names it, where the next result goes.
    QCOMPARE(viewed.path, QDir::toNativeSeparators(dir.file(QStringLiteral("Results Log.txt"))));

    QCOMPARE(launcher.calls.size(), 0);
    // Holds only if `TempProgramDir` starts empty, and proves `viewResults` created neither the
    // log nor anything else beside the program.
    QVERIFY(QDir(dir.path()).isEmpty());
}

void ViewResultsTest::reportsEditorThatCannotStart()
{
    TempProgramDir dir;
    QFile log(dir.file(QStringLiteral("Results Log.TXT")));
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.close();
    RecordingLauncher launcher;
    // Makes the fake report that the opener could not start; the log exists, so the outcome must
    // be `NoEditor` rather than `NothingYet`.
    launcher.succeed = false;
    QCOMPARE(viewResults(launcher, besideTheProgram(dir), [] {}).outcome, ViewResultsOutcome::NoEditor);
}

void ViewResultsTest::logGoesToTheDataFolderWhereTheProgramsCannotBeWritten_data()
{
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<QString>("log"); // "none", "writable", "read-only", "root's folder"
    QTest::addColumn<bool>("inDataFolder");
    QTest::addColumn<QString>("told"); // the log beside the program that could not be written, and why
    // Folder writable and no log: results stay beside the program, and no data folder is made.
    QTest::newRow("a per-user install or a build folder") << true << "none" << false << "";
    // The folder cannot be written and there is no log to append to, so results go to the data
    // folder.
    QTest::newRow("a system-wide install") << false << "none" << true << "";
    // The folder is read-only, but an existing log with read and write for everyone can still be
    // appended to, so it stays in use.
    QTest::newRow("a system-wide install with a log the user may write") << false << "writable" << false << "";
    // Results then lie in two files: the user must be told which, and why.
    QTest::newRow("a log that cannot be written") << true << "read-only" << true << "Results Log.TXT: Permission denied";
    // A directory stands where the log would be; the test makes it as root, so the ordinary user
    // can neither write nor replace it.
    QTest::newRow("a folder in its place, not the user's") << true << "root's folder" << true
                                                           << "Results Log.TXT: Is a directory";
}

void ViewResultsTest::logGoesToTheDataFolderWhereTheProgramsCannotBeWritten()
{
    QFETCH(bool, folderWritable);
    QFETCH(QString, log);
    QFETCH(bool, inDataFolder);
    QFETCH(QString, told);
    QTemporaryDir program;
    QTemporaryDir data;
    // Sets every read, write and execute flag, so the user the lambda runs as can create the
    // "velmora" folder inside.
    QVERIFY(QFile::setPermissions(data.path(), QFileDevice::Permissions(0x7777)));
    if (log == QLatin1String("root's folder")) {
        // The directory made here must belong to someone other than the user the lambda runs as,
        // and that holds only when the test itself runs as root.
        if (geteuid() != 0)
            QSKIP("needs a folder of another user: run as root");
        QVERIFY(QDir().mkpath(QDir(program.path()).filePath(QStringLiteral("Results Log.TXT"))));
    } else if (log != QLatin1String("none")) {
        QFile file(QDir(program.path()).filePath(QStringLiteral("Results Log.TXT")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // 0x6666 is read and write for every class of user; otherwise the log may only be read by
        // its owner and by others.
        QVERIFY(file.setPermissions(log == QLatin1String("writable") ? QFileDevice::Permissions(0x6666)
                                                                    : QFileDevice::ReadOwner | QFileDevice::ReadOther));
    }
    // Permissions are set only after the log is made, because a folder without write permission
    // could not take the new file.
    QVERIFY(QFile::setPermissions(program.path(), folderWritable ? QFileDevice::Permissions(0x7777)
                                                                 : QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                                       | QFileDevice::ReadOther | QFileDevice::ExeOther));
    // The lambda packs the folder and the "name: reason" text into one string. Splitting on the
    // newline gives exactly two parts even when the reason part is empty, because `split` keeps
    // empty parts.
    const QStringList place = asOrdinaryUser([&] {
        // Set inside the lambda, so the place is resolved under this row's own data folder rather
        // than `m_dataHome`.
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        const ResultsLogPlace p = resultsLogPlace(ProgramFiles(program.path()));
        // Only the file name is kept, so the expected text does not depend on the temporary path.
        const QString unwritable = p.unwritable.isEmpty() ? QString() : QFileInfo(p.unwritable).fileName() + QStringLiteral(": ") + p.reason;
        return p.folder.directory() + QLatin1Char('\n') + unwritable;
    }).split(QLatin1Char('\n'));
    QCOMPARE(place.size(), 2);
    const QString dataFolder = QDir(data.path()).filePath(QStringLiteral("velmora"));
    // `cleanPath` on both sides, so differences in trailing or doubled separators cannot fail the
    // comparison.
    QCOMPARE(QDir::cleanPath(place[0]), QDir::cleanPath(inDataFolder ? dataFolder : program.path()));
    QCOMPARE(place[1], told);
    // The data folder is created only in the rows that send results there.
    QCOMPARE(QFileInfo(dataFolder).isDir(), inDataFolder); // made only when used
    // Gives write permission back so `QTemporaryDir` can remove the folder and its contents at the
    // end of the scope.
    QFile::setPermissions(program.path(), QFileDevice::Permissions(0x7777));
}

void ViewResultsTest::viewResultsOpensThisSessionsLogAndNamesTheOther_data()
{
    QTest::addColumn<bool>("writtenInDataFolder"); // where this session's results go
    QTest::addColumn<bool>("besideTheProgram");    // a log there
    QTest::addColumn<bool>("inDataFolder");        // a log there
    QTest::addColumn<QString>("opened");           // "program", "data" or "" (nothing yet)
    QTest::addColumn<QString>("other");
    QTest::newRow("one log beside the program") << false << true << false << "program" << "";
    QTest::newRow("one log in the data folder") << true << false << true << "data" << "";
    // The log beside the program could not be written: this session's results go to the data folder.
    QTest::newRow("redirected, before the session's first result") << true << true << false << "program" << "program";
    QTest::newRow("redirected, after it") << true << true << true << "data" << "program";
    // Written beside the program again: the results of the sessions in between are named.
    QTest::newRow("written where it belongs again") << false << true << true << "program" << "data";
    QTest::newRow("nothing anywhere") << false << false << false << "" << "";
}

void ViewResultsTest::viewResultsOpensThisSessionsLogAndNamesTheOther()
{
    QFETCH(bool, writtenInDataFolder);
    QFETCH(bool, besideTheProgram);
    QFETCH(bool, inDataFolder);
    QFETCH(QString, opened);
    QFETCH(QString, other);
    TempProgramDir program;
    // Every row shares `m_dataHome`, so the data folder is emptied and made again; a log left over
    // from an earlier row would change which log is opened. Removal may fail only if nothing is
    // there.
    QDir data(QDir(m_dataHome.path()).filePath(QStringLiteral("velmora")));
    QVERIFY(data.removeRecursively() || !data.exists());
    QVERIFY(QDir().mkpath(data.path()));
    const QString programLog = program.file(QStringLiteral("Results Log.TXT"));
    const QString dataLog = data.filePath(QStringLiteral("Results Log.TXT"));
    if (besideTheProgram)
        QVERIFY(writeFile(programLog, "03-05 09:07:04\r\n"));
    if (inDataFolder)
        QVERIFY(writeFile(dataLog, "03-06 09:07:04\r\n"));
    // Maps "program" or "data" to that log's native path; an empty name stays an empty string,
    // which matches "no other log" and "nothing opened".
    const auto named = [&](const QString& which) {
        return which.isEmpty() ? QString() : QDir::toNativeSeparators(which == QLatin1String("program") ? programLog : dataLog);
    };

    // The second argument is the log this session writes to: the data folder's log when
    // redirected, the program's log otherwise.
    const ResultsLogs logs = resultsLogs(ProgramFiles(program.path()), writtenInDataFolder ? dataLog : programLog);
    QCOMPARE(logs.other, named(other));
    RecordingLauncher launcher;
    const ViewedLog viewed = viewResults(launcher, logs, [] {});
    QCOMPARE(viewed.outcome, opened.isEmpty() ? ViewResultsOutcome::NothingYet : ViewResultsOutcome::Opened);
    // With nothing to open, the launcher must never be called, and there is no path argument to
    // check.
    if (opened.isEmpty()) {
        QVERIFY(launcher.calls.isEmpty());
        return;
    }
    QCOMPARE(launcher.calls.size(), 1);
    // One argument, the path of the log that was opened, with no shell splitting it.
    QCOMPARE(launcher.calls[0].arguments, QStringList{named(opened)});
    QCOMPARE(viewed.path, named(opened));
}

QTEST_GUILESS_MAIN(ViewResultsTest)
#include "unit_viewresults.moc"
