/*
 * Computes caret, hit-test and selection geometry from the caret stops that layout records in each
 * column of a LaidOutBox. Each column's stops are read in ascending text position, and the columns
 * in text order. ownStops drops the end stop of a column that wrapping cut, so the flattened list
 * from allPositions holds each position once and stays sorted. The stepping, hit-testing and
 * column-moving functions all work over that per-column view.
 */
#include "platform/vertical/VerticalCaret.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

double alongOf(const LaidOutColumn &column, qsizetype position)
{
    double along = 0;
    for (const CaretStop &stop : column.caretStops) {
        if (stop.position > position)
            break;
        along = stop.alongMm;
    }
    return along;
}

// The stops of a column the caret may take there: a wrapped column's end
// belongs to the next column.
QList<CaretStop> ownStops(const LaidOutBox &box, qsizetype columnIndex)
{
    const LaidOutColumn &column = box.columns[columnIndex];
    QList<CaretStop> stops = column.caretStops.toList();
    // A single stop is kept so that a column never offers the caret nothing.
    if (!column.endsParagraph && columnIndex + 1 < box.columns.size() && stops.size() > 1)
        stops.removeLast();
    return stops;
}

// The strict comparison keeps the earlier stop on a tie. An empty list yields 0.
qsizetype nearestStop(const QList<CaretStop> &stops, double along)
{
    qsizetype best = 0;
    double bestDistance = INFINITY;
    for (const CaretStop &stop : stops) {
        const double distance = std::abs(stop.alongMm - along);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = stop.position;
        }
    }
    return best;
}

// Sorted without duplicates, which the binary searches in nextPosition and previousPosition rely
// on.
QList<qsizetype> allPositions(const LaidOutBox &box)
{
    QList<qsizetype> positions;
    for (qsizetype c = 0; c < box.columns.size(); ++c) {
        for (const CaretStop &stop : ownStops(box, c))
            positions.append(stop.position);
    }
    return positions;
}

// A step of +1 is the next column, which layout places to the left of the one before it.
qsizetype positionInColumn(const LaidOutBox &box, qsizetype position, qsizetype step)
{
    const qsizetype from = VerticalCaret::columnOf(box, position);
    const qsizetype to = from + step;
    if (from < 0 || to < 0 || to >= box.columns.size())
        return position;
    return nearestStop(ownStops(box, to), alongOf(box.columns[from], position));
}

} // namespace

qsizetype VerticalCaret::columnOf(const LaidOutBox &box, qsizetype position)
{
    for (qsizetype c = 0; c < box.columns.size(); ++c) {
        const LaidOutColumn &column = box.columns[c];
        const bool isLast = c + 1 == box.columns.size();
        // A position equal to a wrapped column's textEnd falls through to the next column.
        if (position < column.textEnd || (position == column.textEnd && (column.endsParagraph || isLast)))
            return c;
        // A position between CR and LF stays with the column the mark ends.
        if (position < column.textEnd + column.markLength)
            return c;
    }
    // Past every column this gives the last one. With no columns it gives -1, which caretLine
    // tests for.
    return box.columns.size() - 1;
}

QLineF VerticalCaret::caretLine(const LaidOutBox &box, qsizetype position)
{
    const qsizetype c = columnOf(box, position);
    if (c < 0)
        return {};
    const LaidOutColumn &column = box.columns[c];
    // A position inside the paragraph mark draws at the end of the column's text.
    const double along = alongOf(column, std::min(position, column.textEnd));
    return QLineF(column.leftMm(), along, column.rightMm, along);
}

qsizetype VerticalCaret::positionAt(const LaidOutBox &box, QPointF pointMm)
{
    if (box.columns.isEmpty())
        return 0;
    qsizetype c = 0;
    // Columns run right to left, so this skips every column whose left edge lies right of the
    // point. A point beyond the right edge stays in column 0.
    while (c + 1 < box.columns.size() && pointMm.x() < box.columns[c].leftMm())
        ++c;
    return nearestStop(ownStops(box, c), pointMm.y());
}

qsizetype VerticalCaret::nextPosition(const LaidOutBox &box, qsizetype position)
{
    const QList<qsizetype> positions = allPositions(box);
    const auto next = std::upper_bound(positions.begin(), positions.end(), position);
    // Past the last stop the caret stays at the last stop.
    return next == positions.end() ? (positions.isEmpty() ? position : positions.last()) : *next;
}

qsizetype VerticalCaret::previousPosition(const LaidOutBox &box, qsizetype position)
{
    const QList<qsizetype> positions = allPositions(box);
    const auto at = std::lower_bound(positions.begin(), positions.end(), position);
    return at == positions.begin() ? (positions.isEmpty() ? position : positions.first()) : *(at - 1);
}

qsizetype VerticalCaret::positionInColumnToLeft(const LaidOutBox &box, qsizetype position)
{
    return positionInColumn(box, position, +1);
}

qsizetype VerticalCaret::positionInColumnToRight(const LaidOutBox &box, qsizetype position)
{
    return positionInColumn(box, position, -1);
}

QList<QRectF> VerticalCaret::selectionRects(const LaidOutBox &box, qsizetype start, qsizetype end)
{
    if (start > end)
        std::swap(start, end);
    QList<QRectF> rects;
    for (const LaidOutColumn &column : box.columns) {
        const qsizetype from = std::max(start, column.textStart);
        // The mark's characters count as part of the column, so a selection over them still yields
        // a rectangle.
        const qsizetype to = std::min(end, column.textEnd + column.markLength);
        if (from >= to)
            continue;
        const double top = alongOf(column, from);
        // A selected paragraph mark shows as a sliver past the column's text.
        const double bottom
            = to > column.textEnd ? column.usedLengthMm + column.thicknessMm / 4 : alongOf(column, to);
        rects.append(QRectF(column.leftMm(), top, column.thicknessMm, bottom - top));
    }
    return rects;
}

} // namespace platform
