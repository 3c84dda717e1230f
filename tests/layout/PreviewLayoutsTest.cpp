/*
 * Composes the heading and name previews headlessly and checks them against expected data. Each
 * case builds a fresh PreviewRig (job record, inputs, recording box, recording write-back). It
 * fills the inputs as the window would and runs HeadingPreviewLayout (setSizeOffset, then write)
 * or NamePreviewLayout (write alone). The test then compares the recorded runs, write-backs and
 * working values in the job record with expected values. Most cases are table rows compared run
 * for run. The rest check the working values left in the job, steps that throw, shrinking to a
 * narrow box, and the catalogue's column length.
 */
#include "LayoutTestRuns.h"

#include "core/PaperKindCatalogue.h"
#include "core/RegisteredSizeTable.h"
#include "layout/HeadingPreviewLayout.h"
#include "layout/NamePreviewLayout.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <stdexcept>

using core::buildPaperKindCatalogue;
using core::NameStyle;
using core::PaperKindCatalogue;
using core::nameStyleText;

using namespace layout;

using namespace testsupport;

// The two on-screen previews, composed headless: one table a preview, each
// row the entries and forms as the window holds them and the runs its box
// receives.

namespace {

// Preview font given to the rig as entries.fontName; every expected run of visible text is in this
// font, while blanks and spacer lines mostly use SpacerFont.
const QString Font = QStringLiteral("ＭＳ ゴシック");
// Grey ink used when a row sets grey; it goes into inputs.ink and into the colour of each expected
// run of that row.
const QRgb Grey = qRgb(0xc0, 0xc0, 0xc0);
// Ten full-width blanks; emptyTelAndFax and the no-style address block expect this run before each
// line.
const QString TenBlanks = fullWidthBlanks(10);

// Chooses the OS family written into the entries; the expected runs differ by it only in their
// spacer line counts, e.g. 7 lines on Nt against 9 on Win9x.
enum class Os { Nt, Win9x };

// Gives the same text to inputs.entries.osFamily and to the SCOPED_TRACE labels, so a failing row
// names the family it ran under.
const char *osName(Os os)
{
    return os == Os::Nt ? "NT/XP" : "98/Me";
}

// A preview run as the window hands it over: the box emptied, its
// insertion format the spacer font.
struct PreviewRig
{
    // Sets the entries common to every case: the preview font, the OS family text, and a 60 mm
    // name box; JointNamesShrinkToTheBox narrows the box width afterwards.
    explicit PreviewRig(Os os)
    {
        inputs.entries.fontName = Font;
        inputs.entries.osFamily = QString::fromLatin1(osName(os));
        inputs.nameBoxWidthMm = 60;
    }

