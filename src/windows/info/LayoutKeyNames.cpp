/*
 * Finds the keys marked in the markup, asks the active layout for their names, and substitutes
 * those names by X11 scan code. Keys left without a returned name keep their markup unchanged.
 */
#include "windows/info/LayoutKeyNames.h"

#include "cores/info/KeyNameText.h"
#include "platform/KeyboardLayout.h"

#include <QGuiApplication>

QByteArray withActiveLayoutKeyNames(const QByteArray& markup)
{
    const QList<KeyboardLayout::PhysicalKey> keys = markedKeys(markup);
    const QStringList names = KeyboardLayout::keyNames(QGuiApplication::platformName(), keys);
    QHash<int, QString> nameByKeyCode;
    for (qsizetype i = 0; i < keys.size() && i < names.size(); ++i)
        nameByKeyCode.insert(keys[i].x11ScanCode, names[i]);
    return withKeyNames(markup, nameByKeyCode);
}
