#include "platform/printing/CupsQueueDevice.h"

#include "platform/printing/PaperSizes.h"
#include "platform/printing/PaperSource.h"
#include "platform/printing/PrintingModule.h"
#include "platform/printing/QtPaperSizes.h"

#include <QPrinter>
#include <QTemporaryFile>

#include <cerrno>

namespace platform {

namespace printing {

namespace {

// What the print system allows when the printer does not say.
constexpr int DefaultMaxCopies = 9999;

QByteArray queueName(const QString &deviceName)
{
    // An instance ("queue/instance") prints on its queue.
    return deviceName.section(u'/', 0, 0).toLocal8Bit();
}

} // namespace

CupsQueueDevice::CupsQueueDevice(const QPrinterInfo &printer)
    : PdfRenderingDevice(printer.printerName())
    , m_info(printer)
    , m_driver(std::make_unique<QPrinter>(printer, QPrinter::HighResolution))
{
    readDriverPapers();
    QPageSize start = m_info.defaultPageSize();
    if (!start.isValid())
        start = pageSizeForCode(PaperCode::A4);
    int code = paperCodeFor(start);
    for (const auto &[driverCode, size] : m_papers) {
        if (sameSize(size, start))
            code = driverCode;
    }
    initDevice(m_driver->resolution(), code ? code : PaperCode::User, start);
}

CupsQueueDevice::~CupsQueueDevice() = default;

void CupsQueueDevice::readDriverPapers()
{
    // Papers Windows has no code for are numbered from 257 on, in the
    // driver's order, as drivers number their own forms.
    int nextOwnCode = PaperCode::User + 1;
    for (const QPageSize &size : m_info.supportedPageSizes()) {
        int code = paperCodeFor(size);
        if (code == 0)
            code = nextOwnCode++;
        m_papers.emplace_back(code, size);
    }
}

QList<SupportedPaper> CupsQueueDevice::supportedPapers() const
{
    QList<SupportedPaper> papers;
    for (const auto &[code, size] : m_papers)
        papers.append({code, size.name()});
    return papers;
}

int CupsQueueDevice::maxCopies() const
{
    PrintingModule *module = PrintingModule::instance();
    const int maxCopies = module ? module->maxCopies(queueName(deviceName())) : 0;
    return maxCopies > 0 ? maxCopies : DefaultMaxCopies;
}

int CupsQueueDevice::paperSource() const
{
    PrintingModule *module = PrintingModule::instance();
    const std::optional<QString> source = module ? module->paperSource(queueName(deviceName())) : std::nullopt;
    return source ? paperSourceCode(*source) : PaperSource::Unknown;
}

QPageSize CupsQueueDevice::pageSizeForPaperCode(int code) const
{
    for (const auto &[driverCode, size] : m_papers) {
        if (driverCode == code)
            return size;
    }
    return pageSizeForCode(code);
}

bool CupsQueueDevice::offers(const QPageSize &size) const
{
    if (m_papers.empty() || m_info.supportsCustomPageSizes())
        return true;
    for (const auto &entry : m_papers) {
        if (sameSize(entry.second, size))
            return true;
    }
    return false;
}

QPageLayout CupsQueueDevice::layoutFor(const QPageSize &size, QPageLayout::Orientation orientation) const
{
    // Qt matches the size to the driver's own paper and its printable area.
    m_driver->setPageOrientation(orientation);
    m_driver->setPageSize(size);
    return m_driver->pageLayout();
}

std::unique_ptr<QIODevice> CupsQueueDevice::openOutput(PrintFailure &failure)
{
    auto file = std::make_unique<QTemporaryFile>();
    errno = 0;
    if (!file->open()) {
        failure = {PrintFailure::Kind::OutputNotWritable,
                   PrintFailure::withCause(PrintFailure::NoTemporaryFile, errno)};
        return nullptr;
    }
    return file;
}

bool CupsQueueDevice::deliver(QIODevice &output, const QPageLayout &layout, const QString &title,
                              PrintFailure &failure)
{
    auto &file = static_cast<QTemporaryFile &>(output);
    errno = 0;
    if (!file.flush()) {
        // Qt's own words are English, and say "Unknown error" for a full disk.
        failure = {PrintFailure::Kind::OutputNotWritable,
                   PrintFailure::withCause(PrintFailure::NotWritable, errno)};
        return false;
    }
    QString moduleFailure;
    PrintingModule *module = PrintingModule::instance(&moduleFailure);
    if (!module) {
        failure = {PrintFailure::Kind::SpoolerRefused,
                   QStringLiteral("プリンタ「%1」に印刷を渡せませんでした。\n%2").arg(deviceName(), moduleFailure)};
        return false;
    }
    const QueueSubmission submission
        = module->submit(queueName(deviceName()), file.fileName(), title, layout.pageSize().key().toUtf8(),
                         layout.orientation() == QPageLayout::Landscape);
    if (!submission.accepted) {
        // A stopped scheduler shows up as the socket's system error, which
        // tells the user nothing; say what it means instead.
        const QString reason
            = submission.unreachable ? QStringLiteral("印刷システムに接続できません。") : submission.reason;
        failure = {PrintFailure::Kind::SpoolerRefused,
                   QStringLiteral("プリンタ「%1」が印刷を受け付けませんでした。\n%2").arg(deviceName(), reason)};
        return false;
    }
    return true;
}

} // namespace printing

} // namespace platform
