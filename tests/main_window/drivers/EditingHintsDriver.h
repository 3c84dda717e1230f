/*
 * Gathers the hint dialog's numbered labels for a test, reading them again from the held widget on
 * each call to lines().
 */
#pragma once

#include "main_window/aux/EditingHintsDialog.h"
#include "tests/support/ControlLookup.h"

#include <QLabel>
#include <QList>

namespace testsupport {

// The editing hints' drawn lines, "Line1" onwards, top to bottom.
class EditingHintsDriver
{
public:
    explicit EditingHintsDriver(QWidget &window)
        : m_window(window)
    {
    }

    using Window = mainwindow::EditingHintsDialog;
    QList<QLabel *> lines() const
    {
        QList<QLabel *> found;
        // Asks for Line1, Line2 and so on, and stops at the first number with no label. With Line1
        // to Line3 and Line5 present, the list holds three, because the gap ends it.
        while (auto *line = m_window.findChild<QLabel *>(QStringLiteral("Line%1").arg(found.size() + 1)))
            found.append(line);
        return found;
    }

private:
    QWidget &m_window;
};

} // namespace testsupport
