#pragma once

#include "platform/vertical/LaidOutBox.h"

#include <QPointF>

class QPainter;

// Draws a laid-out box with the glyphs' own outlines at their design-unit
// positions, so that every device shows the same layout. topLeft is where
// the box's top-left corner falls in the painter's coordinates, and
// unitsPerMm how many of those units make a millimetre.
void drawLaidOutBox(QPainter &painter, const LaidOutBox &box, QPointF topLeft, double unitsPerMm);
