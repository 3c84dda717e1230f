#pragma once

#include <QByteArray>
#include <QSize>

namespace platform {

// A first look, in the picture decoder, at what decoding a picture would
// hold in memory besides the image it keeps, told from the picture's header
// before any of it is decoded, so that plainly hopeless work is skipped. It
// is not the guard: the decoder's data limit is, and it stops what this
// look misreads (a GIF's canvas, a JPEG frame hidden behind stuffed bytes,
// PNGs of 16-bit, palette or low-bit grey pixels, which Qt decodes whole
// before it scales them, are counted as scaled here). What it does read: the
// JPEG library keeps the coefficients of a progressive picture (or of one
// whose colours come in scans of their own) for the whole picture at its own
// size, a JPEG scaled in the decoder by eighths is scaled the rest of the
// way from a larger image, and an interlaced PNG is decoded whole before it
// is scaled.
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

    PictureDecodeCost() = delete;
};

} // namespace platform
