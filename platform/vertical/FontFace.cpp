/*
 * Wraps one face of a font file in HarfBuzz objects. The constructor loads the file as a blob,
 * makes a face and a font scaled to the em size, then reads the family name and the metrics
 * vertical layout needs. Outlines come from HarfBuzz through PathSink into cached QPainterPaths,
 * and mmPerUnit converts design units to millimetres. databaseFont looks the family up once in
 * Qt's font database, keeps the match only when its identifying tables equal the file's own, and
 * caches sized QRawFont copies in 1/64-pixel steps.
 */
#include "platform/vertical/FontFace.h"

#include <hb-ot.h>

#include <array>

#include <QFile>
#include <QFont>
#include <QGuiApplication>

#include <cmath>

namespace platform {

namespace {

// 72 points make an inch of 25.4 mm, so one point is about 0.3528 mm.
constexpr double MmPerPoint = 25.4 / 72.0;
constexpr char32_t IdeographicSpace = U'\u3000';

// Collects a glyph outline into a QPainterPath (design units, y up).
struct PathSink
{
    static void moveTo(hb_draw_funcs_t *, void *path, hb_draw_state_t *, float x, float y, void *)
    {
        static_cast<QPainterPath *>(path)->moveTo(x, y);
    }
    static void lineTo(hb_draw_funcs_t *, void *path, hb_draw_state_t *, float x, float y, void *)
    {
        static_cast<QPainterPath *>(path)->lineTo(x, y);
    }
    static void quadraticTo(hb_draw_funcs_t *, void *path, hb_draw_state_t *, float cx, float cy,
                            float x, float y, void *)
    {
        static_cast<QPainterPath *>(path)->quadTo(cx, cy, x, y);
    }
    static void cubicTo(hb_draw_funcs_t *, void *path, hb_draw_state_t *, float c1x, float c1y,
                        float c2x, float c2y, float x, float y, void *)
    {
        static_cast<QPainterPath *>(path)->cubicTo(c1x, c1y, c2x, c2y, x, y);
    }
    static void closePath(hb_draw_funcs_t *, void *path, hb_draw_state_t *, void *)
    {
        static_cast<QPainterPath *>(path)->closeSubpath();
    }

