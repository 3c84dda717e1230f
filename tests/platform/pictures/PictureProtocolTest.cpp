#include "platform/pictures/PictureProtocol.h"
#include "tests/support/HandedReplies.h"

#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

using namespace platform;
using PictureProtocol::ReplyReader;
using testsupport::ReplyChannel;

namespace {

// Reads what has come over the channel as one reply to asked.
ReplyReader::State readReply(ReplyChannel &channel, const PictureRequest &asked, PictureReply *taken = nullptr)
{
    ReplyReader reader(asked);
    const ReplyReader::State state = reader.readFrom(channel.programEnd());
    if (taken)
        *taken = reader.take();
    return state;
}

// A reply's head and its pixels' file sent as the decoder sends them, read
// as the program reads them.
ReplyReader::State readSent(const QByteArray &head, int file, const PictureRequest &asked,
                            PictureReply *taken = nullptr)
{
    ReplyChannel channel;
    if (!channel.isOpen() || !channel.send(head, file))
        return ReplyReader::State::Incomplete;
    return readReply(channel, asked, taken);
}

ReplyReader::State readSent(const PictureReply &reply, const PictureRequest &asked, PictureReply *taken = nullptr)
{
    return readSent(PictureProtocol::replyHead(reply), PictureProtocol::pixelFile(reply), asked, taken);
}

void put32(QByteArray &frame, qsizetype at, quint32 value)
{
    qToLittleEndian(value, frame.data() + at);
}

// A memory file holding bytes, sealed with seals.
int memoryFile(QByteArrayView bytes, int seals)
{
    const int file = memfd_create("test-picture", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (file < 0 || ::write(file, bytes.data(), size_t(bytes.size())) != bytes.size()
        || (seals && fcntl(file, F_ADD_SEALS, seals) != 0))
        return -1;
    return file;
}

QByteArrayView pixelsOf(const QImage &image)
{
    return {reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()};
}

constexpr int Sealed = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL;

} // namespace

// Every image a decoder hands back arrives as it was, in the formats Qt's
// readers give, colour tables and resolution included; a reply arriving a
// byte at a time is read the same.
TEST(PictureProtocol, ARepliedImageArrivesAsItWas)
{
    QImage indexed(5, 3, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(1, 2, 3), qRgb(200, 100, 50)});
    indexed.fill(1);
    indexed.setPixel(0, 0, 0);
    QImage mono(9, 2, QImage::Format_Mono);
    mono.fill(0);
    mono.setPixel(8, 1, 1);
    QImage deep(3, 3, QImage::Format_RGBA64);
    deep.fill(QColor::fromRgba64(1000, 2000, 3000, 40000));
    QImage rgb(7, 1, QImage::Format_RGB32);
    rgb.fill(qRgb(9, 8, 7));
    rgb.setDotsPerMeterX(23622);
    rgb.setDotsPerMeterY(11811);
    QImage cmyk(2, 2, QImage::Format_RGB30); // a format a reply does not name: sent as ARGB32
    cmyk.fill(Qt::red);

    for (const QImage &image : {indexed, mono, deep, rgb, cmyk}) {
        SCOPED_TRACE(int(image.format()));
        const PictureRequest asked{{}, QSize(16, 16), 1024};
        const PictureReply sent{PictureOutcome::Decoded, PictureProtocol::replyImage(image)};
        PictureReply taken;
        ASSERT_EQ(readSent(sent, asked, &taken), ReplyReader::State::Complete);
        EXPECT_EQ(taken.outcome, PictureOutcome::Decoded);
        EXPECT_EQ(taken.image, PictureProtocol::sentImage(sent.image));
        EXPECT_EQ(taken.image.convertToFormat(QImage::Format_ARGB32),
                  image.convertToFormat(QImage::Format_ARGB32));
        EXPECT_EQ(taken.image.dotsPerMeterX(), image.dotsPerMeterX());
        EXPECT_EQ(taken.image.dotsPerMeterY(), image.dotsPerMeterY());

        // A byte at a time, the file with the first.
        ReplyChannel channel;
        ASSERT_TRUE(channel.isOpen());
        ReplyReader reader(asked);
        const QByteArray head = PictureProtocol::replyHead(sent);
        int file = PictureProtocol::pixelFile(sent);
        for (qsizetype i = 0; i < head.size(); ++i) {
            ASSERT_EQ(reader.state(), ReplyReader::State::Incomplete);
            ASSERT_TRUE(channel.send(QByteArrayView(head).sliced(i, 1), std::exchange(file, -1)));
            reader.readFrom(channel.programEnd());
        }
        ASSERT_EQ(reader.state(), ReplyReader::State::Complete);
        EXPECT_EQ(reader.take().image, PictureProtocol::sentImage(sent.image));
    }

