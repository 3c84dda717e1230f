#pragma once

#include <chrono>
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
                      // or the print system did not answer in time
    };

    Outcome outcome = Outcome::NotAvailable;
    // The paper chosen, as a code the printer offers; none when the chosen
    // size has no code on this printer.
    std::optional<int> paperCode;
};

// The print system is given wait to tell the printer's driver before the
// dialog shows; the default is the wait of the printers' list.
PageSetupResult runPageSetup(const PrinterDevice &device, QWidget *owner);
PageSetupResult runPageSetup(const PrinterDevice &device, QWidget *owner, std::chrono::milliseconds wait);

} // namespace printing

} // namespace platform
