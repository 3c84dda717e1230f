// The page printer drawing a real page of two vertical rich-text halves.
#include "tests/platform/printing/GuiTestApp.h"
#include "tests/platform/printing/PdfReadback.h"
#include "tests/platform/vertical/VerticalTestSupport.h"

#include "core/ProgramState.h"
#include "page/model/PageHalfRenderer.h"
#include "page/model/PageModel.h"
#include "platform/printing/PdfFileDevice.h"
#include "platform/printing/RecordingPrinter.h"
#include "platform/printing/SaveFileChooser.h"
#include "platform/vertical/FontLibrary.h"
#include "platform/vertical/RichTextBlockRenderer.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFJob.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <set>

using platform::FontLibrary;
using platform::RichEdit;
namespace printing = platform::printing;
using core::ProgramState;
using core::StripPlacement;

using namespace page;

using namespace page;
using printing::RecordingPrinter;
using printing::TwipsRect;

namespace {

const auto *guiApp = ::testing::AddGlobalTestEnvironment(new testsupport::GuiTestApp);

constexpr double PixelsPerMm = 10;
constexpr double MmPerInch = 25.4;
constexpr double MmPerPoint = MmPerInch / 72;
// How far the columns' centres stand left of the box's right edge: the
// inscription right of five 4 pt filler columns, the name in the first.
constexpr double HeadingColumnCentre = 5 * 4 * MmPerPoint + 40 * MmPerPoint / 2;
constexpr double NameColumnCentre = 30 * MmPerPoint / 2;

// Where the dark pixels of an image lie, in millimetres.
QRectF inkMm(const QImage &image)
{
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) >= 128)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    return QRectF(left / PixelsPerMm, top / PixelsPerMm, (right + 1 - left) / PixelsPerMm,
                  (bottom + 1 - top) / PixelsPerMm);
}