    for (const PictureOutcome outcome :
         {PictureOutcome::OverBudget, PictureOutcome::TooMuchWork, PictureOutcome::CannotDecode}) {
        PictureReply taken;
        ASSERT_EQ(readSent({outcome, {}}, {}, &taken), ReplyReader::State::Complete);
        EXPECT_EQ(taken.outcome, outcome);
    }
}

// An image of 16 bits a channel travels as the 8-bit image it draws and
// prints as, converted band by band as it is written: the program takes
// (and its budget counts) half the memory, and every line arrives.
TEST(PictureProtocol, ADeepImageArrivesAsItsEightBitImage)
{
    const struct
    {
        QImage::Format deep;
        QImage::Format sent;
    } cases[] = {
        {QImage::Format_RGBA64, QImage::Format_ARGB32},
        {QImage::Format_RGBX64, QImage::Format_RGB32},
        {QImage::Format_RGBA64_Premultiplied, QImage::Format_ARGB32_Premultiplied},
        {QImage::Format_Grayscale16, QImage::Format_Grayscale8},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.deep));
        // Tall enough for several bands, each line its own.
        QImage deep(300, 2000, c.deep);
        for (int y = 0; y < deep.height(); ++y) {
            for (int x = 0; x < deep.width(); ++x)
                deep.setPixelColor(x, y, QColor::fromRgba64(quint16(x * 200), quint16(y * 30), 777, quint16(65535 - y)));
        }
        const QImage expected = deep.convertToFormat(c.sent);
        const qint64 sentBytes = expected.sizeInBytes();
        PictureReply taken;
        const PictureReply reply{PictureOutcome::Decoded, PictureProtocol::replyImage(deep)};
        ASSERT_EQ(readSent(reply, {{}, QSize(), sentBytes}, &taken), ReplyReader::State::Complete);
        EXPECT_EQ(taken.image.format(), c.sent);
        EXPECT_EQ(taken.image, expected);
        EXPECT_EQ(PictureProtocol::sentBytes(reply.image), sentBytes);
        EXPECT_EQ(readSent(reply, {{}, QSize(), sentBytes - 1}), ReplyReader::State::Refused);
    }
}

namespace {

// Where in the process's memory an address lies: the line of
// /proc/self/maps for it, empty if none.
QByteArray mappingOf(const void *address)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    const auto at = reinterpret_cast<quintptr>(address);
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QList<QByteArray> range = line.split(' ').value(0).split('-');
        if (range.size() == 2 && range[0].toULongLong(nullptr, 16) <= at && at < range[1].toULongLong(nullptr, 16))
            return line;
    }
    return {};
}

} // namespace

