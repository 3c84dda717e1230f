#include "platform/vertical/VerticalBoxPainter.h"

#include "platform/vertical/GlyphTextRecorder.h"

#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The slant of italic text: about 12 degrees.
constexpr double ItalicSlant = 0.2126;
// Synthetic bold widens each stem by a 24th of the em.
constexpr double EmboldenPerEm = 1.0 / 24.0;

// Maps a glyph's design units (y up) into the box's millimetres.
QTransform glyphTransform(const GlyphRun &run, QPointF originMm, double centerMm)
{
    const double scale = run.font().face->mmPerUnit(run.format().sizePt);
    QTransform transform;
    if (run.orientation() == GlyphOrientation::Sideways) {
        // The glyph's own slant first, then a quarter turn clockwise: its x
        // runs down the column, its up points to the right.
        const QTransform slant = run.format().italic ? QTransform(1, 0, ItalicSlant, 1, 0, 0) : QTransform();
        transform = slant * QTransform(0, scale, scale, 0, originMm.x(), originMm.y());
    } else {
        transform = QTransform(scale, 0, 0, -scale, originMm.x(), originMm.y());
        if (run.format().italic) {
            // Slant as a turned line would: the farther right, the lower.
            const double axis = centerMm + run.offsetMm();
            transform *= QTransform(1, ItalicSlant, 0, 1, 0, -ItalicSlant * axis);
        }
    }
    return transform;
}

