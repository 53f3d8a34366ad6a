/*
 * Tests how the system information tool is found and started: takeRegistryValue's decoding of raw
 * registry data, startSystemInfoFromRegistry reading two registry entries, startSystemInfoFromPath
 * choosing among stub programs in temporary search directories, findProgram with an empty search
 * path, and StartSysInfo picking the platform's lookup. FakeRegistry holds values under "key|name"
 * and decodes them through the same takeRegistryValue, so a row's raw bytes reach the code as the
 * real registry would hand them over. FakeLauncher records each program it is asked to start, and
 * the exists probe records each path looked for, so rows check the order of attempts as well as
 * the result.
 */
#include "cores/info/SystemInfo.h"
#include "platform/Launcher.h"
#include "platform/Registry.h"
#include "support/TempProgramDir.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The key holding the first entry, read under the value name PATH.
const QString kMsinfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
// The key holding the second entry, a directory read under the value name MSINFO, in which
// MSINFO32.EXE is looked for.
const QString kLocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");

struct RegistryValue {
    QString key;
    QString name;
    // The raw type code, passed unchanged to takeRegistryValue; rows may use codes that have no
    // named constant, such as 2 and 3.
    quint32 type;
    QByteArray data;
};

// Values by key and name; reading one goes through the same type handling as the real registry.
class FakeRegistry final : public RegistryReader {
public:
    // Values are stored under key and name joined by '|'. QMap::insert replaces, so a later value
    // with the same key and name wins.
    explicit FakeRegistry(const QList<RegistryValue>& values)
    {
        for (const RegistryValue& v : values)
            m_values.insert(v.key + QLatin1Char('|') + v.name, v);
    }
    // Only LocalMachine is answered. A missing value clears the output and returns false, the way
    // a failed lookup leaves no stale text behind.
    bool GetKeyValue(RegistryRoot root, const QString& keyPath, const QString& valueName, QString& value) override
    {
        if (root != RegistryRoot::LocalMachine || !m_values.contains(keyPath + QLatin1Char('|') + valueName)) {
            value.clear();
            return false;
        }
        const RegistryValue& v = m_values[keyPath + QLatin1Char('|') + valueName];
        // For a type that takeRegistryValue does not decode, value keeps whatever the caller
        // passed and true is still returned. The "first entry of another type" row relies on this
        // to see an empty path started.
        takeRegistryValue(v.type, v.data, value);
        return true;
    }

private:
    QMap<QString, RegistryValue> m_values;
};

// Like the real launcher, an empty program name cannot be started.
class FakeLauncher final : public ProgramLauncher {
public:
    // Every program asked for, in order, including starts that fail.
    QStringList started;
    // Programs whose start reports failure.
    QStringList failing;
    bool startDetached(const QString& program, const QStringList& arguments) override
    {
        Q_UNUSED(arguments);
        started << program;
        // An empty name fails even when it is not listed in failing.
        return !program.isEmpty() && !failing.contains(program);
    }
    // The callback is ignored and the call forwards to startDetached, so a start through either
    // path shows up in started.
    bool startOpener(const QString& program, const QStringList& arguments, std::function<void()>) override
    {
        return startDetached(program, arguments);
    }
};

// A string value is stored with its closing NUL, as the registry holds it.
RegistryValue string(const QString& key, const QString& name, const QByteArray& text)
{
    return {key, name, RegistryString, text + QByteArray(1, '\0')};
}

// A stub program (or a plain file) in a directory of the search path.
void addFile(const QString& dir, const QString& name, bool executable)
{
    QFile file(QDir(dir).filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\nexit 0\n");
    file.close();
    // Owner permissions only. The execute bit alone decides whether the path search may take the
    // file.
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        permissions |= QFile::ExeOwner;
    QVERIFY(file.setPermissions(permissions));
}

} // namespace

// Needed so that QList<RegistryValue> can be a QTest data column.
Q_DECLARE_METATYPE(RegistryValue)

