/*
 * Pushes the wait cursor at most once and pops it at most once, so the application's override
 * stack stays balanced. The destructor pops it if it is still shown.
 */
#include "main_window/BusyPointer.h"

#include <QApplication>

namespace mainwindow {

BusyPointer::~BusyPointer()
{
    restore();
}

void BusyPointer::show()
{
    if (m_shown)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_shown = true;
}

void BusyPointer::restore()
{
    if (!m_shown)
        return;
    QApplication::restoreOverrideCursor();
    m_shown = false;
}

} // namespace mainwindow
