#include "platform/printing/CurrentPrinter.h"
#include "platform/printing/PaperSizes.h"
#include "platform/printing/PdfFileDevice.h"
#include "platform/printing/PrinterCatalogue.h"
#include "platform/printing/RecordingPrinter.h"
#include "platform/printing/SaveFileChooser.h"
#include "platform/printing/UnansweredPrinter.h"
#include "tests/support/HangWatch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

using namespace platform;

using namespace printing;

namespace {

class NeverAsked : public SaveFileChooser
{
public:
    std::optional<QString> chooseSaveFile(const QString &, const QString &) override
    {
        ADD_FAILURE() << "the save dialog was opened";
        return std::nullopt;
    }
};

SystemPrinters::QueueSource queues(QStringList names, QString defaultName = {})
{
    return {[names] { return names; }, [defaultName] { return defaultName; }};
}

// Printers by name that open as recorders; names in broken fail to open,
// and those in unanswered open as stand-ins, as queues the print system does
// not open in time.
class FakeCatalogue : public PrinterCatalogue
{
public:
    QStringList names;
    QString defaultName;
    QStringList broken;
    QStringList unanswered;
    bool known = true;
    mutable int questions = 0;

    QStringList printerNames() const override { return ++questions, names; }
    QString defaultPrinterName() const override { return ++questions, defaultName; }
    bool namesKnown() const override { return known; }
    std::unique_ptr<PrinterDevice> open(const QString &name) override
    {
        if (broken.contains(name))
            return nullptr;
        if (unanswered.contains(name))
            return std::make_unique<UnansweredPrinter>(name);
        RecordingPrinter::Config config;
        config.name = name;
        return std::make_unique<RecordingPrinter>(config);
    }
};

} // namespace

TEST(SystemPrinters, QueuesInAStableOrderThenThePdfPrinter)
{
    NeverAsked chooser;
    const struct { QStringList queues; QStringList listed; } cases[] = {
        {{}, {"PDF"}},
        {{"Office", "brother", "Canon_LBP"}, {"brother", "Canon_LBP", "Office", "PDF"}},
        {{"b", "B", "a"}, {"a", "B", "b", "PDF"}},
        // A queue named "PDF" is the built-in printer's name and is not listed twice.
        {{"PDF", "Laser"}, {"Laser", "PDF"}},
        {{"Laser", "Laser"}, {"Laser", "PDF"}},
    };
    for (const auto &c : cases) {
        SystemPrinters printers(chooser, queues(c.queues));
        EXPECT_EQ(printers.printerNames(), c.listed) << c.queues.join(u',').toStdString();
    }
}

TEST(SystemPrinters, OpensTheBuiltInPdfPrinter)
{
    NeverAsked chooser;
    SystemPrinters printers(chooser, queues({"Gone"}));
    std::unique_ptr<PrinterDevice> pdf = printers.open("PDF");
    ASSERT_NE(pdf, nullptr);
    EXPECT_EQ(pdf->deviceName(), "PDF");
    EXPECT_NE(dynamic_cast<PdfFileDevice *>(pdf.get()), nullptr);
    EXPECT_EQ(printers.open("Unknown"), nullptr);
    EXPECT_EQ(printers.open("pdf"), nullptr);
}

TEST(CurrentPrinter, StartsWithTheDefaultElseTheFirst)
{
    FakeCatalogue catalogue;
    catalogue.names = {"Ink", "Laser", "PDF"};
    catalogue.defaultName = "Laser";
    EXPECT_EQ(CurrentPrinter(catalogue).deviceName(), "Laser");
    catalogue.defaultName = "";
    EXPECT_EQ(CurrentPrinter(catalogue).deviceName(), "Ink");
    catalogue.defaultName = "Removed";
    EXPECT_EQ(CurrentPrinter(catalogue).deviceName(), "Ink");
    catalogue.names.clear();
    CurrentPrinter none(catalogue);
    EXPECT_EQ(none.device(), nullptr);
    EXPECT_EQ(none.deviceName(), QString());
    EXPECT_EQ(none.selectSaved("Ink"), -1);
}

