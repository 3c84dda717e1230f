/*
 * Encodes and checks the frames exchanged with the picture decoder. A request is a fixed 24-byte
 * header followed by the picture's bytes; a reply is a head whose pixels travel separately, in a
 * sealed memory file. On the decoder's side, replyImage prepares an image and replyHead writes its
 * fields. pixelFile then fills and seals a memory file through writePixels, and sendWithFile hands
 * that file over with the head. On the program's side, ReplyReader reads the head in growing
 * steps, checking each step against the request, then takes the handed file from the device and
 * maps it through mappedImage; sentFormat keeps both sides' format, line length and byte count in
 * agreement.
 */
#include "platform/pictures/PictureProtocol.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>
#include <utility>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::PictureProtocol {

namespace {

constexpr char RequestMagic[] = "HFPQ";
constexpr char ReplyMagic[] = "HFPR";
// The magic plus the u32 outcome; a decoded reply adds ImageFieldsBytes (seven u32 fields, 7 × 4 =
// 28), then the colour table, then PixelCountBytes for the u64 pixel count.
constexpr qsizetype ReplyStartBytes = 8;
constexpr qsizetype ImageFieldsBytes = 28;
constexpr qsizetype PixelCountBytes = 8;

// The formats a reply names: those Qt's readers give at 8 bits a channel
// or less. 16-bit images are sent converted (sentFormat); anything else is
// converted to ARGB32 before it is sent.
constexpr std::array ReplyFormats = {
    QImage::Format_Mono,     QImage::Format_MonoLSB,  QImage::Format_Indexed8,
    QImage::Format_RGB32,    QImage::Format_ARGB32,   QImage::Format_ARGB32_Premultiplied,
    QImage::Format_RGB16,    QImage::Format_RGB888,   QImage::Format_BGR888,
    QImage::Format_RGBX8888, QImage::Format_RGBA8888, QImage::Format_RGBA8888_Premultiplied,
    QImage::Format_Alpha8,   QImage::Format_Grayscale8,
};

// The format an image of a format is sent in: its own, or for 16 bits a
// channel the 8-bit format it draws and prints as.
QImage::Format sentFormat(QImage::Format format)
{
    switch (format) {
    case QImage::Format_RGBX64:
        return QImage::Format_RGB32;
    case QImage::Format_RGBA64:
        return QImage::Format_ARGB32;
    case QImage::Format_RGBA64_Premultiplied:
        return QImage::Format_ARGB32_Premultiplied;
    case QImage::Format_Grayscale16:
        return QImage::Format_Grayscale8;
    default:
        return format;
    }
}

// The source bytes of the lines converted together as a 16-bit image is
// written.
constexpr qint64 BandBytes = 1024 * 1024;

// Compared as numbers: a value that is no format is never made one.
bool isReplyFormat(quint32 format)
{
    // A linear search over the fourteen formats; readHead casts a received number to
    // QImage::Format only after this has matched it.
    return std::any_of(ReplyFormats.begin(), ReplyFormats.end(),
                       [format](QImage::Format known) { return quint32(known) == format; });
}

// The colours an image of a format has: two for one bit a pixel, up to 256
// for eight, none otherwise.
bool colourCountFits(QImage::Format format, quint32 count)
{
    switch (format) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        return count == 2;
    case QImage::Format_Indexed8:
        return count >= 1 && count <= 256;
    default:
        return count == 0;
    }
}

// Bytes per line as QImage packs them: whole 32-bit words.
qint64 packedBytesPerLine(qint64 width, int depth)
{
    // Rounds the line's bits up to a whole word: width 10 at 24 bits is 240 bits, (240 + 31) / 32
    // = 8 words, 32 bytes; width 3 at 1 bit is one word, 4 bytes.
    return (width * depth + 31) / 32 * 4;
}

qint64 sentBytesPerLine(int width, QImage::Format format)
{
    // Negative widths count as zero, and the depth is that of the sent format, so an RGBA64 image
    // 100 wide counts 100 × 32 bits = 400 bytes a line, not 800.
    return packedBytesPerLine(std::max(0, width), QImage::toPixelFormat(sentFormat(format)).bitsPerPixel());
}

