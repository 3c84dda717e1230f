#include "LayoutTestRuns.h"

#include <gtest/gtest.h>

#include <optional>

using namespace layout;

using namespace testsupport;

namespace {

const QString Noshi = QStringLiteral("熨斗袋　　　　");
const QString SheetB6 = QStringLiteral("Ｂ６判　縦　　");
const QString ShortInscription = QStringLiteral("御祝");
const QString LongInscription = QStringLiteral("御中元");

// One "１行印刷" job; the rig is returned composed.
struct OneLineJob
{
    QString name;
    std::optional<SizeClass> sizeClass = SizeClass::Standard;
    QString inscription = ShortInscription;
    int nameDownShift = 0;
};

void compose(LayoutRig &rig, const OneLineJob &job)
{
    rig.inputs.name = job.name;
    rig.inputs.nameSizeClass = job.sizeClass;
    rig.inputs.inscription = job.inscription;
    rig.job.nameDownShift = static_cast<int16_t>(job.nameDownShift);
    const LayoutOutcome outcome = rig.compose();
    ASSERT_TRUE(outcome.composed) << outcome.failure.value_or(QString()).toStdString();
}

// The half-width blanks before the name column.
qsizetype blanksBeforeName(const QList<RecordedRun> &columns)
{
    return columns.isEmpty() ? 0 : columns.first().text.count(u' ');
}

} // namespace

// The B6 sheet's table of one-line name sizes by length and size class; the
// name is measured at the size it is written in.
TEST(OneLineName, SheetB6SizeTable)
{
    using enum SizeClass;
    const struct { SizeClass sizeClass; const QString &inscription; } columns[] = {
        {Standard, ShortInscription}, {Larger, ShortInscription}, {Larger, LongInscription},
        {Smaller, ShortInscription}, {ExtraLarge, ShortInscription},
    };
    const struct { int length; int sizes[5]; } rows[] = {
        {1, {46, 51, 48, 42, 58}}, {2, {44, 49, 46, 40, 56}}, {3, {44, 49, 46, 40, 56}},
        {4, {40, 45, 42, 36, 45}}, {5, {34, 39, 36, 30, 39}}, {6, {30, 30, 30, 30, 30}},
        {7, {28, 28, 28, 28, 28}}, {8, {24, 24, 24, 24, 24}}, {9, {22, 22, 22, 22, 22}},
        {10, {20, 20, 20, 20, 20}}, {18, {20, 20, 20, 20, 20}},
    };
    for (const auto &row : rows) {
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE("length " + std::to_string(row.length) + " column " + std::to_string(k));
            LayoutRig rig(SheetB6);
            compose(rig, {nameOfLength(row.length), columns[k].sizeClass, columns[k].inscription});
            EXPECT_EQ(fontBoxSize(nameColumns(rig.nameHalf.runs())), row.sizes[k]);
            EXPECT_EQ(rig.job.measureFontSize, row.sizes[k]);
        }
    }
}

// The B6 sheet's blanks before the name: nameDownShift + 4 (2 under "特大",
// none below 0), then short-name blanks adding up to 9, 7, 5, 2 and 0.
TEST(OneLineName, SheetB6BlankTotals)
{
    const int shortNameBlanks[] = {7, 9, 7, 5, 2, 2, 2, 2, 0, 0, 0};
    const struct { SizeClass sizeClass; int shift; int top; } cases[] = {
        {SizeClass::Standard, 0, 4},
        {SizeClass::ExtraLarge, 0, 2},
        {SizeClass::Standard, 3, 7},
        {SizeClass::Standard, -10, 0},
    };
    for (const auto &c : cases) {
        for (int length = 0; length <= 10; ++length) {
            SCOPED_TRACE("class " + std::to_string(int(c.sizeClass)) + " shift "
                         + std::to_string(c.shift) + " length " + std::to_string(length));
            LayoutRig rig(SheetB6);
            compose(rig, {nameOfLength(length), c.sizeClass, ShortInscription, c.shift});
            EXPECT_EQ(blanksBeforeName(nameColumns(rig.nameHalf.runs())),
                      c.top + shortNameBlanks[length]);
            EXPECT_EQ(rig.job.topBlankCount, c.top);
        }
    }
}

