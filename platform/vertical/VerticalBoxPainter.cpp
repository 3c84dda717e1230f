#include "platform/vertical/VerticalBoxPainter.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

namespace {

// The slant of italic text: about 12 degrees.
constexpr double ItalicSlant = 0.2126;
// Synthetic bold widens each stem by a 24th of the em.
constexpr double EmboldenPerEm = 1.0 / 24.0;

// Maps a glyph's design units (y up) into the box's millimetres.
QTransform glyphTransform(const GlyphRun &run, const PlacedGlyph &glyph, double centerMm)
{
    const double scale = run.font.face->mmPerUnit(run.format.sizePt);
    QTransform transform;
    if (run.orientation == GlyphOrientation::Sideways) {
        // The glyph's own slant first, then a quarter turn clockwise: its x
        // runs down the column, its up points to the right.
        const QTransform slant = run.format.italic ? QTransform(1, 0, ItalicSlant, 1, 0, 0) : QTransform();
        transform = slant * QTransform(0, scale, scale, 0, glyph.originMm.x(), glyph.originMm.y());
    } else {
        transform = QTransform(scale, 0, 0, -scale, glyph.originMm.x(), glyph.originMm.y());
        if (run.format.italic) {
            // Slant as a turned line would: the farther right, the lower.
            const double axis = centerMm + run.offsetMm;
            transform *= QTransform(1, ItalicSlant, 0, 1, 0, -ItalicSlant * axis);
        }
    }
    return transform;
}

// The raster engine keeps the converted form of a path with the path, so
// on an image or a screen the cached outlines are drawn as they are, each
// under its own transform. A vector device (PDF, printer) writes a state
// change for every transform, so there each outline is mapped into the
// box's millimetres and drawn under the one transform of the box.
void drawGlyphs(QPainter &painter, const GlyphRun &run, double centerMm, const QTransform &boxToDevice)
{
    const FontFace &face = *run.font.face;
    const QColor colour = QColor::fromRgb(run.format.color);
    const bool embolden = run.format.bold && run.font.syntheticBold;
    const bool raster = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
    painter.setBrush(colour);
    if (embolden) {
        const double width = raster ? face.unitsPerEm() * EmboldenPerEm
                                    : face.unitsPerEm() * face.mmPerUnit(run.format.sizePt) * EmboldenPerEm;
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setTransform(boxToDevice);
    for (const PlacedGlyph &glyph : run.glyphs) {
        const QPainterPath &path = face.glyphPath(glyph.glyphId);
        if (path.isEmpty())
            continue;
        if (raster) {
            painter.setTransform(glyphTransform(run, glyph, centerMm) * boxToDevice);
            painter.drawPath(path);
        } else {
            painter.drawPath(glyphTransform(run, glyph, centerMm).map(path));
        }
    }
    painter.setTransform(boxToDevice);
}

// Underline and strike-through run along the column: the underline down
// the right edge of the em box, where Japanese vertical text marks a side
// line, the strike-through down the middle.
void drawDecorations(QPainter &painter, const GlyphRun &run, double centerMm)
{
    if (!run.format.underline && !run.format.strikeThru)
        return;
    const FontFace &face = *run.font.face;
    const double size = run.format.sizePt;
    const double axis = centerMm + run.offsetMm;
    const double length = run.alongEndMm - run.alongStartMm;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(run.format.color));
    if (run.format.underline) {
        const double thickness = face.underlineThickness() * face.mmPerUnit(size);
        const double edge = axis + face.ideographicExtentMm(size) / 2;
        painter.drawRect(QRectF(edge - thickness, run.alongStartMm, thickness, length));
    }
    if (run.format.strikeThru) {
        const double thickness = face.strikeoutThickness() * face.mmPerUnit(size);
        painter.drawRect(QRectF(axis - thickness / 2, run.alongStartMm, thickness, length));
    }
}

} // namespace

void drawLaidOutBox(QPainter &painter, const LaidOutBox &box, QPointF topLeft, double unitsPerMm)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QTransform boxToDevice =
        QTransform::fromScale(unitsPerMm, unitsPerMm) * QTransform::fromTranslate(topLeft.x(), topLeft.y())
        * painter.transform();
    painter.setTransform(boxToDevice);
    for (const LaidOutColumn &column : box.columns) {
        const double center = column.centerMm();
        for (const GlyphRun &run : column.runs) {
            drawGlyphs(painter, run, center, boxToDevice);
            drawDecorations(painter, run, center);
        }
        for (const PlacedObject &object : column.objects)
            painter.drawImage(object.rectMm, object.picture);
    }
    painter.restore();
}
