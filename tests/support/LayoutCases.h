#pragma once

// Keyboard layouts the key tests run under, with the names each prints on the left hand's four
// letter keys (the keys a US keyboard prints Z X C V on), little finger first.
#include <QtTest>

inline void addLayoutRows()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("names");
    QTest::newRow("us") << "us" << "" << "Z X C V";
    QTest::newRow("de") << "de" << "" << "Y X C V";
    QTest::newRow("fr") << "fr" << "" << "W X C V";
    QTest::newRow("ru") << "ru" << "" << "Я Ч С М";
    QTest::newRow("us dvorak") << "us" << "dvorak" << "; Q J K";
}
