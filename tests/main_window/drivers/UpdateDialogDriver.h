/*
 * Gives tests the update dialog's folder box and its OK and cancel buttons. Each is looked up by
 * design name under a widget held by reference, which must outlive the driver.
 */
#pragma once

#include "main_window/aux/UpdateDialog.h"
#include "tests/support/ControlLookup.h"

#include <QLineEdit>
#include <QPushButton>

namespace testsupport {

// The update dialog's controls, by their design names.
class UpdateDialogDriver
{
public:
    explicit UpdateDialogDriver(QWidget &window)
        : m_window(window)
    {
    }

    using Window = mainwindow::UpdateDialog;
    QLineEdit *folder() const { return &testsupport::findControl<QLineEdit>(m_window, "Text1"); }
    QPushButton *ok() const { return &testsupport::findControl<QPushButton>(m_window, "OKButton"); }
    QPushButton *cancel() const { return &testsupport::findControl<QPushButton>(m_window, "CancelButton"); }

private:
    QWidget &m_window;
};

} // namespace testsupport
