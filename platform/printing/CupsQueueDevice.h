#pragma once

#include "platform/printing/PdfRenderingDevice.h"
#include "platform/printing/PrintSystemCalls.h"

#include <QPrinterInfo>

#include <utility>
#include <vector>

class QPrinter;

namespace platform {

namespace printing {

// An installed printer of the print system (a CUPS queue). Qt tells its
// papers, resolution and printable margins; the document is drawn as PDF
// into a temporary file and handed to the queue with the paper and the
// orientation, so that a refusal of the print system reaches the user.
// What it asks the print system after it is opened goes through calls, so
// that a print system that stops answering costs their wait, no more.
class CupsQueueDevice : public PdfRenderingDevice
{
public:
    CupsQueueDevice(const QPrinterInfo &printer, PrintSystemCalls calls);
    ~CupsQueueDevice() override;

    QList<SupportedPaper> supportedPapers() const override;
    int maxCopies() const override;
    int paperSource() const override;

protected:
    QPageSize pageSizeForPaperCode(int code) const override;
    bool offers(const QPageSize &size) const override;
    QPageLayout layoutFor(const QPageSize &size, QPageLayout::Orientation orientation) const override;
    std::unique_ptr<QIODevice> openOutput(PrintFailure &failure) override;
    bool deliver(QIODevice &output, const QPageLayout &layout, const QString &title,
                 PrintFailure &failure) override;

private:
    void readDriverPapers();

    QPrinterInfo m_info;
    PrintSystemCalls m_calls;
    // Asked for the printable margins of a paper, as Qt knows them from the driver.
    std::unique_ptr<QPrinter> m_driver;
    // The driver's papers with the code each goes by, in the driver's order.
    std::vector<std::pair<int, QPageSize>> m_papers;
};

} // namespace printing

} // namespace platform
