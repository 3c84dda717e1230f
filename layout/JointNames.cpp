/*
 * Lays out the joint-names style in the name half. It measures the block of name columns and gaps,
 * centres the block with spacer lines, then writes each column below a shared count of top blanks.
 * m_count and m_gapSize are set at the start of write() and read by every later step, so
 * measureBlock and writeColumn depend on that ordering.
 */
#include "layout/JointNames.h"

#include "layout/LayoutMeasure.h"
#include "layout/LayoutRuns.h"
#include "layout/LayoutText.h"
#include "platform/base/VbNumbers.h"

#include <algorithm>
#include <cmath>

using platform::VbNumbers;

namespace layout {

namespace {

constexpr int MostJointNames = 7;
constexpr double BlankSize = 10;

} // namespace

int jointNameCount(int count)
{
    // A negative count becomes 0 and writes no columns; a count of 9 becomes 7.
    return std::clamp(count, 0, MostJointNames);
}

JointNames::JointNames(LayoutContext &context, const LayoutProfile &profile)
    : m_context(context)
    , m_profile(profile.joint)
    , m_rules(profile.rules)
    , m_half(context.nameHalf)
{
}

void JointNames::write()
{
    LayoutJob &job = m_context.job;
    const LayoutInputs &inputs = m_context.inputs;
    m_count = jointNameCount(inputs.jointNameCount);
    // nameSizeClass falls back to the standard class when none is selected.
    job.nameSizeOffset = m_profile.jointNameSizeOffsets[sizeClassIndex(m_context.nameSizeClass())];
    m_gapSize
        = inputs.jointNames.narrowSpacing ? m_profile.jointGapSizeNarrow : m_profile.jointGapSizeStandard;
    measureBlock();
    job.spacerLineCount = centreSpacerCount(m_context, job.measuredBlockWidth, m_rules.nameCentring);
    writeSpacerLines(m_context, m_half, VbNumbers::add16(job.sidewaysShift, job.spacerLineCount));
    settleTopBlankCount();
    for (int i = 0; i < m_count; ++i)
        writeColumn(inputs.jointNames.names[i]);
    m_half.setSelText(LayoutText::CrLf);
    m_half.refresh();
}

// Names up to five characters follow the size class; longer ones have
// fixed sizes.
int16_t JointNames::nameSize(const QString &name) const
{
    const qsizetype length = LayoutText::characterCount(name);
    const auto &sizes = m_profile.jointNameSizes;
    // Worked examples: length 4 uses sizes[1] plus the offset, and length 5 uses sizes[2] plus the
    // offset. Length 8 uses sizes[5] alone, and any length of 10 or more uses sizes[7].
    if (length <= 3)
        return VbNumbers::add16(m_context.job.nameSizeOffset, sizes[0]);
    if (length <= 5)
        return VbNumbers::add16(m_context.job.nameSizeOffset, sizes[length - 3]);
    return sizes[std::min<qsizetype>(length, 10) - 3];
}

// One character's extent per column at the column's size, plus a gap
// between each two names; the gap after the last one does not count.
void JointNames::measureBlock()
{
    LayoutJob &job = m_context.job;
    job.measuredBlockWidth = 0.0f;
    for (int i = 0; i < m_count; ++i) {
        job.measuredCharWidth = measureCharExtent(m_context, nameSize(m_context.inputs.jointNames.names[i]));
        job.measuredBlockWidth += job.measuredCharWidth;
    }
    // Starting at 1 means n names add n-1 gaps; a single name adds no gap.
    for (int i = 1; i < m_count; ++i) {
        job.measuredCharWidth = measureCharExtent(m_context, m_gapSize);
        job.measuredBlockWidth += job.measuredCharWidth;
    }
}

void JointNames::settleTopBlankCount()
{
    LayoutJob &job = m_context.job;
    int16_t count = VbNumbers::add16(job.nameDownShift, m_profile.jointTopBlankBase);
    // Three or fewer names take one cut and exactly four names take another. Five or more keep the
    // base, and the result is floored at 0.
    if (m_count <= 3)
        count = VbNumbers::sub16(count, m_profile.jointFewNamesTopCut);
    if (m_count == 4)
        count = VbNumbers::sub16(count, m_profile.jointFourNamesTopCut);
    job.topBlankCount = std::max<int16_t>(count, 0);
}

void JointNames::writeColumn(const QString &name)
{
    // Bold is cleared before the spacer blanks so they do not keep the previous name's weight;
    // setTextFormat then applies the name's own weight.
    m_half.setSelBold(false);
    writeSpacerBlanks(m_context, m_half, BlankSize, m_context.job.topBlankCount);
    m_half.setSelFontSize(nameSize(name));
    setTextFormat(m_context, m_half, m_context.inputs.nameBold);
    m_half.setSelText(name + LayoutText::CrLf);
    m_half.setSelFontSize(m_gapSize);
    m_half.setSelText(LayoutText::CrLf);
}

} // namespace layout
