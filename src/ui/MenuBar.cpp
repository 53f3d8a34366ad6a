/*
 * Builds a window's menu bar from a tree of MenuEntry values. Each top entry becomes a menu, and
 * an entry with children becomes a submenu, filled recursively. Every other entry becomes a
 * QAction parented to the window, so menuAction can find it by object name.
 */
#include "ui/MenuBar.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

void addEntries(QMainWindow* window, QMenu* menu, const QList<MenuEntry>& entries)
{
    for (const MenuEntry& entry : entries) {
        if (!entry.children.isEmpty()) {
            QMenu* submenu = menu->addMenu(entry.caption);
            // The menu is named with a "Menu" suffix and its menu action takes the plain name, so
            // "mnuOptions" yields the QMenu "mnuOptionsMenu" and an action named "mnuOptions".
            submenu->setObjectName(entry.objectName + QStringLiteral("Menu"));
            submenu->menuAction()->setObjectName(entry.objectName);
            addEntries(window, submenu, entry.children);
            continue;
        }
        auto* action = new QAction(entry.caption, window);
        action->setObjectName(entry.objectName);
        // A separator gets no shortcut, enabled state or check mark.
        if (entry.flags & MenuEntry::Separator) {
            action->setSeparator(true);
        } else {
            action->setShortcut(entry.shortcut);
            // A held Del would otherwise start run after run.
            action->setAutoRepeat(false);
            action->setEnabled(!(entry.flags & MenuEntry::Disabled));
            if (entry.flags & MenuEntry::Checked) {
                action->setCheckable(true);
                action->setChecked(true);
                // Triggering a checkable action unchecks a checked one; setting it back keeps the
                // entry checked after every click.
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
    // The search is recursive and returns the first match, or null when nothing has that name.
    return window->findChild<QAction*>(QString::fromLatin1(objectName));
}
