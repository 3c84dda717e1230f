#include "platform/vertical/RichTextBlockRenderer.h"

#include "platform/vertical/VerticalBoxPainter.h"

#include <QPaintDevice>
#include <QPainter>

namespace platform {

namespace {

// Two halves a page, with room for a preview beside them.
constexpr std::size_t CachedLayouts = 4;

bool sameText(const FormattedText &a, const FormattedText &b)
{
    if (!(a.endMarkFormat == b.endMarkFormat) || a.runs.size() != b.runs.size())
        return false;
    for (qsizetype i = 0; i < a.runs.size(); ++i) {
        const FormattedRun &x = a.runs[i];
        const FormattedRun &y = b.runs[i];
        if (x.text != y.text || !(x.format == y.format) || x.objectPicture != y.objectPicture)
            return false;
    }
    return true;
}

} // namespace

double deviceUnitsPerMm(const QPainter &painter)
{
    const QPaintDevice *device = painter.device();
    return device ? device->logicalDpiX() / 25.4 : 96 / 25.4;
}

RichTextBlockRenderer::RichTextBlockRenderer(FontLibrary &fonts)
    : m_engine(fonts)
{
}

const LaidOutBox &RichTextBlockRenderer::layoutFor(const FormattedText &text, double boxWidthMm,
                                                   double columnLengthMm)
{
    for (auto entry = m_cache.begin(); entry != m_cache.end(); ++entry) {
        if (entry->boxWidthMm == boxWidthMm && entry->columnLengthMm == columnLengthMm
            && sameText(entry->text, text)) {
            m_cache.splice(m_cache.begin(), m_cache, entry);
            return m_cache.front().box;
        }
    }
    m_cache.push_front(Cached{text, boxWidthMm, columnLengthMm, m_engine.layout(text, boxWidthMm, columnLengthMm)});
    if (m_cache.size() > CachedLayouts)
        m_cache.pop_back();
    return m_cache.front().box;
}

void RichTextBlockRenderer::renderRichTextBlock(QPainter &painter, const FormattedText &text,
                                                double boxWidthMm, double columnLengthMm, const QRectF &band)
{
    renderRichTextBlock(painter, text, boxWidthMm, columnLengthMm, band, deviceUnitsPerMm(painter));
}

void RichTextBlockRenderer::renderRichTextBlock(QPainter &painter, const FormattedText &text,
                                                double boxWidthMm, double columnLengthMm, const QRectF &band,
                                                double unitsPerMm)
{
    const LaidOutBox &box = layoutFor(text, boxWidthMm, columnLengthMm);
    painter.save();
    painter.setClipRect(band, Qt::IntersectClip);
    drawLaidOutBox(painter, box, band.topLeft(), unitsPerMm);
    painter.restore();
}

void RichTextBlockRenderer::release()
{
    m_cache.clear();
}

} // namespace platform