class SystemInfoTest : public QObject {
    Q_OBJECT
private slots:
    void registryValueTypes_data();
    void registryValueTypes();
    void registryDecides_data();
    void registryDecides();
#ifndef Q_OS_WIN // Windows finds the tool in the registry, tested above
    void searchPathDecides_data();
    void searchPathDecides();
    void platformPicksItsLookup();
#endif
    void emptySearchPathFindsNothing();
};

void SystemInfoTest::registryValueTypes_data()
{
    QTest::addColumn<quint32>("type");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("expected");

    // Nine bytes: the eight characters and the NUL, which is dropped.
    QTest::newRow("string with its closing NUL") << quint32(RegistryString) << QByteArray("C:\\Tools\0", 9)
                                                 << QStringLiteral("C:\\Tools");
    QTest::newRow("string without a closing NUL") << quint32(RegistryString) << QByteArray("C:\\Tools")
                                                  << QStringLiteral("C:\\Tools");
    // A lone NUL decodes to an empty string.
    QTest::newRow("empty string") << quint32(RegistryString) << QByteArray(1, '\0') << QString();
    // The number's high bytes are NUL: they belong to the number, not to a string end.
    QTest::newRow("32-bit number") << quint32(RegistryNumber32) << QByteArray("\x00\x01\x00\x00", 4)
                                   << QStringLiteral("256");
    // The number is read unsigned: all ones gives 4294967295, not -1.
    QTest::newRow("largest 32-bit number") << quint32(RegistryNumber32) << QByteArray("\xff\xff\xff\xff", 4)
                                           << QStringLiteral("4294967295");
    QTest::newRow("binary leaves the text as it was") << quint32(3) << QByteArray("\x01\x02", 2)
                                                      << QStringLiteral("as it was");
    QTest::newRow("expandable string leaves the text as it was") << quint32(2) << QByteArray("%SystemRoot%\0", 13)
                                                                 << QStringLiteral("as it was");
}

void SystemInfoTest::registryValueTypes()
{
    QFETCH(quint32, type);
    QFETCH(QByteArray, data);
    QFETCH(QString, expected);
    // A sentinel: rows whose type is not decoded expect this text back untouched.
    QString value = QStringLiteral("as it was");
    takeRegistryValue(type, data, value);
    QCOMPARE(value, expected);
}

