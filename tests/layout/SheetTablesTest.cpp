/*
 * Reads the sheet layouts' constant tables back from composed jobs: each probe builds a LayoutRig
 * for one paper kind, composes it and pulls a point size, blank count or break count out of the
 * recorded runs of a half. A TableRow pairs a probe with five expected values in SheetKinds order,
 * and expectTable calls the probe once per kind. indexOf finds a run by its leading text; sizeOf
 * and blanksBefore read that run or the run before it. Size-class offsets are the difference
 * between two separate compositions, one with the class and one Standard. Each probe call composes
 * a fresh rig, so no row depends on another.
 */
#include "LayoutTestRuns.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

using namespace layout;

using namespace testsupport;

// The constant tables of the sheet layouts, one column per layout in the
// order A6, A5, B5, A4, B4/A3, each value read back from what a composed
// job writes: a row's probe composes the job that shows its constant.

namespace {

// The five kinds in the order of every TableRow's values; the Ｂ４ entry stands for the shared B4/A3
// column.
const QString SheetKinds[] = {
    QStringLiteral("Ａ６判　縦　　"), QStringLiteral("Ａ５判　縦　　"), QStringLiteral("Ｂ５判　縦　　"),
    QStringLiteral("Ａ４判　縦　　"), QStringLiteral("Ｂ４判　縦　　"),
};

// field labels failure messages, probe composes a job for one kind and returns the value read
// back, and values holds one expectation per SheetKinds entry.
struct TableRow
{
    const char *field;
    std::function<double(const QString &kind)> probe;
    std::array<double, 5> values;
};

// EXPECT rather than ASSERT, so every mismatching kind of every row is reported; each probe call
// composes its own job.
void expectTable(const std::vector<TableRow> &rows)
{
    for (const TableRow &row : rows) {
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(row.probe(SheetKinds[k]), row.values[k])
                << row.field << " on " << SheetKinds[k].toStdString();
    }
}

LayoutRig composed(const QString &kind, const std::function<void(LayoutRig &)> &arrange)
{
    LayoutRig rig(kind);
    arrange(rig);
    const LayoutOutcome outcome = rig.compose();
    // A failed composition is only recorded, so the rig is still returned and the lookups that
    // follow fail through indexOf's −1 path instead.
    EXPECT_TRUE(outcome.composed) << outcome.failure.value_or(QString()).toStdString();
    return rig;
}

// The first run whose text starts with `text`.
qsizetype indexOf(const QList<RecordedRun> &runs, const QString &text)
{
    for (qsizetype i = 0; i < runs.size(); ++i) {
        if (runs.at(i).text.startsWith(text))
            return i;
    }
    // No matching run records a failure and returns −1, which every caller checks before indexing.
    ADD_FAILURE() << "no run starts with " << text.toStdString();
    return -1;
}

double sizeOf(const QList<RecordedRun> &runs, const QString &text)
{
    const qsizetype i = indexOf(runs, text);
    // −1 marks a missing run; no real point size is negative, so the expectation fails visibly.
    return i < 0 ? -1 : runs.at(i).sizePt;
}

// The half-width blanks in the run just before the one that starts with
// `text`; 0 when that run holds anything else.
double blanksBefore(const QList<RecordedRun> &runs, const QString &text)
{
    const qsizetype i = indexOf(runs, text);
    // Covers both a missing run (−1) and a match at index 0 with no run before it.
    if (i < 1)
        return 0;
    const QString before = runs.at(i - 1).text;
    // The count of ' ' equals the length only when the run is all half-width blanks: "␣␣␣␣" gives
    // 4, a break run gives 0, and an empty run gives 0 either way.
    return before.count(u' ') == before.size() ? before.size() : 0;
}

// Headings

HeadingColumn heading(const QString &kind, const char *inscription, SizeClass sizeClass)
{
    LayoutRig rig = composed(kind, [&](LayoutRig &r) {
        // With the name style cleared only the heading half is composed.
        r.inputs.nameStyle.clear();
        r.inputs.inscription = QString::fromUtf8(inscription);
        r.inputs.headingSizeClass = sizeClass;
    });
    // headingColumn supplies the inscription column's size and its count of top blanks.
    return headingColumn(rig.headingHalf.runs());
}

double headingOffset(const QString &kind, const char *inscription, SizeClass sizeClass)
{
    // Two compositions; on A6 "寿" is 72 pt at Standard and 74 at Larger, so the offset is 2.
    return heading(kind, inscription, sizeClass).size - heading(kind, inscription, SizeClass::Standard).size;
}

LayoutRig twoLineHeading(const QString &kind)
{
    return composed(kind, [](LayoutRig &r) {
        r.inputs.nameStyle.clear();
        r.inputs.headingOptions.headingRight = QStringLiteral("御結婚");
        r.inputs.headingOptions.headingLeft = QStringLiteral("御祝");
    });
}

LayoutRig title(const QString &kind)
{
    return composed(kind, [](LayoutRig &r) {
        r.inputs.nameStyle.clear();
        r.inputs.headingOptions.titleRight = QStringLiteral("株式会社");
    });
}

// One-line names

LayoutRig oneLine(const QString &kind, int length, SizeClass sizeClass = SizeClass::Standard,
                  const char *inscription = "御祝", const char *furigana = "")
{
    // The name style is left as the rig sets it; an empty furigana leaves the furigana field
    // empty.
    return composed(kind, [&](LayoutRig &r) {
        r.inputs.name = nameOfLength(length);
        r.inputs.nameSizeClass = sizeClass;
        r.inputs.inscription = QString::fromUtf8(inscription);
        r.inputs.nameOptions.furigana = QString::fromUtf8(furigana);
    });
}

double oneLineSize(const QString &kind, int length, SizeClass sizeClass = SizeClass::Standard,
                   const char *inscription = "御祝")
{
    // The size of the name's own characters, read from the name columns rather than from the
    // spacer runs.
    return fontBoxSize(nameColumns(oneLine(kind, length, sizeClass, inscription).nameHalf.runs()));
}

double oneLineOffset(const QString &kind, int length, SizeClass sizeClass,
                     const char *inscription = "御祝")
{
    // On A6 a one-character name is 38 pt at Standard and 42 at Larger, an offset of 4.
    return oneLineSize(kind, length, sizeClass, inscription) - oneLineSize(kind, length);
}

// The blanks that start the name column.
double oneLineBlanks(const QString &kind, int length, SizeClass sizeClass = SizeClass::Standard)
{
    const QList<RecordedRun> columns = nameColumns(oneLine(kind, length, sizeClass).nameHalf.runs());
    // An empty list of name columns counts as no blanks.
    return columns.isEmpty() ? 0 : columns.first().text.count(u' ');
}

LayoutRig withFurigana(const QString &kind)
{
    // A two-character name, so the furigana rows compare against the same name length as the
    // short-name rows.
    return oneLine(kind, 2, SizeClass::Standard, "御祝", "やまだ");
}

// Two-line names

LayoutRig twoLine(const QString &kind, SizeClass sizeClass = SizeClass::Standard,
                  const QString &company = QStringLiteral("株式会社"), int maxLength = 7)
{
    return composed(kind, [&](LayoutRig &r) {
        r.inputs.nameStyle = QStringLiteral("２行印刷");
        r.inputs.nameSizeClass = sizeClass;
        // The fields are company, title, name and the longest length the box allows.
        r.inputs.twoLineName = {company, QStringLiteral("部長"), QStringLiteral("山田"), maxLength};
    });
}

double companySize(const QString &kind, SizeClass sizeClass = SizeClass::Standard,
                   const QString &company = QStringLiteral("株式会社"))
{
    // The company run is found by its own text, so companies of other lengths need no other
    // lookup.
    return sizeOf(twoLine(kind, sizeClass, company).nameHalf.runs(), company);
}

double twoLineOffset(const QString &kind, SizeClass sizeClass)
{
    return companySize(kind, sizeClass) - companySize(kind);
}

// The blanks between the two characters of "山田" with `room` left in the
// name box.
double characterGap(const QString &kind, int room)
{
    // The allowed length is the name's two characters plus `room`; the default of 7 is room 5,
    // which on A6 puts four blanks between 山 and 田.
    const QList<RecordedRun> runs = twoLine(kind, SizeClass::Standard, QStringLiteral("株式会社"),
                                            2 + room).nameHalf.runs();
    // With no blank between them the two characters stand in one run.
    const qsizetype first = indexOf(runs, QStringLiteral("山"));
    if (first < 0 || runs.at(first).text.startsWith(QStringLiteral("山田")))
        return 0;
    // The run after the first character holds the blanks between the two.
    return runs.at(first + 1).text.count(u' ');
}

// Joint names

LayoutRig joint(const QString &kind, const QString &name, SizeClass sizeClass = SizeClass::Standard,
                bool narrow = false)
{
    return composed(kind, [&](LayoutRig &r) {
        r.inputs.nameStyle = QStringLiteral("連名印刷");
        r.inputs.nameSizeClass = sizeClass;
        r.inputs.jointNames.names[0] = name;
        r.inputs.jointNames.narrowSpacing = narrow;
        // One name only, so the size and gap come from that name alone.
        r.inputs.jointNameCount = 1;
    });
}

double jointSize(const QString &kind, const QString &name, SizeClass sizeClass = SizeClass::Standard)
{
    return sizeOf(joint(kind, name, sizeClass).nameHalf.runs(), name);
}

double jointOffset(const QString &kind, SizeClass sizeClass)
{
    const QString name = QStringLiteral("山 田");
    // "山 田" is three characters with its half-width blank, so it falls in the
    // one-to-three-character size row.
    return jointSize(kind, name, sizeClass) - jointSize(kind, name);
}

// The empty column after the name.
double jointGap(const QString &kind, bool narrow)
{
    const QList<RecordedRun> runs = joint(kind, QStringLiteral("山 田"), SizeClass::Standard, narrow)
                                        .nameHalf.runs();
    const qsizetype i = indexOf(runs, QStringLiteral("山 田"));
    // The run after the name is the empty column, and its size is the gap; on A6 at standard
    // spacing it is a 10-pt break.
    return i < 0 ? -1 : runs.at(i + 1).sizePt;
}

// Address lines and end padding

LayoutRig address(const QString &kind)
{
    return composed(kind, [](LayoutRig &r) {
        r.inputs.nameStyle.clear();
        r.inputs.nameOptions.postalCode = QStringLiteral("〒1");
        r.inputs.nameOptions.addressLines[0] = QStringLiteral("住所");
        r.inputs.nameOptions.telephone = QStringLiteral("TEL");
        // Each address field gets a short value, so every line's size can be found by its leading
        // text.
        r.inputs.nameOptions.fax = QStringLiteral("FAX");
    });
}

// An empty address block: its closing break stands apart from the padding.
LayoutRig padded(const QString &kind)
{
    // Nothing but the cleared style, so the last run of each half is the end padding alone.
    return composed(kind, [](LayoutRig &r) { r.inputs.nameStyle.clear(); });
}

} // namespace

