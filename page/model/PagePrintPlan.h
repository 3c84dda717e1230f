#pragma once

#include "core/JobState.h"
#include "core/PaperKindCatalogue.h"
#include "core/StripPlacement.h"
#include "page/model/PageGeometry.h"
#include "page/model/PageSize.h"

#include <QString>

#include <optional>

namespace core {
class ProgramState;
} // namespace core

namespace page {

// What the page printer reads of a job and the arithmetic that places the
// two halves of a page on the printer, in twips (56.7 per millimetre, a
// half rounded to the even neighbour).

// The ordinary page has its name half at half the paper height; the
// special strip has it at 0.4 of the height.
enum class PageLayoutKind { Halves, SpecialStrip };

// The main window's printing options, which every print of the page reads.
struct PrintOptions
{
    bool leaveDriverPaper = false; // "プリンタドライバに依存する"
    bool tellPaperSize = false;    // "プリンタへ用紙（のし紙）サイズを通知"
    core::StripPlacement placement = core::DefaultStripPlacement;
};

// Everything the page printer reads when it runs.
struct PagePrintInput
{
    int paperWidthMm = 0;
    int paperHeightMm = 0;
    int boxWidthMm = 0;
    int printerOffsetXMm = 0; // to the right: x grows by it
    int printerOffsetYMm = 0; // downward
    core::JobMode jobMode = core::JobMode::PrintDirect;
    PageLayoutKind layout = PageLayoutKind::Halves;
    // Read by the caller from its copies box by the copies rule (core's
    // copies); a count outside the rule's range is refused with a message.
    int copies = 1;
    bool leaveDriverPaper = false;
    bool tellPaperSize = false;
    core::StripPlacement placement = core::DefaultStripPlacement;
    // The print queue's title for the job; the printer's own when empty.
    QString documentName;
};

// The print of a page of the given size composed for a job of the given
// mode: its paper, the mode, the printer offsets, the options, the copies,
// and the page of the kind's print route (a strip sheet's route never
// reaches the page printer).
PagePrintInput pagePrintInput(const core::ProgramState &state, const PageSize &size, core::JobMode mode,
                              const PrintOptions &options, int copies, core::PrintRoute route);

class PagePrintPlan
{
public:
    // A user-defined paper is never sent narrower than this.
    static constexpr int UserPaperMinWidthMm = 100;

    // The standard sheet a page of this height goes on: A5 up to 220 mm, B5 up
    // to 267, A4 up to 307, B4 up to 374, A3 beyond; none below 0.
    static std::optional<int> standardPaperCode(int paperHeightMm);

    struct UserPaper
    {
        int widthTwips = 0;
        int heightTwips = 0;
    };
    // The user-defined paper of a strip, its width at least 100 mm.
    static UserPaper userPaper(int paperWidthMm, int paperHeightMm);

    // The top of a half, in twips from the top of the printable area (before
    // the top margin is taken off).
    static int halfTop(PageHalf half, PageLayoutKind kind, int paperHeightMm, int offsetYMm);

    // The left edge of both halves by the strip's placement, in twips.
    // Raises VbNumbers::VbError when paper width less box width leaves 16 bits.
    static int halfLeft(core::StripPlacement placement, double printableWidthTwips, int paperWidthMm,
                        int boxWidthMm, int offsetXMm);

    PagePrintPlan() = delete;
};

} // namespace page
