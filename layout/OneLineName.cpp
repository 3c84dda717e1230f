#include "layout/OneLineName.h"

#include "layout/LayoutMeasure.h"
#include "layout/LayoutRuns.h"
#include "layout/LayoutText.h"
#include "platform/base/VbNumbers.h"

#include <algorithm>

using platform::VbNumbers;

namespace layout {

namespace {

// The inscription length up to which "大きめ" takes its first offsets.
constexpr qsizetype ShortInscription = 2;
constexpr double BlankSize = 10;

bool meets(const ShortNameBlankStep &step, qsizetype length)
{
    return step.condition == ShortNameBlankStep::Exactly ? length == step.length
                                                         : length <= step.length;
}

} // namespace

OneLineName::OneLineName(LayoutContext &context, const LayoutProfile &profile)
    : m_context(context)
    , m_profile(profile.oneLine)
    , m_rules(profile.rules)
    , m_half(context.nameHalf)
{
}

void OneLineName::write()
{
    writeBackTrimmedName();
    m_context.job.nameSizeOffset = nameSizeOffset();
    measureAndCentre();
    writeSpacerLines();
    if (!m_context.inputs.nameOptions.furigana.isEmpty())
        writeFurigana();
    writeTopBlanks();
    writeShortNameBlanks();
    writeNameColumn();
    m_half.refresh();
}

// Trailing blanks typed after the name vanish from the page and from the
// box; the box is written even when nothing was trimmed.
void OneLineName::writeBackTrimmedName()
{
    const QString trimmed = LayoutText::trimTrailingBlanks(m_context.inputs.name, m_rules.nameTrim);
    m_context.writeBackText(LayoutControl::NameBox, trimmed);
    m_context.job.laidOutName = trimmed;
    m_length = LayoutText::characterCount(trimmed);
}

int16_t OneLineName::nameSizeOffset() const
{
    switch (m_context.nameSizeClass()) {
    case SizeClass::Standard:
        return 0;
    case SizeClass::Larger:
        if (LayoutText::characterCount(m_context.inputs.inscription) > ShortInscription)
            return m_profile.oneLineLargerOffsets[2];
        return m_profile.oneLineLargerOffsets[m_length == 5 ? 1 : 0];
    case SizeClass::Smaller:
        return m_profile.oneLineSmallerOffset;
    case SizeClass::ExtraLarge:
        if (m_length == 4 || m_length == 5)
            return m_profile.oneLineExtraLargeOffsets[m_length - 3];
        return m_profile.oneLineExtraLargeOffsets[0];
    }
    return 0;
}

int16_t OneLineName::nameSize(bool measuring) const
{
    if (m_length <= 5) {
        // An empty name is measured as one character.
        const qsizetype index = std::max<qsizetype>(m_length, 1) - 1;
        return VbNumbers::add16(m_context.job.nameSizeOffset, m_profile.oneLineSizeByLength[index]);
    }
    if (m_length >= 10 && measuring)
        return m_profile.oneLineMeasureSizeLong;
    return m_profile.oneLineLongSizeByLength[std::min<qsizetype>(m_length, 10) - 6];
}

// The name column is measured at the size it is written in, as one
// character of the spacer font.
void OneLineName::measureAndCentre()
{
    LayoutJob &job = m_context.job;
    job.measureFontSize = nameSize(true);
    job.measuredCharWidth = measureCharExtent(m_context, job.measureFontSize);
    job.spacerLineCount = centreSpacerCount(m_context, job.measuredCharWidth, m_rules.nameCentring);
}

// A furigana column stands right of the name, so it takes its own lines
// off the centring.
void OneLineName::writeSpacerLines()
{
    LayoutJob &job = m_context.job;
    m_half.setSelColor(m_context.inkRgb());
    if (!m_context.inputs.nameOptions.furigana.isEmpty())
        job.spacerLineCount = VbNumbers::sub16(job.spacerLineCount, m_profile.oneLineFuriganaSpacerCut);
    layout::writeSpacerLines(m_context, m_half, VbNumbers::add16(job.sidewaysShift, job.spacerLineCount));
}

void OneLineName::writeFurigana()
{
    const int16_t blanks = VbNumbers::add16(m_context.job.nameDownShift, m_profile.oneLineFuriganaBlankBase);
    m_half.setSelFontSize(m_profile.oneLineFuriganaSize);
    m_half.setSelText(LayoutText::asciiBlanks(blanks));
    setTextFormat(m_context, m_half, m_context.inputs.nameBold);
    m_half.setSelText(m_context.inputs.nameOptions.furigana + LayoutText::CrLf);
    m_half.setSelFontSize(m_profile.oneLineFuriganaGapSize);
    m_half.setSelText(LayoutText::CrLf);
}

void OneLineName::writeTopBlanks()
{
    LayoutJob &job = m_context.job;
    int16_t count = VbNumbers::add16(job.nameDownShift, m_profile.oneLineTopBlankBase);
    if (m_context.nameSizeClass() == SizeClass::ExtraLarge)
        count = VbNumbers::sub16(count, m_profile.oneLineTopCutExtraLarge);
    job.topBlankCount = std::max<int16_t>(count, 0);
    writeSpacerBlanks(m_context, m_half, BlankSize, job.topBlankCount);
}

// The levels add up: a shorter name meets more of them.
void OneLineName::writeShortNameBlanks()
{
    for (const ShortNameBlankStep &step : m_profile.oneLineShortNameBlanks) {
        if (meets(step, m_length))
            m_half.setSelText(LayoutText::asciiBlanks(step.count));
    }
}

void OneLineName::writeNameColumn()
{
    setTextFormat(m_context, m_half, m_context.inputs.nameBold);
    // An empty name keeps the blanks' size for its empty column.
    if (m_length > 0)
        m_half.setSelFontSize(nameSize(false));

    LayoutJob &job = m_context.job;
    if (m_length == 3 || m_length == 4) {
        writeCharacterByCharacter();
        return;
    }
    if (m_length == 2) {
        const QStringList chars = LayoutText::characters(job.laidOutName);
        job.laidOutName = chars.at(0) + QStringLiteral(" ") + chars.at(1);
    }
    m_half.setSelText(job.laidOutName + LayoutText::CrLf);
}

// Three and four characters stand apart, with small blanks between them.
void OneLineName::writeCharacterByCharacter()
{
    LayoutJob &job = m_context.job;
    job.savedSelFontSize = VbNumbers::cint(m_half.selFontSize());
    const QStringList chars = LayoutText::characters(job.laidOutName);
    for (qsizetype i = 0; i < chars.size(); ++i) {
        m_half.setSelFontSize(job.savedSelFontSize);
        m_half.setSelText(chars.at(i));
        if (i + 1 < chars.size()) {
            m_half.setSelFontSize(BlankSize);
            m_half.setSelText(LayoutText::asciiBlanks(m_profile.oneLineInnerBlanks));
        }
    }
    m_half.setSelText(LayoutText::CrLf);
}

} // namespace layout
