#pragma once

#include "job/JobRequest.h"
#include "job/JobWindow.h"
#include "layout/LayoutInputs.h"
#include "layout/LayoutWriteBack.h"
#include "platform/base/OsInfo.h"
#include "platform/desktop/DesktopServices.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace platform::printing {
class CurrentPrinter;
class PrinterDevice;
}

namespace platform {
class FontLibrary;
class MessageBoxes;
class ProgramFolders;
class WindowRegistry;
} // namespace platform

namespace core {
class ProgramState;
class SettingsSection;
} // namespace core

namespace mainwindow {

class MainWindow;

// What the main window does through windows and routines that live outside
// it: the previews, the job and the input forms and wizard it opens. A hook
// left empty does nothing (a routine not wired yet); a hook handed the main
// window asks it through its methods, never through its controls.
struct MainWindowHooks
{
    // The heading preview and the name preview, rebuilt when an entry they
    // show changes.
    std::function<void(MainWindow &)> headingPreview;
    std::function<void(MainWindow &)> namePreview;
    // Runs the job of "印　　刷(&P)" or "編　　集(&W)" from the request the
    // window read; the window applies the outcome.
    std::function<job::JobOutcome(const job::JobRequest &, job::JobWindow &)> runJob;
    // Copies the input forms' boxes as they stand now into the inputs
    // (design contents for a form that is not loaded), and writes a text
    // the layout wrote back into a box of an input form. Left empty, the
    // forms read their design contents and the write is dropped.
    std::function<void(MainWindow &, layout::LayoutInputs &)> readInputForms;
    std::function<void(MainWindow &, layout::LayoutControl, const QString &)> writeFormControl;
    // The input forms, each shown modal and owned by the main window:
    // heading options, name options, two-line name, joint names. The joint
    // names open with all seven names, or limited to three.
    std::function<void(MainWindow &)> showHeadingOptionsForm;
    std::function<void(MainWindow &)> showNameOptionsForm;
    std::function<void(MainWindow &)> showTwoLineNameForm;
    std::function<void(MainWindow &, bool allSevenNames)> showJointNamesForm;
    // The set-up wizard's start page, shown modal: offered once at
    // activation, and at any time from "初期設定ウイザード(W)".
    std::function<void(MainWindow &)> offerSetupWizard;
    // The settings dialog, shown modeless (brought forward with its entries
    // as they are when it is open already), then switched to a tab: 0
    // print position, 1 strip sizes, 2 inscriptions, 3 company names, 4
    // working environment, 5 registered sizes.
    std::function<void(MainWindow &, int tab)> showSettingsDialog;
    // The printer settings dialog, shown modal.
    std::function<void(MainWindow &)> showPrinterDialog;
    // The inscription reference, shown modeless.
    std::function<void(MainWindow &)> showInscriptionReference;
    // The name options form's object-file box (the file embedded into the
    // name half).
    std::function<QString(MainWindow &)> insertedObjectFile;
};

// Everything the main window works with, owned by the application.
struct MainWindowServices
{
    core::ProgramState &state;
    core::SettingsSection &settings;
    const platform::ProgramFolders &folders;
    platform::printing::CurrentPrinter &printer;
    platform::MessageBoxes &messages;
    platform::WindowRegistry &windows;
    // The fonts the preview boxes lay out and draw with.
    platform::FontLibrary &fonts;
    // The operating system, decided at start-up.
    std::function<platform::OsInfo()> detectOs = &platform::OsInfo::detect;
    // The fonts the current printer offers.
    std::function<QStringList(const platform::printing::PrinterDevice *)> printerFonts = {};
    MainWindowHooks hooks = {};
    // The help page, the support site, the helper programs, the clipboard
    // and the desktop launcher.
    platform::DesktopServices desktop = {};
    // The open dialog for a new preview picture: the chosen path, or empty
    // when the user cancelled.
    std::function<QString(QWidget *owner)> choosePictureFile = {};
};

} // namespace mainwindow
