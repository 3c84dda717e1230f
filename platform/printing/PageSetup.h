#pragma once

#include "platform/printing/PrintSystemCalls.h"

#include <optional>

class QWidget;

namespace platform {

namespace printing {

class PrinterDevice;

// The driver's settings of a print-system queue, as far as this program's
// jobs go: the toolkit's page-setup dialog over the printer, modal.
struct PageSetupResult
{
    enum class Outcome {
        Accepted,
        Rejected,     // the user cancelled
        NotAvailable, // the printer has no driver to ask (the built-in "PDF")
        NoAnswer,     // the print system did not answer in time, or a
                      // question asked of it before is still stuck
        NotTold,      // the print system did not tell the queue's papers: it
                      // knows no queue of its name, could not be reached, or
                      // told the dialog none of them as it opened
    };

    Outcome outcome = Outcome::NotAvailable;
    // The paper chosen: the printer's own code for its size, else the
    // standard code of that size; none when the size has neither.
    std::optional<int> paperCode;
};

// The printer's driver is asked through calls, the program's one way of
// asking the print system, before the dialog shows. The toolkit's dialog
// then asks the print system again as it opens, outside that wait: a print
// system that stops answering at just that moment holds the dialog until
// it answers. One that has stopped by then leaves the dialog without the
// printer's papers, offering the toolkit's own in their place: such a
// dialog is not shown, whichever of the two questions the print system
// answered, so that the user is told every time rather than offered a
// paper the printer does not have.
PageSetupResult runPageSetup(const PrinterDevice &device, QWidget *owner, const PrintSystemCalls &calls);

} // namespace printing

} // namespace platform
