#pragma once

#include "platform/printing/PrinterDevice.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace platform {

namespace printing {

class SaveFileChooser;

// The installed printers, by device name.
class PrinterCatalogue
{
public:
    virtual ~PrinterCatalogue();

    // Device names in a stable order.
    virtual QStringList printerNames() const = 0;
    // The system's default printer; empty when there is none.
    virtual QString defaultPrinterName() const = 0;
    // A device for one of the names; nullptr when it cannot be opened.
    virtual std::unique_ptr<PrinterDevice> open(const QString &deviceName) = 0;
};

// The print system's queues (CUPS, through Qt), sorted by name, followed by
// the built-in printer "PDF", which is always there. A queue that is itself
// named "PDF" is not listed: that name is the built-in printer's.
class SystemPrinters : public PrinterCatalogue
{
public:
    // Starts listing the print system's queues on a thread of its own, so
    // that the program's start does not wait for Qt's print support to load
    // the print system's client library or for the scheduler to answer: the
    // first list of names and the first default a SystemPrinters asks for
    // are that listing's; later ones are read afresh. Called once, once the
    // application exists and before anything else asks Qt for printers.
    static void readQueuesAhead();

    // Where the queue names come from; Qt's printer list unless replaced.
    struct QueueSource
    {
        std::function<QStringList()> names;
        std::function<QString()> defaultName;
    };

    explicit SystemPrinters(SaveFileChooser &pdfChooser);
    SystemPrinters(SaveFileChooser &pdfChooser, QueueSource queues);

    QStringList printerNames() const override;
    QString defaultPrinterName() const override;
    std::unique_ptr<PrinterDevice> open(const QString &deviceName) override;

private:
    QStringList queueNames() const;

    SaveFileChooser &m_pdfChooser;
    QueueSource m_queues;
};

} // namespace printing

} // namespace platform
