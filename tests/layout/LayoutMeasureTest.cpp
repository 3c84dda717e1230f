/*
 * Checks the helpers that turn leftover width into a count of spacer lines, and LayoutText's
 * code-point counting and blank trimming. Each table row's inputs are streamed into the failure
 * message so that a failing row can be identified.
 */
#include "layout/LayoutMeasure.h"
#include "layout/LayoutText.h"
#include "platform/base/VbNumbers.h"

#include <gtest/gtest.h>

using platform::VbNumbers;

using namespace layout;

TEST(CentreSpacerCount, RoundsOnceHalfToEven)
{
    // Every expected count is (box − width) / (2 × spacer), rounded once with halves going to
    // even. For example, (105 − 51) / 4 = 13.5 gives 14 and (105 − 43) / 4 = 15.5 gives 16. A
    // negative result such as (46 − 50) / 2 = −2 is kept rather than clamped.
    const struct { int box; float width; float spacer; int count; } cases[] = {
        {60, 18.5f, 1.5f, 14},   // 13.83
        {105, 51, 2, 14},        // 13.5
        {105, 47, 2, 14},        // 14.5
        {105, 43, 2, 16},        // 15.5
        {10, 11, 1, 0},          // -0.5
        {46, 50, 1, -2},         // wider than the box
        {105, 18.34f, 1.41f, 31},
    };
    for (const auto &c : cases)
        EXPECT_EQ(centreSpacerCount(c.box, c.width, c.spacer), c.count)
            << c.box << " " << c.width << " " << c.spacer;
}

// The same quotient lands on a tie in single precision and just above it in
// double precision.
TEST(CentreSpacerCount, SingleAndDoublePrecisionDifferAtATie)
{
    EXPECT_EQ(centreSpacerCount(105, 64.11f, 1.41f, CentringPrecision::Double), 15);
    EXPECT_EQ(centreSpacerCount(105, 64.11f, 1.41f, CentringPrecision::Single), 14);
}

TEST(CentreSpacerCount, ZeroWidthAndOverflowAreErrors)
{
    for (auto precision : {CentringPrecision::Double, CentringPrecision::Single}) {
        // A zero spacer divides by zero, and 105 / 0.002 = 52500 is expected to throw as too
        // large, in both precisions.
        EXPECT_THROW(centreSpacerCount(105, 10, 0, precision), VbNumbers::VbError);
        EXPECT_THROW(centreSpacerCount(105, 0, 0.001f, precision), VbNumbers::VbError);
    }
    EXPECT_THROW(widthToSpacerLines(12, 0), VbNumbers::VbError);
    // 12 / 0.0003 is 40000, which is expected to throw. Halves round to even, so 3.5 gives 4 and
    // 2.5 gives 2.
    EXPECT_THROW(widthToSpacerLines(12, 0.0003f), VbNumbers::VbError);
    EXPECT_EQ(widthToSpacerLines(12, 1), 12);
    EXPECT_EQ(widthToSpacerLines(3.5f, 1), 4);
    EXPECT_EQ(widthToSpacerLines(2.5f, 1), 2);
}

TEST(LayoutText, CountsAndSplitsByCodePoint)
{
    EXPECT_EQ(LayoutText::characterCount(QStringLiteral("𠮷野家")), 3);
    EXPECT_EQ(LayoutText::characters(QStringLiteral("𠮷祝")),
              (QStringList{QStringLiteral("𠮷"), QStringLiteral("祝")}));
    EXPECT_EQ(LayoutText::characterCount(QString()), 0);
}

TEST(LayoutText, TrimRules)
{
    const struct
    {
        const char *in;
        LayoutText::BlankTrim rule;
        const char *trailing;
        const char *both;
    } cases[] = {
        {" 山田　 ", LayoutText::BlankTrim::AsciiOnly, " 山田　", "山田　"},
        {" 山田　 ", LayoutText::BlankTrim::AsciiAndFullWidth, " 山田", "山田"},
        {"　無　地　", LayoutText::BlankTrim::AsciiAndFullWidth, "　無　地", "無　地"},
        {"　 　", LayoutText::BlankTrim::AsciiAndFullWidth, "", ""},
        {"", LayoutText::BlankTrim::AsciiOnly, "", ""},
    };
    // AsciiOnly keeps full-width blanks at the ends, while AsciiAndFullWidth strips them. Blanks
    // between characters stay under either rule.
    for (const auto &c : cases) {
        const QString in = QString::fromUtf8(c.in);
        EXPECT_EQ(LayoutText::trimTrailingBlanks(in, c.rule), QString::fromUtf8(c.trailing)) << c.in;
        EXPECT_EQ(LayoutText::trimBlanks(in, c.rule), QString::fromUtf8(c.both)) << c.in;
    }
}