    // Job record the layouts read and update; the tests inspect its working values after
    // composing.
    LayoutJob job;
    PreviewInputs inputs;
    // Recording box whose runs() and text() the tests compare; it starts empty.
    RecordingPageHalf box{CharFormat{.fontName = SpacerFont}};
    // Records each control and text the layout writes back, such as a trimmed company name or a
    // filled-in heading line.
    RecordingWriteBack writeBack;
};

// Turns the tables' UTF-8 literals into QString, where an empty literal gives an empty QString.
QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// ---- heading preview

struct HeadingRow
{
    // Label for SCOPED_TRACE.
    const char *what;
    Os os;
    SizeClass sizeClass;
    bool bold;
    // Selects Grey over Black for inputs.ink.
    bool grey;
    // Inscription as UTF-8; an empty one leaves only filler in the preview.
    const char *inscription;
    std::array<const char *, 4> form; // Text4, Text5, Text1, Text2
    // Expected runs in the order the box receives them.
    QList<RecordedRun> runs;
    // Expected write-backs; an empty list demands that none happen.
    QList<RecordingWriteBack::Write> writes;
};

// Runs setSizeOffset before write, the order every heading test here uses, and returns the box's
// runs after write has finished.
QList<RecordedRun> composeHeading(PreviewRig &rig)
{
    HeadingPreviewLayout layout(rig.job, rig.inputs, rig.box, rig.writeBack);
    layout.setSizeOffset();
    layout.write();
    return rig.box.runs();
}

// Four empty form entries: no title and no two-line heading, so the inscription entry alone drives
// the heading.
const std::array<const char *, 4> NoHeadingForm{"", "", "", ""};

std::vector<HeadingRow> headingRows()
{
    using enum SizeClass;
    const QString threeBlanks = fullWidthBlanks(3);
    std::vector<HeadingRow> rows;
    for (const Os os : {Os::Nt, Os::Win9x}) {
        // The OS family only changes the spacer line count in these rows: 7 against 9, or 4
        // against 5 for the two-line heading.
        const bool nt = os == Os::Nt;
        rows.push_back({"two characters, spaced", os, Standard, false, false, "御祝", NoHeadingForm,
                        {run(lines(nt ? 7 : 9), SpacerFont, 2), run(blanks(8), SpacerFont, 5),
                         run(utf8("御 祝\r\n"), Font, 26)},
                        {}});
        rows.push_back({"無　地 as three blanks, 大きめ, bold, grey", os, Larger, true, true, "無　地",
                        NoHeadingForm,
                        {run(lines(nt ? 7 : 9), SpacerFont, 2), run(blanks(8), SpacerFont, 5),
                         run(threeBlanks + lines(1), Font, 25, Grey, true)},
                        {}});
        // Only the third form entry is set, so the fourth comes out as three full-width blanks
        // after a 4-blank spacer run; the same blanks are written back to TwoLineHeadingLeft.
        rows.push_back({"two-line heading, its empty left line filled, 特大, bold", os, ExtraLarge, true, false,
                        "", {"", "", "寿", ""},
                        {run(lines(nt ? 4 : 5), SpacerFont, 2), run(blanks(4), SpacerFont, 5),
                         run(utf8("寿\r\n"), Font, 16, Black, true), run(blanks(4), SpacerFont, 5, Black, true),
                         run(threeBlanks + lines(1), Font, 16, Black, true)},
                        {{LayoutControl::TwoLineHeadingLeft, threeBlanks}}});
    }
    // A single character gets 15 top blanks and 44 pt; FailingStepsAreSkipped expects the same 15
    // in topBlankCount.
    rows.push_back({"one character", Os::Win9x, Standard, false, false, "寿", NoHeadingForm,
                    {run(lines(6), SpacerFont, 2), run(blanks(15), SpacerFont, 5), run(utf8("寿\r\n"), Font, 44)},
                    {}});
    // Under 特大 five characters come out at 17 pt and four at 18 pt (next row), with the same 7
    // lines and 6 blanks.
    rows.push_back({"特大, five characters: offset 1", Os::Nt, ExtraLarge, false, false, "御結婚御祝", NoHeadingForm,
                    {run(lines(7), SpacerFont, 2), run(blanks(6), SpacerFont, 5),
                     run(utf8("御結婚御祝\r\n"), Font, 17)},
                    {}});
    rows.push_back({"特大, four characters: offset 2", Os::Nt, ExtraLarge, false, false, "御結婚祝", NoHeadingForm,
                    {run(lines(7), SpacerFont, 2), run(blanks(6), SpacerFont, 5),
                     run(utf8("御結婚祝\r\n"), Font, 18)},
                    {}});
    rows.push_back({"three characters, 小さめ", Os::Win9x, Smaller, false, false, "御中元", NoHeadingForm,
                    {run(lines(10), SpacerFont, 2), run(blanks(8), SpacerFont, 5),
                     run(utf8("御中元\r\n"), Font, 22)},
                    {}});
    // With no inscription the box still gets spacer lines, ten blanks and one empty line at 5 pt.
    rows.push_back({"empty inscription: filler only", Os::Nt, Standard, false, false, "", NoHeadingForm,
                    {run(lines(5), SpacerFont, 2), run(blanks(10), SpacerFont, 5), run(lines(1), Font, 5)},
                    {}});
    // A title takes the place of the spacer lines; its blanks are in the
    // inscription's font, and so are those above the inscription.
    rows.push_back({"title right only, 小さめ", Os::Nt, Smaller, false, false, "御中元",
                    {"代表取締役社長", "", "", ""},
                    {run(blanks(2), Font, 5), run(utf8("代表取締役社長\r\n"), Font, 7), run(lines(1), Font, 2),
                     run(blanks(2), Font, 5), run(threeBlanks + lines(1), Font, 9), run(blanks(8), Font, 5),
                     run(utf8("御中元\r\n"), Font, 22)},
                    {{LayoutControl::TitleLeft, threeBlanks}}});
    // A nine-character title is written at 5 pt in one run with its two blanks, where the
    // seven-character title above gets 7 pt and a separate blank run.
    rows.push_back({"nine-character title at 5 pt, 小さめ", Os::Win9x, Smaller, false, false, "",
                    {"代表取締役社長代理", "監査役", "", ""},
                    {run(blanks(2) + utf8("代表取締役社長代理\r\n"), Font, 5), run(lines(1), Font, 2),
                     run(blanks(2), Font, 5), run(utf8("監査役\r\n"), Font, 9), run(blanks(10) + lines(1), Font, 5)},
                    {}});
    // When both title and two-line heading are filled, the expected runs contain no spacer lines
    // and no "御祝"; the two-line heading's blanks stay in the spacer font at 5 pt.
    rows.push_back({"title and two-line heading: no spacer lines, the inscription not shown", Os::Nt, Standard,
                    false, false, "御祝", {"社長", "部長", "御結婚", "御祝"},
                    {run(blanks(2), Font, 5), run(utf8("社長\r\n"), Font, 10), run(lines(1), Font, 2),
                     run(blanks(2), Font, 5), run(utf8("部長\r\n"), Font, 10), run(blanks(4), SpacerFont, 5),
                     run(utf8("御結婚\r\n"), Font, 14), run(blanks(4), SpacerFont, 5),
                     run(utf8("御祝\r\n"), Font, 14)},
                    {}});
    return rows;
}

} // namespace

