#pragma once

#include <QString>

namespace platform {

class FontLibrary;

// The extent of a text in a current font (name and point size,
// kept as last set) and the extent of a text in it, in millimetres, from
// the font's design units. The width of "　" is exactly the thickness the
// vertical layout gives a column in that font and size, so what is
// measured and what is laid out agree at every size.
class TextMeasurer
{
public:
    explicit TextMeasurer(FontLibrary &fonts);

    void setFont(const QString &fontName, double sizePt);
    QString fontName() const { return m_fontName; }
    double fontSize() const { return m_sizePt; }

    // The widest line, shaped horizontally.
    double textWidth(const QString &text) const;
    // One ideographic extent per line.
    double textHeight(const QString &text) const;

private:
    FontLibrary &m_fonts;
    QString m_fontName = QStringLiteral("ＭＳ 明朝");
    double m_sizePt = 9.0;
};

} // namespace platform
