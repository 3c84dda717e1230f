#pragma once

#include "platform/printing/PrintSystemCalls.h"
#include "platform/printing/PrinterDevice.h"

#include <QStringList>

#include <chrono>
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

    // Whether the names have been read once, so that asking for them does
    // not wait for a print system still loading or starting.
    virtual bool namesKnown() const { return true; }
    // Reads the names on a thread of their own, so that nothing waits for a
    // slow print system, and calls whenKnown on that thread once they are
    // known, unless forgotten before. A catalogue that knows its names does
    // nothing.
    virtual void readNamesAhead(std::function<void()> /*whenKnown*/) {}
    // Calls nothing more once the names are known; returns once a call
    // under way has ended.
    virtual void forgetWhenNamesKnown() {}
    // Waits as long as the catalogue gives the print system to answer; true
    // once the names can be had without waiting longer. A catalogue that
    // reads nothing ahead answers when asked.
    virtual bool waitForNames() { return true; }
    // A printer that is there whatever the print system says (the built-in
    // PDF printer), opened without asking it; nullptr for any other name.
    virtual std::unique_ptr<PrinterDevice> openBuiltIn(const QString & /*deviceName*/) { return nullptr; }
    // The names of those printers, known without asking the print system.
    virtual QStringList builtInNames() const { return {}; }
};

// The print system's queues (CUPS, through Qt), sorted by name, followed by
// the built-in printer "PDF", which is always there. A queue that is itself
// named "PDF" is not listed: that name is the built-in printer's.
//
// Listing the queues loads Qt's print support, the print system's client
// library and theirs, and asks the scheduler, which may be slow to answer or
// never answer at all: the first list of names and the first default are
// read on a thread, and whoever asks for them waits until answerWait after
// that reading began, no longer; until they come, no queue is listed. Later
// ones are read afresh (the user may change the default while the program
// runs), each waited for as long, no longer: a print system that stops
// answering after it has told its printers leaves the last names told, and
// a queue it does not open in that time is stood in for by a printer whose
// every print fails with the reason. The queues opened ask the print system
// within the same wait.
class SystemPrinters : public PrinterCatalogue
{
public:
    // Where the queue names come from; Qt's printer list unless replaced.
    struct QueueSource
    {
        std::function<QStringList()> names;
        std::function<QString()> defaultName;
    };

    // How long the print system has to tell its printers, and to answer
    // each question after that.
    static constexpr std::chrono::milliseconds DefaultAnswerWait{10000};

    // calls: the program's one way of asking the print system, shared with
    // whatever else asks it; its wait is the time the printers are given.
    SystemPrinters(SaveFileChooser &pdfChooser, PrintSystemCalls calls);
    SystemPrinters(SaveFileChooser &pdfChooser, QueueSource queues, PrintSystemCalls calls);
    // With calls of its own, which nothing else shares.
    explicit SystemPrinters(SaveFileChooser &pdfChooser);
    SystemPrinters(SaveFileChooser &pdfChooser, QueueSource queues,
                   std::chrono::milliseconds answerWait = DefaultAnswerWait);
    // Does not wait for a listing still under way: it is left to end on its
    // own, or with the process when the print system never answers.
    ~SystemPrinters() override;
    SystemPrinters(const SystemPrinters &) = delete;
    SystemPrinters &operator=(const SystemPrinters &) = delete;

    QStringList printerNames() const override;
    QString defaultPrinterName() const override;
    std::unique_ptr<PrinterDevice> open(const QString &deviceName) override;

    bool namesKnown() const override;
    void readNamesAhead(std::function<void()> whenKnown) override;
    void forgetWhenNamesKnown() override;
    bool waitForNames() override;
    std::unique_ptr<PrinterDevice> openBuiltIn(const QString &deviceName) override;
    QStringList builtInNames() const override;

private:
    struct Listing;
    // Starts the first listing unless it has started.
    void startListing(std::function<void()> whenKnown) const;
    QStringList queueNames() const;
    // The queue names read afresh; the last told when the print system does
    // not answer in time.
    QStringList freshNames() const;

    SaveFileChooser &m_pdfChooser;
    QueueSource m_queues;
    std::chrono::milliseconds m_answerWait;
    PrintSystemCalls m_calls;
    mutable QStringList m_lastNames;
    // Shared with the thread that reads it, which may outlive this object.
    std::shared_ptr<Listing> m_ahead;
};

} // namespace printing

} // namespace platform
