// Feeds arbitrary bytes to the picture decoder's code, in-process: as a
// request frame when they read as one, else as a picture's bytes. Whatever
// it decodes, the program's reply reader must take back as the same image.
// The budget and size are small, so that no legitimate decode comes near
// libFuzzer's memory limit.
#include "platform/pictures/PictureDecode.h"
#include "platform/pictures/PictureProtocol.h"

#include <QBuffer>
#include <QGuiApplication>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using platform::PictureOutcome;
using platform::PictureReply;
using platform::PictureRequest;
namespace PictureDecode = platform::PictureDecode;
namespace PictureProtocol = platform::PictureProtocol;

namespace {

constexpr qint64 MostBudgetBytes = 4 * 1024 * 1024;
constexpr int MostSide = 512;

void failCheck(const char *what)
{
    std::fprintf(stderr, "Picture decoder check failed: %s\n", what);
    std::abort();
}

int capped(int side)
{
    return side > 0 ? std::min(side, MostSide) : MostSide;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char *>(data), qsizetype(size));
    PictureRequest request;
    if (const std::optional<PictureRequest> framed = PictureProtocol::parseRequest(input)) {
        request = *framed;
        request.most = QSize(capped(request.most.width()), capped(request.most.height()));
        request.budgetBytes = std::min(request.budgetBytes, MostBudgetBytes);
    } else {
        request = {input.toByteArray(), QSize(MostSide, MostSide), MostBudgetBytes};
    }
    const PictureReply reply = PictureDecode::decode(request);
    if (reply.outcome == PictureOutcome::Decoded && reply.image.isNull())
        failCheck("a decoded reply without its image");

    QByteArray frame = PictureProtocol::replyFrame(reply);
    QBuffer buffer(&frame);
    buffer.open(QIODevice::ReadOnly);
    PictureProtocol::ReplyReader reader(request);
    if (reader.readFrom(buffer) != PictureProtocol::ReplyReader::State::Complete)
        failCheck("the program refuses the decoder's reply");
    const PictureReply taken = reader.take();
    if (taken.outcome != reply.outcome || taken.image != PictureProtocol::sentImage(reply.image))
        failCheck("the reply reads back different");
    return 0;
}
