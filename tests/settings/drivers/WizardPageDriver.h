#pragma once

#include "settings/wizard/HeadingBand.h"
#include "tests/settings/drivers/WindowDriver.h"

#include <QWidget>

namespace testsupport {

// What every numbered page of the set-up wizard shares: the heading band
// on top, where the page's notes are added.
class WizardPageDriver : public WindowDriver
{
public:
    using WindowDriver::WindowDriver;

    settings::HeadingBand *headingBand() const { return find<settings::HeadingBand>("Picture1"); }
};

} // namespace testsupport
