// Linked into every test and benchmark: they run from folders of their own,
// so the picture decoder they start is the build tree's, named here before
// main() runs. The installed program never names it but by its own folder.
#include "platform/pictures/PictureDecoder.h"

namespace {

const bool named = [] {
    platform::PictureDecoder::setProgramForTests(QString::fromUtf8(HF_PICTURE_DECODER));
    return true;
}();

} // namespace
