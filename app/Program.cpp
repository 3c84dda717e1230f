#include "app/Program.h"

#include "core/MainSettings.h"
#include "core/ProgramState.h"
#include "main_window/NoshiMain.h"
#include "main_window/dispatch/JobDispatcher.h"
#include "page/PageModel.h"
#include "platform/base/ProgramFolders.h"
#include "platform/base/SettingsStore.h"
#include "platform/printing/CurrentPrinter.h"
#include "platform/printing/PrinterCatalogue.h"
#include "platform/printing/SaveFileChooser.h"
#include "platform/ui/BringToFront.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/SingleInstanceGuard.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/vertical/FontLibrary.h"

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
    FontLibrary fonts;

    // Wiring point of the jobs: the input forms (readInputForms,
    // writeFormControl, insertedObjectFile) and the editor window
    // (touchPage, unloadEditor, showEditor, editorHasUnsavedChanges) and the
    // B5 strip-sheet dialogs connect here. Until the editor window exists, an
    // unseen page stands in for it, so that a direct print works; an edit
    // job tells the user the window is not available yet.
    std::unique_ptr<page::PageModel> unseenPage;
    JobDispatcherHooks jobHooks;
    jobHooks.touchPage = [&]() -> page::PageModel & {
        if (!unseenPage)
            unseenPage = std::make_unique<page::PageModel>(state);
        return *unseenPage;
    };
    jobHooks.unloadEditor = [&] { unseenPage.reset(); };
    JobDispatcher dispatcher(JobDispatcherServices{
        .state = state,
        .printer = printer,
        .messages = messages,
        .folders = folders,
        .fonts = fonts,
        .hooks = jobHooks,
    });
    NoshiMainHooks mainHooks;
    mainHooks.dispatchJob = [&dispatcher](NoshiMain &main) { dispatcher.DispatchJob(main); };

    windows.define<NoshiMain>([&] {
        return new NoshiMain(NoshiMainServices{
            .state = state,
            .settings = settings,
            .folders = folders,
            .printer = printer,
            .messages = messages,
            .windows = windows,
            .hooks = mainHooks,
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
    unseenPage.reset();
    return status;
}
