// Key names by layout: the names xkbcommon gives keys under real layouts, and their substitution
// into the picture and the help.
#include "info/core/KeyNameText.h"
#include "platform/KeyboardLayout.h"
#include "random/core/KeyAssignment.h"

#include <QFile>
#include <QtTest>

// Each slot is a test case; namesUnderLayout runs once for each row that namesUnderLayout_data
// adds.
class KeyNamesTest : public QObject {
    Q_OBJECT

private slots:
    void namesUnderLayout_data();
    void namesUnderLayout();
    void namesSubstitutedWhereMarked();
    void pictureNamesEveryKeyOfTheMainBlock();
};

void KeyNamesTest::namesUnderLayout_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("names");
    // Each row gives the names the keys from leftLetterKeys() carry under that layout, in order
    // and joined by single spaces; the "us" row shows those keys are the ones named Z X C V in the
    // US layout.
    QTest::newRow("us") << "us" << "" << "Z X C V";
    QTest::newRow("de") << "de" << "" << "Y X C V";
    QTest::newRow("fr") << "fr" << "" << "W X C V";
    QTest::newRow("ru") << "ru" << "" << "Я Ч С М";
    QTest::newRow("us dvorak") << "us" << "dvorak" << "; Q J K";
    QTest::newRow("gr") << "gr" << "" << "Ζ Χ Ψ Ω";
    // A layout name that is not known is expected to fall back to the US names rather than fail.
    QTest::newRow("unknown layout: US names") << "no-such-layout" << "" << "Z X C V";
}

void KeyNamesTest::namesUnderLayout()
{
    QFETCH(QString, layout);
    QFETCH(QString, variant);
    QFETCH(QString, names);
    // Joining with spaces lets one string compare the whole list, in order.
    QCOMPARE(KeyboardLayout::keyNamesOf(layout, variant, leftLetterKeys()).join(u' '), names);
}

void KeyNamesTest::namesSubstitutedWhereMarked()
{
    // Key 52 is marked twice, once in a td, and one text element has no keycode, so the markup
    // tests duplicates, unmarked elements and attributes on either side of data-keycode.
    const QByteArray markup = R"(<g><text x="1" data-keycode="52">Z</text><text>Z</text>)"
                              R"(<text data-keycode="55" y="3">V</text></g><td><span data-keycode="52">Z</span></td>)"
                              R"(<text data-keycode="34">[</text>)";
    const QList<KeyboardLayout::PhysicalKey> keys = markedKeys(markup);
    QCOMPARE(keys.size(), 3); // each key once
    QCOMPARE(keys[0].x11ScanCode, 52);
    QCOMPARE(keys[0].windowsScanCode, 0x2C);
    QCOMPARE(keys[0].usName, QStringLiteral("Z"));
    // Keys come in order of first appearance, with the repeated 52 not counted again: 52, 55, 34,
    // so index 2 is keycode 34, named "[".
    QCOMPARE(keys[2].usName, QStringLiteral("["));

    // Every element carrying a named keycode has its text replaced, the span inside the td as
    // well, while the unmarked text keeps its Z.
    QCOMPARE(withKeyNames(markup, {{52, "Я"}, {55, "М"}, {34, "Х"}}),
             QByteArray(R"(<g><text x="1" data-keycode="52">Я</text><text>Z</text>)"
                        R"(<text data-keycode="55" y="3">М</text></g><td><span data-keycode="52">Я</span></td>)"
                        R"(<text data-keycode="34">Х</text>)"));
    // A name that is markup itself is escaped; keys without a name keep theirs.
    QCOMPARE(withKeyNames(markup, {{34, "<"}}),
             QByteArray(R"(<g><text x="1" data-keycode="52">Z</text><text>Z</text>)"
                        R"(<text data-keycode="55" y="3">V</text></g><td><span data-keycode="52">Z</span></td>)"
                        R"(<text data-keycode="34">&lt;</text>)"));
}

void KeyNamesTest::pictureNamesEveryKeyOfTheMainBlock()
{
    // The German layout on the picture's marked keys: the letters move, dead keys show their accent.
    QFile file(QStringLiteral(VELMORA_SOURCE_DIR "/resources/keylayout.svg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<KeyboardLayout::PhysicalKey> keys = markedKeys(file.readAll());
    QCOMPARE(keys.size(), 47);
    const QStringList names = KeyboardLayout::keyNamesOf("de", "", keys);
    QHash<QString, QString> german;
    // keyNamesOf returns one name per key in the same order, so index i pairs each US name with
    // its German one.
    for (qsizetype i = 0; i < keys.size(); ++i)
        german.insert(keys[i].usName, names[i]);
    QCOMPARE(german.value("Z"), QStringLiteral("Y"));
    QCOMPARE(german.value("Y"), QStringLiteral("Z"));
    QCOMPARE(german.value("["), QStringLiteral("Ü"));
    QCOMPARE(german.value("`"), QStringLiteral("^"));
    QCOMPARE(german.value("-"), QStringLiteral("ß"));
}

QTEST_GUILESS_MAIN(KeyNamesTest)
#include "unit_keynames.moc"
