#include "main_window/ScreenTwips.h"

#include "platform/base/VbNumbers.h"

namespace screentwips {

int toPixels(double twips)
{
    return static_cast<int>(vb::roundHalfEven(twips / TwipsPerPixel));
}

double toTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

QRect rect(double left, double top, double width, double height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

} // namespace screentwips
