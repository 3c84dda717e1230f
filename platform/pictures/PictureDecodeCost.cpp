#include "platform/pictures/PictureDecodeCost.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace platform {

namespace {

double pixels(QSize size)
{
    return double(std::max(0, size.width())) * double(std::max(0, size.height()));
}

// ---- JPEG

struct JpegComponent
{
    int horizontal = 1; // sampling factors
    int vertical = 1;
};

struct JpegFrame
{
    int width = 0;
    int height = 0;
    std::vector<JpegComponent> components;
    bool progressive = false;
    int firstScanComponents = 0; // 0: no scan header read
};

int byteAt(const QByteArray &data, qsizetype at)
{
    return static_cast<unsigned char>(data.at(at));
}

int wordAt(const QByteArray &data, qsizetype at)
{
    return byteAt(data, at) << 8 | byteAt(data, at + 1);
}

bool isFrameMarker(int marker)
{
    // SOF0 to SOF15, but DHT (C4), JPG (C8) and DAC (CC) are no frames.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool isProgressiveFrame(int marker)
{
    return marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
}

// The frame header and the first scan's component count, walking the
// marker segments by their lengths (so that a thumbnail inside an APP
// segment is never taken for the picture).
std::optional<JpegFrame> jpegFrame(const QByteArray &data)
{
    if (data.size() < 4 || byteAt(data, 0) != 0xFF || byteAt(data, 1) != 0xD8)
        return std::nullopt;
    std::optional<JpegFrame> frame;
    qsizetype at = 2;
    while (at + 1 < data.size()) {
        if (byteAt(data, at) != 0xFF) {
            ++at; // stray bytes between segments: the decoder looks on too
            continue;
        }
        while (at < data.size() && byteAt(data, at) == 0xFF)
            ++at;
        if (at >= data.size())
            break;
        const int marker = byteAt(data, at++);
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue; // markers without a segment
        if (marker == 0xD9 || at + 2 > data.size())
            break;
        const int length = wordAt(data, at);
        if (length < 2 || at + length > data.size())
            break;
        if (isFrameMarker(marker) && !frame && length >= 8) {
            JpegFrame read;
            read.progressive = isProgressiveFrame(marker);
            read.height = wordAt(data, at + 3);
            read.width = wordAt(data, at + 5);
            const int count = byteAt(data, at + 7);
            for (int i = 0; i < count && 8 + 3 * i + 2 < length; ++i) {
                const int sampling = byteAt(data, at + 8 + 3 * i + 1);
                read.components.push_back(
                    {std::clamp(sampling >> 4, 1, 4), std::clamp(sampling & 0x0F, 1, 4)});
            }
            frame = read;
        } else if (marker == 0xDA) {
            if (frame && length >= 3)
                frame->firstScanComponents = byteAt(data, at + 2);
            break;
        }
        at += length;
    }
    return frame;
}

// The decoder's buffer of every coefficient of the picture: 64 of two
// bytes a block, each component's blocks rounded up to whole units of its
// sampling, as the JPEG library sizes it.
double coefficientBytes(const JpegFrame &frame)
{
    int mostHorizontal = 1;
    int mostVertical = 1;
    for (const JpegComponent &c : frame.components) {
        mostHorizontal = std::max(mostHorizontal, c.horizontal);
        mostVertical = std::max(mostVertical, c.vertical);
    }
    double bytes = 0;
    for (const JpegComponent &c : frame.components) {
        const auto blocks = [](double length, int factor, int most) {
            const double count = std::ceil(length * factor / (most * 8.0));
            return std::ceil(count / factor) * factor;
        };
        bytes += blocks(frame.width, c.horizontal, mostHorizontal)
            * blocks(frame.height, c.vertical, mostVertical) * 64 * 2;
    }
    return bytes;
}

// The size the decoder itself scales a JPEG to: Qt asks it for the
// smallest n/8 of the picture (n from 1 to 8) that is not smaller than the
// size asked for, and scales the rest of the way itself.
QSize jpegDecoderSize(QSize own, QSize decoded)
{
    const double factor
        = std::min(double(own.width()) / decoded.width(), double(own.height()) / decoded.height());
    const int eighths = std::clamp(int(std::ceil(8 / factor)), 1, 8);
    return {int(std::ceil(own.width() * eighths / 8.0)), int(std::ceil(own.height() * eighths / 8.0))};
}

double jpegHeldBytes(const QByteArray &data, QSize own, QSize decoded, int pixelBytes)
{
    const std::optional<JpegFrame> frame = jpegFrame(data);
    double held = 0;
    if (!frame) {
        // Unread, it may be a progressive picture of three full components:
        // a coefficient of two bytes for each of their pixels.
        held += pixels(own) * 3 * 2;
    } else if (frame->progressive
               || (frame->firstScanComponents > 0
                   && frame->firstScanComponents < int(frame->components.size()))) {
        held += coefficientBytes(*frame);
    }
    if (decoded != own) {
        const QSize inDecoder = jpegDecoderSize(own, decoded);
        if (inDecoder != decoded)
            held += pixels(inDecoder) * pixelBytes;
    }
    return held;
}

// ---- PNG

// The interlace byte of the header chunk; unread, it counts as interlaced.
bool pngInterlaced(const QByteArray &data)
{
    static const QByteArray Signature("\x89PNG\r\n\x1a\n", 8);
    if (data.size() < 29 || !data.startsWith(Signature) || data.mid(12, 4) != "IHDR")
        return true;
    return byteAt(data, 28) != 0;
}

// ---- GIF

// The logical screen, on which every frame is decoded; none when the data
// is too short to say.
QSize gifCanvas(const QByteArray &data)
{
    if (data.size() < 10 || !data.startsWith("GIF"))
        return {};
    return {byteAt(data, 6) | byteAt(data, 7) << 8, byteAt(data, 8) | byteAt(data, 9) << 8};
}

} // namespace

bool PictureDecodeCost::claimsMoreThanItHolds(const QByteArray &data, const QByteArray &format, QSize own)
{
    const double claimed = std::max(pixels(own), format == "gif" ? pixels(gifCanvas(data)) : 0.0);
    return claimed > double(data.size()) * MostPixelsPerByte;
}

double PictureDecodeCost::heldBytes(const QByteArray &data, const QByteArray &format, bool scalable,
                                    QSize own, QSize decoded, int pixelBytes)
{
    if (format == "jpeg")
        return jpegHeldBytes(data, own, decoded, pixelBytes);
    if (format == "gif")
        return std::max(pixels(own), pixels(gifCanvas(data))) * 4;
    if (decoded == own)
        return 0;
    if (!scalable || (format == "png" && pngInterlaced(data)))
        return pixels(own) * pixelBytes; // decoded whole, then scaled
    return 0;
}

} // namespace platform
