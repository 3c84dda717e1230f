#pragma once

#include <QRgb>
#include <QString>

namespace layout {

// One half of the page model as the layout writes it: a vertical rich-text
// box whose selection stays empty at the end of its text. A setter changes
// the format of the text inserted next; setSelText appends in that format
// and leaves the insertion point behind it. A format not set again carries
// over to the next insertion.
class PageHalfWriter
{
public:
    virtual ~PageHalfWriter() = default;

    virtual void setSelFontName(const QString &name) = 0;
    virtual void setSelFontSize(double points) = 0;
    virtual void setSelBold(bool bold) = 0;
    virtual void setSelColor(QRgb color) = 0;
    virtual void setSelText(const QString &text) = 0;

    // The size in force at the insertion point.
    virtual double selFontSize() const = 0;

    virtual QString text() const = 0;
    // Empties the box, objects included.
    virtual void clear() = 0;
    // Repaints the box.
    virtual void refresh() = 0;
};

} // namespace layout
