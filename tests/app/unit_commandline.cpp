// `velmora --help` and `--version` answer as every desktop program does, without a display.
#include "support/TestPaths.h"
#include <QDir>
#include <QProcess>
#include <QtTest>

// Runs the built program as a child process with no display and checks its output for the version
// and help switches. It also checks that the help follows the language chosen through the
// environment.
class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
    void speaksTheDesktopsLanguage_data();
    void speaksTheDesktopsLanguage();
};

namespace {

// The program's --help under `locale` (LANG), the other locale variables unset, no display.
QString helpUnder(const QString& lang, const QString& languageList = {})
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removing the display variables forces the program to answer without a window system.
    // Removing the other locale variables leaves only LANG, and LANGUAGE when given, to pick the
    // language.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), lang);
    if (!languageList.isEmpty())
        env.insert(QStringLiteral("LANGUAGE"), languageList);
    program.setProcessEnvironment(env);
    program.start(QDir(TestPaths::programDir()).filePath(QStringLiteral("velmora")), {QStringLiteral("--help")});
    // A run longer than ten seconds or a nonzero exit gives an empty string, so the caller's
    // checks fail and print that empty output.
    if (!program.waitForFinished(10000) || program.exitCode() != 0)
        return {};
    return QString::fromUtf8(program.readAllStandardOutput());
}

} // namespace

void CommandLineTest::answersWithoutADisplay_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("expected");
    // The expected line is joined at compile time from literals and the version macro the build
    // defines.
    QTest::newRow("--version") << "--version" << "velmora " VELMORA_VERSION "\n";
    QTest::newRow("-v") << "-v" << "velmora " VELMORA_VERSION "\n";
    // Help rows check only the opening word; the test adds further checks for them.
    QTest::newRow("--help") << "--help" << "Usage: ";
    QTest::newRow("-h") << "-h" << "Usage: ";
}

void CommandLineTest::answersWithoutADisplay()
{
    QFETCH(QString, argument);
    QFETCH(QString, expected);
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // English, whatever the machine's language.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    program.setProcessEnvironment(env);
    program.start(QDir(TestPaths::programDir()).filePath(QStringLiteral("velmora")), {argument});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    QVERIFY2(out.startsWith(expected), qPrintable(out));
    // Only "--help" and "-h" contain an h, so only help output is checked for the description and
    // the version switch.
    if (argument.contains(QLatin1Char('h'))) {
        QVERIFY2(out.contains(QStringLiteral("pianist's ten fingers")), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("--version")), qPrintable(out));
    }
}

void CommandLineTest::speaksTheDesktopsLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("languageList"); // LANGUAGE, the desktop's list of languages
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("qtsOwn"); // Qt's own words, from the system's Qt translations
    // Each row has LANG, an optional LANGUAGE list, a phrase from the program's own translation
    // and one from Qt's. The pt_BR row expects English for both. The last row gives an English
    // LANG with LANGUAGE "ru:de" and expects the list's first language.
    QTest::newRow("de_DE") << "de_DE.UTF-8" << "" << "Velmora schult die Unabhängigkeit" << "Zeigt Versionsinformation an";
    QTest::newRow("fr_FR") << "fr_FR.UTF-8" << "" << "Velmora entraîne l'indépendance" << "Afficher les informations de version";
    QTest::newRow("ru_RU") << "ru_RU.UTF-8" << "" << "Velmora тренирует независимость" << "Показать сведения о версии";
    QTest::newRow("pt_BR: English") << "pt_BR.UTF-8" << "" << "Velmora trains the independence" << "Displays version information";
    QTest::newRow("LANGUAGE before LANG") << "en_US.UTF-8" << "ru:de" << "Velmora тренирует независимость" << "Показать сведения о версии";
}

void CommandLineTest::speaksTheDesktopsLanguage()
{
    QFETCH(QString, lang);
    QFETCH(QString, languageList);
    QFETCH(QString, description);
    QFETCH(QString, qtsOwn);
    const QString out = helpUnder(lang, languageList);
    // Checking both phrases shows that the program's translation and Qt's own translation were
    // both installed.
    QVERIFY2(out.contains(description), qPrintable(out));
    QVERIFY2(out.contains(qtsOwn), qPrintable(out));
}

// The test process needs no window system; only the child program is asked to run without one.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "unit_commandline.moc"
