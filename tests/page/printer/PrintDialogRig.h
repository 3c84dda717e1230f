#pragma once

#include "core/MainSettings.h"
#include "core/ProgramState.h"
#include "page/model/PageModel.h"
#include "core/MainWindowLink.h"
#include "page/printer/PrinterDialog.h"
#include "page/model/PagePrinter.h"
#include "page/stripsheet/StripSheetDialog.h"
#include "platform/base/SettingsStore.h"
#include "platform/printing/CurrentPrinter.h"
#include "platform/printing/PrinterCatalogue.h"
#include "platform/printing/PrinterPaperChoices.h"
#include "platform/printing/RecordingPrinter.h"
#include "platform/ui/ScriptedMessageBoxes.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/vertical/FontLibrary.h"
#include "tests/page/CupsTestDoubles.h"

#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace testsupport {

// Installed printers by name, each opening as a recording printer with the
// configuration given for it; the last device opened of each is kept.
class RecorderPrinters : public platform::printing::PrinterCatalogue
{
public:
    QStringList names{QStringLiteral("Alpha"), QStringLiteral("Beta")};
    QMap<QString, platform::printing::RecordingPrinter::Config> configs;
    QMap<QString, platform::printing::RecordingPrinter *> opened;
    // Names listed but gone when opened (removed since the list was read).
    QStringList removed;
    // The built-in "PDF" opens as itself when listed; it saves nothing.
    NoSaveDialog pdfChooser;

    QStringList printerNames() const override { return names; }
    QString defaultPrinterName() const override { return names.value(0); }
    std::unique_ptr<platform::printing::PrinterDevice> open(const QString &deviceName) override;
};

// The main window's printing options, recording every write; the rest of
// the main window is empty.
class RecordingMainControls : public core::AbsentMainWindowLink
{
public:
    core::StripPlacement placementValue = core::StripPlacement::GuideRight;
    bool tellPaperSize = false;
    bool leaveDriverPaper = false;
    QStringList writes;

    bool isMainWindowLoaded() const override { return true; }
    core::StripPlacement placement() const override { return placementValue; }
    void setPlacement(core::StripPlacement placement) override;
    bool paperSizeNotice() const override { return tellPaperSize; }
    void setPaperSizeNotice(bool on) override;
    bool driverDependent() const override { return leaveDriverPaper; }
    void setDriverDependent(bool on) override;
};

// Everything the printer dialog and the sheet dialogs are handed, in a
// temporary folder.
class PrintDialogRig
{
public:
    PrintDialogRig();
    ~PrintDialogRig();

    platform::printing::RecordingPrinter *current() const;
    // The sheets printed on the current printer, in order.
    const std::vector<platform::printing::RecordingPrinter::Document> &documents() const;

    QTemporaryDir folder;
    core::ProgramState state;
    // Not the machine's system: what the printer dialog names.
    platform::OsInfo os{QStringLiteral("NT/XP"), QStringLiteral("6.1"),
                        QStringLiteral("Debian GNU/Linux 12 (bookworm)")};
    platform::SettingsStore store;
    core::SettingsSection settings;
    RecorderPrinters printers;
    std::unique_ptr<platform::printing::CurrentPrinter> printer;
    std::unique_ptr<platform::printing::PrinterPaperChoices> papers;
    RecordingMainControls main;
    platform::ScriptedMessageBoxes messages;
    page::PageModel page;
    platform::WindowRegistry windows;
    // What the printer button of a sheet dialog does (the printer dialog
    // itself is modal; the tests act out its effect).
    std::function<void()> printerSetup;
    int printerSetups = 0;
    std::function<platform::printing::PageSetupResult(const platform::printing::PrinterDevice &, QWidget *)> driverSettings;
};

platform::FontLibrary &testFonts();

// Prints strips first..last of a five-strip sheet once, each with a line of
// text for its halves and no corrections; what the user is told goes to
// messages.
page::PagePrintResult printFiveStripSheet(platform::printing::PrinterDevice *device, const QString &first,
                                          const QString &last, QStringList &messages);

} // namespace testsupport
