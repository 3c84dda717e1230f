#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <memory>

namespace platform {

// A picture as a rich-text box holds it. Pictures read from RTF keep their
// original bytes and type so that saving writes them back unchanged; a
// picture made here is written as PNG.
struct EmbeddedPicture
{
    QByteArray blipType;   // RTF picture type as read ("pngblip", "wmetafile8"); empty: PNG of image
    QByteArray data;       // the original picture bytes
    int picw = 0;          // \picw and \pich as read (their unit depends on the type)
    int pich = 0;
    int goalWidthTwips = 0; // \picwgoal, \pichgoal: the size shown before scaling
    int goalHeightTwips = 0;
    int scaleXPercent = 100;
    int scaleYPercent = 100;
    QImage image;          // what is shown; a plain placeholder for types we cannot draw
    // Left out by the decode budget: a picture that reads, shown as the
    // placeholder because decoding it would hold more than the budget left.
    bool overBudget = false;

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
    // Decoded pictures of one document together stay within this many
    // bytes: pictures covering two whole strips of 38 by 200 mm at 600 dpi
    // (17 MB each) fit.
    static constexpr qint64 DecodeBudgetBytes = 48 * 1024 * 1024;
    // A picture as read from RTF: decodes what Qt can decode and what fits
    // in the budget left, else a placeholder; the picture's bytes are kept
    // either way. What fits counts everything the decode holds, reckoned
    // from the header before it starts (PictureDecodeCost); the image it
    // keeps is then taken from the budget. A picture with a shown size is
    // decoded at most at DecodeDotsPerInch of it, each side on its own (it
    // is stretched to that size when drawn).
    static EmbeddedPicture fromRtf(EmbeddedPicture read, qint64 &decodeBudget);
};

// One embedded thing: one character of the text (U+FFFC). It is inert data:
// the program shows its picture and saves it, and never runs or opens it.
struct EmbeddedObject
{
    enum class Kind { Picture, OleObject };

    Kind kind = Kind::Picture;
    EmbeddedPicture picture;   // a bare picture, or what an OLE object shows (its \result)
    QByteArray oleKind = "objemb"; // \objemb, \objlink, ... as read
    QByteArray oleClass;       // \objclass, e.g. "Package"
    QByteArray oleData;        // \objdata bytes, kept as read and never interpreted
    int oleWidthTwips = 0;     // \objw, \objh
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

// Embeds a file as data: an image file shows as its picture, anything else as
// an icon with its file name. The file's bytes go into a package object so
// that they travel with the box's RTF. Only a regular file of at most
// EmbeddedFileLimitBytes is read; anything else is refused, with the cause in
// Japanese, before it is opened.
EmbeddedFileResult embedFileObject(const QString &path);

} // namespace platform
