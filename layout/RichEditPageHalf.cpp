#include "layout/RichEditPageHalf.h"

#include "platform/base/VbNumbers.h"
#include "platform/richtext/RichEdit.h"

using platform::RichEdit;
using platform::RichTextStatus;
using platform::VbNumbers;

namespace layout {

namespace {

void require(bool accepted, const char *what)
{
    if (!accepted)
        throw VbNumbers::VbError(std::string("Invalid property value: ") + what);
}

} // namespace

RichEditPageHalf::RichEditPageHalf(RichEdit &box)
    : m_box(box)
{
}

void RichEditPageHalf::setSelFontName(const QString &name)
{
    require(m_box.setSelFontName(name), "SelFontName");
}

void RichEditPageHalf::setSelFontSize(double points)
{
    require(m_box.setSelFontSize(points), "SelFontSize");
}

void RichEditPageHalf::setSelBold(bool bold)
{
    require(m_box.setSelBold(bold), "SelBold");
}

void RichEditPageHalf::setSelColor(QRgb color)
{
    require(m_box.setSelColor(color), "SelColor");
}

// A write the box refuses (a box held to the file limits) would leave the
// composition short without a word: it ends the job, with the reason.
void RichEditPageHalf::setSelText(const QString &text)
{
    if (const RichTextStatus written = m_box.setSelText(text); !written)
        throw VbNumbers::VbError(written.error.toStdString());
}

double RichEditPageHalf::selFontSize() const
{
    const std::optional<double> size = m_box.selFontSize();
    if (!size)
        throw VbNumbers::VbError("Invalid use of Null: the selection has mixed sizes");
    return *size;
}

QString RichEditPageHalf::text() const
{
    return m_box.text();
}

void RichEditPageHalf::clear()
{
    m_box.setText(QString());
}

// The box's views repaint on every change of its content already.
void RichEditPageHalf::refresh()
{
}

} // namespace layout
