#pragma once

#include "platform/printing/Twips.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

namespace platform {

namespace printing {

// Why a print did not reach its destination.
struct PrintFailure
{
    enum class Kind {
        None,
        Cancelled,         // the user cancelled (the PDF printer's save dialog)
        NoPrinter,         // no printer is current
        OutputNotWritable, // the output file cannot be created or written
        SpoolerRefused,    // the print system did not take the job
        RenderFailed,      // the document could not be drawn
    };

    Kind kind = Kind::None;
    QString detail; // a sentence for the user, in Japanese

    // The sentences a detail starts with; the cause, when known, follows on
    // a line of its own.
    static inline const QString NoTemporaryFile = QStringLiteral("印刷データの一時ファイルを作れません。");
    static inline const QString NotWritable = QStringLiteral("印刷データを書き込めません。");
    static inline const QString NotRendered = QStringLiteral("印刷データを作成できませんでした。");
    // One of those sentences and, on the next line, the system's reason
    // for its error number in Japanese; the sentence alone without one.
    static QString withCause(const QString &sentence, int errorNumber);

    // Why a print on a printer of the print system did not go out: it did
    // not answer in the time it was given.
    static inline const QString NoAnswer = QStringLiteral("印刷システムが応答しません。");
    // The print could not be handed to the printer of that name, and the
    // reason on the next line; the reason alone without a name.
    static QString notHandedOver(const QString &deviceName, const QString &reason);

    bool failed() const { return kind != Kind::None; }
};

// Where a band lands on the device: the band in device pixels relative to
// the top-left corner of the printable area, and the device's resolution.
struct BandTarget
{
    QRectF rect;
    double dpiX = 0;
    double dpiY = 0;
};

// Draws one band. The painter is clipped to the band and to the page.
using BandPainter = std::function<void(QPainter &painter, const BandTarget &target)>;

// A paper the driver offers: its code and the driver's own name for it.
struct SupportedPaper
{
    int code = 0;
    QString name;

    friend bool operator==(const SupportedPaper &, const SupportedPaper &) = default;
};

// One printer as the printing routines use it: paper, orientation, the
// page and its printable area, and one document at a time made of pages.
//
// Geometry is in device pixels of the current paper and orientation; the
// twips helpers below convert it. Output opens the document lazily: the
// first text or band opens the document and a page, newPage() ends the
// page (the next output opens another), and endDoc() sends the document.
// A document into which nothing was drawn sends nothing.
class PrinterDevice
{
public:
    virtual ~PrinterDevice();

    virtual QString deviceName() const = 0;

    // Whether the user's printer position corrections apply to this
    // printer: they make up for where a real printer's paper path puts the
    // page. A printer that writes a file places the page exactly.
    virtual bool takesPositionCorrections() const { return true; }

    // The paper size code now set (256 for a user size).
    virtual int paperSize() const = 0;
    // False when the driver does not offer that paper; the paper stays.
    virtual bool setPaperSize(int code) = 0;
    // A paper of the user's own size (code 256), in twips.
    virtual bool setUserPaperSize(int widthTwips, int heightTwips) = 0;
    virtual int orientation() const = 0;
    virtual bool setOrientation(int orientation) = 0;

    // Dots per inch across and down.
    virtual QSize resolution() const = 0;
    // The whole sheet in the current orientation, in device pixels.
    virtual QSize physicalPageSize() const = 0;
    // The printable area in device pixels, relative to the sheet's top-left
    // corner: its top-left corner is the physical offset.
    virtual QRect printableArea() const = 0;

    // The papers the driver offers, in its order.
    virtual QList<SupportedPaper> supportedPapers() const = 0;
    // The largest number of copies the driver takes.
    virtual int maxCopies() const = 0;
    // Where the paper comes from (PaperSource.h); 0 when the printer does
    // not say.
    virtual int paperSource() const;

    // The title the print system shows for the next document.
    virtual void setDocumentName(const QString &name) = 0;

    // Prints a line of text at the current position and moves below it;
    // opens the document and the page. False when output failed.
    virtual bool printText(const QString &text) = 0;
    // Draws one band: rc the band, rcPage the page, both in twips from the
    // top-left corner of the printable area. Opens the document and page.
    virtual bool drawBand(const TwipsRect &rc, const TwipsRect &rcPage, const BandPainter &paint) = 0;
    // Ends the current page; the next output starts a new one.
    virtual void newPage() = 0;
    // Adds one more copy of the page just ended, the same drawing on the
    // same paper, without drawing it again; the page stays ended. False
    // when this printer cannot (no page ended, the paper changed since, or
    // a printer that only takes drawing): the caller then draws the copy.
    virtual bool repeatPage();
    // Ends the document and sends it. True when it was sent (or when no
    // document was open).
    virtual bool endDoc() = 0;
    // Drops the open document without sending anything.
    virtual void abortDoc() = 0;
    virtual bool hasOpenDocument() const = 0;

    // Why the last output or endDoc() failed.
    virtual PrintFailure lastFailure() const = 0;

    // Twips of the geometry above (the physical offsets rounded, as the
    // margins of the printing routines; the sizes unrounded).
    int physicalOffsetXTwips() const;
    int physicalOffsetYTwips() const;
    double printableWidthTwips() const;
    double printableHeightTwips() const;
    double pageWidthTwips() const;
    double pageHeightTwips() const;
};

} // namespace printing

} // namespace platform
