#pragma once

#include "layout/LayoutMeasure.h"
#include "layout/LayoutText.h"

#include <array>
#include <cstdint>

namespace layout {

// The constants of one paper kind's layout, section by section. Sizes and
// offsets are points, blank and line counts are numbers of blanks or line
// breaks. Size-class lists run "標準", "大きめ", "小さめ", "特大".

struct HeadingProfile
{
    std::array<int16_t, 4> headingSizeOffsets; // by heading size class
    int16_t headingOffsetExtraLargeLong;       // "特大" with five or more characters
    int16_t titleMeasureBaseSize;              // title base size while measuring
    int16_t titleWriteBaseSize;                // title base size while writing
    int16_t titleBlanks;                       // blanks before each title column
    int16_t twoLineHeadingMeasureBaseSize;
    int16_t twoLineHeadingWriteBaseSize;
    int16_t headingTwoLineBlanks;            // blanks before each two-line heading column
    std::array<int16_t, 4> headingTopBlanks; // for 1, 2, 3, and 4 or more characters
    int16_t headingTopCutExtraLarge;         // taken off under "特大"
    int16_t headingTopCutLarger;             // taken off under "大きめ"
};

// One level of the blanks that push a short one-line name down: it adds
// `count` blanks when the name has exactly, or at most, `length` characters.
struct ShortNameBlankStep
{
    enum Condition { Exactly, AtMost };
    Condition condition = AtMost;
    int16_t length = 0;
    int16_t count = 0; // 0: no such level
};

constexpr ShortNameBlankStep exactly(int16_t length, int16_t count)
{
    return {ShortNameBlankStep::Exactly, length, count};
}
constexpr ShortNameBlankStep atMost(int16_t length, int16_t count)
{
    return {ShortNameBlankStep::AtMost, length, count};
}

struct OneLineNameProfile
{
    // "大きめ": (a) inscription of at most 2 characters, (b) the same with a
    // name of exactly 5, (c) inscription of 3 or more.
    std::array<int16_t, 3> oneLineLargerOffsets;
    int16_t oneLineSmallerOffset;
    // "特大": any name, exactly 4 characters, exactly 5 characters.
    std::array<int16_t, 3> oneLineExtraLargeOffsets;
    std::array<int16_t, 5> oneLineSizeByLength;     // 1 to 5 characters, offset added
    std::array<int16_t, 5> oneLineLongSizeByLength; // 6, 7, 8, 9, 10 or more, as they stand
    int16_t oneLineMeasureSizeLong;                 // measuring size of 10 or more characters
    int16_t oneLineFuriganaSpacerCut;
    int16_t oneLineFuriganaSize;
    int16_t oneLineFuriganaBlankBase;
    int16_t oneLineFuriganaGapSize;
    int16_t oneLineTopBlankBase;
    int16_t oneLineTopCutExtraLarge;
    std::array<ShortNameBlankStep, 6> oneLineShortNameBlanks; // levels in order
    int16_t oneLineInnerBlanks; // between characters of 3- and 4-character names
};

struct TwoLineNameProfile
{
    std::array<int16_t, 4> twoLineNameSizeOffsets;
    int16_t twoLineMeasureSize;
    int16_t twoLineTopBlankBase;
    int16_t twoLineCompanySize;                        // up to 10 characters, offset added
    std::array<int16_t, 5> twoLineCompanySizeByLength; // 11, 12, 13, 14, 15 or more
    int16_t twoLineGapLineSize;
    int16_t twoLineTitleSize;
    int16_t twoLineNameCharSize;
    std::array<int16_t, 6> twoLineCharGaps; // by room 0, 1, 2, 3, 4, 5 or more
};

struct JointNamesProfile
{
    std::array<int16_t, 4> jointNameSizeOffsets;
    // 3 or fewer, 4, 5 characters (offset added); 6, 7, 8, 9, 10 or more (as they stand).
    std::array<int16_t, 8> jointNameSizes;
    int16_t jointGapSizeStandard;
    int16_t jointGapSizeNarrow;
    int16_t jointTopBlankBase;
    int16_t jointFewNamesTopCut;  // three names or fewer
    int16_t jointFourNamesTopCut; // exactly four names
    // The joint-names form offers three names with narrow spacing only,
    // whatever the registered width.
    bool jointNamesHeldToThree = false;
};

struct AddressTailProfile
{
    int16_t addressIndentBase;
    int16_t addressPostalCodeSize;
    int16_t addressLineSize;
    int16_t addressPhoneSize;
    int16_t addressFaxSize;
    int16_t tailBreakSize;
    int16_t tailHeadingBreakCount;
    int16_t tailNameBreakCount;
};

// Rules in which the sheet kinds differ from the strips and the envelope.
struct NameRulesProfile
{
    // Blanks removed from the one-line name (trailing) and the company
    // (both ends).
    LayoutText::BlankTrim nameTrim;
    // Precision of the centring counts of the name half.
    CentringPrecision nameCentring;
};

struct LayoutProfile
{
    const char16_t *name;
    HeadingProfile heading;
    OneLineNameProfile oneLine;
    TwoLineNameProfile twoLine;
    JointNamesProfile joint;
    AddressTailProfile addressTail;
    NameRulesProfile rules;
};

} // namespace layout