// Over the decoder's socket, an image's pixels come in a memory file
// handed over with the head, which the program maps. It takes the file
// only sealed against writing and shrinking, so that what it checked of
// the pixels cannot change, nor the memory vanish, under it; and only
// holding the pixels exactly, no more memory than the budget counts.
TEST(PictureProtocol, HandedPixelsAreMappedOnlyFromASealedFileOfExactlyThePixels)
{
    QImage image(6, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            image.setPixel(x, y, qRgb(x * 40, y * 60, 7));
    const PictureReply reply{PictureOutcome::Decoded, image};
    const QByteArray head = PictureProtocol::replyHead(reply);
    const QByteArrayView pixels = pixelsOf(image);
    const PictureRequest asked{{}, QSize(6, 4), image.sizeInBytes()};

    // The decoder's own file: sealed against all change, of the pixels'
    // size.
    const int own = PictureProtocol::pixelFile(reply);
    ASSERT_GE(own, 0);
    EXPECT_EQ(fcntl(own, F_GET_SEALS), Sealed);
    EXPECT_EQ(lseek(own, 0, SEEK_END), image.sizeInBytes());
    PictureReply taken;
    ASSERT_EQ(readSent(head, own, asked, &taken), ReplyReader::State::Complete);
    // The file is closed and the reader gone; the mapped image holds.
    EXPECT_EQ(taken.image, image);

    const struct
    {
        const char *what;
        int file;
        ReplyReader::State state;
    } files[] = {
        {"sealed against all change", memoryFile(pixels, Sealed), ReplyReader::State::Complete},
        {"sealed against writing and shrinking", memoryFile(pixels, F_SEAL_WRITE | F_SEAL_SHRINK),
         ReplyReader::State::Complete},
        {"no file", -1, ReplyReader::State::Refused},
        {"a file still writable", memoryFile(pixels, F_SEAL_SHRINK), ReplyReader::State::Refused},
        {"a file that may shrink", memoryFile(pixels, F_SEAL_WRITE), ReplyReader::State::Refused},
        {"a file short of the pixels", memoryFile(pixels.chopped(1), Sealed), ReplyReader::State::Refused},
        {"a file a byte larger than the pixels", memoryFile(pixels.toByteArray() + '\0', Sealed),
         ReplyReader::State::Refused},
        {"a file far larger than the pixels",
         memoryFile(pixels.toByteArray() + QByteArray(1024 * 1024, '\0'), Sealed), ReplyReader::State::Refused},
    };
    for (const auto &c : files) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(readSent(head, c.file, asked, &taken), c.state);
        if (c.state != ReplyReader::State::Complete) {
            EXPECT_TRUE(taken.image.isNull());
            continue;
        }
        EXPECT_EQ(taken.image, image);
        // Mapped privately, read-only: kernels before 6.7 refuse to share
        // a mapping of a file sealed against writing.
        const QList<QByteArray> mapping = mappingOf(taken.image.constBits()).simplified().split(' ');
        ASSERT_GE(mapping.size(), 6);
        EXPECT_EQ(mapping[1], "r--p");
        EXPECT_TRUE(mapping[5].contains("test-picture")) << mapping[5].constData();
    }

    // Not a memory file at all.
    int pipeEnds[2];
    ASSERT_EQ(pipe2(pipeEnds, O_CLOEXEC), 0);
    ::close(pipeEnds[1]);
    EXPECT_EQ(readSent(head, pipeEnds[0], asked), ReplyReader::State::Refused);
    // Bytes where the file should be are not pixels either.
    ReplyChannel channel;
    ASSERT_TRUE(channel.send(head + pixels.toByteArray()));
    EXPECT_EQ(readReply(channel, asked), ReplyReader::State::Refused);

    // An index past the colour table is refused in mapped pixels.
    QImage indexed(4, 2, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    indexed.fill(1);
    EXPECT_EQ(readSent({PictureOutcome::Decoded, indexed}, asked), ReplyReader::State::Complete);
    indexed.scanLine(1)[3] = 2;
    EXPECT_EQ(readSent({PictureOutcome::Decoded, indexed}, asked), ReplyReader::State::Refused);
}

// A reply is untrusted: a field that does not agree with what was asked,
// with the other fields or with the file handed over is refused before the
// image's memory is taken, and the reply is nothing.
TEST(PictureProtocol, ALyingReplyIsRefused)
{
    QImage image(4, 2, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    const PictureRequest asked{{}, QSize(4, 2), 4 * 2 * 4};
    const PictureReply reply{PictureOutcome::Decoded, image};
    const QByteArray truthful = PictureProtocol::replyHead(reply);
    ASSERT_EQ(readSent(reply, asked), ReplyReader::State::Complete);

    // Fields after "HFPR" and the outcome (at 8): width, height, format,
    // bytes per line, dots per metre across and down, colour count, then
    // the pixel byte count (at 36 with no colours).
    const struct
    {
        const char *lie;
        std::function<void(QByteArray &)> tell;
        PictureRequest asked;
    } lies[] = {
        {"another magic", [](QByteArray &f) { f[0] = 'X'; }, asked},
        {"an outcome that is none", [](QByteArray &f) { put32(f, 4, 9); }, asked},
        {"wider than asked",
         [](QByteArray &f) {
             put32(f, 8, 5);
             put32(f, 20, 20);
         },
         asked},
        {"taller than asked", [](QByteArray &f) { put32(f, 12, 3); }, asked},
        {"no width", [](QByteArray &f) { put32(f, 8, 0); }, asked},
        {"a format that is none", [](QByteArray &f) { put32(f, 16, 999); }, asked},
        {"Format_Invalid", [](QByteArray &f) { put32(f, 16, 0); }, asked},
        {"16 bits a channel", [](QByteArray &f) { put32(f, 16, QImage::Format_RGBA64); }, asked},
        {"lines packed otherwise", [](QByteArray &f) { put32(f, 20, 17); }, asked},
        {"no resolution", [](QByteArray &f) { put32(f, 24, 0); }, asked},
        {"colours for a format without", [](QByteArray &f) { put32(f, 32, 1); }, asked},
        {"more pixel bytes than the image has", [](QByteArray &f) { put32(f, 36, 33); }, asked},
        {"an image over the budget", [](QByteArray &) {}, PictureRequest{{}, QSize(4, 2), 31}},
        {"a pixel count far over the budget",
         [](QByteArray &f) {
             put32(f, 8, 60000);
             put32(f, 12, 60000);
             put32(f, 20, 240000);
         },
         PictureRequest{{}, QSize(), 1024}},
    };
    for (const auto &c : lies) {
        SCOPED_TRACE(c.lie);
        QByteArray head = truthful;
        c.tell(head);
        PictureReply taken;
        EXPECT_EQ(readSent(head, PictureProtocol::pixelFile(reply), c.asked, &taken), ReplyReader::State::Refused);
        EXPECT_TRUE(taken.image.isNull());
    }

    // A file that holds other pixels than the head says: a smaller image.
    QByteArray smaller = truthful;
    put32(smaller, 12, 1);
    put32(smaller, 36, 16);
    EXPECT_EQ(readSent(smaller, PictureProtocol::pixelFile(reply), asked), ReplyReader::State::Refused);
    // Too few bytes is not yet a reply.
    EXPECT_EQ(readSent(truthful.chopped(1), PictureProtocol::pixelFile(reply), asked),
              ReplyReader::State::Incomplete);
}

TEST(PictureProtocol, ARequestReadsBackAndAFalseOneIsRefused)
{
    const PictureRequest request{"picture bytes", QSize(591, 1181), 48 * 1024 * 1024};
    const QByteArray frame = PictureProtocol::requestFrame(request);
    EXPECT_EQ(PictureProtocol::requestDataBytes(frame), request.data.size());
    const std::optional<PictureRequest> read = PictureProtocol::parseRequest(frame);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->data, request.data);
    EXPECT_EQ(read->most, request.most);
    EXPECT_EQ(read->budgetBytes, request.budgetBytes);

    EXPECT_FALSE(PictureProtocol::parseRequest(frame.chopped(1)));
    EXPECT_FALSE(PictureProtocol::parseRequest(frame + 'x'));
    QByteArray huge = frame;
    put32(huge, 20, quint32(PictureProtocol::MostPictureBytes + 1));
    EXPECT_EQ(PictureProtocol::requestDataBytes(huge), -1);
}
