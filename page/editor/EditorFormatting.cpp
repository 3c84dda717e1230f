/*
 * Applies character formats to the page's two rich-text halves, always heading first and then
 * name. forBoth runs a change on each half's own selection, so with an empty selection the change
 * lands at that half's caret. forSelections skips halves with nothing selected and reports the
 * last half it changed. Every method is static, and nothing is kept between calls.
 */
#include "page/editor/EditorFormatting.h"

#include "page/model/PageModel.h"

#include <functional>

using platform::RichEdit;

namespace page {

namespace {

// This order decides what forSelections reports: when both halves have a selection, it returns the
// name half.
constexpr PageHalf BothHalves[] = {PageHalf::Heading, PageHalf::Name};

void forBoth(PageModel &page, const std::function<void(RichEdit &)> &change)
{
    for (PageHalf half : BothHalves)
        change(page.half(half).edit());
}

// Returns nothing when neither half has a selection, so the caller can tell that nothing was
// changed.
std::optional<PageHalf> forSelections(PageModel &page, const std::function<void(RichEdit &)> &change)
{
    std::optional<PageHalf> last;
    for (PageHalf half : BothHalves) {
        RichEdit &box = page.half(half).edit();
        if (box.selLength() == 0)
            continue;
        change(box);
        last = half;
    }
    return last;
}

} // namespace

void EditorFormatting::setStyle(PageModel &page, Style style, bool on)
{
    forBoth(page, [style, on](RichEdit &box) {
        switch (style) {
        case Style::Bold:
            box.setSelBold(on);
            break;
        case Style::Italic:
            box.setSelItalic(on);
            break;
        case Style::Underline:
            box.setSelUnderline(on);
            break;
        case Style::StrikeThru:
            box.setSelStrikeThru(on);
            break;
        }
    });
}

void EditorFormatting::setStandard(PageModel &page)
{
    // Each pass turns one style off in both halves, so four passes make eight format calls.
    for (Style style : {Style::Bold, Style::Italic, Style::Underline, Style::StrikeThru})
        setStyle(page, style, false);
}

bool EditorFormatting::anySelection(const PageModel &page)
{
    return page.headingHalf().edit().selLength() > 0 || page.nameHalf().edit().selLength() > 0;
}

void EditorFormatting::setFontName(PageModel &page, const QString &fontName)
{
    forBoth(page, [&fontName](RichEdit &box) { box.setSelFontName(fontName); });
}

void EditorFormatting::setColor(PageModel &page, QRgb color)
{
    forBoth(page, [color](RichEdit &box) { box.setSelColor(color); });
}

std::optional<PageHalf> EditorFormatting::setColorOfSelections(PageModel &page, QRgb color)
{
    return forSelections(page, [color](RichEdit &box) { box.setSelColor(color); });
}

// The half that forSelections returns is not needed here and is dropped, as it is for the offset.
void EditorFormatting::setSizeOfSelections(PageModel &page, double points)
{
    forSelections(page, [points](RichEdit &box) { box.setSelFontSize(points); });
}

void EditorFormatting::setOffsetOfSelections(PageModel &page, int twips)
{
    forSelections(page, [twips](RichEdit &box) { box.setSelCharOffset(twips); });
}

} // namespace page
