// The Debian package, built by CPack from this build tree, unpacked and looked at as a
// distribution would: its control fields, its files, the validators and lintian, then the program
// in it started by an ordinary user whose program folder cannot be written (a system-wide install),
// who must still get every result logged, in the data folder.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include "support/E2eProgram.h"
#include "support/TestPaths.h"

#include <unistd.h>

using e2e::kAppId;
using e2e::Run;

namespace {

// Every outside command in this test runs through here. The timeout is in milliseconds: 120000 is
// two minutes, and callers pass longer ones for cpack and lintian.
Run tool(const QString& program, const QStringList& args, int timeoutMs = 120000)
{
    return e2e::runTool(program, args, timeoutMs, true);
}

// CPack brings the build up to date first, one target after another; on every core it is quicker.
void buildInParallel()
{
    // Set in this process's environment, so cpack and the build it starts inherit it. std::max
    // keeps the flag at -j1 or more if idealThreadCount reports 0 or less; with 8 cores the flag
    // is "-j8".
    qputenv("MAKEFLAGS", "-j" + QByteArray::number(std::max(1, QThread::idealThreadCount())));
}

} // namespace

// The slots share one package. initTestCase builds and unpacks it once, and every later slot reads
// m_deb and m_root from it.
class PackageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // The system-wide install slot leaves usr/lib/velmora without write permission for its owner,
    // and this restores it.
    void cleanupTestCase();
    void controlFieldsNameTheVersionAndTheRuntimeNeeds();
    void filesLandUnderUsr();
    void launcherMetadataAndManualPageAreValid();
    void lintianFindsNoError();
    void aSystemWideInstallLogsInTheDataFolder();

private:
    // Joins a path under the unpacked root. For example, "usr/bin/velmora" becomes
    // "<root>/usr/bin/velmora".
    QString unpacked(const QString& relative) const { return QDir(m_root.path()).filePath(relative); }
    QString field(const QString& name) const;

    // Holds what cpack writes. Both temporary folders are removed when the test object is
    // destroyed.
    QTemporaryDir m_out;
    QTemporaryDir m_root;
    // Empty until initTestCase finds the package; field() and lintian read it.
    QString m_deb;
};

