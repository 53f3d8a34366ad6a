// Key names by layout: the names xkbcommon gives keys under real layouts, and their substitution
// into the picture and the help.
#include "cores/info/KeyNameText.h"
#include "platform/KeyboardLayout.h"
#include "cores/exercise/KeyAssignment.h"
#include "support/LayoutCases.h"
#include "support/TestPaths.h"

#include <QFile>
#include <QtTest>

class KeyNamesTest : public QObject {
    Q_OBJECT

private slots:
    void namesUnderLayout_data();
    void namesUnderLayout();
    void namesSubstitutedWhereMarked();
    void pictureNamesEveryKeyOfTheMainBlock_data();
    void pictureNamesEveryKeyOfTheMainBlock();
};

void KeyNamesTest::namesUnderLayout_data()
{
    // No addColumn appears here, so the layout, variant and names columns fetched below come from
    // addLayoutRows; the rows added after it give their values in that order.
    addLayoutRows();
    // Each row lists the left letter keys' names in key order, separated by single spaces; under
    // US they read Z X C V.
    QTest::newRow("gr") << "gr" << "" << "Ζ Χ Ψ Ω";
    QTest::newRow("unknown layout: US names") << "no-such-layout" << "" << "Z X C V";
}

void KeyNamesTest::namesUnderLayout()
{
    QFETCH(QString, layout);
    QFETCH(QString, variant);
    QFETCH(QString, names);
    // keyNamesOf yields one name per key, in the order leftLetterKeys() gives them, so joining
    // with single spaces lets a whole row be checked in one comparison.
    QCOMPARE(KeyboardLayout::keyNamesOf(layout, variant, leftLetterKeys()).join(u' '), names);
}

void KeyNamesTest::namesSubstitutedWhereMarked()
{
    // Only elements with a data-keycode attribute are marked, whatever their tag: the bare second
    // text element stays out, and keycode 52 appears on two elements.
    const QByteArray markup = R"(<g><text x="1" data-keycode="52">Z</text><text>Z</text>)"
                              R"(<text data-keycode="55" y="3">V</text></g><td><span data-keycode="52">Z</span></td>)"
                              R"(<text data-keycode="34">[</text>)";
    const QList<KeyboardLayout::PhysicalKey> keys = markedKeys(markup);
    QCOMPARE(keys.size(), 3); // each key once
    // Keys come in the order of their first appearance, so keys[2] is keycode 34, and the second
    // element with 52 adds no key.
    QCOMPARE(keys[0].x11ScanCode, 52);
    // The two codes pinned for keycode 52 differ as X11 and evdev key codes do: 52 minus 8 is 44,
    // which is 0x2C.
    QCOMPARE(keys[0].windowsScanCode, 0x2C);
    // usName is the marked element's own text, here the Z of the first element with keycode 52.
    QCOMPARE(keys[0].usName, QStringLiteral("Z"));
    QCOMPARE(keys[2].usName, QStringLiteral("["));

    // Every element that carries a named keycode gets its text replaced, including both elements
    // with 52; attributes, their order and the unmarked element stay as they were.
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

void KeyNamesTest::pictureNamesEveryKeyOfTheMainBlock_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("usName");
    QTest::addColumn<QString>("name");
    // Letters move; a letter key shows its capital, other keys their first symbol; a dead key
    // shows the accent it adds.
    QTest::newRow("de Z") << "de" << "Z" << "Y";
    QTest::newRow("de Y") << "de" << "Y" << "Z";
    QTest::newRow("de [") << "de" << "[" << "Ü";
    QTest::newRow("de `") << "de" << "`" << "^";
    QTest::newRow("de -") << "de" << "-" << "ß";
    QTest::newRow("fr Q") << "fr" << "Q" << "A";
    QTest::newRow("fr 2") << "fr" << "2" << "é";
    QTest::newRow("fr M") << "fr" << "M" << ",";
    QTest::newRow("ru [") << "ru" << "[" << "Х";
}

void KeyNamesTest::pictureNamesEveryKeyOfTheMainBlock()
{
    QFETCH(QString, layout);
    QFETCH(QString, usName);
    QFETCH(QString, name);
    // The keyboard picture is read from the source tree, so this test follows any change to the
    // keys marked in it.
    QFile file(TestPaths::sourceFile(QStringLiteral("resources/keylayout.svg")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<KeyboardLayout::PhysicalKey> keys = markedKeys(file.readAll());
    QCOMPARE(keys.size(), 47); // the main block's letter, digit and punctuation keys
    // No variant is given; the returned names line up with keys index by index.
    const QStringList names = KeyboardLayout::keyNamesOf(layout, {}, keys);
    const auto key = std::find_if(keys.cbegin(), keys.cend(), [&](const auto& k) { return k.usName == usName; });
    QVERIFY(key != keys.cend());
    // QList::value returns an empty string for an index past the end, so a names list that is too
    // short fails the comparison instead of reading out of range.
    QCOMPARE(names.value(key - keys.cbegin()), name);
}

QTEST_GUILESS_MAIN(KeyNamesTest)
#include "unit_keynames.moc"
