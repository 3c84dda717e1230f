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
    std::array<int16_t, 4> HeadingSizeOffsets;   // by heading size class
    int16_t HeadingOffsetExtraLargeLong;         // "特大" with five or more characters
    int16_t TitleMeasureBaseSize;                // title base size while measuring
    int16_t TitleWriteBaseSize;                  // title base size while writing
    int16_t TitleBlanks;                         // blanks before each title column
    int16_t TwoLineHeadingMeasureBaseSize;
    int16_t TwoLineHeadingWriteBaseSize;
    int16_t HeadingTwoLineBlanks;                // blanks before each two-line heading column
    std::array<int16_t, 4> HeadingTopBlanks;     // for 1, 2, 3, and 4 or more characters
    int16_t HeadingTopCutExtraLarge;             // taken off under "特大"
    int16_t HeadingTopCutLarger;                 // taken off under "大きめ"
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
    std::array<int16_t, 3> OneLineLargerOffsets;
    int16_t OneLineSmallerOffset;
    // "特大": any name, exactly 4 characters, exactly 5 characters.
    std::array<int16_t, 3> OneLineExtraLargeOffsets;
    std::array<int16_t, 5> OneLineSizeByLength;      // 1 to 5 characters, offset added
    std::array<int16_t, 5> OneLineLongSizeByLength;  // 6, 7, 8, 9, 10 or more, as they stand
    int16_t OneLineMeasureSizeLong;                  // measuring size of 10 or more characters
    int16_t OneLineFuriganaSpacerCut;
    int16_t OneLineFuriganaSize;
    int16_t OneLineFuriganaBlankBase;
    int16_t OneLineFuriganaGapSize;
    int16_t OneLineTopBlankBase;
    int16_t OneLineTopCutExtraLarge;
    std::array<ShortNameBlankStep, 6> OneLineShortNameBlanks; // levels in order
    int16_t OneLineInnerBlanks;                      // between characters of 3- and 4-character names
};

struct TwoLineNameProfile
{
    std::array<int16_t, 4> TwoLineNameSizeOffsets;
    int16_t TwoLineMeasureSize;
    int16_t TwoLineTopBlankBase;
    int16_t TwoLineCompanySize;                      // up to 10 characters, offset added
    std::array<int16_t, 5> TwoLineCompanySizeByLength; // 11, 12, 13, 14, 15 or more
    int16_t TwoLineGapLineSize;
    int16_t TwoLineTitleSize;
    int16_t TwoLineNameCharSize;
    std::array<int16_t, 6> TwoLineCharGaps;          // by room 0, 1, 2, 3, 4, 5 or more
};

struct JointNamesProfile
{
    std::array<int16_t, 4> JointNameSizeOffsets;
    // 3 or fewer, 4, 5 characters (offset added); 6, 7, 8, 9, 10 or more (as they stand).
    std::array<int16_t, 8> JointNameSizes;
    int16_t JointGapSizeStandard;
    int16_t JointGapSizeNarrow;
    int16_t JointTopBlankBase;
    int16_t JointFewNamesTopCut;   // three names or fewer
    int16_t JointFourNamesTopCut;  // exactly four names
    // The joint-names form offers three names with narrow spacing only,
    // whatever the registered width.
    bool JointNamesHeldToThree = false;
};

struct AddressTailProfile
{
    int16_t AddressIndentBase;
    int16_t AddressPostalCodeSize;
    int16_t AddressLineSize;
    int16_t AddressPhoneSize;
    int16_t AddressFaxSize;
    int16_t TailBreakSize;
    int16_t TailHeadingBreakCount;
    int16_t TailNameBreakCount;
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