void append32(QByteArray &out, quint32 value)
{
    // Little-endian whatever the host, as read32 and read64 read it back.
    const quint32 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&le), 4);
}

void append64(QByteArray &out, quint64 value)
{
    const quint64 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&le), 8);
}

quint32 read32(QByteArrayView bytes, qsizetype at)
{
    // At least four bytes must exist from at; readHead reads only offsets below the size it has
    // already waited for.
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

quint64 read64(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint64>(bytes.data() + at);
}

} // namespace

QByteArray requestFrame(const PictureRequest &request)
{
    // The header is magic (4), width (4), height (4), budget (8) and byte count (4), 24 bytes,
    // then the data; negative sizes and budgets go out as zero.
    QByteArray out;
    out.reserve(RequestHeaderBytes + request.data.size());
    out.append(RequestMagic, 4);
    append32(out, quint32(std::max(0, request.most.width())));
    append32(out, quint32(std::max(0, request.most.height())));
    append64(out, quint64(std::max<qint64>(0, request.budgetBytes)));
    append32(out, quint32(request.data.size()));
    out.append(request.data);
    return out;
}

qsizetype requestDataBytes(QByteArrayView header)
{
    if (header.size() < RequestHeaderBytes || header.first(4) != QByteArrayView(RequestMagic, 4))
        return -1;
    // The count sits at offset 20 and is bounded before the data is read, so a reader allocates at
    // most MostPictureBytes; a budget beyond qint64 is refused so parseRequest's conversion never
    // turns negative.
    const quint32 bytes = read32(header, 20);
    if (bytes > quint32(MostPictureBytes) || read64(header, 12) > quint64(std::numeric_limits<qint64>::max()))
        return -1;
    return qsizetype(bytes);
}

std::optional<PictureRequest> parseRequest(QByteArrayView frame)
{
    const qsizetype bytes = requestDataBytes(frame);
    // The frame must be exactly the header plus the announced bytes, no more and no fewer.
    if (bytes < 0 || frame.size() != RequestHeaderBytes + bytes)
        return std::nullopt;
    const quint32 width = read32(frame, 4);
    const quint32 height = read32(frame, 8);
    // Sides beyond int are refused so QSize holds them unchanged.
    if (width > quint32(std::numeric_limits<int>::max()) || height > quint32(std::numeric_limits<int>::max()))
        return std::nullopt;
    PictureRequest request;
    request.most = QSize(int(width), int(height));
    request.budgetBytes = qint64(read64(frame, 12));
    request.data = frame.sliced(RequestHeaderBytes).toByteArray();
    return request;
}

qint64 sentBytes(QSize size, QImage::Format format)
{
    // A 3000 × 2000 RGBA64 image counts 3000 × 4 × 2000 = 24,000,000 bytes, its ARGB32 size.
    return sentBytesPerLine(size.width(), format) * std::max(0, size.height());
}

QImage replyImage(QImage image)
{
    const QImage::Format sent = sentFormat(image.format());
    // writePixels converts 16-bit images band by band from their own lines, so their packing does
    // not matter here.
    if (sent != image.format())
        return image; // converted as it is written, whatever its lines' packing
    // Other formats outside ReplyFormats, or a colour count their format does not allow, such as
    // an Indexed8 image with an empty table, become ARGB32.
    if (!isReplyFormat(image.format()) || !colourCountFits(image.format(), quint32(image.colorCount())))
        image = image.convertToFormat(QImage::Format_ARGB32);
    // An image over pixels of its reader's own, its lines packed otherwise,
    // is copied into one of its own.
    if (image.bytesPerLine() != packedBytesPerLine(image.width(), image.depth()))
        image = image.copy();
    return image;
}

