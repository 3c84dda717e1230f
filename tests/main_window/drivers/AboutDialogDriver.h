/*
 * Wraps an about box the way a test reaches it. Each accessor looks up one control by its design
 * name under the held widget and returns that control's address. The Window alias names the dialog
 * class the driver is meant for.
 */
#pragma once

#include "main_window/aux/AboutDialog.h"
#include "tests/support/ControlLookup.h"

#include <QLabel>
#include <QPushButton>

namespace testsupport {

// The about box's controls, by their design names.
class AboutDialogDriver
{
public:
    explicit AboutDialogDriver(QWidget &window)
        : m_window(window)
    {
    }

    using Window = mainwindow::AboutDialog;
    QLabel *title() const { return &testsupport::findControl<QLabel>(m_window, "lblTitle"); }
    QLabel *version() const { return &testsupport::findControl<QLabel>(m_window, "lblVersion"); }
    QLabel *description() const { return &testsupport::findControl<QLabel>(m_window, "lblDescription"); }
    QPushButton *ok() const { return &testsupport::findControl<QPushButton>(m_window, "cmdOK"); }
    QPushButton *systemInfo() const { return &testsupport::findControl<QPushButton>(m_window, "cmdSysInfo"); }

private:
    // Held by reference and not owned, so the dialog must outlive the driver.
    QWidget &m_window;
};

} // namespace testsupport
