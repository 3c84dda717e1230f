#pragma once

#include <QList>
#include <QString>

namespace platform {

// A paint device that wants to know what the glyphs drawn on it as text
// stand for: a PDF whose font map knows only the font's own character map
// learns the characters behind the vertical forms from it. The painter
// reports every run of glyphs it draws as text, in drawing order.
class GlyphTextRecorder
{
public:
    struct Glyph
    {
        quint32 glyphId = 0;
        QString text; // the characters of the glyph's cluster; empty for a glyph continuing one

        friend bool operator==(const Glyph &, const Glyph &) = default;
    };

    virtual ~GlyphTextRecorder() = default;
    virtual void recordGlyphText(const QList<Glyph> &glyphs) = 0;
};

} // namespace platform
