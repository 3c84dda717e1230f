/*
 * Builds wizard page 3 around the shared size-registration panel, set up with the set-up wizard's
 * options inside the frame's body, and fills the panel's deletion and template lists once when
 * built.
 */
#include "settings/wizard/WizardSizesPage.h"

#include "core/ProgramState.h"
#include "core/MainWindowLink.h"
#include "settings/registration/SizeRegistration.h"
#include "settings/registration/SizeRegistrationPanel.h"

#include <QVBoxLayout>

namespace settings {

WizardSizesPage::WizardSizesPage(settings::WizardServices services)
    : WizardPageFrame(std::move(services), settings::WizardPage::Sizes)
{
    const WizardServices &wizard = this->services();
    m_panel = new registration::SizeRegistrationPanel(
        wizard.state, wizard.messages, wizard.mainWindow,
        registration::SizeRegistrationPanelOptions::setupWizard(), body());
    auto *column = new QVBoxLayout(body());
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_panel);
    column->addStretch(1);
    // Each deletion the panel reports rebuilds the main window's size list from the registered
    // sizes now in the program state.
    connect(m_panel, &registration::SizeRegistrationPanel::sizeDeleted, this, [this] {
        const WizardServices &wizard = this->services();
        wizard.mainWindow.refillSizeList(registration::registeredSizeNames(wizard.state.sizes));
    });
    m_panel->fillDeletionList();
    m_panel->fillTemplateList();
}

} // namespace settings
