/*
 * Turns a page's paper and the printer offsets into twip positions for its two halves, and picks
 * the paper the printer is asked for. Every method is static arithmetic with no shared state.
 * pagePrintInput gathers the job's size, offsets, mode, options and copies into the one struct the
 * page printer reads. The printer then calls standardPaperCode or userPaper to set the paper, and
 * halfTop and halfLeft to place each half's band.
 */
#include "page/model/PagePrintPlan.h"

#include "core/ProgramState.h"

#include "platform/base/VbNumbers.h"
#include "platform/printing/PaperSizes.h"
#include "platform/printing/Twips.h"

#include <array>

using platform::VbNumbers;
namespace printing = platform::printing;
using core::JobMode;
using core::PrintRoute;
using core::ProgramState;
using core::StripPlacement;

namespace page {

using printing::TwipsPerMm;

namespace {

// Each range ends 10 mm beyond the height of its sheet.
struct HeightRange
{
    // Inclusive upper bound: a height equal to it still takes this sheet.
    int maxHeightMm;
    int paperCode;
};
// Ordered by ascending height, because standardPaperCode takes the first range that fits.
constexpr std::array<HeightRange, 4> StandardSheets{{
    {220, printing::PaperCode::A5},
    {267, printing::PaperCode::B5},
    {307, printing::PaperCode::A4},
    {374, printing::PaperCode::B4},
}};

// Fraction of the paper height at which the special strip's name half starts.
constexpr double SpecialNameHalfStart = 0.4;

} // namespace

std::optional<int> PagePrintPlan::standardPaperCode(int paperHeightMm)
{
    // Zero is not refused here and falls into the A5 range.
    if (paperHeightMm < 0)
        return std::nullopt;
    // For example, 300 mm passes 220 and 267 and stops at 307, giving A4.
    for (const HeightRange &range : StandardSheets) {
        if (paperHeightMm <= range.maxHeightMm)
            return range.paperCode;
    }
    // Any height above 374 mm, the last range.
    return printing::PaperCode::A3;
}

PagePrintPlan::UserPaper PagePrintPlan::userPaper(int paperWidthMm, int paperHeightMm)
{
    // Only the width is raised to the minimum; the height is sent as given, so 80 × 150 mm becomes
    // 100 × 150 mm.
    const int widthMm = paperWidthMm < UserPaperMinWidthMm ? UserPaperMinWidthMm : paperWidthMm;
    return {printing::mmToTwips(widthMm), printing::mmToTwips(paperHeightMm)};
}

int PagePrintPlan::halfTop(PageHalf half, PageLayoutKind kind, int paperHeightMm, int offsetYMm)
{
    const double offset = offsetYMm * TwipsPerMm;
    // The heading half starts at the printable top, moved only by the offset.
    if (half == PageHalf::Heading)
        return VbNumbers::clng(offset);
    // For example, a 200 mm special strip starts its name half 80 mm down, plus the offset.
    if (kind == PageLayoutKind::SpecialStrip)
        return VbNumbers::clng(offset + paperHeightMm * SpecialNameHalfStart * TwipsPerMm);
    // The half height keeps its fraction: 191 mm gives 95.5 mm.
    return VbNumbers::clng(offset + (paperHeightMm / 2.0) * TwipsPerMm);
}

int PagePrintPlan::halfLeft(StripPlacement placement, double printableWidthTwips, int paperWidthMm,
                            int boxWidthMm, int offsetXMm)
{
    const double offset = offsetXMm * TwipsPerMm;
    const double paper = paperWidthMm * TwipsPerMm;
    // sub16 raises VbNumbers::VbError when paper less box width leaves 16 bits. The error is not
    // caught here; printHalf catches it and drops that half.
    switch (placement) {
    case StripPlacement::GuideLeft:
        // A fixed 100 mm left of the printable area's right edge, whatever the paper width.
        return VbNumbers::clng(printableWidthTwips - 100 * TwipsPerMm + offset);
    case StripPlacement::GuideRight: {
        const int spare = VbNumbers::sub16(paperWidthMm, boxWidthMm);
        return VbNumbers::clng(printableWidthTwips - paper + spare * TwipsPerMm / 2 + offset);
    }
    case StripPlacement::TrayCentre: {
        const int spare = VbNumbers::sub16(paperWidthMm, boxWidthMm);
        // For example, printable 5000 twips, paper 100 mm and box 80 mm give (5000 - 5670 + 1134)
        // / 2 = 232 twips before the offset.
        return VbNumbers::clng((printableWidthTwips - paper + spare * TwipsPerMm) / 2 + offset);
    }
    case StripPlacement::None:
        break;
    }
    // Placement None puts both halves at 0 and ignores the X offset.
    return 0;
}

PagePrintInput pagePrintInput(const ProgramState &state, const PageSize &size, JobMode mode,
                              const PrintOptions &options, int copies, PrintRoute route)
{
    PagePrintInput input;
    input.paperWidthMm = size.paperWidthMm;
    input.paperHeightMm = size.paperHeightMm;
    input.boxWidthMm = size.boxWidthMm;
    input.printerOffsetXMm = state.printerOffsetXMm;
    input.printerOffsetYMm = state.printerOffsetYMm;
    input.jobMode = mode;
    // Every route but SpecialStrip lays the page out as halves. documentName stays empty, so the
    // printer's own title is used.
    input.layout = route == PrintRoute::SpecialStrip ? PageLayoutKind::SpecialStrip : PageLayoutKind::Halves;
    input.copies = copies;
    input.leaveDriverPaper = options.leaveDriverPaper;
    input.tellPaperSize = options.tellPaperSize;
    input.placement = options.placement;
    return input;
}

} // namespace page
