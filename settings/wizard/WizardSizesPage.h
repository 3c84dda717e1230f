#pragma once

#include "settings/wizard/WizardPageFrame.h"

namespace settings {

namespace registration {
class SizeRegistrationPanel;
} // namespace registration

// Wizard page 3: registering strip sizes from the templates and deleting
// them, with the settings dialog's operations and messages. Unlike the
// dialog it lists the templates' whole texts, keeps the template list (and
// the picked template on the question's Cancel) after a registration, and
// puts the focus back on the template box.
class WizardSizesPage : public settings::WizardPageFrame
{
    Q_OBJECT
    Q_CLASSINFO("WindowName", "frmSetupWiz2")

public:
    explicit WizardSizesPage(settings::WizardServices services);

private:
    settings::registration::SizeRegistrationPanel *m_panel = nullptr;
};

} // namespace settings
