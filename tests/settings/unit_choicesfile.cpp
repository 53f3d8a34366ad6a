// The file of remembered choices (practice.ini, piano.ini) that cannot be written: the choice holds
// for the session, the user is told with the file named, and once the file can be written again
// every choice of the session goes in with the next one.
#include "settings/ChoicesFile.h"
#include "support/OrdinaryUser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

class ChoicesFileTest : public QObject {
    Q_OBJECT
private slots:
    void choiceThatCannotBeWrittenIsToldAndHeldUntilItCanBe_data();
    void choiceThatCannotBeWrittenIsToldAndHeldUntilItCanBe();
    void writableFileTakesEachChoiceAtOnceAndSaysNothing();
};

void ChoicesFileTest::choiceThatCannotBeWrittenIsToldAndHeldUntilItCanBe_data()
{
    QTest::addColumn<QString>("fault");
    // Permissions mean nothing to root: every case runs as an ordinary user.
    QTest::newRow("a folder in its place") << "folder";
    QTest::newRow("its folder a file") << "parent is a file";
    QTest::newRow("read-only") << "read-only";
}

void ChoicesFileTest::choiceThatCannotBeWrittenIsToldAndHeldUntilItCanBe()
{
    QFETCH(QString, fault);
    QTemporaryDir config;
    QVERIFY(QFile::setPermissions(config.path(), QFileDevice::Permissions(0x7777)));
    const QString folder = QDir(config.path()).filePath(QStringLiteral("velmora"));
    const QString path = QDir(folder).filePath(QStringLiteral("practice.ini"));
    const QString text = asOrdinaryUser([&] {
        QStringList seen;
        // Made by the user: what an earlier session left.
        if (!QDir().mkpath(folder))
            return QStringLiteral("cannot make the folder");
        {
            QSettings earlier(path, QSettings::IniFormat);
            earlier.setValue(QStringLiteral("evenness/click"), true);
        }
        if (fault == QLatin1String("folder")) {
            QFile::remove(path);
            QDir().mkpath(path);
        } else if (fault == QLatin1String("parent is a file")) {
            QDir(folder).removeRecursively();
            QFile file(folder);
            if (!file.open(QIODevice::WriteOnly))
                return QStringLiteral("cannot make the file");
        } else {
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadOther);
        }
        ChoicesFile choices(std::make_unique<QSettings>(path, QSettings::IniFormat));
        seen << choices.store(QStringLiteral("The tempo"), {{QStringLiteral("evenness/notesPerSecond"), 10}});
        // Held for the session, and read back as chosen.
        seen << choices.value(QStringLiteral("evenness/notesPerSecond")).toString();
        // The disk itself: a QSettings of this process would read the unwritten value from its cache.
        const auto onDisk = [&path] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                                  : QStringList();
        };
        seen << onDisk().join(QLatin1Char(' '));

        // The cause goes; the next choice takes the held one with it.
        if (fault == QLatin1String("read-only"))
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        else if (fault == QLatin1String("folder"))
            QDir(path).removeRecursively();
        else
            QFile::remove(folder);
        seen << choices.store(QStringLiteral("The click setting"), {{QStringLiteral("evenness/click"), false}});
        seen << onDisk().join(QLatin1Char(' '));
        return seen.join(QLatin1Char('|'));
    });
    const QString told = QStringLiteral(
        "The tempo you chose holds until Velmora is closed, but it could not be remembered for the next start: "
        "the file\n\"%1\"\ncannot be written. Check that it and its folder are yours and not read-only.")
                             .arg(QDir::toNativeSeparators(path));
    const QString before = fault == QLatin1String("read-only") ? QStringLiteral("[evenness] click=true") : QString();
    QCOMPARE(text.split(QLatin1Char('|')), QStringList({told, QStringLiteral("10"), before, QString(),
                                                        QStringLiteral("[evenness] click=false notesPerSecond=10")}));
}

void ChoicesFileTest::writableFileTakesEachChoiceAtOnceAndSaysNothing()
{
    QTemporaryDir config;
    const QString path = config.filePath(QStringLiteral("velmora/practice.ini"));
    ChoicesFile choices(std::make_unique<QSettings>(path, QSettings::IniFormat));
    QCOMPARE(choices.store(QStringLiteral("The pattern"), {{QStringLiteral("evenness/pattern"), 7}}), QString());
    QCOMPARE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("evenness/pattern")).toInt(), 7);
    // An invalid value takes the key away.
    QCOMPARE(choices.store(QStringLiteral("The MIDI input"), {{QStringLiteral("evenness/pattern"), QVariant()}}), QString());
    QVERIFY(!QSettings(path, QSettings::IniFormat).contains(QStringLiteral("evenness/pattern")));
    QVERIFY(!choices.contains(QStringLiteral("evenness/pattern")));
    QCOMPARE(choices.fileName(), QDir::toNativeSeparators(path));
}

QTEST_GUILESS_MAIN(ChoicesFileTest)
#include "unit_choicesfile.moc"
