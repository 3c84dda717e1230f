#pragma once

#include "platform/printing/PdfRenderingDevice.h"

namespace platform {

namespace printing {

// Stands for a printer of the print system while the print system has not
// told its printers in the time it was given: it takes the settings as a
// printer does, and every print on it fails at once with the reason, so
// that a print is told rather than held up.
class UnansweredPrinter : public PdfRenderingDevice
{
public:
    // deviceName: the printer asked for; empty when none was saved.
    explicit UnansweredPrinter(const QString &deviceName);

    QList<SupportedPaper> supportedPapers() const override;
    int maxCopies() const override;

protected:
    bool offers(const QPageSize &size) const override;
    QPageLayout layoutFor(const QPageSize &size, QPageLayout::Orientation orientation) const override;
    std::unique_ptr<QIODevice> openOutput(PrintFailure &failure) override;
    bool deliver(QIODevice &output, const QPageLayout &layout, const QString &title,
                 PrintFailure &failure) override;
};

} // namespace printing

} // namespace platform