// Built while the print system has not yet answered, the current printer
// asks it nothing until it is itself asked; its first choice is then the
// one it would have made at once, whatever is asked first.
TEST(CurrentPrinter, ChoosesOnlyWhenFirstAskedWhileTheNamesAreUnknown)
{
    FakeCatalogue catalogue;
    catalogue.names = {"Ink", "Laser", "PDF"};
    catalogue.defaultName = "Laser";
    catalogue.known = false;
    const std::function<QString(CurrentPrinter &)> firstQuestions[] = {
        [](CurrentPrinter &p) { return p.deviceName(); },
        [](CurrentPrinter &p) { return p.device() ? p.device()->deviceName() : QString(); },
        [](CurrentPrinter &p) {
            p.installedPrinters();
            return p.deviceName();
        },
    };
    for (const auto &ask : firstQuestions) {
        catalogue.questions = 0;
        CurrentPrinter printer(catalogue);
        EXPECT_EQ(catalogue.questions, 0);
        EXPECT_FALSE(printer.namesKnown());
        EXPECT_EQ(ask(printer), "Laser");
    }
    // A choice made before anything else was asked stands.
    CurrentPrinter chosen(catalogue);
    EXPECT_TRUE(chosen.select("Ink"));
    EXPECT_EQ(chosen.deviceName(), "Ink");
    // The saved printer, given first, is the first choice whoever asks.
    catalogue.questions = 0;
    CurrentPrinter saved(catalogue);
    saved.selectSavedFirst("Ink");
    EXPECT_EQ(catalogue.questions, 0);
    EXPECT_EQ(saved.device()->deviceName(), "Ink");
    EXPECT_EQ(saved.savedIndex(), 0);
}

TEST(CurrentPrinter, SelectsByExactName)
{
    FakeCatalogue catalogue;
    catalogue.names = {"Ink", "Laser", "PDF"};
    catalogue.broken = {"Ink"};
    CurrentPrinter current(catalogue);
    ASSERT_EQ(current.deviceName(), "Laser");

    EXPECT_TRUE(current.select("PDF"));
    EXPECT_EQ(current.deviceName(), "PDF");
    for (const char *miss : {"laser", "Laser ", "", "Ink"}) {
        EXPECT_FALSE(current.select(miss)) << miss;
        EXPECT_EQ(current.deviceName(), "PDF");
    }
}

// No saved printer (the first run) starts on the default destination; a
// saved printer that is gone falls back to the first.
TEST(CurrentPrinter, ChoosesTheSavedPrinterElseTheFirst)
{
    FakeCatalogue catalogue;
    catalogue.names = {"Ink", "Laser", "PDF"};
    catalogue.defaultName = "Laser";
    const struct { QString saved; int index; QString current; } cases[] = {
        {"PDF", 2, "PDF"},
        {"Laser", 1, "Laser"},
        {"", 1, "Laser"},
        {"laser", 0, "Ink"},
        {"Removed", 0, "Ink"},
    };
    for (const auto &c : cases) {
        CurrentPrinter current(catalogue);
        EXPECT_EQ(current.selectSaved(c.saved), c.index) << c.saved.toStdString();
        EXPECT_EQ(current.deviceName(), c.current) << c.saved.toStdString();
    }
}

TEST(CurrentPrinter, SettingsStayWithThePrinterUntilAnotherIsChosen)
{
    FakeCatalogue catalogue;
    catalogue.names = {"Ink", "Laser"};
    CurrentPrinter current(catalogue);
    current.device()->setPaperSize(PaperCode::B5);
    EXPECT_EQ(current.device()->paperSize(), PaperCode::B5);
    current.select("Laser");
    current.select("Ink");
    EXPECT_EQ(current.device()->paperSize(), PaperCode::A4); // a fresh device with the driver's paper
}

// A queue the print system did not open in its time stands in, and is opened
// again when asked once the print system answers; a printer that does not
// stand in is left as it is.
TEST(CurrentPrinter, AStandInIsOpenedAgainOnceThePrintSystemAnswers)
{
    FakeCatalogue catalogue;
    catalogue.names = {"Laser", "PDF"};
    catalogue.unanswered = {"Laser"};
    CurrentPrinter current(catalogue);
    ASSERT_TRUE(current.select("Laser"));
    EXPECT_TRUE(current.standsIn());
    current.openStandInAgain();
    EXPECT_TRUE(current.standsIn());

    catalogue.unanswered.clear();
    current.openStandInAgain();
    EXPECT_FALSE(current.standsIn());
    EXPECT_EQ(current.deviceName(), "Laser");
    const PrinterDevice *opened = current.device();
    EXPECT_NE(dynamic_cast<const RecordingPrinter *>(opened), nullptr);
    current.openStandInAgain();
    EXPECT_EQ(current.device(), opened);
}

