/*
 * Shows the settings dialog from the window registry and brings it forward on the requested tab,
 * with an hourglass for tabs 0 to 2 while that happens.
 */
#include "settings/dialog/OpenSettingsDialog.h"

#include "platform/ui/WindowRegistry.h"
#include "settings/dialog/SettingsDialog.h"

#include <QApplication>

using platform::WindowRegistry;

namespace settings {

namespace {

// The tabs whose filling a user may wait for.
bool opensWithHourglass(int tab)
{
    return tab >= 0 && tab <= 2;
}

} // namespace

void openSettingsDialog(WindowRegistry &windows, int tab)
{
    if (opensWithHourglass(tab))
        QApplication::setOverrideCursor(Qt::WaitCursor);
    if (SettingsDialog *dialog = windows.touch<SettingsDialog>()) {
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
        dialog->selectTab(tab);
    }
    // Pops every pushed cursor, not only the one pushed above, so the pointer ends as the default.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

} // namespace settings
