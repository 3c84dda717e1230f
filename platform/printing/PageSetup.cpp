#include "platform/printing/PageSetup.h"

#include "platform/printing/PaperSizes.h"
#include "platform/printing/PdfFileDevice.h"
#include "platform/printing/PrinterDevice.h"
#include "platform/printing/QtPaperSizes.h"

#include <QComboBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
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

// The box in which the toolkit's dialog offers its papers, each with its
// size; null when it has none.
QComboBox *paperBox(const QPageSetupDialog &dialog)
{
    for (QComboBox *box : dialog.findChildren<QComboBox *>()) {
        for (int i = 0; i < box->count(); ++i) {
            if (box->itemData(i).value<QPageSize>().isValid())
                return box;
        }
    }
    return nullptr;
}

bool among(const QList<QPageSize> &papers, const QPageSize &size)
{
    return std::any_of(papers.begin(), papers.end(),
                       [&size](const QPageSize &paper) { return sameSize(paper, size); });
}

// Whether the box offers the printer's papers and no others: the toolkit's
// own papers, when its question found no printer, are not.
bool offersOnly(const QComboBox &box, const QList<QPageSize> &printerPapers)
{
    for (int i = 0; i < box.count(); ++i) {
        const QPageSize size = box.itemData(i).value<QPageSize>();
        if (size.isValid() && !among(printerPapers, size))
            return false;
    }
    return true;
}

// What the print system told of the queue, in one answer.
struct QueueDriver
{
    std::shared_ptr<QPrinter> printer;
    QList<QPageSize> papers;
};

} // namespace

PageSetupResult runPageSetup(const PrinterDevice &device, QWidget *owner, const PrintSystemCalls &calls)
{
    // The built-in "PDF" printer has no driver, even where a queue of that
    // name exists.
    if (device.deviceName() == PdfFileDevice::Name)
        return {};
    // Qt reads the driver from the print system, which may have stopped
    // answering: then the dialog is not shown.
    const std::optional<QueueDriver> opened
        = calls.call<QueueDriver>([name = device.deviceName()]() -> QueueDriver {
              const QPrinterInfo info = QPrinterInfo::printerInfo(name);
              if (info.isNull())
                  return {};
              return {std::make_shared<QPrinter>(info, QPrinter::HighResolution), info.supportedPageSizes()};
          });
    if (!opened)
        return {PageSetupResult::Outcome::NoAnswer, std::nullopt};
    if (!opened->printer || opened->papers.isEmpty())
        return {PageSetupResult::Outcome::NotTold, std::nullopt};
    QPrinter &printer = *opened->printer;
    const QPageSize current = pageSizeForCode(device.paperSize());
    if (current.isValid())
        printer.setPageSize(current);
    printer.setPageOrientation(device.orientation() == Orientation::Landscape ? QPageLayout::Landscape
                                                                              : QPageLayout::Portrait);
    QPageSetupDialog dialog(&printer, owner);
    QComboBox *papers = paperBox(dialog);
    if (!papers || !offersOnly(*papers, opened->papers))
        return {PageSetupResult::Outcome::NotTold, std::nullopt};
    // The dialog opens on the printer's default paper: it is shown the one
    // set, as the printer names it.
    for (int i = 0; i < papers->count(); ++i) {
        if (sameSize(papers->itemData(i).value<QPageSize>(), current)) {
            papers->setCurrentIndex(i);
            break;
        }
    }
    if (dialog.exec() != QDialog::Accepted)
        return {PageSetupResult::Outcome::Rejected, std::nullopt};
    return {PageSetupResult::Outcome::Accepted, codeOnPrinter(device, printer.pageLayout().pageSize())};
}

} // namespace printing

} // namespace platform
