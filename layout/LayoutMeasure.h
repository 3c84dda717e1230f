#pragma once

#include "layout/LayoutContext.h"

#include <cstdint>

namespace layout {

// How a centring count is worked out: the heading and the name sections of
// the strip kinds divide in double precision; the sheet kinds' name sections
// work in single precision throughout.
enum class CentringPrecision { Double, Single };

// The extent in millimetres of the measuring character in the spacer font at
// the given size: its width on "NT/XP", its height on any other family. The
// surface keeps that font afterwards.
float measureCharExtent(LayoutContext &context, float points);

// The spacer lines that put a block `width` mm wide in the middle of a box:
// (box - width) / 2 / spacer width, rounded half to even. Negative when the
// block is wider than the box. A spacer width of 0 and a count outside the
// 16-bit range are errors.
int16_t centreSpacerCount(int boxWidthMm, float width, float spacerLineWidth,
                          CentringPrecision precision = CentringPrecision::Double);

// The same for the job's box and spacer width.
int16_t centreSpacerCount(const LayoutContext &context, float width,
                          CentringPrecision precision = CentringPrecision::Double);

// A width turned into whole spacer lines, rounded half to even.
int16_t widthToSpacerLines(float width, float spacerLineWidth);

} // namespace layout
