// `velmora --help` and `--version` answer as every desktop program does, without a display.
#include <QDir>
#include <QProcess>
#include <QtTest>

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
};

void CommandLineTest::answersWithoutADisplay_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("expected");
    QTest::newRow("--version") << "--version" << "velmora " VELMORA_VERSION "\n";
    QTest::newRow("-v") << "-v" << "velmora " VELMORA_VERSION "\n";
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
    program.setProcessEnvironment(env);
    program.start(QDir(QStringLiteral(VELMORA_PROGRAM_DIR)).filePath(QStringLiteral("velmora")), {argument});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    QVERIFY2(out.startsWith(expected), qPrintable(out));
    if (argument.contains(QLatin1Char('h'))) {
        QVERIFY2(out.contains(QStringLiteral("pianist's ten fingers")), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("--version")), qPrintable(out));
    }
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "unit_commandline.moc"
