/*
 * Sizes, decodes and builds the pictures of embedded objects in rich text. A picture's shown size
 * in twips is its RTF goal size scaled by its percentages, or else its image's pixels at the
 * image's resolution. setResolution writes that size back into the image's dots per metre, which
 * is what layout and drawing read. fromRtf only marks a read picture and gives it a placeholder;
 * decoded later swaps in the real image and charges its bytes to the document's budget.
 * embedFileObject reads a file, wraps it in a package and shows it as its decoded image or as a
 * file icon.
 */
#include "platform/richtext/EmbeddedObject.h"

#include "platform/base/TextFile.h"
#include "platform/base/VbNumbers.h"
#include "platform/pictures/PictureDecoder.h"
#include "platform/richtext/OlePackage.h"
#include "platform/richtext/RichTextTexts.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace platform {

namespace {

constexpr double TwipsPerInch = 1440.0;
// This comes to about 56692.9 twips per metre.
constexpr double TwipsPerMetre = TwipsPerInch / 0.0254;
constexpr int MaxShownTwips = 32767;
constexpr int DefaultShownTwips = 1440;

int clampTwips(double twips)
{
    // Non-finite, zero and negative sizes become 1, so a shown size is never zero. That keeps the
    // divisions in setResolution finite.
    if (!std::isfinite(twips) || twips < 1.0)
        return 1;
    // The size is capped before rounding: 40000.0 gives 32767, and 1440.5 rounds to 1440.
    return static_cast<int>(VbNumbers::roundHalfEven(std::min(twips, double(MaxShownTwips))));
}

double scaled(int goal, int percent)
{
    // A percent of zero or less counts as 100. A goal of 2000 at 50% gives 1000; at 0% it gives
    // 2000.
    return double(goal) * (percent > 0 ? percent : 100) / 100.0;
}

// The image's own physical size in twips, from its resolution.
double imageTwips(int pixels, int dotsPerMetre)
{
    if (pixels <= 0 || dotsPerMetre <= 0)
        return DefaultShownTwips;
    // For example, 300 pixels at 11811 dots per metre (about 300 dpi) is 0.0254 m, which is 1440
    // twips, one inch.
    return pixels / double(dotsPerMetre) * TwipsPerMetre;
}

// Shown for picture types we cannot draw (metafiles): a grey frame. Made
// without a painter so that reading RTF needs no font machinery.
QImage placeholderImage()
{
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(qRgb(0xE0, 0xE0, 0xE0));
    // Draws the four one-pixel edges, one pixel of each edge per step.
    for (int i = 0; i < 32; ++i) {
        for (const QPoint p : {QPoint(i, 0), QPoint(i, 31), QPoint(0, i), QPoint(31, i)})
            image.setPixel(p, qRgb(0x80, 0x80, 0x80));
    }
    return image;
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The buffer writes into bytes, so bytes holds the PNG once save returns.
    image.save(&buffer, "PNG");
    return bytes;
}

// A document icon with the file's name under it, at 320 dpi (about 13 by 10 mm).
QImage fileIconImage(const QString &fileName)
{
    QImage image(160, 128, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::darkGray, 3));
    painter.setBrush(QColor(0xF4, 0xF4, 0xF4));
    const QPolygon page({QPoint(56, 6), QPoint(92, 6), QPoint(104, 18), QPoint(104, 70), QPoint(56, 70)});
    painter.drawPolygon(page);
    painter.drawPolyline(QPolygon({QPoint(92, 6), QPoint(92, 18), QPoint(104, 18)}));
    // Text needs the font database, which exists only in a GUI application.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QFont font = painter.font();
        font.setPixelSize(20);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(2, 76, 156, 50), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere,
                         fileName);
    }
    painter.end();
    // 320 / 0.0254 is 12598.4, which rounds to 12598. 160 pixels at that resolution then come to
    // 720 twips in fromImage, and 128 pixels to 576 twips.
    const int dotsPerMetre = static_cast<int>(VbNumbers::roundHalfEven(320 / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

// Sets the image's resolution so that its physical size is the given size.
// A new resolution copies the pixels of an image that is shared.
void setResolution(QImage &image, int widthTwips, int heightTwips)
{
    const double widthMetres = widthTwips / TwipsPerMetre;
    const double heightMetres = heightTwips / TwipsPerMetre;
    // The pixel count over the shown length gives the resolution. For example, 600 pixels shown at
    // 1440 twips (0.0254 m) gives 23622 dots per metre, which is 600 dpi. std::max keeps the
    // resolution at least 1.
    image.setDotsPerMeterX(
        std::max(1, static_cast<int>(VbNumbers::roundHalfEven(image.width() / widthMetres))));
    image.setDotsPerMeterY(
        std::max(1, static_cast<int>(VbNumbers::roundHalfEven(image.height() / heightMetres))));
}

bool hasShownSize(const EmbeddedPicture &picture)
{
    return picture.goalWidthTwips > 0 && picture.goalHeightTwips > 0;
}

// The most pixels a side of a picture is decoded at: DecodeDotsPerInch of
// its shown size. Without a shown size of its own, a picture shows at its
// own resolution, which only decoding tells, and is decoded whole.
QSize mostDecodedSize(const EmbeddedPicture &picture)
{
    // An empty size is what asks for the picture to be decoded whole.
    if (!hasShownSize(picture))
        return {};
    // Rounding up keeps each side at no less than 600 dpi of its shown size. 1440 twips gives 600
    // pixels, and 1441 gives 601, from 600.4 rounded up.
    const auto printedDots = [](int twips) {
        return static_cast<int>(std::ceil(twips * double(EmbeddedPicture::DecodeDotsPerInch) / TwipsPerInch));
    };
    return {printedDots(picture.shownWidthTwips()), printedDots(picture.shownHeightTwips())};
}

PictureStandIn standInFor(PictureOutcome outcome)
{
    switch (outcome) {
    case PictureOutcome::Decoded:
        return PictureStandIn::None;
    case PictureOutcome::OverBudget:
        return PictureStandIn::OverBudget;
    case PictureOutcome::TooMuchWork:
        return PictureStandIn::TooMuchWork;
    case PictureOutcome::CannotDecode:
        return PictureStandIn::CannotDecode;
    case PictureOutcome::DecoderMissing:
        return PictureStandIn::DecoderMissing;
    }
    // Any value outside the enumeration falls to CannotDecode.
    return PictureStandIn::CannotDecode;
}

} // namespace

int EmbeddedPicture::shownWidthTwips() const
{
    // A goal size takes precedence over the image.
    if (goalWidthTwips > 0)
        return clampTwips(scaled(goalWidthTwips, scaleXPercent));
    // Here scaled(1, percent) is the scale factor itself, for example 0.5 at 50%, applied to the
    // image's own size.
    return clampTwips(scaled(1, scaleXPercent) * imageTwips(image.width(), image.dotsPerMeterX()));
}

int EmbeddedPicture::shownHeightTwips() const
{
    if (goalHeightTwips > 0)
        return clampTwips(scaled(goalHeightTwips, scaleYPercent));
    return clampTwips(scaled(1, scaleYPercent) * imageTwips(image.height(), image.dotsPerMeterY()));
}

QImage EmbeddedPicture::shownImage() const
{
    // Works on a copy, so the stored image keeps the resolution it has.
    QImage shown = image.isNull() ? placeholderImage() : image;
    setResolution(shown, shownWidthTwips(), shownHeightTwips());
    return shown;
}

EmbeddedPicture EmbeddedPicture::fromImage(const QImage &image)
{
    EmbeddedPicture picture;
    picture.blipType = "pngblip";
    // The picture's data is PNG bytes, so saving writes PNG whatever the image came from.
    picture.data = pngBytes(image);
    picture.picw = image.width();
    picture.pich = image.height();
    // The goal size is fixed from the image's own resolution, so the shown size stays the same
    // whatever resolution the stored image carries later.
    picture.goalWidthTwips = clampTwips(imageTwips(image.width(), image.dotsPerMeterX()));
    picture.goalHeightTwips = clampTwips(imageTwips(image.height(), image.dotsPerMeterY()));
    // The shown image is read back from the PNG bytes, so what shows is what data holds.
    picture.image = QImage::fromData(picture.data, "PNG");
    return picture;
}

qint64 EmbeddedPicture::decodedBytes() const
{
    return standIn == PictureStandIn::None && !data.isEmpty() ? image.sizeInBytes() : 0;
}

EmbeddedPicture EmbeddedPicture::fromRtf(EmbeddedPicture read)
{
    // Only PNG and JPEG are left for a later decode. Other types with data are marked
    // CannotDecode, and a picture with no data stays None. Every picture gets the placeholder
    // image here.
    if (read.blipType == "pngblip" || read.blipType == "jpegblip")
        read.standIn = PictureStandIn::NotDecoded;
    else if (!read.data.isEmpty())
        read.standIn = PictureStandIn::CannotDecode;
    read.image = placeholderImage();
    // Shown at the resolution it has, the image is shared, not copied, by
    // every layout of the box. (Without a shown size, the image's own
    // resolution is what sizes it.)
    if (hasShownSize(read))
        setResolution(read.image, read.shownWidthTwips(), read.shownHeightTwips());
    return read;
}

EmbeddedPicture EmbeddedPicture::decoded(EmbeddedPicture read, PictureDecoder &decoder, qint64 &decodeBudget)
{
    // A picture that is not NotDecoded comes back unchanged. A second call on an already decoded
    // picture therefore charges the budget nothing.
    if (read.standIn != PictureStandIn::NotDecoded)
        return read;
    // A budget already spent below zero is passed as zero.
    PictureReply reply
        = decoder.decode({read.data, mostDecodedSize(read), std::max<qint64>(0, decodeBudget)});
    read.standIn = standInFor(reply.outcome);
    if (read.standIn != PictureStandIn::None)
        return read;
    read.image = std::move(reply.image);
    // The budget can go below zero here; the next decode sees it as zero.
    decodeBudget -= read.image.sizeInBytes();
    // Without a goal size, the decoded image keeps its own resolution, which then sizes it.
    if (hasShownSize(read))
        setResolution(read.image, read.shownWidthTwips(), read.shownHeightTwips());
    return read;
}

bool operator==(const EmbeddedObject &a, const EmbeddedObject &b)
{
    // The key holds what is saved, not the image or standIn. The same object therefore compares
    // equal whether or not it has been decoded.
    const auto key = [](const EmbeddedObject &o) {
        const EmbeddedPicture &p = o.picture;
        return std::tie(o.kind, o.oleKind, o.oleClass, o.oleData, o.oleWidthTwips, o.oleHeightTwips,
                        p.blipType, p.data, p.picw, p.pich, p.goalWidthTwips, p.goalHeightTwips,
                        p.scaleXPercent, p.scaleYPercent);
    };
    return key(a) == key(b);
}

EmbeddedFileResult embedFileObject(const QString &path, PictureDecoder &decoder, qint64 decodeBudget,
                                   const RefusedUndecoded &refused)
{
    // No bytes means the read failed, and its error is passed on with a null object.
    const TextFile::BytesResult read = TextFile::readBytes(path, EmbeddedFileLimitBytes);
    if (!read.bytes)
        return {nullptr, read.error};
    const QByteArray &bytes = *read.bytes;
    const QString fileName = QFileInfo(path).fileName();

    auto object = std::make_shared<EmbeddedObject>();
    object->kind = EmbeddedObject::Kind::OleObject;
    object->oleClass = "Package";
    object->oleData = OlePackage::packageStream(fileName, path, bytes);
    // The package is built before the decode so that refused can judge the least the object would
    // write. A refusal then costs no decode.
    if (refused) {
        if (const QString cause = refused(*object); !cause.isEmpty())
            return {nullptr, cause};
    }

    // Decoded at its own size, as it is shown.
    const PictureReply reply = decoder.decode({bytes, QSize(), std::max<qint64>(0, decodeBudget)});
    // The decode ran with no size limit, at the file's own size, within the budget left (zero when
    // that is negative).
    const PictureStandIn standIn = standInFor(reply.outcome);
    if (standIn != PictureStandIn::None && standIn != PictureStandIn::CannotDecode)
        return {nullptr, RichTextTexts::embedRefused(standIn)};

    object->picture
        = EmbeddedPicture::fromImage(reply.image.isNull() ? fileIconImage(fileName) : reply.image);
    // The object's own size is copied from the picture's shown size, which fromImage took from the
    // image's resolution.
    object->oleWidthTwips = object->picture.shownWidthTwips();
    object->oleHeightTwips = object->picture.shownHeightTwips();
    return {object, QString()};
}

} // namespace platform
