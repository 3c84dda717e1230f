/*
 * Acts out a printer for tests. Each setter checks the request, logs the call in m_calls whether
 * taken or not, and changes m_paper only when taken. Output calls open a document and a page
 * lazily through ensurePage, and each page keeps a copy of the paper current when it opened.
 * endDoc and abortDoc close the document with its final state. The configured failures are read
 * when a document opens and when it is sent, and lastFailure returns whichever was read last.
 */
#include "platform/printing/RecordingPrinter.h"

#include "platform/base/VbNumbers.h"
#include "platform/printing/PaperSizes.h"
#include "platform/printing/QtPaperSizes.h"

#include <QPainter>

namespace platform {

namespace printing {

namespace {

QList<SupportedPaper> defaultPapers()
{
    return {{PaperCode::A3, QStringLiteral("A3")},
            {PaperCode::A4, QStringLiteral("A4")},
            {PaperCode::A5, QStringLiteral("A5")},
            {PaperCode::B4, QStringLiteral("B4 (JIS)")},
            {PaperCode::B5, QStringLiteral("B5 (JIS)")}};
}

int mmToPixels(double mm, int dpi)
{
    // Rounds half to even; for example, 210 mm at 600 dpi is 4960.63 pixels, giving 4961.
    return static_cast<int>(VbNumbers::roundHalfEven(mm / 25.4 * dpi));
}

} // namespace

RecordingPrinter::RecordingPrinter()
    : RecordingPrinter(Config{})
{
}

RecordingPrinter::RecordingPrinter(Config config)
    : m_config(std::move(config))
    , m_documentName(QStringLiteral("Hoshifude Brushworks"))
{
    // An empty list in the config stands for the default papers.
    if (m_config.papers.isEmpty())
        m_config.papers = defaultPapers();
    // The start code is taken as given, without the checks setPaperSize makes.
    m_paper.code = m_config.startPaperCode;
}

QString RecordingPrinter::deviceName() const
{
    return m_config.name;
}

int RecordingPrinter::paperSize() const
{
    return m_paper.code;
}

bool RecordingPrinter::setPaperSize(int code)
{
    // User counts as known without a size of its own; it keeps whatever user width and height were
    // set before.
    const bool known = code == PaperCode::User || pageSizeForCode(code).isValid();
    const bool accepted = known && !m_config.refusedPaperCodes.contains(code)
        && !(code == PaperCode::User && m_config.refusesUserSize);
    m_calls.push_back({SettingCall::Kind::PaperSize, code, 0, accepted});
    if (accepted)
        m_paper.code = code;
    return accepted;
}

bool RecordingPrinter::setUserPaperSize(int widthTwips, int heightTwips)
{
    // A zero or negative side is refused, and the refusal is still logged.
    const bool accepted = widthTwips > 0 && heightTwips > 0 && !m_config.refusesUserSize;
    m_calls.push_back({SettingCall::Kind::UserPaperSize, widthTwips, heightTwips, accepted});
    if (accepted) {
        m_paper.code = PaperCode::User;
        m_paper.userWidthTwips = widthTwips;
        m_paper.userHeightTwips = heightTwips;
    }
    return accepted;
}

int RecordingPrinter::orientation() const
{
    return m_paper.orientation;
}

bool RecordingPrinter::setOrientation(int orientation)
{
    // Any value other than the two orientations is refused, and the refusal is still logged.
    const bool accepted = orientation == Orientation::Portrait || orientation == Orientation::Landscape;
    m_calls.push_back({SettingCall::Kind::Orientation, orientation, 0, accepted});
    if (accepted)
        m_paper.orientation = orientation;
    return accepted;
}

QSize RecordingPrinter::resolution() const
{
    return {m_config.dpiX, m_config.dpiY};
}

QSizeF RecordingPrinter::paperSizeMm() const
{
    QSizeF mm;
    if (m_paper.code == PaperCode::User)
        mm = QSizeF(m_paper.userWidthTwips * 25.4 / TwipsPerInch, m_paper.userHeightTwips * 25.4 / TwipsPerInch);
    else
        mm = pageSizeForCode(m_paper.code).size(QPageSize::Millimeter);
    // Landscape swaps the sides, so a 210 × 297 mm sheet becomes 297 × 210.
    return m_paper.orientation == Orientation::Landscape ? mm.transposed() : mm;
}

QSize RecordingPrinter::physicalPageSize() const
{
    const QSizeF mm = paperSizeMm();
    return {mmToPixels(mm.width(), m_config.dpiX), mmToPixels(mm.height(), m_config.dpiY)};
}

QRect RecordingPrinter::printableArea() const
{
    // For example, a 4961 × 7016 page with the default margins of 100, 120, 100 and 120 gives a
    // printable area at (100, 120) of 4761 × 6776.
    return QRect(QPoint(0, 0), physicalPageSize()).marginsRemoved(m_config.unprintable);
}

QList<SupportedPaper> RecordingPrinter::supportedPapers() const
{
    if (m_config.reportsNoPapers)
        return {};
    return m_config.papers;
}

int RecordingPrinter::maxCopies() const
{
    return m_config.maxCopies;
}

int RecordingPrinter::paperSource() const
{
    return m_config.paperSource;
}

void RecordingPrinter::setDocumentName(const QString &name)
{
    m_documentName = name;
}

bool RecordingPrinter::ensurePage()
{
    if (!m_documentOpen) {
        // The open failure is read on each attempt to open. A failure records no document and
        // returns false, so the next output call tries again.
        m_failure = m_config.openFailure;
        if (m_failure.failed())
            return false;
        m_documents.push_back({m_documentName, Document::State::Open, {}});
        m_documentOpen = true;
    }
    if (!m_pageOpen) {
        // The page copies the paper as it is now; paper changes made later on the same page do not
        // reach it.
        m_documents.back().pages.push_back({m_paper, {}, {}, false});
        m_pageOpen = true;
    }
    return true;
}

bool RecordingPrinter::printText(const QString &text)
{
    if (!ensurePage())
        return false;
    m_documents.back().pages.back().texts.append(text);
    return true;
}

bool RecordingPrinter::drawBand(const TwipsRect &rc, const TwipsRect &rcPage, const BandPainter &paint)
{
    if (!ensurePage())
        return false;
    Band band{rc, rcPage, twipsRectToPixels(rc, m_config.dpiX, m_config.dpiY), QPicture()};
    const QRectF page = twipsRectToPixels(rcPage, m_config.dpiX, m_config.dpiY);
    {
        QPainter painter(&band.picture);
        // Drawing is clipped to the part of the band that lies on the page.
        painter.setClipRect(band.deviceRect.intersected(page));
        paint(painter, BandTarget{band.deviceRect, double(m_config.dpiX), double(m_config.dpiY)});
    }
    m_documents.back().pages.back().bands.push_back(std::move(band));
    return true;
}

void RecordingPrinter::newPage()
{
    // Only marks the page ended; the next output opens a new one, so repeated calls without output
    // add no empty pages.
    m_pageOpen = false;
}

bool RecordingPrinter::repeatPage()
{
    // Repeating needs the repeating option, an open document and an ended page, and the last page
    // must be on the current paper.
    if (!m_config.repeatsPages || !m_documentOpen || m_pageOpen)
        return false;
    std::vector<Page> &pages = m_documents.back().pages;
    if (pages.empty() || pages.back().paper != m_paper)
        return false;
    // The copy keeps the texts and bands of the page before.
    Page copy = pages.back();
    copy.repeated = true;
    pages.push_back(std::move(copy));
    return true;
}

bool RecordingPrinter::endDoc()
{
    // With no document open, endDoc succeeds and leaves the last failure as it was.
    if (!m_documentOpen)
        return true;
    m_documentOpen = false;
    m_pageOpen = false;
    m_failure = m_config.sendFailure;
    m_documents.back().state = m_failure.failed() ? Document::State::Failed : Document::State::Sent;
    return !m_failure.failed();
}

void RecordingPrinter::abortDoc()
{
    // Aborting leaves the last failure as it was.
    if (m_documentOpen)
        m_documents.back().state = Document::State::Aborted;
    m_documentOpen = false;
    m_pageOpen = false;
}

bool RecordingPrinter::hasOpenDocument() const
{
    return m_documentOpen;
}

PrintFailure RecordingPrinter::lastFailure() const
{
    return m_failure;
}

} // namespace printing

} // namespace platform
