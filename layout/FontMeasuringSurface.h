#pragma once

#include "layout/MeasuringSurface.h"
#include "platform/vertical/TextMeasurer.h"

namespace platform {
class FontLibrary;
} // namespace platform

namespace layout {

// The measuring surface of the program over its fonts: the extent of a text
// in millimetres from the font's design units, as the vertical layout lays
// it out. The width of "　" at a size is exactly the thickness the layout
// gives a column of that font and size, so the spacer lines a composition
// counts and the columns that are drawn agree.
class FontMeasuringSurface : public MeasuringSurface
{
public:
    explicit FontMeasuringSurface(platform::FontLibrary &fonts);

    void setFontName(const QString &name) override;
    void setFontSize(float points) override;
    float textWidth(const QString &text) override;
    float textHeight(const QString &text) override;

    QString fontName() const { return m_measurer.fontName(); }
    float fontSize() const { return static_cast<float>(m_measurer.fontSize()); }

private:
    platform::TextMeasurer m_measurer;
};

} // namespace layout