void PackageTest::initTestCase()
{
    QVERIFY(m_out.isValid() && m_root.isValid());
    buildInParallel();
    // The ten-minute timeout (600000 ms) covers the build cpack runs before it packs.
    const Run pack = tool(QStringLiteral(VELMORA_CPACK),
                          {"--config", TestPaths::programFile(QStringLiteral("CPackConfig.cmake")), "-B", m_out.path()}, 600000);
    QVERIFY2(pack.ok, pack.output.constData());
    const QStringList debs = QDir(m_out.path()).entryList({QStringLiteral("velmora_*.deb")}, QDir::Files);
    // Exactly one matching package is accepted, so a second .deb left in the output folder fails
    // here.
    QCOMPARE(debs.size(), 1);
    m_deb = QDir(m_out.path()).filePath(debs.first());
    // The name must be the package name, an underscore, the version and another underscore; what
    // follows the last underscore is not checked.
    QVERIFY(debs.first().startsWith(QStringLiteral("velmora_" VELMORA_VERSION "_")));
    // dpkg-deb -x only extracts the data files: it runs no maintainer scripts and needs no root.
    const Run unpack = tool(QStringLiteral("dpkg-deb"), {"-x", m_deb, m_root.path()});
    QVERIFY2(unpack.ok, unpack.output.constData());
    // The root of the unpacked tree stands for /, which everyone may enter.
    QVERIFY(QFile::setPermissions(m_root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                     | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
}

void PackageTest::cleanupTestCase()
{
    // Without owner write on this folder, QTemporaryDir could not delete what is inside it.
    QFile::setPermissions(unpacked("usr/lib/velmora"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString PackageTest::field(const QString& name) const
{
    // dpkg-deb -f prints the value of the one named control field.
    const Run r = tool(QStringLiteral("dpkg-deb"), {"-f", m_deb, name});
    // On failure a marker text is returned, so the comparisons show the failure instead of an
    // empty string.
    return r.ok ? QString::fromUtf8(r.output).trimmed() : QStringLiteral("(dpkg-deb -f failed)");
}

void PackageTest::controlFieldsNameTheVersionAndTheRuntimeNeeds()
{
    QCOMPARE(field(QStringLiteral("Package")), QStringLiteral("velmora"));
    QCOMPARE(field(QStringLiteral("Version")), QStringLiteral(VELMORA_VERSION));
    QCOMPARE(field(QStringLiteral("Section")), QStringLiteral("education"));
    QVERIFY(field(QStringLiteral("Maintainer")).contains(QLatin1Char('@')));
    QVERIFY(field(QStringLiteral("Recommends")).contains(QLatin1String("qt6-translations-l10n")));
    // From dpkg-shlibdeps (the linked libraries) and by hand (what Qt loads at run time).
    const QString depends = field(QStringLiteral("Depends"));
    // The space after "libqt6sql6" means "libqt6sql6-sqlite" alone cannot satisfy that entry. Only
    // a libqt6sql6 entry followed by a space matches it, for example one carrying a version
    // constraint.
    for (const char* package : {"libqt6widgets6", "libqt6sql6 ", "libqt6charts6", "libjack", "librtmidi", "libpulse0",
                                "libsndfile1", "libqt6sql6-sqlite", "qt6-qpa-plugins"})
        QVERIFY2(depends.contains(QLatin1String(package)), qPrintable(QStringLiteral("%1 missing from: %2").arg(QLatin1String(package), depends)));
}

void PackageTest::filesLandUnderUsr()
{
    const QStringList top = QDir(m_root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Nothing may be installed outside usr, and only usr may be at the top.
    QCOMPARE(top, QStringList{QStringLiteral("usr")});
    // The files must go under the /usr prefix a distribution uses, not under usr/local.
    QVERIFY(!QFileInfo::exists(unpacked("usr/local")));
    // Each of these must exist and be non-empty. A missing file has size 0, and its name becomes
    // the failure message.
    for (const char* name : {"velmora", "piano.mdb", "XYL.WAV", "Velmora.hlp", "Velmora_de.hlp", "Velmora_fr.hlp",
                             "Velmora_ru.hlp", "Velmora-keys.svg"})
        QVERIFY2(QFileInfo(unpacked(QStringLiteral("usr/lib/velmora/") + QLatin1String(name))).size() > 0, name);
    QVERIFY(QFileInfo(unpacked("usr/lib/velmora/velmora")).isExecutable());
    const QFileInfo link(unpacked("usr/bin/velmora"));
    QVERIFY(link.isSymLink());
    // The link must resolve to the real program in the library folder, not just exist.
    QCOMPARE(link.canonicalFilePath(), QFileInfo(unpacked("usr/lib/velmora/velmora")).canonicalFilePath());
    for (const QString& path : {"usr/share/applications/" + kAppId + ".desktop",
                                "usr/share/icons/hicolor/scalable/apps/" + kAppId + ".svg",
                                "usr/share/metainfo/" + kAppId + ".metainfo.xml", QStringLiteral("usr/share/man/man1/velmora.1.gz"),
                                QStringLiteral("usr/share/doc/velmora/copyright"), QStringLiteral("usr/share/doc/velmora/changelog.gz")})
        QVERIFY2(QFileInfo(unpacked(path)).size() > 0, qPrintable(path));

    // The program in the package answers on the command line without a display.
    const Run version = tool(unpacked("usr/bin/velmora"), {"--version"});
    // tool() runs the unpacked program with no extra setup.
    QVERIFY2(version.ok, version.output.constData());
    // The output is trimmed first, so the trailing newline does not matter.
    QCOMPARE(version.output.trimmed(), QByteArray("velmora " VELMORA_VERSION));
}

void PackageTest::launcherMetadataAndManualPageAreValid()
{
    const e2e::DesktopFiles files = e2e::checkDesktopFiles(unpacked("usr/share"));
    QVERIFY2(files.problems.isEmpty(), qPrintable(files.problems));
    // The launcher must start the installed path, not a path from the build tree.
    QCOMPARE(files.exec, QStringLiteral("/usr/bin/velmora"));
    QCOMPARE(files.icon, kAppId);

    QFile meta(unpacked("usr/share/metainfo/" + kAppId + ".metainfo.xml"));
    QVERIFY(meta.open(QIODevice::ReadOnly));
    // The metainfo must list a release for the version being packed.
    QVERIFY(meta.readAll().contains("<release version=\"" VELMORA_VERSION "\""));

    // The -c flag writes the uncompressed page to standard output and leaves the .gz file as it
    // is.
    const Run page = tool(QStringLiteral("gzip"), {"-d", "-c", unpacked("usr/share/man/man1/velmora.1.gz")});
    QVERIFY2(page.ok, page.output.constData());
    // The page header names the page in section 1.
    QVERIFY(page.output.startsWith(".TH VELMORA 1 "));
    QVERIFY(page.output.contains("Velmora " VELMORA_VERSION));
    // In man source a hyphen is written \-, so this checks that the page documents --version.
    QVERIFY(page.output.contains("\\-\\-version"));
}

void PackageTest::lintianFindsNoError()
{
    // With --fail-on error, lintian exits non-zero on errors. The timeout here is five minutes.
    const Run lint = tool(QStringLiteral("lintian"), {"--fail-on", "error", m_deb}, 300000);
    QVERIFY2(lint.ok, lint.output.constData());
    // The output is also scanned for error tags, at its start and after any newline.
    QVERIFY2(!lint.output.contains("\nE: ") && !lint.output.startsWith("E: "), lint.output.constData());
}

void PackageTest::aSystemWideInstallLogsInTheDataFolder()
{
    // The program needs a real X display here, because xdotool must find its window and type into
    // it.
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"),
             "DISPLAY is not set: run the tests through scripts/test.sh, which starts an X server");
    // The unpacked tree stands for /usr: its program folder cannot be written by the user. Root
    // writes anywhere, so as root the program runs as nobody, as a user of a system-wide install.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const bool root = geteuid() == 0;
    if (root) {
        // The temporary home now belongs to the user and group the program runs as under setpriv,
        // so the program can write its data there.
        QVERIFY(chown(QFile::encodeName(home.path()).constData(), 65534, 65534) == 0);
    } else {
        // This leaves the owner only read and enter, so the program folder cannot be written, as
        // under /usr.
        QVERIFY(QFile::setPermissions(unpacked("usr/lib/velmora"), QFile::ReadOwner | QFile::ExeOwner));
    }
    // Root can write whatever the permissions say, so the check only holds for a user who is not
    // root.
    QVERIFY(!QFileInfo(unpacked("usr/lib/velmora")).isWritable() || root);

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removed so the program chooses its own platform and opens a window on DISPLAY that xdotool
    // can find.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("HOME"), home.path());
    // With HOME and XDG_DATA_HOME inside the temporary home, the log is expected at
    // home/data/velmora.
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(home.path());
    // The program's output goes straight to the test's own output.
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    if (root)
        program.start(QStringLiteral("setpriv"), {"--reuid=65534", "--regid=65534", "--clear-groups", "--",
                                                   unpacked("usr/bin/velmora")});
    else
        program.start(unpacked("usr/bin/velmora"), {});
    QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
    // Runs on every way out of the function, including a failed QVERIFY. It asks the program to
    // end, and kills it if it has not ended within five seconds.
    const auto stop = qScopeGuard([&] {
        program.terminate();
        if (!program.waitForFinished(5000)) {
            program.kill();
            program.waitForFinished(5000);
        }
    });

    // The window is looked for by process ID and title, for up to 20 seconds.
    const QString window = e2e::findWindow(program.processId(), QStringLiteral("Velmora"), 20000);
    QVERIFY2(!window.isEmpty(), "the packaged program showed no window");
    // If activating the window fails, focusing it is tried instead, so the keys still reach it.
    if (!e2e::xdotool({"windowactivate", "--sync", window}, 5000).ok)
        e2e::xdotool({"windowfocus", "--sync", window}, 5000);
    QStringList keys{QStringLiteral("Delete")};
    // This makes 41 keys: Delete, then z and Next twenty times. The check below expects a "Random
    // 20 tasks" entry in the log.
    for (int i = 0; i < 20; ++i)
        keys << QStringLiteral("z") << QStringLiteral("Next");
    const Run typed = e2e::xdotool(QStringList{"key", "--delay", "20"} + keys, 30000);
    QVERIFY2(typed.ok, typed.output.constData());

    const QString log = home.filePath(QStringLiteral("data/velmora/") + e2e::kLogName);
    // Polls for up to 30 seconds until the log has content.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(log).size() > 0, 30000);
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Log lines end in CR LF.
    QVERIFY2(file.readAll().contains("Random 20 tasks\r\n"), "the log has no random test entry");
    // Nothing may be written into the program folder.
    QVERIFY(!QFileInfo::exists(unpacked("usr/lib/velmora/") + e2e::kLogName));
}

QTEST_GUILESS_MAIN(PackageTest)
#include "e2e_package.moc"