TEST(SheetTables, HeadingHalf)
{
    using enum SizeClass;
    // Captured by reference in the [&] probes; expectTable runs them before the test body ends,
    // while title4 still exists.
    const auto title4 = QStringLiteral("株式会社");
    // QList::value returns 0 for an index the surface never recorded, so a missing measurement
    // shows up as 0 rather than failing out of range.
    expectTable({
        {"HeadingOffsetLarger", [](const QString &k) { return headingOffset(k, "寿", Larger); },
         {2, 4, 4, 8, 8}},
        {"HeadingOffsetSmaller", [](const QString &k) { return headingOffset(k, "寿", Smaller); },
         {-2, -4, -4, -8, -8}},
        {"HeadingOffsetExtraLarge", [](const QString &k) { return headingOffset(k, "快気内祝", ExtraLarge); },
         {6, 12, 12, 22, 24}},
        {"HeadingOffsetExtraLargeLong",
         [](const QString &k) { return headingOffset(k, "御結婚御祝", ExtraLarge); }, {2, 4, 4, 8, 8}},
        {"TwoLineHeadingMeasureBaseSize",
         [](const QString &k) { return double(twoLineHeading(k).surface.measuredSizes().value(0)); },
         {28, 36, 40, 42, 40}},
        {"TwoLineHeadingWriteBaseSize",
         [](const QString &k) { return sizeOf(twoLineHeading(k).headingHalf.runs(), QStringLiteral("御結婚")); },
         {28, 36, 40, 40, 40}},
        {"TwoLineHeadingLeadBlanks",
         [](const QString &k) { return blanksBefore(twoLineHeading(k).headingHalf.runs(), QStringLiteral("御結婚")); },
         {4, 10, 14, 16, 20}},
        // Measured after the inscription's own column.
        {"TitleMeasureBaseSize",
         [](const QString &k) { return double(title(k).surface.measuredSizes().value(1)); },
         {20, 28, 32, 32, 32}},
        {"TitleWriteBaseSize", [&](const QString &k) { return sizeOf(title(k).headingHalf.runs(), title4); },
         {20, 28, 32, 32, 32}},
        {"TitleLeadBlanks", [&](const QString &k) { return blanksBefore(title(k).headingHalf.runs(), title4); },
         {2, 5, 7, 8, 10}},
        {"HeadingTopBlanks, 1 character",
         [](const QString &k) { return double(heading(k, "寿", Standard).blanks); }, {10, 14, 20, 25, 28}},
        {"HeadingTopBlanks, 2 characters",
         [](const QString &k) { return double(heading(k, "御祝", Standard).blanks); }, {8, 12, 18, 19, 24}},
        {"HeadingTopBlanks, 3 characters",
         [](const QString &k) { return double(heading(k, "御中元", Standard).blanks); }, {7, 11, 17, 17, 20}},
        {"HeadingTopBlanks, 4 or more characters",
         [](const QString &k) { return double(heading(k, "御結婚御祝", Standard).blanks); }, {5, 8, 12, 12, 14}},
        {"HeadingExtraLargeTopCut",
         [](const QString &k) {
             // Standard minus ExtraLarge top blanks for the same three-character inscription, so a
             // positive value is the number of blanks the larger size cuts.
             return double(heading(k, "御中元", Standard).blanks - heading(k, "御中元", ExtraLarge).blanks);
         },
         {1, 1, 3, 4, 6}},
    });
}