// Each row builds a fresh rig, so no working value carries over from one row to the next.
TEST(HeadingPreviewLayout, Table)
{
    for (const HeadingRow &row : headingRows()) {
        SCOPED_TRACE(std::string(row.what) + ", " + osName(row.os));
        PreviewRig rig(row.os);
        rig.inputs.entries.inscription = utf8(row.inscription);
        rig.inputs.entries.headingSizeClass = row.sizeClass;
        rig.inputs.entries.headingBold = row.bold;
        rig.inputs.ink = row.grey ? Grey : Black;
        // The four form strings go in aggregate order; form[0] lands in titleRight, as the "title
        // right only" row and WorkingValues both show.
        rig.inputs.entries.headingOptions = {utf8(row.form[0]), utf8(row.form[1]), utf8(row.form[2]),
                                             utf8(row.form[3])};
        EXPECT_EQ(composeHeading(rig), row.runs);
        // Rows with an empty writes list fail if the layout writes anything back.
        EXPECT_EQ(rig.writeBack.writes(), row.writes);
    }
}

// The working values stay in the job record as the last run left them; a
// title empties the spacer lines.
TEST(HeadingPreviewLayout, WorkingValues)
{
    PreviewRig rig(Os::Nt);
    rig.inputs.entries.inscription = QStringLiteral("御祝");
    rig.inputs.entries.headingSizeClass = SizeClass::Larger;
    // A right title alone: the job ends with spacerLineCount 0, title at 10 pt with 2 blanks, as
    // in the "社長" runs of the table row.
    rig.inputs.entries.headingOptions.titleRight = QStringLiteral("社長");
    composeHeading(rig);
    EXPECT_EQ(rig.job.headingSizeOffset, 1);
    EXPECT_EQ(rig.job.topBlankCount, 8);
    EXPECT_EQ(rig.job.spacerLineCount, 0);
    EXPECT_EQ(rig.job.titleFontSize, 10);
    EXPECT_EQ(rig.job.titleBlankCount, 2);
}

// A page half that refuses every size: each failing step is skipped and
// the text still reaches the box.
TEST(HeadingPreviewLayout, FailingStepsAreSkipped)
{
    // Page half whose setSelFontSize always throws, so every step that sets a size fails.
    class RefusingSizes : public RecordingPageHalf
    {
    public:
        using RecordingPageHalf::RecordingPageHalf;
        void setSelFontSize(double) override { throw std::runtime_error("refused"); }
    };
    PreviewRig rig(Os::Nt);
    // The layout is built over this box rather than rig.box, so rig.box stays empty here.
    RefusingSizes box{CharFormat{.fontName = SpacerFont}};
    rig.inputs.entries.inscription = QStringLiteral("寿");
    HeadingPreviewLayout layout(rig.job, rig.inputs, box, rig.writeBack);
    layout.setSizeOffset();
    layout.write();
    // Only a line break is expected in the box's text, yet topBlankCount still reaches 15, the
    // count of the one-character heading row.
    EXPECT_EQ(box.text(), QStringLiteral("\r\n"));
    EXPECT_EQ(rig.job.topBlankCount, 15);
}

