#pragma once

#include "platform/base/OsInfo.h"
#include "platform/printing/PageSetup.h"

#include <functional>

class QWidget;

namespace platform::printing {
class CurrentPrinter;
class PrinterDevice;
class PrinterPaperChoices;
} // namespace platform::printing

namespace core {
class MainWindowLink;
class ProgramState;
} // namespace core

namespace platform {
class MessageBoxes;
class WindowRegistry;
} // namespace platform

namespace page {

// What the printer dialog works on, owned by the application.
struct PrinterDialogServices
{
    core::ProgramState &state; // the printer offsets
    platform::printing::CurrentPrinter &printer;
    platform::printing::PrinterPaperChoices &papers;
    core::MainWindowLink &main; // its tray position and paper boxes
    platform::MessageBoxes &messages;
    // The running system, named where the dialog sends the user to the
    // system's own printer settings.
    platform::OsInfo os = platform::OsInfo::detect();
    // The driver's settings of a printer: the toolkit's page setup, asked
    // through the program's calls into the print system
    // (platform::printing::runPageSetup); none shows nothing.
    std::function<platform::printing::PageSetupResult(const platform::printing::PrinterDevice &,
                                                      QWidget *owner)>
        driverSettings = {};
};

// Makes the printer dialog frmPrinterP a window class of the registry.
void definePrinterDialog(platform::WindowRegistry &windows, PrinterDialogServices services);

// The one way to open the printer dialog, from every window that offers
// it: the hourglass until it shows, then the dialog modal, loaded afresh;
// returns when it has closed, with the normal pointer.
void showPrinterDialog(platform::WindowRegistry &windows, QWidget *owner = nullptr);

} // namespace page