// Rows of the envelope and the strips where their offsets, short-name levels
// and top cuts part ways.
TEST(OneLineName, EnvelopeAndStripRows)
{
    using enum SizeClass;
    const struct {
        const char *kind;
        SizeClass sizeClass;
        const QString &inscription;
        int length;
        double size;
        int blanks;
    } cases[] = {
        {"熨斗袋　　　　", Standard, ShortInscription, 1, 46, 14},
        {"熨斗袋　　　　", Standard, ShortInscription, 2, 44, 11},
        {"熨斗袋　　　　", Standard, ShortInscription, 12, 22, 5},
        {"熨斗袋　　　　", ExtraLarge, ShortInscription, 1, 58, 12},
        {"熨斗袋　　　　", ExtraLarge, ShortInscription, 4, 46, 6},
        {"熨斗袋　　　　", ExtraLarge, ShortInscription, 5, 40, 6},
        {"熨斗袋　　　　", Smaller, LongInscription, 3, 40, 11},
        // 短冊小: "大きめ" gives 8, 10 for five characters, 4 after a long
        // inscription.
        {"短冊小　　　　", Larger, ShortInscription, 4, 50, 10},
        {"短冊小　　　　", Larger, ShortInscription, 5, 46, 10},
        {"短冊小　　　　", Larger, LongInscription, 5, 40, 10},
        {"短冊（大）　　", Standard, ShortInscription, 2, 56, 17},
        {"短冊（特大）　", Smaller, ShortInscription, 6, 65, 12},
        // No top cut under "特大" and six short-name levels.
        {"短冊Ｂ５／３Ｐ", ExtraLarge, ShortInscription, 1, 72, 18},
        // No short-name blanks at all.
        {"短冊（特殊）　", ExtraLarge, ShortInscription, 1, 102, 10},
        {"短冊Ｂ５／５Ｐ", Standard, ShortInscription, 5, 30, 12},
    };
    for (const auto &c : cases) {
        const QString kind = QString::fromUtf8(c.kind);
        SCOPED_TRACE(std::string(c.kind) + " class " + std::to_string(int(c.sizeClass))
                     + " length " + std::to_string(c.length));
        LayoutRig rig(kind);
        compose(rig, {nameOfLength(c.length), c.sizeClass, c.inscription});
        const QList<RecordedRun> columns = nameColumns(rig.nameHalf.runs());
        EXPECT_EQ(fontBoxSize(columns), c.size);
        EXPECT_EQ(blanksBeforeName(columns), c.blanks);
    }
}

// The name column by length on the envelope, in grey ink and bold: blanks in
// the spacer font, two characters as one spaced run, three and four
// character by character with 10-point blanks between, longer names whole.
TEST(OneLineName, ColumnShapes)
{
    const QRgb ink = qRgb(0xC0, 0xC0, 0xC0);
    const auto blanksRun = [&](int count) { return run(blanks(count), SpacerFont, 10, ink); };
    const auto nameRun = [&](const char *text, double size) {
        return run(QString::fromUtf8(text), FontBox, size, ink, true);
    };
    const struct { const char *name; QList<RecordedRun> columns; } cases[] = {
        // An empty name: its column is an empty line at the blanks' size.
        {"", {blanksRun(11), nameRun("\r\n", 10)}},
        {"山田", {blanksRun(11), nameRun("山 田\r\n", 44)}},
        {"山田花", {blanksRun(11), nameRun("山", 44), nameRun(" ", 10), nameRun("田", 44),
                    nameRun(" ", 10), nameRun("花\r\n", 44)}},
        // A character outside the BMP stays whole.
        {"𠮷野家", {blanksRun(11), nameRun("𠮷", 44), nameRun(" ", 10), nameRun("野", 44),
                    nameRun(" ", 10), nameRun("家\r\n", 44)}},
        {"𠮷田", {blanksRun(11), nameRun("𠮷 田\r\n", 44)}},
        {"山田花子", {blanksRun(8), nameRun("山", 40), nameRun(" ", 10), nameRun("田", 40),
                      nameRun(" ", 10), nameRun("花", 40), nameRun(" ", 10),
                      nameRun("子\r\n", 40)}},
        {"一二三四五六七八", {blanksRun(5), nameRun("一二三四五六七八\r\n", 26)}},
    };
    for (const auto &c : cases) {
        LayoutRig rig(Noshi);
        rig.job.inkColor = 0x00C0C0C0;
        rig.inputs.nameBold = true;
        compose(rig, {QString::fromUtf8(c.name)});
        EXPECT_EQ(nameColumns(rig.nameHalf.runs()), c.columns) << c.name;
    }
}

