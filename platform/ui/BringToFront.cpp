#include "platform/ui/BringToFront.h"

#include <QWidget>

bool bringWindowToFront(QWidget *window)
{
    if (!window || !window->isVisible())
        return false;
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
    return true;
}