// ---- name preview

namespace {

// Option entries as UTF-8 literals, each empty by default; setOptions copies them into the name
// options form.
struct NameOptions
{
    const char *furigana = "";
    const char *postalCode = "";
    const char *address = "";
    const char *tel = "";
    const char *objectFile = "";
};

// One-line name case; designated initializers let rows set only what differs from the defaults
// below.
struct NameRow
{
    const char *what;
    Os os;
    SizeClass sizeClass;
    const char *name;
    const char *inscription = "御祝";
    NameOptions options = {};
    QList<RecordedRun> runs;
    // Copied into inputs.specialStrip; the special-strip row expects no top-blank run.
    bool special = false;
    bool bold = false;
    bool grey = false;
};

// The TEL and FAX lines that end every name block, empty.
QList<RecordedRun> emptyTelAndFax(QRgb color = Black, bool bold = false)
{
    // Each of the two lines is ten full-width blanks at 2 pt in the spacer font, then an empty
    // line at 5 pt in the preview font; colour and bold carry over, so grey bold rows expect them
    // grey and bold too.
    return {run(TenBlanks, SpacerFont, 2, color, bold), run(lines(1), Font, 5, color, bold),
            run(TenBlanks, SpacerFont, 2, color, bold), run(lines(1), Font, 5, color, bold)};
}

// Unlike the heading, the name preview is driven by write alone; its result tells whether the name
// is shown, and ObjectFileAndNoStyle checks it.
QList<RecordedRun> composeName(PreviewRig &rig, bool *showsName = nullptr)
{
    const bool shown = NamePreviewLayout(rig.job, rig.inputs, rig.box, rig.writeBack).write();
    // The flag is optional; tables that only compare runs pass none.
    if (showsName)
        *showsName = shown;
    return rig.box.runs();
}

void setOptions(PreviewInputs &inputs, const NameOptions &options)
{
    NameOptionsForm &form = inputs.entries.nameOptions;
    form.furigana = utf8(options.furigana);
    form.postalCode = utf8(options.postalCode);
    // The address fills only the first address line; the others keep whatever the form held.
    form.addressLines[0] = utf8(options.address);
    form.telephone = utf8(options.tel);
    form.embeddedFilePath = utf8(options.objectFile);
}

// One-line rows; the loop adds two rows for each OS family, which differ only in spacer lines.
std::vector<NameRow> oneLineRows()
{
    using enum SizeClass;
    std::vector<NameRow> rows;
    for (const Os os : {Os::Nt, Os::Win9x}) {
        const bool nt = os == Os::Nt;
        // Under 大きめ two characters are spaced to "山 田" at 26 pt after 6 blanks;
        // OneLineWorkingValues checks the offset 8 and 7 spacer lines on Nt.
        rows.push_back({.what = "two characters, 大きめ: offset 8", .os = os, .sizeClass = Larger, .name = "山田",
                        .runs = QList<RecordedRun>{run(lines(nt ? 7 : 9), SpacerFont, 2),
                                                   run(blanks(6), SpacerFont, 5), run(utf8("山 田\r\n"), Font, 26)}
                                + emptyTelAndFax()});
        // The furigana sits before the name: 5 blanks and the reading at 8 pt, then 9 blanks at 5
        // pt and the name at 28 pt.
        rows.push_back({.what = "furigana, 特大", .os = os, .sizeClass = ExtraLarge, .name = "寿",
                        .options = {.furigana = "ことぶき"},
                        .runs = QList<RecordedRun>{run(lines(nt ? 3 : 4), SpacerFont, 2),
                                                   run(blanks(5), SpacerFont, 8), run(utf8("ことぶき\r\n"), Font, 8),
                                                   run(blanks(9), SpacerFont, 5), run(utf8("寿\r\n"), Font, 28)}
                                + emptyTelAndFax()});
    }
    // Three characters are written one by one, each at 22 pt, with a single full-width blank at 3
    // pt in the preview font between them.
    rows.push_back({.what = "three characters spaced, bold, grey", .os = Os::Nt, .sizeClass = Standard,
                    .name = "佐々木", .inscription = "御中元",
                    .runs = QList<RecordedRun>{run(lines(8), SpacerFont, 2), run(blanks(6), SpacerFont, 5),
                                               run(utf8("佐"), Font, 22, Grey, true),
                                               run(blanks(1), Font, 3, Grey, true),
                                               run(utf8("々"), Font, 22, Grey, true),
                                               run(blanks(1), Font, 3, Grey, true),
                                               run(utf8("木\r\n"), Font, 22, Grey, true)}
                            + emptyTelAndFax(Grey, true),
                    .bold = true, .grey = true});
    // Same five characters and class as the next row; only the inscription length changes the
    // size, from 21 pt to 20 pt.
    rows.push_back({.what = "five characters, 大きめ, short inscription: offset 6", .os = Os::Nt,
                    .sizeClass = Larger, .name = "一二三四五",
                    .runs = QList<RecordedRun>{run(lines(8), SpacerFont, 2), run(blanks(3), SpacerFont, 5),
                                               run(utf8("一二三四五\r\n"), Font, 21)}
                            + emptyTelAndFax()});
    rows.push_back({.what = "five characters, 大きめ, long inscription: offset 4", .os = Os::Nt,
                    .sizeClass = Larger, .name = "一二三四五", .inscription = "御中元",
                    .runs = QList<RecordedRun>{run(lines(8), SpacerFont, 2), run(blanks(3), SpacerFont, 5),
                                               run(utf8("一二三四五\r\n"), Font, 20)}
                            + emptyTelAndFax()});
    rows.push_back({.what = "four characters, 特大: offset 8", .os = Os::Win9x, .sizeClass = ExtraLarge,
                    .name = "一二三四",
                    .runs = QList<RecordedRun>{run(lines(9), SpacerFont, 2), run(blanks(3), SpacerFont, 5),
                                               run(utf8("一"), Font, 24), run(blanks(1), Font, 3),
                                               run(utf8("二"), Font, 24), run(blanks(1), Font, 3),
                                               run(utf8("三"), Font, 24), run(blanks(1), Font, 3),
                                               run(utf8("四\r\n"), Font, 24)}
                            + emptyTelAndFax()});
    rows.push_back({.what = "seven characters: three blanks, 14 pt", .os = Os::Nt, .sizeClass = Smaller,
                    .name = "一二三四五六七",
                    .runs = QList<RecordedRun>{run(lines(10), SpacerFont, 2), run(blanks(3), SpacerFont, 5),
                                               run(utf8("一二三四五六七\r\n"), Font, 14)}
                            + emptyTelAndFax()});
    rows.push_back({.what = "eight characters: no blanks, 13 pt", .os = Os::Nt, .sizeClass = Standard,
                    .name = "一二三四五六七八",
                    .runs = QList<RecordedRun>{run(lines(10), SpacerFont, 2),
                                               run(utf8("一二三四五六七八\r\n"), Font, 13)}
                            + emptyTelAndFax()});
    // With an empty name the 6 blanks are still written and the name run is a bare line.
    rows.push_back({.what = "empty name keeps the blanks' 5 pt", .os = Os::Nt, .sizeClass = Standard, .name = "",
                    .runs = QList<RecordedRun>{run(lines(7), SpacerFont, 2), run(blanks(6), SpacerFont, 5),
                                               run(lines(1), Font, 2)}
                            + emptyTelAndFax()});
    // The special strip drops the top-blank run altogether and writes the spaced name at 22 pt
    // after 8 lines.
    rows.push_back({.what = "special strip: no blanks", .os = Os::Nt, .sizeClass = Standard, .name = "山田",
                    .runs = QList<RecordedRun>{run(lines(8), SpacerFont, 2), run(utf8("山 田\r\n"), Font, 22)}
                            + emptyTelAndFax(),
                    .special = true});
    return rows;
}

// Every row here is a one-line name; the style text comes from nameStyleText, so it matches what
// the layout compares against.
void arrange(PreviewRig &rig, const NameRow &row)
{
    rig.inputs.entries.nameStyle = nameStyleText(int(NameStyle::OneLine));
    rig.inputs.entries.name = utf8(row.name);
    rig.inputs.entries.inscription = utf8(row.inscription);
    rig.inputs.entries.nameSizeClass = row.sizeClass;
    rig.inputs.entries.nameBold = row.bold;
    rig.inputs.ink = row.grey ? Grey : Black;
    rig.inputs.specialStrip = row.special;
    setOptions(rig.inputs, row.options);
}

} // namespace

