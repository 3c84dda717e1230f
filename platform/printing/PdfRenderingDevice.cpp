/*
 * Draws a document as PDF through a QPainter onto a TextRecordingPdfWriter that writes into a
 * temporary file, and keeps, for each page Qt drew, a record of its glyphs and a count of copies
 * to add after it. Pages open lazily: newPage only closes the current page, and the next drawing
 * call opens the document or a new page through ensurePage. Paper and orientation changes
 * recompute m_layout, which is applied to the writer only when a new page starts. endDoc ends the
 * painter, lets PrintingModule finish the temporary PDF into the subclass's output, then hands it
 * to deliver. closeDocument releases everything on every path, and any failure stays in m_failure.
 */
#include "platform/printing/PdfRenderingDevice.h"

#include "platform/base/AtomicFile.h"

#include "platform/printing/PaperSizes.h"
#include "platform/printing/PdfPostPass.h"
#include "platform/printing/PrintingModule.h"
#include "platform/printing/QtPaperSizes.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QIODevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>

#include <cerrno>
#include <QTextLayout>

namespace platform {

namespace printing {

namespace {

// Restores the painter when a band painter returns or throws.
class PainterStateGuard
{
public:
    explicit PainterStateGuard(QPainter &painter)
        : m_painter(painter)
    {
        m_painter.save();
    }
    ~PainterStateGuard() { m_painter.restore(); }
    PainterStateGuard(const PainterStateGuard &) = delete;
    PainterStateGuard &operator=(const PainterStateGuard &) = delete;

private:
    QPainter &m_painter;
};

} // namespace

// Qt's PDF writer, keeping what the glyphs drawn as text on each page stand for.
class TextRecordingPdfWriter : public QPdfWriter, public GlyphTextRecorder
{
public:
    // Starts with one empty record because QPdfWriter's first page is open without a newPage call,
    // so record i always belongs to Qt's page i.
    explicit TextRecordingPdfWriter(QIODevice *device)
        : QPdfWriter(device)
        , m_pages(1)
    {
    }

    bool newPage() override
    {
        if (!QPdfWriter::newPage())
            return false;
        // Copies record the same glyphs: they share one record, so that
        // memory does not grow with the copies.
        if (m_pages.size() >= 2 && m_pages.back() == m_pages[m_pages.size() - 2])
            m_pages.back() = m_pages[m_pages.size() - 2];
        // The record of the page just begun; recordGlyphText appends to whichever page is last.
        m_pages.emplace_back();
        return true;
    }
    void recordGlyphText(const QList<Glyph> &glyphs) override { m_pages.back().append(glyphs); }

