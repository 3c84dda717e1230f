/*
 * Works out the two halves' column lengths from a print route and a whole-millimetre paper height,
 * and places the name half under the heading half with the shared gap.
 */
#include "page/model/PageGeometry.h"

using core::PrintRoute;

namespace page {

namespace {

constexpr double SpecialHeadingShare = 0.4;
constexpr double SpecialNameShare = 0.6;

float halfHeight(int paperHeightMm)
{
    // Whole-number division rounds toward zero.
    return static_cast<float>(paperHeightMm / 2);
}

} // namespace

ColumnLengths pageColumnLengths(PrintRoute route, int paperHeightMm)
{
    // With a 297 mm paper, the special strip gives 118.8 mm to the heading and 178.2 mm to the
    // name; any other route gives 148 mm to each.
    if (route == PrintRoute::SpecialStrip)
        return {static_cast<float>(SpecialHeadingShare * paperHeightMm),
                static_cast<float>(SpecialNameShare * paperHeightMm)};
    return {halfHeight(paperHeightMm), halfHeight(paperHeightMm)};
}

float nameHalfTop(float headingTop, float headingHeight)
{
    return static_cast<float>(static_cast<double>(headingTop + headingHeight) + NameHalfGapMm);
}

} // namespace page
