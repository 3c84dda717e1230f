#pragma once

#include "tests/settings/drivers/WindowDriver.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace testsupport {

// The wizard's start page, frmSplash, by its controls' design names.
class WizardStartPageDriver : public WindowDriver
{
public:
    explicit WizardStartPageDriver(QWidget &page)
        : WindowDriver(page)
    {
    }

    QLabel *guidance() const { return find<QLabel>("Label1"); }
    QPushButton *cancelButton() const { return find<QPushButton>("Command1"); }
    QPushButton *nextButton() const { return find<QPushButton>("Command2"); }
};

} // namespace testsupport
