// The help names the letter keys as the active layout prints them, under a real X server, and a
// layout changed while the help is open is picked up when it is shown again.
#include "windows/info/HelpViewer.h"
#include "support/E2eProgram.h"
#include "support/TestPaths.h"

#include <QTextBrowser>
#include <QtTest>

using namespace e2e;

class HelpKeyNames : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { runTool(QStringLiteral("setxkbmap"), {"-layout", "us", "-variant", "", "-option", ""}); }
    void helpNamesTheLayoutsKeys();
};

namespace {

// The left hand's column of the help's finger table, little finger first.
QString leftColumn(const QTextBrowser& browser)
{
    QStringList keys;
    const QStringList lines = browser.toPlainText().split(u'\n');
    for (const char* finger : {"5 (little)", "4 (ring)", "3 (middle)", "2 (index)"}) {
        const qsizetype at = lines.indexOf(QString::fromLatin1(finger));
        keys << lines.value(at + 1);
    }
    return keys.join(u' ');
}

} // namespace

void HelpKeyNames::helpNamesTheLayoutsKeys()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const QString help = TestPaths::programFile(QStringLiteral("Velmora.hlp"));
    QVERIFY(runTool(QStringLiteral("setxkbmap"), {"-layout", "de"}).ok);
    HelpViewer viewer;
    QVERIFY(viewer.showFile(help));
    QCOMPARE(leftColumn(*viewer.browser()), QStringLiteral("Y X C V"));

    QVERIFY(runTool(QStringLiteral("setxkbmap"), {"-layout", "ru"}).ok);
    QVERIFY(viewer.showFile(help));
    QCOMPARE(leftColumn(*viewer.browser()), QStringLiteral("Я Ч С М"));
}

QTEST_MAIN(HelpKeyNames)
#include "e2e_helpkeynames.moc"
