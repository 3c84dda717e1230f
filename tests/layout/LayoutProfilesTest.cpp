/*
 * Checks the per-kind layout tables against the paper-kind catalogue and against expected sizes
 * and blank counts. The catalogue is built once and shared. A kind name is resolved to its
 * KindLayoutEntry and then to its LayoutProfile. Two helpers recompute short-name blanks and
 * joint-name sizes from a profile's fields, so the expected tables are compared with what the
 * profile holds.
 */
#include "LayoutTestRuns.h"

#include "core/PaperKindCatalogue.h"
#include "layout/LayoutEntries.h"
#include "layout/LayoutProfiles.h"

#include <gtest/gtest.h>

#include <map>

using core::buildPaperKindCatalogue;
using core::PaperKindCatalogue;
using core::PaperKindLastIndex;

using namespace layout;

namespace {

const PaperKindCatalogue &builtCatalogue()
{
    // A lambda-initialised function-local static builds the catalogue on first use, and later
    // calls return that same object.
    static const PaperKindCatalogue catalogue = [] {
        PaperKindCatalogue built;
        buildPaperKindCatalogue(built);
        return built;
    }();
    return catalogue;
}

const LayoutProfile &profileOf(const char *kindName)
{
    const KindLayoutEntry *kind = findKindLayoutEntry(builtCatalogue(), QString::fromUtf8(kindName));
    // An unknown kind throws std::invalid_argument with the kind as its message, which fails the
    // calling test instead of dereferencing null.
    if (!kind)
        throw std::invalid_argument(kindName);
    return layoutProfile(kind->profile);
}

// The blanks that the short-name levels add up to for a name of `length`
// characters.
int shortNameBlankTotal(const LayoutProfile &profile, int length)
{
    int total = 0;
    for (const ShortNameBlankStep &step : profile.oneLine.oneLineShortNameBlanks) {
        // An Exactly step counts only at its own length; any other step counts at every length up
        // to its own. All matching steps add up, so one length can collect several.
        const bool meets = step.condition == ShortNameBlankStep::Exactly ? length == step.length
                                                                         : length <= step.length;
        if (meets)
            total += step.count;
    }
    return total;
}

// A joint name's size by its length: the first three sizes take the size
// class's offset.
int jointNameSize(const LayoutProfile &profile, SizeClass sizeClass, int length)
{
    const JointNamesProfile &joint = profile.joint;
    // Offsets are indexed by the size class less one, and at() throws for a class outside the
    // table. On the envelope, Larger at length 4 gives 36 against Standard's 32, so those two
    // offsets differ by 4.
    const int offset = joint.jointNameSizeOffsets.at(int(sizeClass) - 1);
    if (length <= 3)
        return offset + joint.jointNameSizes[0];
    if (length <= 5)
        return offset + joint.jointNameSizes[length - 3];
    // From six characters on the class has no effect (ExtraLarge at 6 gives 30, like Standard).
    // Lengths past ten reuse the ten-character size at index 7.
    return joint.jointNameSizes[std::min(length, 10) - 3];
}

} // namespace

