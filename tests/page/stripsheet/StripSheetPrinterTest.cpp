// The sheet printer on the recording printer: where each half of each strip
// lands, in which order, on what paper, and what is refused.
#include "page/stripsheet/StripSheetPrinter.h"

#include "platform/base/VbNumbers.h"
#include "platform/printing/PaperSizes.h"
#include "platform/printing/RecordingPrinter.h"

#include <gtest/gtest.h>

#include <vector>

using platform::VbNumbers;
namespace printing = platform::printing;

using namespace page;

using namespace page;
using printing::RecordingPrinter;

namespace {

// Counts the releases; draws nothing.
class CountingHalves : public HalfRenderer
{
public:
    // Draws nothing, so the recorder sees only where each band goes and never what is in it.
    void drawHalf(QPainter &, PageHalf, const printing::BandTarget &) override {}
    // Keeps the halves in the order they are released, so a test can check that the heading half
    // goes before the name half.
    void releaseFormatting(PageHalf half) override { released.push_back(half); }
    std::vector<PageHalf> released;
};

// Keeps the order of text lines and bands across the document.
class OrderedRecorder : public RecordingPrinter
{
public:
    using RecordingPrinter::RecordingPrinter;
    // Every override adds its entry before handing on to the base class, so this list shows the
    // calls in order across all pages while the recorded documents still fill.
    QStringList events;

    bool printText(const QString &text) override
    {
        events << QStringLiteral("text");
        return RecordingPrinter::printText(text);
    }
    bool drawBand(const printing::TwipsRect &rc, const printing::TwipsRect &rcPage,
                  const printing::BandPainter &paint) override
    {
        events << QStringLiteral("band");
        return RecordingPrinter::drawBand(rc, rcPage, paint);
    }
    void newPage() override
    {
        events << QStringLiteral("page");
        RecordingPrinter::newPage();
    }
};

// The places with no correction, in twips (mm × 56.7, halves to even).
struct TablePlaces
{
    // The left edge of each strip in twips: index 0 is strip 1, and the number of entries is the
    // sheet's strip count.
    StripSheetKind kind;
    std::vector<int> x0;
    // The top of every heading half on the sheet; the name halves start at the next field.
    int headingY0;
    int nameY0;
};

// One row for each sheet kind: three, five and six strips.
const std::vector<TablePlaces> Places = {
    {StripSheetKind::Three, {170, 3629, 7088}, 170, 7456},
    {StripSheetKind::Five, {113, 2948, 5783, 8618, 11453}, 624, 5160},
    {StripSheetKind::Six, {737, 2948, 5160, 7371, 9582, 11794}, 624, 5160},
};

// A linear search that throws out_of_range for a kind that has no row, so a test asking for such a
// kind fails loudly.
const TablePlaces &placesOf(StripSheetKind kind)
{
    for (const TablePlaces &places : Places) {
        if (places.kind == kind)
            return places;
    }
    throw std::out_of_range("kind");
}

struct SheetRun
{
    // The messages and titles hold one entry for each user message, added in pairs by the feedback
    // below.
    PagePrintResult result;
    QStringList messages;
    QStringList titles;
};

// When the caller passes no halves, a local CountingHalves is used and dropped on return. A caller
// passes its own only when it wants to check the releases.
SheetRun printSheet(RecordingPrinter &printer, StripSheetKind kind, const StripSheetPrintInput &input,
               CountingHalves *halves = nullptr)
{
    CountingHalves own;
    CountingHalves &used = halves ? *halves : own;
    SheetRun run;
    // The first member takes each user message. The second, left empty here, is the progress
    // callback that the other tests fill with an int handler.
    PrintFeedback feedback{[&run](const UserMessage &m) {
                               run.messages << m.text;
                               run.titles << m.title;
                           },
                           {}};
    run.result = StripSheetPrinter(&printer, used, feedback).print(stripSheetRow(kind), input);
    return run;
}

StripSheetPrintInput sheetInput(const QString &first, const QString &last, const QString &copies = "1")
{
    StripSheetPrintInput input;
    input.copiesText = copies;
    input.firstText = first;
    input.lastText = last;
    // Zero is a number, not an empty optional. So the correction still counts, and the
    // page-less-sheet shift applies, unlike a correction left empty.
    input.correctionXMm = 0;
    input.correctionYMm = 0;
    return input;
}

// Where a table place lands: moved by the correction and by the printer's
// page less the sheet, on the axis of the given sheet size.
int moved(int tablePlace, double correctionMm, double pageTwips, double sheetMm)
{
    // Both the page size and the whole sum go through clng. Example: a table place of 170 with a
    // 1.5 mm correction on a 10319-twip page for a 182 mm sheet gives 170 + 85.05 + 10319 −
    // 10319.4 = 254.65, which rounds to 255.
    return VbNumbers::clng(tablePlace + correctionMm * 56.7 + VbNumbers::clng(pageTwips) - sheetMm * 56.7);
}

} // namespace

