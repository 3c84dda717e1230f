#pragma once

#include "layout/LayoutContext.h"
#include "layout/LayoutProfile.h"

namespace layout {

// The postal code, the two address lines, TEL and FAX as columns left of
// the name, each below the same indent. The postal-code line is written
// even when empty; the other lines only when their box holds text.
void writeAddressBlock(LayoutContext &context, const AddressTailProfile &profile);

// The line breaks that close both halves.
void writeTailLines(LayoutContext &context, const AddressTailProfile &profile);

} // namespace layout
