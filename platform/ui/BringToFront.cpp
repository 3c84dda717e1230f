/*
 * Restores a minimised window by clearing only that state flag, then raises and activates it;
 * returns false for a null or hidden window.
 */
#include "platform/ui/BringToFront.h"

#include <QWidget>

namespace platform {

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

} // namespace platform