// Every strip of every sheet at its table place, heading halves then name
// halves, and the opening blank once per sheet before the first band.
TEST(StripSheetPrinter, EveryStripOfEverySheetAtItsTablePlace)
{
    for (const TablePlaces &places : Places) {
        const StripSheetRow &row = stripSheetRow(places.kind);
        SCOPED_TRACE(row.kindText().toStdString());
        OrderedRecorder printer;
        const int strips = int(places.x0.size());
        // Two copies leave copyCounter at 3. Here and in the repeating test (3 copies, 4), the
        // counter ends one past the copies printed.
        const SheetRun run = printSheet(printer, places.kind, sheetInput("1", QString::number(strips), "2"));
        ASSERT_TRUE(run.result.printed()) << run.messages.join('\n').toStdString();
        EXPECT_EQ(run.result.copyCounter, 3);

        ASSERT_EQ(printer.documents().size(), 1u);
        const auto &pages = printer.documents()[0].pages;
        ASSERT_EQ(pages.size(), 2u);
        // What one copy looks like: one text line, both halves of every strip, then the page end.
        // The sequence appears twice because this printer draws each copy again. For three strips
        // that is 8 events per copy, 16 in all.
        QStringList sheet{QStringLiteral("text")};
        for (int i = 0; i < 2 * strips; ++i)
            sheet << QStringLiteral("band");
        sheet << QStringLiteral("page");
        EXPECT_EQ(printer.events, sheet + sheet);

        // On a sheet with its own correction boxes, every band's right edge is the page height; on
        // the others it is the page width.
        const bool ownBoxes = row.correction == StripSheetRow::Correction::OwnBoxes;
        const double pageW = printer.pageWidthTwips();
        const double pageH = printer.pageHeightTwips();
        const int right = VbNumbers::clng(ownBoxes ? pageH : pageW);
        for (const auto &page : pages) {
            // The single " " text is the opening blank, written once per page before any band.
            EXPECT_EQ(page.texts, QStringList{" "});
            EXPECT_EQ(page.paper.code, printing::PaperCode::B5);
            EXPECT_EQ(page.paper.orientation, row.orientation);
            ASSERT_EQ(int(page.bands.size()), 2 * strips);
            for (int i = 0; i < 2 * strips; ++i) {
                // Bands 0 to strips−1 are heading halves and the rest are name halves. For five
                // strips, band 7 is strip index 2 at nameY0 5160.
                const int strip = i % strips;
                const int y0 = i < strips ? places.headingY0 : places.nameY0;
                const printing::TwipsRect &rc = page.bands[i].rc;
                // The physical offset is added to the left edge but subtracted from the top.
                EXPECT_EQ(rc.left, moved(places.x0[strip], 0, pageW, row.sheetWidthMm)
                                       + printer.physicalOffsetXTwips()) << "band " << i;
                EXPECT_EQ(rc.top, moved(y0, 0, pageH, row.sheetHeightMm) - printer.physicalOffsetYTwips())
                    << "band " << i;
                EXPECT_EQ(rc.right, right);
                EXPECT_EQ(rc.bottom, VbNumbers::clng(pageH));
                // The page rectangle is the whole rounded page from 0,0, whatever the band.
                EXPECT_EQ(page.bands[i].rcPage,
                          (printing::TwipsRect{0, 0, VbNumbers::clng(pageW), VbNumbers::clng(pageH)}));
            }
        }
    }
}

