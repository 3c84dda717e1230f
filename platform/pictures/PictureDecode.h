#pragma once

#include "platform/pictures/PictureProtocol.h"

namespace platform::PictureDecode {

// Decodes a picture as the decoder program does, in the process that calls
// it: with Qt's readers, whatever format the bytes are, scaled to at most
// the request's most pixels a side (each side on its own), and only when
// the image fits in the budget. What the decode holds on its way is bounded
// by the process's limits (the decoder program's are the kernel's); a look
// at the header (PictureDecodeCost) first skips what plainly cannot fit.
PictureReply decode(const PictureRequest &request);

} // namespace platform::PictureDecode
