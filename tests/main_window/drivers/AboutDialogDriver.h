#pragma once

#include "main_window/aux/AboutDialog.h"
#include "tests/support/ControlLookup.h"

#include <QLabel>
#include <QPushButton>

namespace testsupport {

// The about box's controls, by their design names.
struct AboutDialogDriver
{
    using Window = mainwindow::AboutDialog;
    QWidget &dialog;

    QLabel *title() const { return &testsupport::findControl<QLabel>(dialog, "lblTitle"); }
    QLabel *version() const { return &testsupport::findControl<QLabel>(dialog, "lblVersion"); }
    QLabel *description() const { return &testsupport::findControl<QLabel>(dialog, "lblDescription"); }
    QPushButton *ok() const { return &testsupport::findControl<QPushButton>(dialog, "cmdOK"); }
    QPushButton *systemInfo() const { return &testsupport::findControl<QPushButton>(dialog, "cmdSysInfo"); }
};

} // namespace testsupport
