// The launcher's Exec value for program paths a user's prefix may hold, read back the way the
// desktop reads it.

#include "support/TestPaths.h"
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What velmora_desktop_exec makes of `path`, through the real CMake.
QString execValue(const QTemporaryDir& work, const QString& path)
{
    // The path goes through a file, so CMake reads it byte for byte and quotes, dollars or
    // backslashes in it need no escaping inside the script.
    QFile input(work.filePath(QStringLiteral("path.txt")));
    if (!input.open(QIODevice::WriteOnly))
        return {};
    input.write(path.toUtf8());
    input.close();
    QFile script(work.filePath(QStringLiteral("exec.cmake")));
    if (!script.open(QIODevice::WriteOnly))
        return {};
    // The script includes the function, calls it on the path it read, and writes the result to
    // exec.txt.
    script.write(QStringLiteral("include(\"%1/cmake/DesktopExec.cmake\")\n"
                                "file(READ \"%2\" path)\n"
                                "velmora_desktop_exec(exec \"${path}\")\n"
                                "file(WRITE \"%3\" \"${exec}\")\n")
                     .arg(TestPaths::sourceDir(), input.fileName(), work.filePath(QStringLiteral("exec.txt")))
                     .toUtf8());
    script.close();
    QProcess cmake;
    cmake.start(QStringLiteral(VELMORA_CMAKE), {QStringLiteral("-P"), script.fileName()});
    // A CMake failure or timeout only warns. If exec.txt is then missing, the empty result makes
    // the comparison fail, and each row has its own folder, so no earlier result can be read.
    if (!cmake.waitForFinished(60000) || cmake.exitCode() != 0)
        qWarning("%s", cmake.readAllStandardError().constData());
    QFile output(work.filePath(QStringLiteral("exec.txt")));
    if (!output.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(output.readAll());
}

// The desktop's reading: first the string escapes of the value, then the quoting of the
// argument, then %% as one %. Empty optional for a value that is not one argument.
std::optional<QString> readBack(const QString& value)
{
    // This is the first pass of decoding. \n, \t and \r become control characters, any other \x
    // becomes x, and a final lone backslash stays. For example, four backslashes in the value
    // become two.
    QString unescaped;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != QLatin1Char('\\') || i + 1 == value.size()) {
            unescaped += value[i];
            continue;
        }
        const QChar next = value[++i];
        unescaped += next == QLatin1Char('n') ? QChar('\n') : next == QLatin1Char('t') ? QChar('\t')
                   : next == QLatin1Char('r') ? QChar('\r') : next;
    }
    QString argument;
    if (unescaped.startsWith(QLatin1Char('"'))) {
        // A single quote alone starts and ends at the same character, so the size check rejects
        // it.
        if (!unescaped.endsWith(QLatin1Char('"')) || unescaped.size() < 2)
            return std::nullopt;
        const QString inner = unescaped.mid(1, unescaped.size() - 2);
        for (qsizetype i = 0; i < inner.size(); ++i) {
            // Inside quotes, a backslash only escapes ", `, $ and \. In the "backslash" row, the
            // two backslashes left after the first pass become one.
            if (inner[i] == QLatin1Char('\\') && i + 1 < inner.size() && QStringLiteral("\"`$\\").contains(inner[i + 1])) {
                argument += inner[++i];
                continue;
            }
            if (QStringLiteral("\"`$\\").contains(inner[i]))
                return std::nullopt; // must have been escaped
            argument += inner[i];
        }
    } else {
        for (const QChar c : unescaped) {
            // Without quotes, any of these characters would split the argument or be special, so
            // the value is rejected.
            if (QStringLiteral(" \t\n\"'\\<>~|&;$*?#()`").contains(c))
                return std::nullopt; // a reserved character outside quotes
        }
        argument = unescaped;
    }
    QString path;
    for (qsizetype i = 0; i < argument.size(); ++i) {
        // %% reads as one %. For example, "100%%u" gives "100%u".
        if (argument[i] == QLatin1Char('%')) {
            if (i + 1 == argument.size() || argument[i + 1] != QLatin1Char('%'))
                return std::nullopt; // a lone % would start a field code
            ++i;
        }
        path += argument[i];
    }
    return path;
}

} // namespace

class DesktopExecTest : public QObject {
    Q_OBJECT
private slots:
    void everyPathIsOneArgumentTheDesktopReadsBackWhole_data();
    void everyPathIsOneArgumentTheDesktopReadsBackWhole();
};

void DesktopExecTest::everyPathIsOneArgumentTheDesktopReadsBackWhole_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    // A path without special characters stays unquoted.
    QTest::newRow("plain") << "/usr/local/bin/velmora" << "/usr/local/bin/velmora";
    QTest::newRow("blank") << "/home/ana b/.local/bin/velmora" << "\"/home/ana b/.local/bin/velmora\"";
    QTest::newRow("double quote") << "/home/\"x\"/bin/velmora" << "\"/home/\\\\\"x\\\\\"/bin/velmora\"";
    QTest::newRow("dollar") << "/opt/$HOME/bin/velmora" << "\"/opt/\\\\$HOME/bin/velmora\"";
    QTest::newRow("backquote") << "/opt/`id`/bin/velmora" << "\"/opt/\\\\`id\\\\`/bin/velmora\"";
    QTest::newRow("backslash") << "/opt/a\\b/bin/velmora" << "\"/opt/a\\\\\\\\b/bin/velmora\"";
    // A % does not force quoting; it is only doubled.
    QTest::newRow("percent") << "/opt/100%u/bin/velmora" << "/opt/100%%u/bin/velmora";
    QTest::newRow("percent in quotes") << "/opt/50% off/bin/velmora" << "\"/opt/50%% off/bin/velmora\"";
    QTest::newRow("single quote and others") << "/home/o'brien/(x)&y;~z/bin/velmora" << "\"/home/o'brien/(x)&y;~z/bin/velmora\"";
}

void DesktopExecTest::everyPathIsOneArgumentTheDesktopReadsBackWhole()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString value = execValue(work, path);
    QCOMPARE(value, expected);
    // The value must match exactly and must also decode back to the very same path.
    QCOMPARE(readBack(value), std::optional<QString>(path));

    // The desktop's own checker takes it too.
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // The skip comes after the comparisons above, so those still ran.
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is not installed (scripts/setup-debian.sh installs it)");
    QFile entry(work.filePath(QStringLiteral("io.velmora.Velmora.desktop")));
    QVERIFY(entry.open(QIODevice::WriteOnly));
    // A minimal entry: only Type and Name join the Exec line under test.
    entry.write("[Desktop Entry]\nType=Application\nName=Velmora\nExec=" + value.toUtf8() + "\n");
    entry.close();
    QProcess check;
    check.start(validator, {entry.fileName()});
    QVERIFY(check.waitForFinished(60000));
    const QByteArray said = check.readAll() + check.readAllStandardError();
    // The validator must exit with 0 and print nothing, so a warning fails the row as well.
    QVERIFY2(check.exitCode() == 0 && said.trimmed().isEmpty(), said.constData());
}

QTEST_GUILESS_MAIN(DesktopExecTest)
#include "unit_desktopexec.moc"
