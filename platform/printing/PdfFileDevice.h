#pragma once

#include "platform/printing/PdfRenderingDevice.h"

namespace platform {

namespace printing {

class SaveFileChooser;

// The built-in printer "PDF": always present, so that a machine without a
// printer can still print. When a document starts it asks where to save,
// starting in the folder chosen last in this run, else the user's documents
// folder, and proposing a file named after the document; cancelling cancels
// the print.
// The file is written beside its destination and replaces it only when the
// whole document has been written.
class PdfFileDevice : public PdfRenderingDevice
{
public:
    static inline const QString Name = QStringLiteral("PDF");

    // documentsLocation: the desktop's documents folder unless a test gives another.
    explicit PdfFileDevice(SaveFileChooser &chooser, QString documentsLocation = {});

    // A file has no paper path to make up for.
    bool takesPositionCorrections() const override { return false; }
    QList<SupportedPaper> supportedPapers() const override;
    int maxCopies() const override;

    // The file of the last document delivered.
    QString lastFile() const;

protected:
    bool offers(const QPageSize &size) const override;
    QPageLayout layoutFor(const QPageSize &size, QPageLayout::Orientation orientation) const override;
    std::unique_ptr<QIODevice> openOutput(PrintFailure &failure) override;
    bool deliver(QIODevice &output, const QPageLayout &layout, const QString &title,
                 PrintFailure &failure) override;

private:
    QString proposedFolder() const;

    SaveFileChooser &m_chooser;
    QString m_documentsLocation;
    QString m_lastFile;
};

// The document's name as a file name: no path separators or control
// characters, ".pdf" added; the program's name when nothing is left.
QString proposedFileName(const QString &documentName);

} // namespace printing

} // namespace platform
