#include "GuiTestApp.h"
#include "PdfReadback.h"

#include "platform/base/ProgramFolders.h"
#include "platform/printing/PaperSizes.h"
#include "platform/printing/PdfFileDevice.h"
#include "platform/printing/SaveFileChooser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace printing;

namespace {

const auto *guiApp = ::testing::AddGlobalTestEnvironment(new hf_test::GuiTestApp);

// Answers the save dialog with a fixed path, or cancels when it has none.
class ScriptedChooser : public SaveFileChooser
{
public:
    std::optional<QString> answer;
    int asked = 0;
    QString startFolder;
    QString suggestedName;

    std::optional<QString> chooseSaveFile(const QString &folder, const QString &name) override
    {
        ++asked;
        startFolder = folder;
        suggestedName = name;
        return answer;
    }
};

void drawMark(QPainter &painter, const BandTarget &target)
{
    painter.fillRect(QRectF(target.rect.topLeft(), QSizeF(target.dpiX / 4, target.dpiY / 4)), Qt::black);
}

// Draws one page as the page printer does: a text line, then two bands.
bool drawPage(PrinterDevice &printer)
{
    const TwipsRect page{0, 0, int(printer.printableWidthTwips()), int(printer.printableHeightTwips())};
    return printer.printText(" ") && printer.drawBand({0, 0, 2000, 2000}, page, drawMark)
        && printer.drawBand({0, 3000, 2000, 5000}, page, drawMark);
}

class PdfPrinterTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    ScriptedChooser chooser;
    PdfFileDevice pdf{chooser, dir.filePath("Documents")};

    QString path(const QString &name) const { return dir.filePath(name); }
};

} // namespace

TEST_F(PdfPrinterTest, AsksWhereToSaveWhenTheDocumentStarts)
{
    chooser.answer = path("out.pdf");
    pdf.setPaperSize(PaperCode::A5);
    EXPECT_EQ(chooser.asked, 0);
    for (int copy = 0; copy < 3; ++copy) {
        ASSERT_TRUE(drawPage(pdf));
        pdf.newPage();
    }
    ASSERT_TRUE(pdf.endDoc()) << pdf.lastFailure().detail.toStdString();
    EXPECT_EQ(chooser.asked, 1);
    // The documents folder did not exist: it is made for the proposal.
    EXPECT_EQ(chooser.startFolder, path("Documents"));
    EXPECT_TRUE(QFileInfo(path("Documents")).isDir());
    EXPECT_EQ(chooser.suggestedName, "Hoshifude Brushworks.pdf");
    EXPECT_EQ(pdf.lastFile(), path("out.pdf"));

    const hf_test::PdfFacts facts = hf_test::inspectPdf(path("out.pdf"));
    ASSERT_TRUE(facts.readable);
    EXPECT_EQ(facts.pages, 3); // the page ended after the last copy adds none
    for (const QSizeF &size : facts.pageSizesMm) {
        EXPECT_NEAR(size.width(), 148, 0.5);
        EXPECT_NEAR(size.height(), 210, 0.5);
    }
}

// The next document proposes the folder chosen last (another device of the
// same run too), named after the job; a folder gone since is not proposed.
TEST_F(PdfPrinterTest, ProposesTheLastFolderAndTheJobsName)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("chosen"));
    chooser.answer = path("chosen/a.pdf");
    ASSERT_TRUE(drawPage(pdf));
    ASSERT_TRUE(pdf.endDoc());

    PdfFileDevice again{chooser, path("Documents")};
    again.setDocumentName(QStringLiteral("御祝 山田/太郎"));
    chooser.answer = path("chosen/b.pdf");
    ASSERT_TRUE(drawPage(again));
    ASSERT_TRUE(again.endDoc());
    EXPECT_EQ(chooser.startFolder, path("chosen"));
    EXPECT_EQ(chooser.suggestedName, QStringLiteral("御祝 山田_太郎.pdf"));

    ASSERT_TRUE(QDir(path("chosen")).removeRecursively());
    chooser.answer = path("c.pdf");
    ASSERT_TRUE(drawPage(again));
    ASSERT_TRUE(again.endDoc());
    EXPECT_EQ(chooser.startFolder, path("Documents"));
}

