#pragma once

#include "platform/vertical/LaidOutBox.h"

#include <QLineF>
#include <QList>
#include <QRectF>

namespace platform {

// Caret and selection geometry over a laid-out vertical box, in the box's
// millimetres. Text positions are offsets into the box's text; the caret
// stands between grapheme clusters, never inside one and never between the
// CR and LF of a paragraph mark.
class VerticalCaret
{
public:
    // The column that shows a position; a position where a column was cut by
    // wrapping belongs to the column it starts.
    static qsizetype columnOf(const LaidOutBox &box, qsizetype position);

    // The caret: a line across its column at the position's place down it.
    static QLineF caretLine(const LaidOutBox &box, qsizetype position);

    // The position nearest to a point: in the column under it (the first or
    // the last column beyond the edges), at the nearest caret stop.
    static qsizetype positionAt(const LaidOutBox &box, QPointF pointMm);

    // One caret stop down the text, or up it; a paragraph mark is one step.
    static qsizetype nextPosition(const LaidOutBox &box, qsizetype position);
    static qsizetype previousPosition(const LaidOutBox &box, qsizetype position);

    // The position at the same place down the column to the left (the next
    // column) or to the right (the previous one); unchanged at the last or
    // the first column.
    static qsizetype positionInColumnToLeft(const LaidOutBox &box, qsizetype position);
    static qsizetype positionInColumnToRight(const LaidOutBox &box, qsizetype position);

    // The areas a selection covers, one per column it touches.
    static QList<QRectF> selectionRects(const LaidOutBox &box, qsizetype start, qsizetype end);

    VerticalCaret() = delete;
};

} // namespace platform
