#include "platform/Launcher.h"
#include "platform/ProgramFiles.h"
#include "support/TempProgramDir.h"
#include "user/core/ViewResults.h"

#include <QDir>
#include <QtTest>

namespace {

class RecordingLauncher final : public ProgramLauncher {
public:
    bool succeeds = true;
    int calls = 0;
    QString program;
    QStringList arguments;
    bool startDetached(const QString& p, const QStringList& args) override
    {
        ++calls;
        program = p;
        arguments = args;
        return succeeds;
    }
};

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

    QCOMPARE(launcher.calls, 1);
    QCOMPARE(launcher.program, expectedEditor());
    // One argument, space and all: no shell splits it.
    QCOMPARE(launcher.arguments, QStringList{QDir::toNativeSeparators(dir.file(QStringLiteral("Results Log.TXT")))});
}

void ViewResultsTest::missingLogOpensNothingAndCreatesNothing()
{
    // The desktop's opener refuses a missing file without a word: before the first result there
    // is nothing to open, and the window says so instead.
    TempProgramDir dir;
    RecordingLauncher launcher;
    QCOMPARE(viewResults(launcher, ProgramFiles(dir.path())), ViewResultsOutcome::NothingYet);

    QCOMPARE(launcher.calls, 0);
    QVERIFY(QDir(dir.path()).isEmpty());
}

void ViewResultsTest::reportsEditorThatCannotStart()
{
    TempProgramDir dir;
    QFile log(dir.file(QStringLiteral("Results Log.TXT")));
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.close();
    RecordingLauncher launcher;
    launcher.succeeds = false;
    QCOMPARE(viewResults(launcher, ProgramFiles(dir.path())), ViewResultsOutcome::NoEditor);
}

QTEST_GUILESS_MAIN(ViewResultsTest)
#include "unit_viewresults.moc"
