/*
 * Builds an exercise window's menu bar from trees of MenuEntry and supplies the menus every window
 * shares. buildMenuBar adds a QMenu for each top entry, and addEntries recurses: an entry with
 * children becomes a submenu named objectName plus "Menu", and its menu action takes the bare
 * objectName. Leaves become QActions parented to the window, which is how menuAction later finds
 * them by name. The other functions here only return entry trees, which the window passes to
 * buildMenuBar.
 */
#include "kit/MenuBar.h"

#include "cores/exercise/ExerciseTable.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

void addEntries(QMainWindow* window, QMenu* menu, const QList<MenuEntry>& entries)
{
    for (const MenuEntry& entry : entries) {
        // Having children is what makes an entry a submenu; such an entry's shortcut and flags go
        // unused.
        if (!entry.children.isEmpty()) {
            QMenu* submenu = menu->addMenu(entry.caption);
            submenu->setObjectName(entry.objectName + QStringLiteral("Menu"));
            submenu->menuAction()->setObjectName(entry.objectName);
            addEntries(window, submenu, entry.children);
            continue;
        }
        // The window, not the menu, owns the action, so findChild on the window reaches it.
        auto* action = new QAction(entry.caption, window);
        action->setObjectName(entry.objectName);
        // A separator still gets its object name, so it can be found by name; its caption and
        // other flags go unused.
        if (entry.flags & MenuEntry::Separator) {
            action->setSeparator(true);
        } else {
            action->setShortcut(entry.shortcut);
            // A held Del would otherwise start run after run.
            action->setAutoRepeat(false);
            action->setEnabled(!(entry.flags & MenuEntry::Disabled));
            if (entry.flags & MenuEntry::Checkable)
                action->setCheckable(true);
            // Checked implies checkable. A checkable action toggles when chosen, so the handler
            // sets it back to checked, and the item for this window never shows unchecked.
            if (entry.flags & MenuEntry::Checked) {
                action->setCheckable(true);
                action->setChecked(true);
                QObject::connect(action, &QAction::triggered, action, [action] { action->setChecked(true); });
            }
        }
        menu->addAction(action);
    }
}

} // namespace

void buildMenuBar(QMainWindow* window, const QList<MenuEntry>& menus)
{
    QMenuBar* bar = window->menuBar();
    for (const MenuEntry& top : menus) {
        QMenu* menu = bar->addMenu(top.caption);
        menu->setObjectName(top.objectName + QStringLiteral("Menu"));
        menu->menuAction()->setObjectName(top.objectName);
        addEntries(window, menu, top.children);
    }
}

QAction* menuAction(const QMainWindow* window, const char* objectName)
{
    // Returns null when no action carries the name.
    return window->findChild<QAction*>(QString::fromLatin1(objectName));
}

MenuEntry testMenu(const char* separatorName, const QList<MenuEntry>& switchItems, const QString& ownExercise)
{
    QList<MenuEntry> items = {
        {"mnuStart", QObject::tr("&Start"), QKeySequence(Qt::Key_Delete)},
        {"mnuReset", QObject::tr("&Reset"), QKeySequence(Qt::Key_F12)},
        {QString::fromLatin1(separatorName), {}, {}, MenuEntry::Separator},
    };
    items += switchItems;
    // Each table row with a menuItem name gets one item, and rows without one are skipped.
    // Captions are translated in the "ExerciseTable" context, and the row whose id equals
    // ownExercise is the checked one.
    for (const ExerciseKind& kind : ExerciseTable::all()) {
        if (kind.menuItem) {
            items.append({QString::fromLatin1(kind.menuItem), QCoreApplication::translate("ExerciseTable", kind.menuCaption), {},
                          kind.id == ownExercise ? MenuEntry::Checked : MenuEntry::None});
        }
    }
    return {"mnuTest", QObject::tr("&Test"), {}, MenuEntry::None, items};
}

MenuEntry userMenu()
{
    return {"mnuUse", QObject::tr("&User"), {}, MenuEntry::None, {
        {"mnuUser", QObject::tr("&New")},
        {"mnuViewLog", QObject::tr("&View results")},
        {"mnuStatistics", QObject::tr("&Statistics")},
        // Named and enabled by the window once it knows whose practice it keeps.
        {"mnuFoldUnnamed", QObject::tr("&Add unnamed practice to a name…"), {}, MenuEntry::Disabled},
    }};
}

MenuEntry helpMenu(int blanksBeforeF1)
{
    // "F1" is only text in the caption: the key itself is not the item's shortcut.
    const QString contents = QObject::tr("&Contents") + QString(blanksBeforeF1, QLatin1Char(' ')) + QStringLiteral("F1");
    return {"mnuHelp", QObject::tr("&Help"), {}, MenuEntry::None, {
        {"mnuContents", contents},
        {"mnuRaspored", QObject::tr("&Key dispositon")},
        {"mnuAbout", QObject::tr("About")},
    }};
}

QList<MenuEntry> levelAndFixedCombinations()
{
    // The level item, the separator "crta1", then both combination items, disabled.
    return {
        {QStringLiteral("mnuLevel"), QObject::tr("&Level")},
        {QStringLiteral("crta1"), {}, {}, MenuEntry::Separator},
        {QStringLiteral("mnuLComb"), QObject::tr("&Left hand combinations"), {}, MenuEntry::Disabled},
        {QStringLiteral("mnuRComb"), QObject::tr("&Right Hand combinations"), {}, MenuEntry::Disabled},
    };
}

QList<MenuEntry> pianoMenuEntries(bool hasPiano)
{
    // No piano yields an empty list, so appending it adds nothing.
    if (!hasPiano)
        return {};
    return {
        {QStringLiteral("crtaPiano"), {}, {}, MenuEntry::Separator},
        {QStringLiteral("mnuMidiInput"), QObject::tr("&MIDI input…")},
        {QStringLiteral("mnuPlaceHands"), QObject::tr("&Place hands…")},
    };
}
