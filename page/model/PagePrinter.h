#pragma once

#include "page/model/PagePrintPlan.h"

#include "platform/printing/PrinterDevice.h"

#include <QString>

#include <functional>
#include <optional>

class QPainter;

namespace page {

// Draws a half of the page into a band of the printer page.
class HalfRenderer
{
public:
    virtual ~HalfRenderer();

    // Draws the half as one band into target.rect (device pixels); what
    // does not fit into the band is not printed.
    virtual void drawHalf(QPainter &painter, PageHalf half, const platform::printing::BandTarget &target) = 0;
    // Frees whatever drawing kept for the printer; called for the heading
    // half and then the name half when a print ends, however it ends.
    virtual void releaseFormatting(PageHalf half);
};

// A message for the user, as a message box shows it.
struct UserMessage
{
    enum class Icon { Stop, Exclamation };
    Icon icon = Icon::Stop;
    QString title;
    QString text;
};

// How a print talks back: messages for the user and the progress bar.
struct PrintFeedback
{
    std::function<void(const UserMessage &)> message;
    std::function<void(int value)> progress;
};

// The messages a print shows: the copies refused, no printer, and a
// failed print (none for one the user cancelled).
UserMessage copiesRefusedMessage();
UserMessage noPrinterMessage();
std::optional<UserMessage> printFailureMessage(const platform::printing::PrintFailure &failure);

struct PagePrintResult
{
    enum class Outcome {
        Printed,       // every copy reached the printer
        CopiesRefused, // the copies are no number from 1 to 1000
        RangeRefused,  // the strips asked for are not on the sheet
        Cancelled,     // the user cancelled (the PDF printer's save dialog)
        Failed,        // the printer or the print system failed
    };

    Outcome outcome = Outcome::Failed;
    int pagesPrinted = 0;
    // Left at the copies + 1 after a whole print, 1 when nothing ran.
    int copyCounter = 1;

    bool printed() const { return outcome == Outcome::Printed; }
};

// What every print of the page's halves does around its layout: draws a
// half into a band, tells the user, and ends the print however it ends,
// a failed one dropped and reported and the halves' formatting freed.
class HalvesPrintRun
{
public:
    // printer may be null (no printer installed).
    HalvesPrintRun(platform::printing::PrinterDevice *printer, HalfRenderer &halves, PrintFeedback feedback);

    platform::printing::PrinterDevice *printer() const { return m_printer; }
    // Each copy moves the progress on by one.
    void progress(int value) const;
    void tell(const UserMessage &message) const;
    // A half that fails to draw is missing from its band only; false when
    // the output failed.
    bool drawHalf(PageHalf half, const platform::printing::TwipsRect &band, const platform::printing::TwipsRect &page);
    // Drops the open document and reports why (quietly when cancelled);
    // the progress goes back to where it stood before the first copy, as
    // nothing was printed.
    PagePrintResult fail(int copyCounter);
    PagePrintResult finish(PagePrintResult result);

private:
    platform::printing::PrinterDevice *m_printer;
    HalfRenderer &m_halves;
    PrintFeedback m_feedback;
    // The progress of the first copy, once reported.
    mutable std::optional<int> m_firstProgress;
};

// Prints the page of two halves on a printer, one page per copy: the
// heading half at the top edge of the paper, the name half below it, both
// moved across the paper by the strip's placement and by the printer
// offsets. The paper is chosen from the printing options first.
//
// A print that fails is reported and never counted as printed; copies
// outside the copies rule's range are refused with a message before anything
// is printed.
class PagePrinter
{
public:
    // printer may be null (no printer installed): the print is then
    // reported as failed.
    PagePrinter(platform::printing::PrinterDevice *printer, HalfRenderer &halves, PrintFeedback feedback);

    // The halves where the input's page layout puts them: the special
    // strip's name half starts at 0.4 of the paper height.
    PagePrintResult printPage(const PagePrintInput &input);

private:
    struct PageFrame; // where the halves go on this printer's page

    void choosePaper(const PagePrintInput &input);
    PageFrame readFrame() const;
    bool printHalf(PageHalf half, const PagePrintInput &input, const PageFrame &frame);
    platform::printing::PrinterDevice *m_printer;
    HalvesPrintRun m_run;
};

} // namespace page
