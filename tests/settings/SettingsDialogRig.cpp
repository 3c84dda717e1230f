#include "SettingsDialogRig.h"

#include "settings/registration/SizeRegistration.h"
#include "settings/SettingsNamespace.h"

using namespace settings;

SettingsDialogRig::SettingsDialogRig()
{
    BuildPaperKindCatalogue(state.catalogue);
    windows.define<Noshisettei>([this] {
        if (whileMaking)
            whileMaking();
        return new Noshisettei(NoshisetteiServices{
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

Noshisettei *SettingsDialogRig::dialog()
{
    return windows.touch<Noshisettei>();
}

void SettingsDialogRig::addSizes(const QStringList &names)
{
    for (const QString &name : names) {
        registration::AppendRegisteredSize(state.sizes, QStringLiteral("短冊小　　　　"), name, QStringLiteral("46"),
                                           QStringLiteral("192"));
        mainWindow.sizeItems << name;
    }
}