QByteArray replyHead(const PictureReply &reply)
{
    QByteArray out;
    out.append(ReplyMagic, 4);
    // Anything but a decoded image with pixels ends after the outcome, eight bytes in all; Decoded
    // without an image goes out as CannotDecode, having no pixels to follow.
    if (reply.outcome != PictureOutcome::Decoded || reply.image.isNull()) {
        const PictureOutcome outcome
            = reply.outcome == PictureOutcome::Decoded ? PictureOutcome::CannotDecode : reply.outcome;
        append32(out, quint32(outcome));
        return out;
    }
    const QImage &image = reply.image;
    // Format and line length are those of the sent format, so a 16-bit image announces its 8-bit
    // counterpart.
    const QImage::Format format = sentFormat(image.format());
    const qint64 bytesPerLine = sentBytesPerLine(image.width(), image.format());
    // Fields in readHead's order: offsets 8 width, 12 height, 16 format, 20 bytes per line, 24 and
    // 28 dots per metre, 32 colour count, then the colours, then the pixel count.
    append32(out, quint32(PictureOutcome::Decoded));
    append32(out, quint32(image.width()));
    append32(out, quint32(image.height()));
    append32(out, quint32(format));
    append32(out, quint32(bytesPerLine));
    append32(out, quint32(image.dotsPerMeterX()));
    append32(out, quint32(image.dotsPerMeterY()));
    const QList<QRgb> colours = image.colorTable();
    append32(out, quint32(colours.size()));
    for (const QRgb colour : colours)
        append32(out, colour);
    // Matches what writePixels writes: a 100 × 50 RGBA64 image announces 400 × 50 = 20,000 bytes.
    append64(out, quint64(bytesPerLine * image.height()));
    return out;
}

bool writePixels(const PictureReply &reply, const std::function<bool(QByteArrayView)> &write)
{
    // A reply replyHead ends after its outcome has no pixels to write.
    if (reply.outcome != PictureOutcome::Decoded || reply.image.isNull())
        return true;
    const QImage &image = reply.image;
    const QImage::Format format = sentFormat(image.format());
    // replyImage has packed this image's lines, so sizeInBytes equals the announced count.
    if (format == image.format())
        return write(QByteArrayView(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()));
    const int bandLines = int(std::max<qint64>(1, BandBytes / image.bytesPerLine()));
    for (int y = 0; y < image.height(); y += bandLines) {
        const int lines = std::min(bandLines, image.height() - y);
        // The band wraps the image's own lines; only its conversion allocates, half the band's
        // bytes for the 16-bit formats.
        const QImage band(image.constScanLine(y), image.width(), lines, image.bytesPerLine(), image.format());
        const QImage sent = band.convertToFormat(format);
        // A failed conversion or write stops at once, and pixelFile then closes the file.
        if (sent.isNull()
            || !write(QByteArrayView(reinterpret_cast<const char *>(sent.constBits()), sent.sizeInBytes())))
            return false;
    }
    return true;
}

namespace {

// What unmap needs to undo one image's mapping, allocated for each image and freed with it.
struct Mapping
{
    void *address;
    size_t length;
};

// The image's cleanup function, and called directly when no image could be made over the mapping.
void unmap(void *info)
{
    const auto *mapping = static_cast<Mapping *>(info);
    munmap(mapping->address, mapping->length);
    delete mapping;
}

} // namespace

QImage mappedImage(int file, int width, int height, qsizetype bytesPerLine, QImage::Format format)
{
    const qint64 bytes = qint64(bytesPerLine) * height;
    const int seals = fcntl(file, F_GET_SEALS);
    constexpr int Needed = F_SEAL_SHRINK | F_SEAL_WRITE;
    struct stat status{};
    // A null image for a non-positive size, a file missing either seal, anything not a regular
    // file, or a size other than bytesPerLine × height.
    if (bytes <= 0 || seals < 0 || (seals & Needed) != Needed || fstat(file, &status) != 0
        || !S_ISREG(status.st_mode) || status.st_size != bytes)
        return {};
    // Never written, the private mapping shares the file's pages.
    void *pixels = mmap(nullptr, size_t(bytes), PROT_READ, MAP_PRIVATE | MAP_POPULATE, file, 0);
    if (pixels == MAP_FAILED)
        return {};
    // The image now owns the mapping; unmap runs when its pixels are released.
    auto *mapping = new Mapping{pixels, size_t(bytes)};
    QImage image(static_cast<const uchar *>(pixels), width, height, bytesPerLine, format, unmap, mapping);
    // QImage may refuse the sizes or format, and the mapping is then undone here.
    if (image.isNull())
        unmap(mapping);
    return image;
}

