#include "LayoutTestRuns.h"

#include <gtest/gtest.h>

using namespace layout;

using namespace testsupport;

namespace {

const QString Noshi = QStringLiteral("熨斗袋　　　　");
const QString SheetB6 = QStringLiteral("Ｂ６判　縦　　");
const QString TwoLineStyle = QStringLiteral("２行印刷");

LayoutRig twoLineRig(const QString &kind, const TwoLineNameForm &form,
                     SizeClass sizeClass = SizeClass::Standard)
{
    LayoutRig rig(kind);
    rig.inputs.nameStyle = TwoLineStyle;
    rig.inputs.nameSizeClass = sizeClass;
    rig.inputs.twoLineName = form;
    return rig;
}

// The column that holds the title and the name, as text.
QString titleAndNameLine(const LayoutRig &rig, const QString &title)
{
    const QStringList columns = rig.nameHalf.text().split(QStringLiteral("\r\n"));
    for (const QString &column : columns) {
        if (column.contains(title))
            return column;
    }
    return QString();
}

} // namespace

// The envelope with a nine-character company, the title "代表取締役" (which
// limits the name to six characters) and a four-character name, in grey
// ink and bold: the block measured as one character at 54 pt, the company
// at 20 pt, a 12-point gap column, the title two blanks lower than the
// company, and the name spread by two blanks.
TEST(TwoLineName, RunListOfTheEnvelope)
{
    LayoutRig rig = twoLineRig(Noshi, {QStringLiteral("株式会社ほしふで堂"),
                                       QStringLiteral("代表取締役"), QStringLiteral("山田太郎"), 6});
    rig.job.inkColor = 0x00C0C0C0;
    const QRgb ink = qRgb(0xC0, 0xC0, 0xC0);
    rig.inputs.nameBold = true;
    ASSERT_TRUE(rig.compose().composed);

    const auto text = [&](const char *value, double size) {
        return run(QString::fromUtf8(value), FontBox, size, ink, true);
    };
    // 54 pt is 13.5 mm: (105 - 13.5) / 2 = 45.75, 46 spacer lines.
    const QList<RecordedRun> name{
        run(lines(46), SpacerFont, 4),
        run(blanks(10), SpacerFont, 10),
        text("株式会社ほしふで堂\r\n", 20),
        text("\r\n", 12),
        run(blanks(12), SpacerFont, 10, ink, true),
        text("代表取締役 ", 11),
        text("山", 23), text("  ", 10), text("田", 23), text("  ", 10),
        text("太", 23), text("  ", 10), text("郎\r\n", 23),
        run(lines(1) + fullWidthBlanks(15), SpacerFont, 5, ink, true),
        text("\r\n\r\n", 7),
        run(lines(30), FontBox, 12, ink, true),
    };
    EXPECT_EQ(rig.nameHalf.runs(), name);
    EXPECT_EQ(rig.surface.measuredSizes(), (QList<float>{52, 54}));
    EXPECT_EQ(rig.job.spacerLineCount, 46);
    EXPECT_EQ(rig.job.topBlankCount, 10);
    const QList<RecordingWriteBack::Write> writes{
        {LayoutControl::CompanyName, QStringLiteral("株式会社ほしふで堂")}};
    EXPECT_EQ(rig.writeBack.writes(), writes);
}

// The room left in the name box (its limit less the name's length) picks
// the blanks between two characters; a negative room gives none, and an
// empty name becomes four full-width blanks first.
TEST(TwoLineName, GapsByRoom)
{
    const QString title = QStringLiteral("代表");
    const struct { const char *kind; int maxLength; const char *name; int gap; } cases[] = {
        {"熨斗袋　　　　", 4, "山田太郎", 0}, {"熨斗袋　　　　", 5, "山田太郎", 1},
        {"熨斗袋　　　　", 6, "山田太郎", 2}, {"熨斗袋　　　　", 7, "山田太郎", 4},
        {"熨斗袋　　　　", 8, "山田太郎", 5}, {"熨斗袋　　　　", 9, "山田太郎", 6},
        {"熨斗袋　　　　", 10, "山田太郎", 6}, {"熨斗袋　　　　", 3, "山田太郎", 0},
        {"熨斗袋　　　　", 8, "", 5}, {"熨斗袋　　　　", 10, "", 6},
        {"熨斗袋　　　　", 5, "𠮷田太", 2},
        {"短冊Ｂ５／５Ｐ", 4, "山田太郎", 0}, {"短冊Ｂ５／５Ｐ", 5, "山田太郎", 0},
        {"短冊Ｂ５／５Ｐ", 6, "山田太郎", 1}, {"短冊Ｂ５／５Ｐ", 7, "山田太郎", 2},
        {"短冊Ｂ５／５Ｐ", 8, "山田太郎", 3}, {"短冊Ｂ５／５Ｐ", 9, "山田太郎", 4},
        {"短冊Ｂ５／５Ｐ", 2, "山田太郎", 0}, {"短冊Ｂ５／５Ｐ", 8, "", 3},
        {"Ｂ６判　縦　　", 3, "山田太", 0}, {"Ｂ６判　縦　　", 4, "山田太", 1},
        {"Ｂ６判　縦　　", 5, "山田太", 2}, {"Ｂ６判　縦　　", 6, "山田太", 3},
        {"Ｂ６判　縦　　", 7, "山田太", 4}, {"Ｂ６判　縦　　", 8, "山田太", 5},
        {"Ｂ６判　縦　　", 10, "山田太", 5}, {"Ｂ６判　縦　　", 2, "山田太", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " max " + std::to_string(c.maxLength) + " " + c.name);
        const QString name = QString::fromUtf8(c.name);
        LayoutRig rig = twoLineRig(QString::fromUtf8(c.kind), {QString(), title, name, c.maxLength});
        ASSERT_TRUE(rig.compose().composed);

        const QString written = name.isEmpty() ? fullWidthBlanks(4) : name;
        const QStringList chars = LayoutText::characters(written);
        const QString expected = blanks(12) + title + u' ' + chars.join(blanks(c.gap));
        EXPECT_EQ(titleAndNameLine(rig, title), expected);
        EXPECT_EQ(rig.inputs.twoLineName.personalName, written);
        EXPECT_EQ(rig.writeBack.writes().contains({LayoutControl::TwoLinePersonalName, written}),
                  name.isEmpty());
    }
}