// A print system that answers only when told: its queues "Laser" and
// "Inkjet" (its default). The answer is shared with the listing, which may
// outlive the catalogue.
class HeldAnswer
{
public:
    SystemPrinters::QueueSource queues() const
    {
        return {[answered = m_answered] {
                    answered->wait(false);
                    return QStringList{"Laser", "Inkjet"};
                },
                [answered = m_answered] {
                    answered->wait(false);
                    return QString("Inkjet");
                }};
    }
    void answer()
    {
        *m_answered = true;
        m_answered->notify_all();
    }

private:
    std::shared_ptr<std::atomic<bool>> m_answered = std::make_shared<std::atomic<bool>>(false);
};

// The saved built-in printer is had before the print system answers, and
// stays the same device when the printers come: a print may be using it.
TEST(CurrentPrinter, TheSavedPdfPrinterNeedsNoPrintSystem)
{
    const testsupport::HangWatch watch(std::chrono::seconds(60), "the choice of the saved PDF printer");
    NeverAsked chooser;
    HeldAnswer system;
    SystemPrinters printers(chooser, system.queues());
    printers.readNamesAhead({});
    CurrentPrinter printer(printers);
    printer.selectSavedFirst("PDF");
    const PrinterDevice *taken = printer.device();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->deviceName(), "PDF");
    EXPECT_FALSE(printer.namesKnown());

    system.answer();
    while (!printer.namesKnown())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(printer.installedPrinters(), (QStringList{"Inkjet", "Laser", "PDF"}));
    EXPECT_EQ(printer.savedIndex(), 2);
    EXPECT_EQ(printer.device(), taken);
}

// A saved queue of a print system that has not answered in its time: the
// wait ends, and a print on it fails at once with the reason; the catalogue
// goes without waiting for the listing still under way. The queue is
// offered beside the PDF printer, and the two can be chosen in turn.
TEST(CurrentPrinter, ASavedQueueOfASilentPrintSystemFailsItsPrint)
{
    const testsupport::HangWatch watch(std::chrono::seconds(60), "a print with the print system silent");
    NeverAsked chooser;
    HeldAnswer system;
    SystemPrinters printers(chooser, system.queues(), std::chrono::milliseconds(50));
    printers.readNamesAhead({});
    CurrentPrinter printer(printers);
    printer.selectSavedFirst("Laser");
    EXPECT_FALSE(printer.currentKnown());
    EXPECT_EQ(printer.offeredPrinters(), (QStringList{"Laser", "PDF"}));
    PrinterDevice *device = printer.device();
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(printer.currentKnown());
    EXPECT_EQ(device->deviceName(), "Laser");
    EXPECT_EQ(printer.installedPrinters(), QStringList{"PDF"});
    EXPECT_EQ(printer.offeredPrinters(), (QStringList{"Laser", "PDF"}));
    EXPECT_FALSE(device->printText(" "));
    EXPECT_EQ(device->lastFailure().kind, PrintFailure::Kind::SpoolerRefused);
    EXPECT_EQ(device->lastFailure().detail,
              QString("プリンタ「Laser」に印刷を渡せませんでした。\n印刷システムが応答しません。"));
    EXPECT_EQ(printer.device(), device);

    EXPECT_TRUE(printer.select("PDF"));
    EXPECT_EQ(printer.deviceName(), "PDF");
    EXPECT_TRUE(printer.select("Laser"));
    EXPECT_EQ(printer.deviceName(), "Laser");
    EXPECT_FALSE(printer.select("Inkjet"));
    EXPECT_EQ(printer.deviceName(), "Laser");
    EXPECT_FALSE(printer.namesKnown());
    system.answer();
}

