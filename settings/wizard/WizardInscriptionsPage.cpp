/*
 * Builds wizard page 4 around the shared inscription registration panel. The panel gets the
 * program state, the message boxes and the main-window link, with the wizard's options.
 */
#include "settings/wizard/WizardInscriptionsPage.h"

#include "settings/registration/InscriptionRegistrationPanel.h"
#include "settings/wizard/HeadingBand.h"

#include <QVBoxLayout>

namespace settings {

WizardInscriptionsPage::WizardInscriptionsPage(settings::WizardServices services)
    : WizardPageFrame(std::move(services), settings::WizardPage::Inscriptions)
{
    const WizardServices &wizard = this->services();
    m_panel = new registration::InscriptionRegistrationPanel(
        wizard.state, wizard.messages, wizard.mainWindow,
        registration::InscriptionRegistrationPanelOptions::setupWizard(), body());
    auto *column = new QVBoxLayout(body());
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_panel);
    column->addStretch(1);
    // The deletion list fills before the hint note goes into the band; the suggestion box fills
    // after it.
    m_panel->fillDeletionList();
    headingBand().addNote(HintNote);
    m_panel->fillSuggestionBox();
}

} // namespace settings
