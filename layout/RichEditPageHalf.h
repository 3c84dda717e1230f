#pragma once

#include "layout/PageHalfWriter.h"

namespace platform {
class RichEdit;
} // namespace platform

namespace layout {

// A half of the page model as the layout writes it: every format is set on
// the box's selection, which stays empty at the insertion point, and text
// is appended through selText. A format the box refuses (a size of 0 or
// beyond the largest) is a failure that ends the job, as is a size read
// over a selection of mixed sizes.
class RichEditPageHalf : public PageHalfWriter
{
public:
    explicit RichEditPageHalf(platform::RichEdit &box);

    void setSelFontName(const QString &name) override;
    void setSelFontSize(double points) override;
    void setSelBold(bool bold) override;
    void setSelColor(QRgb color) override;
    void setSelText(const QString &text) override;
    double selFontSize() const override;
    QString text() const override;
    void clear() override;
    void refresh() override;

private:
    platform::RichEdit &m_box;
};

} // namespace layout