void SystemInfoTest::registryDecides_data()
{
    QTest::addColumn<QList<RegistryValue>>("registry");
    QTest::addColumn<QStringList>("existingFiles");
    QTest::addColumn<QStringList>("failingPrograms");
    QTest::addColumn<QStringList>("startAttempts");
    QTest::addColumn<QStringList>("filesLookedFor");
    QTest::addColumn<bool>("started");

    const QString tool = QStringLiteral("C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe");
    const QString dir = QStringLiteral("C:\\Shared\\MSInfo");
    // The second entry's directory with MSINFO32.EXE appended after a backslash; this is the only
    // file the registry lookup probes.
    const QString dirTool = dir + QStringLiteral("\\MSINFO32.EXE");

    // A found PATH value is started as it stands: no file is probed and the second entry is never
    // read.
    QTest::newRow("first entry: started without looking for the file")
        << QList<RegistryValue>{string(kMsinfoKey, QStringLiteral("PATH"), tool.toLocal8Bit()),
                                string(kLocationKey, QStringLiteral("MSINFO"), dir.toLocal8Bit())}
        << QStringList() << QStringList() << QStringList{tool} << QStringList() << true;
    // With only the second entry, its directory plus MSINFO32.EXE is probed, exists, and is
    // started.
    QTest::newRow("second entry with MSINFO32.EXE in its directory")
        << QList<RegistryValue>{string(kLocationKey, QStringLiteral("MSINFO"), dir.toLocal8Bit())}
        << QStringList{dirTool} << QStringList() << QStringList{dirTool} << QStringList{dirTool} << true;
    // The probe runs but finds nothing, so nothing is started and the result is false.
    QTest::newRow("second entry without MSINFO32.EXE")
        << QList<RegistryValue>{string(kLocationKey, QStringLiteral("MSINFO"), dir.toLocal8Bit())}
        << QStringList() << QStringList() << QStringList() << QStringList{dirTool} << false;
    QTest::newRow("both entries missing")
        << QList<RegistryValue>() << QStringList() << QStringList() << QStringList() << QStringList() << false;
    // Found with an empty path: the start is tried and fails; the second entry is never asked.
    QTest::newRow("first entry of another type")
        << QList<RegistryValue>{{kMsinfoKey, QStringLiteral("PATH"), 3, QByteArray("\x01\x02", 2)},
                                string(kLocationKey, QStringLiteral("MSINFO"), dir.toLocal8Bit())}
        << QStringList{dirTool} << QStringList() << QStringList{QString()} << QStringList() << false;
    // The single start attempt fails, and the result is false.
    QTest::newRow("tool that cannot be started")
        << QList<RegistryValue>{string(kMsinfoKey, QStringLiteral("PATH"), tool.toLocal8Bit())}
        << QStringList() << QStringList{tool} << QStringList{tool} << QStringList() << false;
    // Value names other than PATH and MSINFO are not read, so nothing is probed even though
    // dirTool would exist.
    QTest::newRow("entries under another name are not read")
        << QList<RegistryValue>{string(kMsinfoKey, QStringLiteral("Path2"), tool.toLocal8Bit()),
                                string(kLocationKey, QStringLiteral("MSINFO32"), dir.toLocal8Bit())}
        << QStringList{dirTool} << QStringList() << QStringList() << QStringList() << false;
}

void SystemInfoTest::registryDecides()
{
    QFETCH(QList<RegistryValue>, registry);
    QFETCH(QStringList, existingFiles);
    QFETCH(QStringList, failingPrograms);
    QFETCH(QStringList, startAttempts);
    QFETCH(QStringList, filesLookedFor);
    QFETCH(bool, started);

    FakeRegistry reg(registry);
    FakeLauncher launcher;
    launcher.failing = failingPrograms;
    QStringList lookedFor;
    // The probe records each path looked for, so the rows can check whether the file was checked
    // before a start.
    const auto exists = [&](const QString& path) {
        lookedFor << path;
        return existingFiles.contains(path);
    };

    // The result must be true exactly when a start attempt succeeded.
    QCOMPARE(startSystemInfoFromRegistry(reg, exists, launcher), started);
    QCOMPARE(launcher.started, startAttempts);
    QCOMPARE(lookedFor, filesLookedFor);
}

#ifndef Q_OS_WIN
void SystemInfoTest::searchPathDecides_data()
{
    QTest::addColumn<QStringList>("firstDir");  // name:x for an executable, name for a plain file
    QTest::addColumn<QStringList>("secondDir");
    QTest::addColumn<QStringList>("failing");
    // An entry such as "1/hardinfo" names the second directory and a file in it.
    QTest::addColumn<QString>("expectedStart"); // dir index and name, "" for none
    QTest::addColumn<bool>("started");

    QTest::newRow("nothing there") << QStringList() << QStringList() << QStringList() << QString() << false;
    QTest::newRow("a system monitor")
        << QStringList() << QStringList{"gnome-system-monitor:x"} << QStringList()
        << QStringLiteral("1/gnome-system-monitor") << true;
    // The plain file hardinfo in the first directory is skipped; the executable in the second
    // directory is started.
    QTest::newRow("a file that is not executable is passed over")
        << QStringList{"hardinfo"} << QStringList{"xfce4-taskmanager:x"} << QStringList()
        << QStringLiteral("1/xfce4-taskmanager") << true;
    // The list says which tool is best; the order of the directories only breaks ties.
    QTest::newRow("a system information tool before a monitor, wherever it lies")
        << QStringList{"gnome-system-monitor:x"} << QStringList{"hardinfo:x"} << QStringList()
        << QStringLiteral("1/hardinfo") << true;
    // When the same tool is in both directories, the first directory on the search path wins.
    QTest::newRow("the first directory for the same tool")
        << QStringList{"kinfocenter:x"} << QStringList{"kinfocenter:x"} << QStringList()
        << QStringLiteral("0/kinfocenter") << true;
    // The failing entry is resolved to the full path before it reaches the launcher, so the start
    // is attempted and reported as failed.
    QTest::newRow("found but not started")
        << QStringList{"hardinfo2:x"} << QStringList() << QStringList{"0/hardinfo2"}
        << QStringLiteral("0/hardinfo2") << false;
}
#endif

