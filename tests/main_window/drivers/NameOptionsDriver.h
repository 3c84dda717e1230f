/*
 * Adds the name options form's controls to the shared OK and cancel driver: the furigana group,
 * the postal code and telephone boxes with a check box each, the fax and object file boxes, and a
 * browse button. Each accessor looks its control up by design name under form() on every call, so
 * it reflects the form's current children.
 */
#pragma once

#include "main_window/forms/NameOptionsDialog.h"
#include "tests/main_window/drivers/InputFormDriver.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

namespace testsupport {

// The name options form's controls, by their design names.
class NameOptionsDriver : public InputFormDriver
{
public:
    using InputFormDriver::InputFormDriver;
    using Window = mainwindow::NameOptionsDialog;

    QGroupBox *furiganaFrame() const { return &testsupport::findControl<QGroupBox>(form(), "Frame1"); }
    QLineEdit *postalCode() const { return &testsupport::findControl<QLineEdit>(form(), "Text2"); }
    QCheckBox *postalCodeMark() const { return &testsupport::findControl<QCheckBox>(form(), "Check1"); }
    QLineEdit *tel() const { return &testsupport::findControl<QLineEdit>(form(), "Text1"); }
    QCheckBox *telMark() const { return &testsupport::findControl<QCheckBox>(form(), "Check2"); }
    QLineEdit *fax() const { return &testsupport::findControl<QLineEdit>(form(), "Text9"); }
    QLineEdit *objectFile() const { return &testsupport::findControl<QLineEdit>(form(), "Text3"); }
    QPushButton *browse() const { return &testsupport::findControl<QPushButton>(form(), "Command3"); }
};

} // namespace testsupport
