/*
 * Builds the settings-dialog rig: the paper-kind catalogue is filled first, then the window
 * registry gets a factory that makes each settings dialog over the rig's own state and services.
 */
#include "SettingsDialogRig.h"

#include "settings/registration/SizeRegistration.h"

using core::buildPaperKindCatalogue;

using namespace settings;

SettingsDialogRig::SettingsDialogRig()
{
    buildPaperKindCatalogue(state.catalogue);
    windows.define<SettingsDialog>([this] {
        // The hook runs before the dialog is constructed, so a test sees conditions such as the
        // cursor as they stand while it is made.
        if (whileMaking)
            whileMaking();
        return new SettingsDialog(SettingsDialogServices{
            .state = state,
            .mainWindow = mainWindow,
            .messages = messages,
            .dialogs = dialogs,
            .inputs = inputs,
            .fonts = fonts,
            .documentsFolder = documentsFolder,
        });
    });
}

SettingsDialogRig::~SettingsDialogRig()
{
    windows.reset();
}

SettingsDialog *SettingsDialogRig::dialog()
{
    return windows.touch<SettingsDialog>();
}

void SettingsDialogRig::addSizes(const QStringList &names)
{
    for (const QString &name : names) {
        // Sizes go into both the state's table and the main window's list, as a registration would
        // leave them; a dialog already loaded is not refreshed.
        registration::appendRegisteredSize(state.sizes, QStringLiteral("短冊小　　　　"), name,
                                           QStringLiteral("46"), QStringLiteral("192"));
        mainWindow.sizeItems << name;
    }
}
