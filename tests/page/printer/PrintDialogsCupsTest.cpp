// The sheet printer and the printer dialog on a real CUPS scheduler started
// by the test itself (a temporary folder with the scheduler's socket in it,
// so that runs side by side never meet).
#include "tests/page/editor/WidgetsTestApp.h"

#include "PrintDialogRig.h"
#include "tests/page/CupsTestDoubles.h"
#include "tests/page/CupsTestServer.h"
#include "tests/platform/printing/PdfReadback.h"

#include "page/printer/PrinterSettingsDialog.h"
#include "tests/page/printer/drivers/PrinterSettingsDialogDriver.h"

#include <QApplication>
#include <QComboBox>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace printing = platform::printing;

using namespace page;

using namespace page;

namespace {

// gtest takes ownership of the environment; keeping the result in a namespace-scope variable
// registers it during static initialisation, before any test runs.
const auto *widgetsApp = ::testing::AddGlobalTestEnvironment(new testsupport::WidgetsTestApp);

QString lpoptions(const QString &queue)
{
    // Without lpoptions on the path a fixed marker comes back, so before and after still compare
    // equal while the device-uri check fails.
    const QString program = QStandardPaths::findExecutable(QStringLiteral("lpoptions"));
    if (program.isEmpty())
        return QStringLiteral("<no lpoptions>");
    QProcess run;
    run.start(program, {QStringLiteral("-p"), queue});
    // Waits up to 30 s; on a timeout whatever output has arrived is returned.
    run.waitForFinished(30000);
    return QString::fromLocal8Bit(run.readAllStandardOutput());
}

class PrintDialogsCupsTest : public testsupport::CupsSuite<PrintDialogsCupsTest>
{
public:
    static void addQueues(testsupport::CupsTestServer &server)
    {
        // One file-backed queue whose jobs land in sheet.pdf under the server's output path.
        server.addFileQueue("hf_sheet", server.outputPath("sheet.pdf"));
    }
};

} // namespace

TEST_F(PrintDialogsCupsTest, AFiveStripSheetArrivesAsOneB5LandscapePage)
{
    printing::SystemPrinters printers(chooser);
    printing::CurrentPrinter current(printers);
    ASSERT_TRUE(current.select("hf_sheet"));
    QStringList messages;
    const PagePrintResult result = testsupport::printFiveStripSheet(current.device(), "1", "5", messages);
    ASSERT_TRUE(result.printed()) << messages.join('\n').toStdString();
    // The job must be finished by the scheduler before the file is read; the log goes with a
    // failure.
    ASSERT_TRUE(server->waitUntilDone("hf_sheet")) << server->log().toStdString();

    const QString arrived = server->outputPath("sheet.pdf");
    const testsupport::PdfFacts facts = testsupport::inspectPdf(arrived);
    ASSERT_TRUE(facts.readable) << server->log().toStdString();
    ASSERT_EQ(facts.pages, 1);
    const QSizeF size = facts.pageSizesMm.at(0);
    // Longer and shorter sides are compared, so the check holds whichever way the page box is
    // turned; B5 is 182 × 257 mm, within 1 mm.
    EXPECT_NEAR(std::max(size.width(), size.height()), 257, 1);
    EXPECT_NEAR(std::min(size.width(), size.height()), 182, 1);
    const QString text = testsupport::pdfPageText(arrived, 1);
    EXPECT_EQ(text.count(QStringLiteral("御祝")), 5) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("山田太郎")), 5) << text.toStdString();
}

// The dialog lists the queue's papers with their codes; choosing one makes
// it the program's paper on the queue and writes nothing to the print system.
TEST_F(PrintDialogsCupsTest, ThePaperChoiceStaysWithTheProgram)
{
    testsupport::PrintDialogRig rig;
    printing::SystemPrinters printers(chooser);
    printing::CurrentPrinter current(printers);
    current.setPaperChoices(rig.papers.get());
    ASSERT_TRUE(current.select("hf_sheet"));
    // The rig's dialog was defined on its recording printers; it is dropped and defined again on
    // the system printer so the dialog lists the CUPS queue.
    rig.windows.reset();
    page::definePrinterDialog(rig.windows, {rig.state, current, *rig.papers, rig.main, rig.messages});
    auto *window = rig.windows.touch<PrinterSettingsDialog>();
    ASSERT_NE(window, nullptr);
    testsupport::PrinterSettingsDialogDriver dialog(window);

    int b5 = -1;
    // Finds the entry whose code is 13; the paper box is indexed in step with the code box, as the
    // count check below requires.
    for (int i = 0; i < dialog.paperCodeBox()->count(); ++i) {
        if (dialog.paperCodeBox()->itemData(i).toInt() == 13)
            b5 = i;
    }
    ASSERT_GE(b5, 0);
    EXPECT_EQ(dialog.paperCodeBox()->itemText(b5), QStringLiteral("B5"));
    EXPECT_EQ(dialog.paperBox()->count(), dialog.paperCodeBox()->count());
    EXPECT_FALSE(dialog.paperBox()->itemText(b5).isEmpty());

    // The queue's options before the choice, to show afterwards that nothing was written to the
    // print system.
    const QString before = lpoptions("hf_sheet");
    EXPECT_TRUE(before.contains("device-uri")) << before.toStdString();
    dialog.paperBox()->setCurrentIndex(b5);
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's pick, so the
    // test emits it.
    emit dialog.paperBox()->activated(b5);
    EXPECT_EQ(current.device()->paperSize(), 13);
    EXPECT_EQ(dialog.paperBox()->currentText(), QStringLiteral("B5、182 x 257 mm"));
    EXPECT_EQ(rig.papers->paperFor("hf_sheet"), std::optional<int>(13));
    EXPECT_EQ(lpoptions("hf_sheet"), before);
}
