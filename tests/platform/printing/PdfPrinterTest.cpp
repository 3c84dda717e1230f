#include "GuiTestApp.h"
#include "PdfReadback.h"

#include "platform/base/ProgramFolders.h"
#include "platform/printing/PaperSizes.h"
#include "platform/printing/PdfFileDevice.h"
#include "platform/printing/PdfPostPass.h"
#include "platform/printing/SaveFileChooser.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <set>

using namespace platform;

using namespace printing;

namespace {

const auto *guiApp = ::testing::AddGlobalTestEnvironment(new testsupport::GuiTestApp);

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

// Draws one page as the page printer does: a text line, then two bands,
// the second down by secondBandTwips.
bool drawPage(PrinterDevice &printer, int secondBandTwips = 3000)
{
    const TwipsRect page{0, 0, int(printer.printableWidthTwips()), int(printer.printableHeightTwips())};
    return printer.printText(" ") && printer.drawBand({0, 0, 2000, 2000}, page, drawMark)
        && printer.drawBand({0, secondBandTwips, 2000, secondBandTwips + 2000}, page, drawMark);
}

// Each page of a PDF as a small grey image.
std::vector<QImage> renderPages(const QString &path, int pages, const QString &prefix)
{
    testsupport::runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-gray"),
                                                  path, prefix});
    std::vector<QImage> images;
    for (int page = 1; page <= pages; ++page)
        images.emplace_back(QStringLiteral("%1-%2.pgm").arg(prefix).arg(page));
    return images;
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

    const testsupport::PdfFacts facts = testsupport::inspectPdf(path("out.pdf"));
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

// The blank line that opens each page inks nothing, so it brings no font
// into the file.
TEST_F(PdfPrinterTest, TheOpeningBlankLineEmbedsNoFont)
{
    chooser.answer = path("blank.pdf");
    ASSERT_TRUE(drawPage(pdf));
    ASSERT_TRUE(pdf.endDoc()) << pdf.lastFailure().detail.toStdString();
    const QString fonts = testsupport::runTool(QStringLiteral("pdffonts"), {path("blank.pdf")});
    ASSERT_FALSE(fonts.isEmpty());
    EXPECT_EQ(fonts.trimmed().split(u'\n').size(), 2) << fonts.toStdString(); // the column headings only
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

// Qt's PDF is drawn into a temporary file first: when none can be made the
// user is told why in Japanese, not in Qt's English, and nothing is written.
TEST_F(PdfPrinterTest, ATemporaryFileThatCannotBeMadeIsToldInJapanese)
{
    chooser.answer = path("out.pdf");
    // A file where the temporary folder should be: a missing folder would
    // send Qt to the working folder instead, and root writes anywhere.
    QFile notAFolder(path("tmp"));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    const QByteArray tmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(notAFolder.fileName()));
    const bool drawn = drawPage(pdf);
    qputenv("TMPDIR", tmp);
    ASSERT_FALSE(drawn);
    EXPECT_EQ(pdf.lastFailure().kind, PrintFailure::Kind::OutputNotWritable);
    EXPECT_EQ(pdf.lastFailure().detail,
              PrintFailure::NoTemporaryFile + u'\n' + QStringLiteral("保存先のフォルダーがありません。"));
    EXPECT_FALSE(QFile::exists(path("out.pdf")));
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

    const testsupport::PdfFacts facts = testsupport::inspectPdf(path("mixed.pdf"));
    ASSERT_EQ(facts.pageSizesMm.size(), 2u);
    EXPECT_NEAR(facts.pageSizesMm[0].width(), 148, 0.5);
    EXPECT_NEAR(facts.pageSizesMm[0].height(), 210, 0.5);
    EXPECT_NEAR(facts.pageSizesMm[1].width(), 257, 0.5);
    EXPECT_NEAR(facts.pageSizesMm[1].height(), 182, 0.5);
}

// Copies anywhere in a document draw their original's content; the pages
// between them, and the same drawing on another paper, keep their own.
TEST_F(PdfPrinterTest, CopiesDrawTheirOriginalAndOtherPagesKeepTheirOwn)
{
    struct Page
    {
        int paper;
        int secondBandTwips;
    };
    const std::vector<Page> drawn = {
        {PaperCode::A5, 3000}, {PaperCode::A5, 3000}, {PaperCode::A5, 6000},
        {PaperCode::A5, 3000}, {PaperCode::B5, 3000}, {PaperCode::A5, 3000},
    };
    chooser.answer = path("copies.pdf");
    for (const Page &page : drawn) {
        pdf.setPaperSize(page.paper);
        ASSERT_TRUE(drawPage(pdf, page.secondBandTwips));
        pdf.newPage();
    }
    ASSERT_TRUE(pdf.endDoc());

    const testsupport::PdfFacts facts = testsupport::inspectPdf(path("copies.pdf"));
    ASSERT_EQ(facts.pageSizesMm.size(), drawn.size());
    for (size_t i = 0; i < drawn.size(); ++i)
        EXPECT_NEAR(facts.pageSizesMm[i].height(), drawn[i].paper == PaperCode::B5 ? 257 : 210, 0.5) << i;

    QPDF read;
    read.processFile(QFile::encodeName(path("copies.pdf")).constData());
    std::vector<QPDFObjGen> contents;
    for (QPDFPageObjectHelper &page : QPDFPageDocumentHelper(read).getAllPages()) {
        QPDFObjectHandle content = page.getObjectHandle().getKey("/Contents");
        ASSERT_TRUE(content.isStream());
        EXPECT_FALSE(content.getStreamData()->getSize() == 0);
        EXPECT_TRUE(page.getObjectHandle().getKey("/Resources").getKey("/Font").isDictionary());
        contents.push_back(content.getObjGen());
    }
    // Qt starts the first page in a state of its own: the copies share the
    // second page's content.
    EXPECT_EQ(contents[3], contents[1]);
    EXPECT_EQ(contents[5], contents[1]);
    EXPECT_NE(contents[2], contents[1]);

    const std::vector<QImage> pages = renderPages(path("copies.pdf"), int(drawn.size()), path("page"));
    ASSERT_FALSE(pages[0].isNull());
    for (size_t i : {1, 3, 5})
        EXPECT_EQ(pages[i], pages[0]) << "copy " << i + 1;
    EXPECT_NE(pages[2], pages[0]);
}

