// The program's reading of the decoder's replies, in the form it takes
// them: a reply's head bytes over a socket, its pixels in a memory file
// handed over with them, read by the reply reader through the program's
// own reply socket.
//
// Input whose reply starts after three bytes ("HFPR" at 3) is a hostile
// decoder's: the first byte tells how the memory file is sealed, or that
// none is handed over; the next two, little-endian, how many bytes of the
// head come before the file's (8 more than they say, at most the rest).
// Whatever the reader takes must be an image that keeps to what was asked,
// every pixel readable and every index a colour.
//
// Any other input is a picture: the decoder's code decodes it in-process
// and its reply travels as the decoder sends it; the program must take it
// back as the same image. The budget and size are small, so that no
// legitimate decode comes near libFuzzer's memory limit.
#include "platform/pictures/PictureDecode.h"
#include "platform/pictures/PictureProtocol.h"
#include "tests/support/HandedReplies.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

using platform::PictureOutcome;
using platform::PictureReply;
using platform::PictureRequest;
namespace PictureDecode = platform::PictureDecode;
namespace PictureProtocol = platform::PictureProtocol;

namespace {

constexpr qint64 MostBudgetBytes = 4 * 1024 * 1024;
constexpr int MostSide = 512;
const PictureRequest Asked{{}, QSize(MostSide, MostSide), MostBudgetBytes};
// Where the taken pixels' sum goes, so that every one of them is read.
volatile quint32 pixelSum = 0;

void failCheck(const char *what)
{
    std::fprintf(stderr, "Picture reply check failed: %s\n", what);
    std::abort();
}

PictureReply readBack(testsupport::ReplyChannel &channel, PictureProtocol::ReplyReader::State *state)
{
    PictureProtocol::ReplyReader reader(Asked);
    *state = reader.readFrom(channel.programEnd());
    return reader.take();
}

// The control byte: bits 0-1 the seals (none, writing and shrinking, all,
// writing only), bit 2 no file at all.
void hostileReply(QByteArrayView input)
{
    const auto byte = [&input](qsizetype at) { return static_cast<unsigned char>(input[at]); };
    const int control = byte(0);
    const qsizetype headBytes = std::min<qsizetype>((byte(1) | byte(2) << 8) + 8, input.size() - 3);
    const QByteArrayView head = input.sliced(3, headBytes);
    const QByteArrayView pixels = input.sliced(3 + headBytes);
    int file = -1;
    if (!(control & 4)) {
        file = memfd_create("fuzz-reply", MFD_CLOEXEC | MFD_ALLOW_SEALING);
        if (file < 0 || ::write(file, pixels.data(), size_t(pixels.size())) != pixels.size())
            failCheck("no memory file for the pixels");
        constexpr int Seals[] = {0, F_SEAL_WRITE | F_SEAL_SHRINK,
                                 F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL, F_SEAL_WRITE};
        if (Seals[control & 3] && fcntl(file, F_ADD_SEALS, Seals[control & 3]) != 0)
            failCheck("the memory file takes no seals");
    }
    testsupport::ReplyChannel channel;
    if (!channel.isOpen() || !channel.send(head, file))
        failCheck("the reply does not go over the socket");
    PictureProtocol::ReplyReader::State state{};
    const PictureReply taken = readBack(channel, &state);
    if (state != PictureProtocol::ReplyReader::State::Complete || taken.outcome != PictureOutcome::Decoded)
        return;
    const QImage &image = taken.image;
    if (image.isNull() || image.width() > MostSide || image.height() > MostSide
        || image.sizeInBytes() > MostBudgetBytes || image.sizeInBytes() != pixels.size())
        failCheck("a taken image outside what was asked");
    // Every pixel is there to be read, and each index has its colour.
    quint32 sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *line = image.constScanLine(y);
        for (qsizetype x = 0; x < image.bytesPerLine(); ++x)
            sum += line[x];
    }
    if (image.format() == QImage::Format_Indexed8) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.constScanLine(y)[x] >= image.colorCount())
                    failCheck("an index past the colours");
            }
        }
    }
    pixelSum = sum;
}

void decodedPicture(QByteArrayView input)
{
    PictureRequest request = Asked;
    request.data = input.toByteArray();
    const PictureReply reply = PictureDecode::decode(request, MostBudgetBytes);
    if (reply.outcome == PictureOutcome::Decoded && reply.image.isNull())
        failCheck("a decoded reply without its image");
    testsupport::ReplyChannel channel;
    if (!channel.isOpen() || !channel.sendReply(reply))
        failCheck("the reply does not go over the socket");
    PictureProtocol::ReplyReader::State state{};
    const PictureReply taken = readBack(channel, &state);
    if (state != PictureProtocol::ReplyReader::State::Complete)
        failCheck("the program refuses the decoder's reply");
    if (taken.outcome != reply.outcome || taken.image != PictureProtocol::sentImage(reply.image))
        failCheck("the reply reads back different");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char *>(data), qsizetype(size));
    if (input.size() >= 7 && input.sliced(3, 4) == "HFPR")
        hostileReply(input);
    else
        decodedPicture(input);
    return 0;
}
