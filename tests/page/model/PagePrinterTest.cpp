/*
 * Tests the page printer, which prints a page's heading and name halves as two bands on each
 * printed page. From the print input it chooses paper size and orientation, places the bands in
 * twips across and down the paper, and prints one page per copy, or draws once and has a repeating
 * printer repeat it. Progress and user messages leave through two callbacks, and each half's
 * formatting is released once after the print, whether it succeeded or not. RecordingPrinter
 * records setting calls, documents, pages and bands, and StandInHalves records every draw and
 * release, so each test reads back what the printer did.
 */
#include "tests/platform/printing/GuiTestApp.h"

#include "core/Copies.h"
#include "page/model/PagePrinter.h"
#include "platform/printing/RecordingPrinter.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <stdexcept>

namespace printing = platform::printing;
using core::Copies;
using core::JobMode;
using core::StripPlacement;

using namespace page;

using namespace page;
using printing::RecordingPrinter;
using printing::TwipsRect;
using Call = RecordingPrinter::SettingCall;
using Outcome = PagePrintResult::Outcome;

namespace {

// Registers the GUI application environment once for the whole binary so painting can run; Google
// Test owns the object, and the pointer only makes the call happen during static initialisation.
const auto *guiApp = ::testing::AddGlobalTestEnvironment(new testsupport::GuiTestApp);

// Stands in for the rich-text halves: draws a mark and keeps what it was asked.
class StandInHalves : public HalfRenderer
{
public:
    // Each draw request in order, with the half and the band target it was given.
    std::vector<std::pair<PageHalf, printing::BandTarget>> drawn;
    std::vector<PageHalf> released;
    // When set, drawing that half throws after it is recorded, so the print must go on past a
    // failing half.
    std::optional<PageHalf> failing;

    void drawHalf(QPainter &painter, PageHalf half, const printing::BandTarget &target) override
    {
        drawn.emplace_back(half, target);
        if (failing == half)
            throw std::runtime_error("half failed");
        // Paints a 100 by 100 black square at the target's corner, so each band's picture has
        // content.
        painter.fillRect(QRectF(target.rect.topLeft(), QSizeF(100, 100)), Qt::black);
    }
    void releaseFormatting(PageHalf half) override { released.push_back(half); }
};

// At 1440 dots per inch a device pixel is a twip, so positions read directly.
RecordingPrinter::Config twipPrinter()
{
    RecordingPrinter::Config config;
    config.dpiX = 1440;
    config.dpiY = 1440;
    // Unprintable margins of 100 twips left and right and 120 top and bottom; LeftMargin and
    // TopMargin repeat them because band rectangles are expected relative to the printable area.
    config.unprintable = QMargins(100, 120, 100, 120);
    return config;
}
constexpr int LeftMargin = 100;
constexpr int TopMargin = 120;

class PagePrinterTest : public ::testing::Test
{
protected:
    RecordingPrinter printer{twipPrinter()};
    StandInHalves halves;
    std::vector<UserMessage> messages;
    std::vector<int> progress;
    // Defaults to a 60 by 191 mm strip with the guide on the right; tests that need other paper
    // replace it.
    PagePrintInput input = strip(60, 191);

    static PagePrintInput strip(int widthMm, int heightMm)
    {
        PagePrintInput in;
        in.paperWidthMm = widthMm;
        in.paperHeightMm = heightMm;
        in.boxWidthMm = std::min(widthMm, 105);
        in.placement = StripPlacement::GuideRight;
        return in;
    }

    // The printer reports through two callbacks, one for messages and one for progress values,
    // which the fixture collects.
    PagePrinter pagePrinter(printing::PrinterDevice *device)
    {
        return PagePrinter(device, halves,
                           {[this](const UserMessage &m) { messages.push_back(m); },
                            [this](int value) { progress.push_back(value); }});
    }
    PagePrintResult print(PageLayoutKind kind = PageLayoutKind::Halves)
    {
        input.layout = kind;
        return pagePrinter(&printer).printPage(input);
    }
    const std::vector<RecordingPrinter::Page> &pages() const
    {
        static const std::vector<RecordingPrinter::Page> none;
        // With no document printed, a static empty list is returned, so callers need no check.
        return printer.documents().empty() ? none : printer.documents().back().pages;
    }
};

} // namespace