// With no printer saved (the first run), the PDF printer needs no print
// system: it is offered at once, chosen without waiting, and current once
// the print system's time has run out; it stays current when the printers
// come after all, as a print may be using it.
TEST(CurrentPrinter, WithNoPrinterSavedThePdfPrinterServesASilentPrintSystem)
{
    const testsupport::HangWatch watch(std::chrono::seconds(60), "the first run with the print system silent");
    NeverAsked chooser;
    for (const bool chosen : {false, true}) {
        SCOPED_TRACE(chosen ? "chosen by the user" : "left to the program");
        HeldAnswer system;
        // Long enough that choosing the PDF printer cannot have waited for it.
        SystemPrinters printers(chooser, system.queues(), std::chrono::milliseconds(chosen ? 60000 : 50));
        printers.readNamesAhead({});
        CurrentPrinter printer(printers);
        printer.selectSavedFirst(QString());
        EXPECT_EQ(printer.offeredPrinters(), QStringList{"PDF"});
        if (chosen) {
            EXPECT_TRUE(printer.select("PDF"));
        }
        const PrinterDevice *device = printer.device();
        ASSERT_NE(device, nullptr);
        EXPECT_EQ(device->deviceName(), "PDF");
        EXPECT_TRUE(printer.currentKnown());
        EXPECT_FALSE(printer.namesKnown());

        system.answer();
        while (!printer.namesKnown())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(printer.installedPrinters(), (QStringList{"Inkjet", "Laser", "PDF"}));
        EXPECT_EQ(printer.savedIndex(), 2);
        EXPECT_EQ(printer.device(), device);
    }
}

// The print system's queues opened as recorders, so that a queue it tells
// can be chosen.
class RecordedQueues : public SystemPrinters
{
public:
    using SystemPrinters::SystemPrinters;
    std::unique_ptr<PrinterDevice> open(const QString &name) override
    {
        if (!printerNames().contains(name) || openBuiltIn(name))
            return SystemPrinters::open(name);
        RecordingPrinter::Config config;
        config.name = name;
        return std::make_unique<RecordingPrinter>(config);
    }
};

// With no printer saved, the PDF printer is named while the print system has
// yet to answer, without asking it and without being chosen: an answer in
// time makes its default current, as ever; none makes the PDF printer
// named current, the same device. A saved printer names none.
TEST(CurrentPrinter, WithNoPrinterSavedThePdfPrinterIsNamedUntilTheChoice)
{
    const testsupport::HangWatch watch(std::chrono::seconds(60), "the printer named before the choice");
    NeverAsked chooser;
    for (const bool answers : {true, false}) {
        SCOPED_TRACE(answers ? "the print system answers" : "the print system stays silent");
        HeldAnswer system;
        RecordedQueues printers(chooser, system.queues(), std::chrono::milliseconds(answers ? 60000 : 50));
        printers.readNamesAhead({});
        CurrentPrinter printer(printers);
        EXPECT_EQ(printer.namedUntilChosen(), nullptr);
        printer.selectSavedFirst(QString());
        const PrinterDevice *named = printer.namedUntilChosen();
        ASSERT_NE(named, nullptr);
        EXPECT_EQ(named->deviceName(), "PDF");
        EXPECT_FALSE(printer.currentKnown());
        EXPECT_FALSE(printer.namesKnown());

        if (answers) {
            system.answer();
            EXPECT_EQ(printer.deviceName(), "Inkjet");
            EXPECT_EQ(printer.savedIndex(), 0);
        } else {
            EXPECT_EQ(printer.device(), named);
            EXPECT_FALSE(printer.namesKnown());
        }
        EXPECT_TRUE(printer.currentKnown());
        EXPECT_EQ(printer.namedUntilChosen(), nullptr);
        if (!answers)
            system.answer();
    }
    HeldAnswer system;
    SystemPrinters printers(chooser, system.queues());
    printers.readNamesAhead({});
    CurrentPrinter saved(printers);
    saved.selectSavedFirst("Laser");
    EXPECT_EQ(saved.namedUntilChosen(), nullptr);
    system.answer();
}

