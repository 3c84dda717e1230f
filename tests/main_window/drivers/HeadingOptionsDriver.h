/*
 * Adds the heading options form's four text boxes to the shared OK and cancel driver, each looked
 * up by design name under form() on every call. The title pair maps to Text4 and Text5, and the
 * heading pair to Text1 and Text2.
 */
#pragma once

#include "main_window/forms/HeadingOptionsDialog.h"
#include "tests/main_window/drivers/InputFormDriver.h"

#include <QLineEdit>

namespace testsupport {

// The heading options form's controls, by their design names.
class HeadingOptionsDriver : public InputFormDriver
{
public:
    using InputFormDriver::InputFormDriver;
    using Window = mainwindow::HeadingOptionsDialog;

    QLineEdit *titleRight() const { return &testsupport::findControl<QLineEdit>(form(), "Text4"); }
    QLineEdit *titleLeft() const { return &testsupport::findControl<QLineEdit>(form(), "Text5"); }
    QLineEdit *headingRight() const { return &testsupport::findControl<QLineEdit>(form(), "Text1"); }
    QLineEdit *headingLeft() const { return &testsupport::findControl<QLineEdit>(form(), "Text2"); }
};

} // namespace testsupport