// A page drawn with a line of text and two bands.
bool drawTextPage(PrinterDevice &printer, const QString &text)
{
    return printer.printText(" ") && printer.printText(text) && drawPage(printer);
}

// Repeated pages are pages of their own on their original's paper, drawing
// its content with its resources: they read and render as the original.
// A paper changed since the page ended is not repeated.
TEST_F(PdfPrinterTest, RepeatedPagesReadAndRenderAsTheirOriginal)
{
    chooser.answer = path("repeated.pdf");
    EXPECT_FALSE(pdf.repeatPage()); // nothing drawn yet
    pdf.setPaperSize(PaperCode::A5);
    ASSERT_TRUE(drawTextPage(pdf, QStringLiteral("Hoshifude")));
    EXPECT_FALSE(pdf.repeatPage()); // the page is still open
    pdf.newPage();
    for (int copy = 2; copy <= 4; ++copy)
        ASSERT_TRUE(pdf.repeatPage()) << copy;
    pdf.setPaperSize(PaperCode::B5);
    EXPECT_FALSE(pdf.repeatPage());
    ASSERT_TRUE(drawTextPage(pdf, QStringLiteral("Brushworks")));
    pdf.newPage();
    ASSERT_TRUE(pdf.repeatPage());
    ASSERT_TRUE(pdf.endDoc()) << pdf.lastFailure().detail.toStdString();

    EXPECT_FALSE(testsupport::runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path("repeated.pdf")})
                     .isEmpty());
    const testsupport::PdfFacts facts = testsupport::inspectPdf(path("repeated.pdf"));
    ASSERT_EQ(facts.pages, 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(facts.pageSizesMm[size_t(i)].height(), i < 4 ? 210 : 257, 0.5) << i;

    QPDF read;
    read.processFile(QFile::encodeName(path("repeated.pdf")).constData());
    std::set<QPDFObjGen> pageObjects;
    std::vector<QPDFObjGen> contents;
    std::vector<QPDFObjGen> resources;
    for (QPDFPageObjectHelper &page : QPDFPageDocumentHelper(read).getAllPages()) {
        pageObjects.insert(page.getObjectHandle().getObjGen());
        contents.push_back(page.getObjectHandle().getKey("/Contents").getObjGen());
        // A copy takes its resources from its page tree node, as a reader does.
        resources.push_back(page.getAttribute("/Resources", false).getObjGen());
    }
    EXPECT_EQ(pageObjects.size(), 6u); // one page object each
    for (size_t i : {1, 2, 3}) {
        EXPECT_EQ(contents[i], contents[0]) << i;
        EXPECT_EQ(resources[i], resources[0]) << i;
    }
    EXPECT_EQ(contents[5], contents[4]);
    EXPECT_NE(contents[4], contents[0]);

    const QString first = testsupport::pdfPageDrawnText(path("repeated.pdf"), 1);
    EXPECT_EQ(first, QStringLiteral("Hoshifude"));
    EXPECT_EQ(testsupport::pdfPageDrawnText(path("repeated.pdf"), 4), first);
    EXPECT_EQ(testsupport::pdfPageDrawnText(path("repeated.pdf"), 6), QStringLiteral("Brushworks"));

    const std::vector<QImage> pages = renderPages(path("repeated.pdf"), 6, path("page"));
    ASSERT_FALSE(pages[0].isNull());
    ASSERT_FALSE(pages[4].isNull());
    for (size_t i : {1, 2, 3})
        EXPECT_EQ(pages[i], pages[0]) << "copy " << i + 1;
    EXPECT_EQ(pages[5], pages[4]);
}

