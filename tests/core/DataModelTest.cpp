/*
 * Tests the core data tables: the paper-kind catalogue that buildPaperKindCatalogue fills, lookups
 * by kind name and by size name, the print route of each kind, the registered-size table and
 * inscription list with their capacities, and the defaults of a fresh ProgramState. Each table
 * reads past its last row as an error of type VbNumbers::VbError. A lookup that finds nothing
 * returns the index one past the range it searched, and the tests check that this index reads as
 * an empty entry, never as leftover data.
 */
#include "core/InscriptionList.h"
#include "core/PaperKindCatalogue.h"
#include "core/ProgramState.h"
#include "core/RegisteredSizeTable.h"
#include "platform/base/VbNumbers.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using platform::VbNumbers;

using namespace core;

namespace {

// One expected catalogue row as the tests compare it: its kind name and size text, the full length
// of its display text after padding, its default size in millimetres, its heading sizes and its
// two shift limits.
struct ExpectedKind
{
    int row;
    const char16_t *kindName;
    const char16_t *sizeText; // without the trailing ASCII blanks
    // Total display text length including the ASCII blank padding. For row 1 the kind name (7) and
    // size text (9) make 16 characters, and 24 blanks bring it to 40.
    int length;
    int16_t width, height;
    std::array<int16_t, 4> headingSizes;
    int16_t headingShiftLimit, nameShiftLimit;
};

// The built-in kinds as users know them from the paper-kind list.
const ExpectedKind Catalogue[] = {
    {0, u"Ａ４　テスト用", u"　", 32, 210, 297, {88, 52, 48, 40}, 7, 26},
    {1, u"短冊小　　　　", u"　 45×192㎜", 40, 46, 192, {90, 56, 52, 40}, 6, 16},
    {2, u"短冊（小）　　", u"　 46×211㎜", 40, 46, 211, {90, 56, 52, 40}, 9, 16},
    {3, u"短冊（大）　　", u"　 60×265㎜　", 39, 60, 265, {100, 62, 58, 46}, 14, 22},
    {4, u"短冊（特大）　", u"　 85×364㎜　", 39, 85, 364, {140, 120, 100, 70}, 10, 25},
    {5, u"熨斗袋　　　　", u"　106×190㎜", 40, 106, 190, {88, 52, 46, 36}, 6, 24},
    {6, u"Ａ６判　縦　　", u"　105×148㎜", 40, 105, 148, {72, 46, 38, 30}, 4, 18},
    {7, u"Ｂ６判　縦　　", u"　129×182㎜", 40, 129, 182, {86, 52, 46, 36}, 4, 24},
    {8, u"Ａ５判　縦　　", u"　148×210㎜", 40, 148, 210, {88, 52, 48, 40}, 7, 26},
    {9, u"Ｂ５判　縦　　", u"　182×257㎜", 40, 182, 257, {110, 68, 60, 48}, 8, 28},
    {10, u"Ａ４判　縦　　", u"　210×297㎜", 40, 210, 297, {116, 70, 66, 52}, 8, 28},
    {11, u"Ｂ４判　縦　　", u"　257×364㎜", 40, 257, 364, {116, 70, 66, 52}, 8, 28},
    {12, u"Ａ３判　縦　　", u"　297×420㎜", 40, 297, 420, {116, 70, 66, 52}, 8, 28},
    {13, u"短冊Ｂ５／５Ｐ", u"　 50×160㎜ * 5p", 40, 50, 160, {72, 46, 38, 30}, 4, 18},
    {14, u"短冊Ｂ５／６Ｐ", u"　 39×155㎜ * 6p", 40, 39, 155, {72, 46, 38, 30}, 4, 18},
    {15, u"短冊Ｂ５／３Ｐ", u"　 60×257㎜ * 3p", 40, 60, 257, {110, 68, 60, 48}, 4, 3},
    {16, u"短冊（特殊）　", u"　 60×300㎜", 40, 60, 300, {116, 80, 76, 52}, 8, 20},
};

// A default catalogue holds only empty rows, so every test builds one before reading kinds from
// it.
PaperKindCatalogue builtCatalogue()
{
    PaperKindCatalogue catalogue;
    buildPaperKindCatalogue(catalogue);
    return catalogue;
}

} // namespace