TEST(NamePreviewLayout, OneLineTable)
{
    for (const NameRow &row : oneLineRows()) {
        SCOPED_TRACE(std::string(row.what) + ", " + osName(row.os));
        // A fresh rig per row keeps one row's working values out of the next.
        PreviewRig rig(row.os);
        arrange(rig, row);
        EXPECT_EQ(composeName(rig), row.runs);
    }
}

// The working values of a one-line name: the spaced two-character name and
// the full size of a spaced three-character one.
TEST(NamePreviewLayout, OneLineWorkingValues)
{
    PreviewRig two(Os::Nt);
    // Empty what and runs: only the inputs matter for reading working values.
    arrange(two, {.what = "", .os = Os::Nt, .sizeClass = SizeClass::Larger, .name = "山田", .runs = {}});
    composeName(two);
    // The job keeps the spaced form of the name, with the half-width blank inserted.
    EXPECT_EQ(two.job.laidOutName, QStringLiteral("山 田"));
    EXPECT_EQ(two.job.nameSizeOffset, 8);
    EXPECT_EQ(two.job.spacerLineCount, 7);

    PreviewRig three(Os::Nt);
    arrange(three, {.what = "", .os = Os::Nt, .sizeClass = SizeClass::Standard, .name = "佐々木", .runs = {}});
    // Clearing the class after arrange exercises the no-selection path, which must give offset 0
    // like 標準.
    three.inputs.entries.nameSizeClass.reset(); // none chosen reads as "標準"
    composeName(three);
    EXPECT_EQ(three.job.savedSelFontSize, 44);
    EXPECT_EQ(three.job.nameSizeOffset, 0);
}

