#pragma once

#include <QRectF>

#include <optional>

namespace page {

// Where the editor window puts its page surface, the halves and the scroll
// bars, in millimetres of the window's client area (below the menu bar,
// the tool bars and the status bar included), and the scroll bars' ranges.

struct EditorLayoutInput
{
    double innerWidthMm = 0;      // W
    double innerHeightMm = 0;     // H
    double toolBarsHeightMm = 0;  // both tool bars together
    double vScrollWidthMm = 0;
    double hScrollHeightMm = 0;
    double bottomMarkHeightMm = 0;
    double headingWidthMm = 0;
    int paperHeightMm = 0;
    int boxWidthMm = 0;
};

// A scroll bar's range from 0 to max (max may be below 0 for the vertical
// bar: it then runs from 0 at its top down to max). A step below 1 is
// refused: the bar keeps the step it had.
struct ScrollRange
{
    int max = 0;
    std::optional<int> step;

    friend bool operator==(const ScrollRange &, const ScrollRange &) = default;
};

struct EditorLayout
{
    QRectF surface;          // in the client area
    double halvesLeft = 0;   // in the surface; the centre marks too
    QRectF vScroll;          // in the client area
    QRectF hScroll;          // in the client area
    double bottomMarkTop = 0; // in the surface
    ScrollRange vRange;
    ScrollRange hRange;
};

EditorLayout computeEditorLayout(const EditorLayoutInput &in);

// The scroll values move the page: the halves' Left follows the horizontal
// bar, the heading half's Top the vertical one.
double halvesLeftForScroll(int hValue);

} // namespace page
