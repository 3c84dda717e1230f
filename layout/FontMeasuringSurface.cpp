/*
 * Adapts the platform text measurer to the MeasuringSurface interface. Each setter re-selects the
 * font through setFont and keeps the other property, and each measurement is converted from the
 * measurer's type to float.
 */
#include "layout/FontMeasuringSurface.h"

using platform::FontLibrary;

namespace layout {

FontMeasuringSurface::FontMeasuringSurface(FontLibrary &fonts)
    : m_measurer(fonts)
{
}

void FontMeasuringSurface::setFontName(const QString &name)
{
    m_measurer.setFont(name, m_measurer.fontSize());
}

void FontMeasuringSurface::setFontSize(float points)
{
    m_measurer.setFont(m_measurer.fontName(), points);
}

float FontMeasuringSurface::textWidth(const QString &text)
{
    return static_cast<float>(m_measurer.textWidth(text));
}

float FontMeasuringSurface::textHeight(const QString &text)
{
    return static_cast<float>(m_measurer.textHeight(text));
}

} // namespace layout