TEST(LayoutEntries, EveryCatalogueKindHasItsEntry)
{
    const std::map<QString, LayoutEntry> expected{
        {QStringLiteral("Ａ４　テスト用"), layoutSheetA4},
        {QStringLiteral("短冊小　　　　"), layoutVozovevMini},
        {QStringLiteral("短冊（小）　　"), layoutVozovevSmall},
        {QStringLiteral("短冊（大）　　"), layoutVozovevLarge},
        {QStringLiteral("短冊（特大）　"), layoutVozovevExtraLarge},
        {QStringLiteral("熨斗袋　　　　"), layoutNoshiEnvelope},
        {QStringLiteral("Ａ６判　縦　　"), layoutSheetA6},
        {QStringLiteral("Ｂ６判　縦　　"), layoutSheetB6},
        {QStringLiteral("Ａ５判　縦　　"), layoutSheetA5},
        {QStringLiteral("Ｂ５判　縦　　"), layoutSheetB5},
        {QStringLiteral("Ａ４判　縦　　"), layoutSheetA4},
        {QStringLiteral("Ｂ４判　縦　　"), layoutSheetB4A3},
        {QStringLiteral("Ａ３判　縦　　"), layoutSheetB4A3},
        {QStringLiteral("短冊Ｂ５／５Ｐ"), layoutVozovevB5FiveSix},
        {QStringLiteral("短冊Ｂ５／６Ｐ"), layoutVozovevB5FiveSix},
        {QStringLiteral("短冊Ｂ５／３Ｐ"), layoutVozovevB5Three},
        {QStringLiteral("短冊（特殊）　"), layoutVozovevSpecial},
    };
    // Walks each catalogue row. The kind must be listed, it must resolve to the listed entry, and
    // kindLayoutEntries must hold entries in row order. The size check afterwards rules out
    // entries beyond the catalogue.
    for (int row = 0; row <= PaperKindLastIndex; ++row) {
        const QString kind = builtCatalogue().row(row).kindName();
        ASSERT_TRUE(expected.contains(kind)) << kind.toStdString();
        EXPECT_EQ(findLayoutEntry(builtCatalogue(), kind), expected.at(kind)) << kind.toStdString();
        EXPECT_EQ(kindLayoutEntries()[row].row, row);
    }
    EXPECT_EQ(kindLayoutEntries().size(), expected.size());
}

TEST(LayoutEntries, KindNamesCompareExactly)
{
    // Lookups compare the full padded name. A name without its trailing full-width blanks, with an
    // extra ASCII space, or cut short finds nothing.
    for (const char *other : {"熨斗袋", "熨斗袋　　　　 ", "短冊シートＢ５", "", "Ａ４判　縦"})
        EXPECT_EQ(findLayoutEntry(builtCatalogue(), QString::fromUtf8(other)), nullptr) << other;
    // Before the catalogue is built no kind has an entry, not even "".
    const PaperKindCatalogue empty;
    EXPECT_EQ(findLayoutEntry(empty, QString()), nullptr);
    EXPECT_EQ(findLayoutEntry(empty, QStringLiteral("熨斗袋　　　　")), nullptr);
}

