#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

// One expected menu item: its control name, caption, and state.
struct MenuItemCheck {
    const char* name;
    const char* caption;
    bool enabled;
    bool checked;
};
using MenuBarCheck = QList<QPair<const char*, QList<MenuItemCheck>>>;

// Compares a window's whole menu bar, in order, with what is expected. Use as
// compareMenuBar(...); if (QTest::currentTestFailed()) return;
inline void compareMenuBar(const QMainWindow& window, const MenuBarCheck& expected)
{
    const QList<QAction*> menus = window.menuBar()->actions();
    QCOMPARE(menus.size(), expected.size());
    for (int m = 0; m < menus.size(); ++m) {
        QCOMPARE(menus[m]->text(), QString::fromLatin1(expected[m].first));
        const QList<QAction*> items = menus[m]->menu()->actions();
        QCOMPARE(items.size(), expected[m].second.size());
        for (int i = 0; i < items.size(); ++i) {
            const MenuItemCheck& want = expected[m].second[i];
            QCOMPARE(items[i]->objectName(), QString::fromLatin1(want.name));
            QCOMPARE(items[i]->text(), QString::fromUtf8(want.caption));
            QCOMPARE(items[i]->isSeparator(), QByteArray(want.name).startsWith("crta"));
            QCOMPARE(items[i]->isEnabled(), want.enabled);
            QCOMPARE(items[i]->isChecked(), want.checked);
        }
    }
}
