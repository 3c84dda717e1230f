#pragma once

#include "core/JobState.h"
#include "page/PageGeometry.h"

#include <QString>

#include <optional>

// What the page printer reads of a job and the arithmetic that places the
// two halves of a page on the printer, in twips (56.7 per millimetre, a
// half rounded to the even neighbour).
namespace page {

// The job's mode (core's JobMode) decides which copies box a print reads and
// whether it moves the progress bar.
using ::JobMode;

// Where the strip lies in the paper tray (one option group).
enum class StripPlacement {
    None,
    TrayCentre, // Option4 "用紙トレイの中央"
    GuideRight, // Option5 "用紙ガイドの右側"
    GuideLeft,  // Option6 "用紙ガイドの左側"
};

// The ordinary page has its name half at half the paper height; the
// special strip "短冊（特殊）" has it at 0.4 of the height.
enum class PageLayoutKind { Halves, SpecialStrip };

// Everything the page printer reads when it runs.
struct PagePrintInput
{
    int paperWidthMm = 0;
    int paperHeightMm = 0;
    int boxWidthMm = 0;
    int printerOffsetXMm = 0; // to the right: x grows by it
    int printerOffsetYMm = 0; // downward
    JobMode jobMode = JobMode::PrintDirect;
    QString mainCopiesText;   // the main window's copies box
    QString editorCopiesText; // the editor window's copies box
    bool leaveDriverPaper = false; // Check4 "プリンタドライバに依存する"
    bool tellPaperSize = false;    // Check3 "プリンタへ用紙（のし紙）サイズを通知"
    StripPlacement placement = StripPlacement::GuideRight;
};

namespace plan {

constexpr int MinCopies = 1;
constexpr int MaxCopies = 1000;
// A user-defined paper is never sent narrower than this.
constexpr int UserPaperMinWidthMm = 100;

// The standard sheet a page of this height goes on: A5 up to 220 mm, B5 up
// to 267, A4 up to 307, B4 up to 374, A3 beyond; none below 0.
std::optional<int> standardPaperCode(int paperHeightMm);

struct UserPaper
{
    int widthTwips = 0;
    int heightTwips = 0;
};
// The user-defined paper of a strip, its width at least 100 mm.
UserPaper userPaper(int paperWidthMm, int paperHeightMm);

// The top of a half, in twips from the top of the printable area (before
// the top margin is taken off).
int halfTop(PageHalf half, PageLayoutKind kind, int paperHeightMm, int offsetYMm);

// The left edge of both halves by the strip's placement, in twips.
// Raises vb::VbError when paper width less box width leaves 16 bits.
int halfLeft(StripPlacement placement, double printableWidthTwips, int paperWidthMm, int boxWidthMm,
             int offsetXMm);

// The copies box text as a 16-bit whole number (a fraction rounds half to
// even); none when the text is no number or leaves -32768 to 32767.
std::optional<int> copiesOf(const QString &text);

// The copies box the job reads.
const QString &copiesText(const PagePrintInput &input);

} // namespace plan
} // namespace page
