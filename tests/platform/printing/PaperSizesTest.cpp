/*
 * Checks the standard paper table, each entry's size in millimetres and its description, the
 * mapping between paper codes and Qt page sizes, and the conversions of millimetres and pixels to
 * twips.
 */
#include "platform/printing/PaperSizes.h"
#include "platform/printing/QtPaperSizes.h"
#include "platform/printing/Twips.h"

#include <gtest/gtest.h>

using namespace platform;

using namespace printing;

TEST(PaperSizes, TableRunsFromOneToFortyOneInOrder)
{
    ASSERT_EQ(standardPapers().size(), 41u);
    for (size_t i = 0; i < standardPapers().size(); ++i)
        EXPECT_EQ(standardPapers()[i].code, int(i) + 1);
    // Codes outside 1 to 41, and User, have no table entry and give null.
    EXPECT_EQ(standardPaper(0), nullptr);
    EXPECT_EQ(standardPaper(42), nullptr);
    EXPECT_EQ(standardPaper(PaperCode::User), nullptr);
}

TEST(PaperSizes, SheetsOfThePagePrinter)
{
    const struct { int code; double w, h; const char16_t *description; } sheets[] = {
        {PaperCode::A3, 297, 420, u"A3、297 x 420 mm"},
        {PaperCode::A4, 210, 297, u"A4、210 x 297 mm"},
        {PaperCode::A5, 148, 210, u"A5、148 x 210 mm"},
        {PaperCode::B4, 257, 364, u"B4、250 x 354 mm"}, // JIS B4; the description is the system's own text
        {PaperCode::B5, 182, 257, u"B5、182 x 257 mm"},
    };
    for (const auto &s : sheets) {
        const StandardPaper *paper = standardPaper(s.code);
        ASSERT_NE(paper, nullptr) << s.code;
        EXPECT_EQ(paper->sizeMm(), QSizeF(s.w, s.h)) << s.code;
        EXPECT_EQ(paper->text(), QString::fromUtf16(s.description)) << s.code;
        // Qt knows the same sheet under the same code.
        EXPECT_EQ(paperCodeFor(pageSizeForCode(s.code)), s.code) << s.code;
    }
    EXPECT_EQ(standardPaper(1)->text(), QStringLiteral("レター、8 1/2 x 11 インチ"));
    // Letter's width, 8 1/2 inches, is 215.9 mm.
    EXPECT_NEAR(standardPaper(1)->widthMm, 215.9, 1e-9);
}

TEST(PaperSizes, CodesOfQtPageSizes)
{
    // Codes B4 and B5 map to the JIS sizes, not the ISO ones.
    EXPECT_EQ(pageSizeForCode(PaperCode::B4).id(), QPageSize::JisB4);
    EXPECT_EQ(pageSizeForCode(PaperCode::B5).id(), QPageSize::JisB5);
    // ISO B5 has no code of its own: it is not the B5 envelope of the same size.
    EXPECT_EQ(paperCodeFor(QPageSize(QPageSize::B5)), 0);
    EXPECT_FALSE(pageSizeForCode(PaperCode::User).isValid());
    EXPECT_FALSE(pageSizeForCode(0).isValid());
}

TEST(Twips, MillimetresRoundHalfToEven)
{
    // The cases imply 56.7 twips to the millimetre: 105 mm gives 5953.5 and 125 mm gives 7087.5,
    // and each half goes to its even neighbour, 5954 and 7088; -283.5 goes to -284.
    const struct { double mm; int twips; } cases[] = {
        {105, 5954}, // 5953.5
        {125, 7088}, // 7087.5
        {100, 5670},
        {95.5, 5415}, // 5414.85
        {-5, -284},   // -283.5
    };
    for (const auto &c : cases)
        EXPECT_EQ(mmToTwips(c.mm), c.twips) << c.mm;
    // Pixels become pixels * 1440 / dpi, made whole: 100 pixels at 600 dpi is 240, and 167 pixels
    // at 1200 dpi is 200.4, giving 200.
    EXPECT_EQ(pixelsToWholeTwips(100, 600), 240);
    EXPECT_EQ(pixelsToWholeTwips(167, 1200), 200); // 200.4
}