    const PageGlyphTexts &pages() const { return m_pages; }

private:
    PageGlyphTexts m_pages;
};

PdfRenderingDevice::PdfRenderingDevice(const QString &deviceName)
    : m_deviceName(deviceName)
    , m_documentName(QStringLiteral("Hoshifude Brushworks"))
{
}

PdfRenderingDevice::~PdfRenderingDevice()
{
    // A document still open is abandoned here, never delivered.
    closeDocument();
}

void PdfRenderingDevice::initDevice(int dotsPerInch, int code, const QPageSize &size)
{
    m_dpi = dotsPerInch;
    m_paperCode = code;
    m_pageSize = size;
    // Unlike applyPaper, takes the size without asking offers(); subclasses pass their starting
    // paper.
    m_layout = layoutFor(m_pageSize, m_orientation);
}

QString PdfRenderingDevice::deviceName() const
{
    return m_deviceName;
}

int PdfRenderingDevice::paperSize() const
{
    return m_paperCode;
}

QPageSize PdfRenderingDevice::pageSizeForPaperCode(int code) const
{
    return pageSizeForCode(code);
}

bool PdfRenderingDevice::setPaperSize(int code)
{
    // The user code re-applies the size already held, such as one set by setUserPaperSize.
    if (code == PaperCode::User)
        return applyPaper(code, m_pageSize);
    return applyPaper(code, pageSizeForPaperCode(code));
}

bool PdfRenderingDevice::setUserPaperSize(int widthTwips, int heightTwips)
{
    // Zero or negative sides are refused before any page size is built.
    if (widthTwips <= 0 || heightTwips <= 0)
        return false;
    return applyPaper(PaperCode::User, userPageSize(widthTwips, heightTwips));
}

bool PdfRenderingDevice::applyPaper(int code, const QPageSize &size)
{
    // A refused paper leaves code, size and layout unchanged.
    if (!size.isValid() || !offers(size))
        return false;
    m_paperCode = code;
    m_pageSize = size;
    m_layout = layoutFor(m_pageSize, m_orientation);
    return true;
}

int PdfRenderingDevice::orientation() const
{
    return m_orientation == QPageLayout::Landscape ? Orientation::Landscape : Orientation::Portrait;
}

bool PdfRenderingDevice::setOrientation(int orientation)
{
    if (orientation != Orientation::Portrait && orientation != Orientation::Landscape)
        return false;
    m_orientation = orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    // The new layout reaches the writer only when ensurePage starts the next page, never the open
    // one.
    m_layout = layoutFor(m_pageSize, m_orientation);
    return true;
}

QSize PdfRenderingDevice::resolution() const
{
    return {m_dpi, m_dpi};
}

QSize PdfRenderingDevice::physicalPageSize() const
{
    // The whole sheet in device pixels; printableArea is the part inside layoutFor's margins.
    return m_layout.fullRectPixels(m_dpi).size();
}

QRect PdfRenderingDevice::printableArea() const
{
    return m_layout.paintRectPixels(m_dpi);
}

void PdfRenderingDevice::setDocumentName(const QString &name)
{
    m_documentName = name;
}

QString PdfRenderingDevice::documentName() const
{
    return m_documentName;
}

bool PdfRenderingDevice::printText(const QString &text)
{
    if (!ensurePage())
        return false;
    // Measured against the writer, so heights are at the PDF's resolution.
    const QFontMetricsF metrics(m_painter->font(), m_writer.get());
    // A line of blanks (the one that opens each page) inks nothing; drawn,
    // it would embed the default font for one invisible glyph.
    if (!text.trimmed().isEmpty()) {
        // The baseline sits one ascent below m_lineY, so the line's top is at m_lineY.
        m_painter->drawText(QPointF(0, m_lineY + metrics.ascent()), text);
        recordLineGlyphs(text);
    }
    // Blank lines still advance: with a height of 40, the third line's top is at 80 whether or not
    // the first two inked anything.
    m_lineY += metrics.height();
    return true;
}

// The glyphs of a line of text Qt shapes and draws itself, so that the
// page's record of its glyphs stays complete. Qt's own font map names them.
void PdfRenderingDevice::recordLineGlyphs(const QString &text)
{
    // Lays the text out as one line so its glyph runs are those drawText drew, keeping the page's
    // record in drawing order.
    QTextLayout layout(text, m_painter->font(), m_writer.get());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<GlyphTextRecorder::Glyph> glyphs;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        for (quint32 id : run.glyphIndexes())
            glyphs.append({id, QString()});
    }
    m_writer->recordGlyphText(glyphs);
}

bool PdfRenderingDevice::drawBand(const TwipsRect &rc, const TwipsRect &rcPage, const BandPainter &paint)
{
    if (!ensurePage())
        return false;
    // Both axes use m_dpi, matching resolution().
    const QRectF band = twipsRectToPixels(rc, m_dpi, m_dpi);
    const QRectF page = twipsRectToPixels(rcPage, m_dpi, m_dpi);
    // Undoes the clip and anything the band painter changed, even when it throws.
    PainterStateGuard guard(*m_painter);
    // The band cannot ink outside its part of the page.
    m_painter->setClipRect(band.intersected(page));
    paint(*m_painter, BandTarget{band, double(m_dpi), double(m_dpi)});
    return true;
}

void PdfRenderingDevice::newPage()
{
    // Nothing is begun here, so a newPage with no drawing after it adds no blank page.
    m_pageOpen = false;
}

bool PdfRenderingDevice::repeatPage()
{
    // The copy is of the page Qt drew last, on the paper it was drawn on.
    if (!m_painter || m_pageOpen || !m_writer->pageLayout().isEquivalentTo(m_layout))
        return false;
    // Counts a copy of the last page Qt drew: after drawing a page, newPage, then repeatPage
    // twice, its count is 2 and the post-pass adds two copies. It is refused while a page is open
    // or when the paper has changed since that page.
    ++m_repeats.back();
    return true;
}

bool PdfRenderingDevice::ensurePage()
{
    if (m_pageOpen)
        return true;
    // The first drawing call opens the document, whose first page is already open.
    if (!m_painter)
        return beginDocument();
    // A paper change made between pages takes effect on the new page.
    if (!m_writer->pageLayout().isEquivalentTo(m_layout))
        m_writer->setPageLayout(m_layout);
    if (!m_writer->newPage()) {
        fail(PrintFailure::Kind::RenderFailed, QStringLiteral("新しいページを始められませんでした。"));
        return false;
    }
    // One count per page Qt begins, so m_repeats and the writer's page records stay aligned by
    // index.
    m_repeats.push_back(0);
    m_pageOpen = true;
    m_lineY = 0;
    return true;
}

bool PdfRenderingDevice::beginDocument()
{
    // A failure from an earlier document must not survive into this one.
    m_failure = {};
    std::unique_ptr<QIODevice> output = openOutput(m_failure);
    if (!output) {
        // The subclass's own reason is kept; the generic one fills in only when it gave none.
        if (!m_failure.failed())
            fail(PrintFailure::Kind::OutputNotWritable, QStringLiteral("出力先を開けませんでした。"));
        return false;
    }
    m_output = std::move(output);
    m_drawn = std::make_unique<QTemporaryFile>();
    // Cleared so the value read after a failed open belongs to that open.
    errno = 0;
    if (!m_drawn->open()) {
        fail(PrintFailure::Kind::OutputNotWritable, PrintFailure::withCause(PrintFailure::NoTemporaryFile, errno));
        // Releases the output already opened.
        closeDocument();
        return false;
    }
    m_writer = std::make_unique<TextRecordingPdfWriter>(m_drawn.get());
    m_writer->setResolution(m_dpi);
    m_writer->setPageLayout(m_layout);
    m_writer->setTitle(m_documentName);
    m_writer->setCreator(QStringLiteral("Hoshifude Brushworks"));
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_writer.get())) {
        closeDocument();
        fail(PrintFailure::Kind::RenderFailed, PrintFailure::NotRendered);
        return false;
    }
    // The first page's layout is what deliver receives.
    m_documentLayout = m_layout;
    // The count for the page QPdfWriter opened itself.
    m_repeats.assign(1, 0);
    m_pageOpen = true;
    m_lineY = 0;
    return true;
}

