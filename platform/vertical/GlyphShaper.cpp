/*
 * Shapes one span of a text with HarfBuzz and turns the positions into glyphs in the column's
 * frame. Both shapeRun overloads take the same path: prepare fills a fresh buffer with the span
 * and sets direction and language, shape requests the vertical forms only for upright runs, and
 * collect converts each position into an advance and two offsets. The list overload reserves the
 * glyph count up front; the callback overload hands each glyph on as it is read. Each call owns
 * its buffer for that call alone.
 */
#include "platform/vertical/GlyphShaper.h"

#include "platform/vertical/FontFace.h"

#include <hb.h>

#include <array>

namespace platform {

namespace {

// Destroys the buffer on every way out of a call, an exception thrown by take included.
struct Buffer
{
    Buffer()
        : buffer(hb_buffer_create())
    {
    }
    ~Buffer() { hb_buffer_destroy(buffer); }
    Buffer(const Buffer &) = delete;
    Buffer &operator=(const Buffer &) = delete;
    hb_buffer_t *buffer;
};

hb_buffer_t *prepare(Buffer &holder, QStringView text, qsizetype start, qsizetype length,
                     GlyphOrientation orientation)
{
    hb_buffer_t *buffer = holder.buffer;
    // The whole text goes in and only [start, start + length) is shaped; the rest serves as
    // context. Clusters count from the start of text, so a span starting at 10 gives its first
    // glyph cluster 10.
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t *>(text.utf16()),
                        static_cast<int>(text.size()), static_cast<unsigned>(start),
                        static_cast<int>(length));
    // Sideways runs leave the direction to the guess below, which fills only what is still unset.
    if (orientation == GlyphOrientation::Upright)
        hb_buffer_set_direction(buffer, HB_DIRECTION_TTB);
    // Set before the guess, so the language is not taken from the process's locale.
    hb_buffer_set_language(buffer, hb_language_from_string("ja", -1));
    hb_buffer_guess_segment_properties(buffer);
    return buffer;
}

// Calls take with each shaped glyph, in order, after reserve with their count.
template <typename Reserve, typename Take>
void collect(hb_buffer_t *buffer, const FontFace &face, GlyphOrientation orientation, Reserve reserve,
             Take take)
{
    unsigned count = 0;
    const hb_glyph_info_t *infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t *positions = hb_buffer_get_glyph_positions(buffer, &count);
    // Sideways glyphs stand on a baseline placed so that the em box of the
    // face lies centred on the column, as the upright glyphs do.
    const int baselineAcross = -(face.emBoxTop() + face.emBoxBottom()) / 2;
    reserve(qsizetype(count));
    for (unsigned i = 0; i < count; ++i) {
        ShapedGlyph glyph;
        glyph.glyphId = infos[i].codepoint;
        glyph.cluster = infos[i].cluster;
        if (orientation == GlyphOrientation::Upright) {
            // HarfBuzz's y grows upward; the column's along axis downward.
            glyph.advance = -positions[i].y_advance;
            glyph.offsetAlong = -positions[i].y_offset;
            glyph.offsetAcross = positions[i].x_offset;
        } else {
            // Turned a quarter clockwise: the line's x runs down the column
            // and its "up" points to the right.
            glyph.advance = positions[i].x_advance;
            glyph.offsetAlong = positions[i].x_offset;
            glyph.offsetAcross = baselineAcross + positions[i].y_offset;
        }
        take(glyph);
    }
}

void shape(const FontFace &face, hb_buffer_t *buffer, GlyphOrientation orientation)
{
    // Built once and applied to the whole buffer.
    static const std::array<hb_feature_t, 2> VerticalForms{{
        {HB_TAG('v', 'e', 'r', 't'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('v', 'r', 't', '2'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    }};
    if (orientation == GlyphOrientation::Upright)
        hb_shape(face.hbFont(), buffer, VerticalForms.data(), VerticalForms.size());
    else
        hb_shape(face.hbFont(), buffer, nullptr, 0);
}

} // namespace

QList<ShapedGlyph> shapeRun(const FontFace &face, QStringView text, qsizetype start, qsizetype length,
                            GlyphOrientation orientation)
{
    // A zero or negative length returns before any buffer is made.
    if (length <= 0)
        return {};
    Buffer holder;
    hb_buffer_t *buffer = prepare(holder, text, start, length, orientation);
    shape(face, buffer, orientation);
    QList<ShapedGlyph> glyphs;
    collect(
        buffer, face, orientation, [&](qsizetype count) { glyphs.reserve(count); },
        [&](const ShapedGlyph &glyph) { glyphs.append(glyph); });
    return glyphs;
}

void shapeRun(const FontFace &face, QStringView text, qsizetype start, qsizetype length,
              GlyphOrientation orientation, const std::function<void(const ShapedGlyph &)> &take)
{
    if (length <= 0)
        return;
    Buffer holder;
    hb_buffer_t *buffer = prepare(holder, text, start, length, orientation);
    shape(face, buffer, orientation);
    collect(
        buffer, face, orientation, [](qsizetype) {}, take);
}

} // namespace platform
