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
        NotAvailable, // the printer has no driver to ask (the built-in "PDF"),
                      // or the print system knows no queue of its name
        NoAnswer,     // the print system did not answer in time, or a
                      // question asked of it before is still stuck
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
// it answers.
PageSetupResult runPageSetup(const PrinterDevice &device, QWidget *owner, const PrintSystemCalls &calls);

} // namespace printing

} // namespace platform
