// Ordinary pictures of every format Qt reads here, each colour type and
// depth, made here at up to 4000 pixels a side and decoded by the build
// tree's decoder program under the limits it runs with: each gives the
// pixels a plain read with Qt's reader does in the test's own process,
// whether Qt's pool has threads as on a machine of 2 processors or of 64,
// and the decoder says nothing on its error output about any of them.
#include "platform/pictures/PictureDecoder.h"
#include "tests/support/PictureFiles.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <functional>
#include <vector>

#include <jpeglib.h>

using namespace platform;

namespace {

// 25 mm at 600 dpi.
const QSize Shown25mm(591, 591);
constexpr qint64 Budget = 48 * 1024 * 1024;

// A picture's channel of a pixel, 16 bits: bands a few pixels long that
// differ from band to band, channel to channel and in their low bits, and
// repeat for a few lines (so that the files stay small).
quint16 sample(int x, int y, int channel)
{
    const quint32 band = quint32(x / 7) * 73 + quint32(y / 5) * 151 + quint32(channel) * 1009;
    return quint16((band * 2654435761U) >> 16);
}

QByteArray littleEndian(quint32 value, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xFF);
    return out;
}

// ---- PNG of any colour type and depth

struct PngKind
{
    int colourType; // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
    int depth;
    bool interlaced = false;
};

int pngChannels(int colourType)
{
    switch (colourType) {
    case 2:
        return 3;
    case 4:
        return 2;
    case 6:
        return 4;
    default:
        return 1;
    }
}

// The raw lines of one pass of side pixels (filter byte none, pixels packed
// from the high bits).
void appendPngLines(QByteArray &raw, PngKind kind, int side, int x0, int y0, int dx, int dy)
{
    const int channels = pngChannels(kind.colourType);
    for (int y = y0; y < side; y += dy) {
        raw += '\0';
        quint32 bits = 0;
        int held = 0;
        for (int x = x0; x < side; x += dx) {
            for (int c = 0; c < channels; ++c) {
                bits = bits << kind.depth | quint32(sample(x, y, c) >> (16 - kind.depth));
                held += kind.depth;
                while (held >= 8) {
                    raw += char((bits >> (held - 8)) & 0xFF);
                    held -= 8;
                }
            }
        }
        if (held > 0)
            raw += char((bits << (8 - held)) & 0xFF);
    }
}

