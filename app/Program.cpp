#include "app/Program.h"

#include "core/MainSettings.h"
#include "core/ProgramState.h"
#include "main_window/InputForms.h"
#include "main_window/NoshiMain.h"
#include "platform/base/ProgramFolders.h"
#include "platform/base/SettingsStore.h"
#include "platform/printing/CurrentPrinter.h"
#include "platform/printing/PrinterCatalogue.h"
#include "platform/printing/SaveFileChooser.h"
#include "platform/ui/BringToFront.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/SingleInstanceGuard.h"
#include "platform/ui/WindowRegistry.h"

#include <QApplication>

int runProgram(const QString &instanceChannel)
{
    // Declared before the guard so that the guard, which asks for the main
    // window, goes first when the run ends.
    ProgramState state;
    WindowRegistry windows;
    SingleInstanceGuard guard(instanceChannel);
    // A copy that only hands over to the running one reads and saves nothing.
    if (guard.claim() == SingleInstanceGuard::Claim::OtherCopyActivated)
        return 0;

    // Settings in the user's configuration folder, the data file in the
    // user's data folder.
    SettingsStore store;
    SettingsSection settings(store);
    const ProgramFolders folders = ProgramFolders::standard();
    QtMessageBoxes messages;
    printing::DialogSaveFileChooser pdfChooser;
    printing::SystemPrinters printers(pdfChooser);
    printing::CurrentPrinter printer(printers);

    NoshiMainHooks hooks;
    wireInputFormHooks(hooks, windows, folders);
    defineInputForms(windows, InputFormServices{
                                  .openEnlargedView = {},
                                  .chooseObjectFile = &chooseObjectFileWithDialog,
                              });
    windows.define<NoshiMain>([&] {
        return new NoshiMain(NoshiMainServices{
            .state = state,
            .settings = settings,
            .folders = folders,
            .printer = printer,
            .messages = messages,
            .windows = windows,
            .hooks = hooks,
        });
    });
    guard.setActivationHandler([&windows] {
        // A main window that has closed is not brought back.
        return bringWindowToFront(windows.loaded<NoshiMain>());
    });
    if (QWidget *main = windows.touch<NoshiMain>())
        main->show();
    const int status = QApplication::exec();
    // The windows go before the printers and settings they were handed.
    windows.reset();
    return status;
}
