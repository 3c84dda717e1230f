#pragma once

#include "layout/LayoutContext.h"

#include <cstdint>

namespace layout {

// Runs that every section writes in the same way. Each sets only the
// attributes it names; the rest stay as the half's last run left them.

// `count` spacer lines: empty columns in the spacer font at the spacer size
// that move what follows to the left; none when the count is 0 or less.
void writeSpacerLines(LayoutContext &context, PageHalfWriter &half, int16_t count);

// `count` half-width blanks in the spacer font at `points`; none when the
// count is 0 or less.
void writeSpacerBlanks(LayoutContext &context, PageHalfWriter &half, double points, int count);

// The format of visible text: the font box's face, the job's ink and the
// given weight.
void setTextFormat(LayoutContext &context, PageHalfWriter &half, bool bold);

} // namespace layout
