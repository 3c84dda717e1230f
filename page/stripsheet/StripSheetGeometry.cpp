/*
 * Holds one constant row for each B5 strip sheet kind, giving where its strips, heading and name
 * lie in millimetres, and looks a row up either by the kind or by the paper kind name. The sheet
 * printer reads every placement it uses from the row it gets here.
 */
#include "page/stripsheet/StripSheetGeometry.h"

#include "platform/printing/PaperSizes.h"

namespace printing = platform::printing;

namespace page {

namespace {

using Row = StripSheetRow;

// B5 is 182 × 257 mm; the five- and six-strip sheets lie on their side.
constexpr std::array<Row, 3> Rows = {{
    {StripSheetKind::Three,
     u"短冊Ｂ５／３Ｐ",
     3,
     printing::Orientation::Portrait,
     {3, 64, 125},
     3,
     131.5,
     182,
     257,
     Row::Correction::OwnBoxes,
     Row::BandRight::PageHeight},
    {StripSheetKind::Five,
     u"短冊Ｂ５／５Ｐ",
     5,
     printing::Orientation::Landscape,
     {2, 52, 102, 152, 202},
     11,
     91,
     257,
     182,
     Row::Correction::PrinterOffsets,
     Row::BandRight::PageWidth},
    {StripSheetKind::Six,
     u"短冊Ｂ５／６Ｐ",
     6,
     printing::Orientation::Landscape,
     {13, 52, 91, 130, 169, 208},
     11,
     91,
     257,
     182,
     Row::Correction::PrinterOffsets,
     Row::BandRight::PageWidth},
}};

} // namespace

const StripSheetRow &stripSheetRow(StripSheetKind kind)
{
    // The enum's value is the index, so the rows must stay in the order Three, Five, Six; a new
    // kind needs its row at the matching place.
    return Rows[static_cast<size_t>(kind)];
}

std::optional<StripSheetKind> stripSheetKindOf(const QString &kindName)
{
    // A linear scan of the three rows, where the first row whose name equals kindName wins.
    for (const Row &row : Rows) {
        // The comparison is an exact QString match, so half-width or differently spaced names find
        // no kind.
        if (row.kindText() == kindName)
            return row.kind;
    }
    return std::nullopt;
}

} // namespace page
