#pragma once

#include <QWidget>

// Shows a window, restored if it was minimized, and brings it to the front with the keys.
inline void bringToFront(QWidget* window)
{
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
}
