#include "app/Program.h"

#include "core/MainSettings.h"
#include "core/ProgramState.h"
#include "main_window/DropDownComboBox.h"
#include "main_window/InputForms.h"
#include "main_window/NoshiMain.h"
#include "main_window/dispatch/JobDispatcher.h"
#include "main_window/dispatch/JobInputs.h"
#include "page/EditorDialogs.h"
#include "page/EditorServices.h"
#include "page/frmNoshiPreView.h"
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
#include <QProgressBar>

namespace {

// What the editor reads of, and does to, the main window.
page::EditorHooks editorHooks(WindowRegistry &windows)
{
    page::EditorHooks hooks;
    hooks.mainFontName = [&windows] {
        const NoshiMain *main = windows.loaded<NoshiMain>();
        return main ? main->Combo4->currentText() : QString();
    };
    hooks.printOptions = [&windows] {
        const NoshiMain *main = windows.loaded<NoshiMain>();
        return main ? jobinputs::editorPrintOptions(*main) : page::EditorPrintOptions{};
    };
    hooks.progress = [&windows](int value) {
        if (NoshiMain *main = windows.loaded<NoshiMain>())
            main->ProgressBar1->setValue(value);
    };
    hooks.hideProgressBar = [&windows] {
        if (NoshiMain *main = windows.loaded<NoshiMain>())
            main->ProgressBar1->setVisible(false);
    };
    hooks.showMainWindow = [&windows] {
        if (NoshiMain *main = windows.loaded<NoshiMain>())
            main->show();
    };
    return hooks;
}

// The job's way to the page: the editor window owns it, made unseen on the
// first touch; the input forms are read and written through the registry.
JobDispatcherHooks jobHooks(WindowRegistry &windows)
{
    JobDispatcherHooks hooks;
    hooks.readInputForms = [&windows](LayoutInputs &inputs) { readInputForms(windows, inputs); };
    hooks.writeFormControl = [&windows](LayoutControl control, const QString &text) {
        writeFormControl(windows, control, text);
    };
    hooks.insertedObjectFile = [&windows] { return insertedObjectFile(windows); };
    hooks.touchPage = [&windows]() -> page::PageModel & {
        return windows.touch<frmNoshiPreView>()->page();
    };
    hooks.unloadEditor = [&windows] { windows.unload(WindowRegistry::nameOf<frmNoshiPreView>()); };
    hooks.showEditor = [&windows] {
        if (frmNoshiPreView *editor = windows.loaded<frmNoshiPreView>())
            editor->showComposedPage();
    };
    hooks.editorHasUnsavedChanges = [&windows] {
        frmNoshiPreView *editor = windows.loaded<frmNoshiPreView>();
        return editor && editor->isVisible()
               && (editor->page().HeadingChanged() || editor->page().NameChanged());
    };
    return hooks;
}

} // namespace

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
    page::QtEditorDialogs editorDialogs;

    page::defineEditorWindow(windows, page::EditorServices{
                                          .state = state,
                                          .printer = printer,
                                          .fonts = fonts,
                                          .messages = messages,
                                          .dialogs = editorDialogs,
                                          .programFolder = folders.programFolder(),
                                          .hooks = editorHooks(windows),
                                      });
    defineInputForms(windows, InputFormServices{
                                  .openEnlargedView = {},
                                  .chooseObjectFile = &chooseObjectFileWithDialog,
                              });
    JobDispatcher dispatcher(JobDispatcherServices{
        .state = state,
        .printer = printer,
        .messages = messages,
        .folders = folders,
        .fonts = fonts,
        .hooks = jobHooks(windows),
    });

    NoshiMainHooks mainHooks;
    wireInputFormHooks(mainHooks, windows, folders);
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
    if (QWidget *main = windows.touch<NoshiMain>()) {
        main->show();
        main->activateWindow();
    }
    const int status = QApplication::exec();
    // The windows go before the printers and settings they were handed.
    windows.reset();
    return status;
}
