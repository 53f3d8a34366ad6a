#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

// The text of a window's label, found by its control name; a marker naming it when there is none.
inline QString labelText(const QWidget& window, const char* name)
{
    auto* label = window.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<no label %1>").arg(QLatin1String(name));
}
