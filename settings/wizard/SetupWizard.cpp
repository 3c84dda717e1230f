/*
 * Registers a factory for each wizard window and opens the wizard at its start page. Each factory
 * lambda holds its own copy of the services, so the registry can make a page at any later visit.
 * showSetupWizard only looks up or makes the start page and runs it.
 */
#include "settings/wizard/SetupWizard.h"

#include "platform/ui/WindowRegistry.h"
#include "settings/wizard/WizardFontPage.h"
#include "settings/wizard/WizardInscriptionsPage.h"
#include "settings/wizard/WizardPrinterInkPage.h"
#include "settings/wizard/WizardSizesPage.h"
#include "settings/wizard/WizardStartPage.h"
#include "settings/wizard/WizardSummaryPage.h"

using platform::WindowRegistry;

namespace settings {

void defineSetupWizard(WindowRegistry &windows, const WizardServices &services)
{
    windows.define<WizardStartPage>([services] { return new WizardStartPage(services); });
    windows.define<WizardFontPage>([services] { return new WizardFontPage(services); });
    windows.define<WizardPrinterInkPage>([services] { return new WizardPrinterInkPage(services); });
    windows.define<WizardSizesPage>([services] { return new WizardSizesPage(services); });
    windows.define<WizardInscriptionsPage>([services] { return new WizardInscriptionsPage(services); });
    windows.define<WizardSummaryPage>([services] { return new WizardSummaryPage(services); });
}

void showSetupWizard(WindowRegistry &windows)
{
    // Standing open modeless (the font page went back to it): only forward.
    if (WizardStartPage *open = windows.loaded<WizardStartPage>(); open && open->isVisible()) {
        open->raise();
        open->activateWindow();
        return;
    }
    WizardStartPage *splash = windows.touch<WizardStartPage>();
    if (!splash)
        return;
    splash->setModal(true);
    splash->exec();
}

} // namespace settings
