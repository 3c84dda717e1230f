#include "platform/printing/CurrentPrinter.h"

#include "platform/printing/PrinterCatalogue.h"
#include "platform/printing/PrinterPaperChoices.h"

#include <algorithm>

namespace platform {

namespace printing {

CurrentPrinter::CurrentPrinter(PrinterCatalogue &catalogue)
    : m_catalogue(catalogue)
{
    if (select(m_catalogue.defaultPrinterName()))
        return;
    for (const QString &name : installedPrinters()) {
        if (select(name))
            return;
    }
}

CurrentPrinter::~CurrentPrinter() = default;

void CurrentPrinter::setPaperChoices(const PrinterPaperChoices *choices)
{
    m_paperChoices = choices;
    if (m_paperChoices && m_device)
        m_paperChoices->applyTo(*m_device);
}

QStringList CurrentPrinter::installedPrinters() const
{
    return m_catalogue.printerNames();
}

bool CurrentPrinter::select(const QString &deviceName)
{
    if (deviceName.isEmpty() || !installedPrinters().contains(deviceName))
        return false;
    std::unique_ptr<PrinterDevice> device = m_catalogue.open(deviceName);
    if (!device)
        return false;
    if (m_paperChoices)
        m_paperChoices->applyTo(*device);
    m_device = std::move(device);
    return true;
}

int CurrentPrinter::selectSaved(const QString &savedName)
{
    const QStringList names = installedPrinters();
    if (names.isEmpty())
        return -1;
    // The first run has no saved printer: it starts on the user's default
    // destination, not on whichever queue sorts first.
    int chosen = savedName.isEmpty() ? std::max(0, int(names.indexOf(m_catalogue.defaultPrinterName()))) : 0;
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i) == savedName)
            chosen = i;
    }
    select(names.at(chosen));
    return chosen;
}

PrinterDevice *CurrentPrinter::device() const
{
    return m_device.get();
}

QString CurrentPrinter::deviceName() const
{
    return m_device ? m_device->deviceName() : QString();
}

} // namespace printing

} // namespace platform
