#include "platform/Launcher.h"
#include "platform/ProgramFiles.h"
#include "support/Fakes.h"
#include "support/OrdinaryUser.h"
#include "support/TempProgramDir.h"
#include "cores/exercise/ViewResults.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString expectedEditor()
{
#ifdef Q_OS_WIN
    return QStringLiteral("notepad.exe");
#else
    return QStringLiteral("xdg-open");
#endif
}

} // namespace

class ViewResultsTest : public QObject {
    Q_OBJECT
private slots:
    void opensExistingLogWhateverTheCaseOfItsName();
    void missingLogOpensNothingAndCreatesNothing();
    void reportsEditorThatCannotStart();
    void logGoesToTheDataFolderWhereTheProgramsCannotBeWritten_data();
    void logGoesToTheDataFolderWhereTheProgramsCannotBeWritten();
};

void ViewResultsTest::opensExistingLogWhateverTheCaseOfItsName()
{
    // The exercises write "Results Log.TXT"; the command names "Results Log.txt".
    TempProgramDir dir;
    QFile log(dir.file(QStringLiteral("Results Log.TXT")));
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.close();

    RecordingLauncher launcher;
    QCOMPARE(viewResults(launcher, ProgramFiles(dir.path())), ViewResultsOutcome::Opened);

    QCOMPARE(launcher.calls.size(), 1);
    QCOMPARE(launcher.calls[0].program, expectedEditor());
    // One argument, space and all: no shell splits it.
    QCOMPARE(launcher.calls[0].arguments, QStringList{QDir::toNativeSeparators(dir.file(QStringLiteral("Results Log.TXT")))});
}

void ViewResultsTest::missingLogOpensNothingAndCreatesNothing()
{
    // The desktop's opener refuses a missing file without a word: before the first result there
    // is nothing to open, and the window says so instead.
    TempProgramDir dir;
    RecordingLauncher launcher;
    QCOMPARE(viewResults(launcher, ProgramFiles(dir.path())), ViewResultsOutcome::NothingYet);

    QCOMPARE(launcher.calls.size(), 0);
    QVERIFY(QDir(dir.path()).isEmpty());
}

void ViewResultsTest::reportsEditorThatCannotStart()
{
    TempProgramDir dir;
    QFile log(dir.file(QStringLiteral("Results Log.TXT")));
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.close();
    RecordingLauncher launcher;
    launcher.succeed = false;
    QCOMPARE(viewResults(launcher, ProgramFiles(dir.path())), ViewResultsOutcome::NoEditor);
}

void ViewResultsTest::logGoesToTheDataFolderWhereTheProgramsCannotBeWritten_data()
{
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<QString>("log"); // "none", "writable", "read-only"
    QTest::addColumn<bool>("inDataFolder");
    QTest::newRow("a per-user install or a build folder") << true << "none" << false;
    QTest::newRow("a system-wide install") << false << "none" << true;
    QTest::newRow("a system-wide install with a log the user may write") << false << "writable" << false;
    QTest::newRow("a log that cannot be written") << true << "read-only" << true;
}

void ViewResultsTest::logGoesToTheDataFolderWhereTheProgramsCannotBeWritten()
{
    QFETCH(bool, folderWritable);
    QFETCH(QString, log);
    QFETCH(bool, inDataFolder);
    QTemporaryDir program;
    QTemporaryDir data;
    QVERIFY(QFile::setPermissions(data.path(), QFileDevice::Permissions(0x7777)));
    if (log != QLatin1String("none")) {
        QFile file(QDir(program.path()).filePath(QStringLiteral("Results Log.TXT")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(file.setPermissions(log == QLatin1String("writable") ? QFileDevice::Permissions(0x6666)
                                                                    : QFileDevice::ReadOwner | QFileDevice::ReadOther));
    }
    QVERIFY(QFile::setPermissions(program.path(), folderWritable ? QFileDevice::Permissions(0x7777)
                                                                 : QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                                       | QFileDevice::ReadOther | QFileDevice::ExeOther));
    const QString folder = asOrdinaryUser([&] {
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        return resultsLogFolder(ProgramFiles(program.path())).directory();
    });
    const QString dataFolder = QDir(data.path()).filePath(QStringLiteral("velmora"));
    QCOMPARE(QDir::cleanPath(folder), QDir::cleanPath(inDataFolder ? dataFolder : program.path()));
    QCOMPARE(QFileInfo(dataFolder).isDir(), inDataFolder); // made only when used
    QFile::setPermissions(program.path(), QFileDevice::Permissions(0x7777));
}

QTEST_GUILESS_MAIN(ViewResultsTest)
#include "unit_viewresults.moc"
