#pragma once

#include "platform/printing/PrinterDevice.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace platform {

namespace printing {

class PrinterCatalogue;
class PrinterPaperChoices;

// The program's one current printer. The application owns one object and
// hands it to whatever prints; a printer is chosen by its exact device
// name. Settings made on the current printer (paper, orientation) stay with
// it until another printer is chosen.
class CurrentPrinter
{
public:
    // Starts with the system's default printer, else the first installed
    // printer that opens; while the catalogue's names are still being read,
    // that choice waits for the first question asked of this object, as
    // long as the catalogue gives the print system. A saved printer that
    // needs no print system is current without waiting; a printer the print
    // system has not told in that time is stood in for by one that fails
    // each print with the reason.
    explicit CurrentPrinter(PrinterCatalogue &catalogue);
    ~CurrentPrinter();

    // The program's own paper per printer: set on the current printer now
    // and on every printer chosen later. Null forgets them.
    void setPaperChoices(const PrinterPaperChoices *choices);

    // Whether the installed printers can be had without waiting for the
    // print system.
    bool namesKnown() const;

    // The installed printers' device names, in the catalogue's order.
    QStringList installedPrinters() const;

    // Makes the printer of exactly that device name current. False when no
    // installed printer has it, or it cannot be opened; the current printer
    // then stays.
    bool select(const QString &deviceName);

    // Chooses the printer saved by name: the last installed printer whose
    // device name equals it exactly, else the first installed printer; with
    // no saved name (the first run) the default printer when it is installed.
    // Returns the chosen index, -1 when no printer is installed.
    int selectSaved(const QString &savedName);
    // The same as the first choice: made at once when the names are known,
    // else when this object is first asked, whoever asks (a print started
    // before the print system answered goes to the saved printer too).
    void selectSavedFirst(const QString &savedName);
    // The index that choice took; -1 when no printer is installed or none
    // was saved first.
    int savedIndex() const;

    // The current printer; nullptr when there is none.
    PrinterDevice *device() const;
    // Its device name; empty when there is none.
    QString deviceName() const;

private:
    void chooseDefault();
    // Makes the first choice if it is still to be made.
    void settle() const;
    // While the names are unknown: the saved printer when it needs no print
    // system, else waits for the names; true once they are known, else the
    // current printer stands in.
    bool standInUntilNamesKnown();
    void adopt(std::unique_ptr<PrinterDevice> device);

    PrinterCatalogue &m_catalogue;
    mutable bool m_defaultPending = false;
    std::optional<QString> m_savedFirst;
    int m_savedIndex = -1;
    std::unique_ptr<PrinterDevice> m_device;
    // The current printer only stands in until the printers are known.
    bool m_standsIn = false;
    const PrinterPaperChoices *m_paperChoices = nullptr;
};

} // namespace printing

} // namespace platform
