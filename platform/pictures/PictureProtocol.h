#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSize>

#include <functional>
#include <optional>

class QIODevice;

namespace platform {

// What the program asks the picture decoder (hoshifudekan-picture-decoder)
// to decode: the picture's bytes, the most pixels a side may have (0: the
// picture's own size) and the bytes its image may hold.
struct PictureRequest
{
    QByteArray data;
    QSize most;
    qint64 budgetBytes = 0;
};

// What became of a picture. Decoded carries the image; the others leave the
// picture a stand-in for that reason.
enum class PictureOutcome {
    Decoded,
    OverBudget,     // the image, or the decode on its way, needs more than the budget
    TooMuchWork,    // the decode takes longer than the time it has
    CannotDecode,   // not a picture Qt reads, or one its reader refuses or crashes on
    DecoderMissing, // the decoder program is not there or does not start
};

struct PictureReply
{
    PictureOutcome outcome = PictureOutcome::CannotDecode;
    QImage image; // only when Decoded
};

// The frames the program and the decoder exchange over the decoder's
// standard input and output, integers little-endian:
//   request: "HFPQ", u32 most width, u32 most height, u64 budget,
//            u32 byte count, the picture's bytes
//   acknowledgement: "HFPA", as soon as the decoder has read a request
//            whole, before its reply
//   reply:   "HFPR", u32 outcome; when decoded, also u32 width, u32 height,
//            u32 QImage format, u32 bytes per line, i32 dots per metre
//            across and down, u32 colour count, the colours (u32 each),
//            u64 pixel byte count
// An image of 16 bits a channel travels as its 8-bit counterpart (what
// drawing and printing make of it anyway), at half the memory. The pixels
// do not follow in the stream: they come in a memory file handed over
// with the head on the decoder's socket, sealed against writing and
// shrinking, which the program maps as the image's memory.
// A reply is untrusted: the program checks every field against what it
// asked before it takes memory for the image.
namespace PictureProtocol {

constexpr qsizetype RequestHeaderBytes = 24;
constexpr char Acknowledgement[] = "HFPA";
constexpr qsizetype AcknowledgementBytes = 4;
// A picture in a file the program opens is far smaller (RichEdit and
// EmbeddedFileLimitBytes keep it to a few megabytes).
constexpr qsizetype MostPictureBytes = 16 * 1024 * 1024;

QByteArray requestFrame(const PictureRequest &request);
// The byte count a request's header announces, or -1 when the header is
// not one.
qsizetype requestDataBytes(QByteArrayView header);
std::optional<PictureRequest> parseRequest(QByteArrayView frame);

// Writes all of bytes to fd, again where a write is cut short or
// interrupted; false when it cannot. Safe in a signal handler.
bool writeAll(int fd, const char *from, qsizetype bytes);

// The head of a reply: everything before the pixels.
QByteArray replyHead(const PictureReply &reply);
// Writes a decoded reply's pixels through write, which answers whether it
// could. A 16-bit image is converted a band of lines at a time as it is
// written, so that the decoder never holds it twice.
bool writePixels(const PictureReply &reply, const std::function<bool(QByteArrayView)> &write);
// The bytes a decoded image takes in the program: its pixels in the
// format they are sent in (what the document's budget counts).
qint64 sentBytes(QSize size, QImage::Format format);
inline qint64 sentBytes(const QImage &image)
{
    return sentBytes(image.size(), image.format());
}
// A memory file holding a decoded reply's pixels, exactly, sealed against
// any change (F_SEAL_SHRINK, GROW, WRITE and SEAL), for the decoder to
// hand over with the head; -1 when the kernel will not make or fill one.
int pixelFile(const PictureReply &reply);
// Writes bytes to a socket, file handed over with the first of them;
// whether all were written. The file stays the caller's.
bool sendWithFile(int socket, QByteArrayView bytes, int file);
// A decoded image ready for its reply: in a format a reply names or
// converts as it writes, its lines packed as QImage packs them.
QImage replyImage(QImage image);
// The image a reply of image carries, as the program reads it.
QImage sentImage(const QImage &image);

// A device replies arrive on whose pixels come apart from the stream, in a
// memory file handed over with the head's bytes.
class HandedPixels
{
public:
    virtual ~HandedPixels() = default;
    // The file handed over with the bytes read so far (-1: none), now the
    // caller's to close.
    virtual int takeHandedFile() = 0;
};

// The image whose pixels a handed memory file holds, mapped read-only and
// private (kernels before 6.7 refuse a shared mapping of a file sealed
// against writing): a null image unless the file is sealed against writing
// and shrinking (what the program checks of the pixels then never changes,
// nor vanishes under it) and holds exactly the pixels, no more (a larger
// file would hold memory the budget does not count). The file is the
// caller's still.
QImage mappedImage(int file, int width, int height, qsizetype bytesPerLine, QImage::Format format);

// Reads one reply from a device as its bytes arrive, checking each field
// against the request before it reads on. A decoded image's pixels are
// taken only from a memory file the device hands over (HandedPixels); a
// device that hands none over has its decoded replies refused.
class ReplyReader
{
public:
    enum class State { Incomplete, Refused, Complete };

    explicit ReplyReader(const PictureRequest &asked);
    // Reads what the device has; Refused as soon as a field is not one the
    // request allows (the rest is then never read).
    State readFrom(QIODevice &device);
    State state() const { return m_state; }
    PictureReply take();

private:
    State refuse();
    bool readHead(QIODevice &device);

    qint64 m_budget;
    QSize m_most;
    State m_state = State::Incomplete;
    QByteArray m_head;
    qsizetype m_headBytes = 8;
    bool m_headRead = false;
    PictureReply m_reply;
};

} // namespace PictureProtocol

} // namespace platform
