#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace core {

// How a page of a paper kind goes to the printer.
enum class PrintRoute {
    Halves,       // the page of two halves, each half the paper's height
    SpecialStrip, // the page of two halves, the name half from 0.4 of the height
    StripSheet,   // several strips on a B5 sheet, through the sheet's own dialog
};

// One row of the built-in catalogue of paper kinds.
struct PaperKind
{
    // The seven-character kindName followed by the size text, as listed.
    QString displayText;
    int16_t defaultWidthMm = 0;
    int16_t defaultHeightMm = 0;
    // Heading font size in points for a heading of 1, 2, 3, and 4 or more characters.
    std::array<int16_t, 4> headingSizeByLength{};
    // How far the settings dialog lets the heading and the name move up, in steps.
    int16_t headingShiftLimit = 0;
    int16_t nameShiftLimit = 0;
    PrintRoute route = PrintRoute::Halves;

    // The first seven characters of displayText.
    QString kindName() const { return displayText.left(KindNameLength); }
    bool isEmpty() const { return displayText.isEmpty(); }

    static constexpr int KindNameLength = 7;

    friend bool operator==(const PaperKind &, const PaperKind &) = default;
};

// The highest catalogue row that lists and searches walk.
constexpr int PaperKindLastIndex = 16;

// Room for 101 rows; rows 0 to PaperKindLastIndex are filled once at
// start-up, the rest stay empty. Read-only once built.
class PaperKindCatalogue
{
public:
    static constexpr int Capacity = 101;

    // Row 0..100. Capacity itself (the result of a walk over the whole table
    // that found nothing) gives an empty row; any other index is an error.
    const PaperKind &row(int index) const;

private:
    friend void buildPaperKindCatalogue(PaperKindCatalogue &catalogue);

    std::array<PaperKind, Capacity> m_rows;
};

// Fills rows 0 to PaperKindLastIndex with the built-in kinds.
void buildPaperKindCatalogue(PaperKindCatalogue &catalogue);

// The first row from firstRow to lastRow whose displayText is not empty and
// whose first seven characters equal the wanted kindName, trailing ASCII
// blanks removed on both sides (U+3000 is kept, the comparison is exact).
// No match gives lastRow + 1. A walk that would leave the table is an error.
int findPaperKind(const PaperKindCatalogue &catalogue, const QString &wantedKindName, int firstRow,
                  int lastRow);

// The print route of the kind of that name, found as FindPaperKind finds it
// over the built-in rows; a name the catalogue does not list prints as halves.
PrintRoute printRouteOf(const PaperKindCatalogue &catalogue, const QString &kindName);

} // namespace core
