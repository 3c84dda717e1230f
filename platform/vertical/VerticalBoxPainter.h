#pragma once

#include "platform/vertical/LaidOutBox.h"

#include <QPointF>

class QPainter;

namespace platform {

// Draws a laid-out box with its glyphs at their design-unit positions, so
// that every device shows the same layout: as text in the face's own font
// file where Qt's font database has it, as outlines for synthetic bold and
// slant or when it has not. A device that is a GlyphTextRecorder hears what
// the glyphs drawn as text stand for. topLeft is where
// the box's top-left corner falls in the painter's coordinates, and
// unitsPerMm how many of those units make a millimetre.
void drawLaidOutBox(QPainter &painter, const LaidOutBox &box, QPointF topLeft, double unitsPerMm);

// Whether a column's ink may reach between two places across the box:
// glyphs moved by a character offset or slanted stand beyond the column's
// own edges, and pictures as wide as they are.
bool columnReaches(const LaidOutColumn &column, double leftMm, double rightMm);
// The columns of a box that can show between two places across it.
LaidOutBox visiblePart(const LaidOutBox &box, double leftMm, double rightMm);

} // namespace platform