// The short-name blank levels add up to the totals of the layouts' own
// tables, by name length 0 to 10.
TEST(LayoutProfiles, ShortNameBlankTotals)
{
    const struct { const char *kind; int totals[11]; } cases[] = {
        {"熨斗袋　　　　", {6, 9, 6, 6, 3, 3, 3, 3, 0, 0, 0}},
        {"Ｂ６判　縦　　", {7, 9, 7, 5, 2, 2, 2, 2, 0, 0, 0}},
        {"Ａ６判　縦　　", {4, 6, 4, 4, 2, 2, 1, 1, 0, 0, 0}},
        {"Ａ５判　縦　　", {6, 9, 6, 6, 3, 3, 3, 3, 0, 0, 0}},
        {"Ｂ５判　縦　　", {11, 13, 11, 9, 6, 6, 3, 3, 0, 0, 0}},
        {"Ａ４判　縦　　", {11, 13, 11, 9, 6, 6, 3, 3, 0, 0, 0}},
        {"Ｂ４判　縦　　", {12, 15, 12, 9, 6, 6, 3, 3, 0, 0, 0}},
        {"短冊（特殊）　", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        const LayoutProfile &profile = profileOf(c.kind);
        for (int length = 0; length <= 10; ++length)
            EXPECT_EQ(shortNameBlankTotal(profile, length), c.totals[length])
                << c.kind << " length " << length;
    }
}

// Sizes that the layouts' own tables and examples give for joint names.
TEST(LayoutProfiles, JointNameSizes)
{
    using enum SizeClass;
    // Cases past length 5 pin the class-free sizes, and cases at 3 to 5 with another class pin the
    // offsets. For example, A3 ExtraLarge gives 84 at five characters but 50 at six.
    const struct { const char *kind; SizeClass sizeClass; int length; int size; } cases[] = {
        {"熨斗袋　　　　", Standard, 1, 38}, {"熨斗袋　　　　", Standard, 3, 38},
        {"熨斗袋　　　　", Standard, 4, 32}, {"熨斗袋　　　　", Standard, 5, 32},
        {"熨斗袋　　　　", Standard, 6, 30}, {"熨斗袋　　　　", Standard, 7, 27},
        {"熨斗袋　　　　", Standard, 8, 24}, {"熨斗袋　　　　", Standard, 9, 21},
        {"熨斗袋　　　　", Standard, 10, 19},
        {"熨斗袋　　　　", ExtraLarge, 3, 46}, {"熨斗袋　　　　", ExtraLarge, 5, 40},
        {"熨斗袋　　　　", ExtraLarge, 6, 30}, {"熨斗袋　　　　", Smaller, 4, 28},
        {"熨斗袋　　　　", Larger, 3, 42}, {"熨斗袋　　　　", Larger, 4, 36},
        {"熨斗袋　　　　", Larger, 7, 27},
        {"Ｂ６判　縦　　", Larger, 3, 42}, {"Ｂ６判　縦　　", ExtraLarge, 5, 42},
        {"Ｂ６判　縦　　", Smaller, 4, 30}, {"Ｂ６判　縦　　", Standard, 8, 23},
        {"Ａ４判　縦　　", Standard, 3, 62}, {"Ａ４判　縦　　", Standard, 6, 48},
        {"Ａ４判　縦　　", Standard, 10, 28},
        {"Ａ６判　縦　　", Smaller, 3, 28}, {"Ａ６判　縦　　", Smaller, 7, 22},
        {"Ａ３判　縦　　", ExtraLarge, 3, 94}, {"Ａ３判　縦　　", ExtraLarge, 4, 92},
        {"Ａ３判　縦　　", ExtraLarge, 5, 84}, {"Ａ３判　縦　　", ExtraLarge, 6, 50},
    };
    for (const auto &c : cases)
        EXPECT_EQ(jointNameSize(profileOf(c.kind), c.sizeClass, c.length), c.size)
            << c.kind << " class " << int(c.sizeClass) << " length " << c.length;
}

// The B6 sheet's two-line name: measuring size 49, 51, 45, 51 and company
// size 19, 21, 15, 21 by size class; "特大" lays out as "大きめ" everywhere.
TEST(LayoutProfiles, TwoLineNameSizesByClass)
{
    const TwoLineNameProfile &b6 = profileOf("Ｂ６判　縦　　").twoLine;
    const int measure[] = {49, 51, 45, 51};
    const int company[] = {19, 21, 15, 21};
    for (int k = 0; k < 4; ++k) {
        // Measure and company sizes share one offset per class, so each pair differs by the same
        // 30 at every k.
        EXPECT_EQ(b6.twoLineNameSizeOffsets[k] + b6.twoLineMeasureSize, measure[k]) << k;
        EXPECT_EQ(b6.twoLineNameSizeOffsets[k] + b6.twoLineCompanySize, company[k]) << k;
    }
    // Runs over all entries in kindLayoutEntries, so any kind whose fourth offset differs from its
    // second fails.
    for (const KindLayoutEntry &kind : kindLayoutEntries()) {
        const TwoLineNameProfile &twoLine = layoutProfile(kind.profile).twoLine;
        EXPECT_EQ(twoLine.twoLineNameSizeOffsets[3], twoLine.twoLineNameSizeOffsets[1]);
    }
}

// Sheets from A6 up trim full-width blanks and centre names in single
// precision; the envelope, the strips and B6 do neither.
TEST(LayoutProfiles, NameRulesBySheetFamily)
{
    for (const KindLayoutEntry &kind : kindLayoutEntries()) {
        // Relies on ProfileId order: each profile at or after SheetA6 is taken as a sheet and each
        // earlier one is not. A new profile must sit on the matching side of SheetA6.
        const bool sheet = kind.profile >= ProfileId::SheetA6;
        const NameRulesProfile &rules = layoutProfile(kind.profile).rules;
        EXPECT_EQ(rules.nameTrim == LayoutText::BlankTrim::AsciiAndFullWidth, sheet);
        EXPECT_EQ(rules.nameCentring == CentringPrecision::Single, sheet);
    }
    // Spot values of the B5 sheet's one-line long-name sizes.
    EXPECT_EQ(profileOf("Ｂ５判　縦　　").oneLine.oneLineMeasureSizeLong, 26);
    EXPECT_EQ(profileOf("Ｂ５判　縦　　").oneLine.oneLineLongSizeByLength[4], 28);
}