// The inscription's size by its length comes from the paper kind's
// catalogue row, so the test kind differs from A4 and A3 matches B4.
TEST(SheetTables, InscriptionSizesByKind)
{
    // One inscription for each length from one to four characters, in the order of each row's
    // sizes.
    const char *inscriptions[] = {"寿", "御祝", "御中元", "快気内祝"};
    // Seven kinds, the test kind and A3 among them, since these sizes come from each kind's own
    // catalogue row rather than from the five shared columns.
    const struct { const char *kind; double sizes[4]; } rows[] = {
        {"Ａ６判　縦　　", {72, 46, 38, 30}},
        {"Ａ５判　縦　　", {88, 52, 48, 40}},
        {"Ｂ５判　縦　　", {110, 68, 60, 48}},
        {"Ａ４判　縦　　", {116, 70, 66, 52}},
        {"Ａ４　テスト用", {88, 52, 48, 40}},
        {"Ｂ４判　縦　　", {116, 70, 66, 52}},
        {"Ａ３判　縦　　", {116, 70, 66, 52}},
    };
    for (const auto &row : rows) {
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(heading(QString::fromUtf8(row.kind), inscriptions[c], SizeClass::Standard).size,
                      row.sizes[c])
                << row.kind << " " << inscriptions[c];
    }
}

