/*
 * Measures the measuring character on the shared surface and turns millimetre widths into counts
 * of spacer lines. measureCharExtent switches the surface to the spacer font and size before it
 * reads a width or height. The centring helpers divide by the job's spacer line width and round
 * with VbNumbers::cint.
 */
#include "layout/LayoutMeasure.h"

#include "platform/base/VbNumbers.h"

using platform::VbNumbers;

namespace layout {

namespace {

void requireSpacerWidth(float spacerLineWidth)
{
    // Checked before every division, so a job whose spacer width is still 0 throws here instead of
    // producing an infinite or undefined quotient.
    if (spacerLineWidth == 0.0f)
        throw VbNumbers::VbError("Division by zero: the spacer line width is 0");
}

} // namespace

float measureCharExtent(LayoutContext &context, float points)
{
    MeasuringSurface &surface = context.surface;
    surface.setFontName(context.inputs.spacerFontName);
    surface.setFontSize(points);
    // Only the exact text "NT/XP", which is the default osFamily, reads the width; any other value
    // reads the height.
    if (context.inputs.osFamily == QLatin1String("NT/XP"))
        return surface.textWidth(context.job.measuringChar);
    return surface.textHeight(context.job.measuringChar);
}

int16_t centreSpacerCount(int boxWidthMm, float width, float spacerLineWidth,
                          CentringPrecision precision)
{
    requireSpacerWidth(spacerLineWidth);
    // Example: box 105, width 45, spacer 3 gives (105 - 45) / 2 / 3 = 10. In the double branch the
    // box also passes through float first, so only the arithmetic differs in precision.
    if (precision == CentringPrecision::Single) {
        const float quotient = (static_cast<float>(boxWidthMm) - width) / 2.0f / spacerLineWidth;
        return VbNumbers::cint(quotient);
    }
    const double quotient = (static_cast<double>(static_cast<float>(boxWidthMm))
                             - static_cast<double>(width))
                            / 2.0 / static_cast<double>(spacerLineWidth);
    return VbNumbers::cint(quotient);
}

int16_t centreSpacerCount(const LayoutContext &context, float width, CentringPrecision precision)
{
    return centreSpacerCount(context.inputs.paper.boxWidthMm, width, context.job.spacerLineWidth, precision);
}

int16_t widthToSpacerLines(float width, float spacerLineWidth)
{
    requireSpacerWidth(spacerLineWidth);
    return VbNumbers::cint(static_cast<double>(width) / static_cast<double>(spacerLineWidth));
}

} // namespace layout
