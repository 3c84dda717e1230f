#pragma once

#include <QRect>

namespace mainwindow {

// Window geometry in twips, as the main window's design is measured: 1440
// twips an inch on a screen of 96 logical pixels an inch, so 15 twips a
// pixel; 56.7 twips a millimetre.
class ScreenTwips
{
public:
    static constexpr double TwipsPerPixel = 15.0;
    static constexpr double TwipsPerMm = 56.7;

    // Whole logical pixels of a length in twips (a half to the even neighbour),
    // held to ten million pixels either way; not a number gives 0.
    static int toPixels(double twips);
    // Twips of a length in logical pixels.
    static double toTwips(int pixels);
    // A rectangle given in twips, in logical pixels.
    static QRect rect(double left, double top, double width, double height);
    // The place of a window moved as little as needed for its top left, and a
    // grip of its title bar, to lie on the screen area.
    static QPoint keptOnScreen(QPoint place, const QRect &screen);
    // A window's frame made no larger than the screen area: on a side where it
    // is as large as the area it takes the area's extent, elsewhere it keeps its
    // place as above.
    static QRect fittedOnScreen(const QRect &frame, const QRect &screen);

    ScreenTwips() = delete;
};

} // namespace mainwindow
