#pragma once

#include "platform/vertical/Orientation.h"

#include <QList>
#include <QStringView>

#include <functional>

namespace platform {

class FontFace;

// One shaped glyph, in the column's frame and in design units: the pen
// advances downward by `advance`; the glyph's horizontal origin stands
// `offsetAlong` below the pen and `offsetAcross` right of the column's
// central line.
struct ShapedGlyph
{
    quint32 glyphId = 0;
    qsizetype cluster = 0; // offset of the glyph's first character in the shaped text
    int advance = 0;
    int offsetAlong = 0;
    int offsetAcross = 0;
};

// Shapes text[start, start + length) in one face, the rest of text serving
// as context. Upright runs are shaped top to bottom with the vertical forms
// requested ("vert", "vrt2"), so brackets, the comma, the full stop and the
// long vowel mark take their vertical shapes and places; sideways runs are
// shaped horizontally and turned a quarter clockwise, advancing by their
// horizontal width, centred on the column like the ideographs' em box.
QList<ShapedGlyph> shapeRun(const FontFace &face, QStringView text, qsizetype start, qsizetype length,
                            GlyphOrientation orientation);
// The same, handing each glyph to take as it is read rather than keeping
// them in a list: a long run's glyphs are then not held twice by a caller
// that keeps them its own way.
void shapeRun(const FontFace &face, QStringView text, qsizetype start, qsizetype length,
              GlyphOrientation orientation, const std::function<void(const ShapedGlyph &)> &take);

} // namespace platform
