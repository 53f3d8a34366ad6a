// The help as a pianist reads it, held against the program it describes.

#include "cores/exercise/KeyAssignment.h"
#include "support/TestPaths.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

QString helpText()
{
    QFile file(TestPaths::programFile(QStringLiteral("Velmora.hlp")));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s/Velmora.hlp: build the velmora_data target", qPrintable(TestPaths::programDir()));
    return QString::fromUtf8(file.readAll());
}

QString plain(QString cell)
{
    cell.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return cell.replace(QStringLiteral("&amp;"), QStringLiteral("&")).simplified();
}

} // namespace

class HelpTextTest : public QObject {
    Q_OBJECT
private slots:
    void keyTableNamesTheKeyOfEveryFingerTheProgramAssigns();
};

void HelpTextTest::keyTableNamesTheKeyOfEveryFingerTheProgramAssigns()
{
    // The rows of the table whose header is Finger / Left hand / Right hand.
    const QString help = helpText();
    const qsizetype header = help.indexOf(QStringLiteral("<th>Finger</th><th>Left hand</th><th>Right hand</th>"));
    QVERIFY2(header >= 0, "the help has no key table");
    const QString table = help.mid(header, help.indexOf(QStringLiteral("</table>"), header) - header);
    static const QRegularExpression row(QStringLiteral("<tr><td>(\\d)[^<]*</td><td>(.*?)</td><td>(.*?)</td></tr>"));

    // finger -> the help's text for each hand
    std::map<std::pair<int, int>, QString> helpKeys;
    for (auto it = row.globalMatch(table); it.hasNext();) {
        const auto m = it.next();
        const int finger = m.captured(1).toInt();
        QVERIFY2(!helpKeys.count({0, finger}), qPrintable(QStringLiteral("finger %1 twice in the table").arg(finger)));
        helpKeys[{0, finger}] = plain(m.captured(2));
        helpKeys[{1, finger}] = plain(m.captured(3));
    }
    QCOMPARE(helpKeys.size(), keyAssignment().size());

    for (const KeyAssignmentRow& key : keyAssignment()) {
        const auto found = helpKeys.find({int(key.side), key.finger});
        QVERIFY2(found != helpKeys.end(), key.name);
        // The help may explain a key after its name ("Space bar (its left end)"); the name leads.
        const QString name = QString::fromLatin1(key.name);
        const QString said = found->second;
        const bool leads = said.startsWith(name, Qt::CaseInsensitive);
        QVERIFY2(leads, qPrintable(QStringLiteral("%1 hand, finger %2: the program's key is %3, the help says \"%4\"")
                                       .arg(key.side == Side::Left ? QStringLiteral("left") : QStringLiteral("right"))
                                       .arg(key.finger)
                                       .arg(name, said)));
    }
}

QTEST_GUILESS_MAIN(HelpTextTest)
#include "unit_helptext.moc"
