/*
 * Tests for ScreenFit: room gives the largest window size whose frame still fits inside an
 * available area, and centred places a window so that its frame, not just the window, stands
 * centred in that area. Each placement case is checked for its exact rectangle, and for whether
 * the framed window lies inside the area whenever the window fits the room.
 */
#include "platform/ui/ScreenFit.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

using platform::ScreenFit;

namespace {

// A title bar of 30 and borders of 4, as a window manager might frame.
const QMargins Frame(4, 30, 4, 4);

struct Placement
{
    const char *name;
    QSize size;
    QMargins frame;
    QRect available;
    QRect expected;
};

class ScreenFitPlacement : public testing::TestWithParam<Placement>
{ };

} // namespace

TEST(ScreenFit, roomLeavesSpaceForTheFrame)
{
    // 1366 less 4+4 is 1358 and 768 less 30+4 is 734; an offset area with no frame gives its own
    // size back.
    EXPECT_EQ(ScreenFit::room(QRect(0, 0, 1366, 768), Frame), QSize(1358, 734));
    EXPECT_EQ(ScreenFit::room(QRect(0, 24, 1366, 744), QMargins()), QSize(1366, 744));
    // The frame's 34 of height exceeds 20, so the height floors at 0 rather than going negative,
    // while the width still gets 20-8=12.
    EXPECT_EQ(ScreenFit::room(QRect(0, 0, 20, 20), Frame), QSize(12, 0));
}

// The frame, not the window alone, stands centred and inside the area.
TEST_P(ScreenFitPlacement, framesStandCentredInsideTheArea)
{
    const Placement &p = GetParam();
    const QRect placed = ScreenFit::centred(p.size, p.frame, p.available);
    EXPECT_EQ(placed, p.expected);
    // Containment is only asked of windows that fit the room; larger ones are checked by their
    // expected rectangle alone.
    if (p.size.boundedTo(ScreenFit::room(p.available, p.frame)) == p.size) {
        EXPECT_TRUE(p.available.contains(placed.marginsAdded(p.frame)));
    }
}

// Worked case "small": the frame is 408x334, so x is (1366-408)/2+4=483 and y is
// (768-334)/2+30=247. When the frame is taller or wider than the area, its edge is pinned to the
// area's edge, as in y=24+30=54 and x=10+4=14.
INSTANTIATE_TEST_SUITE_P(Cases, ScreenFitPlacement,
                         testing::Values(Placement{"small", QSize(400, 300), Frame, QRect(0, 0, 1366, 768),
                                                   QRect(483, 247, 400, 300)},
                                         Placement{"as tall as the room", QSize(600, 734), Frame,
                                                   QRect(0, 0, 1366, 768), QRect(383, 30, 600, 734)},
                                         Placement{"no frame", QSize(600, 768), QMargins(),
                                                   QRect(0, 0, 1366, 768), QRect(383, 0, 600, 768)},
                                         Placement{"panel on top", QSize(400, 300), Frame,
                                                   QRect(0, 24, 800, 576), QRect(200, 175, 400, 300)},
                                         Placement{"taller than the area", QSize(400, 900), Frame,
                                                   QRect(0, 24, 800, 576), QRect(200, 54, 400, 900)},
                                         Placement{"wider than the area", QSize(900, 300), Frame,
                                                   QRect(10, 0, 800, 600), QRect(14, 163, 900, 300)}),
                         [](const testing::TestParamInfo<Placement> &info) {
                             // Test names may hold only letters, digits and underscores, so every
                             // other character becomes '_', e.g. "as tall as the room" becomes
                             // as_tall_as_the_room.
                             std::string name = info.param.name;
                             for (char &c : name) {
                                 // The cast to unsigned char keeps isalnum defined for chars with
                                 // the high bit set.
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             }
                             return name;
                         });
