/*
 * Gives tests the controls of the settings dialog's print-position tab. Each accessor looks its
 * control up again, by design name, inside the tab page the driver was built over, so the driver
 * keeps no control pointers and stays usable for as long as that page lives.
 */
#pragma once

#include "platform/ui/UpDown.h"
#include "tests/settings/drivers/WindowDriver.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace testsupport {

// The settings dialog's tab "　印字位置の調整　", by its controls' design names.
class PrintPositionTabDriver : public WindowDriver
{
public:
    using WindowDriver::WindowDriver;

    QComboBox *sizeBox() const { return find<QComboBox>("Combo9"); }
    QComboBox *styleBox() const { return find<QComboBox>("Combo7"); }
    QLineEdit *sidewaysBox() const { return find<QLineEdit>("Text14"); }
    QLineEdit *headingBox() const { return find<QLineEdit>("Text2"); }
    QLineEdit *nameBox() const { return find<QLineEdit>("Text8"); }
    QPushButton *registerButton() const { return find<QPushButton>("Command5"); }
};

} // namespace testsupport
