#pragma once

#include "tests/settings/drivers/CompanyNameTabDriver.h"
#include "tests/settings/drivers/EnvironmentTabDriver.h"
#include "tests/settings/drivers/PrintPositionTabDriver.h"
#include "tests/settings/drivers/SizeListTabDriver.h"
#include "tests/settings/drivers/WindowDriver.h"

#include <QByteArray>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>

namespace testsupport {

// The settings dialog, Noshisettei: its tabs and the buttons every tab
// carries, and a driver for each tab over that tab's page alone, so that a
// design name used on two tabs finds the right control.
class SettingsDialogDriver : public WindowDriver
{
public:
    using WindowDriver::WindowDriver;

    QTabWidget *tabs() const { return find<QTabWidget>("SSTab1"); }
    int currentTab() const { return tabs()->currentIndex(); }
    QWidget &tabPage(int tab) const { return *tabs()->widget(tab); }

    // "OK", "ｷｬﾝｾﾙ" and "ﾍﾙﾌﾟ(&H)" by element number (see
    // SettingsDialog::elementOnTab).
    QPushButton *okButton(int element) const { return button("Command1", element); }
    QPushButton *cancelButton(int element) const { return button("Command6", element); }
    QPushButton *helpButton(int element) const { return button("Command9", element); }

    PrintPositionTabDriver printPositionTab() const { return PrintPositionTabDriver(tabPage(0)); }
    CompanyNameTabDriver companyNameTab() const { return CompanyNameTabDriver(tabPage(3)); }
    EnvironmentTabDriver environmentTab() const { return EnvironmentTabDriver(tabPage(4)); }
    SizeListTabDriver sizeListTab() const { return SizeListTabDriver(tabPage(5)); }

private:
    QPushButton *button(const char *name, int element) const
    {
        const QByteArray objectName = QByteArray(name) + '(' + QByteArray::number(element) + ')';
        return find<QPushButton>(objectName.constData());
    }
};

} // namespace testsupport