TEST(SheetTables, TwoLineName)
{
    using enum SizeClass;
    // Builds a company name of the given length for the length-dependent rows.
    const auto company = [](int length) { return nameOfLength(length); };
    // The two-line measure row reads the last size the surface measured in that job.
    expectTable({
        {"TwoLineOffsetLarger", [](const QString &k) { return twoLineOffset(k, Larger); }, {2, 2, 2, 4, 4}},
        {"TwoLineOffsetSmaller", [](const QString &k) { return twoLineOffset(k, Smaller); }, {-2, -2, -2, -4, -4}},
        {"TwoLineOffsetExtraLarge", [](const QString &k) { return twoLineOffset(k, ExtraLarge); }, {2, 2, 2, 4, 4}},
        {"TwoLineMeasureSize",
         [](const QString &k) { return double(twoLine(k).surface.measuredSizes().last()); },
         {44, 52, 63, 66, 66}},
        {"TwoLineTopBlankBase",
         [](const QString &k) { return blanksBefore(twoLine(k).nameHalf.runs(), QStringLiteral("株式会社")); },
         {7, 14, 17, 17, 20}},
        {"TwoLineCompanySize", [&](const QString &k) { return companySize(k, Standard, company(10)); },
         {16, 20, 25, 26, 28}},
        {"TwoLineCompanySizeByLength, 11", [&](const QString &k) { return companySize(k, Larger, company(11)); },
         {15, 18, 24, 26, 26}},
        {"TwoLineCompanySizeByLength, 12", [&](const QString &k) { return companySize(k, Standard, company(12)); },
         {13, 16, 22, 24, 24}},
        {"TwoLineCompanySizeByLength, 13", [&](const QString &k) { return companySize(k, Standard, company(13)); },
         {13, 15, 20, 22, 22}},
        {"TwoLineCompanySizeByLength, 14", [&](const QString &k) { return companySize(k, Standard, company(14)); },
         {12, 14, 18, 20, 20}},
        {"TwoLineCompanySizeByLength, 15 or more",
         [&](const QString &k) { return companySize(k, Smaller, company(18)); }, {11, 13, 17, 18, 18}},
        // The empty column right after the company's.
        {"TwoLineGapColumnSize",
         [](const QString &k) {
             const QList<RecordedRun> runs = twoLine(k).nameHalf.runs();
             // The run right after the company's run is the empty gap column.
             return runs.at(indexOf(runs, QStringLiteral("株式会社")) + 1).sizePt;
         },
         {10, 12, 14, 14, 14}},
        {"TwoLineTitleSize", [](const QString &k) { return sizeOf(twoLine(k).nameHalf.runs(), QStringLiteral("部長 ")); },
         {9, 12, 14, 16, 14}},
        {"TwoLineNameCharSize", [](const QString &k) { return sizeOf(twoLine(k).nameHalf.runs(), QStringLiteral("山")); },
         {18, 22, 28, 30, 30}},
        {"TwoLineCharGapByRoom, room 0", [](const QString &k) { return characterGap(k, 0); }, {0, 0, 0, 0, 0}},
        {"TwoLineCharGapByRoom, room 1", [](const QString &k) { return characterGap(k, 1); }, {0, 1, 1, 1, 1}},
        {"TwoLineCharGapByRoom, room 2", [](const QString &k) { return characterGap(k, 2); }, {1, 2, 2, 2, 2}},
        {"TwoLineCharGapByRoom, room 3", [](const QString &k) { return characterGap(k, 3); }, {2, 3, 4, 4, 4}},
        {"TwoLineCharGapByRoom, room 4", [](const QString &k) { return characterGap(k, 4); }, {3, 5, 5, 5, 5}},
        {"TwoLineCharGapByRoom, room 5 or more", [](const QString &k) { return characterGap(k, 8); },
         {4, 6, 6, 6, 6}},
    });
}