TEST_F(PagePrinterTest, PaperChosenFromThePrintingOptions)
{
    const Call portrait{Call::Kind::Orientation, 1, 0, true};
    const auto code = [](int c) { return Call{Call::Kind::PaperSize, c, 0, true}; };
    const auto user = [](int w, int h) { return Call{Call::Kind::UserPaperSize, w, h, true}; };
    // Paper code follows the height: up to 220 mm gives 11, 221 to 267 gives 13, 268 to 307 gives
    // 9, 308 to 374 gives 12, 375 to 420 gives 8, and -1 sets no size. Telling the size sends code
    // 256 and a user size in twips at 56.7 a millimetre, width at least 100 mm: 100 × 56.7 = 5670,
    // 101 gives 5727 (5726.7), 105 gives 5954, and 300 high gives 17010.
    const struct { int width, height; bool tell, leave; std::vector<Call> calls; } cases[] = {
        {60, 0, false, false, {code(11), portrait}},
        {60, 220, false, false, {code(11), portrait}},
        {60, 221, false, false, {code(13), portrait}},
        {60, 267, false, false, {code(13), portrait}},
        {60, 268, false, false, {code(9), portrait}},
        {60, 307, false, false, {code(9), portrait}},
        {60, 308, false, false, {code(12), portrait}},
        {60, 374, false, false, {code(12), portrait}},
        {60, 375, false, false, {code(8), portrait}},
        {60, 420, false, false, {code(8), portrait}},
        {60, -1, false, false, {portrait}},
        // The strip's own size: never narrower than 100 mm.
        {60, 300, true, false, {code(256), user(5670, 17010), portrait}},
        {99, 300, true, false, {code(256), user(5670, 17010), portrait}},
        {101, 300, true, false, {code(256), user(5727, 17010), portrait}},
        {105, 300, true, false, {code(256), user(5954, 17010), portrait}},
        // Leaving the paper to the driver wins; the orientation is still set.
        {60, 300, false, true, {portrait}},
        {60, 300, true, true, {portrait}},
    };
    for (const auto &c : cases) {
        // A fresh printer per case, so its setting calls hold only this print's.
        RecordingPrinter fresh(twipPrinter());
        input = strip(c.width, c.height);
        input.tellPaperSize = c.tell;
        input.leaveDriverPaper = c.leave;
        pagePrinter(&fresh).printPage(input);
        const auto &calls = fresh.settingCalls();
        ASSERT_EQ(calls.size(), c.calls.size()) << c.width << "x" << c.height;
        for (size_t i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(calls[i].kind, c.calls[i].kind) << c.height << " call " << i;
            EXPECT_EQ(calls[i].first, c.calls[i].first) << c.height << " call " << i;
            EXPECT_EQ(calls[i].second, c.calls[i].second) << c.height << " call " << i;
        }
    }
}

// The band's left edge follows the placement, and the expected x values are in paper twips. Only
// the tray-centre value counts the 4 mm printer offset, and each is reduced by the left margin.
TEST_F(PagePrinterTest, HalvesAcrossThePaperByPlacement)
{
    // A4 (height 300): 11906 twips wide, printable width P = 11706.
    input = strip(106, 300);
    input.printerOffsetXMm = 4;
    const struct { StripPlacement placement; int x; } cases[] = {
        {StripPlacement::GuideLeft, 6263},  // P - 96 × 56.7 = 6262.8
        {StripPlacement::GuideRight, 5951}, // P - 101.5 × 56.7 = 5950.95
        {StripPlacement::TrayCentre, 3103}, // (P - 105 × 56.7) / 2 + 4 × 56.7 = 3103.05
        {StripPlacement::None, 0},
    };
    for (const auto &c : cases) {
        RecordingPrinter fresh(twipPrinter());
        input.placement = c.placement;
        pagePrinter(&fresh).printPage(input);
        ASSERT_EQ(fresh.documents().size(), 1u);
        const auto &bands = fresh.documents()[0].pages.at(0).bands;
        ASSERT_EQ(bands.size(), 2u);
        for (const auto &band : bands) {
            EXPECT_EQ(band.rc.left, c.x - LeftMargin) << int(c.placement);
            // The band reaches to the page height both ways.
            EXPECT_EQ(band.rc.right, 16838);
            EXPECT_EQ(band.rc.bottom, 16838);
            // The page rectangle is the printable area: 11906 − 200 = 11706 wide and 16838 − 240 =
            // 16598 high.
            EXPECT_EQ(band.rcPage, (TwipsRect{0, 0, 11706, 16598}));
        }
    }
}

