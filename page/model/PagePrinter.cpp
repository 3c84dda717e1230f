#include "page/model/PagePrinter.h"

#include "core/CommonTexts.h"
#include "core/Copies.h"
#include "platform/base/VbNumbers.h"
#include "platform/printing/PaperSizes.h"

#include <exception>

using platform::VbNumbers;
namespace printing = platform::printing;
using core::CommonTexts;
using core::Copies;
using core::JobMode;

namespace page {

using printing::PrintFailure;
using printing::TwipsRect;

namespace {

const QString FailureTitle = QStringLiteral("印刷");
const QString NoPrinterText = QStringLiteral("プリンタが選択されていません。");

// The blank line that opens the document and the page before any band.
const QString OpeningText = QStringLiteral(" ");

} // namespace

UserMessage copiesRefusedMessage()
{
    return {UserMessage::Icon::Exclamation, Copies::RefusalTitle, Copies::RefusalText};
}

UserMessage noPrinterMessage()
{
    return {UserMessage::Icon::Stop, FailureTitle, CommonTexts::PrintFailed + u'\n' + NoPrinterText};
}

std::optional<UserMessage> printFailureMessage(const PrintFailure &failure)
{
    if (failure.kind == PrintFailure::Kind::Cancelled)
        return std::nullopt;
    const QString detail = failure.detail.isEmpty() ? QString() : u'\n' + failure.detail;
    return UserMessage{UserMessage::Icon::Stop, FailureTitle, CommonTexts::PrintFailed + detail};
}

HalfRenderer::~HalfRenderer() = default;

void HalfRenderer::releaseFormatting(PageHalf)
{
}

// The margins are the physical offsets, read once from the paper just set.
struct PagePrinter::PageFrame
{
    int leftMargin = 0;
    int topMargin = 0;
    double printableWidth = 0;
    TwipsRect page;
    int pageHeight = 0;
};

HalvesPrintRun::HalvesPrintRun(printing::PrinterDevice *printer, HalfRenderer &halves, PrintFeedback feedback)
    : m_printer(printer)
    , m_halves(halves)
    , m_feedback(std::move(feedback))
{
}

void HalvesPrintRun::progress(int value) const
{
    if (!m_firstProgress)
        m_firstProgress = value;
    if (m_feedback.progress)
        m_feedback.progress(value);
}

void HalvesPrintRun::tell(const UserMessage &message) const
{
    if (m_feedback.message)
        m_feedback.message(message);
}

bool HalvesPrintRun::drawHalf(PageHalf half, const TwipsRect &band, const TwipsRect &page)
{
    return m_printer->drawBand(band, page, [this, half](QPainter &painter, const printing::BandTarget &target) {
        try {
            m_halves.drawHalf(painter, half, target);
        } catch (const std::exception &) {
            // A half that fails to draw is missing from this band only.
        }
    });
}

PagePrintResult HalvesPrintRun::fail(int copyCounter)
{
    const std::optional<UserMessage> message = printFailureMessage(m_printer->lastFailure());
    m_printer->abortDoc();
    // The bar behind the message shows no completion: nothing was printed.
    if (m_firstProgress)
        progress(*m_firstProgress - 1);
    if (!message)
        return finish({PagePrintResult::Outcome::Cancelled, 0, copyCounter});
    tell(*message);
    return finish({PagePrintResult::Outcome::Failed, 0, copyCounter});
}

PagePrintResult HalvesPrintRun::finish(PagePrintResult result)
{
    m_halves.releaseFormatting(PageHalf::Heading);
    m_halves.releaseFormatting(PageHalf::Name);
    return result;
}

PagePrinter::PagePrinter(printing::PrinterDevice *printer, HalfRenderer &halves, PrintFeedback feedback)
    : m_printer(printer)
    , m_run(printer, halves, std::move(feedback))
{
}

PagePrintResult PagePrinter::printPage(const PagePrintInput &input)
{
    if (!m_printer) {
        m_run.tell(noPrinterMessage());
        return m_run.finish({PagePrintResult::Outcome::Failed, 0, 1});
    }
    if (!input.documentName.isEmpty())
        m_printer->setDocumentName(input.documentName);
    choosePaper(input);
    m_printer->setOrientation(printing::Orientation::Portrait);
    const PageFrame frame = readFrame();

    if (!Copies::inRange(input.copies)) {
        m_run.tell(copiesRefusedMessage());
        return m_run.finish({PagePrintResult::Outcome::CopiesRefused, 0, 1});
    }

    for (int copy = 1; copy <= input.copies; ++copy) {
        // Every copy is the same page: one the printer can repeat is drawn once.
        if (copy == 1 || !m_printer->repeatPage()) {
            if (!printHalf(PageHalf::Heading, input, frame) || !printHalf(PageHalf::Name, input, frame))
                return m_run.fail(copy);
            m_printer->newPage();
        }
        if (input.jobMode == JobMode::PrintDirect)
            m_run.progress(copy + 10);
    }
    // The page was ended after the last copy, so the end adds no blank page.
    if (!m_printer->endDoc())
        return m_run.fail(input.copies + 1);
    return m_run.finish({PagePrintResult::Outcome::Printed, input.copies, input.copies + 1});
}

void PagePrinter::choosePaper(const PagePrintInput &input)
{
    // Leaving the paper to the driver wins over telling it the strip's size.
    if (input.leaveDriverPaper)
        return;
    if (input.tellPaperSize) {
        const PagePrintPlan::UserPaper paper
            = PagePrintPlan::userPaper(input.paperWidthMm, input.paperHeightMm);
        m_printer->setPaperSize(printing::PaperCode::User);
        m_printer->setUserPaperSize(paper.widthTwips, paper.heightTwips);
        return;
    }
    // A paper the driver refuses leaves the driver's paper.
    if (const std::optional<int> code = PagePrintPlan::standardPaperCode(input.paperHeightMm))
        m_printer->setPaperSize(*code);
}

PagePrinter::PageFrame PagePrinter::readFrame() const
{
    PageFrame frame;
    frame.leftMargin = m_printer->physicalOffsetXTwips();
    frame.topMargin = m_printer->physicalOffsetYTwips();
    frame.printableWidth = m_printer->printableWidthTwips();
    frame.page
        = {0, 0, VbNumbers::clng(frame.printableWidth), VbNumbers::clng(m_printer->printableHeightTwips())};
    frame.pageHeight = VbNumbers::clng(m_printer->pageHeightTwips());
    return frame;
}

bool PagePrinter::printHalf(PageHalf half, const PagePrintInput &input, const PageFrame &frame)
{
    if (half == PageHalf::Heading && !m_printer->printText(OpeningText))
        return false;
    TwipsRect band;
    try {
        // The corrections calibrate a real printer; a PDF takes none.
        const bool corrected = m_printer->takesPositionCorrections();
        const int y = PagePrintPlan::halfTop(half, input.layout, input.paperHeightMm,
                                             corrected ? input.printerOffsetYMm : 0);
        const int x = PagePrintPlan::halfLeft(input.placement, frame.printableWidth, input.paperWidthMm,
                                              input.boxWidthMm, corrected ? input.printerOffsetXMm : 0);
        // The right edge is the page height too: the band is only a clip.
        band = {x - frame.leftMargin, y - frame.topMargin, frame.pageHeight, frame.pageHeight};
    } catch (const VbNumbers::VbError &) {
        return true; // this half is missing from the page; the rest prints
    }
    return m_run.drawHalf(half, band, frame.page);
}

} // namespace page