TEST(SheetTables, JointNames)
{
    using enum SizeClass;
    // Returns a probe that captures `length` by value, so each row keeps its own length after the
    // factory returns.
    const auto size = [](int length) {
        return [length](const QString &k) { return jointSize(k, nameOfLength(length)); };
    };
    expectTable({
        {"JointOffsetLarger", [](const QString &k) { return jointOffset(k, Larger); }, {4, 4, 4, 8, 16}},
        {"JointOffsetSmaller", [](const QString &k) { return jointOffset(k, Smaller); }, {-4, -4, -4, -8, -8}},
        {"JointOffsetExtraLarge", [](const QString &k) { return jointOffset(k, ExtraLarge); }, {8, 8, 10, 22, 24}},
        {"JointNameSizeByLength, 1 to 3 characters",
         [](const QString &k) { return jointSize(k, QStringLiteral("山 田")); }, {32, 46, 56, 62, 70}},
        {"JointNameSizeByLength, 4 characters", size(4), {26, 46, 54, 60, 68}},
        {"JointNameSizeByLength, 5 characters", size(5), {26, 42, 48, 54, 60}},
        {"JointNameSizeByLength, 6 characters", size(6), {24, 35, 42, 48, 50}},
        {"JointNameSizeByLength, 7 characters", size(7), {22, 30, 36, 42, 42}},
        {"JointNameSizeByLength, 8 characters", size(8), {19, 26, 31, 36, 36}},
        {"JointNameSizeByLength, 9 characters", size(9), {17, 23, 28, 32, 32}},
        {"JointNameSizeByLength, 10 or more characters", size(10), {16, 21, 25, 28, 30}},
        {"JointGapNarrow", [](const QString &k) { return jointGap(k, true); }, {3, 3, 3, 3, 3}},
        {"JointGapStandard", [](const QString &k) { return jointGap(k, false); }, {10, 10, 12, 12, 12}},
        {"JointTopBlankBase",
         [](const QString &k) { return blanksBefore(joint(k, QStringLiteral("山 田")).nameHalf.runs(), QStringLiteral("山 田")); },
         {8, 13, 16, 18, 21}},
    });
}

