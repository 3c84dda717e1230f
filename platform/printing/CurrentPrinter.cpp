#include "platform/printing/CurrentPrinter.h"

#include "platform/printing/PrinterCatalogue.h"
#include "platform/printing/PrinterPaperChoices.h"
#include "platform/printing/UnansweredPrinter.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace printing {

CurrentPrinter::CurrentPrinter(PrinterCatalogue &catalogue)
    : m_catalogue(catalogue)
    , m_defaultPending(!catalogue.namesKnown())
{
    if (!m_defaultPending)
        chooseDefault();
}

void CurrentPrinter::chooseDefault()
{
    if (select(m_catalogue.defaultPrinterName()))
        return;
    for (const QString &name : installedPrinters()) {
        if (select(name))
            return;
    }
}

void CurrentPrinter::settle() const
{
    // The first choice is part of what this object is, whichever question
    // comes first: asking does not change the answer.
    if (!m_defaultPending)
        return;
    auto *self = const_cast<CurrentPrinter *>(this);
    if (!m_catalogue.namesKnown() && !self->standInUntilNamesKnown())
        return;
    m_defaultPending = false;
    // The saved printer, taken before the printers were known, stays while
    // it is installed: a print may be using it.
    if (m_device && !m_standsIn && m_savedFirst && m_device->deviceName() == *m_savedFirst) {
        self->m_savedIndex = int(installedPrinters().lastIndexOf(*m_savedFirst));
        if (m_savedIndex >= 0)
            return;
    }
    self->chooseDefault();
    if (m_savedFirst)
        self->m_savedIndex = self->selectSaved(*m_savedFirst);
}

bool CurrentPrinter::standInUntilNamesKnown()
{
    // A saved printer that needs no print system is had without the list.
    if (m_savedFirst && !(m_device && m_device->deviceName() == *m_savedFirst)) {
        if (std::unique_ptr<PrinterDevice> builtIn = m_catalogue.openBuiltIn(*m_savedFirst)) {
            adopt(std::move(builtIn));
            return false;
        }
    }
    if (m_device && !m_standsIn)
        return false;
    if (m_catalogue.waitForNames())
        return true;
    // The print system has not answered in its time: a print on the saved
    // printer is told so.
    if (!m_device) {
        adopt(std::make_unique<UnansweredPrinter>(m_savedFirst.value_or(QString())));
        m_standsIn = true;
    }
    return false;
}

void CurrentPrinter::adopt(std::unique_ptr<PrinterDevice> device)
{
    if (m_paperChoices)
        m_paperChoices->applyTo(*device);
    m_device = std::move(device);
    m_standsIn = false;
}

void CurrentPrinter::selectSavedFirst(const QString &savedName)
{
    m_savedFirst = savedName;
    if (!m_defaultPending)
        m_savedIndex = selectSaved(savedName);
}

int CurrentPrinter::savedIndex() const
{
    settle();
    return m_savedIndex;
}

bool CurrentPrinter::namesKnown() const
{
    return m_catalogue.namesKnown();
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
    settle();
    return m_catalogue.printerNames();
}

bool CurrentPrinter::select(const QString &deviceName)
{
    settle();
    if (deviceName.isEmpty() || !installedPrinters().contains(deviceName))
        return false;
    std::unique_ptr<PrinterDevice> device = m_catalogue.open(deviceName);
    if (!device)
        return false;
    adopt(std::move(device));
    return true;
}

int CurrentPrinter::selectSaved(const QString &savedName)
{
    settle();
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
    settle();
    return m_device.get();
}

QString CurrentPrinter::deviceName() const
{
    settle();
    return m_device ? m_device->deviceName() : QString();
}

} // namespace printing

} // namespace platform
