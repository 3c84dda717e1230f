#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>

namespace platform {

class PictureDecoder;

// Why a picture shows as the placeholder instead of its image. A picture
// read from RTF is NotDecoded until its box decodes it (RichEdit); the box
// then holds one of the others.
enum class PictureStandIn {
    None, // the image, or a picture without data (an object that shows none)
    NotDecoded,
    OverBudget,     // would take the document past DecodeBudgetBytes
    TooMuchWork,    // the document's pictures used up PictureDecoder::TimeLimitMs
    CannotDecode,   // a type or format the program does not draw, or a broken one
    DecoderMissing, // the decoder program is not there
};

// A picture as a rich-text box holds it. Pictures read from RTF keep their
// original bytes and type so that saving writes them back unchanged; a
// picture made here is written as PNG.
struct EmbeddedPicture
{
    QByteArray blipType; // RTF picture type as read ("pngblip", "wmetafile8"); empty: PNG of image
    QByteArray data;     // the original picture bytes
    int picw = 0;        // \picw and \pich as read (their unit depends on the type)
    int pich = 0;
    int goalWidthTwips = 0; // \picwgoal, \pichgoal: the size shown before scaling
    int goalHeightTwips = 0;
    int scaleXPercent = 100;
    int scaleYPercent = 100;
    QImage image; // what is shown; a plain placeholder for a stand-in
    PictureStandIn standIn = PictureStandIn::None;

    // The size on the page in twips (goal size scaled, else the image's own
    // size at its resolution), kept within sane bounds.
    int shownWidthTwips() const;
    int shownHeightTwips() const;

    // The image with its resolution set so that its physical size is the
    // shown size: layout and drawing take the size from dots per metre.
    QImage shownImage() const;

    // A picture of an image made here, shown at the image's own resolution.
    static EmbeddedPicture fromImage(const QImage &image);
    // A picture read from RTF is decoded at no more than this resolution of
    // its shown size, the finest a page prints at: more pixels than that
    // would cost memory and show nothing more.
    static constexpr int DecodeDotsPerInch = 600;
    // The decoded images one document (a page half, a company-name box)
    // holds together stay within this many bytes, paste after paste:
    // pictures covering two whole strips of 38 by 200 mm at 600 dpi (17 MB
    // each) fit.
    static constexpr qint64 DecodeBudgetBytes = 48 * 1024 * 1024;
    // The bytes this picture's decoded image takes from its document's
    // budget (a stand-in's placeholder takes none).
    qint64 decodedBytes() const;
    // A picture as read from RTF, not decoded: the reader only reads. PNG
    // and JPEG pictures are NotDecoded, other types with data CannotDecode.
    static EmbeddedPicture fromRtf(EmbeddedPicture read);
    // Decodes a NotDecoded picture in the decoder program, within the
    // budget left, which the image then takes from. A picture with a shown
    // size is decoded at most at DecodeDotsPerInch of it, each side on its
    // own (it is stretched to that size when drawn). A picture that does
    // not decode keeps its bytes and says why.
    static EmbeddedPicture decoded(EmbeddedPicture read, PictureDecoder &decoder, qint64 &decodeBudget);
};

// One embedded thing: one character of the text (U+FFFC). It is inert data:
// the program shows its picture and saves it, and never runs or opens it.
struct EmbeddedObject
{
    enum class Kind { Picture, OleObject };

    Kind kind = Kind::Picture;
    EmbeddedPicture picture;       // a bare picture, or what an OLE object shows (its \result)
    QByteArray oleKind = "objemb"; // \objemb, \objlink, ... as read
    QByteArray oleClass;           // \objclass, e.g. "Package"
    QByteArray oleData;            // \objdata bytes, kept as read and never interpreted
    int oleWidthTwips = 0;         // \objw, \objh
    int oleHeightTwips = 0;

    friend bool operator==(const EmbeddedObject &a, const EmbeddedObject &b);
};

using EmbeddedObjectPtr = std::shared_ptr<const EmbeddedObject>;

struct EmbeddedFileResult
{
    EmbeddedObjectPtr object; // null when the file could not be read
    QString error;
};

// The largest file that is embedded. Its bytes travel hex-coded (twice their
// size) in the box's RTF, with the picture it shows: a box held to the file
// limits refuses an embed that would take its file past
// RichEdit::LargestFileBytes, so that the saved page half still opens.
constexpr qint64 EmbeddedFileLimitBytes = 2 * 1024 * 1024;

// Why a box refuses an object before its picture is made (its package
// alone, the least it would write); empty when it does not.
using RefusedUndecoded = std::function<QString(const EmbeddedObject &undecoded)>;

// Embeds a file as data: an image file shows as its picture, decoded at its
// own size by the decoder program within the budget left, anything else as
// an icon with its file name. The file's bytes go into a package object so
// that they travel with the box's RTF. Only a regular file of at most
// EmbeddedFileLimitBytes is read; anything else is refused, with the cause in
// Japanese, before it is opened, as is an image that does not fit in the
// budget or decodes too long, or any file when the decoder is missing. A
// cause refused answers for the package is told before any decode.
EmbeddedFileResult embedFileObject(const QString &path, PictureDecoder &decoder, qint64 decodeBudget,
                                   const RefusedUndecoded &refused = {});

} // namespace platform
