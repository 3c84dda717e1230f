#pragma once

#include "settings/wizard/WizardPageFrame.h"

namespace settings {

namespace registration {
class InscriptionRegistrationPanel;
} // namespace registration

// Wizard page 4: registering favourite inscriptions and deleting them, with
// the settings dialog's operations and messages. Leaving the suggestion box
// with a text that begins with a full-width blank copies the inscription
// in it (at most five characters) into the registration box.
class WizardInscriptionsPage : public settings::WizardPageFrame
{
    Q_OBJECT
    Q_CLASSINFO("WindowName", "frmSetupWiz3")

public:
    static inline const QString HintNote = QStringLiteral(
        "　　　// リストに該当する表書きがない場合は、「登録する表書き（Ａ）」に表書きを入力してください。");

    explicit WizardInscriptionsPage(settings::WizardServices services);

private:
    settings::registration::InscriptionRegistrationPanel *m_panel = nullptr;
};

} // namespace settings
