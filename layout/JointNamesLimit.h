#pragma once

#include "core/PaperKindCatalogue.h"
#include "core/RegisteredSizeTable.h"

namespace layout {

// Whether the joint-names form is held to three names with narrow spacing
// for a registered size: on the kinds whose profile asks for it (the B5
// strip sheets) and on any size registered narrower than 100 mm. A width of
// 0 is a registration of its own and counts as narrow, whatever the kind's
// default width.
bool limitsJointNamesToThree(const core::PaperKindCatalogue &catalogue, const core::RegisteredSize &size);

} // namespace layout