// An object file replaces everything by its path, whatever the style and
// address lines; without a style only the address lines are written.
TEST(NamePreviewLayout, ObjectFileAndNoStyle)
{
    // Joint names style with a postal code, yet the object file's path replaces all of it.
    PreviewRig object(Os::Nt);
    object.inputs.entries.nameStyle = nameStyleText(int(NameStyle::JointNames));
    setOptions(object.inputs, {.postalCode = "〒100", .objectFile = "/home/shop/祝.doc"});
    // Starts true so that the following EXPECT_FALSE proves write set it.
    bool showsName = true;
    EXPECT_EQ(composeName(object, &showsName),
              (QList<RecordedRun>{run(lines(2) + utf8("/home/shop/祝.doc"), SpacerFont, 10)}));
    EXPECT_FALSE(showsName);

    PreviewRig none(Os::Nt);
    // No name style is set on this rig, so the style stays at its default and only the address
    // block is written.
    setOptions(none.inputs, {.postalCode = "〒100-0001", .address = "東京都千代田区", .tel = "ＴＥＬ 03"});
    EXPECT_EQ(composeName(none, &showsName),
              (QList<RecordedRun>{run(TenBlanks, SpacerFont, 2), run(utf8("〒100-0001\r\n"), Font, 4),
                                  run(TenBlanks, SpacerFont, 2), run(utf8("東京都千代田区\r\n"), Font, 5),
                                  run(TenBlanks, SpacerFont, 2), run(utf8("ＴＥＬ 03\r\n"), Font, 5),
                                  run(TenBlanks, SpacerFont, 2), run(lines(1), Font, 5)}));
    EXPECT_TRUE(showsName);
}

namespace {

// Two-line name case: the company with surrounding blanks, the title's length limit, and the
// special-strip flag.
struct TwoLineRow
{
    const char *what;
    Os os;
    SizeClass sizeClass;
    const char *company;
    int maxLength;
    bool special;
    QList<RecordedRun> runs;
};

// The title and name column: the title, then each character with its gap.
QList<RecordedRun> titleAndName(const QString &title, const QStringList &chars, int gap)
{
    // The title is always followed by a half-width blank, at 5 pt.
    QList<RecordedRun> runs{run(title + u' ', Font, 5)};
    // With gap 0 the four characters form one run at 11 pt, as a name that fills its box.
    if (gap == 0)
        return runs << run(chars.join(QString()) + lines(1), Font, 11);
    for (qsizetype i = 0; i < chars.size(); ++i) {
        // Only the last character carries the line break; e.g. gap 1 gives 星, blank, 野, blank, 一,
        // blank, 郎 plus the line break, seven runs after the title.
        runs << run(chars[i] + (i + 1 == chars.size() ? lines(1) : QString()), Font, 11);
        if (i + 1 < chars.size())
            runs << run(blanks(gap), Font, 5);
    }
    return runs;
}

} // namespace

