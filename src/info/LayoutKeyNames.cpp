/*
 * Asks the keyboard layout, for the platform Qt runs on, to name leftLetterKeys().
 */
#include "info/LayoutKeyNames.h"

#include "platform/KeyboardLayout.h"
#include "random/core/KeyAssignment.h"

#include <QGuiApplication>

QStringList activeLetterKeyNames()
{
    return KeyboardLayout::keyNames(QGuiApplication::platformName(), leftLetterKeys());
}