QImage blankImage(double widthMm, double heightMm)
{
    QImage image(int(widthMm * PixelsPerMm), int(heightMm * PixelsPerMm), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

class AnswersWith : public printing::SaveFileChooser
{
public:
    explicit AnswersWith(QString path) : m_path(std::move(path)) {}
    std::optional<QString> chooseSaveFile(const QString &, const QString &) override { return m_path; }

private:
    QString m_path;
};

// A 60 × 191 mm strip composed as a layout would: filler columns, then the
// inscription in the heading half; the name in the name half.
class PageHalfRendererTest : public ::testing::Test
{
protected:
    ProgramState state;
    PageModel page{state};
    FontLibrary fonts;
    PageHalfRenderer halves{page, fonts};
    QStringList messages;

    void SetUp() override
    {
        page.preparePage({QStringLiteral("短冊（大）　　"), QString(), 60, 191, 60});
        write(page.headingHalf().edit(),
              {{4, QStringLiteral("\r\n\r\n\r\n\r\n\r\n")}, {40, QStringLiteral("御祝\r\n")}});
        write(page.nameHalf().edit(), {{30, QStringLiteral("山田太郎")}});
    }

    static void write(RichEdit &half, std::initializer_list<std::pair<double, QString>> runs)
    {
        for (const auto &[size, text] : runs) {
            half.setSelFontSize(size);
            half.setSelText(text);
        }
    }

    PagePrintResult print(printing::PrinterDevice &printer, int copies)
    {
        PagePrintInput input;
        input.paperWidthMm = 60;
        input.paperHeightMm = 191;
        input.boxWidthMm = 60;
        input.copies = copies;
        input.placement = StripPlacement::GuideRight;
        PagePrinter pagePrinter(&printer, halves, {[this](const UserMessage &m) { messages.append(m.text); }, {}});
        return pagePrinter.printPage(input);
    }
};

} // namespace

TEST_F(PageHalfRendererTest, EachHalfLandsInItsBandOnTheRecordingPrinter)
{
    // At 1440 dots per inch a device pixel is a twip.
    RecordingPrinter::Config config;
    config.dpiX = config.dpiY = 1440;
    config.unprintable = QMargins(100, 120, 100, 120);
    RecordingPrinter printer(config);

    ASSERT_TRUE(print(printer, 1).printed()) << messages.join('\n').toStdString();
    ASSERT_EQ(printer.documents().size(), 1u);
    const RecordingPrinter::Page &sheet = printer.documents()[0].pages.at(0);
    ASSERT_EQ(sheet.bands.size(), 2u);

    // The strip against the right edge of the printable area, both halves
    // 60 mm wide; the name half 95.5 mm (5415 twips) down; less the margins.
    const int left = printer.printableArea().width() - 3402 - 100;
    EXPECT_EQ(sheet.bands[0].rc.left, left);
    EXPECT_EQ(sheet.bands[0].rc.top, -120);
    EXPECT_EQ(sheet.bands[1].rc.left, left);
    EXPECT_EQ(sheet.bands[1].rc.top, 5415 - 120);

    const double mmPerPixel = MmPerInch / 1440;
    QRectF ink[2];
    for (int i = 0; i < 2; ++i) {
        const RecordingPrinter::Band &band = sheet.bands[i];
        EXPECT_FALSE(band.picture.isNull());
        // Replayed at 10 pixels a millimetre, in the printable area's frame.
        QImage image = blankImage(148, 210);
        {
            QPainter painter(&image);
            painter.scale(PixelsPerMm * mmPerPixel, PixelsPerMm * mmPerPixel);
            painter.drawPicture(0, 0, band.picture);
        }
        ink[i] = inkMm(image);
        ASSERT_FALSE(ink[i].isEmpty()) << "half " << i + 1;
        const double boxLeftMm = band.deviceRect.left() * mmPerPixel;
        EXPECT_GE(ink[i].left(), boxLeftMm);
        EXPECT_LE(ink[i].right(), boxLeftMm + 60);
        EXPECT_GE(ink[i].top(), band.deviceRect.top() * mmPerPixel);
        EXPECT_NEAR(ink[i].center().x(), boxLeftMm + 60 - (i == 0 ? HeadingColumnCentre : NameColumnCentre), 0.5);
    }
    // The inscription stands at the head of the heading half, the name
    // below the middle of the paper.
    const double middleMm = 95.5 - 120 * mmPerPixel;
    EXPECT_LT(ink[0].bottom(), middleMm);
    EXPECT_GT(ink[0].height(), 20);
    EXPECT_GT(ink[1].top(), middleMm);
    EXPECT_GT(ink[1].height(), 35);
}

TEST_F(PageHalfRendererTest, PrintsARealPageToPdf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("strip.pdf"));
    AnswersWith chooser(path);
    printing::PdfFileDevice pdf(chooser);

    ASSERT_TRUE(print(pdf, 2).printed()) << messages.join('\n').toStdString();
    const testsupport::PdfFacts facts = testsupport::inspectPdf(path);
    ASSERT_TRUE(facts.readable);
    EXPECT_EQ(facts.pages, 2);

    EXPECT_NEAR(facts.pageSizesMm.at(0).width(), 148, 0.5); // A5 for a 191 mm strip
    EXPECT_NEAR(facts.pageSizesMm.at(0).height(), 210, 0.5);

    // The PDF's page is printable to its edges: the strip lies at 88 mm to
    // the page's right edge.
    const QString prefix = dir.filePath(QStringLiteral("page"));
    testsupport::runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(PixelsPerMm * MmPerInch),
                                                  QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                  QStringLiteral("1"), QStringLiteral("-gray"),
                                                  QStringLiteral("-singlefile"), path, prefix});
    const QImage rendered(prefix + QStringLiteral(".pgm"));
    ASSERT_FALSE(rendered.isNull());
    const QRectF heading = inkMm(rendered.copy(0, 0, rendered.width(), int(95.5 * PixelsPerMm)));
    const int nameTop = int(95.5 * PixelsPerMm);
    const QRectF name = inkMm(rendered.copy(0, nameTop, rendered.width(), rendered.height() - nameTop));
    ASSERT_FALSE(heading.isEmpty());
    ASSERT_FALSE(name.isEmpty());
    for (const QRectF &ink : {heading, name}) {
        EXPECT_GE(ink.left(), 88);
        EXPECT_LE(ink.right(), rendered.width() / PixelsPerMm);
    }
    EXPECT_NEAR(heading.center().x(), 148 - HeadingColumnCentre, 0.5);
    EXPECT_GT(heading.height(), 20); // two 40 pt characters
    EXPECT_NEAR(name.center().x(), 148 - NameColumnCentre, 0.5);
    EXPECT_GT(name.height(), 35);    // four 30 pt characters
}

// Copies are the same page: the file holds its content once, stays valid,
// and gives back the characters typed, vertical forms included.
TEST_F(PageHalfRendererTest, CopiesShareTheirContentAndKeepTheTextTyped)
{
    const QString name = QStringLiteral("「山田」ー太郎、。");
    RichEdit &nameHalf = page.nameHalf().edit();
    nameHalf.setText(QString());
    write(nameHalf, {{24, name}});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copies.pdf"));
    AnswersWith chooser(path);
    printing::PdfFileDevice pdf(chooser);

    ASSERT_TRUE(print(pdf, 3).printed()) << messages.join('\n').toStdString();

    QPDFJob check;
    const QByteArray file = QFile::encodeName(path);
    check.initializeFromArgv(std::vector<const char *>{"qpdf", "--check", file.constData(), nullptr}.data());
    check.setMessagePrefix("check");
    check.run();
    EXPECT_EQ(check.getExitCode(), 0); // no errors, no warnings

    QPDF read;
    read.processFile(file.constData());
    std::set<QPDFObjGen> contents;
    for (QPDFPageObjectHelper &each : QPDFPageDocumentHelper(read).getAllPages())
        contents.insert(each.getObjectHandle().getKey("/Contents").getObjGen());
    EXPECT_EQ(read.getAllPages().size(), 3u);
    EXPECT_EQ(contents.size(), 1u);

    for (int copy = 1; copy <= 3; ++copy)
        EXPECT_EQ(testsupport::pdfPageDrawnText(path, copy), QStringLiteral("御祝") + name) << "copy " << copy;
}