TEST(PaperKindCatalogue, HoldsTheBuiltInKinds)
{
    const PaperKindCatalogue catalogue = builtCatalogue();
    // A new kind is listed here too.
    ASSERT_EQ(std::size(Catalogue), size_t(PaperKindLastIndex + 1));
    for (const ExpectedKind &e : Catalogue) {
        SCOPED_TRACE(e.row);
        const PaperKind &kind = catalogue.row(e.row);
        // The visible text is the kind name followed by the size text. The rest of displayText, up
        // to the expected length, must be ASCII blanks.
        const QString shown = QString::fromUtf16(e.kindName) + QString::fromUtf16(e.sizeText);
        // Padding checked character by character: ASCII blanks only, up to the length.
        ASSERT_EQ(kind.displayText.size(), e.length);
        EXPECT_EQ(kind.displayText.left(shown.size()), shown);
        for (qsizetype i = shown.size(); i < kind.displayText.size(); ++i)
            EXPECT_EQ(kind.displayText.at(i), QChar(u' ')) << "at " << i;
        EXPECT_EQ(kind.kindName(), QString::fromUtf16(e.kindName));
        EXPECT_EQ(kind.defaultWidthMm, e.width);
        EXPECT_EQ(kind.defaultHeightMm, e.height);
        EXPECT_EQ(kind.headingSizeByLength, e.headingSizes);
        EXPECT_EQ(kind.headingShiftLimit, e.headingShiftLimit);
        EXPECT_EQ(kind.nameShiftLimit, e.nameShiftLimit);
    }
    // Written out in full for one row: 16 visible characters and 24 blanks make the 40 expected
    // for row 1. Row 0 has 8 visible characters plus 24 blanks, which gives 32.
    EXPECT_EQ(catalogue.row(1).displayText, QStringLiteral("短冊小　　　　　 45×192㎜") + QString(24, u' '));
    EXPECT_EQ(catalogue.row(0).displayText, QStringLiteral("Ａ４　テスト用　") + QString(24, u' '));
    // Every row past the last kind stays empty, limits 0.
    for (int row = PaperKindLastIndex + 1; row <= PaperKindCatalogue::Capacity; ++row)
        EXPECT_EQ(catalogue.row(row), PaperKind{}) << row;
}

// Valid rows run from 0 to Capacity inclusive, so -1 and Capacity + 1 throw.
TEST(PaperKindCatalogue, RowsOutsideTheTableAreErrors)
{
    const PaperKindCatalogue catalogue = builtCatalogue();
    EXPECT_THROW(catalogue.row(-1), VbNumbers::VbError);
    EXPECT_THROW(catalogue.row(PaperKindCatalogue::Capacity + 1), VbNumbers::VbError);
    // A walk whose last row is Capacity throws rather than returning Capacity + 1 for a miss.
    EXPECT_THROW(findPaperKind(catalogue, QStringLiteral("x"), 0, PaperKindCatalogue::Capacity),
                 VbNumbers::VbError);
    // Before the catalogue is built nothing is found.
    EXPECT_EQ(findPaperKind(PaperKindCatalogue{}, QStringLiteral("熨斗袋　　　　"), 0, PaperKindLastIndex),
              PaperKindLastIndex + 1);
}

// Only trailing ASCII blanks of the wanted name are ignored. Ideographic spaces (U+3000) and
// leading blanks must match exactly.
TEST(FindPaperKind, MatchesTheKindNameWithTrailingAsciiBlanksRemoved)
{
    const PaperKindCatalogue catalogue = builtCatalogue();
    // The walk over the built-in kinds, as the program makes it.
    constexpr int Last = PaperKindLastIndex;
    const struct
    {
        const char16_t *wanted;
        int first, last, expected;
    } cases[] = {
        {u"熨斗袋　　　　", 0, Last, 5},
        {u"熨斗袋　　　　  ", 0, Last, 5},     // trailing ASCII blanks
        {u"熨斗袋　　　", 0, Last, Last + 1},  // one U+3000 short
        {u" 熨斗袋　　　　", 0, Last, Last + 1}, // a leading blank is kept
        {u"短冊シートＢ５", 0, Last, Last + 1}, // an old kind name no row carries
        {u"短冊Ｂ５／５Ｐ", 0, Last, 13},
        {u"Ａ４　テスト用", 0, Last, 0},
        {u"Ａ４　テスト用", 1, Last, Last + 1}, // the settings dialog's walk skips row 0
        {u"無い種類　　　", 1, 56, 57},      // its limit walk: row 57 is empty
        {u"", 0, 100, 101},                 // empty rows never match
    };
    for (const auto &c : cases) {
        const QString wanted = QString::fromUtf16(c.wanted);
        // A miss returns last + 1. For example, the walk over rows 1 to 56 returns 57, and the
        // walk over rows 0 to 100 returns 101.
        const int row = findPaperKind(catalogue, wanted, c.first, c.last);
        EXPECT_EQ(row, c.expected) << wanted.toStdString();
        // Any index past the built kinds, whether a miss or not, must read as an empty row with a
        // name shift limit of 0.
        if (row > PaperKindLastIndex) {
            EXPECT_TRUE(catalogue.row(row).isEmpty());
            EXPECT_EQ(catalogue.row(row).nameShiftLimit, 0);
        }
    }
}

