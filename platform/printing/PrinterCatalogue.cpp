#include "platform/printing/PrinterCatalogue.h"

#include "platform/printing/CupsQueueDevice.h"
#include "platform/printing/PdfFileDevice.h"
#include "platform/printing/PrintSystemThreads.h"
#include "platform/printing/UnansweredPrinter.h"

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

// The first listing, read on a thread of its own, and which of its two
// answers have been taken.
struct SystemPrinters::Listing
{
    explicit Listing(PrintSystemCalls printSystem)
        : calls(std::move(printSystem))
    {
    }

    // Told when the answer has not come in its time, and when it comes
    // after all, so that the program's other questions give up meanwhile.
    PrintSystemCalls calls;
    bool ranOut = false;
    std::mutex mutex;
    std::condition_variable listed;
    std::optional<QueueList> list;
    bool started = false;
    // Asking waits no longer than this for the answer.
    std::chrono::steady_clock::time_point deadline;
    bool namesTaken = false;
    bool defaultTaken = false;
    std::function<void()> whenKnown;
    std::thread reader;

    // The answer while it has not been taken; no queues when the print
    // system has not answered by the deadline (the answer stays to be taken
    // once it comes); nothing once taken.
    std::optional<QueueList> take(bool Listing::*taken)
    {
        std::unique_lock<std::mutex> lock(mutex);
        if (this->*taken)
            return std::nullopt;
        if (!waitForList(lock))
            return QueueList{};
        this->*taken = true;
        return list;
    }

    // Waits, under the lock, until the deadline at most; false when the
    // answer has not come by then.
    bool waitForList(std::unique_lock<std::mutex> &lock)
    {
        if (calls.waitUntil(lock, listed, deadline, [this] { return list.has_value(); }))
            return true;
        if (!ranOut) {
            ranOut = true;
            calls.questionRanOut();
        }
        return false;
    }
};

SystemPrinters::SystemPrinters(SaveFileChooser &pdfChooser)
    : SystemPrinters(pdfChooser, PrintSystemCalls(DefaultAnswerWait))
{
}

SystemPrinters::SystemPrinters(SaveFileChooser &pdfChooser, PrintSystemCalls calls)
    : SystemPrinters(pdfChooser, {QPrinterInfo::availablePrinterNames, QPrinterInfo::defaultPrinterName},
                     std::move(calls))
{
}

SystemPrinters::SystemPrinters(SaveFileChooser &pdfChooser, QueueSource queues,
                               std::chrono::milliseconds answerWait)
    : SystemPrinters(pdfChooser, std::move(queues), PrintSystemCalls(answerWait))
{
}

SystemPrinters::SystemPrinters(SaveFileChooser &pdfChooser, QueueSource queues, PrintSystemCalls calls)
    : m_pdfChooser(pdfChooser)
    , m_queues(std::move(queues))
    , m_answerWait(calls.wait())
    , m_calls(calls)
    , m_ahead(std::make_shared<Listing>(std::move(calls)))
{
}

SystemPrinters::~SystemPrinters()
{
    bool answered = false;
    {
        const std::lock_guard<std::mutex> lock(m_ahead->mutex);
        m_ahead->whenKnown = {};
        answered = m_ahead->list.has_value();
    }
    if (!m_ahead->reader.joinable())
        return;
    // A print system that never answers keeps the thread waiting inside its
    // client library for good: the program ends without it. The listing it
    // writes to is its own share.
    if (answered)
        m_ahead->reader.join();
    else
        m_ahead->reader.detach();
}

bool SystemPrinters::namesKnown() const
{
    const std::lock_guard<std::mutex> lock(m_ahead->mutex);
    return m_ahead->list.has_value();
}

void SystemPrinters::readNamesAhead(std::function<void()> whenKnown)
{
    startListing(std::move(whenKnown));
}

