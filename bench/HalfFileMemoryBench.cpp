// Peak memory of the largest files the boxes accept, opened as the program
// opens them.
//   BM_HeadingFileInEditorHalf/<content>: a heading file opened into the
//     editor's half (loaded, its faces made vertical, the half drawn in its
//     fixed view).
//   BM_CompanyNameFiles/<content>: the two company-name files loaded into
//     the settings dialog's boxes and drawn.
// Each file repeats its piece as often as a box accepts: up to the largest
// file, characters, paragraphs and distinct formats a box takes. Contents:
// "formats" (a format change every two kanji), "text" (Shift-JIS escapes in
// one format), "text-24pt" (祝 as raw Shift-JIS bytes at 24 points), the
// densest runs a file can hold: "kanji-each" (a format change at every
// kanji) and "letters-each" (at every Latin letter), "raised-each" (a
// distinct raise at every Latin letter, a new format each), paragraphs:
// "kanji-paragraphs" (one kanji a paragraph), "letter-paragraphs" and
// "empty-paragraphs"; and "pictures" (two 5600 by 5600 PNG pictures shown
// 25 mm wide) and "budget-pictures" (as many pictures as the decode budget
// takes). Pictures whose decode holds more than the picture it keeps, each
// shown 25 mm wide: "jpeg-progressive-claims-30000" (a progressive JPEG
// whose header claims 30000 by 30000 pixels, in a file of a few hundred
// bytes), "jpeg-progressive-8000" and "jpeg-progressive-20000" (colour
// progressive JPEGs of that many pixels a side), "jpeg-claims-30000" (a
// sequential one claiming 30000), "png-interlaced-5600" (an RGBA Adam7 PNG);
// kinds whose header tells less than their decode takes: "gif-canvas-5700-x4"
// (four 43-byte GIFs of a 5700-pixel canvas, as PNG), "jpeg-decoy-12000" (a
// decoy frame where a header walk looks, a progressive 12000-pixel one where
// the JPEG library does), "png-16bit-rgba-4000", "png-palette-5000",
// "png-16bit-2400-own-size" (shown at its own size), "jpeg-10000-scans" (a
// progressive JPEG of 10,000 scans without data), "jpeg-claims-27000-x256"
// (256 JPEGs each claiming 27000 pixels), "png-inflate-bomb" (image data
// inflating to a gigabyte of zeros); and kinds that do not decode:
// "jpeg-12-bit", "png-1bit-12000";
// and RTF that costs the reader: "nested-groups" (8 MB of nested groups, one
// kanji inside), "long-font-name" (a font name of 4 MB used by 32,000
// runs) and "longest-font-name" (the longest font name a box reads, used by
// as many runs as it holds).
//   BM_HeadingPastedTwice/gif-canvas-5700-x4: that file's RTF pasted twice
//     into the heading half.
//   BM_HeadingFileInEditorWindow/<content>: the same file opened in the
//     editor window through its 表書きﾌｧｲﾙを開く, then the page printed (to
//     a recording printer), as a user does it.
//   file_MB: size of the file(s)
//   peak_MB: resident memory added at the peak
//   peak_per_byte: the same against the file's size
//   open_s, print_s: how long the editor window's open and print took
//   decoder_MB: the picture decoder's peak resident memory (its own process)

#include "BenchFiles.h"
#include "ResidentMemory.h"
#include "tests/page/editor/EditorWindowRig.h"
#include "tests/support/PictureFiles.h"

#include "page/model/NameFiles.h"
#include "page/model/PageHalfBox.h"
#include "platform/base/Cp932.h"
#include "platform/printing/HeapTuning.h"
#include "platform/richtext/RichEdit.h"
#include "platform/richtext/RtfReader.h"
#include "platform/vertical/FontLibrary.h"
#include "platform/vertical/VerticalRichTextBox.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <QAction>
#include <QElapsedTimer>

#include <algorithm>
#include <memory>
#include <string>

using platform::EmbeddedPicture;
using platform::RichEdit;
using platform::VerticalRichTextBox;

