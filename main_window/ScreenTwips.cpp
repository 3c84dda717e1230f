#include "main_window/ScreenTwips.h"

#include "platform/base/VbNumbers.h"

#include <algorithm>
#include <cmath>

using platform::VbNumbers;

namespace mainwindow {

int ScreenTwips::toPixels(double twips)
{
    // No screen is this large; the bound keeps a stored 1e300 from
    // overflowing the conversion.
    constexpr double Largest = 1e7;
    if (std::isnan(twips))
        return 0;
    return static_cast<int>(VbNumbers::roundHalfEven(std::clamp(twips / TwipsPerPixel, -Largest, Largest)));
}

double ScreenTwips::toTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

QRect ScreenTwips::rect(double left, double top, double width, double height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

QPoint ScreenTwips::keptOnScreen(QPoint place, const QRect &screen)
{
    // Enough of the title bar stays on the screen to take hold of it.
    constexpr int Grip = 100;
    const int right = screen.left() + std::max(0, screen.width() - Grip);
    const int bottom = screen.top() + std::max(0, screen.height() - Grip);
    return {std::clamp(place.x(), screen.left(), right), std::clamp(place.y(), screen.top(), bottom)};
}

QRect ScreenTwips::fittedOnScreen(const QRect &frame, const QRect &screen)
{
    // A window as large as the screen on one side is held to it on that side;
    // a smaller one keeps its place as a stored place is kept.
    const QPoint kept = keptOnScreen(frame.topLeft(), screen);
    const bool wide = frame.width() >= screen.width();
    const bool tall = frame.height() >= screen.height();
    return {wide ? screen.left() : kept.x(), tall ? screen.top() : kept.y(),
            wide ? screen.width() : frame.width(), tall ? screen.height() : frame.height()};
}

} // namespace mainwindow
