// Prints through a real CUPS scheduler started by the test itself.
#include "tests/page/CupsTestServer.h"
#include "tests/page/CupsTestDoubles.h"
#include "tests/platform/printing/GuiTestApp.h"
#include "tests/platform/printing/PdfReadback.h"

#include "page/model/PagePrinter.h"
#include "platform/printing/CurrentPrinter.h"
#include "platform/printing/PrinterCatalogue.h"

#include <QFile>
#include <QList>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <future>

#include <unistd.h>

namespace printing = platform::printing;
using core::StripPlacement;

using namespace page;

using namespace page;

namespace {

const auto *guiApp = ::testing::AddGlobalTestEnvironment(new testsupport::GuiTestApp);

// Prints one strip on A5 through the chosen printer; messages collects what
// the user is told.
PagePrintResult printStrip(printing::CurrentPrinter &current, int copies, QStringList &messages)
{
    testsupport::TextHalves halves;
    PagePrintInput input;
    input.paperWidthMm = 60;
    input.paperHeightMm = 191; // an A5 sheet
    input.boxWidthMm = 60;
    input.copies = copies;
    input.placement = StripPlacement::TrayCentre;
    PagePrinter printer(current.device(), halves, {[&messages](const UserMessage &m) { messages.append(m.text); }, {}});
    return printer.printPage(input);
}

class PageCupsTest : public testsupport::CupsSuite<PageCupsTest>
{
public:
    static void addQueues(testsupport::CupsTestServer &server)
    {
        if (server.addFileQueue("hf_strip", server.outputPath("strip.pdf"))
            && server.addFileQueue("hf_refusing", server.outputPath("refused.pdf"))
            && server.addFileQueue("hf_duplex", server.outputPath("duplex.pdf"))
            && server.setQueueDefault("hf_duplex", "sides-default=two-sided-long-edge")
            && server.setDefaultDestination("hf_strip"))
            server.rejectJobs("hf_refusing");
    }

protected:
    PagePrintResult printOn(const QString &queue, int copies)
    {
        printing::SystemPrinters printers(chooser);
        printing::CurrentPrinter current(printers);
        EXPECT_TRUE(current.select(queue));
        return printStrip(current, copies, messages);
    }

    QStringList messages;
};

} // namespace

TEST_F(PageCupsTest, ListsTheQueuesAndThePdfPrinter)
{
    printing::SystemPrinters printers(chooser);
    EXPECT_EQ(printing::CurrentPrinter(printers).installedPrinters(),
              (QStringList{"hf_duplex", "hf_refusing", "hf_strip", "PDF"}));
}

// The first run (no printer saved) starts on the default destination, not
// on the queue that sorts first.
TEST_F(PageCupsTest, TheFirstRunStartsOnTheDefaultDestination)
{
    printing::SystemPrinters printers(chooser);
    printing::CurrentPrinter current(printers);
    EXPECT_EQ(current.selectSaved(QString()), 2);
    EXPECT_EQ(current.deviceName(), "hf_strip");
}

// Copies are separate sheets even where the queue prints both sides by default.
TEST_F(PageCupsTest, EveryJobIsOneSided)
{
    const PagePrintResult result = printOn("hf_duplex", 2);
    ASSERT_TRUE(result.printed()) << messages.join('\n').toStdString();
    ASSERT_TRUE(server->waitUntilDone("hf_duplex")) << server->log().toStdString();
    EXPECT_EQ(server->newestJobAttribute("hf_duplex", "sides"), "one-sided");
    EXPECT_EQ(testsupport::inspectPdf(server->outputPath("duplex.pdf")).pages, 2);
}

TEST_F(PageCupsTest, TheQueueSpeaksInPaperCodes)
{
    printing::SystemPrinters printers(chooser);
    std::unique_ptr<printing::PrinterDevice> queue = printers.open("hf_strip");
    ASSERT_NE(queue, nullptr);
    QList<int> codes;
    for (const printing::SupportedPaper &paper : queue->supportedPapers())
        codes.append(paper.code);
    for (int code : {9, 11, 13}) // A4, A5, JIS B5
        EXPECT_TRUE(codes.contains(code)) << code;
    EXPECT_GE(queue->maxCopies(), 1000);

    // The driver's printable area of A5 starts 18 points across and 36 down.
    ASSERT_TRUE(queue->setPaperSize(11));
    EXPECT_EQ(queue->physicalOffsetXTwips(), 360);
    EXPECT_EQ(queue->physicalOffsetYTwips(), 720);
    // It has no JIS B4 and takes no size of the user's own: the paper stays.
    EXPECT_FALSE(queue->setPaperSize(12));
    EXPECT_FALSE(queue->setUserPaperSize(5670, 17010));
    EXPECT_EQ(queue->paperSize(), 11);
}

