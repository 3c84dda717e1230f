#include "layout/FontMeasuringSurface.h"

#include "platform/vertical/FontLibrary.h"
#include "platform/vertical/GlyphShaper.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

QStringList linesOf(const QString &text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineEnd);
}

// A line shaped horizontally, as a sideways run of a column is.
qint64 horizontalUnits(const FontFace &face, const QString &line)
{
    qint64 units = 0;
    for (const ShapedGlyph &glyph : shapeRun(face, line, 0, line.size(), GlyphOrientation::Sideways))
        units += glyph.advance;
    return units;
}

} // namespace

FontMeasuringSurface::FontMeasuringSurface(FontLibrary &fonts)
    : m_fonts(fonts)
{
}

void FontMeasuringSurface::setFontName(const QString &name)
{
    m_fontName = name;
}

void FontMeasuringSurface::setFontSize(float points)
{
    m_fontSize = std::max(0.0f, points);
}

float FontMeasuringSurface::textWidth(const QString &text)
{
    const FontFace &face = m_fonts.face(m_fontName);
    qint64 widest = 0;
    for (const QString &line : linesOf(text))
        widest = std::max(widest, horizontalUnits(face, line));
    return static_cast<float>(widest * face.mmPerUnit(m_fontSize));
}

float FontMeasuringSurface::textHeight(const QString &text)
{
    const FontFace &face = m_fonts.face(m_fontName);
    return static_cast<float>(linesOf(text).size() * face.ideographicExtentMm(m_fontSize));
}
