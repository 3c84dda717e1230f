/*
 * Runs one composition. The heading half is sized from measurements before anything is written
 * into it; then the name is written in one of three styles, followed by the address block and tail
 * lines in the name half. Measuring and writing share the job record in the context:
 * headingSizeOffset, the measured widths and the spacer line count are set by earlier steps and
 * read by later ones, so the order of writeHeadingHalf must hold. Blank counts and offsets come
 * from the profile, and inscription sizes from the paper kind's catalogue row.
 */
#include "layout/InscriptionLayout.h"

#include "core/CommonTexts.h"
#include "core/RegisteredSizeTable.h"
#include "layout/AddressAndTailLines.h"
#include "layout/JointNames.h"
#include "layout/LayoutMeasure.h"
#include "layout/LayoutRuns.h"
#include "layout/LayoutText.h"
#include "layout/OneLineName.h"
#include "layout/TitleAndTwoLineHeading.h"
#include "layout/TwoLineName.h"
#include "platform/base/VbNumbers.h"

#include <algorithm>
#include <string>

using platform::VbNumbers;
using core::CommonTexts;
using core::NameStyle;
using core::PaperKind;
using core::PaperKindCatalogue;
using core::nameStyleText;

namespace layout {

namespace {

// Name styles are compared to these exact texts. A style text that matches none of them writes no
// name, but the address and tail are still written.
const QString OneLineStyle = nameStyleText(int(NameStyle::OneLine));
const QString TwoLineStyle = nameStyleText(int(NameStyle::TwoLine));
const QString JointNamesStyle = nameStyleText(int(NameStyle::JointNames));

} // namespace

InscriptionLayout::InscriptionLayout(LayoutContext &context, const LayoutProfile &profile)
    : m_context(context)
    , m_profile(profile)
{
}

void InscriptionLayout::run()
{
    writeHeadingHalf();
    // An embedded file path ends the run after the heading half, so no address or tail lines are
    // written either.
    if (!m_context.inputs.nameOptions.embeddedFilePath.isEmpty())
        return; // the name half stays empty for the embedded file

    const QString style = m_context.inputs.nameStyle;
    if (style == OneLineStyle)
        writeOneLineName();
    else if (style == TwoLineStyle)
        writeTwoLineName();
    else if (style == JointNamesStyle)
        writeJointNames();
    writeAddress();
    writeTail();
}

// The heading half: centring spacer lines, the title and two-line heading
// beside the inscription, top blanks, and the inscription column.
void InscriptionLayout::writeHeadingHalf()
{
    LayoutJob &job = m_context.job;
    // The dispatcher never hands over an empty inscription; should one come,
    // it is laid out as the blank column the dispatcher would have asked for.
    m_context.inputs.inscription = CommonTexts::completedInscription(m_context.inputs.inscription);

    // The offset is set first because the block width, the title measure and every later size add
    // it.
    job.headingSizeOffset = headingSizeOffset();
    job.spacerLineCount = headingSpacerLineCount(headingBlockWidth());
    // sidewaysShift is added to the centring count, so a negative shift moves the block back.
    // add16 raises VbError if the sum overflows.
    writeSpacerLines(m_context, m_context.headingHalf,
                     VbNumbers::add16(job.sidewaysShift, job.spacerLineCount));

    // The title and two-line heading columns are written after the spacer lines and before the
    // inscription's top blanks.
    writeTitleAndTwoLineHeading();

    // From here on the inscription is what the box holds now: three blanks
    // after a two-line heading.
    const int lengthClass = inscriptionLengthClass();
    writeHeadingTopBlanks(lengthClass);
    writeHeadingRun(lengthClass);
}

void InscriptionLayout::writeOneLineName()
{
    OneLineName(m_context, m_profile).write();
}

void InscriptionLayout::writeTwoLineName()
{
    TwoLineName(m_context, m_profile).write();
}

void InscriptionLayout::writeJointNames()
{
    JointNames(m_context, m_profile).write();
}

void InscriptionLayout::writeAddress()
{
    writeAddressBlock(m_context, m_profile.addressTail);
}

void InscriptionLayout::writeTail()
{
    writeTailLines(m_context, m_profile.addressTail);
}

int InscriptionLayout::inscriptionLengthClass() const
{
    const qsizetype length = LayoutText::characterCount(m_context.inputs.inscription);
    // Lengths above four share class 4 and an empty text counts as class 1, so lengthClass - 1
    // stays within 0..3.
    return static_cast<int>(std::clamp<qsizetype>(length, 1, 4));
}

int16_t InscriptionLayout::headingSizeOffset() const
{
    const HeadingProfile &heading = m_profile.heading;
    const SizeClass sizeClass = m_context.inputs.headingSizeClass;
    // Five or more characters at the extra-large class use their own offset. Other cases index
    // headingSizeOffsets by class, and at() throws if that index is out of range.
    if (sizeClass == SizeClass::ExtraLarge && LayoutText::characterCount(m_context.inputs.inscription) >= 5)
        return heading.headingOffsetExtraLargeLong;
    return heading.headingSizeOffsets.at(sizeClassIndex(sizeClass));
}

// S(c): the catalogue's heading size of the job's paper kind for a length
// class, plus the size-class offset.
int16_t InscriptionLayout::headingSize(int lengthClass) const
{
    const int row = m_context.inputs.paper.paperKindIndex;
    // A row outside 0..Capacity-1 is raised as VbError naming the row, so the catalogue is not
    // read at that row.
    if (row < 0 || row >= PaperKindCatalogue::Capacity)
        throw VbNumbers::VbError("Subscript out of range: no paper kind in row " + std::to_string(row));
    const PaperKind &kind = m_context.catalogue.row(row);
    // Example: length class 2 takes headingSizeByLength[1], and the job's offset is added to it.
    return VbNumbers::add16(kind.headingSizeByLength.at(lengthClass - 1), m_context.job.headingSizeOffset);
}

// The width to centre: the two-line heading block, or the inscription's one
// column.
float InscriptionLayout::headingBlockWidth()
{
    LayoutJob &job = m_context.job;
    // When a two-line heading is set, only its block is measured, at the measure base size; the
    // inscription is not measured.
    if (m_context.isTwoLineHeadingSet()) {
        job.twoLineHeadingFontSize
            = VbNumbers::add16(job.headingSizeOffset, m_profile.heading.twoLineHeadingMeasureBaseSize);
        measureTwoLineHeading(m_context);
        return job.measuredBlockWidth;
    }
    job.measureFontSize = headingSize(inscriptionLengthClass());
    // The size and width are kept in the job record for the steps that follow.
    job.measuredCharWidth = measureCharExtent(m_context, job.measureFontSize);
    return job.measuredCharWidth;
}

// The centring count, less the whole width of a title block, which stands
// right of the heading.
int16_t InscriptionLayout::headingSpacerLineCount(float blockWidth)
{
    LayoutJob &job = m_context.job;
    int16_t count = centreSpacerCount(m_context, blockWidth);
    if (m_context.isTitleSet()) {
        job.titleFontSize
            = VbNumbers::add16(job.headingSizeOffset / 2, m_profile.heading.titleMeasureBaseSize);
        measureTitleBlock(m_context);
        // The title block's width is converted to whole spacer lines with job.spacerLineWidth and
        // subtracted, so the title and heading are centred together.
        count = VbNumbers::sub16(count, widthToSpacerLines(job.measuredBlockWidth, job.spacerLineWidth));
    }
    return count;
}

void InscriptionLayout::writeTitleAndTwoLineHeading()
{
    LayoutJob &job = m_context.job;
    const HeadingProfile &heading = m_profile.heading;
    if (m_context.isTitleSet()) {
        // The write base size is separate from the measure base size used in
        // headingSpacerLineCount; both add half the offset in the same way.
        job.titleFontSize = VbNumbers::add16(job.headingSizeOffset / 2, heading.titleWriteBaseSize);
        job.titleBlankCount = heading.titleBlanks;
        writeTitleColumns(m_context);
    }
    if (m_context.isTwoLineHeadingSet()) {
        job.twoLineHeadingFontSize
            = VbNumbers::add16(job.headingSizeOffset, heading.twoLineHeadingWriteBaseSize);
        // titleBlankCount is reused as the two-line heading's blank count, overwriting the title's
        // value once the title columns are written.
        job.titleBlankCount = heading.headingTwoLineBlanks;
        writeTwoLineHeading(m_context);
    }
}

void InscriptionLayout::writeHeadingTopBlanks(int lengthClass)
{
    LayoutJob &job = m_context.job;
    const HeadingProfile &heading = m_profile.heading;
    const SizeClass sizeClass = m_context.inputs.headingSizeClass;

    // Worked example: class 3 at the Larger class starts from headingTopBlanks[2], loses
    // headingTopCutLarger and gains headingDownShift. A negative result writes no blanks.
    int16_t count = heading.headingTopBlanks.at(lengthClass - 1);
    if (sizeClass == SizeClass::ExtraLarge)
        count = VbNumbers::sub16(count, heading.headingTopCutExtraLarge);
    if (sizeClass == SizeClass::Larger)
        count = VbNumbers::sub16(count, heading.headingTopCutLarger);
    count = VbNumbers::add16(count, job.headingDownShift);
    job.topBlankCount = std::max<int16_t>(count, 0);

    PageHalfWriter &half = m_context.headingHalf;
    half.setSelFontName(m_context.inputs.spacerFontName);
    // The top blanks are ASCII spaces in the spacer font at 10 points, whatever the column's size.
    half.setSelFontSize(10);
    half.setSelText(LayoutText::asciiBlanks(job.topBlankCount));
}

void InscriptionLayout::writeHeadingRun(int lengthClass)
{
    PageHalfWriter &half = m_context.headingHalf;
    half.setSelFontName(m_context.inputs.fontName);
    half.setSelColor(m_context.inkRgb());
    half.setSelBold(m_context.inputs.headingBold);

    const QString inscription = m_context.inputs.inscription;
    // The plain inscription always takes the class-3 size, whatever its own length.
    if (inscription == CommonTexts::PlainInscription) {
        half.setSelFontSize(headingSize(3));
        half.setSelText(LayoutText::ThreeFullWidthBlanks);
    } else {
        half.setSelFontSize(headingSize(lengthClass));
        const QStringList chars = LayoutText::characters(inscription);
        // A two-character inscription is written as three runs in one format, with a space between
        // the characters.
        if (chars.size() == 2) {
            half.setSelText(chars.at(0));
            half.setSelText(QStringLiteral(" "));
            half.setSelText(chars.at(1));
        } else {
            half.setSelText(inscription);
        }
    }
    // The CRLF closes the column, and bold is cleared so that later text in this half does not
    // inherit it.
    half.setSelText(LayoutText::CrLf);
    half.setSelBold(false);
}

} // namespace layout