bool writeAll(int fd, const char *from, qsizetype bytes)
{
    // A short write continues where it stopped and EINTR retries; another error, or zero bytes
    // written, gives false; zero bytes asked gives true without writing.
    while (bytes > 0) {
        const ssize_t put = ::write(fd, from, size_t(bytes));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        from += put;
        bytes -= put;
    }
    return true;
}

int pixelFile(const PictureReply &reply)
{
    if (reply.outcome != PictureOutcome::Decoded || reply.image.isNull())
        return -1;
    // MFD_ALLOW_SEALING lets the seals be added once the file is full; MFD_CLOEXEC keeps it from
    // child processes.
    const int file = memfd_create("hoshifudekan-picture", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (file < 0)
        return -1;
    // Each write grows the file, so it ends exactly the announced pixel count long, the size
    // mappedImage requires; the seals come only after every write succeeded, F_SEAL_SEAL among
    // them so none can change afterwards.
    const bool filled = writePixels(reply, [file](QByteArrayView bytes) {
        return writeAll(file, bytes.data(), bytes.size());
    }) && fcntl(file, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) == 0;
    if (!filled) {
        ::close(file);
        return -1;
    }
    return file;
}

bool sendWithFile(int socket, QByteArrayView bytes, int file)
{
    iovec first{const_cast<char *>(bytes.data()), size_t(bytes.size())};
    // Room for exactly one int, so CMSG_FIRSTHDR finds a header to fill.
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &first;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    cmsghdr *handed = CMSG_FIRSTHDR(&message);
    handed->cmsg_level = SOL_SOCKET;
    handed->cmsg_type = SCM_RIGHTS;
    handed->cmsg_len = CMSG_LEN(sizeof(int));
    std::memcpy(CMSG_DATA(handed), &file, sizeof(int));
    // The file rides on the first sendmsg only; if that sends part of the bytes, writeAll sends
    // the rest without it, and an empty send counts as failure.
    ssize_t sent = -1;
    do
        sent = ::sendmsg(socket, &message, MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    return sent > 0 && writeAll(socket, bytes.data() + sent, bytes.size() - sent);
}

QImage sentImage(const QImage &image)
{
    const QImage::Format format = sentFormat(image.format());
    // The same conversion writePixels applies, giving the image the program reads back.
    return format == image.format() ? image : image.convertToFormat(format);
}

ReplyReader::ReplyReader(const PictureRequest &asked)
    : m_budget(asked.budgetBytes)
    , m_most(asked.most)
{
}

ReplyReader::State ReplyReader::refuse()
{
    // Drops any partial reply and head, so take yields nothing decoded; readFrom returns Refused
    // from then on.
    m_reply = {};
    m_head.clear();
    return m_state = State::Refused;
}

// Reads the fields before the pixels, in steps, each checked before the
// next is waited for: it is only then that the image's memory is taken.
bool ReplyReader::readHead(QIODevice &device)
{
    // m_headBytes is the head's known length: 8 at first, 36 once the outcome is Decoded, then 36
    // plus four bytes a colour plus eight.
    while (!m_headRead) {
        if (m_head.size() < m_headBytes) {
            // Asks only for the missing bytes, so nothing past the head is consumed.
            m_head += device.read(m_headBytes - m_head.size());
            // A short head returns true; readFrom sees m_headRead false and stays Incomplete.
            if (m_head.size() < m_headBytes)
                return true;
        }
        if (m_headBytes == ReplyStartBytes) {
            if (QByteArrayView(m_head).first(4) != QByteArrayView(ReplyMagic, 4))
                return false;
            const quint32 outcome = read32(m_head, 4);
            // Decoded is 0 and CannotDecode 3; any larger value, DecoderMissing among them, is
            // refused.
            if (outcome > quint32(PictureOutcome::CannotDecode))
                return false;
            m_reply.outcome = PictureOutcome(outcome);
            if (m_reply.outcome != PictureOutcome::Decoded) {
                m_headRead = true;
                m_state = State::Complete;
                return true;
            }
            m_headBytes += ImageFieldsBytes;
            continue;
        }
        // These fields are checked on both passes that reach here; the head's first 36 bytes do
        // not change between them, so the answer is the same.
        const qint64 width = read32(m_head, 8);
        const qint64 height = read32(m_head, 12);
        const quint32 format = read32(m_head, 16);
        const qint64 bytesPerLine = read32(m_head, 20);
        const auto dpmX = qint32(read32(m_head, 24));
        const auto dpmY = qint32(read32(m_head, 28));
        const quint32 colours = read32(m_head, 32);
        // A zero side in m_most sets no bound for that side; zero dots per metre are refused.
        if (width < 1 || height < 1 || (m_most.width() > 0 && width > m_most.width())
            || (m_most.height() > 0 && height > m_most.height()) || width > std::numeric_limits<int>::max()
            || height > std::numeric_limits<int>::max() || !isReplyFormat(format) || dpmX == 0 || dpmY == 0)
            return false;
        const auto imageFormat = QImage::Format(format);
        const int depth = QImage::toPixelFormat(imageFormat).bitsPerPixel();
        // Checked before the table is awaited: a 1000 × 1000 ARGB32 image announces 4,000,000
        // bytes and is refused under a budget of 3,000,000.
        if (bytesPerLine != packedBytesPerLine(width, depth) || bytesPerLine * height > m_budget
            || !colourCountFits(imageFormat, colours))
            return false;
        const qsizetype fieldsEnd = ReplyStartBytes + ImageFieldsBytes;
        if (m_headBytes == fieldsEnd) {
            // colourCountFits has passed, so colours is at most 256 and the head at most 36 + 1024
            // + 8 = 1068 bytes.
            m_headBytes += qsizetype(colours) * 4 + PixelCountBytes;
            continue;
        }
        if (qint64(read64(m_head, m_headBytes - PixelCountBytes)) != bytesPerLine * height)
            return false;
        // Only a HandedPixels device can supply the file; any other yields -1 and a refusal.
        auto *handed = dynamic_cast<HandedPixels *>(&device);
        const int file = handed ? handed->takeHandedFile() : -1;
        if (file < 0)
            return false;
        // The file is closed once mapped; the mapping keeps its pages, and mappedImage has checked
        // its seals and size.
        QImage image = mappedImage(file, int(width), int(height), qsizetype(bytesPerLine), imageFormat);
        ::close(file);
        if (image.isNull())
            return false;
        QList<QRgb> table;
        for (quint32 i = 0; i < colours; ++i)
            table.append(read32(m_head, fieldsEnd + 4 * i));
        if (!table.isEmpty())
            image.setColorTable(table);
        image.setDotsPerMeterX(dpmX);
        image.setDotsPerMeterY(dpmY);
        m_reply.image = std::move(image);
        m_headRead = true;
    }
    return true;
}

ReplyReader::State ReplyReader::readFrom(QIODevice &device)
{
    if (m_state != State::Incomplete)
        return m_state;
    if (!readHead(device))
        return refuse();
    // An incomplete head, or a reply already completed by a failure outcome, is returned as it
    // stands.
    if (!m_headRead || m_state == State::Complete)
        return m_state;
    const QImage &image = m_reply.image;
    // An index past the colours would be read beyond the table when drawn.
    if (image.format() == QImage::Format_Indexed8) {
        const int colours = image.colorCount();
        for (int y = 0; y < image.height(); ++y) {
            const uchar *line = image.constScanLine(y);
            // Each pixel is checked once against the table size: with 16 colours, any byte of 16
            // or more refuses the reply.
            if (std::any_of(line, line + image.width(), [colours](uchar index) { return index >= colours; }))
                return refuse();
        }
    }
    return m_state = State::Complete;
}

PictureReply ReplyReader::take()
{
    // A reply is handed out once; a second take gets a default reply, whose outcome is
    // CannotDecode.
    if (m_state != State::Complete)
        return {PictureOutcome::CannotDecode, {}};
    return std::exchange(m_reply, {});
}

} // namespace platform::PictureProtocol