bool PdfRenderingDevice::endDoc()
{
    // With no document open there is nothing to end, which counts as success.
    if (!m_painter)
        return true;
    // Ending the painter is what writes the rest of Qt's PDF into the temporary file.
    const bool drawn = m_painter->end();
    m_painter.reset();
    bool sent = false;
    if (!drawn)
        fail(PrintFailure::Kind::RenderFailed, PrintFailure::NotRendered);
    else if (finishDocument())
        sent = deliver(*m_output, m_documentLayout, m_documentName, m_failure);
    // Runs on every path, so the temporary file and output are released whether or not delivery
    // happened.
    closeDocument();
    return sent;
}

// Writes the finished PDF from Qt's to the output.
bool PdfRenderingDevice::finishDocument()
{
    // The post-pass reads the file by name, so Qt's buffered bytes must be on disk first.
    if (!m_drawn->flush()) {
        // Qt says "Unknown error" for a full disk; the system's error number names it.
        const int cause = errno;
        fail(PrintFailure::Kind::OutputNotWritable, PrintFailure::withCause(PrintFailure::NotWritable, cause));
        return false;
    }
    QString moduleFailure;
    PrintingModule *module = PrintingModule::instance(&moduleFailure);
    if (!module) {
        // The module's reason for not loading rides along in the detail.
        fail(PrintFailure::Kind::RenderFailed, PrintFailure::NotRendered + u'\n' + moduleFailure);
        return false;
    }
    const PostPassResult result = module->finishPdf(m_drawn->fileName(), m_writer->pages(), m_repeats, *m_output);
    if (result.finished)
        return true;
    // The user is told in Japanese; the libraries' own words go to the log.
    qWarning("The PDF could not be finished: %s", qUtf8Printable(result.detail));
    // A short write to the output is reported as unwritable output with the system's number;
    // anything else counts as a rendering failure.
    if (result.outputFailed) {
        fail(PrintFailure::Kind::OutputNotWritable,
             PrintFailure::withCause(PrintFailure::NotWritable, result.outputErrorNumber));
    } else {
        fail(PrintFailure::Kind::RenderFailed, PrintFailure::NotRendered);
    }
    return false;
}

void PdfRenderingDevice::abortDoc()
{
    closeDocument();
}

void PdfRenderingDevice::closeDocument()
{
    // Ends a painter left active, as when abortDoc interrupts a document.
    if (m_painter && m_painter->isActive())
        m_painter->end();
    // Each object draws into the next, so they go painter, writer, temporary file, output, in that
    // order.
    m_painter.reset();
    m_writer.reset();
    m_drawn.reset();
    m_output.reset();
    m_repeats.clear();
    m_pageOpen = false;
}

bool PdfRenderingDevice::hasOpenDocument() const
{
    // A document stays open from the first drawing call until endDoc or abortDoc.
    return m_painter != nullptr;
}

PrintFailure PdfRenderingDevice::lastFailure() const
{
    return m_failure;
}

void PdfRenderingDevice::fail(PrintFailure::Kind kind, const QString &detail)
{
    // Only the latest failure is kept; an earlier one is overwritten.
    m_failure = {kind, detail};
}

} // namespace printing

} // namespace platform
