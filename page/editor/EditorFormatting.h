#pragma once

#include "page/model/PageGeometry.h"
#include "page/PageNamespace.h"

#include <QRgb>
#include <QString>

#include <optional>

namespace page {

// The editor's formatting commands on the page's two halves. "Both halves"
// is the heading half first, then the name half, each on its own selection
// (an empty selection sets the format of what is typed next at its caret).

class PageModel;

namespace formatting {

enum class Style { Bold, Italic, Underline, StrikeThru };

// Sets the style (never toggles it) in both halves.
void setStyle(PageModel &page, Style style, bool on);
// Bold, italic, underline and strike-through off in both halves.
void setStandard(PageModel &page);

// Whether either half has something selected.
bool anySelection(const PageModel &page);

void setFontName(PageModel &page, const QString &fontName);
void setColor(PageModel &page, QRgb color);

// Colours the non-empty selections; returns the last half coloured.
std::optional<PageHalf> setColorOfSelections(PageModel &page, QRgb color);
// The size and the character offset of the non-empty selections; a value a
// half refuses is skipped.
void setSizeOfSelections(PageModel &page, double points);
void setOffsetOfSelections(PageModel &page, int twips);

} // namespace formatting

} // namespace page
