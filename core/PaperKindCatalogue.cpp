#include "core/PaperKindCatalogue.h"

#include "core/AsciiBlanks.h"
#include "core/LargestPaper.h"
#include "core/TableIndex.h"

#include <algorithm>
#include <iterator>

namespace core {

namespace {

struct KindRow
{
    const char16_t *kindName;
    const char16_t *sizeText; // without its trailing ASCII blanks
    int displayLength;        // the size text is padded with ASCII blanks up to this
    int16_t widthMm;
    int16_t heightMm;
    std::array<int16_t, 4> headingSizeByLength;
    int16_t headingShiftLimit;
    int16_t nameShiftLimit;
    PrintRoute route = PrintRoute::Halves;
};

// Row 1 lists 45 mm but takes 46 mm as its default width, and row 15 lets
// the name move up only 3 steps: both are the values the program has always
// used, so registered sizes keep printing where they did.
// Rows 3 and 4 end their size text with a full-width space and are one
// character shorter; row 0 names no size, only the full-width space.
constexpr KindRow BuiltInKinds[] = {
    {u"Ａ４　テスト用", u"　", 32, 210, 297, {88, 52, 48, 40}, 7, 26},
    {u"短冊小　　　　", u"　 45×192㎜", 40, 46, 192, {90, 56, 52, 40}, 6, 16},
    {u"短冊（小）　　", u"　 46×211㎜", 40, 46, 211, {90, 56, 52, 40}, 9, 16},
    {u"短冊（大）　　", u"　 60×265㎜　", 39, 60, 265, {100, 62, 58, 46}, 14, 22},
    {u"短冊（特大）　", u"　 85×364㎜　", 39, 85, 364, {140, 120, 100, 70}, 10, 25},
    {u"熨斗袋　　　　", u"　106×190㎜", 40, 106, 190, {88, 52, 46, 36}, 6, 24},
    {u"Ａ６判　縦　　", u"　105×148㎜", 40, 105, 148, {72, 46, 38, 30}, 4, 18},
    {u"Ｂ６判　縦　　", u"　129×182㎜", 40, 129, 182, {86, 52, 46, 36}, 4, 24},
    {u"Ａ５判　縦　　", u"　148×210㎜", 40, 148, 210, {88, 52, 48, 40}, 7, 26},
    {u"Ｂ５判　縦　　", u"　182×257㎜", 40, 182, 257, {110, 68, 60, 48}, 8, 28},
    {u"Ａ４判　縦　　", u"　210×297㎜", 40, 210, 297, {116, 70, 66, 52}, 8, 28},
    {u"Ｂ４判　縦　　", u"　257×364㎜", 40, 257, 364, {116, 70, 66, 52}, 8, 28},
    {u"Ａ３判　縦　　", u"　297×420㎜", 40, 297, 420, {116, 70, 66, 52}, 8, 28},
    {u"短冊Ｂ５／５Ｐ", u"　 50×160㎜ * 5p", 40, 50, 160, {72, 46, 38, 30}, 4, 18, PrintRoute::StripSheet},
    {u"短冊Ｂ５／６Ｐ", u"　 39×155㎜ * 6p", 40, 39, 155, {72, 46, 38, 30}, 4, 18, PrintRoute::StripSheet},
    {u"短冊Ｂ５／３Ｐ", u"　 60×257㎜ * 3p", 40, 60, 257, {110, 68, 60, 48}, 4, 3, PrintRoute::StripSheet},
    {u"短冊（特殊）　", u"　 60×300㎜", 40, 60, 300, {116, 80, 76, 52}, 8, 20, PrintRoute::SpecialStrip},
};
static_assert(std::size(BuiltInKinds) == PaperKindLastIndex + 1);
// A size is registered from its kind's own, and none beyond the largest
// paper is accepted: a larger kind could never be chosen.
static_assert(std::all_of(std::begin(BuiltInKinds), std::end(BuiltInKinds),
                          [](const KindRow &kind) { return fitsLargestPaper(kind.widthMm, kind.heightMm); }));

PaperKind makeRow(const KindRow &source)
{
    PaperKind kind;
    kind.displayText = QString::fromUtf16(source.kindName) + QString::fromUtf16(source.sizeText);
    kind.displayText = kind.displayText.leftJustified(source.displayLength, u' ');
    kind.defaultWidthMm = source.widthMm;
    kind.defaultHeightMm = source.heightMm;
    kind.headingSizeByLength = source.headingSizeByLength;
    kind.headingShiftLimit = source.headingShiftLimit;
    kind.nameShiftLimit = source.nameShiftLimit;
    kind.route = source.route;
    return kind;
}

} // namespace

const PaperKind &PaperKindCatalogue::row(int index) const
{
    static const PaperKind absent;
    TableIndex::check(index, 0, Capacity);
    return index == Capacity ? absent : m_rows[index];
}

void buildPaperKindCatalogue(PaperKindCatalogue &catalogue)
{
    for (int index = 0; index <= PaperKindLastIndex; ++index)
        catalogue.m_rows[index] = makeRow(BuiltInKinds[index]);
}

int findPaperKind(const PaperKindCatalogue &catalogue, const QString &wantedKindName, int firstRow,
                  int lastRow)
{
    const QString wanted = AsciiBlanks::trimmedRight(wantedKindName);
    int index = firstRow;
    for (; index <= lastRow; ++index) {
        TableIndex::check(index, 0, PaperKindCatalogue::Capacity - 1);
        const PaperKind &kind = catalogue.row(index);
        if (!kind.isEmpty() && AsciiBlanks::trimmedRight(kind.kindName()) == wanted)
            break;
    }
    return index;
}

PrintRoute printRouteOf(const PaperKindCatalogue &catalogue, const QString &kindName)
{
    const int index = findPaperKind(catalogue, kindName, 0, PaperKindLastIndex);
    return index > PaperKindLastIndex ? PrintRoute::Halves : catalogue.row(index).route;
}

} // namespace core
