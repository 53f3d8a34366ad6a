// `cmake --install` into a fresh prefix, then the installed program started the way a user's
// launcher starts it (through bin/velmora), under an X server: it must find its files and write
// its results log in its own directory, not beside the link or in the working directory. The
// launcher and the AppStream description must pass their validators.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "support/E2eProgram.h"
#include "support/TestPaths.h"

#include <unistd.h>

using e2e::findWindow;
using e2e::kAppId;
using e2e::Run;

namespace {

Run runTool(const QString& program, const QStringList& args, int timeoutMs = 60000)
{
    return e2e::runTool(program, args, timeoutMs, true);
}

} // namespace

class InstallTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void installLaysOutAProgramDirectory();
    void launcherAndMetadataAreValid();
    void installedProgramKeepsItsFilesTogether();

private:
    QString installed(const QString& relative) const { return QDir(m_prefix.path()).filePath(relative); }

    QTemporaryDir m_prefix;
    QTemporaryDir m_elsewhere; // the working directory: nothing may land here
};

void InstallTest::initTestCase()
{
    QVERIFY(m_prefix.isValid() && m_elsewhere.isValid());
    const Run install = runTool(QStringLiteral(VELMORA_CMAKE),
                                {"--install", TestPaths::programDir(), "--prefix", m_prefix.path()});
    QVERIFY2(install.ok, install.output.constData());
}

void InstallTest::cleanupTestCase()
{
    // The test may have left the directory without write permission.
    QFile::setPermissions(installed("lib/velmora"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void InstallTest::installLaysOutAProgramDirectory()
{
    for (const char* name : {"velmora", "piano.mdb", "XYL.WAV", "Velmora.hlp", "Velmora_de.hlp", "Velmora_fr.hlp", "Velmora_ru.hlp", "Velmora-keys.svg"})
        QVERIFY2(QFileInfo(installed(QStringLiteral("lib/velmora/") + QLatin1String(name))).size() > 0, name);
    QVERIFY(QFileInfo(installed("lib/velmora/velmora")).isExecutable());

    const QFileInfo link(installed("bin/velmora"));
    QVERIFY(link.isSymLink());
    // Relative, so the installed tree can be moved or packaged as a whole.
    char target[4096] = {};
    QVERIFY(readlink(QFile::encodeName(link.filePath()).constData(), target, sizeof target - 1) > 0);
    QCOMPARE(QString::fromLocal8Bit(target), QStringLiteral("../lib/velmora/velmora"));
    QCOMPARE(link.canonicalFilePath(), QFileInfo(installed("lib/velmora/velmora")).canonicalFilePath());

    QVERIFY(QFileInfo::exists(installed("share/applications/" + kAppId + ".desktop")));
    QVERIFY(QFileInfo::exists(installed("share/icons/hicolor/scalable/apps/" + kAppId + ".svg")));
    QVERIFY(QFileInfo::exists(installed("share/metainfo/" + kAppId + ".metainfo.xml")));
}

void InstallTest::launcherAndMetadataAreValid()
{
    const e2e::DesktopFiles files = e2e::checkDesktopFiles(installed("share"));
    QVERIFY2(files.problems.isEmpty(), qPrintable(files.problems));
    // The launcher starts the installed program by its full path, whatever PATH the session has.
    QCOMPARE(files.exec, installed("bin/velmora"));
    QCOMPARE(files.icon, kAppId);
}

void InstallTest::installedProgramKeepsItsFilesTogether()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"),
             "DISPLAY is not set: run the tests through scripts/test.sh, which starts an X server");
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(m_elsewhere.path());
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(installed("bin/velmora"), {});
    QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
    const auto stop = qScopeGuard([&] {
        program.terminate();
        if (!program.waitForFinished(5000)) {
            program.kill();
            program.waitForFinished(5000);
        }
    });

    const QString window = findWindow(program.processId(), QStringLiteral("Velmora"), 20000);
    QVERIFY2(!window.isEmpty(), "the installed program showed no window");
    if (!runTool(QStringLiteral("xdotool"), {"windowactivate", "--sync", window}, 5000).ok)
        runTool(QStringLiteral("xdotool"), {"windowfocus", "--sync", window}, 5000);

    // One whole random run: Start, then twenty answers per hand, right or wrong. Z and Page Down
    // (the thumb) are keys xdotool sends as they are, without Num Lock around them.
    QStringList keys{QStringLiteral("Delete")};
    for (int i = 0; i < 20; ++i)
        keys << QStringLiteral("z") << QStringLiteral("Next");
    const Run typed = runTool(QStringLiteral("xdotool"), QStringList{"key", "--delay", "20"} + keys);
    QVERIFY2(typed.ok, typed.output.constData());
    const QString log = installed("lib/velmora/Results Log.TXT");
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(log).size() > 0, 30000);
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY2(file.readAll().contains("Random 20 tasks\r\n"), "the log has no random test entry");
    QVERIFY(QDir(installed("bin")).entryList(QDir::Files).filter(QStringLiteral("Results"), Qt::CaseInsensitive).isEmpty());
    QVERIFY(QDir(m_elsewhere.path()).isEmpty());

    // F1 opens the help that lies in the program directory.
    QVERIFY(runTool(QStringLiteral("xdotool"), {"key", "F1"}).ok);
    QVERIFY2(!findWindow(program.processId(), QStringLiteral("Velmora Help"), 20000).isEmpty(),
             "F1 showed no help window");
}

QTEST_GUILESS_MAIN(InstallTest)
#include "e2e_install.moc"
