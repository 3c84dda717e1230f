#include "LayoutTestRuns.h"

#include "layout/JointNames.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace layout;

using namespace testsupport;

namespace {

const QString Noshi = QStringLiteral("熨斗袋　　　　");
const QString SheetB6 = QStringLiteral("Ｂ６判　縦　　");

LayoutRig jointRig(const QString &kind, std::initializer_list<const char *> names,
                   SizeClass sizeClass = SizeClass::Standard)
{
    LayoutRig rig(kind);
    rig.inputs.nameStyle = QStringLiteral("連名印刷");
    rig.inputs.nameSizeClass = sizeClass;
    int i = 0;
    for (const char *name : names)
        rig.inputs.jointNames.names[i++] = QString::fromUtf8(name);
    rig.inputs.jointNameCount = static_cast<int>(names.size());
    return rig;
}

// One name column as written: its blanks, the name and its gap column.
QList<RecordedRun> column(int topBlanks, const char *name, double size, double gapSize)
{
    QList<RecordedRun> runs;
    if (topBlanks > 0)
        runs.append(run(blanks(topBlanks), SpacerFont, 10));
    runs.append(run(QString::fromUtf8(name) + lines(1), FontBox, size));
    runs.append(run(lines(1), FontBox, gapSize));
    return runs;
}

} // namespace

// No names: nothing is measured, an empty block is centred, and the half
// gets its spacer lines and the closing break only.
TEST(JointNames, NoNames)
{
    LayoutRig rig = jointRig(Noshi, {});
    ASSERT_TRUE(rig.compose().composed);
    EXPECT_EQ(rig.job.measuredBlockWidth, 0.0f);
    EXPECT_EQ(rig.surface.measuredSizes(), QList<float>{52}); // the heading only
    EXPECT_EQ(rig.job.spacerLineCount, 52);                   // 105 / 2 = 52.5
    EXPECT_EQ(spacerLinesOf(rig.nameHalf.runs()), 53);
    EXPECT_TRUE(nameColumns(rig.nameHalf.runs()).isEmpty());
}

// One name: no gap enters the width, yet the name is followed by its gap
// column and the closing break.
TEST(JointNames, OneName)
{
    LayoutRig rig = jointRig(Noshi, {"山 田"});
    ASSERT_TRUE(rig.compose().composed);
    EXPECT_EQ(rig.job.measuredBlockWidth, 9.5f); // 38 pt
    EXPECT_EQ(rig.job.spacerLineCount, 48);      // 47.75
    QList<RecordedRun> expected = column(13, "山 田", 38, 10);
    expected.last().text += lines(1); // the closing break at the gap's size
    EXPECT_EQ(nameColumns(rig.nameHalf.runs()), expected);
}

// Seven names on the envelope: the width is the seven name extents plus six
// gaps; seven gap columns and the closing break follow.
TEST(JointNames, SevenNames)
{
    LayoutRig rig = jointRig(Noshi, {"山 一", "山田花子", "山田花子さ", "山田花子さん", "一二三四五六七",
                                     "一二三四五六七八", "一二三四五六七八九十"});
    rig.inputs.nameBold = true;
    rig.job.inkColor = 0x00C0C0C0;
    const QRgb ink = qRgb(0xC0, 0xC0, 0xC0);
    ASSERT_TRUE(rig.compose().composed);

    const QList<float> sizes{38, 32, 32, 30, 27, 24, 19};
    EXPECT_EQ(rig.surface.measuredSizes(), QList<float>{52} + sizes + QList<float>(6, 10));
    float width = 0;
    for (float size : sizes)
        width += size * 0.25f;
    width += 6 * 2.5f;
    EXPECT_EQ(rig.job.measuredBlockWidth, width); // 65.5 mm
    EXPECT_EQ(rig.job.spacerLineCount, 20);       // 19.75

    const QList<RecordedRun> columns = nameColumns(rig.nameHalf.runs());
    // Every column starts with 13 blanks, not bold, whatever the weight of
    // the name before.
    EXPECT_EQ(columns.at(0), run(blanks(13), SpacerFont, 10));
    EXPECT_EQ(columns.at(3), run(blanks(13), SpacerFont, 10, ink));
    EXPECT_EQ(columns.at(4), run(QStringLiteral("山田花子\r\n"), FontBox, 32, ink, true));
    EXPECT_EQ(columns.last(), run(lines(2), FontBox, 10, ink, true));
    EXPECT_EQ(columns.size(), 7 * 3);
}

// The envelope's example under "大きめ": names of three, four and seven
// characters at 42, 36 and 27 pt, each below 13 blanks.
TEST(JointNames, EnvelopeExampleUnderLarger)
{
    LayoutRig rig = jointRig(Noshi, {"山 田", "山田花子", "一二三四五六七"}, SizeClass::Larger);
    ASSERT_TRUE(rig.compose().composed);
    QList<RecordedRun> expected = column(13, "山 田", 42, 10) + column(13, "山田花子", 36, 10)
                                  + column(13, "一二三四五六七", 27, 10);
    expected.last().text += lines(1);
    EXPECT_EQ(nameColumns(rig.nameHalf.runs()), expected);
    EXPECT_EQ(rig.surface.measuredSizes(), (QList<float>{52, 42, 36, 27, 10, 10}));
}

