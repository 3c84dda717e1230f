#include "platform/printing/PrinterCatalogue.h"

#include "platform/printing/CupsQueueDevice.h"
#include "platform/printing/PdfFileDevice.h"

#include <QPrinterInfo>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace platform {

namespace printing {

PrinterCatalogue::~PrinterCatalogue() = default;

namespace {

struct QueueList
{
    QStringList names;
    QString defaultName;
};

bool byName(const QString &a, const QString &b)
{
    // Case-blind first, so that the order does not depend on how a queue's
    // name was typed; the exact names break ties.
    const int blind = a.compare(b, Qt::CaseInsensitive);
    return blind != 0 ? blind < 0 : a < b;
}

} // namespace

// A listing read ahead, and which of its two answers have been taken.
struct SystemPrinters::Listing
{
    std::mutex mutex;
    std::condition_variable listed;
    std::optional<QueueList> list;
    bool started = false;
    bool namesTaken = false;
    bool defaultTaken = false;
    std::function<void()> whenKnown;
    std::thread reader;

    // The listing's answer while it has not been taken, else nothing.
    std::optional<QueueList> take(bool Listing::*taken)
    {
        std::unique_lock<std::mutex> lock(mutex);
        if (this->*taken || !started)
            return std::nullopt;
        listed.wait(lock, [this] { return list.has_value(); });
        this->*taken = true;
        return list;
    }
};

SystemPrinters::SystemPrinters(SaveFileChooser &pdfChooser)
    : SystemPrinters(pdfChooser, {QPrinterInfo::availablePrinterNames, QPrinterInfo::defaultPrinterName})
{
}

SystemPrinters::SystemPrinters(SaveFileChooser &pdfChooser, QueueSource queues)
    : m_pdfChooser(pdfChooser)
    , m_queues(std::move(queues))
    , m_ahead(std::make_unique<Listing>())
{
}

SystemPrinters::~SystemPrinters()
{
    if (m_ahead->reader.joinable())
        m_ahead->reader.join();
}

bool SystemPrinters::namesKnown() const
{
    const std::lock_guard<std::mutex> lock(m_ahead->mutex);
    return m_ahead->list.has_value();
}

void SystemPrinters::readNamesAhead(std::function<void()> whenKnown)
{
    Listing &ahead = *m_ahead;
    const std::lock_guard<std::mutex> lock(ahead.mutex);
    if (ahead.started)
        return;
    ahead.started = true;
    ahead.whenKnown = std::move(whenKnown);
    ahead.reader = std::thread([&ahead, queues = m_queues] {
        QueueList list{queues.names ? queues.names() : QStringList(),
                       queues.defaultName ? queues.defaultName() : QString()};
        const std::lock_guard<std::mutex> listedLock(ahead.mutex);
        ahead.list = std::move(list);
        ahead.listed.notify_all();
        // Under the lock, so that whoever forgets the call waits for it.
        if (ahead.whenKnown)
            std::exchange(ahead.whenKnown, {})();
    });
}

void SystemPrinters::forgetWhenNamesKnown()
{
    const std::lock_guard<std::mutex> lock(m_ahead->mutex);
    m_ahead->whenKnown = {};
}

QStringList SystemPrinters::queueNames() const
{
    QStringList names;
    if (std::optional<QueueList> ahead = m_ahead->take(&Listing::namesTaken))
        names = ahead->names;
    else if (m_queues.names)
        names = m_queues.names();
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
    if (std::optional<QueueList> ahead = m_ahead->take(&Listing::defaultTaken))
        return ahead->defaultName;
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
