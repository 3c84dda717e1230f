/*
 * Measures text as its character count times the current font size times a fixed
 * millimetres-per-point factor, one factor for width and one for height. It logs the font size of
 * every measurement.
 */
#include "layout/testsupport/FakeMeasuringSurface.h"

#include "layout/LayoutText.h"

namespace layout {

FakeMeasuringSurface::FakeMeasuringSurface(float widthMmPerPoint, float heightMmPerPoint)
    : m_widthMmPerPoint(widthMmPerPoint)
    , m_heightMmPerPoint(heightMmPerPoint)
{
}

void FakeMeasuringSurface::setFontName(const QString &name)
{
    m_fontName = name;
}

void FakeMeasuringSurface::setFontSize(float points)
{
    m_fontSize = points;
}

float FakeMeasuringSurface::textWidth(const QString &text)
{
    return extent(text, m_widthMmPerPoint);
}

float FakeMeasuringSurface::textHeight(const QString &text)
{
    return extent(text, m_heightMmPerPoint);
}

float FakeMeasuringSurface::extent(const QString &text, float mmPerPoint)
{
    m_measuredSizes.append(m_fontSize);
    // Example: 3 characters at 12 points with a factor of 0.25 give 9 mm. The font name plays no
    // part in the result.
    return static_cast<float>(LayoutText::characterCount(text)) * m_fontSize * mmPerPoint;
}

} // namespace layout
