#include "platform/vertical/RichTextBlockRenderer.h"

#include "platform/vertical/VerticalBoxPainter.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QPainter>

#include <optional>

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

// Where the page of a paged device (a PDF, a printer) lies across the box,
// in the box's millimetres: such a device keeps whatever is drawn, on the
// page or beyond it, though only the page shows and only its text is read
// back. Nothing for other devices, whose whole drawing shows.
std::optional<std::pair<double, double>> pageAcrossBox(const QPainter &painter, QPointF topLeft,
                                                       double unitsPerMm)
{
    const auto *paged = dynamic_cast<const QPagedPaintDevice *>(painter.device());
    if (!paged)
        return std::nullopt;
    const QPageLayout layout = paged->pageLayout();
    const QRectF full = layout.fullRectPoints();
    const QRectF paint = layout.paintRectPoints();
    // The device's origin is the paintable area's top-left corner.
    const double perPointX = paged->logicalDpiX() / 72.0;
    const double perPointY = paged->logicalDpiY() / 72.0;
    const QRectF page((full.left() - paint.left()) * perPointX, (full.top() - paint.top()) * perPointY,
                      full.width() * perPointX, full.height() * perPointY);
    const QTransform boxToDevice = QTransform::fromScale(unitsPerMm, unitsPerMm)
        * QTransform::fromTranslate(topLeft.x(), topLeft.y()) * painter.transform();
    bool invertible = false;
    const QTransform deviceToBox = boxToDevice.inverted(&invertible);
    if (!invertible)
        return std::nullopt;
    const QRectF pageInBox = deviceToBox.mapRect(page);
    return std::make_pair(pageInBox.left(), pageInBox.right());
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
    // Columns wholly off the page are left out: a long text of thousands
    // of columns would otherwise be written whole into a PDF that shows a
    // few of them.
    if (const auto page = pageAcrossBox(painter, band.topLeft(), unitsPerMm))
        drawLaidOutBox(painter, visiblePart(box, page->first, page->second), band.topLeft(), unitsPerMm);
    else
        drawLaidOutBox(painter, box, band.topLeft(), unitsPerMm);
    painter.restore();
}

void RichTextBlockRenderer::release()
{
    m_cache.clear();
}

} // namespace platform
