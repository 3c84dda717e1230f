#pragma once

#include "layout/PreviewProfile.h"

namespace core {
class PaperKindCatalogue;
} // namespace core

namespace layout {

// The one profile both previews are drawn with.
const PreviewProfile &previewProfile();

// The column length of both preview boxes in millimetres: half the default
// height of the profile's catalogue row, rounded toward zero (91 mm).
int previewColumnLengthMm(const core::PaperKindCatalogue &catalogue, const PreviewProfile &profile = previewProfile());

} // namespace layout
