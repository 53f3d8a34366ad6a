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
    void missingLogOpensNothingAndCreatesNothing();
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

QTEST_GUILESS_MAIN(ViewResultsTest)
#include "unit_viewresults.moc"
