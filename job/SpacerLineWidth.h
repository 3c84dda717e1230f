#pragma once

#include "layout/LayoutContext.h"

#include <QString>

#include <bit>
#include <cstdint>

namespace job {

// On the operating-system version "5.0" the program has always used this
// fixed spacer width instead of its measurement (1.587502 mm as a Single).
inline const float FixedSpacerLineWidth = std::bit_cast<float>(uint32_t{0x3FCB3344});

// The width one spacer line takes across the box: the extent of the
// measuring character in the spacer font at the spacer size, measured on
// the context's surface (which keeps that font), or the fixed width on
// version "5.0".
float spacerLineWidth(layout::LayoutContext &context, const QString &osVersionText);

} // namespace job
