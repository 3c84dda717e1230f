#pragma once

#include "main_window/aux/EditingHintsDialog.h"
#include "tests/support/ControlLookup.h"

#include <QLabel>
#include <QList>

namespace testsupport {

// The editing hints' drawn lines, "Line1" onwards, top to bottom.
struct EditingHintsDriver
{
    using Window = mainwindow::EditingHintsDialog;
    QWidget &dialog;

    QList<QLabel *> lines() const
    {
        QList<QLabel *> found;
        while (auto *line = dialog.findChild<QLabel *>(QStringLiteral("Line%1").arg(found.size() + 1)))
            found.append(line);
        return found;
    }
};

} // namespace testsupport
