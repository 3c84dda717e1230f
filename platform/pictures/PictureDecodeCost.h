#pragma once

#include <QByteArray>
#include <QSize>

namespace platform {

// A first look, in the picture decoder, at what decoding a picture would
// hold in memory besides the image it keeps, told from the picture's header
// before any of it is decoded, so that plainly hopeless work is skipped: a
// decode that would hold more than the decoder ever may, or a header that
// claims more than its data could hold. It is not the guard: the decoder's
// data limit is, and it stops what this look misreads (a JPEG frame hidden
// behind stuffed bytes; PNGs of 16-bit, palette or low-bit grey pixels,
// which Qt decodes whole before it scales them, are counted as scaled
// here). What it does read: the JPEG library keeps the coefficients of a
// progressive picture (or of one whose colours come in scans of their own)
// for the whole picture at its own size, a JPEG scaled in the decoder by
// eighths is scaled the rest of the way from a larger image, an interlaced
// PNG is decoded whole before it is scaled, and a GIF is decoded on the
// whole of its canvas (which its reader does not tell), at four bytes a
// pixel.
class PictureDecodeCost
{
public:
    // The bytes held besides the kept image while a picture whose own size
    // is own is decoded at decoded (own when not scaled), each pixel taking
    // pixelBytes. format is what Qt's reader found the data to be ("jpeg",
    // "png", ...); scalable whether its reader decodes scaled. Headers are
    // read only as far as the data goes: a header that cannot be read
    // counts as the dearest picture of its size.
    static double heldBytes(const QByteArray &data, const QByteArray &format, bool scalable, QSize own,
                            QSize decoded, int pixelBytes);
    // Whether a header claims more pixels than the data could carry in any
    // of the formats Qt reads: a GIF's canvas beyond its frames, a JPEG's
    // forged frame header. No encoder packs more than some 8,000 pixels
    // into a byte (deflate's 1032 to 1 at a bit a pixel).
    static bool claimsMoreThanItHolds(const QByteArray &data, const QByteArray &format, QSize own);
    static constexpr double MostPixelsPerByte = 16384;

    PictureDecodeCost() = delete;
};

} // namespace platform