// A printer that repeats an ended page gets the sheet drawn once and asked
// for the other copies, the progress bar moving with every copy.
TEST(StripSheetPrinter, APrinterThatRepeatsPagesHasTheSheetDrawnOnce)
{
    RecordingPrinter::Config config;
    config.repeatsPages = true;
    OrderedRecorder printer(config);
    std::vector<int> progress;
    CountingHalves halves;
    // Only progress is watched here; the message callback is left empty.
    const PagePrintResult result
        = StripSheetPrinter(&printer, halves, {{}, [&](int value) { progress.push_back(value); }})
              .print(stripSheetRow(StripSheetKind::Six), sheetInput("1", "6", "3"));
    ASSERT_TRUE(result.printed());
    EXPECT_EQ(result.pagesPrinted, 3);
    EXPECT_EQ(result.copyCounter, 4);
    QStringList sheet{QStringLiteral("text")};
    for (int i = 0; i < 12; ++i)
        sheet << QStringLiteral("band");
    sheet << QStringLiteral("page");
    // Three copies but one drawing: the repeating printer is asked for the other copies instead of
    // being sent the bands again.
    EXPECT_EQ(printer.events, sheet); // drawn once
    const auto &pages = printer.documents().at(0).pages;
    ASSERT_EQ(pages.size(), 3u);
    for (size_t i = 0; i < pages.size(); ++i) {
        // Pages after the first are marked repeated but still carry all 12 bands (6 strips × 2
        // halves) and the B5 paper.
        EXPECT_EQ(pages[i].repeated, i > 0) << i;
        EXPECT_EQ(pages[i].bands.size(), 12u) << i;
        EXPECT_EQ(pages[i].paper.code, printing::PaperCode::B5) << i;
    }
    // Progress moves once per copy, 1 to 3, even though the sheet was drawn only once.
    EXPECT_EQ(progress, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(printer.documents()[0].state, RecordingPrinter::Document::State::Sent);
}

TEST(StripSheetPrinter, ARangeOfStripsOpensThePageBeforeItsFirstStrip)
{
    OrderedRecorder printer;
    const SheetRun run = printSheet(printer, StripSheetKind::Five, sheetInput("2", "4"));
    ASSERT_TRUE(run.result.printed());
    const auto &page = printer.documents().at(0).pages.at(0);
    // Strips 2 to 4 of the five-strip sheet give 3 × 2 = 6 bands.
    ASSERT_EQ(page.bands.size(), 6u);
    const TablePlaces &places = placesOf(StripSheetKind::Five);
    // Here 257 mm is the five-strip sheet's width. The checks allow 1 twip because the printer
    // rounds the whole sum once, while this value rounds each part on its own.
    const int diffX = VbNumbers::clng(printer.pageWidthTwips()) - VbNumbers::clng(257 * 56.7)
        + printer.physicalOffsetXTwips();
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(page.bands[i].rc.left - diffX, places.x0[1 + i % 3], 1) << i;
    // The opening text still comes first, even though strip 1 is skipped.
    EXPECT_EQ(printer.events.first(), QStringLiteral("text"));
}

// The three-strip sheet's own corrections: across 1.5 mm is 85.05 twips
// further right, down -2 mm is 113.4 twips higher, before rounding; a box
// that is no number, or a correction beyond every page, keeps that axis at
// the table's place.
TEST(StripSheetPrinter, TheThreeStripCorrectionsMoveEveryStrip)
{
    struct Case
    {
        std::optional<double> x, y;
    };
    const TablePlaces &places = placesOf(StripSheetKind::Three);
    // The cases are: both corrections applied; x left empty with y 3 applied; and a correction of
    // 1e12 on both axes, which leaves both at the table place.
    for (const Case &c : {Case{1.5, -2}, Case{std::nullopt, 3}, Case{1e12, -1e12}}) {
        RecordingPrinter printer;
        StripSheetPrintInput input = sheetInput("1", "3");
        input.correctionXMm = c.x;
        input.correctionYMm = c.y;
        ASSERT_TRUE(printSheet(printer, StripSheetKind::Three, input).result.printed());
        const auto &bands = printer.documents().at(0).pages.at(0).bands;
        ASSERT_EQ(bands.size(), 6u);
        for (int i = 0; i < 6; ++i) {
            const int x0 = places.x0[i % 3];
            const int y0 = i < 3 ? places.headingY0 : places.nameY0;
            // The 1e6 limit only separates the listed cases: 1.5, −2 and 3 fall inside it and 1e12
            // falls outside.
            const bool xInRange = c.x && std::abs(*c.x) < 1e6;
            const bool yInRange = c.y && std::abs(*c.y) < 1e6;
            // An axis outside the range uses the bare table place, with no page-less-sheet shift.
            // Here 182 and 257 are the three-strip sheet's width and height in mm.
            const int x = xInRange ? moved(x0, *c.x, printer.pageWidthTwips(), 182) : x0;
            const int y = yInRange ? moved(y0, *c.y, printer.pageHeightTwips(), 257) : y0;
            EXPECT_EQ(bands[i].rc.left, x + printer.physicalOffsetXTwips());
            EXPECT_EQ(bands[i].rc.top, y - printer.physicalOffsetYTwips());
        }
    }
}

TEST(StripSheetPrinter, TellingThePaperSizeSendsAB5OfTheUsersOwnSize)
{
    RecordingPrinter printer;
    StripSheetPrintInput input = sheetInput("1", "5");
    input.tellPaperSize = true;
    ASSERT_TRUE(printSheet(printer, StripSheetKind::Five, input).result.printed());
    const auto &paper = printer.documents().at(0).pages.at(0).paper;
    // The whole paper setting the printer received is compared as one value.
    EXPECT_EQ(paper, (RecordingPrinter::PaperSetting{256, 10319, 14572, 2}));
}

// On A4 (a driver without B5) the strips lie as if the sheet lay against
// the right and bottom edges of the larger page.
TEST(StripSheetPrinter, ALargerPageMovesEveryStripByTheDifference)
{
    RecordingPrinter::Config config;
    // Refusing B5 makes the printer fall back to A4, as the code check below expects.
    config.refusedPaperCodes = {printing::PaperCode::B5};
    RecordingPrinter printer(config);
    ASSERT_TRUE(printSheet(printer, StripSheetKind::Six, sheetInput("1", "6")).result.printed());
    const auto &page = printer.documents().at(0).pages.at(0);
    EXPECT_EQ(page.paper.code, printing::PaperCode::A4);
    const int shiftX = VbNumbers::clng(printer.pageWidthTwips()) - VbNumbers::clng(257 * 56.7);
    const int shiftY = VbNumbers::clng(printer.pageHeightTwips()) - VbNumbers::clng(182 * 56.7);
    // These bounds show the A4 page lies landscape: 40 mm is about 2268 twips across and 28 mm is
    // about 1587.6 twips down. Each side is rounded separately, so 2 twips are allowed.
    EXPECT_NEAR(shiftX, (297 - 257) * 56.7, 2);
    EXPECT_NEAR(shiftY, (210 - 182) * 56.7, 2);
    // Band 0 is the heading half of strip 1 (x0 737), and band 6 is the first name half (top
    // 5160).
    EXPECT_NEAR(page.bands[0].rc.left, 737 + shiftX + printer.physicalOffsetXTwips(), 1);
    EXPECT_NEAR(page.bands[6].rc.top, 5160 + shiftY - printer.physicalOffsetYTwips(), 1);
}

// Copies that are no 16-bit whole number or below 1 and ranges that choose
// no strip are refused before anything is set or sent; above 1000 copies a
// sheet print prints every sheet asked.
TEST(StripSheetPrinter, RefusalsSendNothing)
{
    struct Case
    {
        const char *copies;
        const char *first;
        const char *last;
        PagePrintResult::Outcome outcome;
        int pages;
    };
    using O = PagePrintResult::Outcome;
    // "32768" and "40000" are past the 16-bit limit. "1001" prints 1001 pages. "2.5" gives 2 pages
    // and "3.5" gives 4, so halves round to even. Ranges that are reversed, start at 0, go past
    // the sheet's three strips, or hold a non-number or an empty box are refused.
    const Case cases[] = {
        {"0", "1", "3", O::CopiesRefused, 0},  {"1001", "1", "1", O::Printed, 1001},
        {"-2", "1", "3", O::CopiesRefused, 0},  {"32768", "1", "3", O::CopiesRefused, 0},
        {"abc", "1", "3", O::CopiesRefused, 0}, {"40000", "1", "3", O::CopiesRefused, 0},
        {"2.5", "1", "3", O::Printed, 2},       {"3.5", "1", "1", O::Printed, 4},
        {"1", "3", "1", O::RangeRefused, 0},    {"1", "0", "2", O::RangeRefused, 0},
        {"1", "4", "7", O::RangeRefused, 0},    {"1", "1", "4", O::RangeRefused, 0},
        {"1", "a", "2", O::RangeRefused, 0},    {"1", "1", "", O::RangeRefused, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.copies) + " " + c.first + ".." + c.last);
        RecordingPrinter printer;
        CountingHalves halves;
        const SheetRun run = printSheet(printer, StripSheetKind::Three, sheetInput(c.first, c.last, c.copies), &halves);
        EXPECT_EQ(run.result.outcome, c.outcome);
        // A refusal leaves no document at all, which counts as zero pages.
        const size_t pages = printer.documents().empty() ? 0 : printer.documents()[0].pages.size();
        EXPECT_EQ(int(pages), c.pages);
        // Both halves are released, heading then name, whether the print was refused or made.
        EXPECT_EQ(halves.released, (std::vector<PageHalf>{PageHalf::Heading, PageHalf::Name}));
        if (c.outcome == O::Printed) {
            EXPECT_TRUE(run.messages.isEmpty());
            continue;
        }
        // A refusal changes no printer setting.
        EXPECT_TRUE(printer.settingCalls().empty());
        EXPECT_EQ(run.titles, QStringList{"入力事項の確認"});
        // There is one message under a fixed title. Its text depends on whether the copies or the
        // range were refused.
        EXPECT_EQ(run.messages, QStringList{c.outcome == O::CopiesRefused
                                                ? "印刷部数は１から３２７６７までの数で入力してください。"
                                                : "印刷する短冊の範囲を確認してください。"});
    }
}

