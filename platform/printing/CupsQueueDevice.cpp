#include "platform/printing/CupsQueueDevice.h"

#include "platform/printing/PaperSizes.h"
#include "platform/printing/PaperSource.h"
#include "platform/printing/QtPaperSizes.h"

#include <QPrinter>
#include <QTemporaryFile>

#include <cups/cups.h>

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

// Whether the scheduler answers at all. A refused job does not say so
// itself: with the scheduler gone libcups reports an internal error carrying
// the socket's system error ("No such file or directory").
bool schedulerReachable()
{
    http_t *http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 5000, nullptr);
    if (!http)
        return false;
    httpClose(http);
    return true;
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
    int maxCopies = DefaultMaxCopies;
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queueName(deviceName()).constData(), nullptr);
    if (!dest)
        return maxCopies;
    if (cups_dinfo_t *info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
        ipp_attribute_t *copies = cupsFindDestSupported(CUPS_HTTP_DEFAULT, dest, info, "copies");
        if (copies && ippGetValueTag(copies) == IPP_TAG_RANGE) {
            int upper = 0;
            ippGetRange(copies, 0, &upper);
            if (upper > 0)
                maxCopies = upper;
        }
        cupsFreeDestInfo(info);
    }
    cupsFreeDests(1, dest);
    return maxCopies;
}

int CupsQueueDevice::paperSource() const
{
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queueName(deviceName()).constData(), nullptr);
    if (!dest)
        return PaperSource::Unknown;
    // The queue's own option first, else the default the printer reports
    // (a driver's default input slot arrives as media-source).
    QString source = QString::fromUtf8(cupsGetOption("media-source", dest->num_options, dest->options));
    if (source.isEmpty())
        source = QString::fromUtf8(cupsGetOption("InputSlot", dest->num_options, dest->options));
    if (source.isEmpty()) {
        if (cups_dinfo_t *info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
            if (ipp_attribute_t *value = cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "media-source"))
                source = QString::fromUtf8(ippGetString(value, 0, nullptr));
            cupsFreeDestInfo(info);
        }
    }
    cupsFreeDests(1, dest);
    return paperSourceCode(source);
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
    if (!file->open()) {
        failure = {PrintFailure::Kind::OutputNotWritable,
                   PrintFailure::NoTemporaryFile + u'\n' + file->errorString()};
        return nullptr;
    }
    return file;
}

bool CupsQueueDevice::deliver(QIODevice &output, const QPageLayout &layout, const QString &title,
                              PrintFailure &failure)
{
    auto &file = static_cast<QTemporaryFile &>(output);
    if (!file.flush()) {
        failure
            = {PrintFailure::Kind::OutputNotWritable, PrintFailure::NotWritable + u'\n' + file.errorString()};
        return false;
    }
    const QByteArray queue = queueName(deviceName());
    const QByteArray media = layout.pageSize().key().toUtf8();
    cups_option_t *options = nullptr;
    // The user's own options for the queue (lpoptions: colour mode,
    // resolution...) first, as the print system's own commands take them.
    int optionCount = 0;
    if (cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(), nullptr)) {
        for (int i = 0; i < dest->num_options; ++i)
            optionCount = cupsAddOption(dest->options[i].name, dest->options[i].value, optionCount, &options);
        cupsFreeDests(1, dest);
    }
    optionCount = cupsAddOption("media", media.constData(), optionCount, &options);
    if (layout.orientation() == QPageLayout::Landscape)
        optionCount = cupsAddOption("landscape", "", optionCount, &options);
    // Copies are pages of their own: on a queue that prints both sides by
    // default, copy 2 must never land on the back of copy 1.
    optionCount = cupsAddOption("sides", "one-sided", optionCount, &options);
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, queue.constData(),
                                   QFile::encodeName(file.fileName()).constData(),
                                   title.toUtf8().constData(), optionCount, options);
    cupsFreeOptions(optionCount, options);
    if (job == 0) {
        // A stopped scheduler shows up as the socket's system error, which
        // tells the user nothing; say what it means instead.
        const QString cupsReason = QString::fromUtf8(cupsLastErrorString());
        const bool unreachable = cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || !schedulerReachable();
        const QString reason = unreachable ? QStringLiteral("印刷システムに接続できません。") : cupsReason;
        failure = {PrintFailure::Kind::SpoolerRefused,
                   QStringLiteral("プリンタ「%1」が印刷を受け付けませんでした。\n%2").arg(deviceName(), reason)};
        return false;
    }
    return true;
}

} // namespace printing

} // namespace platform
