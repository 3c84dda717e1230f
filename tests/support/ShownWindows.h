#pragma once

#include <QApplication>
#include <QStringList>
#include <QWidget>

namespace testsupport {

// The object names of the top-level windows on screen.
inline QStringList shownWindows()
{
    QStringList names;
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            names << window->objectName();
    }
    return names;
}

} // namespace testsupport
