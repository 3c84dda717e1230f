#include "platform/pictures/PictureProtocol.h"

#include <QBuffer>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

using namespace platform;
using PictureProtocol::ReplyReader;

namespace {

ReplyReader::State readAll(QByteArray frame, const PictureRequest &asked, PictureReply *taken = nullptr)
{
    QBuffer buffer(&frame);
    buffer.open(QIODevice::ReadOnly);
    ReplyReader reader(asked);
    const ReplyReader::State state = reader.readFrom(buffer);
    if (taken)
        *taken = reader.take();
    return state;
}

QByteArray frameOf(const PictureReply &reply)
{
    return PictureProtocol::replyFrame(reply);
}

void put32(QByteArray &frame, qsizetype at, quint32 value)
{
    qToLittleEndian(value, frame.data() + at);
}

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
        ASSERT_EQ(readAll(frameOf(sent), asked, &taken), ReplyReader::State::Complete);
        EXPECT_EQ(taken.outcome, PictureOutcome::Decoded);
        EXPECT_EQ(taken.image, PictureProtocol::sentImage(sent.image));
        EXPECT_EQ(taken.image.convertToFormat(QImage::Format_ARGB32),
                  image.convertToFormat(QImage::Format_ARGB32));
        EXPECT_EQ(taken.image.dotsPerMeterX(), image.dotsPerMeterX());
        EXPECT_EQ(taken.image.dotsPerMeterY(), image.dotsPerMeterY());

        // A byte at a time.
        QBuffer trickle;
        trickle.open(QIODevice::ReadWrite);
        ReplyReader reader(asked);
        const QByteArray frame = frameOf(sent);
        for (qsizetype i = 0; i < frame.size(); ++i) {
            ASSERT_EQ(reader.state(), ReplyReader::State::Incomplete);
            const qint64 at = trickle.pos();
            trickle.seek(trickle.size());
            trickle.write(frame.mid(i, 1));
            trickle.seek(at);
            reader.readFrom(trickle);
        }
        ASSERT_EQ(reader.state(), ReplyReader::State::Complete);
        EXPECT_EQ(reader.take().image, PictureProtocol::sentImage(sent.image));
    }

    for (const PictureOutcome outcome :
         {PictureOutcome::OverBudget, PictureOutcome::TooMuchWork, PictureOutcome::CannotDecode}) {
        PictureReply taken;
        ASSERT_EQ(readAll(frameOf({outcome, {}}), {}, &taken), ReplyReader::State::Complete);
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
        ASSERT_EQ(readAll(frameOf(reply), {{}, QSize(), sentBytes}, &taken), ReplyReader::State::Complete);
        EXPECT_EQ(taken.image.format(), c.sent);
        EXPECT_EQ(taken.image, expected);
        EXPECT_EQ(readAll(frameOf(reply), {{}, QSize(), sentBytes - 1}), ReplyReader::State::Refused);
    }
}

