#include "platform/printing/PageSetup.h"

#include "platform/printing/PaperSizes.h"
#include "platform/printing/PdfFileDevice.h"
#include "platform/printing/PrinterDevice.h"
#include "platform/printing/QtPaperSizes.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

namespace platform {

namespace printing {

namespace {

// The code the printer knows the chosen size by: its own paper of that
// size first (drivers number their own forms), else the standard code.
std::optional<int> codeOnPrinter(const PrinterDevice &device, const QPageSize &size)
{
    for (const SupportedPaper &paper : device.supportedPapers()) {
        const QPageSize offered = pageSizeForCode(paper.code);
        if (paper.name == size.name() || (offered.isValid() && sameSize(offered, size)))
            return paper.code;
    }
    if (const int code = paperCodeFor(size))
        return code;
    return std::nullopt;
}

} // namespace

PageSetupResult runPageSetup(const PrinterDevice &device, QWidget *owner, const PrintSystemCalls &calls)
{
    // The built-in "PDF" printer has no driver, even where a queue of that
    // name exists.
    if (device.deviceName() == PdfFileDevice::Name)
        return {};
    // Qt reads the driver from the print system, which may have stopped
    // answering: then the dialog is not shown.
    const std::optional<std::shared_ptr<QPrinter>> opened
        = calls.call<std::shared_ptr<QPrinter>>(
            [name = device.deviceName()]() -> std::shared_ptr<QPrinter> {
                const QPrinterInfo info = QPrinterInfo::printerInfo(name);
                if (info.isNull())
                    return nullptr;
                return std::make_shared<QPrinter>(info, QPrinter::HighResolution);
            });
    if (!opened)
        return {PageSetupResult::Outcome::NoAnswer, std::nullopt};
    if (!*opened)
        return {};
    QPrinter &printer = **opened;
    const QPageSize current = pageSizeForCode(device.paperSize());
    if (current.isValid())
        printer.setPageSize(current);
    printer.setPageOrientation(device.orientation() == Orientation::Landscape ? QPageLayout::Landscape
                                                                              : QPageLayout::Portrait);
    QPageSetupDialog dialog(&printer, owner);
    if (dialog.exec() != QDialog::Accepted)
        return {PageSetupResult::Outcome::Rejected, std::nullopt};
    return {PageSetupResult::Outcome::Accepted, codeOnPrinter(device, printer.pageLayout().pageSize())};
}

} // namespace printing

} // namespace platform
