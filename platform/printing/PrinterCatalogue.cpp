#include "platform/printing/PrinterCatalogue.h"

#include "platform/printing/CupsQueueDevice.h"
#include "platform/printing/PdfFileDevice.h"

#include <QPrinterInfo>

#include <algorithm>
#include <future>
#include <mutex>
#include <optional>

namespace platform {

namespace printing {

PrinterCatalogue::~PrinterCatalogue() = default;

namespace {

struct QueueList
{
    QStringList names;
    QString defaultName;
};

QueueList listQueues()
{
    return {QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName()};
}

// The listing started at the program's start, and which of its two answers
// have been taken.
struct QueuesAhead
{
    std::mutex mutex;
    std::future<QueueList> listing;
    std::optional<QueueList> list;
    bool namesTaken = false;
    bool defaultTaken = false;

    // The listing's answer while it has not been taken, else nothing.
    std::optional<QueueList> take(bool QueuesAhead::*taken)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (this->*taken || (!list && !listing.valid()))
            return std::nullopt;
        if (!list)
            list = listing.get();
        this->*taken = true;
        return list;
    }
};

QueuesAhead &queuesAhead()
{
    // A listing still running at exit is waited for.
    static QueuesAhead ahead;
    return ahead;
}

SystemPrinters::QueueSource printSystemQueues()
{
    return {[] {
                if (std::optional<QueueList> ahead = queuesAhead().take(&QueuesAhead::namesTaken))
                    return ahead->names;
                return listQueues().names;
            },
            [] {
                if (std::optional<QueueList> ahead = queuesAhead().take(&QueuesAhead::defaultTaken))
                    return ahead->defaultName;
                return listQueues().defaultName;
            }};
}

bool byName(const QString &a, const QString &b)
{
    // Case-blind first, so that the order does not depend on how a queue's
    // name was typed; the exact names break ties.
    const int blind = a.compare(b, Qt::CaseInsensitive);
    return blind != 0 ? blind < 0 : a < b;
}

} // namespace

void SystemPrinters::readQueuesAhead()
{
    QueuesAhead &ahead = queuesAhead();
    const std::lock_guard<std::mutex> lock(ahead.mutex);
    if (!ahead.listing.valid() && !ahead.list)
        ahead.listing = std::async(std::launch::async, listQueues);
}

SystemPrinters::SystemPrinters(SaveFileChooser &pdfChooser)
    : SystemPrinters(pdfChooser, printSystemQueues())
{
}

SystemPrinters::SystemPrinters(SaveFileChooser &pdfChooser, QueueSource queues)
    : m_pdfChooser(pdfChooser)
    , m_queues(std::move(queues))
{
}

QStringList SystemPrinters::queueNames() const
{
    QStringList names = m_queues.names ? m_queues.names() : QStringList();
    names.removeAll(PdfFileDevice::Name);
    names.removeAll(QString());
    std::sort(names.begin(), names.end(), byName);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

QStringList SystemPrinters::printerNames() const
{
    QStringList names = queueNames();
    names.append(PdfFileDevice::Name);
    return names;
}

QString SystemPrinters::defaultPrinterName() const
{
    return m_queues.defaultName ? m_queues.defaultName() : QString();
}

std::unique_ptr<PrinterDevice> SystemPrinters::open(const QString &deviceName)
{
    if (deviceName == PdfFileDevice::Name)
        return std::make_unique<PdfFileDevice>(m_pdfChooser);
    if (!queueNames().contains(deviceName))
        return nullptr;
    const QPrinterInfo info = QPrinterInfo::printerInfo(deviceName);
    if (info.isNull())
        return nullptr;
    return std::make_unique<CupsQueueDevice>(info);
}

} // namespace printing

} // namespace platform
