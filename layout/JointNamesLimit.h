#pragma once

#include "core/PaperKindCatalogue.h"
#include "core/RegisteredSizeTable.h"

// Whether the joint-names form is held to three names with narrow spacing
// for a registered size: on the kinds whose profile asks for it (the B5
// strip sheets) and on any size narrower than 100 mm. A registered width of
// 0 stands for the kind's default width, as it does for the paper itself.
bool LimitsJointNamesToThree(const PaperKindCatalogue &catalogue, const RegisteredSize &size);
