#include "platform/Launcher.h"
#include "support/TempProgramDir.h"

#include <QStandardPaths>
#include <QtTest>

class LauncherTest : public QObject {
    Q_OBJECT
private slots:
#ifndef Q_OS_WIN
    void passesEachArgumentUntouched();
#endif
    void reportsMissingProgram();
};

#ifndef Q_OS_WIN
void LauncherTest::passesEachArgumentUntouched()
{
    // A shell or a joined command line would split this name at the space and the ';'.
    const QString touch = QStandardPaths::findExecutable(QStringLiteral("touch"));
    if (touch.isEmpty())
        QSKIP("no touch program");
    TempProgramDir dir;
    const QString name = QStringLiteral("Results Log; more.txt");

    ProcessLauncher launcher;
    QVERIFY(launcher.startDetached(touch, {dir.file(name)}));

    QTRY_VERIFY(dir.exists(name));
    QVERIFY(!dir.exists(QStringLiteral("Results")));
}
#endif

void LauncherTest::reportsMissingProgram()
{
    ProcessLauncher launcher;
    QVERIFY(!launcher.startDetached(QStringLiteral("velmora-no-such-program"), {}));
}

QTEST_GUILESS_MAIN(LauncherTest)
#include "unit_launcher.moc"
