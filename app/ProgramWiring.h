#pragma once

#include "app/LoadedMainWindowLink.h"
#include "core/MainSettings.h"
#include "core/ProgramState.h"
#include "job/JobDispatcher.h"
#include "platform/base/ProgramFolders.h"
#include "platform/base/SettingsStore.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/printing/CurrentPrinter.h"
#include "platform/printing/PrintSystemCalls.h"
#include "platform/printing/PrinterPaperChoices.h"
#include "platform/ui/WaitingWindows.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/vertical/FontLibrary.h"

#include <QString>

#include <functional>

class QWidget;

namespace page {
class EditorDialogs;
struct EditorHooks;
} // namespace page

namespace platform::printing {
class PrinterCatalogue;
}

namespace platform {
class InputBoxes;
class MessageBoxes;
} // namespace platform

namespace mainwindow {
class MainWindow;
struct MainWindowHooks;
} // namespace mainwindow

namespace app {

// What the program takes from the system it runs on: where its files live,
// its printers, and the boxes and dialogs that ask the user. The installed
// program hands in the real ones; a test hands in a temporary folder, the
// recording printer and answered boxes.
struct ProgramEnvironment
{
    // The settings store's folder; empty for the user's configuration folder.
    QString settingsFolder;
    platform::ProgramFolders folders;
    platform::printing::PrinterCatalogue &printers;
    // The program's one way of asking the print system, shared with the
    // printers: a question stuck in one place makes the others give up.
    platform::printing::PrintSystemCalls printSystem;
    platform::MessageBoxes &messages;
    page::EditorDialogs &editorDialogs;
    // The settings dialog's input box (the name of a new folder).
    platform::InputBoxes &inputBoxes;
    // The name options form's open dialog for the file to embed.
    std::function<QString(QWidget *owner)> chooseObjectFile;
    // The desktop: help page, support site, helper programs, clipboard,
    // launcher folder and the program's executable.
    platform::DesktopServices desktop = {};
    // The open dialog for a new preview picture.
    std::function<QString(QWidget *owner)> choosePictureFile = {};
};

// The program's shared state, services and windows, wired to one another:
// the main window, the input forms, the job dispatcher and the editor
// window meet here and nowhere else.
class ProgramWiring
{
public:
    explicit ProgramWiring(ProgramEnvironment environment);
    // The windows go before the printer, settings and state they were handed.
    ~ProgramWiring();
    ProgramWiring(const ProgramWiring &) = delete;
    ProgramWiring &operator=(const ProgramWiring &) = delete;

    // Makes the main window (its load step runs), shows it and makes it the
    // active window.
    mainwindow::MainWindow *start();
    // The main window while it is loaded, else null.
    mainwindow::MainWindow *mainWindow() const;
    // The settings menu's commands: "詳細設定" on a tab (0..5).
    void openSettingsDialog(int tab);

    // The printer dialog, modal, for every window that offers it (the main
    // menu, the editor, the sheet dialogs, the settings dialog).
    void showPrinterSetup(QWidget *owner = nullptr);

    core::ProgramState &state() { return m_state; }
    platform::WindowRegistry &windows() { return m_windows; }
    platform::printing::CurrentPrinter &printer() { return m_printer; }

private:
    page::EditorHooks editorHooks();
    job::JobDispatcherHooks jobHooks();
    mainwindow::MainWindowHooks mainHooks();
    void defineWindows();
    void defineSetupWizard();

    ProgramEnvironment m_env;
    // How the windows spend a wait on the print system.
    platform::WaitingWindows m_waitingWindows;
    core::ProgramState m_state;
    platform::WindowRegistry m_windows;
    platform::SettingsStore m_store;
    core::SettingsSection m_settings;
    platform::printing::PrinterPaperChoices m_paperChoices;
    platform::printing::CurrentPrinter m_printer;
    platform::FontLibrary m_fonts;
    job::JobDispatcher m_dispatcher;
    LoadedMainWindowLink m_mainLink;
};

} // namespace app
