/*
 * Runs one copy of the program. It claims the single-instance guard, then builds the platform
 * services (message boxes, printers, dialogs, desktop helpers) as locals and hands them to a
 * ProgramWiring. It then starts the main window and runs Qt's event loop. Locals are destroyed in
 * reverse order, so the wiring goes before the services it holds references to, and the guard goes
 * last.
 */
#include "app/Program.h"

#include "app/ProgramWiring.h"
#include "core/ProgramState.h"
#include "main_window/MainWindow.h"
#include "main_window/forms/InputFormServices.h"
#include "main_window/menus/MainMenuCommands.h"
#include "page/editor/EditorDialogs.h"
#include "platform/desktop/DesktopFolder.h"
#include "platform/desktop/ProgramStarter.h"
#include "platform/desktop/TextClipboard.h"
#include "platform/desktop/UrlOpener.h"
#include "platform/printing/PrinterCatalogue.h"
#include "platform/printing/SaveFileChooser.h"
#include "platform/ui/BringToFront.h"
#include "platform/ui/InputBoxes.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/SingleInstanceGuard.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

using platform::DesktopServices;
using platform::MsgIcon;
using platform::ProgramFolders;
using platform::QtInputBoxes;
using platform::QtMessageBoxes;
using platform::SingleInstanceGuard;
using platform::SystemClipboard;
using platform::SystemProgramStarter;
using platform::SystemUrlOpener;
using platform::bringWindowToFront;
namespace printing = platform::printing;
using platform::userDesktopFolder;
using core::ProgramState;
using mainwindow::chooseObjectFileWithDialog;
using mainwindow::choosePictureFileWithDialog;

namespace app {

int runProgram(const QString &instanceChannel)
{
    const ProgramFolders folders = ProgramFolders::standard();
    // The guard's lock is placed in the data folder.
    SingleInstanceGuard guard(instanceChannel, folders.dataFolder());
    QtMessageBoxes messages;
    // A copy that finds another one running reads and saves nothing: the
    // two would overwrite each other's registrations.
    switch (guard.claim()) {
    case SingleInstanceGuard::Claim::OtherCopyActivated:
        // This copy ends with status 0 at once, before any settings are read or any window is
        // made.
        return 0;
    case SingleInstanceGuard::Claim::OtherCopyNotReady:
        // No parent window is given, because this copy has none yet.
        messages.tell(MsgIcon::Information, ProgramState::ApplicationTitle,
                      QStringLiteral("このプログラムはすでに起動中か、終了しようとしています。\n"
                                     "しばらく待ってから、もう一度起動してください。"));
        return 0;
    case SingleInstanceGuard::Claim::FirstCopy:
        break;
    }
    // Reached only after a FirstCopy claim; a non-empty lockFailure means the claim was made
    // without a working lock.
    if (!guard.lockFailure().isEmpty()) {
        // Told once; the program still runs, only unguarded.
        messages.tell(MsgIcon::Exclamation, ProgramState::ApplicationTitle,
                      QStringLiteral("二重起動を確かめる仕組みを用意できませんでした。このまま起動します。\n"
                                     "ロックファイルを作れませんでした。\n%1\n"
                                     "このプログラムをもう一つ起動すると、登録した内容が失われることがあります。")
                          .arg(guard.lockFailure()));
    }
    printing::DialogSaveFileChooser pdfChooser;
    // This one PrintSystemCalls value, built with the printers' default answer wait, is handed
    // both to the printers and to the wiring's environment.
    const printing::PrintSystemCalls printSystem(printing::SystemPrinters::DefaultAnswerWait);
    printing::SystemPrinters printers(pdfChooser, printSystem);
    page::QtEditorDialogs editorDialogs;
    SystemUrlOpener urls;
    SystemProgramStarter programs;
    SystemClipboard clipboard;
    QtInputBoxes inputBoxes;
    // Settings in the user's configuration folder, the data file in the
    // user's data folder.
    ProgramWiring program(ProgramEnvironment{
        .settingsFolder = {},
        .folders = folders,
        .printers = printers,
        .printSystem = printSystem,
        .messages = messages,
        .editorDialogs = editorDialogs,
        .inputBoxes = inputBoxes,
        .chooseObjectFile = &chooseObjectFileWithDialog,
        .desktop =
            DesktopServices{
                .urls = &urls,
                .programs = &programs,
                .clipboard = &clipboard,
                .desktopFolder = userDesktopFolder(
                    QDir::homePath(), QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)),
                .executablePath = QCoreApplication::applicationFilePath(),
            },
        .choosePictureFile = &choosePictureFileWithDialog,
    });
    // The handler captures program by reference. It is cleared after exec returns and before
    // program is destroyed, so a later activation request cannot reach a destroyed wiring.
    guard.setActivationHandler([&program] {
        // A main window that has closed is not brought back.
        return bringWindowToFront(program.mainWindow());
    });
    // start() may give null if no main window could be made. Its result is not checked here, and
    // exec runs either way.
    program.start();
    const int status = QApplication::exec();
    // The guard outlives the program's windows; later copies find none.
    guard.setActivationHandler({});
    // On return, program is destroyed, then the services, then the guard.
    return status;
}

} // namespace app
