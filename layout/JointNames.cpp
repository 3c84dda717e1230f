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
    job.NameSizeOffset =
        m_profile.JointNameSizeOffsets[sizeClassIndex(m_context.nameSizeClass())];
    m_gapSize = inputs.jointNames.narrowSpacing ? m_profile.JointGapSizeNarrow
                                                : m_profile.JointGapSizeStandard;
    measureBlock();
    job.SpacerLineCount = CentreSpacerCount(m_context, job.MeasuredBlockWidth, m_rules.nameCentring);
    writeSpacerLines(m_context, m_half, VbNumbers::add16(job.SidewaysShift, job.SpacerLineCount));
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
    const auto &sizes = m_profile.JointNameSizes;
    if (length <= 3)
        return VbNumbers::add16(m_context.job.NameSizeOffset, sizes[0]);
    if (length <= 5)
        return VbNumbers::add16(m_context.job.NameSizeOffset, sizes[length - 3]);
    return sizes[std::min<qsizetype>(length, 10) - 3];
}

// One character's extent per column at the column's size, plus a gap
// between each two names; the gap after the last one does not count.
void JointNames::measureBlock()
{
    LayoutJob &job = m_context.job;
    job.MeasuredBlockWidth = 0.0f;
    for (int i = 0; i < m_count; ++i) {
        job.MeasuredCharWidth = MeasureCharExtent(m_context, nameSize(m_context.inputs.jointNames.names[i]));
        job.MeasuredBlockWidth += job.MeasuredCharWidth;
    }
    for (int i = 1; i < m_count; ++i) {
        job.MeasuredCharWidth = MeasureCharExtent(m_context, m_gapSize);
        job.MeasuredBlockWidth += job.MeasuredCharWidth;
    }
}

void JointNames::settleTopBlankCount()
{
    LayoutJob &job = m_context.job;
    int16_t count = VbNumbers::add16(job.NameDownShift, m_profile.JointTopBlankBase);
    if (m_count <= 3)
        count = VbNumbers::sub16(count, m_profile.JointFewNamesTopCut);
    if (m_count == 4)
        count = VbNumbers::sub16(count, m_profile.JointFourNamesTopCut);
    job.TopBlankCount = std::max<int16_t>(count, 0);
}

void JointNames::writeColumn(const QString &name)
{
    m_half.setSelBold(false);
    writeSpacerBlanks(m_context, m_half, BlankSize, m_context.job.TopBlankCount);
    m_half.setSelFontSize(nameSize(name));
    setTextFormat(m_context, m_half, m_context.inputs.nameBold);
    m_half.setSelText(name + LayoutText::CrLf);
    m_half.setSelFontSize(m_gapSize);
    m_half.setSelText(LayoutText::CrLf);
}

} // namespace layout
