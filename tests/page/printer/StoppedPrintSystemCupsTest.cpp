// A CUPS scheduler of the test's own that tells its queues and then stops
// answering, as one stopped with SIGSTOP or a print server hung half-way
// does: its socket still takes connections, and nothing comes back.
#include "tests/page/editor/WidgetsTestApp.h"

#include "PrintDialogRig.h"
#include "tests/page/CupsTestDoubles.h"
#include "tests/page/CupsTestServer.h"
#include "tests/support/HangWatch.h"

#include "page/printer/PrinterSettingsDialog.h"
#include "tests/page/printer/drivers/PrinterSettingsDialogDriver.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPageSetupDialog>
#include <QPrinterInfo>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <utility>

namespace printing = platform::printing;

using namespace page;

namespace {

const auto *widgetsApp = ::testing::AddGlobalTestEnvironment(new testsupport::WidgetsTestApp);

// How long the print system is given for each question: ample for a
// scheduler that answers, however slow the build.
constexpr std::chrono::milliseconds AnswerWait{3000};

const QString NoAnswerMessage
    = QStringLiteral("印刷できませんでした。\nプリンタ「hf_"
                     "stopping」に印刷を渡せませんでした。\n印刷システムが応答しません。");

class StoppedPrintSystemCupsTest : public testsupport::CupsSuite<StoppedPrintSystemCupsTest>
{
public:
    static void addQueues(testsupport::CupsTestServer &server)
    {
        server.addFileQueue("hf_stopping", server.outputPath("stopping.pdf"));
    }

protected:
    void TearDown() override
    {
        if (server)
            server->resume();
    }

    // Prints one strip of a five-strip sheet; what the user is told, and
    // "<printed>" when it printed.
    static QStringList printSheet(printing::PrinterDevice *device)
    {
        QStringList messages;
        if (testsupport::printFiveStripSheet(device, "1", "1", messages).printed())
            messages << QStringLiteral("<printed>");
        return messages;
    }
};

} // namespace

// The queue was chosen while the scheduler answered. Once it has stopped, a
// print waits its bounded time and fails with the reason, and nothing
// reaches the queue even after the scheduler goes on, not even a job;
// choosing the queue anew, the printer dialog with the queue's copies and
// tray, and its
// driver's settings each wait no longer either: they share the one wait,
// and the driver's settings say why they do not show.
TEST_F(StoppedPrintSystemCupsTest, APrintAndThePrinterDialogWaitNoLonger)
{
    const testsupport::HangWatch watch(std::chrono::seconds(60), "a print with the scheduler stopped");
    const printing::PrintSystemCalls calls(AnswerWait);
    printing::SystemPrinters printers(chooser, calls);
    printing::CurrentPrinter current(printers);
    ASSERT_TRUE(current.select("hf_stopping"));
    server->pause();

    EXPECT_EQ(printSheet(current.device()), QStringList{NoAnswerMessage});
    // Chosen anew, the queue the scheduler does not open stands in, and
    // its print is told the same.
    EXPECT_TRUE(current.select("hf_stopping"));
    EXPECT_EQ(printSheet(current.device()), QStringList{NoAnswerMessage});

    testsupport::PrintDialogRig rig;
    current.setPaperChoices(rig.papers.get());
    rig.windows.reset();
    page::definePrinterDialog(rig.windows,
                              {.state = rig.state,
                               .printer = current,
                               .papers = *rig.papers,
                               .main = rig.main,
                               .messages = rig.messages,
                               .driverSettings = [calls](const printing::PrinterDevice &device, QWidget *owner) {
                                   return printing::runPageSetup(device, owner, calls);
                               }});
    auto *window = rig.windows.touch<PrinterSettingsDialog>();
    ASSERT_NE(window, nullptr);
    testsupport::PrinterSettingsDialogDriver dialog(window);
    EXPECT_EQ(dialog.printerBox()->currentText(), QStringLiteral("hf_stopping"));
    dialog.propertiesButton()->click();
    EXPECT_EQ(dialog.propertiesNote()->text(), QStringLiteral("表示できません。"));
    ASSERT_EQ(rig.messages.asked().size(), 1);
    EXPECT_EQ(rig.messages.asked().first().text,
              QStringLiteral("プリンタ「hf_stopping」のプロパティを表示できません。\n印刷システムが応答しません。"));
    EXPECT_EQ(printSheet(current.device()), QStringList{NoAnswerMessage});

    // The questions left waiting end once the scheduler goes on; the job
    // given up on is not printed late.
    server->resume();
    QThread::msleep(2000);
    EXPECT_EQ(server->completedJobCount("hf_stopping"), 0);
    EXPECT_EQ(server->jobs("hf_stopping"), QStringList());
    EXPECT_FALSE(QFile::exists(server->outputPath("stopping.pdf")));

    // Asked again, the queue answers and prints.
    ASSERT_TRUE(current.select("hf_stopping"));
    EXPECT_EQ(printSheet(current.device()), QStringList{QStringLiteral("<printed>")});
    while (server->completedJobCount("hf_stopping") == 0)
        QThread::msleep(100);
    EXPECT_TRUE(QFile::exists(server->outputPath("stopping.pdf")));
}

