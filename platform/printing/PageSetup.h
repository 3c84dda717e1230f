#pragma once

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
    };

    Outcome outcome = Outcome::NotAvailable;
    // The paper chosen, as a code the printer offers; none when the chosen
    // size has no code on this printer.
    std::optional<int> paperCode;
};

PageSetupResult runPageSetup(const PrinterDevice &device, QWidget *owner);

} // namespace printing

} // namespace platform
