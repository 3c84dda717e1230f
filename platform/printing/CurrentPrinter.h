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
    // each print with the reason, and with none saved the printer that
    // needs no print system is current. A printer made current before the
    // printers were known stays current once they are, while it is
    // installed.
    explicit CurrentPrinter(PrinterCatalogue &catalogue);
    ~CurrentPrinter();

    // The program's own paper per printer: set on the current printer now
    // and on every printer chosen later. Null forgets them.
    void setPaperChoices(const PrinterPaperChoices *choices);

    // Whether the installed printers can be had without waiting for the
    // print system.
    bool namesKnown() const;
    // Whether the current printer can be had without waiting for the print
    // system: the first choice is made, or a printer was made current
    // before the printers were known (one that needs no print system, or
    // one standing in for the saved printer once the print system's time
    // ran out).
    bool currentKnown() const;

    // The installed printers' device names, in the catalogue's order.
    QStringList installedPrinters() const;
    // The printers to offer the user, without waiting for the print system:
    // the installed printers once they are known; until then the saved
    // printer (which the print system has yet to tell) and the printers
    // that need no print system.
    QStringList offeredPrinters() const;

    // Makes the printer of exactly that device name current. False when no
    // installed printer has it, or it cannot be opened; the current printer
    // then stays. Until the printers are known, a printer that needs no
    // print system is made current at once, and the saved printer is stood
    // in for once the print system's time has run out.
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
    // With no printer saved, the printer to name while that choice waits
    // for the print system, had without asking it: the printer that needs
    // no print system, which the choice comes to unless the print system
    // answers in its time (then its default is chosen, as ever). Naming it
    // makes it no choice: a print still waits for that answer. nullptr
    // when a printer was saved, and once the choice is made.
    const PrinterDevice *namedUntilChosen() const;

    // The current printer; nullptr when there is none.
    PrinterDevice *device() const;
    // Whether the current printer stands in for one of the print system's
    // that it has not told or opened in its time: every print on it fails.
    // Asks nothing and waits for nothing.
    bool standsIn() const;
    // Opens the printer a stand-in is current for again once the printers
    // are known, so that a print after the print system answers again
    // reaches it; one still silent gives up at once and the stand-in stays.
    // Called before a print or a window takes the current printer, never
    // while one holds it: the device may change.
    void openStandInAgain();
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
    // A printer that fails each print with the reason takes the place of
    // one the print system has not told.
    void standInFor(const QString &deviceName);

    PrinterCatalogue &m_catalogue;
    mutable bool m_defaultPending = false;
    std::optional<QString> m_savedFirst;
    int m_savedIndex = -1;
    std::unique_ptr<PrinterDevice> m_device;
    // What namedUntilChosen() names; it becomes the current printer if the
    // print system's time runs out.
    std::unique_ptr<PrinterDevice> m_namedUntilChosen;
    // The current printer fails every print until it is opened again: the
    // print system did not tell or open it in its time.
    bool m_standsIn = false;
    const PrinterPaperChoices *m_paperChoices = nullptr;
};

} // namespace printing

} // namespace platform