// A one-character name and an empty title: the column holds the title
// indent, the title's one blank and the character, nothing between.
TEST(TwoLineName, OneCharacterAndNoTitle)
{
    LayoutRig rig = twoLineRig(Noshi, {QStringLiteral("株式会社"), QString(), QStringLiteral("翔"), 8});
    ASSERT_TRUE(rig.compose().composed);
    const QList<RecordedRun> columns = nameColumns(rig.nameHalf.runs());
    const QList<RecordedRun> tail{
        run(blanks(12), SpacerFont, 10),
        run(QStringLiteral(" "), FontBox, 11),
        run(QStringLiteral("翔\r\n"), FontBox, 23),
    };
    EXPECT_EQ(columns.mid(columns.size() - 3), tail);
}

// The company size: the class offset plus the base up to 10 characters,
// fixed sizes from 11 on; ASCII blanks at either end are trimmed first and
// the box keeps the trimmed text.
TEST(TwoLineName, CompanySizeByLength)
{
    using enum SizeClass;
    const struct { const char *kind; SizeClass sizeClass; QString company; double size; } cases[] = {
        {"熨斗袋　　　　", Larger, nameOfLength(10), 24},
        {"熨斗袋　　　　", Larger, nameOfLength(11), 19},
        {"熨斗袋　　　　", Standard, nameOfLength(11), 19},
        {"熨斗袋　　　　", ExtraLarge, nameOfLength(11), 19},
        {"熨斗袋　　　　", Standard, QString(), 20},
        {"熨斗袋　　　　", Standard, u' ' + nameOfLength(12) + u' ', 18},
        {"Ｂ６判　縦　　", Standard, nameOfLength(14), 13},
        {"Ｂ６判　縦　　", Standard, nameOfLength(15), 13},
        {"Ｂ６判　縦　　", Larger, nameOfLength(12), 16},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.company.toStdString());
        LayoutRig rig = twoLineRig(QString::fromUtf8(c.kind),
                                   {c.company, QString(), QStringLiteral("山田"), 8}, c.sizeClass);
        ASSERT_TRUE(rig.compose().composed);
        EXPECT_EQ(fontBoxSize(nameColumns(rig.nameHalf.runs())), c.size);
        const QString trimmed = c.company.trimmed();
        EXPECT_EQ(rig.inputs.twoLineName.company, trimmed);
        EXPECT_TRUE(rig.writeBack.writes().contains({LayoutControl::CompanyName, trimmed}));
    }
}

// The B6 sheet's measuring and company sizes by size class: 49, 51, 45, 51
// and 19, 21, 15, 21; "特大" lays out as "大きめ".
TEST(TwoLineName, SheetB6SizesByClass)
{
    using enum SizeClass;
    const struct { SizeClass sizeClass; float measure; double company; } cases[] = {
        {Standard, 49, 19}, {Larger, 51, 21}, {Smaller, 45, 15}, {ExtraLarge, 51, 21},
    };
    for (const auto &c : cases) {
        LayoutRig rig = twoLineRig(SheetB6, {QStringLiteral("株式会社"), QStringLiteral("代表"),
                                             QStringLiteral("山田"), 7}, c.sizeClass);
        ASSERT_TRUE(rig.compose().composed);
        EXPECT_EQ(rig.surface.measuredSizes().last(), c.measure) << int(c.sizeClass);
        const QList<RecordedRun> columns = nameColumns(rig.nameHalf.runs());
        EXPECT_EQ(fontBoxSize(columns), c.company) << int(c.sizeClass);
        // Gap column, title and name characters do not follow the class.
        EXPECT_TRUE(columns.contains(run(lines(1), FontBox, 12))) << int(c.sizeClass);
        EXPECT_TRUE(columns.contains(run(QStringLiteral("代表 "), FontBox, 11))) << int(c.sizeClass);
        EXPECT_TRUE(columns.contains(run(QStringLiteral("山"), FontBox, 20))) << int(c.sizeClass);
    }
}

// The company and the title move down with nameDownShift; the company's
// blanks stop at 0, the title stays two lower.
TEST(TwoLineName, DownShiftMovesCompanyAndTitle)
{
    const struct { int shift; int company; int title; } cases[] = {{3, 13, 15}, {-12, 0, 2}};
    for (const auto &c : cases) {
        LayoutRig rig = twoLineRig(Noshi, {QStringLiteral("株式会社"), QStringLiteral("代表"),
                                           QStringLiteral("山田"), 7});
        rig.job.nameDownShift = static_cast<int16_t>(c.shift);
        ASSERT_TRUE(rig.compose().composed);
        const QString company = blanks(c.company) + QStringLiteral("株式会社");
        EXPECT_TRUE(rig.nameHalf.text().contains(lines(1) + company + lines(1))) << c.shift;
        EXPECT_TRUE(titleAndNameLine(rig, QStringLiteral("代表")).startsWith(blanks(c.title) + u'代'))
            << c.shift;
        EXPECT_EQ(rig.job.topBlankCount, c.company);
    }
}
