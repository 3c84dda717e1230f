#pragma once

#include <QByteArray>
#include <QSize>

namespace platform {

// What decoding a picture holds in memory besides the image it keeps, told
// from the picture's header before any of it is decoded. A scaled read
// does not always hold only its scaled image: the JPEG library keeps the
// coefficients of a progressive picture (or of one whose colours come in
// scans of their own) for the whole picture at its own size, a JPEG scaled
// in the decoder by eighths is scaled the rest of the way from a larger
// image, and an interlaced PNG, like any picture of a kind that cannot be
// decoded scaled, is decoded whole before it is scaled.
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