namespace {

// A scheduler that stops while the printer's driver settings open: once it
// has told the program the queue and its papers, before the toolkit's
// dialog asks it for them itself; then it stays stopped.
class StoppingUnderThePageSetupCupsTest : public testsupport::CupsSuite<StoppingUnderThePageSetupCupsTest>
{
public:
    static void addQueues(testsupport::CupsTestServer &server)
    {
        server.addFileQueue("hf_b5", server.outputPath("b5.pdf"));
    }
};

// The page-setup dialog of the toolkit on screen: the papers it offers,
// the one it shows first.
QList<QPageSize> offeredPapers(const QPageSetupDialog &dialog)
{
    QList<QPageSize> offered;
    for (const QComboBox *box : dialog.findChildren<QComboBox *>()) {
        if (box->currentData().value<QPageSize>().isValid())
            offered << box->currentData().value<QPageSize>();
        for (int i = 0; i < box->count(); ++i) {
            const QPageSize size = box->itemData(i).value<QPageSize>();
            if (size.isValid())
                offered << size;
        }
    }
    return offered;
}

} // namespace

// ﾌﾟﾛﾊﾟﾃｨ on a B5 printer: while the scheduler answers, the toolkit's
// dialog shows the printer's papers, B5 first. Clicked again and again from
// the moment the scheduler stops, each click says why the driver's settings
// do not show, and no dialog offers a paper the printer does not have (the
// toolkit's own papers, headed by Letter, when its own question found no
// printer).
TEST_F(StoppingUnderThePageSetupCupsTest, ThePropertiesSayWhyEveryTimeAndOfferNoOtherPaper)
{
    const testsupport::HangWatch watch(std::chrono::seconds(60), "the driver settings with the scheduler stopping");
    const printing::PrintSystemCalls calls(AnswerWait);
    printing::SystemPrinters printers(chooser, calls);
    printing::CurrentPrinter current(printers);
    testsupport::PrintDialogRig rig;
    rig.papers->choose("hf_b5", 13);
    current.setPaperChoices(rig.papers.get());
    ASSERT_TRUE(current.select("hf_b5"));
    ASSERT_EQ(current.device()->paperSize(), 13);
    const QList<QPageSize> printerPapers = QPrinterInfo::printerInfo("hf_b5").supportedPageSizes();
    ASSERT_FALSE(printerPapers.isEmpty());
    rig.windows.reset();
    page::definePrinterDialog(rig.windows,
                              {.state = rig.state,
                               .printer = current,
                               .papers = *rig.papers,
                               .main = rig.main,
                               .messages = rig.messages,
                               .driverSettings = [calls](const printing::PrinterDevice &device, QWidget *owner) {
                                   return printing::runPageSetup(device, owner, calls);
                               }});
    auto *window = rig.windows.touch<PrinterSettingsDialog>();
    ASSERT_NE(window, nullptr);
    testsupport::PrinterSettingsDialogDriver dialog(window);

    // The scheduler stops once the program's own question is answered.
    bool stopOnAnswer = false;
    calls.setWaiting([&](const std::function<bool()> &waitAWhile) {
        while (!waitAWhile()) {
        }
        if (std::exchange(stopOnAnswer, false))
            server->stop();
    });
    QStringList shown;
    QPageSize firstShown;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto *pageSetup = qobject_cast<QPageSetupDialog *>(QApplication::activeModalWidget());
        if (!pageSetup)
            return;
        const QList<QPageSize> offered = offeredPapers(*pageSetup);
        if (!offered.isEmpty())
            firstShown = offered.first();
        for (const QPageSize &size : offered) {
            if (std::none_of(printerPapers.begin(), printerPapers.end(),
                             [&size](const QPageSize &paper) { return paper.isEquivalentTo(size); }))
                shown << size.name();
        }
        if (shown.isEmpty())
            shown << QStringLiteral("<a dialog>");
        pageSetup->reject();
    });
    look.start(10);
    dialog.propertiesButton()->click();
    EXPECT_EQ(shown, QStringList{QStringLiteral("<a dialog>")});
    EXPECT_TRUE(firstShown.isEquivalentTo(QPageSize(QPageSize::JisB5))) << firstShown.name().toStdString();
    EXPECT_TRUE(rig.messages.asked().isEmpty());
    shown.clear();

    stopOnAnswer = true;
    for (int click = 1; click <= 6; ++click) {
        SCOPED_TRACE(click);
        dialog.propertiesButton()->click();
        EXPECT_TRUE(shown.isEmpty()) << shown.join(u',').toStdString();
        ASSERT_EQ(rig.messages.asked().size(), click);
        EXPECT_EQ(rig.messages.asked().last().text,
                  QStringLiteral("プリンタ「hf_b5」のプロパティを表示できません。\n"
                                 "印刷システムからプリンタの用紙を読み取れませんでした。"));
        EXPECT_EQ(dialog.propertiesNote()->text(), QStringLiteral("表示できません。"));
        shown.clear();
    }
    calls.setWaiting({});
}
