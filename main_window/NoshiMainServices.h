#pragma once

#include "platform/base/OsInfo.h"

#include <QString>
#include <QStringList>

#include <functional>

class FontLibrary;
class MessageBoxes;
class NoshiMain;
class ProgramFolders;
class ProgramState;
class SettingsSection;
class WindowRegistry;

namespace printing {
class CurrentPrinter;
class PrinterDevice;
}

// What the main window does through windows and routines that live outside
// it: the previews, the dispatcher and the input forms and wizard it opens.
// A hook left empty does nothing (a routine not wired yet); each is handed
// the main window, whose controls it reads and writes.
struct NoshiMainHooks
{
    // The heading preview (the inscription box's Click) and the name
    // preview (the hidden "編集画面の更新" button's Click).
    std::function<void(NoshiMain &)> headingPreview;
    std::function<void(NoshiMain &)> namePreview;
    // The job dispatcher, after "印　　刷(&P)" or "編　　集(&W)" has set
    // the job mode.
    std::function<void(NoshiMain &)> dispatchJob;
    // The input forms, each shown modal and owned by the main window:
    // heading options, name options, two-line name, joint names. The joint
    // names open with all seven names, or limited to three.
    std::function<void(NoshiMain &)> showHeadingOptionsForm;
    std::function<void(NoshiMain &)> showNameOptionsForm;
    std::function<void(NoshiMain &)> showTwoLineNameForm;
    std::function<void(NoshiMain &, bool allSevenNames)> showJointNamesForm;
    // The set-up wizard's start page, shown modal.
    std::function<void(NoshiMain &)> offerSetupWizard;
    // The name options form's object-file box (the file embedded into the
    // name half).
    std::function<QString(NoshiMain &)> insertedObjectFile;
};

// Everything the main window works with, owned by the application.
struct NoshiMainServices
{
    ProgramState &state;
    SettingsSection &settings;
    const ProgramFolders &folders;
    printing::CurrentPrinter &printer;
    MessageBoxes &messages;
    WindowRegistry &windows;
    // The fonts the preview boxes lay out and draw with.
    FontLibrary &fonts;
    // The operating system, decided at start-up.
    std::function<OsInfo()> detectOs = &OsInfo::detect;
    // The fonts the current printer offers.
    std::function<QStringList(const printing::PrinterDevice *)> printerFonts = {};
    NoshiMainHooks hooks = {};
};