QByteArray pngOf(PngKind kind, int side)
{
    using testsupport::bigEndian32;
    using testsupport::pngChunk;
    QByteArray raw;
    if (kind.interlaced) {
        const int passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                  {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
        for (const auto &p : passes) {
            if (p[0] < side && p[1] < side)
                appendPngLines(raw, kind, side, p[0], p[1], p[2], p[3]);
        }
    } else {
        appendPngLines(raw, kind, side, 0, 0, 1, 1);
    }
    const QByteArray header = bigEndian32(quint32(side)) + bigEndian32(quint32(side)) + char(kind.depth)
        + char(kind.colourType) + QByteArray(2, '\0') + char(kind.interlaced ? 1 : 0);
    QByteArray palette;
    if (kind.colourType == 3) {
        for (int i = 0; i < 1 << kind.depth; ++i) {
            for (int c = 0; c < 3; ++c)
                palette += char(sample(i * 7, i * 5, c) >> 8);
        }
        palette = pngChunk("PLTE", palette);
    }
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + palette
        + pngChunk("IDAT", qCompress(raw, 6).mid(4)) + pngChunk("IEND", {});
}

// ---- BMP of any depth (bottom-up lines, no compression)

QByteArray bmpOf(int depth, int side)
{
    const int colours = depth <= 8 ? 1 << depth : 0;
    const qint64 lineBytes = (qint64(side) * depth + 31) / 32 * 4;
    const qint64 offset = 14 + 40 + 4 * colours;
    QByteArray bmp = "BM" + littleEndian(quint32(offset + lineBytes * side), 4) + littleEndian(0, 4)
        + littleEndian(quint32(offset), 4);
    bmp += littleEndian(40, 4) + littleEndian(quint32(side), 4) + littleEndian(quint32(side), 4) + littleEndian(1, 2)
        + littleEndian(quint32(depth), 2) + littleEndian(0, 4) + littleEndian(quint32(lineBytes * side), 4)
        + littleEndian(2835, 4) + littleEndian(2835, 4) + littleEndian(quint32(colours), 4) + littleEndian(0, 4);
    // Greys, as a grey picture has them.
    for (int i = 0; i < colours; ++i) {
        const char grey = char(i * 255 / (colours - 1));
        bmp += QByteArray(3, grey) + '\0';
    }
    for (int y = side - 1; y >= 0; --y) {
        QByteArray line;
        quint32 bits = 0;
        int held = 0;
        for (int x = 0; x < side; ++x) {
            if (depth >= 24) {
                for (int c = 0; c < depth / 8; ++c)
                    line += char(sample(x, y, c) >> 8);
                continue;
            }
            bits = bits << depth | quint32(sample(x, y, 0) >> (16 - depth));
            held += depth;
            if (held == 8) {
                line += char(bits & 0xFF);
                held = 0;
                bits = 0;
            }
        }
        if (held > 0)
            line += char((bits << (8 - held)) & 0xFF);
        line.resize(lineBytes, '\0');
        bmp += line;
    }
    return bmp;
}

// ---- GIF of 256 colours: LZW codes of 9 bits, each pixel a code of its
// own and the table cleared before it grows past them

QByteArray gifOf(int side)
{
    QByteArray gif = "GIF89a" + littleEndian(quint32(side), 2) + littleEndian(quint32(side), 2) + char(0xF7)
        + QByteArray(2, '\0');
    for (int i = 0; i < 256; ++i) {
        for (int c = 0; c < 3; ++c)
            gif += char(sample(i * 7, i * 5, c) >> 8);
    }
    gif += ',' + littleEndian(0, 4) + littleEndian(quint32(side), 2) + littleEndian(quint32(side), 2) + '\0';
    gif += char(8);
    constexpr quint32 Clear = 256;
    constexpr quint32 End = 257;
    QByteArray codes;
    quint32 bits = 0;
    int held = 0;
    const auto put = [&](quint32 code) {
        bits |= code << held;
        held += 9;
        while (held >= 8) {
            codes += char(bits & 0xFF);
            bits >>= 8;
            held -= 8;
        }
    };
    qint64 sinceClear = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (sinceClear++ % 100 == 0)
                put(Clear);
            put(sample(x, y, 0) >> 8);
        }
    }
    put(End);
    if (held > 0)
        codes += char(bits & 0xFF);
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        gif += char(block.size()) + block;
    }
    return gif + '\0' + ';';
}

// ---- CMYK JPEG, which Qt does not write

QByteArray cmykJpegOf(int side)
{
    jpeg_compress_struct compress{};
    jpeg_error_mgr errors{};
    compress.err = jpeg_std_error(&errors);
    jpeg_create_compress(&compress);
    unsigned char *out = nullptr;
    unsigned long outBytes = 0;
    jpeg_mem_dest(&compress, &out, &outBytes);
    compress.image_width = JDIMENSION(side);
    compress.image_height = JDIMENSION(side);
    compress.input_components = 4;
    compress.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&compress);
    jpeg_start_compress(&compress, TRUE);
    std::vector<JSAMPLE> line(size_t(side) * 4);
    while (compress.next_scanline < compress.image_height) {
        for (int x = 0; x < side; ++x) {
            for (int c = 0; c < 4; ++c)
                line[size_t(x) * 4 + size_t(c)] = JSAMPLE(sample(x, int(compress.next_scanline), c) >> 8);
        }
        JSAMPROW row = line.data();
        jpeg_write_scanlines(&compress, &row, 1);
    }
    jpeg_finish_compress(&compress);
    const QByteArray jpeg(reinterpret_cast<const char *>(out), qsizetype(outBytes));
    jpeg_destroy_compress(&compress);
    std::free(out);
    return jpeg;
}

// ---- What Qt writes itself

