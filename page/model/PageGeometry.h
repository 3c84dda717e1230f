#pragma once

#include "core/PaperKindCatalogue.h"

namespace page {

// The geometry of a page of two halves, in millimetres of the page surface
// held in single precision: how long the columns of each half are, and
// where the halves stand on the editor's surface.

// The heading half (表書き, the upper part of the paper) and the name half
// (名書き, the lower part).
enum class PageHalf { Heading = 1, Name = 2 };

// The heading half is drawn this far below the top of the surface (before
// scrolling); the name half stands this far under the heading half.
constexpr float HeadingTopMm = 4.233f;
constexpr double NameHalfGapMm = 0.5;

struct ColumnLengths
{
    float heading = 0;
    float name = 0;

    friend bool operator==(const ColumnLengths &, const ColumnLengths &) = default;
};

// The column lengths of a page prepared for a job of a paper kind printed
// by that route: half the whole-millimetre paper height each, by
// whole-number division (297 gives 148, not 148.5); the special strip
// splits its paper 0.4 to 0.6, computed in double precision and kept in
// single precision unrounded.
ColumnLengths pageColumnLengths(core::PrintRoute route, int paperHeightMm);

// The name half's Top: the heading half's Top and Height, and the gap.
float nameHalfTop(float headingTop, float headingHeight);

} // namespace page