TEST(StripSheetPrinter, AFailedOrCancelledPrintIsNeverCountedAsPrinted)
{
    using Kind = printing::PrintFailure::Kind;
    // Each failure kind is tried on a drawing printer and on a repeating one.
    for (Kind kind : {Kind::SpoolerRefused, Kind::OutputNotWritable, Kind::Cancelled}) {
        for (bool repeats : {false, true}) {
            SCOPED_TRACE(repeats ? "repeating printer" : "drawing printer");
            RecordingPrinter::Config config;
            config.sendFailure = {kind, QStringLiteral("理由")};
            config.repeatsPages = repeats;
            RecordingPrinter printer(config);
            CountingHalves halves;
            const SheetRun run = printSheet(printer, StripSheetKind::Six, sheetInput("1", "6", "2"), &halves);
            EXPECT_FALSE(run.result.printed());
            // A failure counts no pages, even on a printer that already took every copy.
            EXPECT_EQ(run.result.pagesPrinted, 0);
            EXPECT_EQ(run.result.outcome,
                      kind == Kind::Cancelled ? PagePrintResult::Outcome::Cancelled
                                              : PagePrintResult::Outcome::Failed);
            // A cancel is told nothing; any other failure gets one message, made of a fixed line,
            // a newline and the printer's reason.
            EXPECT_EQ(run.messages.size(), kind == Kind::Cancelled ? 0 : 1);
            if (!run.messages.isEmpty()) {
                EXPECT_EQ(run.messages[0], QStringLiteral("印刷できませんでした。\n理由"));
            }
            // The halves are still released twice after a failure.
            EXPECT_EQ(halves.released.size(), 2u);
        }
    }

    CountingHalves halves;
    QStringList messages;
    // With no printer at all, the print fails with exactly one message.
    const PagePrintResult none =
        StripSheetPrinter(nullptr, halves, {[&](const UserMessage &m) { messages << m.text; }, {}})
            .print(stripSheetRow(StripSheetKind::Five), sheetInput("1", "5"));
    EXPECT_EQ(none.outcome, PagePrintResult::Outcome::Failed);
    EXPECT_EQ(messages.size(), 1);
}