// An embedded font holds only the glyphs used: its names carry a subset tag,
// the same in the font, its descendant and its descriptor, and the same for
// the same subset.
TEST_F(PdfPrinterTest, EmbeddedFontSubsetsAreTagged)
{
    const QRegularExpression tagged(QStringLiteral("^/([A-Z]{6})\\+."));
    std::vector<std::string> tags;
    for (const QString &name : {QStringLiteral("a.pdf"), QStringLiteral("b.pdf")}) {
        chooser.answer = path(name);
        ASSERT_TRUE(drawTextPage(pdf, QStringLiteral("Hoshifude")));
        ASSERT_TRUE(pdf.endDoc()) << pdf.lastFailure().detail.toStdString();

        QPDF read;
        read.processFile(QFile::encodeName(path(name)).constData());
        QPDFObjectHandle fonts = QPDFPageDocumentHelper(read)
                                     .getAllPages()
                                     .at(0)
                                     .getObjectHandle()
                                     .getKey("/Resources")
                                     .getKey("/Font");
        ASSERT_TRUE(fonts.isDictionary());
        ASSERT_FALSE(fonts.getKeys().empty());
        for (auto [key, font] : fonts.getDictAsMap()) {
            QPDFObjectHandle described = font;
            if (font.getKey("/DescendantFonts").isArray())
                described = font.getKey("/DescendantFonts").getArrayItem(0);
            const std::string names[]
                = {font.getKey("/BaseFont").getName(), described.getKey("/BaseFont").getName(),
                   described.getKey("/FontDescriptor").getKey("/FontName").getName()};
            for (const std::string &fontName : names) {
                const QRegularExpressionMatch match = tagged.match(QString::fromStdString(fontName));
                ASSERT_TRUE(match.hasMatch()) << fontName;
                EXPECT_EQ(fontName.substr(0, 8), names[0].substr(0, 8)) << fontName;
            }
            tags.push_back(names[0].substr(0, 8));
        }
    }
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(tags[0], tags[1]);
}

// An annotation belongs to one page: each copy of a page that has one gets
// its own, pointing back at the copy.
TEST(PdfPostPass, CopiesOfAPageGetAnnotationsOfTheirOwn)
{
    QTemporaryDir dir;
    const QString drawn = dir.filePath("drawn.pdf");
    {
        QPDF source;
        source.emptyPDF();
        QPDFObjectHandle page = source.makeIndirectObject(
            QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 200 300] /Resources << >> >>"));
        page.replaceKey("/Contents", source.newStream("0 0 m 10 10 l S"));
        QPDFObjectHandle link = source.makeIndirectObject(
            QPDFObjectHandle::parse("<< /Type /Annot /Subtype /Link /Rect [0 0 10 10] >>"));
        link.replaceKey("/P", page);
        page.replaceKey("/Annots", QPDFObjectHandle::newArray({link}));
        source.addPage(page, false);
        // The writer keeps the name until it writes: it must outlive the writer.
        const QByteArray drawnName = QFile::encodeName(drawn);
        QPDFWriter writer(source, drawnName.constData());
        writer.write();
    }
    QBuffer finished;
    ASSERT_TRUE(finished.open(QIODevice::WriteOnly));
    const PostPassResult result = finishPdf(drawn, {}, {2}, finished);
    ASSERT_TRUE(result.finished) << result.detail.toStdString();

    QPDF read;
    read.processMemoryFile("finished", finished.data().constData(), size_t(finished.data().size()));
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(read).getAllPages();
    ASSERT_EQ(pages.size(), 3u);
    const QPDFObjGen contents = pages[0].getObjectHandle().getKey("/Contents").getObjGen();
    std::set<QPDFObjGen> annotations;
    for (QPDFPageObjectHelper &helper : pages) {
        QPDFObjectHandle page = helper.getObjectHandle();
        EXPECT_EQ(page.getKey("/Contents").getObjGen(), contents);
        QPDFObjectHandle list = page.getKey("/Annots");
        ASSERT_TRUE(list.isArray());
        ASSERT_EQ(list.getArrayNItems(), 1);
        QPDFObjectHandle annotation = list.getArrayItem(0);
        EXPECT_EQ(annotation.getKey("/P").getObjGen(), page.getObjGen());
        annotations.insert(annotation.getObjGen());
    }
    EXPECT_EQ(annotations.size(), 3u);
}

// Qt's file of a long print is read a window at a time: every page arrives.
TEST_F(PdfPrinterTest, ALongPrintKeepsEveryPage)
{
    constexpr int Pages = 300;
    chooser.answer = path("long.pdf");
    for (int page = 0; page < Pages; ++page) {
        ASSERT_TRUE(drawPage(pdf, 3000 + page % 7 * 500));
        pdf.newPage();
    }
    ASSERT_TRUE(pdf.endDoc());

    EXPECT_EQ(testsupport::inspectPdf(path("long.pdf")).pages, Pages);
    QPDF read;
    read.processFile(QFile::encodeName(path("long.pdf")).constData());
    std::set<QPDFObjGen> contents;
    for (QPDFPageObjectHelper &page : QPDFPageDocumentHelper(read).getAllPages())
        contents.insert(page.getObjectHandle().getKey("/Contents").getObjGen());
    EXPECT_EQ(contents.size(), 8u); // the first page and the seven drawings after it
    EXPECT_TRUE(read.getWarnings().empty());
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
