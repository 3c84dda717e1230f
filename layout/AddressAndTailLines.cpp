/*
 * Writes the name half's address block and the closing line breaks of both halves. Each address
 * line is a run of full-width blanks in the spacer font at IndentSize, so every line starts at the
 * same depth. The blanks are followed by the text in the name format at the line's own size, and a
 * CRLF ends the column. The block opens with one CRLF in the spacer font, which stands as the gap
 * column before it.
 */
#include "layout/AddressAndTailLines.h"

#include "layout/LayoutRuns.h"
#include "layout/LayoutText.h"
#include "platform/base/VbNumbers.h"

using platform::VbNumbers;

namespace layout {

namespace {

// The gap column before the block and the indent blanks are this size.
constexpr double IndentSize = 5;

// The indent is a count of blanks. For example, a nameDownShift of 2 with an addressIndentBase of
// 3 gives five blanks. The spacer font and IndentSize are set again on every line because the
// previous line left the name format and its size selected.
void writeAddressLine(LayoutContext &context, int16_t indent, int16_t size, const QString &text)
{
    PageHalfWriter &half = context.nameHalf;
    half.setSelFontName(context.inputs.spacerFontName);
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
    // add16 raises VbError when the shifted indent leaves the 16-bit range, which abandons the
    // run.
    const int16_t indent = VbNumbers::add16(context.job.nameDownShift, profile.addressIndentBase);
    const NameOptionsForm &form = context.inputs.nameOptions;
    PageHalfWriter &half = context.nameHalf;

    half.setSelFontName(context.inputs.spacerFontName);
    half.setSelFontSize(IndentSize);
    half.setSelText(LayoutText::CrLf);

    // The postal code bypasses the emptiness check, so an empty code still produces an indented
    // empty column.
    writeAddressLine(context, indent, profile.addressPostalCodeSize, form.postalCode);
    writeAddressLineIfSet(context, indent, profile.addressLineSize, form.addressLines[0]);
    writeAddressLineIfSet(context, indent, profile.addressLineSize, form.addressLines[1]);
    writeAddressLineIfSet(context, indent, profile.addressPhoneSize, form.telephone);
    writeAddressLineIfSet(context, indent, profile.addressFaxSize, form.fax);
    // Takes the format of the last line written.
    half.setSelText(LayoutText::CrLf);
    half.refresh();
}

void writeTailLines(LayoutContext &context, const AddressTailProfile &profile)
{
    PageHalfWriter &heading = context.headingHalf;
    // Both halves end with the same break size, but each takes its own break count from the
    // profile.
    heading.setSelFontSize(profile.tailBreakSize);
    heading.setSelText(LayoutText::lineBreaks(profile.tailHeadingBreakCount));

    PageHalfWriter &name = context.nameHalf;
    name.setSelFontSize(profile.tailBreakSize);
    name.setSelText(LayoutText::lineBreaks(profile.tailNameBreakCount));
}

} // namespace layout
