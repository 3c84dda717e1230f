#include "platform/pictures/PictureDecode.h"

#include "platform/pictures/PictureDecodeCost.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cerrno>
#include <new>

namespace platform::PictureDecode {

namespace {

// Bytes a pixel of the image the reader says it gives takes: four at least,
// eight for 16-bit channels. A reader that could not read its header may
// answer a value it never set, which is not used.
int pixelBytes(const QImageReader &reader)
{
    const int format = int(reader.imageFormat());
    if (format <= int(QImage::Format_Invalid) || format >= int(QImage::NImageFormats))
        return 4;
    return std::max(4, int(QImage::toPixelFormat(QImage::Format(format)).bitsPerPixel()) / 8);
}

QSize decodedSize(QSize own, QSize most)
{
    return {most.width() > 0 ? std::min(own.width(), most.width()) : own.width(),
            most.height() > 0 ? std::min(own.height(), most.height()) : own.height()};
}

} // namespace

PictureReply decode(const PictureRequest &request)
{
    QByteArray data = request.data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize own = reader.size();
    if (!own.isValid() || own.isEmpty())
        return {PictureOutcome::CannotDecode, {}};
    const QSize size = decodedSize(own, request.most);
    const int bytes = pixelBytes(reader);
    const double keptBytes = double(size.width()) * size.height() * bytes;
    const double heldBytes = PictureDecodeCost::heldBytes(
        request.data, reader.format(), reader.supportsOption(QImageIOHandler::ScaledSize), own, size, bytes);
    if (keptBytes + heldBytes > double(request.budgetBytes))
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
    if (image.isNull())
        return {PictureOutcome::OverBudget, {}};
    if (image.sizeInBytes() > request.budgetBytes)
        return {PictureOutcome::OverBudget, {}};
    return {PictureOutcome::Decoded, std::move(image)};
}

} // namespace platform::PictureDecode
