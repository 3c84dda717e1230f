#pragma once

#include "main_window/aux/UpdateDialog.h"
#include "tests/support/ControlLookup.h"

#include <QLineEdit>
#include <QPushButton>

namespace testsupport {

// The update dialog's controls, by their design names.
struct UpdateDialogDriver
{
    using Window = mainwindow::UpdateDialog;
    QWidget &dialog;

    QLineEdit *folder() const { return &testsupport::findControl<QLineEdit>(dialog, "Text1"); }
    QPushButton *ok() const { return &testsupport::findControl<QPushButton>(dialog, "OKButton"); }
    QPushButton *cancel() const { return &testsupport::findControl<QPushButton>(dialog, "CancelButton"); }
};

} // namespace testsupport