#ifndef Q_OS_WIN
void SystemInfoTest::searchPathDecides()
{
    QFETCH(QStringList, firstDir);
    QFETCH(QStringList, secondDir);
    QFETCH(QStringList, failing);
    QFETCH(QString, expectedStart);
    QFETCH(bool, started);

    TempProgramDir dirs[2];
    const QStringList contents[2] = {firstDir, secondDir};
    for (int i = 0; i < 2; ++i) {
        for (const QString& entry : contents[i]) {
            // "name:x" splits into two parts, and the second part marks the file executable.
            const QStringList parts = entry.split(QLatin1Char(':'));
            addFile(dirs[i].path(), parts[0], parts.size() > 1);
        }
    }
    const auto resolve = [&](const QString& indexed) {
        // The text before '/' picks the directory by index; the text after it names the file in
        // that directory.
        return dirs[indexed.section(QLatin1Char('/'), 0, 0).toInt()].file(indexed.section(QLatin1Char('/'), 1));
    };
    FakeLauncher launcher;
    for (const QString& f : failing)
        launcher.failing << resolve(f);

    // Both directories are joined with the platform's list separator, the first ahead of the
    // second.
    const QString searchPath = dirs[0].path() + QDir::listSeparator() + dirs[1].path();
    QCOMPARE(startSystemInfoFromPath(searchPath, launcher), started);
    // Exactly one start attempt is expected, with the resolved path, or none at all when the row
    // expects no start.
    QCOMPARE(launcher.started, expectedStart.isEmpty() ? QStringList() : QStringList{resolve(expectedStart)});
}
#endif

void SystemInfoTest::emptySearchPathFindsNothing()
{
#ifdef Q_OS_WIN
    // A program expected on the process's own PATH on each platform.
    const QString everywhere = QStringLiteral("cmd");
#else
    const QString everywhere = QStringLiteral("sh");
#endif
    // This precondition makes sure the empty results below come from the search path given, not
    // from a missing program.
    QVERIFY(!QStandardPaths::findExecutable(everywhere).isEmpty());
    // An empty list would make Qt search the process's own PATH instead.
    QCOMPARE(findProgram(everywhere, QString()), QString());
    // An empty entry is no "current directory" either.
    QCOMPARE(findProgram(everywhere, QString(QDir::listSeparator())), QString());
}

#ifndef Q_OS_WIN
void SystemInfoTest::platformPicksItsLookup()
{
    TempProgramDir dir;
    addFile(dir.path(), QStringLiteral("lxtask"), true);
    // If the registry were consulted, this PATH value would be started directly. Starting lxtask
    // instead shows that the search path was used.
    FakeRegistry registry({string(kMsinfoKey, QStringLiteral("PATH"), "C:\\msinfo32.exe")});
    FakeLauncher launcher;
    // Registry, launcher, a probe that reports every file as present, and the temporary directory
    // as the whole search path.
    const SystemInfoServices services{registry, launcher, [](const QString&) { return true; }, dir.path()};

    QVERIFY(StartSysInfo(services));
    QCOMPARE(launcher.started, QStringList{dir.file(QStringLiteral("lxtask"))});
}
#endif

QTEST_GUILESS_MAIN(SystemInfoTest)
#include "unit_systeminfo.moc"
