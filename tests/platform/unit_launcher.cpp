#include "platform/Launcher.h"
#include "support/TempProgramDir.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class LauncherTest : public QObject {
    Q_OBJECT
private slots:
#ifndef Q_OS_WIN
    void passesEachArgumentUntouched();
    void openerThatFindsNoProgramIsReportedLater();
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

void LauncherTest::openerThatFindsNoProgramIsReportedLater()
{
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty())
        QSKIP("no xdg-open");
    TempProgramDir dir;
    QVERIFY(writeFile(dir.file(QStringLiteral("Results Log.TXT")), "03-05 09:07:04\r\n"));
    // A desktop that has no program for text files, nor a browser: xdg-open starts, then gives up
    // ("no method available", status 3).
    QTemporaryDir empty;
    for (const char* name : {"XDG_DATA_DIRS", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"})
        qputenv(name, QFile::encodeName(empty.path()));
    qputenv("BROWSER", "velmora-test-no-browser");
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION"})
        qunsetenv(name);
    ProcessLauncher launcher;
    bool failed = false;
    QVERIFY(launcher.startOpener(xdgOpen, {dir.file(QStringLiteral("Results Log.TXT"))}, [&failed] { failed = true; }));
    QTRY_VERIFY_WITH_TIMEOUT(failed, 20000);

    // One that does its work says nothing.
    const QString touch = QStandardPaths::findExecutable(QStringLiteral("touch"));
    bool touchFailed = false;
    QVERIFY(launcher.startOpener(touch, {dir.file(QStringLiteral("opened"))}, [&touchFailed] { touchFailed = true; }));
    QTRY_VERIFY(dir.exists(QStringLiteral("opened")));
    QTest::qWait(300); // its end is heard meanwhile
    QVERIFY(!touchFailed);
}
#endif

void LauncherTest::reportsMissingProgram()
{
    ProcessLauncher launcher;
    QVERIFY(!launcher.startDetached(QStringLiteral("velmora-no-such-program"), {}));
    QVERIFY(!launcher.startOpener(QStringLiteral("velmora-no-such-program"), {}, [] { QFAIL("told twice"); }));
}

QTEST_GUILESS_MAIN(LauncherTest)
#include "unit_launcher.moc"