namespace {

enum class Content {
    Formats,
    Text,
    Text24pt,
    KanjiEach,
    LettersEach,
    RaisedEach,
    KanjiParagraphs,
    LetterParagraphs,
    EmptyParagraphs,
    Pictures,
    BudgetPictures,
    ProgressiveJpegClaiming30000,
    ProgressiveJpeg8000,
    ProgressiveJpeg20000,
    SequentialJpegClaiming30000,
    InterlacedPng5600,
    GifCanvases,
    JpegDecoy,
    Rgba16Png4000,
    PalettePng5000,
    Png16AtOwnSize2400,
    ManyScanJpeg,
    ClaimingJpegs256,
    InflateBombPng,
    TwelveBitJpeg,
    OneBitPng12000,
    NestedGroups,
    LongFontName,
    LongestFontName
};

platform::FontLibrary &fonts()
{
    static platform::FontLibrary library;
    return library;
}

QByteArray escaped(const QString &text)
{
    return benchsupport::rtfEscaped(text);
}

// One repetition of a file's content and what it adds to the box.
struct Piece
{
    QByteArray rtf;
    qsizetype characters = 0; // a paragraph mark counts two
    qsizetype paragraphs = 0;
    qsizetype newFormats = 0;
};

Piece pieceOf(Content content, qsizetype index)
{
    const QByteArray kanji = escaped(QStringLiteral("御祝"));
    switch (content) {
    case Content::Formats:
        return {"\\b " + kanji + "\\b0 " + kanji + "\n", 4, 0, index == 0 ? 2 : 0};
    case Content::Text:
        return {kanji.repeated(8) + "\n", 16, 0, 0};
    case Content::Text24pt:
        return {platform::Cp932::encode(QStringLiteral("祝")).repeated(32) + "\n", 32, 0, 0};
    case Content::KanjiEach:
        return {"\\b " + escaped(QStringLiteral("御")) + "\\b0 " + escaped(QStringLiteral("祝")) + "\n", 2, 0,
                index == 0 ? 2 : 0};
    case Content::LettersEach:
        return {"\\b a\\b0 b\n", 2, 0, index == 0 ? 2 : 0};
    case Content::RaisedEach:
        return {"\\up" + QByteArray::number(index + 1) + " a", 1, 0, 1};
    case Content::KanjiParagraphs:
        return {escaped(QStringLiteral("祝")) + "\\par\n", 3, 1, 0};
    case Content::LetterParagraphs:
        return {"a\\par\n", 3, 1, 0};
    case Content::EmptyParagraphs:
        return {"\\par\n", 2, 1, 0};
    default:
        break;
    }
    return {};
}

// A square PNG picture of side pixels, shown goalTwips wide and high (at
// its own resolution when 0).
QByteArray picture(int side, int goalTwips)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < image.height(); y += 200)
        std::fill_n(reinterpret_cast<QRgb *>(image.scanLine(y)), image.width(), qRgb(0xC0, 0x40, 0x40));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const QByteArray sidePixels = QByteArray::number(side);
    const QByteArray goal = QByteArray::number(goalTwips);
    return "{\\pict\\pngblip\\picw" + sidePixels + "\\pich" + sidePixels
        + (goalTwips > 0 ? "\\picwgoal" + goal + "\\pichgoal" + goal : QByteArray()) + " " + png.toHex()
        + "}\n";
}

QByteArray pictShownAt(const QByteArray &blip, const QByteArray &bytes, int goalTwips)
{
    const QByteArray goal = QByteArray::number(goalTwips);
    return "{\\pict\\" + blip + "\\picwgoal" + goal + "\\pichgoal" + goal + " " + bytes.toHex() + "}";
}

// A colour picture of side pixels with a red line every 200.
QImage stripedImage(int side)
{
    QImage image(side, side, QImage::Format_RGB888);
    image.fill(Qt::white);
    for (int y = 0; y < image.height(); y += 200) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            line[3 * x] = 0xC0;
            line[3 * x + 1] = line[3 * x + 2] = 0x40;
        }
    }
    return image;
}

