/*
 * Maps the settings windows' link onto the main window: the font name is the edit text of its
 * Combo4 box, the paper-size notice is its Check3 check box, and status text goes to its own
 * setter. main() asks the registry for the loaded window afresh at each call, so no pointer is
 * kept that could outlive that window.
 */
#include "app/WizardNoshiMainLink.h"

#include "main_window/DropDownComboBox.h"
#include "main_window/NoshiMain.h"
#include "platform/ui/WindowRegistry.h"

#include <QCheckBox>

WizardNoshiMainLink::WizardNoshiMainLink(WindowRegistry &windows)
    : m_windows(windows)
{
}

NoshiMain *WizardNoshiMainLink::main() const
{
    return m_windows.loaded<NoshiMain>();
}

bool WizardNoshiMainLink::isMainWindowLoaded() const
{
    return main() != nullptr;
}

QString WizardNoshiMainLink::fontName() const
{
    const NoshiMain *window = main();
    return window ? window->Combo4->currentText() : QString();
}

void WizardNoshiMainLink::setFontName(const QString &name)
{
    if (NoshiMain *window = main())
        window->Combo4->setEditText(name);
}

bool WizardNoshiMainLink::paperSizeNotice() const
{
    const NoshiMain *window = main();
    return window && window->Check3->isChecked();
}

void WizardNoshiMainLink::setPaperSizeNotice(bool checked)
{
    if (NoshiMain *window = main())
        window->Check3->setChecked(checked);
}

void WizardNoshiMainLink::setStatusText(const QString &text)
{
    if (NoshiMain *window = main())
        window->setStatusText(text);
}
