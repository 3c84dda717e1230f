#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QList>

namespace testsupport {

// Picture files for the tests and benchmarks of decoding: JPEG as Qt writes
// it, progressive or not; PNG made here, interlaced or not (Qt writes no
// interlaced PNG); and either claiming a size it does not hold.

inline QByteArray jpegOf(const QImage &image, bool progressive)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return jpeg;
}

// The JPEG with its frame header claiming a square of side pixels, the rest
// as it was: small as a file and as data, whatever it claims. Empty when it
// has no baseline or progressive frame header.
inline QByteArray claimingSize(QByteArray jpeg, int side)
{
    for (qsizetype at = 2; at + 9 < jpeg.size(); ++at) {
        const auto marker = static_cast<unsigned char>(jpeg.at(at + 1));
        if (jpeg.at(at) == '\xFF' && (marker == 0xC0 || marker == 0xC2)) {
            for (const qsizetype field : {at + 5, at + 7}) {
                jpeg[field] = char(side >> 8);
                jpeg[field + 1] = char(side & 0xFF);
            }
            return jpeg;
        }
    }
    return {};
}

// A grey progressive JPEG claiming a square of side pixels, followed by
// scans refining its DC coefficients that hold no data: each is a pass
// over every block, and the file stays a few bytes a scan.
inline QByteArray manyScanJpeg(int side, int scans)
{
    QImage grey(16, 16, QImage::Format_Grayscale8);
    grey.fill(0x80);
    QByteArray jpeg = claimingSize(jpegOf(grey, true), side);
    const QByteArray refinement("\xFF\xDA\x00\x08\x01\x01\x00\x00\x00\x10", 10);
    return jpeg.insert(jpeg.lastIndexOf("\xFF\xD9"), refinement.repeated(scans));
}

inline quint32 crc32Of(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

inline QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes;
    for (const int shift : {24, 16, 8, 0})
        bytes += char((value >> shift) & 0xFF);
    return bytes;
}

inline QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    return bigEndian32(quint32(data.size())) + type + data + bigEndian32(crc32Of(type + data));
}

enum class PngPixels { OneBitGrey, Rgba, Rgba16, Palette };

// A square PNG of side pixels, all zero (black, or clear black), interlaced
// (Adam7) or not: small as a file however large.
inline QByteArray blankPng(int side, PngPixels pixels, bool interlaced)
{
    struct Kind
    {
        int bitsPerPixel;
        QByteArray depthAndColour;
    };
    const Kind kind = pixels == PngPixels::Rgba ? Kind{32, QByteArray("\x08\x06", 2)}
        : pixels == PngPixels::Rgba16           ? Kind{64, QByteArray("\x10\x06", 2)}
        : pixels == PngPixels::Palette          ? Kind{8, QByteArray("\x08\x03", 2)}
                                                : Kind{1, QByteArray("\x01\x00", 2)};
    struct Pass
    {
        int x0, y0, dx, dy;
    };
    const QList<Pass> passes = interlaced
        ? QList<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                      {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
        : QList<Pass>{{0, 0, 1, 1}};
    const int bitsPerPixel = kind.bitsPerPixel;
    QByteArray raw;
    for (const Pass &pass : passes) {
        const qint64 width = side > pass.x0 ? (side - pass.x0 + pass.dx - 1) / pass.dx : 0;
        const qint64 height = side > pass.y0 ? (side - pass.y0 + pass.dy - 1) / pass.dy : 0;
        if (width > 0)
            raw += QByteArray(height * (1 + (width * bitsPerPixel + 7) / 8), '\0'); // filter byte, pixels
    }
    const QByteArray header = bigEndian32(quint32(side)) + bigEndian32(quint32(side)) + kind.depthAndColour
        + QByteArray("\x00\x00", 2) + char(interlaced ? 1 : 0);
    const QByteArray palette
        = pixels == PngPixels::Palette ? pngChunk("PLTE", QByteArray(3, '\0')) : QByteArray();
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + palette
        + pngChunk("IDAT", qCompress(raw).mid(4)) + pngChunk("IEND", {});
}

// A GIF of one black pixel on a canvas of side pixels: 43 bytes whatever
// the canvas.
inline QByteArray canvasGif(int side)
{
    QByteArray sideBytes;
    sideBytes += char(side & 0xFF);
    sideBytes += char(side >> 8);
    return "GIF89a" + sideBytes + sideBytes + QByteArray("\x80\x00\x00\x00\x00\x00\xff\xff\xff", 9)
        + QByteArray(",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;", 16);
}

} // namespace testsupport