QImage imageOf(int side, QImage::Format format)
{
    QImage image(side, side, QImage::Format_RGBA64);
    for (int y = 0; y < side; ++y) {
        auto *line = reinterpret_cast<QRgba64 *>(image.scanLine(y));
        for (int x = 0; x < side; ++x)
            line[x] = QRgba64::fromRgba64(sample(x, y, 0), sample(x, y, 1), sample(x, y, 2), 0xFFFF);
    }
    if (format == QImage::Format_Indexed8) {
        // Few colours, as a drawing has.
        QList<QRgb> colours;
        for (int i = 0; i < 16; ++i)
            colours.append(qRgb(sample(i, 0, 0) >> 8, sample(i, 0, 1) >> 8, sample(i, 0, 2) >> 8));
        return image.convertToFormat(format, colours, Qt::ThresholdDither);
    }
    return image.convertToFormat(format, Qt::ThresholdDither);
}

QByteArray writtenByQt(const QImage &image, const char *format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    return writer.write(image) ? bytes : QByteArray();
}

// ---- The cases

struct Picture
{
    const char *name;
    std::function<QByteArray()> make;
    QSize most = Shown25mm; // empty: shown at its own size
};

// The sizes: those of pictures once shown as grey boxes at theirs, the
// rest large enough for Qt to scale and convert them on its pool.
const Picture Pictures[] = {
    {"PNG grey 1-bit 1500", [] { return pngOf({0, 1}, 1500); }},
    {"PNG grey 1-bit 4000 at its own size", [] { return pngOf({0, 1}, 4000); }, QSize()},
    {"PNG grey 2-bit 1200", [] { return pngOf({0, 2}, 1200); }},
    {"PNG grey 4-bit 1200", [] { return pngOf({0, 4}, 1200); }},
    {"PNG grey 8-bit 2400", [] { return pngOf({0, 8}, 2400); }},
    {"PNG grey 16-bit 1500", [] { return pngOf({0, 16}, 1500); }},
    {"PNG palette 1-bit 1200", [] { return pngOf({3, 1}, 1200); }},
    {"PNG palette 4-bit 1200", [] { return pngOf({3, 4}, 1200); }},
    {"PNG palette 8-bit 3000", [] { return pngOf({3, 8}, 3000); }},
    {"PNG RGB 8-bit 1500", [] { return pngOf({2, 8}, 1500); }},
    {"PNG RGB 8-bit interlaced 1200", [] { return pngOf({2, 8, true}, 1200); }},
    {"PNG RGB 16-bit 1200", [] { return pngOf({2, 16}, 1200); }},
    {"PNG RGBA 8-bit 1500", [] { return pngOf({6, 8}, 1500); }},
    {"PNG RGBA 16-bit 1200", [] { return pngOf({6, 16}, 1200); }},
    {"PNG grey and alpha 8-bit 1200", [] { return pngOf({4, 8}, 1200); }},
    {"PNG grey and alpha 16-bit 1200", [] { return pngOf({4, 16}, 1200); }},
    {"JPEG baseline 2000", [] { return writtenByQt(imageOf(2000, QImage::Format_RGB32), "jpeg"); }},
    {"JPEG progressive 2000", [] { return writtenByQt(imageOf(2000, QImage::Format_RGB32), "jpeg", true); }},
    {"JPEG grey 2000", [] { return writtenByQt(imageOf(2000, QImage::Format_Grayscale8), "jpeg"); }},
    {"JPEG CMYK 1500", [] { return cmykJpegOf(1500); }},
    {"GIF 1500", [] { return gifOf(1500); }},
    {"BMP 1-bit 1200", [] { return bmpOf(1, 1200); }},
    {"BMP 4-bit 1200", [] { return bmpOf(4, 1200); }},
    {"BMP 8-bit grey 2800", [] { return bmpOf(8, 2800); }},
    {"BMP 24-bit 1200", [] { return bmpOf(24, 1200); }},
    {"BMP 32-bit 1200", [] { return bmpOf(32, 1200); }},
    {"PBM 3400", [] { return writtenByQt(imageOf(3400, QImage::Format_Mono), "pbm"); }},
    {"PGM 1500", [] { return writtenByQt(imageOf(1500, QImage::Format_Grayscale8), "pgm"); }},
    {"PPM 1500", [] { return writtenByQt(imageOf(1500, QImage::Format_RGB32), "ppm"); }},
    {"XPM 2800", [] { return writtenByQt(imageOf(2800, QImage::Format_Indexed8), "xpm"); }},
    {"XBM 1200", [] { return writtenByQt(imageOf(1200, QImage::Format_Mono), "xbm"); }},
    // An icon is 256 pixels a side at most.
    {"ICO 256", [] { return writtenByQt(imageOf(256, QImage::Format_ARGB32), "ico"); }},
};

