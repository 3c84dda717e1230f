/*
 * Implements the built-in PDF printer on the PDF rendering device, which starts on A4 at 1200 dpi.
 * For each document, openOutput asks the chooser for a file and opens it as an atomic file;
 * cancelling, or a file that cannot be opened, fills in the failure and returns null. deliver
 * takes the device openOutput returned, commits it, and records its name for lastFile.
 */
#include "platform/printing/PdfFileDevice.h"

#include "platform/base/AtomicFile.h"
#include "platform/base/ProgramFolders.h"
#include "platform/printing/PaperSizes.h"
#include "platform/printing/QtPaperSizes.h"
#include "platform/printing/SaveFileChooser.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

namespace printing {

namespace {

// A PDF file takes any number of pages; this is the count the print system
// itself allows by default.
constexpr int PdfMaxCopies = 9999;

// The dialog's files are written as PDF at this resolution.
constexpr int PdfDotsPerInch = 1200;

QString notWritable(const QString &path, const QString &reason)
{
    return QStringLiteral("PDFファイルに書き込めません。\n%1\n%2").arg(path, reason);
}

} // namespace

PdfFileDevice::PdfFileDevice(SaveFileChooser &chooser, QString documentsLocation)
    : PdfRenderingDevice(Name)
    , m_chooser(chooser)
    , m_documentsLocation(std::move(documentsLocation))
{
    // A new device starts on A4, code 9, with the page size the toolkit gives for that code.
    initDevice(PdfDotsPerInch, PaperCode::A4, pageSizeForCode(PaperCode::A4));
}

QList<SupportedPaper> PdfFileDevice::supportedPapers() const
{
    QList<SupportedPaper> papers;
    // Every standard paper from 1 to 41 is offered, each named as the toolkit names the size for
    // its code.
    for (const StandardPaper &paper : standardPapers())
        papers.append({paper.code, pageSizeForCode(paper.code).name()});
    return papers;
}

int PdfFileDevice::maxCopies() const
{
    return PdfMaxCopies;
}

QString PdfFileDevice::lastFile() const
{
    return m_lastFile;
}

bool PdfFileDevice::offers(const QPageSize &size) const
{
    // Any valid size can be a PDF page, custom sizes included.
    return size.isValid();
}

QPageLayout PdfFileDevice::layoutFor(const QPageSize &size, QPageLayout::Orientation orientation) const
{
    // A PDF page is printable to its edges.
    return QPageLayout(size, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

// The folder chosen last in this run while it still exists, else the
// user's documents folder.
QString PdfFileDevice::proposedFolder() const
{
    const QString &last = m_chooser.lastFolder();
    // A remembered folder that has since been removed or renamed falls back to the documents
    // folder.
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    return userDocumentsFolder(m_documentsLocation);
}

QString proposedFileName(const QString &documentName)
{
    QString name = documentName.trimmed();
    for (QChar &c : name) {
        // Each separator, NUL or control character is replaced by an underscore rather than
        // dropped, so "a/b" gives "a_b.pdf".
        if (c == u'/' || c == u'\\' || c == QChar(0) || c.category() == QChar::Other_Control)
            c = u'_';
    }
    // When nothing is left, or the name is only "." or "..", the program's name is used instead.
    if (name.isEmpty() || name == u'.' || name == QStringLiteral(".."))
        name = QStringLiteral("Hoshifude Brushworks");
    return name + QStringLiteral(".pdf");
}

std::unique_ptr<QIODevice> PdfFileDevice::openOutput(PrintFailure &failure)
{
    const std::optional<QString> path =
        m_chooser.chooseSaveFile(proposedFolder(), proposedFileName(documentName()));
    if (!path) {
        // Cancelled carries no message, because the user chose to stop the print.
        failure = {PrintFailure::Kind::Cancelled, QString()};
        return nullptr;
    }
    // The folder is remembered as soon as a file is chosen, even if opening that file then fails.
    m_chooser.rememberFolder(QFileInfo(*path).absolutePath());
    auto file = std::make_unique<AtomicFile>(*path);
    if (!file->open(QIODevice::WriteOnly)) {
        // The message gives the chosen path and the reason the atomic file reports.
        failure = {PrintFailure::Kind::OutputNotWritable, notWritable(*path, file->failure())};
        return nullptr;
    }
    return file;
}

bool PdfFileDevice::deliver(QIODevice &output, const QPageLayout &, const QString &, PrintFailure &failure)
{
    // The cast holds only because output is the AtomicFile that this device's openOutput made.
    auto &file = static_cast<AtomicFile &>(output);
    // Any non-empty reason from commit is reported as an unwritable output, and lastFile keeps the
    // file delivered before.
    if (const QString cause = file.commit(); !cause.isEmpty()) {
        failure = {PrintFailure::Kind::OutputNotWritable, notWritable(file.fileName(), cause)};
        return false;
    }
    m_lastFile = file.fileName();
    return true;
}

} // namespace printing

} // namespace platform