TEST_F(PageCupsTest, ThreeCopiesOfATwoHalfPageArrive)
{
    const PagePrintResult result = printOn("hf_strip", 3);
    ASSERT_TRUE(result.printed()) << messages.join('\n').toStdString();
    ASSERT_TRUE(server->waitUntilDone("hf_strip")) << server->log().toStdString();

    const QString arrived = server->outputPath("strip.pdf");
    const testsupport::PdfFacts facts = testsupport::inspectPdf(arrived);
    ASSERT_TRUE(facts.readable) << server->log().toStdString();
    EXPECT_EQ(facts.pages, 3);
    for (const QSizeF &size : facts.pageSizesMm) {
        EXPECT_NEAR(size.width(), 148, 1);
        EXPECT_NEAR(size.height(), 210, 1);
    }
    const QString firstPage = testsupport::pdfPageText(arrived, 1);
    EXPECT_TRUE(firstPage.contains("御祝")) << firstPage.toStdString();
    EXPECT_TRUE(firstPage.contains("山田太郎")) << firstPage.toStdString();
    // The copies are added to the drawn page in the one job: they read as it does.
    EXPECT_EQ(testsupport::pdfPageText(arrived, 3), firstPage);
}

TEST_F(PageCupsTest, AQueueThatRefusesJobsIsReportedNotCountedAsPrinted)
{
    const PagePrintResult result = printOn("hf_refusing", 2);
    EXPECT_EQ(result.outcome, PagePrintResult::Outcome::Failed);
    EXPECT_EQ(result.pagesPrinted, 0);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("印刷できませんでした。\nプリンタ「hf_refusing」が印刷を受け付けませんでした。\n"
                                          "プリンタが印刷を受け付けない設定になっています。"));
    EXPECT_FALSE(QFile::exists(server->outputPath("refused.pdf")));
}

namespace {

// A queue that goes while the program runs, deleted by its administrator.
class DeletedQueueTest : public testsupport::CupsSuite<DeletedQueueTest>
{
public:
    static void addQueues(testsupport::CupsTestServer &server)
    {
        server.addFileQueue("hf_deleted", server.outputPath("deleted.pdf"));
    }
};

} // namespace

// A queue deleted after it was chosen, before the print is handed to it:
// the print fails, and the user is told why in Japanese, the cause
// included; none of the print system's own (English) words are passed on.
TEST_F(DeletedQueueTest, APrintOnItIsToldInJapanese)
{
    QStringList messages;
    printing::SystemPrinters printers(chooser);
    printing::CurrentPrinter current(printers);
    ASSERT_TRUE(current.select("hf_deleted"));
    ASSERT_TRUE(server->deleteQueue("hf_deleted")) << server->reason().toStdString();

    const PagePrintResult result = printStrip(current, 1, messages);
    EXPECT_EQ(result.outcome, PagePrintResult::Outcome::Failed);
    EXPECT_EQ(result.pagesPrinted, 0);
    ASSERT_EQ(messages.size(), 1);
    const QString cause = messages[0].section(u'\n', 2);
    EXPECT_FALSE(cause.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << messages[0].toStdString();
    EXPECT_EQ(messages[0], QStringLiteral("印刷できませんでした。\nプリンタ「hf_deleted」が印刷を受け付けませんでした。\n"
                                          "印刷システムにこのプリンタがありません。削除されたか、名前が変わった可能性があります。"));
    EXPECT_FALSE(QFile::exists(server->outputPath("deleted.pdf")));
}

namespace {

// A scheduler that stops after the queue was chosen, as when the print
// system goes down while the program runs.
class StoppedSpoolerTest : public testsupport::CupsSuite<StoppedSpoolerTest>
{
public:
    static void addQueues(testsupport::CupsTestServer &server)
    {
        server.addFileQueue("hf_gone", server.outputPath("gone.pdf"));
    }
};

} // namespace

TEST_F(StoppedSpoolerTest, PrintingSaysThePrintSystemCannotBeReached)
{
    printing::SystemPrinters printers(chooser);
    printing::CurrentPrinter current(printers);
    ASSERT_TRUE(current.select("hf_gone"));
    server->stop();

    QStringList messages;
    const PagePrintResult result = printStrip(current, 1, messages);

    EXPECT_EQ(result.outcome, PagePrintResult::Outcome::Failed);
    EXPECT_EQ(result.pagesPrinted, 0);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("印刷システムに接続できません。")) << messages[0].toStdString();
}

// The queues read ahead, on a thread of their own: the first list and
// default are the print system's own, and what is asked later is read afresh
// (the user may change the default while the program runs).
TEST_F(PageCupsTest, QueuesReadAheadAreTheSystemsAndLaterAnswersAreFresh)
{
    printing::SystemPrinters printers(chooser);
    EXPECT_FALSE(printers.namesKnown());
    std::promise<void> told;
    printers.readNamesAhead([&told] { told.set_value(); });
    told.get_future().wait();
    EXPECT_TRUE(printers.namesKnown());
    EXPECT_EQ(printers.defaultPrinterName(), "hf_strip");
    EXPECT_EQ(printers.printerNames(), (QStringList{"hf_duplex", "hf_refusing", "hf_strip", "PDF"}));
    ASSERT_TRUE(server->setDefaultDestination("hf_duplex")) << server->reason().toStdString();
    EXPECT_EQ(printers.defaultPrinterName(), "hf_duplex");
    ASSERT_TRUE(server->setDefaultDestination("hf_strip")) << server->reason().toStdString();
}