// The company is trimmed and written back; from 11 characters its size no
// longer follows the class; the title's limit spaces the name.
TEST(NamePreviewLayout, TwoLineTable)
{
    using enum SizeClass;
    const QStringList name{QStringLiteral("星"), QStringLiteral("野"), QStringLiteral("一"), QStringLiteral("郎")};
    const QString title = QStringLiteral("代表取締役");
    std::vector<TwoLineRow> rows;
    for (const Os os : {Os::Nt, Os::Win9x}) {
        // The company has blanks on both sides; the expected run holds the 12 trimmed characters
        // at 9 pt, and a limit of 6 spaces the four-character name with one blank.
        rows.push_back({"twelve-character company at 9 pt, gaps of 1", os, Smaller, " ほしふで商事株式会社本店 ", 6,
                        false,
                        QList<RecordedRun>{run(lines(os == Os::Nt ? 4 : 5), SpacerFont, 4),
                                           run(blanks(5), SpacerFont, 5),
                                           run(utf8("ほしふで商事株式会社本店\r\n"), Font, 9),
                                           run(lines(1) + blanks(7), SpacerFont, 5)}
                            + titleAndName(title, name, 1) + emptyTelAndFax()});
    }
    // 星商事 under 大きめ comes out at 12 pt; a limit of 4 equals the name's length, so it is written
    // without gaps.
    rows.push_back({"short company with the class's offset, name filling its box", Os::Nt, Larger, "星商事", 4, false,
                    QList<RecordedRun>{run(lines(3), SpacerFont, 4), run(blanks(5), SpacerFont, 5),
                                       run(utf8("星商事\r\n"), Font, 12), run(lines(1) + blanks(7), SpacerFont, 5)}
                        + titleAndName(title, name, 0) + emptyTelAndFax()});
    // On the special strip the 5-blank run disappears, the trailing spacer run has 2 blanks
    // instead of 7, and a limit of 7 gives gaps of 2.
    rows.push_back({"special strip, three short: gaps of 2", Os::Nt, Standard, "星商事", 7, true,
                    QList<RecordedRun>{run(lines(4), SpacerFont, 4), run(utf8("星商事\r\n"), Font, 10),
                                       run(lines(1) + blanks(2), SpacerFont, 5)}
                        + titleAndName(title, name, 2) + emptyTelAndFax()});
    // Fifteen characters at 7 pt; a limit of 2 is below the name's four characters, and the name
    // is written with no gaps.
    rows.push_back({"fourteen characters and more at 7 pt, name over its limit", Os::Nt, ExtraLarge,
                    "一二三四五六七八九十一二三四五", 2, false,
                    QList<RecordedRun>{run(lines(3), SpacerFont, 4), run(blanks(5), SpacerFont, 5),
                                       run(utf8("一二三四五六七八九十一二三四五\r\n"), Font, 7),
                                       run(lines(1) + blanks(7), SpacerFont, 5)}
                        + titleAndName(title, name, 0) + emptyTelAndFax()});

    for (const TwoLineRow &row : rows) {
        SCOPED_TRACE(std::string(row.what) + ", " + osName(row.os));
        PreviewRig rig(row.os);
        rig.inputs.entries.nameStyle = nameStyleText(int(NameStyle::TwoLine));
        rig.inputs.entries.nameSizeClass = row.sizeClass;
        rig.inputs.specialStrip = row.special;
        rig.inputs.entries.twoLineName = {utf8(row.company), title, name.join(QString()), row.maxLength};
        EXPECT_EQ(composeName(rig), row.runs);
        // A write-back is expected only when trimming changed the company; untrimmed rows must
        // write nothing back.
        const QString trimmed = utf8(row.company).trimmed();
        const QList<RecordingWriteBack::Write> writes{{LayoutControl::CompanyName, trimmed}};
        EXPECT_EQ(rig.writeBack.writes(), trimmed == utf8(row.company) ? QList<RecordingWriteBack::Write>{} : writes);
    }
}