// Outlines, for what Qt cannot draw from the font as it is: synthetic bold
// and slant. The raster engine keeps the converted form of a path with the
// path, so on an image or a screen the cached outlines are drawn as they
// are, each under its own transform. A vector device (PDF, printer) writes
// a state change for every transform, so there each outline is mapped into
// the box's millimetres and drawn under the one transform of the box.
void drawOutlines(QPainter &painter, const GlyphRun &run, double centerMm, const QTransform &boxToDevice)
{
    const FontFace &face = *run.font().face;
    const QColor colour = QColor::fromRgb(run.format().color);
    const bool embolden = run.format().bold && run.font().syntheticBold;
    const bool raster = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
    painter.setBrush(colour);
    if (embolden) {
        const double width = raster ? face.unitsPerEm() * EmboldenPerEm
                                    : face.unitsPerEm() * face.mmPerUnit(run.format().sizePt) * EmboldenPerEm;
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setTransform(boxToDevice);
    run.forEachOrigin(centerMm, [&](const PlacedGlyph &glyph, QPointF originMm) {
        const QPainterPath &path = face.glyphPath(glyph.glyphId);
        if (path.isEmpty())
            return;
        if (raster) {
            painter.setTransform(glyphTransform(run, originMm, centerMm) * boxToDevice);
            painter.drawPath(path);
        } else {
            painter.drawPath(glyphTransform(run, originMm, centerMm).map(path));
        }
    });
    painter.setTransform(boxToDevice);
}

// The characters each glyph of a run stands for: its cluster's, given to
// the first glyph of the cluster.
QList<GlyphTextRecorder::Glyph> glyphTexts(const GlyphRun &run, const QString &text)
{
    QList<qsizetype> starts;
    for (const PlacedGlyph &glyph : run.glyphs)
        starts.append(glyph.textPosition);
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    QList<GlyphTextRecorder::Glyph> glyphs;
    glyphs.reserve(run.glyphs.size());
    QList<bool> given(starts.size(), false);
    for (const PlacedGlyph &glyph : run.glyphs) {
        const qsizetype index = std::lower_bound(starts.begin(), starts.end(), glyph.textPosition) - starts.begin();
        const qsizetype end = index + 1 < starts.size() ? starts[index + 1] : run.textStart + run.textLength;
        QString characters;
        if (!given[index])
            characters = text.mid(glyph.textPosition, end - glyph.textPosition);
        given[index] = true;
        glyphs.append({glyph.glyphId, characters});
    }
    return glyphs;
}

// The glyphs as text in the font Qt's database has for the face: a device
// draws them from its glyph cache, a PDF embeds the font once. The run is
// drawn in a frame of about device pixels, so the font has the size it
// shows at; upright glyphs stand in it as laid out, sideways ones are drawn
// on a line that is then turned a quarter clockwise. False when the font
// cannot be drawn as text.
bool drawAsText(QPainter &painter, const GlyphRun &run, const QString &text, double centerMm,
                const QTransform &boxToDevice)
{
    if (run.format().italic || (run.format().bold && run.font().syntheticBold))
        return false;
    // A picture keeps text without characters as one outline of the whole
    // run; glyph by glyph it keeps the same drawing and what each glyph is.
    if (painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Picture)
        return false;
    const FontFace &face = *run.font().face;
    const double pixelsPerMm = std::sqrt(std::abs(boxToDevice.determinant()));
    if (!(pixelsPerMm > 0))
        return false;
    const QRawFont font
        = face.databaseFont(face.unitsPerEm() * face.mmPerUnit(run.format().sizePt) * pixelsPerMm);
    if (!font.isValid())
        return false;
    const bool sideways = run.orientation() == GlyphOrientation::Sideways;
    QList<quint32> ids;
    QList<QPointF> positions;
    ids.reserve(run.glyphs.size());
    positions.reserve(run.glyphs.size());
    run.forEachOrigin(centerMm, [&](const PlacedGlyph &glyph, QPointF originMm) {
        ids.append(glyph.glyphId);
        const QPointF origin = originMm * pixelsPerMm;
        positions.append(sideways ? QPointF(origin.y(), -origin.x()) : origin);
    });
    QGlyphRun glyphs;
    glyphs.setRawFont(font);
    glyphs.setGlyphIndexes(ids);
    glyphs.setPositions(positions);
    const QTransform frame = QTransform::fromScale(1 / pixelsPerMm, 1 / pixelsPerMm);
    painter.setTransform((sideways ? frame * QTransform(0, 1, -1, 0, 0, 0) : frame) * boxToDevice);
    painter.setPen(QColor::fromRgb(run.format().color));
    painter.drawGlyphRun(QPointF(0, 0), glyphs);
    painter.setTransform(boxToDevice);
    if (auto *recorder = dynamic_cast<GlyphTextRecorder *>(painter.device()))
        recorder->recordGlyphText(glyphTexts(run, text));
    return true;
}

void drawGlyphs(QPainter &painter, const GlyphRun &run, const QString &text, double centerMm,
                const QTransform &boxToDevice)
{
    if (run.glyphs.empty() || drawAsText(painter, run, text, centerMm, boxToDevice))
        return;
    drawOutlines(painter, run, centerMm, boxToDevice);
}

// Underline and strike-through run along the column: the underline down
// the right edge of the em box, where Japanese vertical text marks a side
// line, the strike-through down the middle.
void drawDecorations(QPainter &painter, const GlyphRun &run, double centerMm)
{
    if (!run.format().underline && !run.format().strikeThru)
        return;
    const FontFace &face = *run.font().face;
    const double size = run.format().sizePt;
    const double axis = centerMm + run.offsetMm();
    const double length = run.alongEndMm() - run.alongStartMm;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(run.format().color));
    if (run.format().underline) {
        const double thickness = face.underlineThickness() * face.mmPerUnit(size);
        const double edge = axis + face.ideographicExtentMm(size) / 2;
        painter.drawRect(QRectF(edge - thickness, run.alongStartMm, thickness, length));
    }
    if (run.format().strikeThru) {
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
            drawGlyphs(painter, run, box.text, center, boxToDevice);
            drawDecorations(painter, run, center);
        }
        for (const PlacedObject &object : column.objects)
            painter.drawImage(object.rectMm, object.picture);
    }
    painter.restore();
}

bool columnReaches(const LaidOutColumn &column, double leftMm, double rightMm)
{
    double reach = column.thicknessMm;
    for (const GlyphRun &run : column.runs)
        reach = std::max(reach, column.thicknessMm + std::abs(run.offsetMm()));
    double left = column.leftMm() - reach;
    double right = column.rightMm + reach;
    for (const PlacedObject &object : column.objects) {
        left = std::min(left, object.rectMm.left());
        right = std::max(right, object.rectMm.right());
    }
    return right >= leftMm && left <= rightMm;
}

LaidOutBox visiblePart(const LaidOutBox &box, double leftMm, double rightMm)
{
    LaidOutBox part;
    part.widthMm = box.widthMm;
    part.columnLengthMm = box.columnLengthMm;
    part.text = box.text;
    for (const LaidOutColumn &column : box.columns) {
        if (columnReaches(column, leftMm, rightMm))
            part.columns.append(column);
    }
    return part;
}

} // namespace platform
