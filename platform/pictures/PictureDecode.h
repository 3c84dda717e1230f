#pragma once

#include "platform/pictures/PictureProtocol.h"

namespace platform::PictureDecode {

// Decodes a picture as the decoder program does, in the process that calls
// it: with Qt's readers, whatever format the bytes are, scaled to at most
// the request's most pixels a side (each side on its own), and only when
// the image the program keeps, in the form it keeps it (a 16-bit image as
// its 8-bit one), fits in the request's budget. What the decode holds on
// its way is bounded by the process's limits (the decoder program's data
// limit); a look at the header (PictureDecodeCost) first skips what
// plainly cannot fit: an image that even in the reader's own format is
// over the budget, or a decode that would hold more than workBytes, the
// most the process could ever hold.
PictureReply decode(const PictureRequest &request, qint64 workBytes);

} // namespace platform::PictureDecode
