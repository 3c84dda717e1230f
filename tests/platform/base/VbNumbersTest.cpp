/*
 * Tests the number helpers against Visual Basic conversion rules. CInt and CLng round halves to
 * the even neighbour and throw VbError outside their range. Val reads the leading number of a
 * text, including hex and octal prefixes. IsNumeric accepts only text that is a number as a whole,
 * and 16-bit add, subtract and multiply throw rather than wrap.
 */
#include "platform/base/VbNumbers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

TEST(VbNumbers, CIntRoundsHalfToEven)
{
    // Halves go to the even integer: 2.5 gives 2 and 3.5 gives 4. -32768.5 rounds to -32768, the
    // lowest 16-bit value, so it stays in range.
    const struct { double in; int out; } cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2},
        {2.4999, 2}, {2.5001, 3}, {32767.4, 32767}, {-32768.5, -32768},
    };
    for (const auto &c : cases)
        EXPECT_EQ(VbNumbers::cint(c.in), c.out) << c.in;
}

TEST(VbNumbers, CIntRaisesOutsideTheRange)
{
    // 32767.5 rounds to 32768, one past the 16-bit maximum, so it throws although it is below
    // 32768. NaN and infinity throw too.
    for (double bad : {32767.5, 32768.0, -32768.51, -40000.0, std::nan(""), double(INFINITY)})
        EXPECT_THROW(VbNumbers::cint(bad), VbNumbers::VbError) << bad;
}

TEST(VbNumbers, CIntOfText)
{
    EXPECT_EQ(VbNumbers::cint(QStringLiteral("3")), 3);
    // Surrounding blanks are accepted, and the text is then rounded like a number, so " 2.5 "
    // gives 2.
    EXPECT_EQ(VbNumbers::cint(QStringLiteral(" 2.5 ")), 2);
    EXPECT_EQ(VbNumbers::cint(QStringLiteral("3.5")), 4);
    EXPECT_THROW(VbNumbers::cint(QStringLiteral("abc")), VbNumbers::VbError);
    EXPECT_THROW(VbNumbers::cint(QStringLiteral("")), VbNumbers::VbError);
    EXPECT_THROW(VbNumbers::cint(QStringLiteral("40000")), VbNumbers::VbError);
    // cintOrNothing returns nullopt for each text on which cint would throw.
    EXPECT_EQ(VbNumbers::cintOrNothing(QStringLiteral(" 2.5 ")), 2);
    for (const char *bad : {"abc", "", "40000", "-32769"})
        EXPECT_EQ(VbNumbers::cintOrNothing(QString::fromLatin1(bad)), std::nullopt) << bad;
}

TEST(VbNumbers, ValReadsTheLeadingNumber)
{
    // Val skips blanks and stops at the first character that cannot continue a number: "1 2" reads
    // 12, "1.2.3" reads 1.2 and "2e" reads 2. Text with no number gives 0.
    const struct { const char *in; double out; } cases[] = {
        {"12", 12}, {"  -5 ", -5}, {"1 2", 12}, {"3.25mm", 3.25}, {"abc", 0},
        {"", 0}, {"+7", 7}, {".5", 0.5}, {"1e3", 1000}, {"2e", 2}, {"&H1F", 31},
        {"&O17", 15}, {"1.2.3", 1.2}, {"-", 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(VbNumbers::val(QString::fromUtf8(c.in)), c.out) << c.in;
}

TEST(VbNumbers, IsNumericTakesWholeNumbersOnly)
{
    for (const char *yes : {"1", " 12 ", "-3", "+4.5", ".5", "5.", "1e5", "1E-2"})
        EXPECT_TRUE(VbNumbers::isNumeric(QString::fromUtf8(yes))) << yes;
    for (const char *no : {"", " ", "abc", "1a", "1 2", ".", "-", "1e", "1.2.3"})
        EXPECT_FALSE(VbNumbers::isNumeric(QString::fromUtf8(no))) << no;
}

TEST(VbNumbers, CheckedArithmeticRaisesInsteadOfWrapping)
{
    EXPECT_EQ(VbNumbers::add16(32766, 1), 32767);
    EXPECT_THROW(VbNumbers::add16(32767, 1), VbNumbers::VbError);
    EXPECT_EQ(VbNumbers::sub16(-32767, 1), -32768);
    EXPECT_THROW(VbNumbers::sub16(-32768, 1), VbNumbers::VbError);
    EXPECT_THROW(VbNumbers::mul16(200, 200), VbNumbers::VbError);
    // -181 times 181 is -32761, inside the range, while 200 times 200 is 40000, past 32767.
    EXPECT_EQ(VbNumbers::mul16(-181, 181), -32761);
    EXPECT_THROW(VbNumbers::toInt16(40000), VbNumbers::VbError);
}

TEST(VbNumbers, ClngRoundsAndChecks)
{
    // 191 times 56.7 over 2 is 5414.85, which rounds to 5415.
    EXPECT_EQ(VbNumbers::clng(191 * 56.7 / 2 + 0.0), 5415);
    EXPECT_EQ(VbNumbers::clng(0.5), 0);
    EXPECT_EQ(VbNumbers::clng(1.5), 2);
    EXPECT_THROW(VbNumbers::clng(3e10), VbNumbers::VbError);
}
