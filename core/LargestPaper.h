#pragma once

namespace core {

// The largest sheet a strip is ever printed on: A3 portrait. A strip that
// does not fit it would print as an empty page or with its name cut off.
constexpr int LargestPaperWidthMm = 297;
constexpr int LargestPaperHeightMm = 420;

constexpr bool fitsLargestPaper(int widthMm, int heightMm)
{
    return widthMm <= LargestPaperWidthMm && heightMm <= LargestPaperHeightMm;
}

} // namespace core