namespace {

// A memory file holding bytes, sealed with seals.
int memoryFile(QByteArrayView bytes, int seals)
{
    const int file = memfd_create("test-picture", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (file < 0 || ::write(file, bytes.data(), size_t(bytes.size())) != bytes.size()
        || (seals && fcntl(file, F_ADD_SEALS, seals) != 0))
        return -1;
    return file;
}

// A reply's bytes with a file handed over alongside, as the decoder's
// socket gives them.
class HandingBuffer : public QBuffer, public PictureProtocol::HandedPixels
{
public:
    HandingBuffer(const QByteArray &bytes, int file)
        : m_bytes(bytes)
        , m_file(file)
    {
        setBuffer(&m_bytes);
        open(QIODevice::ReadOnly);
    }
    ~HandingBuffer() override
    {
        if (m_file >= 0)
            ::close(m_file);
    }
    int takeHandedFile() override { return std::exchange(m_file, -1); }

private:
    QByteArray m_bytes;
    int m_file;
};

} // namespace

// Over the decoder's socket, an image's pixels come in a memory file
// handed over with the head, which the program maps. It takes the file
// only sealed against writing and shrinking, so that what it checked of
// the pixels cannot change, nor the memory vanish, under it; and only
// whole.
TEST(PictureProtocol, HandedPixelsAreMappedOnlyFromASealedWholeFile)
{
    QImage image(6, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            image.setPixel(x, y, qRgb(x * 40, y * 60, 7));
    const PictureReply reply{PictureOutcome::Decoded, image};
    const QByteArray head = PictureProtocol::replyHead(reply);
    const QByteArrayView pixels(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
    const PictureRequest asked{{}, QSize(6, 4), image.sizeInBytes()};
    constexpr int Sealed = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL;

    PictureReply taken;
    {
        HandingBuffer channel(head, memoryFile(pixels, Sealed));
        ReplyReader reader(asked);
        ASSERT_EQ(reader.readFrom(channel), ReplyReader::State::Complete);
        taken = reader.take();
    }
    // The file is closed and the reader gone; the mapped image holds.
    EXPECT_EQ(taken.image, image);

    int pipeEnds[2];
    ASSERT_EQ(pipe2(pipeEnds, O_CLOEXEC), 0);
    ::close(pipeEnds[1]);
    const struct
    {
        const char *what;
        int file;
    } refused[] = {
        {"no file", -1},
        {"a file still writable", memoryFile(pixels, F_SEAL_SHRINK)},
        {"a file that may shrink", memoryFile(pixels, F_SEAL_WRITE)},
        {"a file short of the pixels", memoryFile(pixels.chopped(1), Sealed)},
        {"no memory file", pipeEnds[0]},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.what);
        HandingBuffer channel(head, c.file);
        ReplyReader reader(asked);
        EXPECT_EQ(reader.readFrom(channel), ReplyReader::State::Refused);
        EXPECT_TRUE(reader.take().image.isNull());
    }

    // An index past the colour table is refused in mapped pixels too.
    QImage indexed(4, 2, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    indexed.fill(1);
    indexed.scanLine(1)[3] = 2;
    HandingBuffer channel(PictureProtocol::replyHead({PictureOutcome::Decoded, indexed}),
                          memoryFile(QByteArrayView(reinterpret_cast<const char *>(indexed.constBits()),
                                                    indexed.sizeInBytes()),
                                     Sealed));
    ReplyReader reader(asked);
    EXPECT_EQ(reader.readFrom(channel), ReplyReader::State::Refused);
}

// A reply is untrusted: a field that does not agree with what was asked,
// with the other fields or with the bytes that follow is refused before the
// image's memory is taken, and the reply is nothing.
TEST(PictureProtocol, ALyingReplyIsRefused)
{
    QImage image(4, 2, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QImage indexed(4, 2, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    indexed.fill(1);
    const PictureRequest asked{{}, QSize(4, 2), 4 * 2 * 4};
    const QByteArray truthful = frameOf({PictureOutcome::Decoded, image});
    ASSERT_EQ(readAll(truthful, asked), ReplyReader::State::Complete);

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
             f.truncate(44);
         },
         PictureRequest{{}, QSize(), 1024}},
    };
    for (const auto &c : lies) {
        SCOPED_TRACE(c.lie);
        QByteArray frame = truthful;
        c.tell(frame);
        PictureReply taken;
        EXPECT_EQ(readAll(frame, c.asked, &taken), ReplyReader::State::Refused);
        EXPECT_TRUE(taken.image.isNull());
    }

    // An index past the colour table would be read beyond it when drawn.
    QByteArray frame = frameOf({PictureOutcome::Decoded, indexed});
    EXPECT_EQ(readAll(frame, asked), ReplyReader::State::Complete);
    frame[frame.size() - 1] = 2;
    EXPECT_EQ(readAll(frame, asked), ReplyReader::State::Refused);
    // Too few bytes is not yet a reply.
    EXPECT_EQ(readAll(truthful.chopped(1), asked), ReplyReader::State::Incomplete);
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
