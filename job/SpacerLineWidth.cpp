#include "job/SpacerLineWidth.h"

#include "layout/LayoutMeasure.h"

using layout::LayoutContext;
using layout::MeasureCharExtent;

namespace job {

float spacerLineWidth(LayoutContext &context, const QString &osVersionText)
{
    // Measured in every case: the surface keeps the spacer font afterwards.
    const float measured = MeasureCharExtent(context, context.job.SpacerFontSize);
    return osVersionText == QLatin1String("5.0") ? FixedSpacerLineWidth : measured;
}

} // namespace job
