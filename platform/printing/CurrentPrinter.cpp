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
    // A printer made current before the printers were known (the saved
    // one, or one the user chose, that needs no print system) stays while
    // it is installed: a print may be using it, and the user sees it named.
    if (m_device && !m_standsIn) {
        const int index = int(installedPrinters().lastIndexOf(m_device->deviceName()));
        if (index >= 0) {
            if (m_savedFirst)
                self->m_savedIndex = index;
            return;
        }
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
    // printer is told so; with none saved, the printer that needs no print
    // system serves.
    if (!m_device) {
        const QString saved = m_savedFirst.value_or(QString());
        const QStringList builtIn = m_catalogue.builtInNames();
        if (saved.isEmpty() && !builtIn.isEmpty()) {
            // The printer named meanwhile, so that what was shown of it stays.
            std::unique_ptr<PrinterDevice> device = std::move(m_namedUntilChosen);
            if (!device)
                device = m_catalogue.openBuiltIn(builtIn.first());
            if (device) {
                adopt(std::move(device));
                return false;
            }
        }
        standInFor(saved);
    }
    return false;
}

void CurrentPrinter::standInFor(const QString &deviceName)
{
    adopt(std::make_unique<UnansweredPrinter>(deviceName));
}

void CurrentPrinter::adopt(std::unique_ptr<PrinterDevice> device)
{
    if (m_paperChoices)
        m_paperChoices->applyTo(*device);
    // The catalogue stands one in for a queue it could not open in time.
    m_standsIn = dynamic_cast<const UnansweredPrinter *>(device.get()) != nullptr;
    m_device = std::move(device);
}

void CurrentPrinter::selectSavedFirst(const QString &savedName)
{
    m_savedFirst = savedName;
    if (!m_defaultPending) {
        m_savedIndex = selectSaved(savedName);
        return;
    }
    const QStringList builtIn = m_catalogue.builtInNames();
    if (savedName.isEmpty() && !builtIn.isEmpty()) {
        m_namedUntilChosen = m_catalogue.openBuiltIn(builtIn.first());
        if (m_namedUntilChosen && m_paperChoices)
            m_paperChoices->applyTo(*m_namedUntilChosen);
    }
}

const PrinterDevice *CurrentPrinter::namedUntilChosen() const
{
    return m_defaultPending && !m_device ? m_namedUntilChosen.get() : nullptr;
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

bool CurrentPrinter::currentKnown() const
{
    return !m_defaultPending || m_device || m_catalogue.namesKnown();
}

QStringList CurrentPrinter::offeredPrinters() const
{
    if (!m_defaultPending || m_catalogue.namesKnown())
        return installedPrinters();
    QStringList names;
    const QStringList builtIn = m_catalogue.builtInNames();
    if (m_savedFirst && !m_savedFirst->isEmpty() && !builtIn.contains(*m_savedFirst))
        names << *m_savedFirst;
    return names + builtIn;
}

CurrentPrinter::~CurrentPrinter() = default;

void CurrentPrinter::setPaperChoices(const PrinterPaperChoices *choices)
{
    m_paperChoices = choices;
    if (!m_paperChoices)
        return;
    for (PrinterDevice *device : {m_device.get(), m_namedUntilChosen.get()}) {
        if (device)
            m_paperChoices->applyTo(*device);
    }
}

QStringList CurrentPrinter::installedPrinters() const
{
    settle();
    return m_catalogue.printerNames();
}

bool CurrentPrinter::select(const QString &deviceName)
{
    if (deviceName.isEmpty())
        return false;
    // A printer that needs no print system is had without waiting for it.
    if (m_defaultPending && !m_catalogue.namesKnown()) {
        if (std::unique_ptr<PrinterDevice> builtIn = m_catalogue.openBuiltIn(deviceName)) {
            adopt(std::move(builtIn));
            return true;
        }
    }
    settle();
    if (m_defaultPending) {
        // The print system has not told its printers in its time: the saved
        // printer is stood in for, as it was at the start.
        if (!m_savedFirst || deviceName != *m_savedFirst)
            return false;
        if (!m_standsIn || m_device->deviceName() != deviceName)
            standInFor(deviceName);
        return true;
    }
    if (!installedPrinters().contains(deviceName))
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

bool CurrentPrinter::standsIn() const
{
    return m_device && m_standsIn;
}

void CurrentPrinter::openStandInAgain()
{
    // Until the printers are known, the first choice opens them.
    if (m_defaultPending || !m_device || !m_standsIn)
        return;
    const QString name = m_device->deviceName();
    select(name);
}

QString CurrentPrinter::deviceName() const
{
    settle();
    return m_device ? m_device->deviceName() : QString();
}

} // namespace printing

} // namespace platform
