/*
 * A printer device that sets itself up as A4 at a fixed resolution. It offers every valid page
 * size with no margins and lists no papers of its own. Every print fails when its output is
 * opened, with a SpoolerRefused failure that names the device asked for. deliver is only there to
 * complete the device's interface.
 */
#include "platform/printing/UnansweredPrinter.h"

#include "platform/printing/PaperSizes.h"
#include "platform/printing/QtPaperSizes.h"

#include <QIODevice>

namespace platform {

namespace printing {

namespace {

// Nothing is drawn at it: any resolution and count will do.
constexpr int DotsPerInch = 600;
constexpr int MaxCopies = 9999;

} // namespace

UnansweredPrinter::UnansweredPrinter(const QString &deviceName)
    : PdfRenderingDevice(deviceName)
{
    // A4 is only the starting paper: offers accepts any valid size, so the settings can pick
    // another.
    initDevice(DotsPerInch, PaperCode::A4, pageSizeForCode(PaperCode::A4));
}

QList<SupportedPaper> UnansweredPrinter::supportedPapers() const
{
    return {};
}

int UnansweredPrinter::maxCopies() const
{
    return MaxCopies;
}

bool UnansweredPrinter::offers(const QPageSize &size) const
{
    // Taking every valid size means whatever page size the settings carry is accepted as it is.
    return size.isValid();
}

QPageLayout UnansweredPrinter::layoutFor(const QPageSize &size, QPageLayout::Orientation orientation) const
{
    return QPageLayout(size, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

std::unique_ptr<QIODevice> UnansweredPrinter::openOutput(PrintFailure &failure)
{
    // The device name in the message may be empty when no printer was saved. Returning null with
    // the failure filled ends the print at this step.
    failure = {PrintFailure::Kind::SpoolerRefused,
               PrintFailure::notHandedOver(deviceName(), PrintFailure::NoAnswer)};
    return nullptr;
}

bool UnansweredPrinter::deliver(QIODevice &, const QPageLayout &, const QString &, PrintFailure &failure)
{
    // Never reached: no document opens.
    failure = {PrintFailure::Kind::SpoolerRefused, PrintFailure::NoAnswer};
    return false;
}

} // namespace printing

} // namespace platform