// What a plain read with Qt's reader gives, in the program's own process:
// scaled by the reader to the size shown, as the decoder asks it, then as
// the program keeps it (a 16-bit image as its 8-bit one).
QImage plainRead(const QByteArray &bytes, QSize most)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize own = reader.size();
    const QSize size = most.isEmpty() ? own : own.boundedTo(most);
    if (size != own)
        reader.setScaledSize(size);
    QImage image = reader.read();
    if (!image.isNull() && image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return PictureProtocol::sentImage(PictureProtocol::replyImage(image));
}

// The build tree's decoder, named before the tests start.
const QString &buildTreeDecoder()
{
    static const QString program = PictureDecoder::program();
    return program;
}

// Runs the decoder through the shell, which sets it up as script says
// ("$0" names the decoder, "$1" on the arguments).
void runDecoderThrough(const QString &script, const QStringList &arguments = {})
{
    PictureDecoder::setProgramForTests(QStringLiteral("/bin/sh"),
                                       QStringList{QStringLiteral("-c"), script, buildTreeDecoder()} + arguments);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void PrintTo(const Picture &picture, std::ostream *out)
{
    *out << picture.name;
}

class OrdinaryPictures : public testing::TestWithParam<Picture>
{
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "platform_ordinary_pictures_test";
        static char *argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QGuiApplication(argc, argv);
    }
    static void TearDownTestSuite() { PictureDecoder::setProgramForTests(buildTreeDecoder()); }
};

TEST_P(OrdinaryPictures, DecodeAsQtReadsThem)
{
    const Picture &picture = GetParam();
    const QByteArray bytes = picture.make();
    ASSERT_FALSE(bytes.isEmpty());
    ASSERT_LE(bytes.size(), PictureProtocol::MostPictureBytes);
    const QImage expected = plainRead(bytes, picture.most);
    ASSERT_FALSE(expected.isNull());

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString errors = dir.filePath(QStringLiteral("decoder errors"));
    for (const int poolThreads : {2, 64}) {
        SCOPED_TRACE(poolThreads);
        // The decoder's error output, kept in a file.
        runDecoderThrough(QStringLiteral("exec \"$0\" --pool-threads \"$1\" 2>>\"$2\""),
                          {QString::number(poolThreads), errors});
        PictureDecoder decoder;
        const PictureReply reply = decoder.decode({bytes, picture.most, Budget});
        ASSERT_EQ(reply.outcome, PictureOutcome::Decoded) << readFile(errors).constData();
        EXPECT_EQ(reply.image.format(), expected.format());
        EXPECT_EQ(reply.image.size(), expected.size());
        EXPECT_TRUE(reply.image == expected);
        EXPECT_EQ(readFile(errors), QByteArray());
    }
}

INSTANTIATE_TEST_SUITE_P(EachKind, OrdinaryPictures, testing::ValuesIn(Pictures),
                         [](const testing::TestParamInfo<Picture> &info) {
                             std::string name;
                             for (const char *c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// A decoder whose pool's threads cannot all start (here each wants a
// stack of 1 GB and the process may map 2 GB) ends at once, without a
// reply: its pictures are told as not decoded rather than waited for until
// the time runs out.
TEST(PictureDecoderThreads, ADecoderWithoutItsThreadsEndsAtOnce)
{
    runDecoderThrough(QStringLiteral("ulimit -s 1048576 && ulimit -v 2097152 && exec \"$0\" --pool-threads 2"));
    PictureDecoder decoder;
    const PictureReply reply = decoder.decode({pngOf({0, 8}, 100), Shown25mm, Budget});
    EXPECT_EQ(reply.outcome, PictureOutcome::CannotDecode);
    PictureDecoder::setProgramForTests(buildTreeDecoder());
}

} // namespace
