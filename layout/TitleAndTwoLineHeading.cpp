/*
 * Measures and writes the title block and the two-line heading into the heading half. Each measure
 * function restarts measuredBlockWidth at zero and adds the extent of each column, at its size by
 * length, and of each gap line. Each write function first writes three full-width blanks back to
 * any empty box. It then appends each column to the heading half as 10-point blanks, the text at
 * its size and a line break.
 */
#include "layout/TitleAndTwoLineHeading.h"

#include "layout/LayoutMeasure.h"
#include "layout/LayoutText.h"
#include "platform/base/VbNumbers.h"

using platform::VbNumbers;

namespace layout {

// Example: with base 40, an 8-character text gives 36 and a 9-character one gives 32. Length
// counts characters as LayoutText::characterCount does, and VbNumbers::sub16 does the subtraction.
int16_t columnSizeByLength(int16_t baseSize, const QString &text)
{
    const qsizetype length = LayoutText::characterCount(text);
    if (length >= 9)
        return VbNumbers::sub16(baseSize, 8);
    if (length >= 6)
        return VbNumbers::sub16(baseSize, 4);
    return baseSize;
}

namespace {

// Adds the extent at a size to the block width, in single precision.
void addExtent(LayoutContext &context, float points)
{
    context.job.measuredBlockWidth += measureCharExtent(context, points);
}

void fillEmptyBox(LayoutContext &context, LayoutControl control, const QString &text)
{
    if (text.isEmpty())
        context.writeBackText(control, LayoutText::ThreeFullWidthBlanks);
}

void setColumnInk(LayoutContext &context, PageHalfWriter &half)
{
    half.setSelFontName(context.inputs.fontName);
    half.setSelColor(context.inkRgb());
    half.setSelBold(context.inputs.headingBold);
}

void writeTitleColumn(LayoutContext &context, const QString &text)
{
    PageHalfWriter &half = context.headingHalf;
    const LayoutJob &job = context.job;
    // The title's blanks and gap line are in the font box's font, unlike
    // the two-line heading's.
    half.setSelFontName(context.inputs.fontName);
    // The leading blanks are always set at 10 points, so titleBlankCount counts 10-point ASCII
    // blanks. Ink and weight are set only after the blanks, so the blanks keep the colour and
    // weight from before.
    half.setSelFontSize(10);
    half.setSelText(LayoutText::asciiBlanks(job.titleBlankCount));
    half.setSelColor(context.inkRgb());
    half.setSelBold(context.inputs.headingBold);
    half.setSelFontSize(columnSizeByLength(job.titleFontSize, text));
    half.setSelText(text + LayoutText::CrLf);
    // The gap line after each column is a bare break at spacerFontSize, the same size that
    // measureTitleBlock adds for it.
    half.setSelFontSize(job.spacerFontSize);
    half.setSelText(LayoutText::CrLf);
}

void writeTwoLineColumn(LayoutContext &context, const QString &text)
{
    PageHalfWriter &half = context.headingHalf;
    // These blanks go in the spacer font. setColumnInk then switches to the inscription font
    // before the column's text.
    half.setSelFontName(context.inputs.spacerFontName);
    half.setSelFontSize(10);
    half.setSelText(LayoutText::asciiBlanks(context.job.titleBlankCount));
    setColumnInk(context, half);
    half.setSelFontSize(columnSizeByLength(context.job.twoLineHeadingFontSize, text));
    half.setSelText(text + LayoutText::CrLf);
}

} // namespace

void measureTitleBlock(LayoutContext &context)
{
    const HeadingOptionsForm &form = context.inputs.headingOptions;
    LayoutJob &job = context.job;
    // Starting from zero keeps a width from an earlier measure out of the sum. The right column
    // comes first, in the same order the columns are written.
    job.measuredBlockWidth = 0.0f;
    addExtent(context, columnSizeByLength(job.titleFontSize, form.titleRight));
    addExtent(context, job.spacerFontSize);
    addExtent(context, columnSizeByLength(job.titleFontSize, form.titleLeft));
    addExtent(context, job.spacerFontSize);
}

void measureTwoLineHeading(LayoutContext &context)
{
    const HeadingOptionsForm &form = context.inputs.headingOptions;
    LayoutJob &job = context.job;
    job.measuredBlockWidth = 0.0f;
    addExtent(context, columnSizeByLength(job.twoLineHeadingFontSize, form.headingRight));
    // This 12-point gap stands for the 12-point break that writeTwoLineHeading puts between the
    // columns. Nothing follows the left line, because no break is written after it.
    addExtent(context, 12.0f);
    addExtent(context, columnSizeByLength(job.twoLineHeadingFontSize, form.headingLeft));
}

void writeTitleColumns(LayoutContext &context)
{
    const HeadingOptionsForm &form = context.inputs.headingOptions;
    fillEmptyBox(context, LayoutControl::TitleRight, form.titleRight);
    fillEmptyBox(context, LayoutControl::TitleLeft, form.titleLeft);
    writeTitleColumn(context, form.titleRight);
    writeTitleColumn(context, form.titleLeft);
}

void writeTwoLineHeading(LayoutContext &context)
{
    const HeadingOptionsForm &form = context.inputs.headingOptions;
    fillEmptyBox(context, LayoutControl::TwoLineHeadingRight, form.headingRight);
    fillEmptyBox(context, LayoutControl::TwoLineHeadingLeft, form.headingLeft);

    writeTwoLineColumn(context, form.headingRight);
    PageHalfWriter &half = context.headingHalf;
    // The line between the two columns is a bare break in the spacer font at 12 points.
    half.setSelFontName(context.inputs.spacerFontName);
    half.setSelFontSize(12);
    half.setSelText(LayoutText::CrLf);
    writeTwoLineColumn(context, form.headingLeft);

    context.writeBackText(LayoutControl::InscriptionBox, LayoutText::ThreeFullWidthBlanks);
}

} // namespace layout
