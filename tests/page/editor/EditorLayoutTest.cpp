#include "page/editor/EditorLayout.h"

#include <gtest/gtest.h>

using namespace page;

using namespace page;

namespace {

EditorLayoutInput window(double widthMm, double heightMm, double toolBarsMm, int paperHeightMm, int boxWidthMm)
{
    EditorLayoutInput in;
    in.innerWidthMm = widthMm;
    in.innerHeightMm = heightMm;
    in.toolBarsHeightMm = toolBarsMm;
    in.vScrollWidthMm = 4;
    in.hScrollHeightMm = 4;
    in.bottomMarkHeightMm = 4;
    in.headingWidthMm = boxWidthMm;
    in.paperHeightMm = paperHeightMm;
    in.boxWidthMm = boxWidthMm;
    return in;
}

} // namespace

TEST(EditorLayout, TheSurfaceTheHalvesAndTheScrollBars)
{
    const EditorLayout layout = computeEditorLayout(window(300, 200, 20.4, 265, 60));

    EXPECT_EQ(layout.surface, QRectF(1, 21, 298, 172)); // 20.4 + 0.5 rounds to 21
    EXPECT_EQ(layout.halvesLeft, 238 / 2 - 4 + 1);
    EXPECT_EQ(layout.vScroll, QRectF(295, 21.5, 4, 167));
    EXPECT_EQ(layout.hScroll, QRectF(1.5, 188.5, 293.5, 4));
    EXPECT_EQ(layout.bottomMarkTop, 164);
    // A page taller than the bar scrolls down in tenths.
    EXPECT_EQ(layout.vRange, (ScrollRange{108, 10}));
    // A page narrower than the bar does not scroll sideways.
    EXPECT_EQ(layout.hRange, (ScrollRange{0, std::nullopt}));
}

TEST(EditorLayout, ScrollRangesAtTheirEdges)
{
    const struct
    {
        EditorLayoutInput in;
        double surfaceTop;
        ScrollRange v, h;
    } cases[] = {
        // 20 + 0.5 rounds to the even 20; a short page keeps its negative range.
        {window(300, 400, 20, 148, 105), 20, {148 + 10 - 368, std::nullopt}, {0, std::nullopt}},
        // A window narrower than the box: 105 - 93.5 rounds to the even 12.
        {window(100, 200, 21, 265, 105), 22, {265 + 10 - 166, 10}, {12, 1}},
        // A range under 10 makes a step under 1, which is refused.
        {window(100, 200, 21, 265, 100), 22, {265 + 10 - 166, 10}, {6, std::nullopt}},
    };
    for (const auto &c : cases) {
        const EditorLayout layout = computeEditorLayout(c.in);
        EXPECT_EQ(layout.surface.top(), c.surfaceTop);
        EXPECT_EQ(layout.vRange, c.v) << c.in.innerHeightMm;
        EXPECT_EQ(layout.hRange, c.h) << c.in.innerWidthMm;
    }
    EXPECT_EQ(halvesLeftForScroll(0), 4);
    EXPECT_EQ(halvesLeftForScroll(12), -8);
}
