#include "page/stripsheet/StripSheetPrinter.h"

#include "core/Copies.h"

#include "core/CommonTexts.h"
#include "platform/base/VbNumbers.h"
#include "platform/printing/PaperSizes.h"

using platform::VbNumbers;
namespace printing = platform::printing;
using core::CommonTexts;
using core::Copies;

namespace page {

using printing::TwipsRect;

namespace {

const QString RangeText = QStringLiteral("印刷する短冊の範囲を確認してください。");
// The blank line that opens the document and the page before any band.
const QString OpeningText = QStringLiteral(" ");

// A B5 sheet of the user's own size, in twips: 182 × 56.7 by 257 × 56.7.
constexpr int UserSheetWidthTwips = 10319;
constexpr int UserSheetHeightTwips = 14572;

std::optional<int> stripNumber(const QString &text)
{
    try {
        return VbNumbers::cint(text);
    } catch (const VbNumbers::VbError &) {
        return std::nullopt;
    }
}

// The table's place moved by the correction and by the difference between
// the printer's page and the sheet, which lays the sheet against the right
// and bottom edges of a larger page. No correction, or one that leaves the
// integer range, keeps the table's place.
int placeOnPage(int tablePlace, std::optional<double> correctionMm, int pageTwips, double sheetMm)
{
    if (!correctionMm)
        return tablePlace;
    try {
        return VbNumbers::clng(tablePlace + *correctionMm * printing::TwipsPerMm + pageTwips
                               - sheetMm * printing::TwipsPerMm);
    } catch (const VbNumbers::VbError &) {
        return tablePlace;
    }
}

} // namespace

UserMessage rangeRefusedMessage()
{
    return {UserMessage::Icon::Exclamation, CommonTexts::InputCheckTitle, RangeText};
}

struct StripSheetPrinter::Sheet
{
    int leftMargin = 0;
    int topMargin = 0;
    int pageWidth = 0;
    int pageHeight = 0;
};

StripSheetPrinter::StripSheetPrinter(printing::PrinterDevice *printer, HalfRenderer &halves, PrintFeedback feedback)
    : m_printer(printer)
    , m_run(printer, halves, std::move(feedback))
{
}

std::optional<int> StripSheetPrinter::copiesOf(const QString &text)
{
    const std::optional<int> copies = Copies::fromText(text);
    // A sheet print asks nothing and prints every sheet asked, up to the
    // sheet's maximum.
    if (!copies || !Copies::inSheetRange(*copies))
        return std::nullopt;
    return copies;
}

std::optional<StripSheetPrinter::Range> StripSheetPrinter::rangeOf(const StripSheetRow &row,
                                                                   const StripSheetPrintInput &input)
{
    const std::optional<int> first = stripNumber(input.firstText);
    const std::optional<int> last = stripNumber(input.lastText);
    if (!first || !last || *first < 1 || *last > row.strips || *first > *last)
        return std::nullopt;
    return Range{*first, *last};
}

PagePrintResult StripSheetPrinter::print(const StripSheetRow &row, const StripSheetPrintInput &input)
{
    const std::optional<int> copies = copiesOf(input.copiesText);
    if (!copies) {
        m_run.tell({UserMessage::Icon::Exclamation, Copies::RefusalTitle, Copies::SheetRefusalText});
        return m_run.finish({PagePrintResult::Outcome::CopiesRefused, 0, 1});
    }
    const std::optional<Range> range = rangeOf(row, input);
    if (!range) {
        m_run.tell(rangeRefusedMessage());
        return m_run.finish({PagePrintResult::Outcome::RangeRefused, 0, 1});
    }
    if (!m_printer) {
        m_run.tell(noPrinterMessage());
        return m_run.finish({PagePrintResult::Outcome::Failed, 0, 1});
    }
    setPaper(row, input.tellPaperSize);
    const Sheet sheet = readSheet();

    for (int copy = 1; copy <= *copies; ++copy) {
        m_run.progress(copy);
        // Every copy is the same sheet: one the printer can repeat is drawn once.
        if (copy > 1 && m_printer->repeatPage())
            continue;
        for (PageHalf half : {PageHalf::Heading, PageHalf::Name}) {
            for (int strip = range->first; strip <= range->last; ++strip) {
                const bool opensPage = half == PageHalf::Heading && strip == range->first;
                if (!printStrip(row, input, sheet, half, strip, opensPage))
                    return m_run.fail(copy);
            }
        }
        m_printer->newPage();
    }
    // The page was ended after the last copy, so the end adds no blank page.
    if (!m_printer->endDoc())
        return m_run.fail(*copies + 1);
    return m_run.finish({PagePrintResult::Outcome::Printed, *copies, *copies + 1});
}

// B5 always, told to the printer as a size of its own when the main window
// says so; a setting the driver refuses leaves what it had.
void StripSheetPrinter::setPaper(const StripSheetRow &row, bool tellPaperSize)
{
    m_printer->setPaperSize(printing::PaperCode::B5);
    if (tellPaperSize) {
        m_printer->setPaperSize(printing::PaperCode::User);
        m_printer->setUserPaperSize(UserSheetWidthTwips, UserSheetHeightTwips);
    }
    m_printer->setOrientation(row.orientation);
}

StripSheetPrinter::Sheet StripSheetPrinter::readSheet() const
{
    Sheet sheet;
    sheet.leftMargin = m_printer->physicalOffsetXTwips();
    sheet.topMargin = m_printer->physicalOffsetYTwips();
    sheet.pageWidth = VbNumbers::clng(m_printer->pageWidthTwips());
    sheet.pageHeight = VbNumbers::clng(m_printer->pageHeightTwips());
    return sheet;
}

bool StripSheetPrinter::printStrip(const StripSheetRow &row, const StripSheetPrintInput &input, const Sheet &sheet,
                                   PageHalf half, int strip, bool opensPage)
{
    const int x0 = printing::mmToTwips(row.stripX.at(strip - 1));
    const int y0 = printing::mmToTwips(half == PageHalf::Heading ? row.headingY : row.nameY);
    // The corrections calibrate a real printer; a PDF takes none, as on strips.
    const bool corrected = m_printer->takesPositionCorrections();
    const int x = placeOnPage(x0, corrected ? input.correctionXMm : std::optional<double>(0.0), sheet.pageWidth, row.sheetWidthMm);
    const int y = placeOnPage(y0, corrected ? input.correctionYMm : std::optional<double>(0.0), sheet.pageHeight, row.sheetHeightMm);
    const int right = row.bandRight == StripSheetRow::BandRight::PageHeight ? sheet.pageHeight : sheet.pageWidth;
    // The whole sheet is the page here, where the page printer uses the
    // printable area; the left margin is added, as the sheets always were.
    const TwipsRect band{x + sheet.leftMargin, y - sheet.topMargin, right, sheet.pageHeight};
    const TwipsRect page{0, 0, sheet.pageWidth, sheet.pageHeight};

    if (opensPage && !m_printer->printText(OpeningText))
        return false;
    return m_run.drawHalf(half, band, page);
}

} // namespace page