// A progressive JPEG claiming side pixels behind a stuffed FF 00 pair, whose
// length, as a walk over the segments reads it, lands on a decoy frame of
// 16 pixels inside an APP1 segment that the JPEG library skips.
QByteArray decoyJpeg(int side)
{
    const QByteArray real = testsupport::claimingSize(testsupport::jpegOf(stripedImage(16), true), side);
    const QByteArray decoy("\xFF\xC0\x00\x0B\x08\x00\x10\x00\x10\x01\x01\x11\x00", 13);
    const QByteArray app1 = QByteArray("\xFF\xE1\x00", 3) + char(2 + decoy.size()) + decoy;
    return real.first(2) + QByteArray("\xFF\x00\x00\x06", 4) + app1 + real.sliced(2);
}

// A PNG of 16 by 16 black pixels whose image data goes on inflating to
// about a gigabyte of zeros after its last line, in a file of 8 MB: one
// deflate block of fixed codes, a zero, then copies of 258 bytes.
QByteArray inflateBombPng(qsizetype fileBytes)
{
    // Bits LSB first: final block, fixed codes (3 bits), the literal 0
    // (00110000), one copy (11000101 then distance code 00000): 24 bits.
    const QByteArray start("\x78\x01\x63\x18\x05", 5);
    // Eight copies of 13 bits each, byte-aligned from here on.
    QByteArray eight(13, '\0');
    for (int copy = 0; copy < 8; ++copy) {
        for (int bit = 0; bit < 13; ++bit) {
            const int value = bit < 8 ? (0xC5 >> (7 - bit)) & 1 : 0;
            const int at = copy * 13 + bit;
            eight[at / 8] = char(eight[at / 8] | (value << (at % 8)));
        }
    }
    const qsizetype chunks = (fileBytes - 200) / 13;
    const quint64 zeros = 1 + 258 * (1 + 8 * quint64(chunks));
    const quint32 adler = quint32(zeros % 65521) << 16 | 1;
    // The end of the block (seven zero bits) and the check.
    const QByteArray deflate = start + eight.repeated(chunks) + '\0' + testsupport::bigEndian32(adler);
    const QByteArray header
        = testsupport::bigEndian32(16) + testsupport::bigEndian32(16) + QByteArray("\x01\x00\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + testsupport::pngChunk("IHDR", header)
        + testsupport::pngChunk("IDAT", deflate) + testsupport::pngChunk("IEND", {});
}

// A JPEG whose frame says 12 bits a sample, which the JPEG library refuses.
QByteArray twelveBitJpeg()
{
    QByteArray jpeg = testsupport::jpegOf(stripedImage(16), false);
    const qsizetype frame = jpeg.indexOf("\xFF\xC0");
    jpeg[frame + 1] = char(0xC1);
    jpeg[frame + 4] = 12;
    return jpeg;
}

// The picture file of a content that is one picture.
QByteArray pictureFileOf(Content content)
{
    using testsupport::blankPng;
    using testsupport::claimingSize;
    using testsupport::jpegOf;
    using testsupport::PngPixels;
    switch (content) {
    case Content::ProgressiveJpegClaiming30000:
        return claimingSize(jpegOf(stripedImage(16), true), 30000);
    case Content::ProgressiveJpeg8000:
        return jpegOf(stripedImage(8000), true);
    case Content::ProgressiveJpeg20000:
        return jpegOf(stripedImage(20000), true);
    case Content::SequentialJpegClaiming30000:
        return claimingSize(jpegOf(stripedImage(16), false), 30000);
    case Content::InterlacedPng5600:
        return blankPng(5600, PngPixels::Rgba, true);
    case Content::JpegDecoy:
        return decoyJpeg(12000);
    case Content::Rgba16Png4000:
        return blankPng(4000, PngPixels::Rgba16, false);
    case Content::PalettePng5000:
        return blankPng(5000, PngPixels::Palette, false);
    case Content::ManyScanJpeg:
        return testsupport::manyScanJpeg(4000, 10000);
    case Content::InflateBombPng:
        return inflateBombPng(RichEdit::LargestFileBytes - 1024);
    case Content::TwelveBitJpeg:
        return twelveBitJpeg();
    case Content::OneBitPng12000:
        return blankPng(12000, PngPixels::OneBitGrey, false);
    default:
        return {};
    }
}

// The file's RTF after its header, for the contents that cost the reader.
QByteArray readerCostBody(Content content, qsizetype room)
{
    if (content == Content::NestedGroups) {
        const qsizetype depth = (room - 2) / 2;
        return QByteArray(depth, '{') + escaped(QStringLiteral("祝")) + QByteArray(depth, '}');
    }
    // A font named in 4 MB, a format change in it at every letter; or
    // named as long as a box reads, at every letter it holds.
    if (content == Content::LongFontName)
        return "{\\fonttbl{\\f1\\fnil\\fcharset0 " + QByteArray(4 * 1024 * 1024, 'M') + ";}}\\f1 "
            + QByteArray("\\b a\\b0 b").repeated(32000);
    return "{\\fonttbl{\\f1\\fnil\\fcharset0 " + QByteArray(platform::RtfLimits::LongestFontName, 'M')
        + ";}}\\f1 " + QByteArray("\\b a\\b0 b").repeated(RichEdit::LargestCharacters / 2);
}

// The largest file of the content that a box accepts, in one paragraph.
QByteArray halfFileBytes(Content content)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg932\\deff0{\\fonttbl{\\f0\\fnil\\fcharset128 "
        + escaped(QStringLiteral("ＭＳ 明朝")) + ";}}\n\\viewkind4\\uc1\\pard\\lang1041\\f0\\fs"
        + (content == Content::Text24pt ? "48 " : "24 ");
    // Two pictures of 125 MB decoded, shown 25 mm wide; and as many
    // pictures as the decode budget takes, shown at their own resolution.
    if (content == Content::Pictures)
        return rtf + picture(5600, 1417).repeated(2) + "}";
    if (content == Content::BudgetPictures)
        return rtf + picture(1700, 0).repeated(EmbeddedPicture::DecodeBudgetBytes / (1700 * 1700 * 4)) + "}";
    // Four GIFs of a 5700-pixel canvas, read as PNG; a 16-bit PNG of 2400
    // pixels shown at its own size; 256 JPEGs each claiming 27000 pixels.
    if (content == Content::GifCanvases)
        return rtf + pictShownAt("pngblip", testsupport::canvasGif(5700), 1417).repeated(4) + "}";
    if (content == Content::Png16AtOwnSize2400)
        return rtf + "{\\pict\\pngblip "
            + testsupport::blankPng(2400, testsupport::PngPixels::Rgba16, false).toHex() + "}}";
    if (content == Content::ClaimingJpegs256)
        return rtf
            + pictShownAt("jpegblip",
                          testsupport::claimingSize(testsupport::jpegOf(stripedImage(16), false), 27000),
                          1417)
                  .repeated(256)
            + "}";
    if (const QByteArray file = pictureFileOf(content); !file.isEmpty()) {
        const QByteArray blip = file.startsWith("\x89PNG") ? "pngblip" : "jpegblip";
        // As raw bytes, so that the largest picture still fits in a file.
        return rtf + "{\\pict\\" + blip + "\\picwgoal1417\\pichgoal1417\\bin"
            + QByteArray::number(file.size()) + " " + file + "}}";
    }
    if (content == Content::NestedGroups || content == Content::LongFontName
        || content == Content::LongestFontName)
        return rtf + readerCostBody(content, RichEdit::LargestFileBytes - 1024 - rtf.size()) + "}";
    qsizetype characters = 0;
    qsizetype paragraphs = 1; // the last mark
    qsizetype formats = 1;
    for (qsizetype index = 0;; ++index) {
        const Piece piece = pieceOf(content, index);
        characters += piece.characters;
        paragraphs += piece.paragraphs;
        formats += piece.newFormats;
        if (rtf.size() + piece.rtf.size() > RichEdit::LargestFileBytes - 1024
            || characters > RichEdit::LargestCharacters || paragraphs > RichEdit::LargestParagraphs
            || formats > RichEdit::LargestFormats)
            break;
        rtf += piece.rtf;
    }
    return rtf + "}";
}

// A box and its view, as the editor and the settings dialog set them up.
struct ShownBox
{
    RichEdit edit;
    VerticalRichTextBox view{edit, fonts()};

    ShownBox(double widthMm, double heightMm, bool fixed)
    {
        page::setVerticalRichText(edit);
        edit.setRightMargin(heightMm);
        view.setViewFixed(fixed);
        view.setWidthMm(widthMm);
        view.setHeightMm(heightMm);
        view.show();
    }

    // Whether the file opened as the program opens it: loaded, or refused
    // as a whole for passing a limit.
    bool open(const QString &path)
    {
        if (const platform::RichTextStatus loaded = edit.loadFile(path); !loaded)
            return loaded.position < 0;
        page::NameFiles::useVerticalFaces(edit);
        view.grab();
        return true;
    }
};

// Runs open once per iteration and reports the peak resident memory it
// added against fileBytes.
template <typename Open>
void measurePeak(benchmark::State &state, qint64 fileBytes, Open open)
{
    double peakPerByte = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const benchsupport::PeakResidentMeter meter;
        state.ResumeTiming();
        {
            const auto opened = open();
            state.PauseTiming();
            if (!opened) {
                state.SkipWithError("a file did not load");
                break;
            }
            peakPerByte = std::max(peakPerByte, meter.addedPerByte(fileBytes));
        }
        state.ResumeTiming();
    }
    state.counters["file_MB"] = double(fileBytes) / (1024 * 1024);
    state.counters["peak_MB"] = peakPerByte * double(fileBytes) / (1024 * 1024);
    state.counters["peak_per_byte"] = peakPerByte;
    state.counters["decoder_MB"] = benchsupport::childPeakResidentKb() / 1024.0;
}

void headingFileInEditorHalf(benchmark::State &state, Content content)
{
    QTemporaryDir dir;
    const QString path = benchsupport::writeFile(dir, QStringLiteral("heading.nd2"), halfFileBytes(content));
    // The heading half of a tanzaku, 38 by 200 mm.
    measurePeak(state, QFileInfo(path).size(), [&] {
        auto half = std::make_unique<ShownBox>(38, 200, true);
        return half->open(path) ? std::move(half) : nullptr;
    });
}

// The editor window as the tests drive it: a composed page shown, its
// dialogs and message boxes answered from a script.
class EditorWindowBench : public testsupport::EditorWindowRig
{
public:
    EditorWindowBench()
    {
        setUp();
        composeEditJob();
        editor()->grab();
    }
    ~EditorWindowBench() override { tearDown(); }

    // Opens the file through 表書きﾌｧｲﾙを開く, the window drawn after it.
    bool openHeadingFile(const QString &file)
    {
        messages->clear();
        dialogs->files << file;
        run(QStringLiteral("mnuOfileOpen"));
        editor()->grab();
        return !messages->asked().isEmpty() || !heading().text().isEmpty();
    }
    bool print()
    {
        run(QStringLiteral("mnuFilePrint"));
        return catalogue->recorder && !catalogue->recorder->documents().empty();
    }
};

void headingFileInEditorWindow(benchmark::State &state, Content content)
{
    QTemporaryDir dir;
    const QString path = benchsupport::writeFile(dir, QStringLiteral("heading.nd2"), halfFileBytes(content));
    const qint64 fileBytes = QFileInfo(path).size();
    double peakPerByte = 0;
    double openSeconds = 0;
    double printSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<EditorWindowBench>();
        const benchsupport::PeakResidentMeter meter;
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        const bool opened = window->openHeadingFile(path);
        openSeconds = clock.restart() / 1000.0;
        const bool printed = opened && window->print();
        printSeconds = clock.elapsed() / 1000.0;
        state.PauseTiming();
        if (!printed) {
            state.SkipWithError("the file did not open or print");
            break;
        }
        peakPerByte = std::max(peakPerByte, meter.addedPerByte(fileBytes));
        window.reset();
        state.ResumeTiming();
    }
    state.counters["file_MB"] = double(fileBytes) / (1024 * 1024);
    state.counters["peak_MB"] = peakPerByte * double(fileBytes) / (1024 * 1024);
    state.counters["peak_per_byte"] = peakPerByte;
    state.counters["open_s"] = openSeconds;
    state.counters["print_s"] = printSeconds;
    state.counters["decoder_MB"] = benchsupport::childPeakResidentKb() / 1024.0;
}