TEST_F(PagePrinterTest, HalvesDownThePaper)
{
    // The heading band starts at the top and the name band at the heading length, both moved by
    // the offset. For halves, 191 mm gives 95.5 × 56.7 = 5414.85, rounded to 5415. The special
    // strip's heading is two fifths: 120 mm gives 6804. An offset of −2 mm gives −113.4, and the
    // name band −113.4 + 6804 = 6690.6, which rounds to 6691.
    const struct { int height, offsetY; PageLayoutKind kind; int headingTop, nameTop; } cases[] = {
        {191, 0, PageLayoutKind::Halves, 0, 5415}, // 95.5 mm: 5414.85
        {300, 0, PageLayoutKind::Halves, 0, 8505},
        {191, 3, PageLayoutKind::Halves, 170, 5585}, // 170.1 + 5414.85
        {300, 0, PageLayoutKind::SpecialStrip, 0, 6804}, // 120 mm
        {191, 0, PageLayoutKind::SpecialStrip, 0, 4332}, // 76.4 mm: 4331.88
        {300, -2, PageLayoutKind::SpecialStrip, -113, 6691}, // -113.4 + 6804
    };
    for (const auto &c : cases) {
        RecordingPrinter fresh(twipPrinter());
        input = strip(60, c.height);
        input.printerOffsetYMm = c.offsetY;
        input.layout = c.kind;
        pagePrinter(&fresh).printPage(input);
        const auto &bands = fresh.documents().at(0).pages.at(0).bands;
        ASSERT_EQ(bands.size(), 2u);
        // Band tops are relative to the printable area, so the top margin comes off each expected
        // value.
        EXPECT_EQ(bands[0].rc.top, c.headingTop - TopMargin) << c.height << " " << c.offsetY;
        EXPECT_EQ(bands[1].rc.top, c.nameTop - TopMargin) << c.height << " " << c.offsetY;
    }
}

// The copies box text read by the copies rule, as the editor reads its box;
// a text that is no number gives no count and the print is refused.
TEST_F(PagePrinterTest, OnePagePerCopyFromTheCopiesText)
{
    // Rounding is half to even: 2.5 gives 2 copies and 3.5 gives 4. Blank text, text that is no
    // number, 0, negative counts and counts over 1000 are refused.
    const struct { const char *text; int pages; Outcome outcome; } cases[] = {
        {"3", 3, Outcome::Printed},
        {"2.5", 2, Outcome::Printed}, // half to even
        {"3.5", 4, Outcome::Printed},
        {" 1 ", 1, Outcome::Printed},
        {"abc", 0, Outcome::CopiesRefused},
        {"", 0, Outcome::CopiesRefused},
        {"40000", 0, Outcome::CopiesRefused},
        {"0", 0, Outcome::CopiesRefused},
        {"-2", 0, Outcome::CopiesRefused},
        {"1001", 0, Outcome::CopiesRefused},
    };
    for (const auto &c : cases) {
        RecordingPrinter fresh(twipPrinter());
        messages.clear();
        progress.clear();
        // A text with no count becomes 0, which the printer refuses like any other out-of-range
        // count.
        input.copies = Copies::fromText(QString::fromUtf8(c.text)).value_or(0);
        const PagePrintResult result = pagePrinter(&fresh).printPage(input);
        EXPECT_EQ(result.outcome, c.outcome) << c.text;
        EXPECT_EQ(result.pagesPrinted, c.pages) << c.text;
        // The copy counter ends one past the pages printed, even when nothing is printed: a
        // refusal leaves it at 1.
        EXPECT_EQ(result.copyCounter, c.pages + 1) << c.text;
        if (c.outcome == Outcome::Printed) {
            ASSERT_EQ(fresh.documents().size(), 1u) << c.text;
            EXPECT_EQ(fresh.documents()[0].pages.size(), size_t(c.pages)) << c.text;
            EXPECT_EQ(fresh.documents()[0].state, RecordingPrinter::Document::State::Sent);
            EXPECT_TRUE(messages.empty()) << c.text;
            ASSERT_EQ(progress.size(), size_t(c.pages)) << c.text;
            // Progress is reported once per copy as 10 plus the copy number, so three copies end
            // at 13.
            EXPECT_EQ(progress.back(), c.pages + 10) << c.text;
        } else {
            EXPECT_TRUE(fresh.documents().empty()) << c.text;
            ASSERT_EQ(messages.size(), 1u) << c.text;
            EXPECT_EQ(messages[0].title, "入力事項の確認");
            EXPECT_EQ(messages[0].text, "印刷部数は１から１０００までの数で入力してください。");
            EXPECT_TRUE(progress.empty()) << c.text;
        }
    }
}