// The sheet dialog's bar behind a failure's message shows no completion:
// the printer took every copy and then the document could not be handed
// over, so nothing was printed.
TEST(StripSheetPrinter, AFailedPrintShowsNoCompletionBehindItsMessage)
{
    RecordingPrinter::Config config;
    config.sendFailure = {printing::PrintFailure::Kind::RenderFailed, QStringLiteral("理由")};
    RecordingPrinter printer(config);
    CountingHalves halves;
    std::vector<int> progress;
    std::vector<int> shownWhenTold;
    const PagePrintResult result
        = StripSheetPrinter(&printer, halves,
                            {[&](const UserMessage &) { shownWhenTold.push_back(progress.empty() ? -1 : progress.back()); },
                             [&](int value) { progress.push_back(value); }})
              .print(stripSheetRow(StripSheetKind::Five), sheetInput("1", "5", "2"));
    EXPECT_FALSE(result.printed());
    // One message, shown while the bar stood at 0: the progress was set back to zero before the
    // failure was told.
    EXPECT_EQ(shownWhenTold, std::vector<int>{0});
}

TEST(StripSheetGeometry, SheetKindsByName)
{
    EXPECT_EQ(stripSheetKindOf(QStringLiteral("短冊Ｂ５／３Ｐ")), StripSheetKind::Three);
    EXPECT_EQ(stripSheetKindOf(QStringLiteral("短冊Ｂ５／５Ｐ")), StripSheetKind::Five);
    EXPECT_EQ(stripSheetKindOf(QStringLiteral("短冊Ｂ５／６Ｐ")), StripSheetKind::Six);
    // A name that is not one of the three strip-sheet names gives no kind.
    EXPECT_EQ(stripSheetKindOf(QStringLiteral("短冊（大）　　")), std::nullopt);
}