// The B5 sheets print through their own dialogs and the special strip
// splits its paper 0.4 to 0.6; every other kind prints as two halves.
TEST(PrintRouteOf, GivesEachKindItsRoute)
{
    const PaperKindCatalogue catalogue = builtCatalogue();
    const struct
    {
        const char16_t *kindName;
        PrintRoute route;
    } cases[] = {
        {u"短冊Ｂ５／５Ｐ", PrintRoute::StripSheet},
        {u"短冊Ｂ５／６Ｐ", PrintRoute::StripSheet},
        {u"短冊Ｂ５／３Ｐ  ", PrintRoute::StripSheet}, // trailing ASCII blanks, as the size table may hold them
        {u"短冊（特殊）　", PrintRoute::SpecialStrip},
        {u"短冊（特殊）", PrintRoute::Halves},         // one U+3000 short: no such kind
        {u"短冊（大）　　", PrintRoute::Halves},
        {u"Ａ４　テスト用", PrintRoute::Halves},
        {u"", PrintRoute::Halves},
    };
    // Names are matched in the same way as in findPaperKind: trailing ASCII blanks are ignored,
    // but a missing U+3000 makes the name unknown, and an unknown name falls back to Halves.
    for (const auto &c : cases) {
        const QString kindName = QString::fromUtf16(c.kindName);
        EXPECT_EQ(printRouteOf(catalogue, kindName), c.route) << kindName.toStdString();
    }
    // Rows 13 to 15 are strip sheets and row 16 is the special strip. That makes 4 rows whose
    // route is not Halves.
    int routed = 0;
    for (int row = 0; row <= PaperKindLastIndex; ++row)
        routed += catalogue.row(row).route != PrintRoute::Halves;
    EXPECT_EQ(routed, 4);
}

TEST(RegisteredSizeTable, FindsSizesByTrimmedOrExactName)
{
    RegisteredSizeTable table;
    table.append(RegisteredSize::make(QStringLiteral("熨斗袋　　　　"), QStringLiteral("のし"), 0, 0));
    table.append(RegisteredSize::make(QStringLiteral("短冊小　　　　"), QStringLiteral(" 小 "), 45, 190));
    table.append(RegisteredSize::make(QStringLiteral("短冊小　　　　"), QStringLiteral("大　"), 0, 0));
    const struct
    {
        const char16_t *wanted;
        SizeNameMatch match;
        int expected;
    } cases[] = {
        {u"小", SizeNameMatch::Trimmed, 1},
        {u"  小", SizeNameMatch::Trimmed, 1},
        {u"小", SizeNameMatch::Exact, 3},
        {u" 小 ", SizeNameMatch::Exact, 1},
        {u"大", SizeNameMatch::Trimmed, 3},  // U+3000 is part of the name
        {u"大　", SizeNameMatch::Exact, 2},
        {u"無い", SizeNameMatch::Trimmed, 3},
    };
    for (const auto &c : cases) {
        // Each case is checked under every name style, and the expected index is the same for all
        // of them.
        for (int style = 0; style < NameStyleCount; ++style) {
            EXPECT_EQ(findRegisteredSize(table, QString::fromUtf16(c.wanted), style, c.match), c.expected)
                << QString::fromUtf16(c.wanted).toStdString() << " style " << style;
        }
    }
    // A style equal to NameStyleCount is out of range and throws.
    EXPECT_THROW(findRegisteredSize(table, QStringLiteral("小"), NameStyleCount, SizeNameMatch::Exact),
                 VbNumbers::VbError);
}