// A furigana stands right of the name: it takes five spacer lines off the
// centring, comes down by nameDownShift + 12 blanks at 14 pt, and is followed
// by a 6-point gap column. Counts that fall below 0 write nothing, while the
// short-name blanks stay.
TEST(OneLineName, FuriganaColumn)
{
    const struct { int nameDownShift; int sideways; QList<RecordedRun> runs; } cases[] = {
        // 44 pt is 11 mm: 47 lines, 5 off.
        {2, 0, {run(lines(42), SpacerFont, 4), run(blanks(14), SpacerFont, 14),
                run(QStringLiteral("やまだ\r\n"), FontBox, 14), run(lines(1), FontBox, 6),
                run(blanks(7 + 6), SpacerFont, 10), run(QStringLiteral("山 田\r\n"), FontBox, 44)}},
        {-20, -42, {run(QStringLiteral("やまだ\r\n"), FontBox, 14), run(lines(1), FontBox, 6),
                    run(blanks(6), SpacerFont, 10), run(QStringLiteral("山 田\r\n"), FontBox, 44)}},
    };
    for (const auto &c : cases) {
        LayoutRig rig(Noshi);
        rig.inputs.nameOptions.furigana = QStringLiteral("やまだ");
        rig.job.sidewaysShift = static_cast<int16_t>(c.sideways);
        compose(rig, {QStringLiteral("山田"), SizeClass::Standard, ShortInscription,
                      c.nameDownShift});
        const QList<RecordedRun> &runs = rig.nameHalf.runs();
        EXPECT_EQ(runs.mid(0, c.runs.size()), c.runs) << c.nameDownShift;
        EXPECT_EQ(rig.job.spacerLineCount, 42);
    }
}

// Trailing half-width blanks leave the page and the name box; a trailing
// full-width blank stays and counts.
TEST(OneLineName, TrailingBlanksAreTrimmedAndWrittenBack)
{
    LayoutRig rig(Noshi);
    compose(rig, {QStringLiteral(" 山田　  ")});
    const QString trimmed = QStringLiteral(" 山田　");
    const QList<RecordingWriteBack::Write> writes{{LayoutControl::NameBox, trimmed}};
    EXPECT_EQ(rig.writeBack.writes(), writes);
    EXPECT_EQ(rig.inputs.name, trimmed);
    // Four characters: written one by one at 40 pt.
    EXPECT_EQ(rig.job.savedSelFontSize, 40);
    EXPECT_EQ(rig.job.measureFontSize, 40);
}

// With no name size class selected every name style lays out as "標準",
// whatever offset an earlier job left in the record.
TEST(NameSizeClass, NoneSelectedLaysOutAsStandard)
{
    const struct { const char *kind; const char *style; double size; } cases[] = {
        {"Ｂ６判　縦　　", "１行印刷", 44},  // a two-character name
        {"Ｂ６判　縦　　", "２行印刷", 19},  // the company
        {"Ｂ６判　縦　　", "連名印刷", 38},  // a joint name of three characters
        {"Ａ４判　縦　　", "１行印刷", 60},
        {"Ａ４判　縦　　", "２行印刷", 26},
        {"Ａ４判　縦　　", "連名印刷", 62},
    };
    for (const auto &c : cases) {
        LayoutRig rig(QString::fromUtf8(c.kind));
        rig.job.nameSizeOffset = 12;
        rig.inputs.nameStyle = QString::fromUtf8(c.style);
        rig.inputs.name = QStringLiteral("山田");
        rig.inputs.twoLineName.company = QStringLiteral("株式会社");
        rig.inputs.jointNames.names[0] = QStringLiteral("山 田");
        rig.inputs.nameSizeClass.reset();
        ASSERT_TRUE(rig.compose().composed) << c.kind << c.style;
        EXPECT_EQ(rig.job.nameSizeOffset, 0) << c.kind << c.style;
        EXPECT_EQ(fontBoxSize(nameColumns(rig.nameHalf.runs())), c.size) << c.kind << c.style;
    }
}

// A 16-bit overflow in a name step ends the job with a reason; the heading
// half keeps what was written, and no tail lines follow.
TEST(NameSteps, OverflowEndsTheJob)
{
    for (const char *style : {"１行印刷", "２行印刷", "連名印刷", ""}) {
        LayoutRig rig(SheetB6);
        rig.inputs.nameStyle = QString::fromUtf8(style);
        rig.job.nameDownShift = 32767;
        const LayoutOutcome outcome = rig.compose();
        EXPECT_FALSE(outcome.composed) << style;
        EXPECT_TRUE(outcome.failure.has_value()) << style;
        EXPECT_EQ(rig.headingHalf.runs().last(), run(QStringLiteral("御 祝\r\n"), FontBox, 52)) << style;
    }
}
