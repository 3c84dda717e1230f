#pragma once

#include <QString>

namespace layout {

// The main window's drawing surface, scaled in millimetres, as the layout
// measures on it. It keeps the font last set.
class MeasuringSurface
{
public:
    virtual ~MeasuringSurface() = default;

    virtual void setFontName(const QString &name) = 0;
    virtual void setFontSize(float points) = 0;

    // Extents of a text in the current font, in millimetres.
    virtual float textWidth(const QString &text) = 0;
    virtual float textHeight(const QString &text) = 0;
};

} // namespace layout
