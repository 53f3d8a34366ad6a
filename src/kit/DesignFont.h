#pragma once

#include <QFont>

// The face the windows were designed in, "MS Sans Serif", where it exists; otherwise the system's
// sans-serif face stands in. The caller sets the size.
inline QFont designFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    return font;
}
