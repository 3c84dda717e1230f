#include "page/editor/EditorLayout.h"

#include "page/model/PageGeometry.h"
#include "platform/base/VbNumbers.h"

#include <cmath>

using platform::VbNumbers;

namespace page {

namespace {

// The surface keeps 1 mm free at the sides and 7 mm below.
constexpr double SurfaceLeftMm = 1;
constexpr double SurfaceBottomRoomMm = 7;
constexpr double ScrollInsetMm = 0.5;
// The vertical bar reaches 10 mm past the paper's foot.
constexpr int PaperFootRoomMm = 10;
constexpr int StepsPerRange = 10;
// The halves stand this far from the surface's left edge before scrolling.
constexpr double ScrolledHalvesLeftMm = 4;

int whole(double mm)
{
    return int(VbNumbers::roundHalfEven(mm));
}

ScrollRange range(int max)
{
    const int step = max / StepsPerRange; // toward zero
    return {max, step >= 1 ? std::optional<int>(step) : std::nullopt};
}

} // namespace

EditorLayout computeEditorLayout(const EditorLayoutInput &in)
{
    EditorLayout out;
    const double top = whole(in.toolBarsHeightMm + ScrollInsetMm);
    out.surface = QRectF(SurfaceLeftMm, top, in.innerWidthMm - 2 * SurfaceLeftMm,
                         in.innerHeightMm - (top + SurfaceBottomRoomMm));

    out.halvesLeft = whole(out.surface.width() - in.headingWidthMm) / 2 - in.vScrollWidthMm + 1;

    const double vHeight = out.surface.height() - in.hScrollHeightMm - 1;
    out.vScroll = QRectF(out.surface.width() - in.vScrollWidthMm + 1, out.surface.top() + ScrollInsetMm,
                         in.vScrollWidthMm, vHeight);
    const double hWidth = out.surface.width() - in.vScrollWidthMm - ScrollInsetMm;
    out.hScroll = QRectF(out.surface.left() + ScrollInsetMm,
                         out.surface.top() + out.surface.height() - in.hScrollHeightMm - ScrollInsetMm, hWidth,
                         in.hScrollHeightMm);
    out.bottomMarkTop = out.surface.height() - in.hScrollHeightMm - in.bottomMarkHeightMm;

    // A page shorter than the bar keeps its negative range.
    out.vRange = range(whole(in.paperHeightMm + PaperFootRoomMm - vHeight));
    out.hRange = range(whole(in.boxWidthMm - hWidth));
    if (out.hRange.max < 0)
        out.hRange.max = 0;
    return out;
}

double halvesLeftForScroll(int hValue)
{
    return ScrolledHalvesLeftMm - hValue;
}

} // namespace page
