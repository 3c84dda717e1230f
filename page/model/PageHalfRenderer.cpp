#include "page/model/PageHalfRenderer.h"

#include "page/model/PageModel.h"

#include <QPainter>

using platform::FontLibrary;
namespace printing = platform::printing;

namespace page {

namespace {

constexpr double MmPerInch = 25.4;

} // namespace

PageHalfRenderer::PageHalfRenderer(const PageModel &page, FontLibrary &fonts)
    : m_page(page)
    , m_renderer(fonts)
{
}

// The band arrives in device pixels; the half is drawn in millimetres
// scaled by the device's resolution across and down, which may differ.
void PageHalfRenderer::drawHalf(QPainter &painter, PageHalf half, const printing::BandTarget &target)
{
    if (target.dpiX <= 0 || target.dpiY <= 0)
        return;
    const double pixelsPerMmX = target.dpiX / MmPerInch;
    const double pixelsPerMmY = target.dpiY / MmPerInch;
    const QRectF bandMm(0, 0, target.rect.width() / pixelsPerMmX, target.rect.height() / pixelsPerMmY);

    const PageHalfBox &box = m_page.half(half);
    painter.save();
    painter.translate(target.rect.topLeft());
    painter.scale(pixelsPerMmX, pixelsPerMmY);
    m_renderer.renderRichTextBlock(painter, box.edit().formattedText(), box.width(), box.edit().rightMargin(),
                                   bandMm, 1.0);
    painter.restore();
}

void PageHalfRenderer::releaseFormatting(PageHalf)
{
    m_renderer.release();
}

} // namespace page
