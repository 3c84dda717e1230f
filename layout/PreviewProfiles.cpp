/*
 * Holds the previews' constants in a single constexpr PreviewProfile and hands them out by
 * reference; the name preview reads its part through previewProfile().name. previewColumnLengthMm
 * turns the profile's catalogue row into a column length. Lists follow the byLength rule:
 * byLength(oneLine.topBlanks, 12) reads the last entry, 0, and a length of -1 reads the first
 * entry, 6.
 */
#include "layout/PreviewProfiles.h"

#include "core/PaperKindCatalogue.h"

using core::PaperKindCatalogue;

namespace layout {

namespace {

// Sizes and offsets in points; lists by length as the profile's fields say.
constexpr PreviewProfile Preview{
    .columnLengthRow = 7,
    .heading =
        {
            .sizeOffsets = {0, 1, -2, 2}, .extraLargeLongFrom = 5, .extraLargeLongOffset = 1,
            // top blanks, spacer lines "98/Me", spacer lines "NT/XP"
            .countsByLength = {{{10, 6, 5}, {15, 6, 5}, {8, 9, 7}, {8, 10, 8}, {6, 10, 8}}},
            .largeSpacerCut = 1, .spacerLinePoints = 2, .blankPoints = 5,
            .titleBaseSize = 10, .titleBlanks = 2, .titleGapPoints = 2,
            .twoLineHeadingBaseSize = 14, .twoLineHeadingBlanks = 4,
            .columnShrink = {.fullUpTo = 5, .midUpTo = 8, .midCut = 2, .longCut = 4},
            .plainInscriptionSize = 24, .inscriptionSizes = {0, 44, 26, 24, 16},
        },
    .name =
        {
            .objectPathPoints = 10, .objectPathLines = 2, .blankPoints = 5,
            .oneLine =
                {
                    .shortInscriptionUpTo = 2, .largerOffsets = {8, 8, 8, 8, 8, 6, 8},
                    .largerOffsetLongInscription = 4, .smallerOffset = -4,
                    .extraLargeOffsets = {10, 10, 10, 10, 8, 6, 10},
                    .spacerLinesWin9x = {9, 9, 10, 10, 10, 11, 11, 12}, .ntSpacerCut = 2,
                    .furiganaSpacerCutWin9x = 4, .furiganaSpacerCutNt = 3, .largeSpacerCut = 1,
                    .leastSpacerLines = 1, .spacerLinePoints = 2, .furiganaPoints = 8, .furiganaBlanks = 5,
                    .topBlanks = {6, 9, 6, 6, 3, 3, 3, 3, 0},
                    .sizesWithOffset = {0, 46, 44, 44, 40, 36}, .longSizes = {32, 28, 26, 24, 22},
                    .spacedFrom = 3, .spacedUpTo = 4, .innerBlankPoints = 3,
                },
            .twoLine =
                {
                    .sizeOffsets = {0, 2, -2, 2}, .spacerLinesWin9x = 5, .spacerLinesNt = 4,
                    .largeSpacerCut = 1, .spacerLinePoints = 4, .topBlanks = 5,
                    .companyBaseSize = 10, .companyLongFrom = 11, .companyLongSizes = {10, 9, 8, 7},
                    .indentBlanks = 2, .titlePoints = 5, .nameCharacterPoints = 11, .gaps = {0, 0, 1, 2, 3, 3},
                },
            .joint =
                {
                    .topBlanks = 8, .sizeOffsets = {0, 2, -2, 4},
                    .spacerLinesWin9x = 3, .spacerLinesNt = 2, .largeSpacerCut = 1, .spacerLinePoints = 4,
                    .sizes = {19, 19, 19, 19, 16, 16, 12, 10, 9, 8, 7}, .sizesWithOffsetUpTo = 5,
                },
            .address = {.indentPoints = 2, .indentBlanks = 10, .postalCodePoints = 4, .linePoints = 5},
        },
};

} // namespace

// The table is a namespace-scope constant, so the returned reference stays valid for the whole run
// and every caller sees the same values.
const PreviewProfile &previewProfile()
{
    return Preview;
}

int previewColumnLengthMm(const PaperKindCatalogue &catalogue, const PreviewProfile &profile)
{
    // The default height of row 7 is halved and returned as an int, so any half millimetre is
    // dropped: a height of 183 gives 91.
    return catalogue.row(profile.columnLengthRow).defaultHeightMm / 2;
}

} // namespace layout
