#include "layout/AddressAndTailLines.h"

#include "layout/LayoutRuns.h"
#include "layout/LayoutText.h"
#include "platform/base/VbNumbers.h"

using platform::VbNumbers;

namespace layout {

namespace {

// The gap column before the block and the indent blanks are this size.
constexpr double IndentSize = 5;

void writeAddressLine(LayoutContext &context, int16_t indent, int16_t size, const QString &text)
{
    PageHalfWriter &half = context.nameHalf;
    half.setSelFontName(context.inputs.SpacerFontName);
    half.setSelFontSize(IndentSize);
    half.setSelText(LayoutText::repeated(LayoutText::FullWidthBlank, indent));
    setTextFormat(context, half, context.inputs.nameBold);
    half.setSelFontSize(size);
    half.setSelText(text + LayoutText::CrLf);
}

void writeAddressLineIfSet(LayoutContext &context, int16_t indent, int16_t size,
                           const QString &text)
{
    if (!text.isEmpty())
        writeAddressLine(context, indent, size, text);
}

} // namespace

void writeAddressBlock(LayoutContext &context, const AddressTailProfile &profile)
{
    const int16_t indent = VbNumbers::add16(context.job.NameDownShift, profile.AddressIndentBase);
    const NameOptionsForm &form = context.inputs.nameOptions;
    PageHalfWriter &half = context.nameHalf;

    half.setSelFontName(context.inputs.SpacerFontName);
    half.setSelFontSize(IndentSize);
    half.setSelText(LayoutText::CrLf);

    writeAddressLine(context, indent, profile.AddressPostalCodeSize, form.postalCode);
    writeAddressLineIfSet(context, indent, profile.AddressLineSize, form.addressLines[0]);
    writeAddressLineIfSet(context, indent, profile.AddressLineSize, form.addressLines[1]);
    writeAddressLineIfSet(context, indent, profile.AddressPhoneSize, form.telephone);
    writeAddressLineIfSet(context, indent, profile.AddressFaxSize, form.fax);
    // Takes the format of the last line written.
    half.setSelText(LayoutText::CrLf);
    half.refresh();
}

void writeTailLines(LayoutContext &context, const AddressTailProfile &profile)
{
    PageHalfWriter &heading = context.headingHalf;
    heading.setSelFontSize(profile.TailBreakSize);
    heading.setSelText(LayoutText::lineBreaks(profile.TailHeadingBreakCount));

    PageHalfWriter &name = context.nameHalf;
    name.setSelFontSize(profile.TailBreakSize);
    name.setSelText(LayoutText::lineBreaks(profile.TailNameBreakCount));
}

} // namespace layout
