#pragma once

#include "layout/LayoutContext.h"
#include "layout/LayoutInputs.h"
#include "layout/LayoutProfile.h"

#include <cstdint>

namespace layout {

// The layout engine: writes one job's heading and name into the two page
// halves with the constants of one paper kind. It keeps nothing between
// runs. A failure (a 16-bit overflow, a spacer width of 0, a catalogue row
// outside the table) is raised as VbNumbers::VbError and abandons the run; what was
// written stays in the halves.
class InscriptionLayout
{
public:
    InscriptionLayout(LayoutContext &context, const LayoutProfile &profile);

    // The whole run: heading half; the end when a file is to be embedded;
    // the name by the exact name-style text; address block; tail lines.
    void run();

    void writeHeadingHalf();
    void writeOneLineName();
    void writeTwoLineName();
    void writeJointNames();
    void writeAddress();
    void writeTail();

private:
    int16_t headingSizeOffset() const;
    int16_t headingSize(int lengthClass) const;
    float headingBlockWidth();
    int16_t headingSpacerLineCount(float blockWidth);
    void writeTitleAndTwoLineHeading();
    void writeHeadingTopBlanks(int lengthClass);
    void writeHeadingRun(int lengthClass);
    int inscriptionLengthClass() const;

    LayoutContext &m_context;
    const LayoutProfile &m_profile;
};

} // namespace layout