TEST(SheetTables, OneLineName)
{
    using enum SizeClass;
    // Same pattern as the joint rows: one probe per length, each capturing its length by value.
    const auto size = [](int length) {
        return [length](const QString &k) { return oneLineSize(k, length); };
    };
    // Composes anew on every call; the furigana rows each run their own job.
    const auto furiganaRuns = [](const QString &k) { return withFurigana(k).nameHalf.runs(); };
    const QString furigana = QStringLiteral("やまだ");
    expectTable({
        {"OneLineOffsetLarger",
         [](const QString &k) { return oneLineOffset(k, 1, Larger); },
         {4, 8, 4, 12, 10}},
        {"OneLineOffsetLargerFiveChars",
         [](const QString &k) { return oneLineOffset(k, 5, Larger); },
         {2, 4, 3, 10, 8}},
        {"OneLineOffsetLargerLongHeading",
         [](const QString &k) { return oneLineOffset(k, 1, Larger, "御中元"); },
         {2, 4, 3, 8, 8}},
        {"OneLineOffsetSmaller",
         [](const QString &k) { return oneLineOffset(k, 3, Smaller, "御中元"); },
         {-3, -4, -4, -8, -8}},
        {"OneLineOffsetExtraLarge",
         [](const QString &k) { return oneLineOffset(k, 2, ExtraLarge); },
         {10, 16, 16, 28, 20}},
        {"OneLineOffsetExtraLargeFourChars",
         [](const QString &k) { return oneLineOffset(k, 4, ExtraLarge); },
         {4, 8, 6, 18, 10}},
        {"OneLineOffsetExtraLargeFiveChars",
         [](const QString &k) { return oneLineOffset(k, 5, ExtraLarge); },
         {2, 4, 8, 16, 8}},
        {"OneLineNameSizeByLength, 1 character", size(1), {38, 48, 56, 62, 72}},
        {"OneLineNameSizeByLength, 2 characters", size(2), {36, 44, 54, 60, 70}},
        {"OneLineNameSizeByLength, 3 characters", size(3), {36, 44, 54, 60, 70}},
        {"OneLineNameSizeByLength, 4 characters", size(4), {32, 42, 50, 58, 60}},
        {"OneLineNameSizeByLength, 5 characters", size(5), {30, 40, 46, 52, 56}},
        {"OneLineNameSizeByLength, 6 characters", size(6), {27, 34, 40, 48, 56}},
        {"OneLineNameSizeByLength, 7 characters", size(7), {23, 30, 36, 40, 48}},
        {"OneLineNameSizeByLength, 8 characters", size(8), {21, 28, 34, 38, 38}},
        {"OneLineNameSizeByLength, 9 characters", size(9), {18, 26, 31, 36, 38}},
        {"OneLineNameSizeByLength, 10 or more characters", size(14), {16, 23, 28, 30, 34}},
        {"OneLineMeasureSizeLong",
         [](const QString &k) { return double(oneLine(k, 12).job.measureFontSize); },
         {16, 23, 26, 30, 34}},
        {"FuriganaSpacerReduction",
         [](const QString &k) {
             // Both jobs use a two-character name, so the difference is the spacer lines the
             // furigana's columns take.
             return double(spacerLinesOf(oneLine(k, 2).nameHalf.runs())
                           - spacerLinesOf(withFurigana(k).nameHalf.runs()));
         },
         {4, 5, 5, 6, 6}},
        {"FuriganaSize",
         [&](const QString &k) { return sizeOf(furiganaRuns(k), furigana); },
         {12, 14, 14, 16, 16}},
        {"FuriganaTopBlanks",
         [&](const QString &k) { return blanksBefore(furiganaRuns(k), furigana); },
         {9, 12, 18, 18, 19}},
        // The empty line right after the furigana's column.
        {"FuriganaGapSize",
         [&](const QString &k) {
             const QList<RecordedRun> runs = furiganaRuns(k);
             // The run right after the furigana's run is the empty gap line.
             return runs.at(indexOf(runs, furigana) + 1).sizePt;
         },
         {4, 6, 6, 8, 8}},
        // From eight characters on no short-name blank is added.
        {"OneLineTopBlankBase", [](const QString &k) { return oneLineBlanks(k, 8); }, {3, 5, 6, 5, 6}},
        {"OneLineExtraLargeTopCut",
         [](const QString &k) { return oneLineBlanks(k, 8) - oneLineBlanks(k, 8, ExtraLarge); },
         {2, 2, 3, 2, 4}},
        {"OneLineInnerBlanks",
         [](const QString &k) {
             // The second character of the three-character name; the blanks in the run before it
             // are the ones between the first and second characters.
             return blanksBefore(oneLine(k, 3).nameHalf.runs(), nameOfLength(3).mid(1, 1));
         },
         {1, 1, 2, 2, 2}},
    });
}

