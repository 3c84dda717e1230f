#pragma once

#include <QRectF>

namespace platform {

// Printer positions in twips. The program converts millimetres with its own
// factor of 56.7 twips per millimetre (not 1440 / 25.4) and rounds a half to
// the even neighbour; device pixels convert with the printer's resolution.
namespace printing {

constexpr double TwipsPerMm = 56.7;
constexpr int TwipsPerInch = 1440;

// Whole twips of a length in millimetres: mm × 56.7, a half to even.
int mmToTwips(double mm);

// Twips of a length in device pixels at a resolution in dots per inch.
double pixelsToTwips(double pixels, double dotsPerInch);
// The same, rounded to whole twips (a half to even).
int pixelsToWholeTwips(double pixels, double dotsPerInch);
double twipsToPixels(double twips, double dotsPerInch);

// A rectangle in twips as the rich edit printing messages take it:
// left, top, right, bottom.
struct TwipsRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    friend bool operator==(const TwipsRect &, const TwipsRect &) = default;
};

// The rectangle in device pixels at the given resolution.
QRectF twipsRectToPixels(const TwipsRect &rect, double dpiX, double dpiY);

} // namespace printing

} // namespace platform
