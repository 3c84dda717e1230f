/*
 * Converts lengths between millimetres, device pixels and twips. Results in whole twips go through
 * VbNumbers::clng, which rounds a half to the even neighbour; the pixel conversions scale by the
 * resolution against 1440 twips per inch.
 */
#include "platform/printing/Twips.h"

#include "platform/base/VbNumbers.h"

namespace platform {

namespace printing {

int mmToTwips(double mm)
{
    // For example, 10 mm gives exactly 567 twips, and 0.5 mm gives 28.35, which rounds to 28.
    return VbNumbers::clng(mm * TwipsPerMm);
}

double pixelsToTwips(double pixels, double dotsPerInch)
{
    return pixels * TwipsPerInch / dotsPerInch;
}

int pixelsToWholeTwips(double pixels, double dotsPerInch)
{
    return VbNumbers::clng(pixelsToTwips(pixels, dotsPerInch));
}

double twipsToPixels(double twips, double dotsPerInch)
{
    // At 600 dpi, 1440 twips (one inch) is 600 pixels, and 720 twips is 300.
    return twips * dotsPerInch / TwipsPerInch;
}

QRectF twipsRectToPixels(const TwipsRect &rect, double dpiX, double dpiY)
{
    const QPointF topLeft(twipsToPixels(rect.left, dpiX), twipsToPixels(rect.top, dpiY));
    const QPointF bottomRight(twipsToPixels(rect.right, dpiX), twipsToPixels(rect.bottom, dpiY));
    return QRectF(topLeft, bottomRight);
}

} // namespace printing

} // namespace platform
