/*
 * Composes the name half of a two-line job, in the fixed order that write() runs. It writes back
 * blanks for an empty personal name, picks the size offset from the name's size class, and
 * measures one character to centre the block with spacer lines. Then it appends the top blanks,
 * the company column, a gap line, the indented title and the spaced personal name. The job record
 * carries values between these steps: nameSizeOffset feeds the measure and the company size, and
 * topBlankCount feeds the title's indent.
 */
#include "layout/TwoLineName.h"

#include "layout/LayoutMeasure.h"
#include "layout/LayoutRuns.h"
#include "layout/LayoutText.h"
#include "platform/base/VbNumbers.h"

#include <algorithm>

using platform::VbNumbers;

namespace layout {

namespace {

const QString FourFullWidthBlanks = QStringLiteral("\u3000\u3000\u3000\u3000");
constexpr double BlankSize = 10;
// The title starts this many blanks below the company.
constexpr int TitleIndentExtra = 2;
// Company names up to this length take the size class into account.
constexpr qsizetype ShortCompanyName = 10;

} // namespace

TwoLineName::TwoLineName(LayoutContext &context, const LayoutProfile &profile)
    : m_context(context)
    , m_profile(profile.twoLine)
    , m_rules(profile.rules)
    , m_half(context.nameHalf)
{
}

void TwoLineName::write()
{
    fillEmptyName();
    // The offset must be set here, before measureAndCentre and companySize, because both of them
    // add it.
    m_context.job.nameSizeOffset
        = m_profile.twoLineNameSizeOffsets[sizeClassIndex(m_context.nameSizeClass())];
    measureAndCentre();
    // The count of spacer lines is the sideways shift plus the centring count just computed.
    writeSpacerLines(m_context, m_half,
                     VbNumbers::add16(m_context.job.sidewaysShift, m_context.job.spacerLineCount));
    writeTopBlanks();
    writeCompanyColumn();
    m_half.setSelFontSize(m_profile.twoLineGapLineSize);
    m_half.setSelText(LayoutText::CrLf);
    writeTitle();
    writeName();
    m_half.refresh();
}

void TwoLineName::fillEmptyName()
{
    if (m_context.inputs.twoLineName.personalName.isEmpty())
        m_context.writeBackText(LayoutControl::TwoLinePersonalName, FourFullWidthBlanks);
}

void TwoLineName::measureAndCentre()
{
    LayoutJob &job = m_context.job;
    job.measuredCharWidth
        = measureCharExtent(m_context, VbNumbers::add16(job.nameSizeOffset, m_profile.twoLineMeasureSize));
    job.spacerLineCount = centreSpacerCount(m_context, job.measuredCharWidth, m_rules.nameCentring);
}

void TwoLineName::writeTopBlanks()
{
    LayoutJob &job = m_context.job;
    // A down shift that would make the count negative is clamped to zero blanks. Example: a shift
    // of -5 with a base of 3 gives 0.
    job.topBlankCount
        = std::max<int16_t>(VbNumbers::add16(job.nameDownShift, m_profile.twoLineTopBlankBase), 0);
    m_half.setSelFontSize(BlankSize);
    m_half.setSelText(LayoutText::asciiBlanks(job.topBlankCount));
}

void TwoLineName::writeCompanyColumn()
{
    const QString trimmed = LayoutText::trimBlanks(m_context.inputs.twoLineName.company, m_rules.nameTrim);
    m_context.writeBackText(LayoutControl::CompanyName, trimmed);
    // The column is written untrimmed; only the written-back box gets the trimmed text.
    const QString company = m_context.inputs.twoLineName.company;
    m_half.setSelFontSize(companySize(LayoutText::characterCount(company)));
    setTextFormat(m_context, m_half, m_context.inputs.nameBold);
    m_half.setSelText(company + LayoutText::CrLf);
}

// Long company names take fixed sizes, whatever the size class.
int16_t TwoLineName::companySize(qsizetype length) const
{
    const int16_t size = VbNumbers::add16(m_context.job.nameSizeOffset, m_profile.twoLineCompanySize);
    if (length <= ShortCompanyName)
        return size;
    // Lengths 11 to 14 read entries 0 to 3, and any length of 15 or more reads entry 4. Example:
    // 12 characters read entry 1.
    return m_profile.twoLineCompanySizeByLength[std::min<qsizetype>(length, 15) - 11];
}

void TwoLineName::writeTitle()
{
    // The title's indent is topBlankCount plus TitleIndentExtra blanks at 10 points. Example: 3
    // top blanks give 5.
    writeSpacerBlanks(m_context, m_half, BlankSize,
                      VbNumbers::add16(m_context.job.topBlankCount, TitleIndentExtra));
    setTextFormat(m_context, m_half, m_context.inputs.nameBold);
    m_half.setSelFontSize(m_profile.twoLineTitleSize);
    // The trailing ASCII blank separates the title from the first name character, which follows in
    // the same column.
    m_half.setSelText(m_context.inputs.twoLineName.title + QStringLiteral(" "));
}

// The room left in the name box picks the blanks between two characters; a
// name longer than the box allows (its title changed later) gets none.
int16_t TwoLineName::characterGap() const
{
    const TwoLineNameForm &form = m_context.inputs.twoLineName;
    const qsizetype room = form.personalNameMaxLength - LayoutText::characterCount(form.personalName);
    if (room < 0)
        return 0;
    // Any room above 5 reads entry 5. Example: a limit of 6 with a 4-character name gives room 2,
    // which reads entry 2.
    return m_profile.twoLineCharGaps[std::min<qsizetype>(room, 5)];
}

void TwoLineName::writeName()
{
    const int16_t gap = characterGap();
    const QStringList chars = LayoutText::characters(m_context.inputs.twoLineName.personalName);
    // Gap blanks at 10 points go only between characters, so a one-character name gets none. The
    // size is set again before each character because the gap changed it.
    for (qsizetype i = 0; i < chars.size(); ++i) {
        m_half.setSelFontSize(m_profile.twoLineNameCharSize);
        m_half.setSelText(chars.at(i));
        if (i + 1 < chars.size()) {
            m_half.setSelFontSize(BlankSize);
            m_half.setSelText(LayoutText::asciiBlanks(gap));
        }
    }
    // The closing break takes the last size set, which is the character size unless the name is
    // empty.
    m_half.setSelText(LayoutText::CrLf);
}

} // namespace layout
