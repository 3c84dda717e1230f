/*
 * Builds wizard page 3 as frmSetupWiz2. A size-registration panel configured by panelOptions sits
 * in the frame's body, and a deletion it reports refills the main window's size list. The panel's
 * deletion and template lists are filled once when the page is built.
 */
#include "settings/wizard/frmSetupWiz2.h"

#include "core/ProgramState.h"
#include "settings/MainWindowLink.h"
#include "settings/registration/SizeRegistration.h"
#include "settings/registration/SizeRegistrationPanel.h"

#include <QVBoxLayout>

namespace settings {

namespace {

// Gives the panel's template box, width warning, done label and three buttons these object names,
// and sets its captions and headings.
registration::SizeRegistrationPanelOptions panelOptions()
{
    registration::SizeRegistrationPanelOptions options;
    options.templateBoxName = "Combo1";
    options.widthWarningName = "Text1";
    options.doneLabelName = "Label6";
    options.registerButtonName = "Command5";
    options.cancelButtonName = "Command6";
    options.deleteButtonName = "Command7";
    options.templateLabel = QStringLiteral("ひな形(&C)");
    options.templateHeading = QStringLiteral("サイズ（　横×縦　）　　　　　　品　　番");
    options.templateFrameTitle = QStringLiteral("ひな形の選択");
    options.sizeFrameTitle = QStringLiteral("短冊サイズ（単位：ミリメートル）");
    options.registerCaption = QStringLiteral("登　　録(&I)");
    // Each flag turns on one of the ways this page differs from the settings dialog.
    options.listsWholeTemplateTexts = true;
    options.keepsTemplateOnQuestionCancel = true;
    options.focusesTemplateOnCancel = true;
    return options;
}

} // namespace

frmSetupWiz2::frmSetupWiz2(settings::WizardServices services)
    : WizardPageFrame(std::move(services), settings::WizardPage::Sizes)
{
    const WizardServices &wizard = this->services();
    m_panel = new registration::SizeRegistrationPanel(wizard.state, wizard.messages, wizard.mainWindow,
                                                      panelOptions(), body());
    auto *column = new QVBoxLayout(body());
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_panel);
    column->addStretch(1);
    // The lambda reads the services again when called, so it uses the state's sizes at the time of
    // the deletion.
    connect(m_panel, &registration::SizeRegistrationPanel::sizeDeleted, this, [this] {
        const WizardServices &wizard = this->services();
        wizard.mainWindow.refillSizeList(registration::registeredSizeNames(wizard.state.sizes));
    });
    m_panel->fillDeletionList();
    m_panel->fillTemplateList();
}

} // namespace settings
