#pragma once

#include "app/AppNamespace.h"
#include "app/LoadedMainWindowLink.h"
#include "core/MainSettings.h"
#include "core/ProgramState.h"
#include "main_window/dispatch/JobDispatcher.h"
#include "platform/base/ProgramFolders.h"
#include "platform/base/SettingsStore.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/printing/CurrentPrinter.h"
#include "platform/printing/PrinterPaperChoices.h"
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
    ProgramFolders folders;
    printing::PrinterCatalogue &printers;
    MessageBoxes &messages;
    page::EditorDialogs &editorDialogs;
    // The settings dialog's input box (the name of a new folder).
    InputBoxes &inputBoxes;
    // The name options form's open dialog for the file to embed.
    std::function<QString(QWidget *owner)> chooseObjectFile;
    // The desktop: help page, support site, helper programs, clipboard,
    // launcher folder and the program's executable.
    DesktopServices desktop = {};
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
    MainWindow *start();
    // The main window while it is loaded, else null.
    MainWindow *mainWindow() const;
    // The settings menu's commands: "詳細設定" on a tab (0..5).
    void openSettingsDialog(int tab);

    // The printer dialog, modal, for every window that offers it (the main
    // menu, the editor, the sheet dialogs, the settings dialog).
    void showPrinterSetup(QWidget *owner = nullptr);

    ProgramState &state() { return m_state; }
    WindowRegistry &windows() { return m_windows; }
    printing::CurrentPrinter &printer() { return m_printer; }

private:
    page::EditorHooks editorHooks();
    JobDispatcherHooks jobHooks();
    MainWindowHooks mainHooks();
    void defineWindows();
    void defineSetupWizard();

    ProgramEnvironment m_env;
    ProgramState m_state;
    WindowRegistry m_windows;
    SettingsStore m_store;
    SettingsSection m_settings;
    printing::PrinterPaperChoices m_paperChoices;
    printing::CurrentPrinter m_printer;
    FontLibrary m_fonts;
    JobDispatcher m_dispatcher;
    LoadedMainWindowLink m_mainLink;
};

} // namespace app
