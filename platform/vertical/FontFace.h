#pragma once

#include <QPainterPath>
#include <QRawFont>
#include <QString>

#include <hb.h>

#include <unordered_map>

namespace platform {

// One font file loaded through HarfBuzz at its units-per-em scale. Every
// metric the layout uses comes from here, in design units, so that screen,
// paper and tests agree whatever the device.
class FontFace
{
public:
    // An empty path gives a face without glyphs (every advance 0) that
    // still has a sensible em box; nothing fails on it.
    FontFace(const QString &filePath, int faceIndex);
    ~FontFace();
    FontFace(const FontFace &) = delete;
    FontFace &operator=(const FontFace &) = delete;

    bool isValid() const { return m_glyphCount > 0; }
    QString filePath() const { return m_filePath; }
    QString familyName() const { return m_familyName; }
    hb_font_t *hbFont() const { return m_font; }

    int unitsPerEm() const { return m_unitsPerEm; }
    // Millimetres per design unit at a point size.
    double mmPerUnit(double sizePt) const;

    // Horizontal advance of U+3000 in design units (one em when the face
    // has no such glyph): the thickness a character of this face takes
    // across a vertical column.
    int ideographicAdvance() const { return m_ideographicAdvance; }
    double ideographicExtentMm(double sizePt) const;

    // The ideographic em box, y up, in design units.
    int emBoxTop() const { return m_emBoxTop; }
    int emBoxBottom() const { return m_emBoxBottom; }

    int underlineThickness() const { return m_underlineThickness; }
    int strikeoutThickness() const { return m_strikeoutThickness; }

    // The outline of a glyph in design units, y up, origin at the glyph's
    // horizontal origin. Built once per glyph.
    const QPainterPath &glyphPath(quint32 glyphId) const;

    // This face as Qt's font database gives it, at a pixel size, so that a
    // device draws its glyphs as text (a PDF embeds the font once, as a
    // subset, and keeps the text searchable). Invalid when the database
    // gives another file for the face than the one measured here: its glyph
    // ids could name other glyphs, and the caller draws outlines instead.
    QRawFont databaseFont(double pixelSize) const;

    quint32 glyphFor(char32_t codePoint) const;
    int horizontalAdvance(quint32 glyphId) const;

private:
    void readMetrics();
    QRawFont findInDatabase() const;
    bool isSameFileAs(const QRawFont &font) const;

    QString m_filePath;
    QString m_familyName;
    hb_blob_t *m_blob = nullptr;
    hb_face_t *m_face = nullptr;
    hb_font_t *m_font = nullptr;
    unsigned m_glyphCount = 0;
    int m_unitsPerEm = 1000;
    int m_ideographicAdvance = 1000;
    int m_emBoxTop = 880;
    int m_emBoxBottom = -120;
    int m_underlineThickness = 50;
    int m_strikeoutThickness = 50;
    mutable std::unordered_map<quint32, QPainterPath> m_paths;
    mutable bool m_databaseSearched = false;
    mutable QRawFont m_databaseFont;
    mutable std::unordered_map<qint64, QRawFont> m_databaseSizes; // by 64ths of a pixel
};

} // namespace platform
