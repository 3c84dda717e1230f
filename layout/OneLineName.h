#pragma once

#include "layout/LayoutContext.h"
#include "layout/LayoutProfile.h"

#include <cstdint>

namespace layout {

// The name half of a "１行印刷" job: spacer lines that centre the name
// column, an optional furigana column with its gap column, the blanks that
// move the name down (more for a short name), and the name column itself.
class OneLineName
{
public:
    OneLineName(LayoutContext &context, const LayoutProfile &profile);

    void write();

private:
    void writeBackTrimmedName();
    int16_t nameSizeOffset() const;
    // The size of a name of the trimmed length: while measuring a name of 10
    // or more characters some kinds take a size of their own.
    int16_t nameSize(bool measuring) const;
    void measureAndCentre();
    void writeSpacerLines();
    void writeFurigana();
    void writeTopBlanks();
    void writeShortNameBlanks();
    void writeNameColumn();
    void writeCharacterByCharacter();

    LayoutContext &m_context;
    const OneLineNameProfile &m_profile;
    const NameRulesProfile &m_rules;
    PageHalfWriter &m_half;
    qsizetype m_length = 0; // characters of the trimmed name
};

} // namespace layout
