#pragma once

#include "platform/printing/PrinterDevice.h"

#include <QPageLayout>

#include <memory>
#include <vector>

class QIODevice;
class QPainter;
class QTemporaryFile;

namespace platform {

namespace printing {

class TextRecordingPdfWriter;

// The common part of the Qt printers: a document is drawn as PDF through
// QPdfWriter into a temporary file, page by page as it is drawn, so memory
// stays flat however many pages a document has; when it ends, a post-pass
// writes the finished PDF (copies sharing their content, text searchable)
// to the printer's output. A repeated page is drawn once: the post-pass
// adds its copies as pages of their own that draw the original's content. Subclasses say which papers the printer
// offers, where its printable area lies, where the PDF goes and how it is
// delivered.
class PdfRenderingDevice : public PrinterDevice
{
public:
    ~PdfRenderingDevice() override;

    QString deviceName() const override;
    int paperSize() const override;
    bool setPaperSize(int code) override;
    bool setUserPaperSize(int widthTwips, int heightTwips) override;
    int orientation() const override;
    bool setOrientation(int orientation) override;
    QSize resolution() const override;
    QSize physicalPageSize() const override;
    QRect printableArea() const override;
    void setDocumentName(const QString &name) override;
    bool printText(const QString &text) override;
    bool drawBand(const TwipsRect &rc, const TwipsRect &rcPage, const BandPainter &paint) override;
    void newPage() override;
    bool repeatPage() override;
    bool endDoc() override;
    void abortDoc() override;
    bool hasOpenDocument() const override;
    PrintFailure lastFailure() const override;

protected:
    explicit PdfRenderingDevice(const QString &deviceName);

    // Sets the resolution and the starting paper; subclasses call it from
    // their constructor.
    void initDevice(int dotsPerInch, int code, const QPageSize &size);

    // The page size a code stands for on this printer; invalid when unknown.
    virtual QPageSize pageSizeForPaperCode(int code) const;
    // Whether the printer takes paper of this size.
    virtual bool offers(const QPageSize &size) const = 0;
    // The page layout of a paper on this printer: its margins are the
    // parts of the sheet the printer cannot print on.
    virtual QPageLayout layoutFor(const QPageSize &size, QPageLayout::Orientation orientation) const = 0;
    // Opens the stream the document is written to; nothing on failure,
    // with the reason in failure.
    virtual std::unique_ptr<QIODevice> openOutput(PrintFailure &failure) = 0;
    // Hands the finished PDF on; false with the reason in failure.
    virtual bool deliver(QIODevice &output, const QPageLayout &layout, const QString &title,
                         PrintFailure &failure) = 0;

    QString documentName() const;

private:
    bool applyPaper(int code, const QPageSize &size);
    bool ensurePage();
    bool beginDocument();
    void closeDocument();
    void fail(PrintFailure::Kind kind, const QString &detail);

    QString m_deviceName;
    int m_dpi = 0;
    QString m_documentName;

    int m_paperCode = 0;
    QPageSize m_pageSize;
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    QPageLayout m_layout;

    bool finishDocument();
    void recordLineGlyphs(const QString &text);

    // The open document, destroyed painter first.
    std::unique_ptr<QIODevice> m_output;
    std::unique_ptr<QTemporaryFile> m_drawn; // as Qt writes it
    std::unique_ptr<TextRecordingPdfWriter> m_writer;
    std::unique_ptr<QPainter> m_painter;
    QPageLayout m_documentLayout;
    bool m_pageOpen = false;
    double m_lineY = 0;
    // Copies to add after each page Qt drew, in Qt's page order.
    std::vector<int> m_repeats;

    PrintFailure m_failure;
};

} // namespace printing

} // namespace platform
