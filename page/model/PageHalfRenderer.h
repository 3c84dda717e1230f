#pragma once

#include "page/model/PagePrinter.h"

#include "platform/vertical/RichTextBlockRenderer.h"

namespace platform {
class FontLibrary;
} // namespace platform

namespace page {

class PageModel;

// Draws the halves of a page model for the page printer: each half whole,
// as it is laid out on screen (its Width across, its right margin long),
// into its band of the printer page. The layouts are kept while a print
// runs, so that copy after copy does not lay the halves out again, and are
// dropped when the print ends.
class PageHalfRenderer : public HalfRenderer
{
public:
    PageHalfRenderer(const PageModel &page, platform::FontLibrary &fonts);

    void drawHalf(QPainter &painter, PageHalf half, const platform::printing::BandTarget &target) override;
    void releaseFormatting(PageHalf half) override;

private:
    const PageModel &m_page;
    platform::RichTextBlockRenderer m_renderer;
};

} // namespace page