// Joint names, each a column with an empty line after it; an empty name is
// an empty column. Sizes follow the length and the class.
TEST(NamePreviewLayout, JointNamesTable)
{
    using enum SizeClass;
    const struct
    {
        const char *what;
        Os os;
        SizeClass sizeClass;
        bool special;
        std::array<const char *, 3> names;
        // Spacer lines at 4 pt before the first name: 2 on Nt and 3 on Win9x in the first two
        // rows.
        int spacerLines;
        // Blanks above each name; 0 means no blank run at all, as on the special strip.
        int topBlanks;
        // Expected size of each name, e.g. under 特大 four and five characters get 20 pt and six get
        // 12 pt.
        std::array<double, 3> sizes;
    } rows[] = {
        {"middle name empty", Os::Nt, Standard, false, {"一 郎", "", "花 子"}, 2, 8, {19, 19, 19}},
        {"middle name empty", Os::Win9x, Standard, false, {"一 郎", "", "花 子"}, 3, 8, {19, 19, 19}},
        {"特大, four, five and six characters", Os::Nt, ExtraLarge, false, {"一二三四", "一二三四五", "一二三四五六"},
         1, 8, {20, 20, 12}},
        {"小さめ, special strip, long names", Os::Win9x, Smaller, true, {"一二三", "一二三四五六七八九", "一二三四五六七八九十一"},
         3, 0, {17, 8, 7}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.what) + ", " + osName(row.os));
        PreviewRig rig(row.os);
        rig.inputs.entries.nameStyle = nameStyleText(int(NameStyle::JointNames));
        rig.inputs.entries.nameSizeClass = row.sizeClass;
        rig.inputs.entries.jointNameCount = 3;
        rig.inputs.specialStrip = row.special;
        for (int i = 0; i < 3; ++i)
            rig.inputs.entries.jointNames.names[i] = utf8(row.names[i]);
        // Expected runs: the spacer lines, then each name with its optional blanks, its own line
        // break and an empty 5 pt line, and the TEL/FAX lines at the end.
        QList<RecordedRun> expected{run(lines(row.spacerLines), SpacerFont, 4)};
        for (int i = 0; i < 3; ++i) {
            if (row.topBlanks > 0)
                expected << run(blanks(row.topBlanks), SpacerFont, 5);
            // An empty name becomes a bare line at the row's size, so the middle column still
            // takes its place.
            expected << run(utf8(row.names[i]) + lines(1), Font, row.sizes[i]) << run(lines(1), Font, 5);
        }
        EXPECT_EQ(composeName(rig), expected + emptyTelAndFax());
    }
}

// In a narrow box the joint names shrink so that every column stands in it:
// two names beside one spacer line fill 34 points of width at 10 points.
TEST(NamePreviewLayout, JointNamesShrinkToTheBox)
{
    // Millimetres per point, from 72 points to the inch of 25.4 mm.
    constexpr double MmPerPoint = 25.4 / 72;
    PreviewRig rig(Os::Nt);
    rig.inputs.entries.nameStyle = nameStyleText(int(NameStyle::JointNames));
    rig.inputs.entries.nameSizeClass = SizeClass::Larger;
    rig.inputs.entries.jointNameCount = 2;
    rig.inputs.entries.jointNames.names[0] = QStringLiteral("山田");
    rig.inputs.entries.jointNames.names[1] = QStringLiteral("花子");
    // 34 × 25.4 / 72 ≈ 11.99 mm, far below the rig's 60 mm.
    rig.inputs.nameBoxWidthMm = 34 * MmPerPoint;
    const QList<RecordedRun> runs = composeName(rig);
    int names = 0;
    for (const RecordedRun &r : runs) {
        // Picks out the name runs by a character of each name in the preview font; both must be 10
        // pt.
        if (r.fontName == Font && (r.text.contains(u'田') || r.text.contains(u'子'))) {
            EXPECT_NEAR(r.sizePt, 10, 1e-9);
            ++names;
        }
    }
    // Exactly two name runs must match, so a name split or missing fails.
    EXPECT_EQ(names, 2);
}

// Both boxes take half the B6 sheet's default height as their column length.
TEST(PreviewProfile, ColumnLength)
{
    PaperKindCatalogue catalogue;
    buildPaperKindCatalogue(catalogue);
    // The B6 default height of 182 mm halved gives 91.
    EXPECT_EQ(previewColumnLengthMm(catalogue), 91);
}