// Sizes by length and class: up to five characters with the class offset,
// longer names fixed. A character outside the BMP counts once.
TEST(JointNames, SizesByLength)
{
    using enum SizeClass;
    const struct { const char *kind; SizeClass sizeClass; const char *name; double size; } cases[] = {
        {"熨斗袋　　　　", Standard, "", 38},
        {"熨斗袋　　　　", Standard, "山田花子さん", 30},
        {"熨斗袋　　　　", Standard, "𠮷田花子さ", 32},
        {"熨斗袋　　　　", ExtraLarge, "山 田", 46},
        {"熨斗袋　　　　", Smaller, "山田花子", 28},
        {"Ｂ６判　縦　　", Standard, "山 田", 38},
        {"Ｂ６判　縦　　", Larger, "山 田", 42},
        {"Ｂ６判　縦　　", Smaller, "山 田", 34},
        {"Ｂ６判　縦　　", ExtraLarge, "山 田", 46},
        {"Ｂ６判　縦　　", Standard, "山田花子さ", 34},
        {"Ｂ６判　縦　　", ExtraLarge, "山田花子", 42},
        {"Ｂ６判　縦　　", ExtraLarge, "山田花子さん", 30},
        {"Ｂ６判　縦　　", Standard, "一二三四五六七", 26},
        {"Ｂ６判　縦　　", Standard, "一二三四五六七八", 23},
        {"Ｂ６判　縦　　", Standard, "一二三四五六七八九", 21},
        {"Ｂ６判　縦　　", Standard, "一二三四五六七八九十", 19},
    };
    for (const auto &c : cases) {
        LayoutRig rig = jointRig(QString::fromUtf8(c.kind), {c.name}, c.sizeClass);
        ASSERT_TRUE(rig.compose().composed) << c.kind << c.name;
        EXPECT_EQ(rig.surface.measuredSizes().last(), c.size) << c.kind << c.name;
        EXPECT_EQ(fontBoxSize(nameColumns(rig.nameHalf.runs())), c.size) << c.kind << c.name;
    }
}

// Blanks above every name: nameDownShift + the base, less the cuts for few
// and four names where a kind has them; 0 at the least.
TEST(JointNames, TopBlanksByCount)
{
    const struct { const char *kind; int count; int shift; int blanks; } cases[] = {
        {"短冊（大）　　", 3, 0, 11}, {"短冊（大）　　", 4, 0, 13}, {"短冊（大）　　", 5, 0, 15},
        {"短冊（大）　　", 7, 0, 15}, {"熨斗袋　　　　", 1, 0, 13}, {"熨斗袋　　　　", 4, 0, 13},
        {"熨斗袋　　　　", 7, 0, 13}, {"Ｂ６判　縦　　", 2, 0, 11}, {"Ｂ６判　縦　　", 4, 0, 11},
        {"熨斗袋　　　　", 2, -20, 0}, {"Ｂ６判　縦　　", 2, 2, 13},
    };
    for (const auto &c : cases) {
        LayoutRig rig = jointRig(QString::fromUtf8(c.kind), {});
        rig.inputs.jointNameCount = c.count;
        rig.job.nameDownShift = static_cast<int16_t>(c.shift);
        ASSERT_TRUE(rig.compose().composed) << c.kind << c.count;
        EXPECT_EQ(rig.job.topBlankCount, c.blanks) << c.kind << c.count;
        // Empty names still get their blanks and columns.
        const QList<RecordedRun> columns = nameColumns(rig.nameHalf.runs());
        EXPECT_EQ(columns.first().text, c.blanks > 0 ? blanks(c.blanks) : lines(1))
            << c.kind << c.count;
    }
}

// "狭い" narrows every gap column to 3 pt, in the width too.
TEST(JointNames, NarrowSpacing)
{
    LayoutRig rig = jointRig(SheetB6, {"山 田", "川 口"});
    rig.inputs.jointNames.narrowSpacing = true;
    ASSERT_TRUE(rig.compose().composed);
    EXPECT_EQ(rig.surface.measuredSizes(), (QList<float>{52, 38, 38, 3}));
    QList<RecordedRun> expected = column(11, "山 田", 38, 3) + column(11, "川 口", 38, 3);
    expected.last().text += lines(1);
    EXPECT_EQ(nameColumns(rig.nameHalf.runs()), expected);
}

// The joint-name count is held to 0..7.
TEST(JointNames, CountIsClamped)
{
    const struct
    {
        int given;
        int count;
    } cases[] = {
        {3, 3}, {0, 0}, {7, 7}, {8, 7}, {99999, 7}, {-1, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(jointNameCount(c.given), c.count) << c.given;

    // Through the engine: only the counted boxes are laid out.
    const struct
    {
        int given;
        int columns;
    } jobs[] = {{12, 7}, {0, 0}, {-3, 0}};
    for (const auto &c : jobs) {
        LayoutRig rig = jointRig(Noshi, {"一", "二", "三", "四", "五", "六", "七"});
        rig.inputs.jointNameCount = c.given;
        ASSERT_TRUE(rig.compose().composed) << c.given;
        EXPECT_EQ(rig.nameHalf.text().count(u'一') + rig.nameHalf.text().count(u'七'), c.columns == 7 ? 2 : 0)
            << c.given;
        EXPECT_EQ(nameColumns(rig.nameHalf.runs()).size(), c.columns * 3) << c.given;
    }
}
