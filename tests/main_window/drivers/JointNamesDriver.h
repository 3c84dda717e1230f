#pragma once

#include "main_window/forms/JointNamesDialog.h"
#include "main_window/forms/TextBox.h"
#include "tests/main_window/drivers/InputFormDriver.h"

#include <QLabel>
#include <QRadioButton>

namespace testsupport {

// The joint-names form's controls, by their design names; names are
// numbered 1 to 7 as the form numbers them.
class JointNamesDriver : public InputFormDriver
{
public:
    using InputFormDriver::InputFormDriver;
    using Window = mainwindow::JointNamesDialog;

    mainwindow::TextBox *name(int i) const
    {
        return &testsupport::findControl<mainwindow::TextBox>(
            form(), QStringLiteral("txtName(%1)").arg(i).toLatin1().constData());
    }
    QLabel *label(int i) const
    {
        return &testsupport::findControl<QLabel>(form(),
                                                 QStringLiteral("Label%1").arg(i).toLatin1().constData());
    }
    QRadioButton *narrowSpacing() const { return &testsupport::findControl<QRadioButton>(form(), "Option4"); }
};

} // namespace testsupport
