#pragma once

#include "layout/LayoutContext.h"
#include "layout/LayoutProfile.h"

#include <QString>

#include <cstdint>

namespace layout {

// The joint-name count held to 0..7, so that no count reaches past the
// seven name boxes.
int jointNameCount(int count);

// The name half of a "連名印刷" job: up to seven name columns side by side,
// each followed by a gap column, centred as one block and moved down alike.
class JointNames
{
public:
    JointNames(LayoutContext &context, const LayoutProfile &profile);

    void write();

private:
    int16_t nameSize(const QString &name) const;
    void measureBlock();
    void settleTopBlankCount();
    void writeColumn(const QString &name);

    LayoutContext &m_context;
    const JointNamesProfile &m_profile;
    const NameRulesProfile &m_rules;
    PageHalfWriter &m_half;
    int m_count = 0;
    int16_t m_gapSize = 0;
};

} // namespace layout
