#include "platform/pictures/PictureDecode.h"

#include "platform/pictures/PictureDecodeCost.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cerrno>
#include <new>

namespace platform::PictureDecode {

namespace {

// The format of the image the reader says it gives, or Format_Invalid: a
// reader that could not read its header may answer a value it never set.
QImage::Format readerFormat(const QImageReader &reader)
{
    const int format = int(reader.imageFormat());
    if (format <= int(QImage::Format_Invalid) || format >= int(QImage::NImageFormats))
        return QImage::Format_Invalid;
    return QImage::Format(format);
}

// Bytes a pixel of the images the decode makes on its way takes: four at
// least (scaled, an image is made of 32-bit pixels), eight for 16-bit
// channels.
int workPixelBytes(QImage::Format format)
{
    if (format == QImage::Format_Invalid)
        return 4;
    return std::max(4, int(QImage::toPixelFormat(format).bitsPerPixel()) / 8);
}

// The least the kept image of size can take: in the reader's own format as
// it is sent (scaling only ever makes its pixels larger), one bit a pixel
// when the reader does not say.
qint64 leastKeptBytes(QImage::Format format, QSize size)
{
    return PictureProtocol::sentBytes(size, format == QImage::Format_Invalid ? QImage::Format_Mono : format);
}

QSize decodedSize(QSize own, QSize most)
{
    return {most.width() > 0 ? std::min(own.width(), most.width()) : own.width(),
            most.height() > 0 ? std::min(own.height(), most.height()) : own.height()};
}

} // namespace

PictureReply decode(const PictureRequest &request, qint64 workBytes)
{
    QByteArray data = request.data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize own = reader.size();
    if (!own.isValid() || own.isEmpty())
        return {PictureOutcome::CannotDecode, {}};
    if (PictureDecodeCost::claimsMoreThanItHolds(request.data, reader.format(), own))
        return {PictureOutcome::OverBudget, {}};
    const QSize size = decodedSize(own, request.most);
    const QImage::Format format = readerFormat(reader);
    if (leastKeptBytes(format, size) > request.budgetBytes)
        return {PictureOutcome::OverBudget, {}};
    const int bytes = workPixelBytes(format);
    const double madeBytes = double(size.width()) * size.height() * bytes;
    const double heldBytes = PictureDecodeCost::heldBytes(
        request.data, reader.format(), reader.supportsOption(QImageIOHandler::ScaledSize), own, size, bytes);
    if (madeBytes + heldBytes > double(workBytes))
        return {PictureOutcome::OverBudget, {}};
    if (size != own)
        reader.setScaledSize(size);
    QImage image;
    // A decode the data limit stops fails for want of memory, and says so
    // in errno.
    errno = 0;
    try {
        if (!reader.read(&image))
            return {errno == ENOMEM ? PictureOutcome::OverBudget : PictureOutcome::CannotDecode, {}};
        if (image.size() != size)
            image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        image = PictureProtocol::replyImage(std::move(image));
    } catch (const std::bad_alloc &) {
        return {PictureOutcome::OverBudget, {}};
    }
    if (image.isNull() || PictureProtocol::sentBytes(image) > request.budgetBytes)
        return {PictureOutcome::OverBudget, {}};
    return {PictureOutcome::Decoded, std::move(image)};
}

} // namespace platform::PictureDecode
