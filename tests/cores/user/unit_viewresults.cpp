#include "platform/Launcher.h"
#include "platform/ProgramFiles.h"
#include "support/Fakes.h"
#include "support/TempProgramDir.h"
#include "cores/user/ViewResults.h"

#include <QDir>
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
    void opensMissingLogWithoutCreatingIt();
    void reportsEditorThatCannotStart();
};

void ViewResultsTest::opensExistingLogWhateverTheCaseOfItsName()
{
    // The exercises write "Results Log.TXT"; the command names "Results Log.txt".
    TempProgramDir dir;
    QFile log(dir.file(QStringLiteral("Results Log.TXT")));
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.close();

    RecordingLauncher launcher;
    QVERIFY(viewResults(launcher, ProgramFiles(dir.path())));

    QCOMPARE(launcher.calls.size(), 1);
    QCOMPARE(launcher.calls[0].program, expectedEditor());
    // One argument, space and all: no shell splits it.
    QCOMPARE(launcher.calls[0].arguments, QStringList{QDir::toNativeSeparators(dir.file(QStringLiteral("Results Log.TXT")))});
}

void ViewResultsTest::opensMissingLogWithoutCreatingIt()
{
    TempProgramDir dir;
    RecordingLauncher launcher;
    QVERIFY(viewResults(launcher, ProgramFiles(dir.path())));

    QCOMPARE(launcher.calls.size(), 1);
    QCOMPARE(launcher.calls[0].arguments, QStringList{QDir::toNativeSeparators(dir.file(QStringLiteral("Results Log.txt")))});
    QVERIFY(QDir(dir.path()).isEmpty());
}

void ViewResultsTest::reportsEditorThatCannotStart()
{
    TempProgramDir dir;
    RecordingLauncher launcher;
    launcher.succeed = false;
    QVERIFY(!viewResults(launcher, ProgramFiles(dir.path())));
}

QTEST_GUILESS_MAIN(ViewResultsTest)
#include "unit_viewresults.moc"
