#pragma once

#include "page/model/PagePrinter.h"
#include "page/stripsheet/StripSheetGeometry.h"

#include <optional>

namespace page {

// What a sheet print reads of its dialog and of the main window.
struct StripSheetPrintInput
{
    QString copiesText; // Text2
    QString firstText;  // Text1, the first strip, counted from 1
    QString lastText;   // Text3, the last strip
    // The corrections across and down the sheet in millimetres; none for a
    // text that is no number, which leaves that axis at the table's place.
    std::optional<double> correctionXMm;
    std::optional<double> correctionYMm;
    bool tellPaperSize = false; // the main window's Check3
};

// The message for strips that are not on the sheet.
UserMessage rangeRefusedMessage();

// Prints the page of one strip onto the strips of a B5 sheet, one sheet per
// copy: the heading half on every strip of the range, then the name half on
// every strip of the range, at the places of the sheet's row.
//
// Copies outside the sheet's range (1 to Copies::SheetMaximum) and a range that
// chooses no strip of the sheet are refused with a message before anything is set
// or sent; a print that fails is reported and never counted as printed.
class StripSheetPrinter
{
public:
    // printer may be null (no printer installed): the print then fails.
    StripSheetPrinter(platform::printing::PrinterDevice *printer, HalfRenderer &halves, PrintFeedback feedback);

    PagePrintResult print(const StripSheetRow &row, const StripSheetPrintInput &input);

    // The copies of a copies text, when they are a whole number from
    // Copies::Minimum to Copies::SheetMaximum.
    static std::optional<int> copiesOf(const QString &text);

private:
    struct Sheet; // the paper as set: margins and the whole page in twips
    struct Range
    {
        int first = 1;
        int last = 1;
    };

    static std::optional<Range> rangeOf(const StripSheetRow &row, const StripSheetPrintInput &input);
    void setPaper(const StripSheetRow &row, bool tellPaperSize);
    Sheet readSheet() const;
    bool printStrip(const StripSheetRow &row, const StripSheetPrintInput &input, const Sheet &sheet,
                    PageHalf half, int strip, bool opensPage);

    platform::printing::PrinterDevice *m_printer;
    HalvesPrintRun m_run;
};

} // namespace page
