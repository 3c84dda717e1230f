#include "layout/PreviewProfiles.h"

#include "core/PaperKindCatalogue.h"

using core::PaperKindCatalogue;

namespace layout {

namespace {

// Sizes and offsets in points; lists by length as the profile's fields say.
constexpr PreviewProfile Preview{
    .ColumnLengthRow = 7,
    .heading =
        {
            .SizeOffsets = {0, 1, -2, 2}, .ExtraLargeLongFrom = 5, .ExtraLargeLongOffset = 1,
            // top blanks, spacer lines "98/Me", spacer lines "NT/XP"
            .CountsByLength = {{{10, 6, 5}, {15, 6, 5}, {8, 9, 7}, {8, 10, 8}, {6, 10, 8}}},
            .LargeSpacerCut = 1, .SpacerLinePoints = 2, .BlankPoints = 5,
            .TitleBaseSize = 10, .TitleBlanks = 2, .TitleGapPoints = 2,
            .TwoLineHeadingBaseSize = 14, .TwoLineHeadingBlanks = 4,
            .ColumnShrink = {.fullUpTo = 5, .midUpTo = 8, .midCut = 2, .longCut = 4},
            .PlainInscriptionSize = 24, .InscriptionSizes = {0, 44, 26, 24, 16},
        },
    .name =
        {
            .ObjectPathPoints = 10, .ObjectPathLines = 2, .BlankPoints = 5,
            .oneLine =
                {
                    .ShortInscriptionUpTo = 2, .LargerOffsets = {8, 8, 8, 8, 8, 6, 8},
                    .LargerOffsetLongInscription = 4, .SmallerOffset = -4,
                    .ExtraLargeOffsets = {10, 10, 10, 10, 8, 6, 10},
                    .SpacerLinesWin9x = {9, 9, 10, 10, 10, 11, 11, 12}, .NtSpacerCut = 2,
                    .FuriganaSpacerCutWin9x = 4, .FuriganaSpacerCutNt = 3, .LargeSpacerCut = 1,
                    .LeastSpacerLines = 1, .SpacerLinePoints = 2, .FuriganaPoints = 8, .FuriganaBlanks = 5,
                    .TopBlanks = {6, 9, 6, 6, 3, 3, 3, 3, 0},
                    .SizesWithOffset = {0, 46, 44, 44, 40, 36}, .LongSizes = {32, 28, 26, 24, 22},
                    .SpacedFrom = 3, .SpacedUpTo = 4, .InnerBlankPoints = 3,
                },
            .twoLine =
                {
                    .SizeOffsets = {0, 2, -2, 2}, .SpacerLinesWin9x = 5, .SpacerLinesNt = 4,
                    .LargeSpacerCut = 1, .SpacerLinePoints = 4, .TopBlanks = 5,
                    .CompanyBaseSize = 10, .CompanyLongFrom = 11, .CompanyLongSizes = {10, 9, 8, 7},
                    .IndentBlanks = 2, .TitlePoints = 5, .NameCharacterPoints = 11, .Gaps = {0, 0, 1, 2, 3, 3},
                },
            .joint =
                {
                    .TopBlanks = 8, .SizeOffsets = {0, 2, -2, 4},
                    .SpacerLinesWin9x = 3, .SpacerLinesNt = 2, .LargeSpacerCut = 1, .SpacerLinePoints = 4,
                    .Sizes = {19, 19, 19, 19, 16, 16, 12, 10, 9, 8, 7}, .SizesWithOffsetUpTo = 5,
                },
            .address = {.IndentPoints = 2, .IndentBlanks = 10, .PostalCodePoints = 4, .LinePoints = 5},
        },
};

} // namespace

const PreviewProfile &previewProfile()
{
    return Preview;
}

int previewColumnLengthMm(const PaperKindCatalogue &catalogue, const PreviewProfile &profile)
{
    return catalogue.row(profile.ColumnLengthRow).DefaultHeightMm / 2;
}

} // namespace layout
