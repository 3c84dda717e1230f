/*
 * Turns failures into the user's sentences and gives every PrinterDevice its default answers and
 * twips measures, which read only the device's own pixel geometry and resolution, so a printer
 * supplies pixels and dots per inch and gets the twips for free.
 */
#include "platform/printing/PrinterDevice.h"

#include "platform/base/AtomicFile.h"

namespace platform {

namespace printing {

QString PrintFailure::withCause(const QString &sentence, int errorNumber)
{
    // An error number of zero means no cause is known, so no empty cause line is added.
    return errorNumber != 0 ? sentence + u'\n' + AtomicSave::causeOf(errorNumber) : sentence;
}

QString PrintFailure::notHandedOver(const QString &deviceName, const QString &reason)
{
    // With no device name the reason stands alone.
    return deviceName.isEmpty()
        ? reason
        : QStringLiteral("プリンタ「%1」に印刷を渡せませんでした。\n%2").arg(deviceName, reason);
}

PrinterDevice::~PrinterDevice() = default;

int PrinterDevice::paperSource() const
{
    return 0;
}

bool PrinterDevice::repeatPage()
{
    return false;
}

int PrinterDevice::physicalOffsetXTwips() const
{
    // Horizontal measures divide by the resolution across, vertical ones by the resolution down,
    // so unequal dots per inch still give true twips.
    return pixelsToWholeTwips(printableArea().left(), resolution().width());
}

int PrinterDevice::physicalOffsetYTwips() const
{
    return pixelsToWholeTwips(printableArea().top(), resolution().height());
}

double PrinterDevice::printableWidthTwips() const
{
    return pixelsToTwips(printableArea().width(), resolution().width());
}

double PrinterDevice::printableHeightTwips() const
{
    return pixelsToTwips(printableArea().height(), resolution().height());
}

double PrinterDevice::pageWidthTwips() const
{
    return pixelsToTwips(physicalPageSize().width(), resolution().width());
}

double PrinterDevice::pageHeightTwips() const
{
    return pixelsToTwips(physicalPageSize().height(), resolution().height());
}

} // namespace printing

} // namespace platform
