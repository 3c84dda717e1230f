#pragma once

#include "layout/LayoutContext.h"
#include "layout/LayoutProfile.h"

#include <cstdint>

namespace layout {

// The name half of a "２行印刷" job: the company column, an empty gap
// column, and one column with the title in small letters followed by the
// personal name, whose characters spread further apart the more room its
// box has left. The block is centred as one character of a fixed size.
class TwoLineName
{
public:
    TwoLineName(LayoutContext &context, const LayoutProfile &profile);

    void write();

private:
    void fillEmptyName();
    void measureAndCentre();
    void writeTopBlanks();
    void writeCompanyColumn();
    int16_t companySize(qsizetype length) const;
    void writeTitle();
    int16_t characterGap() const;
    void writeName();

    LayoutContext &m_context;
    const TwoLineNameProfile &m_profile;
    const NameRulesProfile &m_rules;
    PageHalfWriter &m_half;
};

} // namespace layout
