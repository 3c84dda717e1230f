/*
 * Adds the two-line name form's controls to the shared OK and cancel driver, each looked up by
 * design name under form() on each call. The company and name entries are the form's own TextBox
 * type rather than a plain line edit. Label7 is reached as the hint on the name's length limit.
 */
#pragma once

#include "main_window/forms/TextBox.h"
#include "main_window/forms/TwoLineNameDialog.h"
#include "tests/main_window/drivers/InputFormDriver.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace testsupport {

// The two-line name form's controls, by their design names.
class TwoLineNameDriver : public InputFormDriver
{
public:
    using InputFormDriver::InputFormDriver;
    using Window = mainwindow::TwoLineNameDialog;

    QGroupBox *frame() const { return &testsupport::findControl<QGroupBox>(form(), "Frame1"); }
    mainwindow::TextBox *company() const
    {
        return &testsupport::findControl<mainwindow::TextBox>(form(), "Text7");
    }
    QComboBox *title() const { return &testsupport::findControl<QComboBox>(form(), "Combo2"); }
    mainwindow::TextBox *name() const
    {
        return &testsupport::findControl<mainwindow::TextBox>(form(), "Text8");
    }
    QLabel *nameLimitHint() const { return &testsupport::findControl<QLabel>(form(), "Label7"); }
};

} // namespace testsupport