// The heading file's RTF pasted twice into the heading half, as a paste
// from the clipboard does.
void headingPastedTwice(benchmark::State &state, Content content)
{
    const QByteArray bytes = halfFileBytes(content);
    measurePeak(state, 2 * bytes.size(), [&] {
        auto half = std::make_unique<ShownBox>(38, 200, true);
        const bool pasted = half->edit.setSelRTF(bytes) && half->edit.setSelRTF(bytes);
        half->view.grab();
        return pasted ? std::move(half) : nullptr;
    });
}

void companyNameFiles(benchmark::State &state, Content content)
{
    QTemporaryDir dir;
    const QByteArray bytes = halfFileBytes(content);
    const QString celebration = benchsupport::writeFile(dir, QStringLiteral("celebration.nd2"), bytes);
    const QString condolence = benchsupport::writeFile(dir, QStringLiteral("condolence.nd2"), bytes);
    // The settings dialog's two boxes, 15.081 by 53.181 mm, both loaded.
    measurePeak(state, QFileInfo(celebration).size() + QFileInfo(condolence).size(), [&] {
        auto boxes = std::make_unique<std::pair<ShownBox, ShownBox>>(
            std::piecewise_construct, std::forward_as_tuple(15.081, 53.181, false),
            std::forward_as_tuple(15.081, 53.181, false));
        const bool opened = boxes->first.open(celebration) && boxes->second.open(condolence);
        return opened ? std::move(boxes) : nullptr;
    });
}

} // namespace

