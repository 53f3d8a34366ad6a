#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class QMainWindow;

// One entry of an exercise window's menu bar: a top-level menu, a submenu, an item or a
// separator. Object names are the controls' names, so tests and code find them by name.
struct MenuEntry {
    // Checked marks "this window"; Checkable items are a choice the window manages itself.
    enum Flag { None = 0, Disabled = 1, Checked = 2, Separator = 4, Checkable = 8 };
    QString objectName;
    QString caption;
    QKeySequence shortcut = {};
    int flags = None;
    QList<MenuEntry> children = {};
};

// Builds the menu bar from its entries. Actions are children of the window, so
// window->findChild<QAction*>("mnuStart") finds them. A checked item marks "this window": it
// stays checked when chosen and does nothing else.
void buildMenuBar(QMainWindow* window, const QList<MenuEntry>& menus);

// The "&Test" menu: Start (Del), Reset (F12), the separator of the given name, the items the
// window writes for the first exercises, then one item for each further exercise of the
// exercise table (checked in its own window).
MenuEntry testMenu(const char* separatorName, const QList<MenuEntry>& switchItems, const QString& ownExercise);

// The "&User" and "&Help" menus, alike in every exercise window but for the blanks before "F1".
// User ends with "Add unnamed practice to …", disabled until a pianist is named.
MenuEntry userMenu();
MenuEntry helpMenu(int blanksBeforeF1);

// The Options menu's piano items, after the exercise's own: a separator, "MIDI input…" and
// "Place hands…"; none where the program has no piano input.
// The end of a pattern exercise's Options menu: its level, and the hand combinations, which
// the pattern fixes.
QList<MenuEntry> levelAndFixedCombinations();
QList<MenuEntry> pianoMenuEntries(bool hasPiano);

QAction* menuAction(const QMainWindow* window, const char* objectName);
