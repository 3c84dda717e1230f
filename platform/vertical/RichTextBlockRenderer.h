#pragma once

#include "platform/richtext/CharFormat.h"
#include "platform/vertical/LaidOutBox.h"
#include "platform/vertical/VerticalLayoutEngine.h"

#include <QRectF>

#include <list>

class QPainter;

namespace platform {

class FontLibrary;

// Draws a whole vertical rich-text box into a rectangle of any painter
// (printer, PDF, image, screen) as one band: the box BoxWidthMm wide and a
// column long, its top-left corner at the band's top-left, its first column
// at its right edge, exactly as it is laid out on screen. Whatever falls
// outside the band is cut off and never drawn elsewhere; on a PDF or a
// printer, columns wholly off the page are not drawn at all.
//
// The renderer keeps the layouts of the boxes it drew last, so that
// printing the same two halves copy after copy does not lay them out again;
// release() drops them once a print document has ended.
class RichTextBlockRenderer
{
public:
    explicit RichTextBlockRenderer(FontLibrary &fonts);

    // band is in the painter's device coordinates; the millimetre scale
    // follows the device's resolution.
    void renderRichTextBlock(QPainter &painter, const FormattedText &text, double boxWidthMm,
                             double columnLengthMm, const QRectF &band);
    // The same with the scale given, for painters whose coordinates are
    // not device pixels (a zoomed view, a page in twips).
    void renderRichTextBlock(QPainter &painter, const FormattedText &text, double boxWidthMm,
                             double columnLengthMm, const QRectF &band, double unitsPerMm);

    void release();

    // The layout the renderer uses for a box, made or reused.
    const LaidOutBox &layoutFor(const FormattedText &text, double boxWidthMm, double columnLengthMm);

private:
    struct Cached
    {
        FormattedText text;
        double boxWidthMm = 0;
        double columnLengthMm = 0;
        LaidOutBox box;
    };

    VerticalLayoutEngine m_engine;
    std::list<Cached> m_cache; // most recently used first
};

// Device units per millimetre of a painter's device, from its resolution.
double deviceUnitsPerMm(const QPainter &painter);

} // namespace platform