TEST(RegisteredSizeTable, AMissReadsAsAnAbsentEntryNeverLeftoverData)
{
    RegisteredSizeTable table;
    // Each entry's name and its JointNames down shift both carry its index i, so the shift after
    // removal shows which entry moved where.
    for (int i = 0; i < RegisteredSizeTable::Capacity; ++i) {
        RegisteredSize size = RegisteredSize::make(QStringLiteral("短冊小　　　　"), QString::number(i), 0, 0);
        size.style(NameStyle::JointNames).nameDownShift = static_cast<int16_t>(i);
        ASSERT_TRUE(table.append(size));
    }
    EXPECT_TRUE(table.isFull());
    EXPECT_FALSE(table.append(RegisteredSize::make(QStringLiteral("熨斗袋　　　　"), "102", 0, 0)));
    // After Capacity appends the count is 101. The refused append does not add an entry.
    EXPECT_EQ(table.count(), 101);

    // A full table: a miss names index 101, which holds no entry.
    const int miss = findRegisteredSize(table, QStringLiteral("102"), 0, SizeNameMatch::Trimmed);
    // On a full table the miss index 101 equals the count. entryOrAbsent reads that index as a
    // default entry, whereas at() throws for it.
    EXPECT_EQ(miss, 101);
    EXPECT_EQ(table.entryOrAbsent(miss), RegisteredSize{});
    EXPECT_THROW(table.at(miss), VbNumbers::VbError);
    EXPECT_THROW(table.entryOrAbsent(miss + 1), VbNumbers::VbError);
    EXPECT_THROW(table.at(-1), VbNumbers::VbError);

    // A deletion moves the later entries down and leaves nothing readable behind.
    table.removeAt(0);
    EXPECT_EQ(table.count(), 100);
    EXPECT_EQ(table.at(0).style(0).sizeName, QStringLiteral("1"));
    EXPECT_EQ(table.at(99).style(NameStyle::JointNames).nameDownShift, 100);
    EXPECT_EQ(table.entryOrAbsent(100), RegisteredSize{});
    EXPECT_EQ(findRegisteredSize(table, QStringLiteral("100"), 2, SizeNameMatch::Exact), 99);
    // "0" was removed, so the lookup misses and returns the new count, 100.
    EXPECT_EQ(findRegisteredSize(table, QStringLiteral("0"), 2, SizeNameMatch::Exact), 100);
}

TEST(InscriptionList, HoldsAtMost201AndReadsMissesAsEmpty)
{
    InscriptionList list;
    for (int i = 0; i < InscriptionList::Capacity; ++i)
        ASSERT_TRUE(list.append(QString::number(i)));
    EXPECT_FALSE(list.append(QStringLiteral("御祝")));
    EXPECT_EQ(list.count(), 201);
    // Removing index 1 shifts "2" into its place and drops the count to 200, so index 200 is now a
    // miss that reads as empty.
    list.removeAt(1);
    EXPECT_EQ(list.at(1), QStringLiteral("2"));
    EXPECT_EQ(list.entryOrAbsent(200), QString());
    EXPECT_THROW(list.at(200), VbNumbers::VbError);
    EXPECT_THROW(list.entryOrAbsent(202), VbNumbers::VbError);
}

TEST(ProgramState, StartsWithTheProgramWideDefaults)
{
    const ProgramState state;
    EXPECT_EQ(state.sizes.count(), 0);
    EXPECT_EQ(state.inscriptions.count(), 0);
    EXPECT_TRUE(state.catalogue.row(0).isEmpty());
    // 0xC0C0C0 is the grey that SettingsTest expects as the text "12632256" on a first run.
    EXPECT_EQ(state.grayInkColor, 0xC0C0C0u);
    EXPECT_EQ(CommonTexts::SpacerFontName, QStringLiteral("ＭＳ 明朝"));
    EXPECT_TRUE(state.companyPrintSetA && state.companyPrintSetB);
    EXPECT_EQ(state.printerOffsetXMm, 0);
    EXPECT_TRUE(state.vozovevFileFolder.isEmpty() && state.savedPrinterName.isEmpty());
    EXPECT_EQ(ProgramState::ApplicationTitle, QStringLiteral("Hoshifude Brushworks"));
}
