#include "platform/printing/PrinterPaperChoices.h"

#include "platform/base/SettingsStore.h"
#include "platform/printing/PrinterDevice.h"

#include <QUrl>

namespace platform {

namespace printing {

PrinterPaperChoices::PrinterPaperChoices(SettingsStore &store, QString appName)
    : m_store(store)
    , m_appName(std::move(appName))
{
}

// A device name may hold "/" (a queue's instance) or characters the INI
// file gives a meaning; the key carries it percent-encoded.
QString PrinterPaperChoices::keyOf(const QString &deviceName)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(deviceName));
}

std::optional<int> PrinterPaperChoices::paperFor(const QString &deviceName) const
{
    if (deviceName.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int code = m_store.getSetting(m_appName, Section, keyOf(deviceName)).toInt(&ok);
    if (!ok || code < -32768 || code > 32767)
        return std::nullopt;
    return code;
}

void PrinterPaperChoices::choose(const QString &deviceName, int code)
{
    if (deviceName.isEmpty())
        return;
    m_store.saveSetting(m_appName, Section, keyOf(deviceName), QString::number(code));
    m_store.sync();
}

bool PrinterPaperChoices::applyTo(PrinterDevice &device) const
{
    const std::optional<int> code = paperFor(device.deviceName());
    return code && device.setPaperSize(*code);
}

} // namespace printing

} // namespace platform
