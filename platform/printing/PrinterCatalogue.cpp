#include "platform/printing/PrinterCatalogue.h"

#include "platform/printing/CupsQueueDevice.h"
#include "platform/printing/PdfFileDevice.h"

#include <QPrinterInfo>

#include <algorithm>

namespace platform {

namespace printing {

PrinterCatalogue::~PrinterCatalogue() = default;

namespace {

SystemPrinters::QueueSource qtQueues()
{
    return {[] { return QPrinterInfo::availablePrinterNames(); },
            [] { return QPrinterInfo::defaultPrinterName(); }};
}

bool byName(const QString &a, const QString &b)
{
    // Case-blind first, so that the order does not depend on how a queue's
    // name was typed; the exact names break ties.
    const int blind = a.compare(b, Qt::CaseInsensitive);
    return blind != 0 ? blind < 0 : a < b;
}

} // namespace

SystemPrinters::SystemPrinters(SaveFileChooser &pdfChooser)
    : SystemPrinters(pdfChooser, qtQueues())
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