TEST(PdfProposal, FileNamesAndFolders)
{
    EXPECT_EQ(proposedFileName(QStringLiteral("御霊前\\..\\x")), QStringLiteral("御霊前_.._x.pdf"));
    EXPECT_EQ(proposedFileName(QStringLiteral("..")), QStringLiteral("Hoshifude Brushworks.pdf"));
    EXPECT_EQ(proposedFileName(QStringLiteral(" \t")), QStringLiteral("Hoshifude Brushworks.pdf"));

    // A documents folder that cannot be made (a file stands in its way)
    // leaves the home folder.
    QTemporaryDir home;
    QFile blocker(home.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    EXPECT_EQ(userDocumentsFolder(home.filePath("file/Documents"), home.path()), home.path());
}

TEST_F(PdfPrinterTest, CancellingTheDialogCancelsThePrint)
{
    ASSERT_FALSE(pdf.printText(" "));
    EXPECT_EQ(pdf.lastFailure().kind, PrintFailure::Kind::Cancelled);
    EXPECT_FALSE(pdf.hasOpenDocument());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()); // no file written
}

TEST_F(PdfPrinterTest, ADocumentWithNothingDrawnWritesNothing)
{
    chooser.answer = path("never.pdf");
    pdf.newPage();
    EXPECT_TRUE(pdf.endDoc());
    EXPECT_EQ(chooser.asked, 0);
    EXPECT_FALSE(QFile::exists(path("never.pdf")));
}

TEST_F(PdfPrinterTest, AFileThatCannotBeWrittenFailsThePrint)
{
    chooser.answer = path("missing-folder/out.pdf");
    ASSERT_FALSE(drawPage(pdf));
    EXPECT_EQ(pdf.lastFailure().kind, PrintFailure::Kind::OutputNotWritable);
    EXPECT_TRUE(pdf.lastFailure().detail.contains(path("missing-folder/out.pdf")));
    EXPECT_FALSE(pdf.hasOpenDocument());
}

TEST_F(PdfPrinterTest, AnAbortedPrintLeavesTheChosenFileAsItWas)
{
    chooser.answer = path("kept.pdf");
    {
        QFile old(path("kept.pdf"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    ASSERT_TRUE(drawPage(pdf));
    pdf.abortDoc();
    QFile kept(path("kept.pdf"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "old contents");
}

TEST_F(PdfPrinterTest, PaperChangedBetweenPagesTakesEffectOnTheNextPage)
{
    chooser.answer = path("mixed.pdf");
    pdf.setPaperSize(PaperCode::A5);
    ASSERT_TRUE(drawPage(pdf));
    pdf.newPage();
    pdf.setPaperSize(PaperCode::B5);
    pdf.setOrientation(Orientation::Landscape);
    ASSERT_TRUE(drawPage(pdf));
    pdf.newPage();
    ASSERT_TRUE(pdf.endDoc());

    const hf_test::PdfFacts facts = hf_test::inspectPdf(path("mixed.pdf"));
    ASSERT_EQ(facts.pageSizesMm.size(), 2u);
    EXPECT_NEAR(facts.pageSizesMm[0].width(), 148, 0.5);
    EXPECT_NEAR(facts.pageSizesMm[0].height(), 210, 0.5);
    EXPECT_NEAR(facts.pageSizesMm[1].width(), 257, 0.5);
    EXPECT_NEAR(facts.pageSizesMm[1].height(), 182, 0.5);
}

TEST_F(PdfPrinterTest, GeometryOfThePage)
{
    // A PDF page is printable to its edges.
    EXPECT_EQ(pdf.printableArea().topLeft(), QPoint(0, 0));
    EXPECT_EQ(pdf.printableArea().size(), pdf.physicalPageSize());
    EXPECT_EQ(pdf.resolution(), QSize(1200, 1200));

    ASSERT_TRUE(pdf.setUserPaperSize(5670, 17010));
    EXPECT_EQ(pdf.paperSize(), PaperCode::User);
    // Qt keeps a page size in whole points, a fifth of a millimetre at most off.
    const double point = 20;
    EXPECT_NEAR(pdf.pageWidthTwips(), 5670, point);
    EXPECT_NEAR(pdf.pageHeightTwips(), 17010, point);
    pdf.setOrientation(Orientation::Landscape);
    EXPECT_NEAR(pdf.pageWidthTwips(), 17010, point);
    EXPECT_EQ(pdf.physicalOffsetXTwips(), 0);

    EXPECT_FALSE(pdf.setPaperSize(0));
    EXPECT_FALSE(pdf.setUserPaperSize(0, 100));
    EXPECT_EQ(pdf.paperSize(), PaperCode::User);
}
