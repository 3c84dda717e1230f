/*
 * Checks the caret helpers against one fixed layout. The fixture lays out a two-paragraph text
 * with columns five ems long. Each test then asks VerticalCaret for caret lines, arrow moves, hit
 * positions or selection rectangles on that box. Every expected value is worked out from the
 * column split described above the fixture.
 */
#include "VerticalTestSupport.h"

#include "platform/vertical/FontLibrary.h"
#include "platform/vertical/VerticalCaret.h"
#include "platform/vertical/VerticalLayoutEngine.h"

#include <gtest/gtest.h>

using namespace platform;

using namespace testsupport;

namespace {

// Column 0 "御祝" and its mark (positions 0..2, mark 2..4); the second
// paragraph "一二三四五六七" (4..11) wraps after five characters into
// column 1 (4..9) and column 2 (9..11).
class VerticalCaretTest : public ::testing::Test
{
protected:
    // One em at 10 pt, in millimetres. Every character here is a full-width ideograph that
    // advances one Em, so every caret offset is a whole multiple of it.
    static constexpr double Em = 10 * MmPerPoint;

    VerticalCaretTest()
    {
        VerticalLayoutEngine engine(fonts);
        // The box is 60 mm wide and each column is 5 Em long, so exactly five of the seven
        // characters fit before the wrap.
        box = engine.layout(formatted({{QStringLiteral("御祝\r\n一二三四五六七"), format(10)}}), 60, 5 * Em);
    }

    // Static, so every test shares one font library, constructed once at program start.
    static FontLibrary fonts;
    LaidOutBox box;
};

FontLibrary VerticalCaretTest::fonts;

} // namespace

TEST_F(VerticalCaretTest, CaretIsALineAcrossItsColumn)
{
    ASSERT_EQ(box.columns.size(), 3);
    // Position 3 lies inside the CR LF mark, so its caret stays at 2 Em. Position 9 is the wrap
    // point, so it is placed at the head of column 2.
    const struct
    {
        qsizetype position;
        qsizetype column;
        double along;
    } cases[] = {
        {0, 0, 0}, {1, 0, Em}, {2, 0, 2 * Em}, {3, 0, 2 * Em}, // between CR and LF: at the mark
        {4, 1, 0}, {8, 1, 4 * Em}, {9, 2, 0},                  // the wrap point starts the next column
        {11, 2, 2 * Em},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(VerticalCaret::columnOf(box, c.position), c.column) << c.position;
        const QLineF line = VerticalCaret::caretLine(box, c.position);
        const LaidOutColumn &column = box.columns[c.column];
        // The caret is a horizontal segment across the column's whole thickness, at the offset
        // along it.
        EXPECT_NEAR(line.y1(), c.along, 1e-9) << c.position;
        EXPECT_DOUBLE_EQ(line.y2(), line.y1());
        EXPECT_DOUBLE_EQ(line.x1(), column.leftMm());
        EXPECT_DOUBLE_EQ(line.x2(), column.rightMm);
    }
}

TEST_F(VerticalCaretTest, ArrowsMoveAlongAndAcrossColumns)
{
    EXPECT_EQ(VerticalCaret::nextPosition(box, 1), 2);
    EXPECT_EQ(VerticalCaret::nextPosition(box, 2), 4) << "the paragraph mark is one step";
    EXPECT_EQ(VerticalCaret::previousPosition(box, 4), 2);
    EXPECT_EQ(VerticalCaret::nextPosition(box, 8), 9);
    EXPECT_EQ(VerticalCaret::nextPosition(box, 9), 10);
    EXPECT_EQ(VerticalCaret::nextPosition(box, 11), 11);
    EXPECT_EQ(VerticalCaret::previousPosition(box, 0), 0);

    // A move left keeps the offset along the column. Position 1 is 1 Em into column 0, which maps
    // to 5 in column 1. Position 8 is 4 Em in, past column 2's 2 Em, so the move clamps to 11.
    EXPECT_EQ(VerticalCaret::positionInColumnToLeft(box, 1), 5);
    EXPECT_EQ(VerticalCaret::positionInColumnToLeft(box, 8), 11) << "beyond the next column's end: its end";
    // Position 10 is 1 Em into column 2, which maps to 5. Position 6 is 2 Em into column 1, which
    // maps to the mark at 2.
    EXPECT_EQ(VerticalCaret::positionInColumnToRight(box, 10), 5);
    EXPECT_EQ(VerticalCaret::positionInColumnToRight(box, 6), 2);
    EXPECT_EQ(VerticalCaret::positionInColumnToRight(box, 1), 1) << "the first column has none to its right";
    EXPECT_EQ(VerticalCaret::positionInColumnToLeft(box, 10), 10);
}

TEST_F(VerticalCaretTest, PointFindsTheNearestPositionInTheColumnUnderIt)
{
    const double x0 = box.columns[0].centerMm();
    const double x2 = box.columns[2].centerMm();
    // A hit goes to the nearest caret stop: 0.4 Em is nearer 0, and 0.6 Em is nearer 1 at 1 Em.
    EXPECT_EQ(VerticalCaret::positionAt(box, {x0, 0.4 * Em}), 0);
    EXPECT_EQ(VerticalCaret::positionAt(box, {x0, 0.6 * Em}), 1);
    EXPECT_EQ(VerticalCaret::positionAt(box, {x0, 40}), 2);
    EXPECT_EQ(VerticalCaret::positionAt(box, {box.columns[1].centerMm(), 40}), 8)
        << "a wrapped column's end belongs to the next";
    EXPECT_EQ(VerticalCaret::positionAt(box, {x2, 1.4 * Em}), 10);
    EXPECT_EQ(VerticalCaret::positionAt(box, {100, 0}), 0) << "right of the box: the first column";
    EXPECT_EQ(VerticalCaret::positionAt(box, {-100, 40}), 11) << "left of the last column: the last";
}

TEST_F(VerticalCaretTest, SelectionCoversEachColumnItTouches)
{
    // The ends may come in either order. The range 6..1 covers 1..2 plus the mark in column 0, and
    // 4..6 in column 1.
    const QList<QRectF> rects = VerticalCaret::selectionRects(box, 6, 1);
    ASSERT_EQ(rects.size(), 2);
    EXPECT_NEAR(rects[0].top(), Em, 1e-9);
    EXPECT_GT(rects[0].bottom(), 2 * Em) << "the selected mark shows";
    EXPECT_DOUBLE_EQ(rects[0].left(), box.columns[0].leftMm());
    EXPECT_NEAR(rects[1].top(), 0, 1e-9);
    EXPECT_NEAR(rects[1].bottom(), 2 * Em, 1e-9);
    EXPECT_TRUE(VerticalCaret::selectionRects(box, 3, 3).isEmpty());
}
