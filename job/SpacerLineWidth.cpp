#include "job/SpacerLineWidth.h"

#include "layout/LayoutMeasure.h"

using layout::LayoutContext;
using layout::measureCharExtent;

namespace job {

float spacerLineWidth(LayoutContext &context, const QString &osVersionText)
{
    // Measured in every case: the surface keeps the spacer font afterwards.
    const float measured = measureCharExtent(context, context.job.spacerFontSize);
    return osVersionText == QLatin1String("5.0") ? FixedSpacerLineWidth : measured;
}

} // namespace job