// The short-name blanks add up to these totals by the trimmed name's length.
TEST(SheetTables, OneLineShortNameBlankTotals)
{
    // Lengths that share a row share the same totals on every kind.
    const struct { std::vector<int> lengths; std::array<double, 5> totals; } rows[] = {
        {{0}, {4, 6, 11, 11, 12}},
        {{1}, {6, 9, 13, 13, 15}},
        {{2}, {4, 6, 11, 11, 12}},
        {{3}, {4, 6, 9, 9, 9}},
        {{4, 5}, {2, 3, 6, 6, 6}},
        {{6, 7}, {1, 3, 3, 3, 3}},
        {{8, 10, 18}, {0, 0, 0, 0, 0}},
    };
    for (int k = 0; k < 5; ++k) {
        // Eight characters get the top blanks alone.
        const double topBlanks = oneLineBlanks(SheetKinds[k], 8);
        for (const auto &row : rows) {
            for (int length : row.lengths)
                EXPECT_EQ(oneLineBlanks(SheetKinds[k], length) - topBlanks, row.totals[k])
                    << SheetKinds[k].toStdString() << " length " << length;
        }
    }
}

TEST(SheetTables, AddressLinesAndEndPadding)
{
    expectTable({
        {"AddressIndent",
         [](const QString &k) {
             const QList<RecordedRun> runs = address(k).nameHalf.runs();
             // Counts the full-width blanks (U+3000) in the run just before the postal line, which
             // form its indent.
             return double(runs.at(indexOf(runs, QStringLiteral("〒1")) - 1).text.count(u'\u3000'));
         },
         {9, 17, 27, 27, 30}},
        {"AddressPostcodeSize", [](const QString &k) { return sizeOf(address(k).nameHalf.runs(), QStringLiteral("〒1")); },
         {6, 7, 9, 9, 9}},
        {"AddressLineSize", [](const QString &k) { return sizeOf(address(k).nameHalf.runs(), QStringLiteral("住所")); },
         {8, 11, 12, 14, 14}},
        {"AddressTelSize", [](const QString &k) { return sizeOf(address(k).nameHalf.runs(), QStringLiteral("TEL")); },
         {7, 10, 10, 12, 12}},
        {"AddressFaxSize", [](const QString &k) { return sizeOf(address(k).nameHalf.runs(), QStringLiteral("FAX")); },
         {7, 10, 10, 12, 12}},
        // The same in both halves.
        {"EndPaddingSize",
         [](const QString &k) {
             const LayoutRig rig = padded(k);
             const double size = rig.headingHalf.runs().last().sizePt;
             // −1 when the two halves end with different sizes, so a mismatch fails the row rather
             // than passing on one half's value.
             return rig.nameHalf.runs().last().sizePt == size ? size : -1;
         },
         {12, 12, 12, 12, 12}},
        {"EndPaddingHeadingCount",
         [](const QString &k) { return double(padded(k).headingHalf.runs().last().text.count(u'\n')); },
         {20, 20, 70, 70, 70}},
        {"EndPaddingNameCount",
         [](const QString &k) { return double(padded(k).nameHalf.runs().last().text.count(u'\n')); },
         {20, 20, 70, 70, 70}},
    });
}