void SystemPrinters::startListing(std::function<void()> whenKnown) const
{
    const std::lock_guard<std::mutex> lock(m_ahead->mutex);
    if (m_ahead->started) {
        // Started by a question asked first: the news still goes out.
        if (!m_ahead->list && !m_ahead->whenKnown)
            m_ahead->whenKnown = std::move(whenKnown);
        return;
    }
    m_ahead->started = true;
    m_ahead->deadline = std::chrono::steady_clock::now() + m_answerWait;
    m_ahead->whenKnown = std::move(whenKnown);
    m_ahead->reader = std::thread([ahead = m_ahead, queues = m_queues] {
        const PrintSystemThreads::Running running;
        QueueList list{queues.names ? queues.names() : QStringList(),
                       queues.defaultName ? queues.defaultName() : QString()};
        const std::lock_guard<std::mutex> listedLock(ahead->mutex);
        ahead->list = std::move(list);
        ahead->listed.notify_all();
        if (ahead->ranOut)
            ahead->calls.ranOutQuestionEnded();
        // Under the lock, so that whoever forgets the call waits for it.
        if (ahead->whenKnown)
            std::exchange(ahead->whenKnown, {})();
    });
}

void SystemPrinters::forgetWhenNamesKnown()
{
    const std::lock_guard<std::mutex> lock(m_ahead->mutex);
    m_ahead->whenKnown = {};
}

bool SystemPrinters::waitForNames()
{
    startListing({});
    std::unique_lock<std::mutex> lock(m_ahead->mutex);
    return m_ahead->waitForList(lock);
}

QStringList SystemPrinters::queueNames() const
{
    startListing({});
    QStringList names;
    if (std::optional<QueueList> ahead = m_ahead->take(&Listing::namesTaken))
        names = m_lastNames = ahead->names;
    else
        names = freshNames();
    names.removeAll(PdfFileDevice::Name);
    names.removeAll(QString());
    std::sort(names.begin(), names.end(), byName);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

QStringList SystemPrinters::freshNames() const
{
    if (!m_queues.names)
        return {};
    if (std::optional<QStringList> names = m_calls.call<QStringList>(m_queues.names))
        m_lastNames = *names;
    return m_lastNames;
}

QStringList SystemPrinters::printerNames() const
{
    QStringList names = queueNames();
    names.append(PdfFileDevice::Name);
    return names;
}

QString SystemPrinters::defaultPrinterName() const
{
    startListing({});
    if (std::optional<QueueList> ahead = m_ahead->take(&Listing::defaultTaken))
        return ahead->defaultName;
    if (!m_queues.defaultName)
        return {};
    return m_calls.call<QString>(m_queues.defaultName).value_or(QString());
}

std::unique_ptr<PrinterDevice> SystemPrinters::openBuiltIn(const QString &deviceName)
{
    if (deviceName == PdfFileDevice::Name)
        return std::make_unique<PdfFileDevice>(m_pdfChooser);
    return nullptr;
}

QStringList SystemPrinters::builtInNames() const
{
    return {PdfFileDevice::Name};
}

std::unique_ptr<PrinterDevice> SystemPrinters::open(const QString &deviceName)
{
    if (std::unique_ptr<PrinterDevice> builtIn = openBuiltIn(deviceName))
        return builtIn;
    if (!queueNames().contains(deviceName))
        return nullptr;
    // Qt reads the queue's driver from the print system.
    std::optional<std::unique_ptr<PrinterDevice>> opened = m_calls.call<std::unique_ptr<PrinterDevice>>(
        [deviceName, calls = m_calls]() -> std::unique_ptr<PrinterDevice> {
            const QPrinterInfo info = QPrinterInfo::printerInfo(deviceName);
            if (info.isNull())
                return nullptr;
            return std::make_unique<CupsQueueDevice>(info, calls);
        });
    if (!opened)
        return std::make_unique<UnansweredPrinter>(deviceName);
    return std::move(*opened);
}

} // namespace printing

} // namespace platform
