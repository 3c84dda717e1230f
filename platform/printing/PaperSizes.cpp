/*
 * Holds the standard papers 1 to 41 in one table, in code order, each with a description and a
 * portrait size in millimetres, the inch sizes converted at compile time. standardPapers hands out
 * the whole table, and standardPaper finds one entry by indexing with its code.
 */
#include "platform/printing/PaperSizes.h"

#include <array>

namespace platform {

namespace printing {

namespace {

// Converts inches to millimetres at 25.4 per inch; being constexpr, the table is built at compile
// time. For example, 8.5 inches gives 215.9 mm.
constexpr double inches(double value)
{
    return value * 25.4;
}

// Sizes as the descriptions give them; 12 is the JIS B4 sheet the page
// printer chooses for strips up to 374 mm.
constexpr std::array<StandardPaper, 41> Papers{{
    {1, u"レター、8 1/2 x 11 インチ", inches(8.5), inches(11)},
    {2, u"レター スモール、8 1/2 x 11 インチ", inches(8.5), inches(11)},
    {3, u"タブロイド、11 x 17 インチ", inches(11), inches(17)},
    {4, u"レジャー、17 x 11 インチ", inches(17), inches(11)},
    {5, u"リーガル、8 1/2 x 14 インチ", inches(8.5), inches(14)},
    {6, u"ステートメント、5 1/2 x 8 1/2 インチ", inches(5.5), inches(8.5)},
    {7, u"エグゼクティブ、7 1/2 x 10 1/2 インチ", inches(7.5), inches(10.5)},
    {8, u"A3、297 x 420 mm", 297, 420},
    {9, u"A4、210 x 297 mm", 210, 297},
    {10, u"A4 Small、210 x 297 mm", 210, 297},
    {11, u"A5、148 x 210 mm", 148, 210},
    {12, u"B4、250 x 354 mm", 257, 364},
    {13, u"B5、182 x 257 mm", 182, 257},
    {14, u"フォリオ、8 1/2 x 13 インチ", inches(8.5), inches(13)},
    {15, u"クォート、215 x 275 mm", 215, 275},
    {16, u"10 x 14 インチ", inches(10), inches(14)},
    {17, u"11 x 17 インチ", inches(11), inches(17)},
    {18, u"ノート、8 1/2 x 11 インチ", inches(8.5), inches(11)},
    {19, u"封筒 #9、3 7/8 x 8 7/8 インチ", inches(3.875), inches(8.875)},
    {20, u"封筒 #10、4 1/8 x 9 1/2 インチ", inches(4.125), inches(9.5)},
    {21, u"封筒 #11、4 1/2 x 10 3/8 インチ", inches(4.5), inches(10.375)},
    {22, u"封筒 #12、4 1/2 x 11 インチ", inches(4.5), inches(11)},
    {23, u"封筒 #14、5 x 11 1/2 インチ", inches(5), inches(11.5)},
    {24, u"C サイズ シート", inches(17), inches(22)},
    {25, u"D サイズ シート", inches(22), inches(34)},
    {26, u"E サイズ シート", inches(34), inches(44)},
    {27, u"封筒 DL、110 x 220 mm", 110, 220},
    {28, u"封筒 C5、162 x 229 mm", 162, 229},
    {29, u"封筒 C3、324 x 458 mm", 324, 458},
    {30, u"封筒 C4、229 x 324 mm", 229, 324},
    {31, u"封筒 C6、114 x 162 mm", 114, 162},
    {32, u"封筒 C65、114 x 229 mm", 114, 229},
    {33, u"封筒 B4、250 x 353 mm", 250, 353},
    {34, u"封筒 B5、176 x 250 mm", 176, 250},
    {35, u"封筒 B6、176 x 125 mm", 176, 125},
    {36, u"封筒、110 x 230 mm", 110, 230},
    {37, u"封筒 Monarch、3 7/8 x 7 1/2 インチ", inches(3.875), inches(7.5)},
    {38, u"封筒、3 5/8 x 6 1/2 インチ", inches(3.625), inches(6.5)},
    {39, u"U.S. スタンダード ファンフォールド、14 7/8 x 11 インチ", inches(14.875), inches(11)},
    {40, u"ドイツ スタンダード ファンフォールド、8 1/2 x 12 インチ", inches(8.5), inches(12)},
    {41, u"ドイツ リーガル ファンフォールド、8 1/2 x 13 インチ", inches(8.5), inches(13)},
}};

} // namespace

std::span<const StandardPaper> standardPapers()
{
    // The span views the static table, so it stays valid for the whole run.
    return Papers;
}

const StandardPaper *standardPaper(int code)
{
    // Codes outside 1 to 41 give nullptr rather than an index past the array, whether 0, negative
    // or 42 and above.
    if (code < 1 || code > static_cast<int>(Papers.size()))
        return nullptr;
    // The table lists codes 1 to 41 in order with none missing, so code n sits at index n − 1.
    // Code 9, for example, gives Papers[8], A4 at 210 × 297 mm.
    return &Papers[static_cast<size_t>(code - 1)];
}

} // namespace printing

} // namespace platform