int main(int argc, char **argv)
{
    platform::keepLargeBuffersOnHeap();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const struct
    {
        const char *name;
        Content content;
    } contents[] = {{"formats", Content::Formats},
                    {"text", Content::Text},
                    {"text-24pt", Content::Text24pt},
                    {"kanji-each", Content::KanjiEach},
                    {"letters-each", Content::LettersEach},
                    {"raised-each", Content::RaisedEach},
                    {"kanji-paragraphs", Content::KanjiParagraphs},
                    {"letter-paragraphs", Content::LetterParagraphs},
                    {"empty-paragraphs", Content::EmptyParagraphs},
                    {"pictures", Content::Pictures},
                    {"budget-pictures", Content::BudgetPictures},
                    {"jpeg-progressive-claims-30000", Content::ProgressiveJpegClaiming30000},
                    {"jpeg-progressive-8000", Content::ProgressiveJpeg8000},
                    {"jpeg-progressive-20000", Content::ProgressiveJpeg20000},
                    {"jpeg-claims-30000", Content::SequentialJpegClaiming30000},
                    {"png-interlaced-5600", Content::InterlacedPng5600},
                    {"gif-canvas-5700-x4", Content::GifCanvases},
                    {"jpeg-decoy-12000", Content::JpegDecoy},
                    {"png-16bit-rgba-4000", Content::Rgba16Png4000},
                    {"png-palette-5000", Content::PalettePng5000},
                    {"png-16bit-2400-own-size", Content::Png16AtOwnSize2400},
                    {"jpeg-10000-scans", Content::ManyScanJpeg},
                    {"jpeg-claims-27000-x256", Content::ClaimingJpegs256},
                    {"png-inflate-bomb", Content::InflateBombPng},
                    {"jpeg-12-bit", Content::TwelveBitJpeg},
                    {"png-1bit-12000", Content::OneBitPng12000},
                    {"nested-groups", Content::NestedGroups},
                    {"long-font-name", Content::LongFontName},
                    {"longest-font-name", Content::LongestFontName}};
    const struct
    {
        const char *name;
        void (*measure)(benchmark::State &, Content);
    } openings[] = {{"BM_HeadingFileInEditorHalf", headingFileInEditorHalf},
                    {"BM_CompanyNameFiles", companyNameFiles},
                    {"BM_HeadingFileInEditorWindow", headingFileInEditorWindow}};
    for (const auto &opening : openings) {
        for (const auto &content : contents) {
            benchmark::RegisterBenchmark((std::string(opening.name) + '/' + content.name).c_str(),
                                         opening.measure, content.content)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        }
    }
    benchmark::RegisterBenchmark("BM_HeadingPastedTwice/gif-canvas-5700-x4", headingPastedTwice,
                                 Content::GifCanvases)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