    static hb_draw_funcs_t *funcs()
    {
        // Immutable once built; HarfBuzz reference-counts it.
        static hb_draw_funcs_t *built = [] {
            hb_draw_funcs_t *f = hb_draw_funcs_create();
            // Each callback receives the QPainterPath as the draw data passed to
            // hb_font_get_glyph_shape; the user-data slots stay null.
            hb_draw_funcs_set_move_to_func(f, moveTo, nullptr, nullptr);
            hb_draw_funcs_set_line_to_func(f, lineTo, nullptr, nullptr);
            hb_draw_funcs_set_quadratic_to_func(f, quadraticTo, nullptr, nullptr);
            hb_draw_funcs_set_cubic_to_func(f, cubicTo, nullptr, nullptr);
            hb_draw_funcs_set_close_path_func(f, closePath, nullptr, nullptr);
            hb_draw_funcs_make_immutable(f);
            return f;
        }();
        return built;
    }
};

QString englishName(hb_face_t *face, hb_ot_name_id_t id)
{
    hb_language_t english = hb_language_from_string("en", -1);
    // A first call with no buffer returns the name's length in UTF-16 units; zero means the face
    // has no English name of that id.
    unsigned length = hb_ot_name_get_utf16(face, id, english, nullptr, nullptr);
    if (length == 0)
        return {};
    // One unit more than the length leaves room for the terminator; on return, size holds the
    // units written without it, so the QString excludes the terminator.
    std::u16string buffer(length + 1, u'\0');
    unsigned size = length + 1;
    hb_ot_name_get_utf16(face, id, english, &size, reinterpret_cast<uint16_t *>(buffer.data()));
    return QString::fromUtf16(buffer.data(), size);
}

// Tables that together tell one font file from another: "head" carries the
// checksum of the whole file and its dates, "name" the names of the face.
constexpr std::array<hb_tag_t, 4> IdentifyingTables{
    HB_TAG('h', 'e', 'a', 'd'), HB_TAG('n', 'a', 'm', 'e'), HB_TAG('m', 'a', 'x', 'p'), HB_TAG('c', 'm', 'a', 'p')};

QByteArray tableData(hb_face_t *face, hb_tag_t tag)
{
    // A table the face lacks yields HarfBuzz's empty blob, so the copy is empty.
    hb_blob_t *blob = hb_face_reference_table(face, tag);
    unsigned length = 0;
    const char *data = hb_blob_get_data(blob, &length);
    QByteArray copy(data, static_cast<qsizetype>(length));
    hb_blob_destroy(blob);
    return copy;
}

QByteArray tagName(hb_tag_t tag)
{
    // The tag becomes four characters with no terminator, hence the explicit length.
    char name[4];
    hb_tag_to_string(tag, name);
    return QByteArray(name, 4);
}

} // namespace

FontFace::FontFace(const QString &filePath, int faceIndex)
    : m_filePath(filePath)
{
    // An empty path takes HarfBuzz's empty blob, so the object is still built, with a face of no
    // glyphs.
    m_blob = filePath.isEmpty() ? hb_blob_get_empty()
                                : hb_blob_create_from_file(QFile::encodeName(filePath).constData());
    m_face = hb_face_create(m_blob, static_cast<unsigned>(faceIndex));
    m_font = hb_font_create(m_face);
    m_glyphCount = hb_face_get_glyph_count(m_face);
    // m_unitsPerEm keeps its initial value unless the face reports a positive em size.
    if (hb_face_get_upem(m_face) > 0)
        m_unitsPerEm = static_cast<int>(hb_face_get_upem(m_face));
    // Setting the scale equal to the em size makes advances, baselines and outlines come back in
    // design units, as mmPerUnit expects.
    hb_font_set_scale(m_font, m_unitsPerEm, m_unitsPerEm);
    m_familyName = englishName(m_face, HB_OT_NAME_ID_FONT_FAMILY);
    readMetrics();
}

FontFace::~FontFace()
{
    hb_font_destroy(m_font);
    hb_face_destroy(m_face);
    hb_blob_destroy(m_blob);
}

void FontFace::readMetrics()
{
    // A font without an ideographic space, or with one of zero width, takes a full em as the
    // advance of an ideograph.
    if (const quint32 space = glyphFor(IdeographicSpace); space != 0 && horizontalAdvance(space) > 0)
        m_ideographicAdvance = horizontalAdvance(space);
    else
        m_ideographicAdvance = m_unitsPerEm;

    // The em box of the ideographs, from the font's baseline table where it
    // has one and else from its ascender and descender.
    const hb_tag_t han = HB_TAG('h', 'a', 'n', 'i');
    const hb_tag_t japanese = HB_TAG('J', 'A', 'N', ' ');
    hb_position_t top = 0;
    hb_position_t bottom = 0;
    hb_ot_layout_get_baseline_with_fallback(m_font, HB_OT_LAYOUT_BASELINE_TAG_IDEO_EMBOX_TOP_OR_RIGHT,
                                            HB_DIRECTION_LTR, han, japanese, &top);
    hb_ot_layout_get_baseline_with_fallback(m_font, HB_OT_LAYOUT_BASELINE_TAG_IDEO_EMBOX_BOTTOM_OR_LEFT,
                                            HB_DIRECTION_LTR, han, japanese, &bottom);
    // A box whose top is not above its bottom counts as missing. The fallback puts 88 per cent of
    // an em above the baseline: at 1000 units the box runs from 880 down to -120.
    if (top > bottom) {
        m_emBoxTop = top;
        m_emBoxBottom = bottom;
    } else {
        m_emBoxTop = m_unitsPerEm * 88 / 100;
        m_emBoxBottom = m_emBoxTop - m_unitsPerEm;
    }

    hb_position_t size = 0;
    // A missing or non-positive underline size falls back to a twentieth of an em, 50 units at
    // 1000; the strikeout then falls back to the underline's thickness.
    if (hb_ot_metrics_get_position(m_font, HB_OT_METRICS_TAG_UNDERLINE_SIZE, &size) && size > 0)
        m_underlineThickness = size;
    else
        m_underlineThickness = m_unitsPerEm / 20;
    if (hb_ot_metrics_get_position(m_font, HB_OT_METRICS_TAG_STRIKEOUT_SIZE, &size) && size > 0)
        m_strikeoutThickness = size;
    else
        m_strikeoutThickness = m_underlineThickness;
}

double FontFace::mmPerUnit(double sizePt) const
{
    // At 10.5 pt and 1000 units per em, one unit is 10.5 × 0.3528 / 1000, about 0.0037 mm.
    return sizePt * MmPerPoint / m_unitsPerEm;
}

double FontFace::ideographicExtentMm(double sizePt) const
{
    return m_ideographicAdvance * mmPerUnit(sizePt);
}

quint32 FontFace::glyphFor(char32_t codePoint) const
{
    hb_codepoint_t glyph = 0;
    // Zero stands for an unmapped code point; readMetrics checks for it.
    if (!hb_font_get_nominal_glyph(m_font, codePoint, &glyph))
        return 0;
    return glyph;
}

int FontFace::horizontalAdvance(quint32 glyphId) const
{
    return hb_font_get_glyph_h_advance(m_font, glyphId);
}

const QPainterPath &FontFace::glyphPath(quint32 glyphId) const
{
    // Each outline is drawn once and kept for the life of the face.
    auto found = m_paths.find(glyphId);
    if (found != m_paths.end())
        return found->second;
    QPainterPath path;
    // Winding fill, so overlapping contours of one glyph fill instead of cancelling each other.
    path.setFillRule(Qt::WindingFill);
    hb_font_get_glyph_shape(m_font, glyphId, PathSink::funcs(), &path);
    return m_paths.emplace(glyphId, std::move(path)).first->second;
}

QRawFont FontFace::databaseFont(double pixelSize) const
{
    // The database is searched only once, even when it finds nothing, so a failed match is not
    // retried for every size.
    if (!m_databaseSearched) {
        m_databaseSearched = true;
        m_databaseFont = findInDatabase();
    }
    // Written as !(pixelSize > 0) so that NaN is turned away too.
    if (!m_databaseFont.isValid() || !(pixelSize > 0))
        return {};
    // Sizes are keyed in 64ths of a pixel. 12.3 px gives key 787, and the copy is set to 787/64 =
    // 12.296875 px, so nearby sizes share one entry.
    const qint64 key = std::llround(pixelSize * 64);
    auto found = m_databaseSizes.find(key);
    if (found == m_databaseSizes.end()) {
        QRawFont sized = m_databaseFont;
        sized.setPixelSize(double(key) / 64);
        found = m_databaseSizes.emplace(key, sized).first;
    }
    return found->second;
}

QRawFont FontFace::findInDatabase() const
{
    // Qt's font database exists only in a GUI application; a face without
    // glyphs or without a name has nothing to look up.
    if (!isValid() || m_familyName.isEmpty() || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return {};
    QFont font(m_familyName);
    // Without merging, Qt does not fill in glyphs from other families; the weight and italic come
    // from the face's own style values, so the lookup aims at the same member of the family.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    font.setWeight(QFont::Weight(std::lround(hb_style_get_value(m_font, HB_STYLE_TAG_WEIGHT))));
    font.setItalic(hb_style_get_value(m_font, HB_STYLE_TAG_ITALIC) > 0);
    font.setPixelSize(m_unitsPerEm);
    const QRawFont raw = QRawFont::fromFont(font);
    // The database may return another file under the same family name; only a match on the
    // identifying tables is kept.
    return isSameFileAs(raw) ? raw : QRawFont();
}

bool FontFace::isSameFileAs(const QRawFont &font) const
{
    // The em size is compared first, as a cheap way to reject a different font.
    if (!font.isValid() || font.unitsPerEm() != m_unitsPerEm)
        return false;
    for (hb_tag_t tag : IdentifyingTables) {
        const QByteArray ours = tableData(m_face, tag);
        // Each table must exist in this face and match byte for byte; an empty table of ours fails
        // the check rather than matching a font that also lacks it.
        if (ours.isEmpty() || font.fontTable(tagName(tag).constData()) != ours)
            return false;
    }
    return true;
}

} // namespace platform
