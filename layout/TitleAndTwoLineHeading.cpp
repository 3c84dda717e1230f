#include "layout/TitleAndTwoLineHeading.h"

#include "layout/LayoutMeasure.h"
#include "layout/LayoutText.h"
#include "platform/base/VbNumbers.h"

using platform::VbNumbers;

namespace layout {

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
    context.job.MeasuredBlockWidth += MeasureCharExtent(context, points);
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
    half.setSelFontSize(10);
    half.setSelText(LayoutText::asciiBlanks(job.TitleBlankCount));
    half.setSelColor(context.inkRgb());
    half.setSelBold(context.inputs.headingBold);
    half.setSelFontSize(columnSizeByLength(job.TitleFontSize, text));
    half.setSelText(text + LayoutText::CrLf);
    half.setSelFontSize(job.SpacerFontSize);
    half.setSelText(LayoutText::CrLf);
}

void writeTwoLineColumn(LayoutContext &context, const QString &text)
{
    PageHalfWriter &half = context.headingHalf;
    half.setSelFontName(context.inputs.SpacerFontName);
    half.setSelFontSize(10);
    half.setSelText(LayoutText::asciiBlanks(context.job.TitleBlankCount));
    setColumnInk(context, half);
    half.setSelFontSize(columnSizeByLength(context.job.TwoLineHeadingFontSize, text));
    half.setSelText(text + LayoutText::CrLf);
}

} // namespace

void MeasureTitleBlock(LayoutContext &context)
{
    const HeadingOptionsForm &form = context.inputs.headingOptions;
    LayoutJob &job = context.job;
    job.MeasuredBlockWidth = 0.0f;
    addExtent(context, columnSizeByLength(job.TitleFontSize, form.titleRight));
    addExtent(context, job.SpacerFontSize);
    addExtent(context, columnSizeByLength(job.TitleFontSize, form.titleLeft));
    addExtent(context, job.SpacerFontSize);
}

void MeasureTwoLineHeading(LayoutContext &context)
{
    const HeadingOptionsForm &form = context.inputs.headingOptions;
    LayoutJob &job = context.job;
    job.MeasuredBlockWidth = 0.0f;
    addExtent(context, columnSizeByLength(job.TwoLineHeadingFontSize, form.headingRight));
    addExtent(context, 12.0f);
    addExtent(context, columnSizeByLength(job.TwoLineHeadingFontSize, form.headingLeft));
}

void WriteTitleColumns(LayoutContext &context)
{
    const HeadingOptionsForm &form = context.inputs.headingOptions;
    fillEmptyBox(context, LayoutControl::TitleRight, form.titleRight);
    fillEmptyBox(context, LayoutControl::TitleLeft, form.titleLeft);
    writeTitleColumn(context, form.titleRight);
    writeTitleColumn(context, form.titleLeft);
}

void WriteTwoLineHeading(LayoutContext &context)
{
    const HeadingOptionsForm &form = context.inputs.headingOptions;
    fillEmptyBox(context, LayoutControl::TwoLineHeadingRight, form.headingRight);
    fillEmptyBox(context, LayoutControl::TwoLineHeadingLeft, form.headingLeft);

    writeTwoLineColumn(context, form.headingRight);
    PageHalfWriter &half = context.headingHalf;
    half.setSelFontName(context.inputs.SpacerFontName);
    half.setSelFontSize(12);
    half.setSelText(LayoutText::CrLf);
    writeTwoLineColumn(context, form.headingLeft);

    context.writeBackText(LayoutControl::InscriptionBox, LayoutText::ThreeFullWidthBlanks);
}

} // namespace layout
