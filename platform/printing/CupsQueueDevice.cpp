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

CupsQueueDevice::CupsQueueDevice(const QPrinterInfo &printer, PrintSystemCalls calls)
    : PdfRenderingDevice(printer.printerName())
    , m_info(printer)
    , m_calls(std::move(calls))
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
    const int maxCopies = m_calls
                              .call<int>([queue = queueName(deviceName())] {
                                  PrintingModule *module = PrintingModule::instance();
                                  return module ? module->maxCopies(queue) : 0;
                              })
                              .value_or(0);
    return maxCopies > 0 ? maxCopies : DefaultMaxCopies;
}

int CupsQueueDevice::paperSource() const
{
    const std::optional<QString> source
        = m_calls
              .call<std::optional<QString>>([queue = queueName(deviceName())] {
                  PrintingModule *module = PrintingModule::instance();
                  return module ? module->paperSource(queue) : std::nullopt;
              })
              .value_or(std::nullopt);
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
        failure = {PrintFailure::Kind::SpoolerRefused, PrintFailure::notHandedOver(deviceName(), moduleFailure)};
        return false;
    }
    // The file goes with the print once it is given up on: a submission
    // that goes on when the print system answers again finds nothing to
    // send and makes no job, rather than one printed after the user was
    // told it failed (or one left empty in the queue once the program has
    // gone); one already making its job when the print system stopped
    // cancels it, finding no file.
    const std::optional<QueueSubmission> submitted = m_calls.call<QueueSubmission>(
        [module, queue = queueName(deviceName()), pdf = file.fileName(), title,
         media = layout.pageSize().key().toUtf8(), landscape = layout.orientation() == QPageLayout::Landscape] {
            return module->submit(queue, pdf, title, media, landscape);
        });
    if (!submitted) {
        failure = {PrintFailure::Kind::SpoolerRefused,
                   PrintFailure::notHandedOver(deviceName(), PrintFailure::NoAnswer)};
        return false;
    }
    const QueueSubmission &submission = *submitted;
    if (!submission.accepted) {
        failure = {PrintFailure::Kind::SpoolerRefused,
                   QStringLiteral("プリンタ「%1」が印刷を受け付けませんでした。\n%2")
                       .arg(deviceName(), QueueRefusal::of(submission.refusal, submission.status))};
        return false;
    }
    return true;
}

} // namespace printing

} // namespace platform
