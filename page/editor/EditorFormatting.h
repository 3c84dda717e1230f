#pragma once

#include "page/model/PageGeometry.h"

#include <QRgb>
#include <QString>

#include <optional>

namespace page {

// The editor's formatting commands on the page's two halves. "Both halves"
// is the heading half first, then the name half, each on its own selection
// (an empty selection sets the format of what is typed next at its caret).

class PageModel;

class EditorFormatting
{
public:
    enum class Style { Bold, Italic, Underline, StrikeThru };

    // Sets the style (never toggles it) in both halves.
    static void setStyle(PageModel &page, Style style, bool on);
    // Bold, italic, underline and strike-through off in both halves.
    static void setStandard(PageModel &page);

    // Whether either half has something selected.
    static bool anySelection(const PageModel &page);

    static void setFontName(PageModel &page, const QString &fontName);
    static void setColor(PageModel &page, QRgb color);

    // Colours the non-empty selections; returns the last half coloured.
    static std::optional<PageHalf> setColorOfSelections(PageModel &page, QRgb color);
    // The size and the character offset of the non-empty selections; a value a
    // half refuses is skipped.
    static void setSizeOfSelections(PageModel &page, double points);
    static void setOffsetOfSelections(PageModel &page, int twips);

    EditorFormatting() = delete;
};

} // namespace page
