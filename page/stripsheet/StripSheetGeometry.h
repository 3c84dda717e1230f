#pragma once

#include <QString>

#include <array>
#include <optional>

namespace page {

// Where the strips of the three B5 sheet kinds lie on their sheet.

enum class StripSheetKind { Three, Five, Six };

// One sheet kind: its strips, orientation and the places of both halves,
// in millimetres on the sheet.
struct StripSheetRow
{
    // Whose numbers move the strips: the three-strip dialog's own boxes,
    // or the program's printer offsets.
    enum class Correction { OwnBoxes, PrinterOffsets };
    // The band's right edge: the page's height or its width.
    enum class BandRight { PageHeight, PageWidth };

    StripSheetKind kind;
    const char16_t *kindName;
    int strips;
    int orientation; // 1 portrait, 2 landscape
    std::array<double, 6> stripX; // the first `strips` are used
    double headingY;
    double nameY;
    double sheetWidthMm;
    double sheetHeightMm;
    Correction correction;
    BandRight bandRight;

    QString kindText() const { return QString::fromUtf16(kindName); }
};

const StripSheetRow &stripSheetRow(StripSheetKind kind);

// The sheet kind of a paper kind's name ("短冊Ｂ５／５Ｐ"); none for others.
std::optional<StripSheetKind> stripSheetKindOf(const QString &kindName);

} // namespace page
