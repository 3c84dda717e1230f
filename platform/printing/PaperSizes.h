#pragma once

#include <QSizeF>
#include <QString>

#include <span>

namespace platform {

// Paper sizes in the numbering the program speaks and its settings store:
// the common printer paper size codes (9 is A4, 256 a size of the user's own).
namespace printing {

class PaperCode
{
public:
    static constexpr int A3 = 8;
    static constexpr int A4 = 9;
    static constexpr int A5 = 11;
    static constexpr int B4 = 12; // JIS B4, 257 × 364 mm
    static constexpr int B5 = 13; // JIS B5, 182 × 257 mm
    static constexpr int User = 256;

    PaperCode() = delete;
};

class Orientation
{
public:
    static constexpr int Portrait = 1;
    static constexpr int Landscape = 2;

    Orientation() = delete;
};

// One of the standard papers 1 to 41: its description as the printer
// dialog shows the paper in use, and its portrait size.
struct StandardPaper
{
    int code;
    const char16_t *description;
    double widthMm;
    double heightMm;

    QString text() const { return QString::fromUtf16(description); }
    QSizeF sizeMm() const { return {widthMm, heightMm}; }
};

// The standard papers 1 to 41, by code.
std::span<const StandardPaper> standardPapers();

// The standard paper of a code; nullptr outside 1 to 41.
const StandardPaper *standardPaper(int code);

} // namespace printing

} // namespace platform
