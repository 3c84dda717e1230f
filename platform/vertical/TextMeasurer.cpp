/*
 * Measures text in the current font, converting design units to millimetres at the current size.
 * Width is the widest line's shaped horizontal advance. Height is one ideographic extent per line.
 * Lines split at CRLF, CR or LF, and each call looks up the face by name again.
 */
#include "platform/vertical/TextMeasurer.h"

#include "platform/vertical/FontLibrary.h"

#include <QRegularExpression>

#include <hb.h>

#include <algorithm>

namespace platform {

namespace {

QStringList linesOf(const QString &text)
{
    // The pattern is static so it is compiled once. \r\n is tried before \r, so a CRLF counts as
    // one break rather than giving an extra empty line.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineEnd);
}

qint64 horizontalUnits(const FontFace &face, const QString &line)
{
    // An empty line is not shaped and measures 0 wide, but still counts toward the height: "a\n"
    // is two lines tall.
    if (line.isEmpty())
        return 0;
    hb_buffer_t *buffer = hb_buffer_create();
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t *>(line.utf16()), static_cast<int>(line.size()), 0,
                        static_cast<int>(line.size()));
    // The language is fixed to Japanese, while script and direction are guessed from the line
    // itself.
    hb_buffer_set_language(buffer, hb_language_from_string("ja", -1));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face.hbFont(), buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_position_t *positions = hb_buffer_get_glyph_positions(buffer, &count);
    // Advances are summed in design units, in 64 bits so a very long line cannot overflow.
    qint64 units = 0;
    for (unsigned i = 0; i < count; ++i)
        units += positions[i].x_advance;
    hb_buffer_destroy(buffer);
    return units;
}

} // namespace

TextMeasurer::TextMeasurer(FontLibrary &fonts)
    : m_fonts(fonts)
{
}

void TextMeasurer::setFont(const QString &fontName, double sizePt)
{
    m_fontName = fontName;
    // Negative sizes are clamped to zero.
    m_sizePt = std::max(0.0, sizePt);
}

double TextMeasurer::textWidth(const QString &text) const
{
    const FontFace &face = m_fonts.face(m_fontName);
    qint64 widest = 0;
    for (const QString &line : linesOf(text))
        widest = std::max(widest, horizontalUnits(face, line));
    return widest * face.mmPerUnit(m_sizePt);
}

double TextMeasurer::textHeight(const QString &text) const
{
    const FontFace &face = m_fonts.face(m_fontName);
    return linesOf(text).size() * face.ideographicExtentMm(m_sizePt);
}

} // namespace platform
