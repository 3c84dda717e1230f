/*
 * Converts between the program's paper codes and Qt page sizes in both directions. It looks in the
 * program's own standard-paper table before Qt's ids, and matches sizes within a tolerance so that
 * sizes rounded differently still agree. User sizes are built exactly from twips.
 */
#include "platform/printing/QtPaperSizes.h"

#include "platform/printing/PaperSizes.h"
#include "platform/printing/Twips.h"

#include <cmath>

namespace platform {

namespace printing {

namespace {

// Applied to width and height separately, not to the diagonal.
constexpr double SizeToleranceMm = 0.5;

bool close(QSizeF a, QSizeF b)
{
    return std::abs(a.width() - b.width()) <= SizeToleranceMm
        && std::abs(a.height() - b.height()) <= SizeToleranceMm;
}

} // namespace

QPageSize pageSizeForCode(int code)
{
    if (const StandardPaper *paper = standardPaper(code))
        return QPageSize(paper->sizeMm(), QPageSize::Millimeter);
    // Zero, negative and User-and-above codes are never passed to Qt's id lookup.
    if (code <= 0 || code >= PaperCode::User)
        return {};
    const QPageSize::PageSizeId id = QPageSize::id(code);
    // Qt answers Custom when it has no size under that code, which is turned into an invalid size.
    return id == QPageSize::Custom ? QPageSize() : QPageSize(id);
}

int paperCodeFor(const QPageSize &size)
{
    if (!size.isValid())
        return 0;
    const int windowsId = size.windowsId();
    if (windowsId > 0 && windowsId < PaperCode::User)
        return windowsId;
    // A named Qt size without a code in range gives 0; only Custom sizes are measured, and the
    // first standard paper within tolerance wins.
    if (size.id() != QPageSize::Custom)
        return 0;
    const QSizeF mm = size.size(QPageSize::Millimeter);
    for (const StandardPaper &paper : standardPapers()) {
        if (close(paper.sizeMm(), mm))
            return paper.code;
    }
    return 0;
}

QPageSize userPageSize(int widthTwips, int heightTwips)
{
    // For example, 11906 × 16838 twips gives about 210.0 × 297.0 mm.
    const double mmPerTwip = 25.4 / TwipsPerInch;
    // Exact: a size of the user's own is never snapped to a nearby standard sheet.
    return QPageSize(QSizeF(widthTwips * mmPerTwip, heightTwips * mmPerTwip), QPageSize::Millimeter,
                     QString(), QPageSize::ExactMatch);
}

bool sameSize(const QPageSize &a, const QPageSize &b)
{
    // Invalid sizes never match, not even each other.
    return a.isValid() && b.isValid() && close(a.size(QPageSize::Millimeter), b.size(QPageSize::Millimeter));
}

} // namespace printing

} // namespace platform
