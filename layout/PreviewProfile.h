#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace layout {

// The constants of the two on-screen previews. They are the previews' own:
// a reduced rendering in a box of fixed column length, not any paper kind's
// layout. Sizes are points, counts are numbers of blanks or line breaks.
// Size-class lists run "標準", "大きめ", "小さめ", "特大"; a list "by length"
// is indexed by the character count, its last entry standing for every
// longer text.

// Blanks above the inscription and spacer lines before it, by family.
struct PreviewLengthCounts
{
    int16_t topBlanks;
    int16_t spacerLinesWin9x;
    int16_t spacerLinesNt;
};

// A title column or a line of the two-line heading is set smaller as it
// grows longer: full size up to `fullUpTo` characters, `midCut` less up to
// `midUpTo`, `longCut` less beyond.
struct ColumnShrinkSteps
{
    int16_t fullUpTo;
    int16_t midUpTo;
    int16_t midCut;
    int16_t longCut;
};

struct HeadingPreviewProfile
{
    std::array<int16_t, 4> sizeOffsets;                // by heading size class
    int16_t extraLargeLongFrom;                        // "特大" inscriptions of this length or more ...
    int16_t extraLargeLongOffset;                      // ... take this offset instead
    std::array<PreviewLengthCounts, 5> countsByLength; // 0, 1, 2, 3, 4 or more characters
    int16_t largeSpacerCut;                            // fewer spacer lines under "大きめ" and "特大"
    int16_t spacerLinePoints;
    int16_t blankPoints;   // blanks at the head of a column
    int16_t titleBaseSize; // plus half the heading offset
    int16_t titleBlanks;
    int16_t titleGapPoints;         // the empty line between the title columns
    int16_t twoLineHeadingBaseSize; // plus the heading offset
    int16_t twoLineHeadingBlanks;
    ColumnShrinkSteps columnShrink;
    int16_t plainInscriptionSize;            // "無　地", shown as three full-width blanks
    std::array<int16_t, 5> inscriptionSizes; // by length 0 (unused), 1, 2, 3, 4 or more; offset added
};

struct OneLineNamePreviewProfile
{
    // "大きめ" looks at the inscription's length: up to this many
    // characters the offset goes by the name's length, beyond it is fixed.
    int16_t shortInscriptionUpTo;
    std::array<int16_t, 7> largerOffsets; // short inscription, by name length 0 to 6 or more
    int16_t largerOffsetLongInscription;
    int16_t smallerOffset;
    std::array<int16_t, 7> extraLargeOffsets; // by name length 0 to 6 or more
    std::array<int16_t, 8> spacerLinesWin9x;  // by name length 0 to 7 or more
    int16_t ntSpacerCut;
    int16_t furiganaSpacerCutWin9x;
    int16_t furiganaSpacerCutNt;
    int16_t largeSpacerCut;
    int16_t leastSpacerLines;
    int16_t spacerLinePoints;
    int16_t furiganaPoints; // the furigana and the blanks before it
    int16_t furiganaBlanks;
    std::array<int16_t, 9> topBlanks;       // by name length 0 to 8 or more
    std::array<int16_t, 6> sizesWithOffset; // by name length 0 (unused) to 5
    std::array<int16_t, 5> longSizes;       // 6, 7, 8, 9, 10 or more, as they stand
    int16_t spacedFrom;                     // names of this length ...
    int16_t spacedUpTo;                     // ... to this one get a blank between characters
    int16_t innerBlankPoints;
};

struct TwoLineNamePreviewProfile
{
    std::array<int16_t, 4> sizeOffsets;
    int16_t spacerLinesWin9x;
    int16_t spacerLinesNt;
    int16_t largeSpacerCut;
    int16_t spacerLinePoints;
    int16_t topBlanks;
    int16_t companyBaseSize; // up to companyLongFrom - 1 characters, offset added
    int16_t companyLongFrom;
    std::array<int16_t, 4> companyLongSizes; // 11, 12, 13, 14 or more characters
    int16_t indentBlanks;                    // before the title, besides the top blanks
    int16_t titlePoints;
    int16_t nameCharacterPoints;
    std::array<int16_t, 6> gaps; // by shortfall 0 (or less) to 5 or more
};

struct JointNamesPreviewProfile
{
    int16_t topBlanks;
    std::array<int16_t, 4> sizeOffsets;
    int16_t spacerLinesWin9x;
    int16_t spacerLinesNt;
    int16_t largeSpacerCut;
    int16_t spacerLinePoints;
    // By length 0 to 10 or more: the first six (up to 5 characters) have
    // the offset added, the rest stand as they are.
    std::array<int16_t, 11> sizes;
    int16_t sizesWithOffsetUpTo;
};

struct AddressPreviewProfile
{
    int16_t indentPoints; // the full-width blanks before each line
    int16_t indentBlanks;
    int16_t postalCodePoints;
    int16_t linePoints;
};

struct NamePreviewProfile
{
    int16_t objectPathPoints;
    int16_t objectPathLines;
    int16_t blankPoints;
    OneLineNamePreviewProfile oneLine;
    TwoLineNamePreviewProfile twoLine;
    JointNamesPreviewProfile joint;
    AddressPreviewProfile address;
};

struct PreviewProfile
{
    // Both previews' boxes take half the default height of this catalogue
    // row (the B6 sheet) as their column length.
    int columnLengthRow;
    HeadingPreviewProfile heading;
    NamePreviewProfile name;
};

// The entry of a list "by length" for a length or count; the last entry
// stands for everything beyond it, and a negative one reads the first.
template <class T, std::size_t N>
constexpr T byLength(const std::array<T, N> &list, std::ptrdiff_t length)
{
    return list[std::clamp<std::ptrdiff_t>(length, 0, std::ptrdiff_t(N) - 1)];
}

} // namespace layout
