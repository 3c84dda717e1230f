#pragma once

namespace core {

// The largest sheet a strip is ever printed on: A3 portrait. A strip that
// does not fit it would print as an empty page or with its name cut off.
constexpr int LargestPaperWidthMm = 297;
constexpr int LargestPaperHeightMm = 420;

// The narrowest and shortest strip a page is printed for: below it (a
// negative size read from the data file among them) the halves have no
// room and the page would come out blank.
constexpr int SmallestStripMm = 10;

constexpr bool fitsLargestPaper(int widthMm, int heightMm)
{
    return widthMm <= LargestPaperWidthMm && heightMm <= LargestPaperHeightMm;
}

constexpr bool isTooSmallToPrint(int widthMm, int heightMm)
{
    return widthMm < SmallestStripMm || heightMm < SmallestStripMm;
}

// A strip a page can be printed for: neither too small nor beyond the
// largest paper.
constexpr bool fitsPaper(int widthMm, int heightMm)
{
    return !isTooSmallToPrint(widthMm, heightMm) && fitsLargestPaper(widthMm, heightMm);
}

} // namespace core