// A character the font lacks (Hangul in the IPA fonts), a control character
// and a bidirectional control print as the font's empty box; the text
// layer gives back nothing for the box and the characters around it as
// typed.
TEST_F(PageHalfRendererTest, AGlyphTheFontLacksCarriesNoWrongText)
{
    const QString name = QStringLiteral("山田") + QChar(0xD55C) + QStringLiteral("太") + QChar(0x0007)
        + QStringLiteral("郎") + QChar(0x202E) + QStringLiteral("様");
    RichEdit &nameHalf = page.nameHalf().edit();
    nameHalf.setText(QString());
    write(nameHalf, {{24, name}});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing.pdf"));
    AnswersWith chooser(path);
    printing::PdfFileDevice pdf(chooser);

    ASSERT_TRUE(print(pdf, 1).printed()) << messages.join('\n').toStdString();

    QString text = testsupport::pdfPageDrawnText(path, 1);
    EXPECT_FALSE(text.contains(QString::fromUtf8("\xF0\xA0\xAE\xB7"))) << text.toStdString(); // 𠮷
    // The bidirectional control was typed and may come back, in the
    // embedding marks the reader wraps it in.
    text.remove(QRegularExpression(QStringLiteral("[\\x{202A}-\\x{202E}]")));
    EXPECT_EQ(text, QStringLiteral("御祝山田太郎様")) << text.toStdString();
}

// A PDF keeps whatever is drawn, on its page or beyond it: of a text far
// longer than its box, the columns that run off the page are left out, and
// the page shows as it does for a text that ends just past its edge,
// wherever the device's origin stands.
TEST(RichTextBlockRenderer, LeavesOutTheColumnsOffThePageOfAPdf)
{
    using platform::LaidOutColumn;
    using platform::RichTextBlockRenderer;
    using testsupport::format;
    using testsupport::formatted;
    FontLibrary fonts;
    RichTextBlockRenderer renderer(fonts);
    QTemporaryDir dir;
    const auto text = [](int columns) {
        return formatted({{QStringLiteral("祝\r\n").repeated(columns), format(12)}});
    };
    // A kanji a column, leftwards from the right edge of a box 30 mm wide
    // that ends at the right edge of a 100 mm page: some 24 columns show.
    const auto print = [&](int columns, double leftMarginMm) {
        const QString path = dir.filePath(QStringLiteral("%1-%2.pdf").arg(columns).arg(leftMarginMm));
        QPdfWriter writer(path);
        writer.setResolution(254); // 10 dots a millimetre
        writer.setPageSize(QPageSize(QSizeF(100, 100), QPageSize::Millimeter));
        writer.setPageMargins(QMarginsF(leftMarginMm, 0, 0, 0), QPageLayout::Millimeter);
        QPainter painter(&writer);
        renderer.renderRichTextBlock(painter, text(columns), 30, 100,
                                     QRectF((70 - leftMarginMm) * 10, 0, 300, 1000));
        painter.end();
        return path;
    };
    const auto shown = [&](const QString &pdf) {
        testsupport::runTool(QStringLiteral("pdftoppm"),
                             {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                              QStringLiteral("-singlefile"), pdf, pdf});
        return QImage(pdf + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    };
    // The columns wholly on the page, from -70 mm across the box.
    qsizetype onPage = 0;
    for (const LaidOutColumn &column : renderer.layoutFor(text(30), 30, 100).columns)
        onPage += column.leftMm() >= -70 ? 1 : 0;
    ASSERT_GE(onPage, 20);
    for (const double leftMarginMm : {0.0, 20.0}) {
        const QString edge = print(30, leftMarginMm);
        const QString longText = print(2000, leftMarginMm);
        EXPECT_LT(QFileInfo(longText).size(), QFileInfo(edge).size() * 1.2) << leftMarginMm;
        const QImage page = shown(edge);
        ASSERT_FALSE(page.isNull());
        EXPECT_EQ(shown(longText), page) << leftMarginMm;
        // Every column on the page is there, the band cutting off all but
        // a few: as text, as the page's text is read back.
        EXPECT_GE(testsupport::pdfPageText(edge, 1).count(u'祝'), onPage) << leftMarginMm;
        EXPECT_EQ(testsupport::pdfPageText(longText, 1), testsupport::pdfPageText(edge, 1)) << leftMarginMm;
    }
}
