#pragma once

#include "platform/richtext/CharFormat.h"
#include "platform/vertical/LaidOutBox.h"
#include "platform/vertical/TextBoundaries.h"

namespace platform {

class FontLibrary;

// Lays out a rich-text box in vertical writing. Each paragraph becomes a
// column, the first at the box's right edge and each further one to its
// left; a column wraps at the column length (a length of 0 or less never
// wraps). A column is as thick as the largest ideographic extent among its
// characters and, for a paragraph's last column, its paragraph mark, so an
// empty paragraph makes a column exactly as thick as its mark's font at its
// size: the filler columns that place the text rely on it.
class VerticalLayoutEngine
{
public:
    explicit VerticalLayoutEngine(FontLibrary &fonts);

    LaidOutBox layout(const FormattedText &text, double boxWidthMm, double columnLengthMm);
    // The same, releasing the text's runs once it has read them.
    LaidOutBox layout(FormattedText &&text, double boxWidthMm, double columnLengthMm);
    // The same from a text already joined, which it takes over.
    LaidOutBox layout(JoinedText &&text, double boxWidthMm, double columnLengthMm);

private:
    FontLibrary &m_fonts;
    TextBoundaries m_boundaries;
};

// The size of an embedded picture on paper, from its resolution (96 dots
// per inch when it has none).
QSizeF pictureSizeMm(const QImage &picture);

} // namespace platform