// Each page writes a single space line, then the heading band, then the name band, on the default
// strip's paper code 11 and orientation 1.
TEST_F(PagePrinterTest, EachPageOpensWithABlankLineThenHeadingThenName)
{
    input.copies = 2;
    print();
    ASSERT_EQ(pages().size(), 2u);
    for (const auto &page : pages()) {
        EXPECT_EQ(page.texts, QStringList{" "});
        ASSERT_EQ(page.bands.size(), 2u);
        EXPECT_EQ(page.paper.code, 11);
        EXPECT_EQ(page.paper.orientation, 1);
    }
    const std::vector<PageHalf> order{PageHalf::Heading, PageHalf::Name, PageHalf::Heading, PageHalf::Name};
    ASSERT_EQ(halves.drawn.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(halves.drawn[i].first, order[i]);
    // The halves are drawn into the band, in device pixels (here one a twip).
    const auto &nameBand = pages()[0].bands[1];
    // The half is drawn into exactly the band's rectangle, in device pixels.
    EXPECT_EQ(halves.drawn[1].second.rect, QRectF(QPointF(nameBand.rc.left, nameBand.rc.top),
                                                   QPointF(nameBand.rc.right, nameBand.rc.bottom)));
    EXPECT_EQ(halves.drawn[1].second.dpiX, 1440);
    EXPECT_FALSE(nameBand.picture.isNull());
    EXPECT_EQ(progress, (std::vector<int>{11, 12}));
    // Formatting is released once per half after all copies, not once per page.
    EXPECT_EQ(halves.released, (std::vector<PageHalf>{PageHalf::Heading, PageHalf::Name}));
}

// A printer that repeats an ended page gets the page drawn once and asked
// for the other copies; the progress bar still moves with every copy.
TEST_F(PagePrinterTest, APrinterThatRepeatsPagesHasThePageDrawnOnce)
{
    RecordingPrinter::Config config = twipPrinter();
    config.repeatsPages = true;
    RecordingPrinter repeating(config);
    input.copies = 4;
    const PagePrintResult result = pagePrinter(&repeating).printPage(input);
    ASSERT_TRUE(result.printed());
    EXPECT_EQ(result.pagesPrinted, 4);
    EXPECT_EQ(result.copyCounter, 5);
    ASSERT_EQ(repeating.documents().size(), 1u);
    const auto &document = repeating.documents()[0];
    EXPECT_EQ(document.state, RecordingPrinter::Document::State::Sent);
    ASSERT_EQ(document.pages.size(), 4u);
    for (size_t i = 0; i < document.pages.size(); ++i) {
        // Only the first page is drawn; every later copy is flagged as repeated, yet has the same
        // text, bands and paper.
        EXPECT_EQ(document.pages[i].repeated, i > 0) << i;
        EXPECT_EQ(document.pages[i].texts, QStringList{" "}) << i;
        EXPECT_EQ(document.pages[i].bands.size(), 2u) << i;
        EXPECT_EQ(document.pages[i].paper.code, 11) << i;
    }
    // The halves are drawn once for the four copies, and progress still moves with each copy.
    EXPECT_EQ(halves.drawn.size(), 2u); // the heading and the name, once
    EXPECT_EQ(progress, (std::vector<int>{11, 12, 13, 14}));
    EXPECT_EQ(halves.released, (std::vector<PageHalf>{PageHalf::Heading, PageHalf::Name}));
}

TEST_F(PagePrinterTest, AnEditJobsPrintLeavesTheProgressBar)
{
    // In editor mode the print runs as usual, but no progress value is reported.
    input.jobMode = JobMode::OpenEditor;
    input.copies = 2;
    EXPECT_EQ(print().pagesPrinted, 2);
    EXPECT_TRUE(progress.empty());
}

TEST_F(PagePrinterTest, AFailedPrintIsReportedAndNeverCountedAsPrinted)
{
    using Kind = printing::PrintFailure::Kind;
    // Failures come with no printer, when the output cannot be opened, when the spooler refuses
    // the document, or when the user cancels. Only cancelling stays silent; the other cases give
    // one message whose text carries the failure's detail.
    const struct { const char *name; bool noPrinter; printing::PrintFailure open, send; Outcome outcome; const char *told; } cases[] = {
        {"no printer", true, {}, {}, Outcome::Failed, "プリンタが選択されていません。"},
        {"file not writable", false, {Kind::OutputNotWritable, "書き込めません"}, {}, Outcome::Failed, "書き込めません"},
        {"spooler refused", false, {}, {Kind::SpoolerRefused, "受け付けませんでした"}, Outcome::Failed, "受け付けませんでした"},
        {"save cancelled", false, {Kind::Cancelled, {}}, {}, Outcome::Cancelled, nullptr},
    };
    for (const auto &c : cases) {
        // Each failure runs on a drawing printer and on a repeating printer, since the two take
        // different paths through the copies.
        for (bool repeats : {false, true}) {
            SCOPED_TRACE(repeats ? "repeating printer" : "drawing printer");
            RecordingPrinter::Config config = twipPrinter();
            config.openFailure = c.open;
            config.sendFailure = c.send;
            config.repeatsPages = repeats;
            RecordingPrinter fresh(config);
            messages.clear();
            halves.released.clear();
            input.copies = 3;
            // A null device is the case of no printer chosen.
            const PagePrintResult result = pagePrinter(c.noPrinter ? nullptr : &fresh).printPage(input);
            EXPECT_EQ(result.outcome, c.outcome) << c.name;
            EXPECT_FALSE(result.printed()) << c.name;
            EXPECT_EQ(result.pagesPrinted, 0) << c.name;
            if (c.told) {
                ASSERT_EQ(messages.size(), 1u) << c.name;
                EXPECT_EQ(messages[0].title, "印刷");
                EXPECT_TRUE(messages[0].text.startsWith("印刷できませんでした。")) << c.name;
                EXPECT_TRUE(messages[0].text.contains(QString::fromUtf8(c.told))) << c.name;
            } else {
                EXPECT_TRUE(messages.empty()) << c.name;
            }
            // No document may be left open after a failure.
            EXPECT_FALSE(fresh.hasOpenDocument()) << c.name;
            // Formatting is released for both halves on every failure path too.
            EXPECT_EQ(halves.released, (std::vector<PageHalf>{PageHalf::Heading, PageHalf::Name})) << c.name;
        }
    }
}

// The bar behind a failure's message shows no completion: whether the
// printer drew every copy and then could not hand the document over (the
// printing module missing, the spooler refusing), it goes back to where it
// stood before the first copy.
TEST_F(PagePrinterTest, AFailedPrintShowsNoCompletionBehindItsMessage)
{
    using Kind = printing::PrintFailure::Kind;
    const struct { const char *name; bool repeats; printing::PrintFailure send; } cases[] = {
        {"module missing, drawing printer", false, {Kind::RenderFailed, "印刷機能のモジュールを読み込めません"}},
        {"module missing, repeating printer", true, {Kind::RenderFailed, "印刷機能のモジュールを読み込めません"}},
        {"spooler refused", false, {Kind::SpoolerRefused, "受け付けませんでした"}},
    };
    for (const auto &c : cases) {
        RecordingPrinter::Config config = twipPrinter();
        config.sendFailure = c.send;
        config.repeatsPages = c.repeats;
        RecordingPrinter failing(config);
        // Records the progress value standing at the moment each message is shown.
        std::vector<int> shownWhenTold;
        input.copies = 3;
        const PagePrintResult result
            = PagePrinter(&failing, halves,
                          {[&](const UserMessage &) { shownWhenTold.push_back(progress.empty() ? 0 : progress.back()); },
                           [this](int value) { progress.push_back(value); }})
                  .printPage(input);
        EXPECT_FALSE(result.printed()) << c.name;
        // The expected 10 is the value before the first copy (copies report 11 upward), so the bar
        // is set back before the message appears.
        EXPECT_EQ(shownWhenTold, std::vector<int>{10}) << c.name;
        // Progress is a fixture member shared by the cases, so it is cleared before the next one.
        progress.clear();
    }
}

TEST_F(PagePrinterTest, RefusedPaperAndAFailingHalfDoNotStopThePrint)
{
    RecordingPrinter::Config config = twipPrinter();
    // The driver refuses paper code 12, the code a 350 mm height selects.
    config.refusedPaperCodes = {12};
    RecordingPrinter refusing(config);
    halves.failing = PageHalf::Heading;
    input = strip(60, 350); // B4, which this driver refuses
    input.copies = 2;
    const PagePrintResult result = pagePrinter(&refusing).printPage(input);
    EXPECT_TRUE(result.printed());
    ASSERT_EQ(refusing.documents().at(0).pages.size(), 2u);
    for (const auto &page : refusing.documents()[0].pages) {
        // After the refusal each page stays on code 9, the driver's own paper, and still gets both
        // bands.
        EXPECT_EQ(page.paper.code, 9); // the driver's own paper
        EXPECT_EQ(page.bands.size(), 2u);
    }
    // The heading throws on both pages, yet both halves are asked on each page and the print
    // counts as done.
    EXPECT_EQ(halves.drawn.size(), 4u); // both halves asked on both pages
}
