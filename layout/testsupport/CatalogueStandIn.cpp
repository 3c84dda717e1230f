/*
 * Holds a fixed table of paper kinds, each with a default size and four heading sizes, and answers
 * lookups on it. It returns the rows as they are, a heading-size column padded to 101 entries, and
 * the row index of a name found by exact match.
 */
#include "layout/testsupport/CatalogueStandIn.h"

#include <array>

namespace {

constexpr CatalogueRow Rows[] = {
    {u"Ａ４　テスト用", 210, 297, {88, 52, 48, 40}},
    {u"短冊小　　　　", 46, 192, {90, 56, 52, 40}},
    {u"短冊（小）　　", 46, 211, {90, 56, 52, 40}},
    {u"短冊（大）　　", 60, 265, {100, 62, 58, 46}},
    {u"短冊（特大）　", 85, 364, {140, 120, 100, 70}},
    {u"熨斗袋　　　　", 106, 190, {88, 52, 46, 36}},
    {u"Ａ６判　縦　　", 105, 148, {72, 46, 38, 30}},
    {u"Ｂ６判　縦　　", 129, 182, {86, 52, 46, 36}},
    {u"Ａ５判　縦　　", 148, 210, {88, 52, 48, 40}},
    {u"Ｂ５判　縦　　", 182, 257, {110, 68, 60, 48}},
    {u"Ａ４判　縦　　", 210, 297, {116, 70, 66, 52}},
    {u"Ｂ４判　縦　　", 257, 364, {116, 70, 66, 52}},
    {u"Ａ３判　縦　　", 297, 420, {116, 70, 66, 52}},
    {u"短冊Ｂ５／５Ｐ", 50, 160, {72, 46, 38, 30}},
    {u"短冊Ｂ５／６Ｐ", 39, 155, {72, 46, 38, 30}},
    {u"短冊Ｂ５／３Ｐ", 60, 257, {110, 68, 60, 48}},
    {u"短冊（特殊）　", 60, 300, {116, 80, 76, 52}},
};

constexpr std::array<HeadingSizeRow, 101> headingColumn()
{
    std::array<HeadingSizeRow, 101> column{};
    // Entries past the table stay value-initialised, so every size in them is 0.
    for (std::size_t i = 0; i < std::size(Rows); ++i)
        column[i] = Rows[i].headingSizes;
    return column;
}

constexpr std::array<HeadingSizeRow, 101> HeadingColumn = headingColumn();

} // namespace

std::span<const CatalogueRow> catalogueRows()
{
    return Rows;
}

std::span<const HeadingSizeRow> catalogueHeadingSizes()
{
    return HeadingColumn;
}

int catalogueRowOf(const QString &kindName)
{
    // This is a linear search in which the first match wins. A name that is not in the table
    // yields -1.
    for (std::size_t i = 0; i < std::size(Rows); ++i) {
        if (kindName == QString::fromUtf16(Rows[i].kindName))
            return static_cast<int>(i);
    }
    return -1;
}
