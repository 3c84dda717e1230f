/*
 * Builds the printer dialog and the strip sheet dialogs on test doubles in a temporary folder.
 * RecorderPrinters answers the printer list from its names and opens each name as a recording
 * printer built from a copy of its configuration, or as the PDF device. RecordingMainControls logs
 * every write. The rig's constructor gives each listed printer four papers, joins the current
 * printer to the paper choices kept in the store, and registers both dialog families with services
 * that call back into the rig's members; the destructor tears the dialogs down first.
 */
#include "PrintDialogRig.h"

#include "page/stripsheet/StripSheetPrinter.h"
#include "platform/printing/PdfFileDevice.h"

using platform::FontLibrary;
namespace printing = platform::printing;
using core::SettingsSection;

using namespace page;

namespace testsupport {

std::unique_ptr<printing::PrinterDevice> RecorderPrinters::open(const QString &deviceName)
{
    // Unlisted names and names in removed give nullptr. The map keeps only a raw pointer while the
    // caller's unique_ptr owns the device, so an entry is valid only while that device lives.
    if (!names.contains(deviceName) || removed.contains(deviceName))
        return nullptr;
    if (deviceName == printing::PdfFileDevice::Name)
        return std::make_unique<printing::PdfFileDevice>(pdfChooser);
    // value copies, giving a default configuration for a name never configured, so later edits to
    // configs reach a printer only when it is opened again; the name is set after the copy so it
    // always matches.
    printing::RecordingPrinter::Config config = configs.value(deviceName);
    config.name = deviceName;
    auto device = std::make_unique<printing::RecordingPrinter>(config);
    opened[deviceName] = device.get();
    return device;
}

void RecordingMainControls::setPlacement(core::StripPlacement placement)
{
    placementValue = placement;
    writes << QStringLiteral("placement %1").arg(int(placement));
}

// As the main window's own boxes: checking one clears the other.
void RecordingMainControls::setPaperSizeNotice(bool on)
{
    // The write is logged before the state changes, and clearing the other flag here logs nothing,
    // so a Check4 write can only come from its own setter.
    writes << QStringLiteral("Check3 %1").arg(on);
    tellPaperSize = on;
    if (on)
        leaveDriverPaper = false;
}

void RecordingMainControls::setDriverDependent(bool on)
{
    writes << QStringLiteral("Check4 %1").arg(on);
    leaveDriverPaper = on;
    if (on)
        tellPaperSize = false;
}

FontLibrary &testFonts()
{
    // A function-local static, built on first use and shared by every rig in the process.
    static FontLibrary library;
    return library;
}

namespace {

QList<printing::SupportedPaper> somePapers()
{
    // The names differ from paperCodeName's: 13 is B5 as a code but B5 (JIS) here, and 56 is
    // UNKNOWN(56) as a code, so the paper box and the code box show different texts.
    return {{9, QStringLiteral("A4")},
            {13, QStringLiteral("B5 (JIS)")},
            {56, QStringLiteral("Letter Extra Transverse")},
            {257, QStringLiteral("Strip 60x300")}};
}

} // namespace

// The initialisers rely on declaration order in the header: folder before store, store before
// settings, state before page.
PrintDialogRig::PrintDialogRig()
    : store(folder.path())
    , settings(store)
    , page(state)
{
    for (const QString &name : printers.names)
        printers.configs[name].papers = somePapers();
    printer = std::make_unique<printing::CurrentPrinter>(printers);
    papers = std::make_unique<printing::PrinterPaperChoices>(store, SettingsSection::defaultAppName());
    printer->setPaperChoices(papers.get());
    page.headingHalf().edit().setText(QStringLiteral("御祝"));
    page.nameHalf().edit().setText(QStringLiteral("山田"));

    page::definePrinterDialog(windows,
                              page::PrinterDialogServices{
                                  .state = state,
                                  .printer = *printer,
                                  .papers = *papers,
                                  .main = main,
                                  .messages = messages,
                                  .os = os,
                                  .driverSettings =
                                      [this](const printing::PrinterDevice &device, QWidget *owner) {
                                          // Checked at each call, so a test may set driverSettings
                                          // after construction; when unset, a default
                                          // PageSetupResult comes back.
                                          return driverSettings ? driverSettings(device, owner)
                                                                : printing::PageSetupResult{};
                                      },
                              });
    page::defineStripSheetDialogs(windows,
                                  page::StripSheetServices{
                                      .state = state,
                                      .printer = *printer,
                                      .fonts = testFonts(),
                                      .messages = messages,
                                      .settings = settings,
                                      .main = main,
                                      .page = [this] { return &page; },
                                      .showPrinterSetup =
                                          [this](QWidget *) {
                                              // Counted even when printerSetup is unset.
                                              ++printerSetups;
                                              if (printerSetup)
                                                  printerSetup();
                                          },
                                  });
}

PrintDialogRig::~PrintDialogRig()
{
    // Runs before any member is destroyed: the dialogs' services refer to the rig's members and
    // reach driverSettings and printerSetup through this, and those members are declared after
    // windows, so they would otherwise go before it.
    windows.reset();
}

printing::RecordingPrinter *PrintDialogRig::current() const
{
    // The cast holds only while the current device was opened as a RecordingPrinter, so not while
    // PDF is current.
    return static_cast<printing::RecordingPrinter *>(printer->device());
}

const std::vector<printing::RecordingPrinter::Document> &PrintDialogRig::documents() const
{
    return current()->documents();
}

page::PagePrintResult printFiveStripSheet(printing::PrinterDevice *device, const QString &first, const QString &last,
                                          QStringList &messages)
{
    TextHalves halves;
    page::StripSheetPrintInput input;
    input.copiesText = QStringLiteral("1");
    input.firstText = first;
    input.lastText = last;
    input.correctionXMm = 0;
    input.correctionYMm = 0;
    // The printer is a temporary, so the message sink's reference to messages is used only within
    // this call.
    return page::StripSheetPrinter(device, halves,
                                   {[&messages](const page::UserMessage &m) { messages << m.text; }, {}})
        .print(page::stripSheetRow(page::StripSheetKind::Five), input);
}

} // namespace testsupport
