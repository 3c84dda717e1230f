/*
 * Writes the runs every section shares onto a page half: spacer lines, spacer blanks and the
 * format of visible text. The font is set before the text, so the text takes the attributes just
 * set.
 */
#include "layout/LayoutRuns.h"

#include "layout/LayoutText.h"

namespace layout {

void writeSpacerLines(LayoutContext &context, PageHalfWriter &half, int16_t count)
{
    half.setSelFontName(context.inputs.spacerFontName);
    half.setSelFontSize(context.job.spacerFontSize);
    half.setSelText(LayoutText::lineBreaks(count));
}

void writeSpacerBlanks(LayoutContext &context, PageHalfWriter &half, double points, int count)
{
    half.setSelFontName(context.inputs.spacerFontName);
    half.setSelFontSize(points);
    half.setSelText(LayoutText::asciiBlanks(count));
}

// Sets no size; the caller chooses one before writing text.
void setTextFormat(LayoutContext &context, PageHalfWriter &half, bool bold)
{
    half.setSelFontName(context.inputs.fontName);
    half.setSelColor(context.inkRgb());
    half.setSelBold(bold);
}

} // namespace layout