// The program's calls into the print system are one: a first listing that
// has run out of its time makes every other question give up at once,
// whoever asks it (the driver's settings, a queue's copies), until the
// listing has ended.
TEST(SystemPrinters, AFirstListingThatRanOutMakesEveryQuestionGiveUp)
{
    const testsupport::HangWatch watch(std::chrono::seconds(60), "questions behind a listing that ran out");
    NeverAsked chooser;
    HeldAnswer system;
    const PrintSystemCalls calls(std::chrono::milliseconds(50));
    SystemPrinters printers(chooser, system.queues(), calls);
    printers.readNamesAhead({});
    EXPECT_TRUE(calls.answering());
    EXPECT_FALSE(printers.waitForNames());
    EXPECT_FALSE(calls.answering());
    bool asked = false;
    EXPECT_EQ(calls.call<int>([&asked] { return asked = true, 1; }), std::nullopt);
    EXPECT_FALSE(asked);

    system.answer();
    while (!calls.answering())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(calls.call<int>([] { return 1; }), std::optional<int>(1));
}

// The program decides how its waits are spent: a call's wait and the first
// listing's wait are spent in the way set, which is asked again and again
// until the answer comes or the time runs out.
TEST(PrintSystemCalls, AWaitIsSpentAsTheProgramSets)
{
    const testsupport::HangWatch watch(std::chrono::seconds(60), "waits spent as set");
    // Long enough that a loaded machine never runs it out before a look.
    const PrintSystemCalls calls(std::chrono::milliseconds(1000));
    int looks = 0;
    std::atomic<bool> looked = false;
    calls.setWaiting([&looks, &looked](const std::function<bool()> &waitAWhile) {
        while (!waitAWhile()) {
            ++looks;
            looked = true;
        }
    });
    // The answer comes only once the wait has been looked at.
    EXPECT_EQ(calls.call<int>([&looked] {
        while (!looked)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return 7;
    }),
              std::optional<int>(7));
    EXPECT_GT(looks, 0);

    looks = 0;
    NeverAsked chooser;
    HeldAnswer system;
    SystemPrinters printers(chooser, system.queues(), calls);
    printers.readNamesAhead({});
    EXPECT_FALSE(printers.waitForNames());
    EXPECT_GT(looks, 0);

    calls.setWaiting({});
    system.answer();
}

// A print system that told its printers and then stops answering: reading
// them afresh waits the catalogue's time and gives the last names told;
// while that question is still out, the next ones give up at once without
// asking (a queue opened then stands in and fails its print); once it has
// ended, the print system is asked again.
TEST(SystemPrinters, APrintSystemThatStopsAnsweringLeavesTheLastNames)
{
    const testsupport::HangWatch watch(std::chrono::seconds(60),
                                       "the printers of a print system that stopped");
    NeverAsked chooser;
    auto stopped = std::make_shared<std::atomic<bool>>(false);
    auto listings = std::make_shared<std::atomic<int>>(0);
    SystemPrinters::QueueSource source{
        [stopped, listings] {
            const int listing = ++*listings;
            stopped->wait(true);
            return listing == 1 ? QStringList{"Laser"} : QStringList{"Inkjet", "Laser"};
        },
        [stopped] {
            stopped->wait(true);
            return QString("Laser");
        }};
    // Ample for the first listing, which answers at once.
    SystemPrinters printers(chooser, source, std::chrono::milliseconds(1000));
    EXPECT_EQ(printers.printerNames(), (QStringList{"Laser", "PDF"}));
    EXPECT_EQ(printers.defaultPrinterName(), "Laser");

    *stopped = true;
    EXPECT_EQ(printers.printerNames(), (QStringList{"Laser", "PDF"}));
    EXPECT_EQ(printers.defaultPrinterName(), QString());
    EXPECT_EQ(printers.printerNames(), (QStringList{"Laser", "PDF"}));
    std::unique_ptr<PrinterDevice> laser = printers.open("Laser");
    ASSERT_NE(laser, nullptr);
    EXPECT_EQ(laser->deviceName(), "Laser");
    EXPECT_FALSE(laser->printText(" "));
    EXPECT_EQ(laser->lastFailure().detail,
              QString("プリンタ「Laser」に印刷を渡せませんでした。\n印刷システムが応答しません。"));
    EXPECT_EQ(listings->load(), 2);

    *stopped = false;
    stopped->notify_all();
    while (printers.printerNames() != QStringList{"Inkjet", "Laser", "PDF"})
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(printers.defaultPrinterName(), "Laser");
}
