#pragma once

#include "layout/MeasuringSurface.h"

#include <QList>

namespace layout {

// A measuring surface whose extents are a fixed number of millimetres per
// point and character, so that counts come out exact. Width and height may
// differ, to tell the two measuring rules apart.
class FakeMeasuringSurface : public MeasuringSurface
{
public:
    explicit FakeMeasuringSurface(float widthMmPerPoint = 0.25f, float heightMmPerPoint = 0.25f);

    void setFontName(const QString &name) override;
    void setFontSize(float points) override;
    float textWidth(const QString &text) override;
    float textHeight(const QString &text) override;

    QString fontName() const { return m_fontName; }
    float fontSize() const { return m_fontSize; }
    // The sizes at which text was measured, in order.
    const QList<float> &measuredSizes() const { return m_measuredSizes; }
    void forgetMeasuredSizes() { m_measuredSizes.clear(); }

private:
    float extent(const QString &text, float mmPerPoint);

    float m_widthMmPerPoint;
    float m_heightMmPerPoint;
    QString m_fontName;
    float m_fontSize = 0;
    QList<float> m_measuredSizes;
};

} // namespace layout
