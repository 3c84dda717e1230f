/*
 * Builds the grey page surface: each half of the page model is shown as a vertical rich text box,
 * and two read-only bars mark the centre line. Every position is kept in millimetres and turned
 * into pixels with one factor fixed at construction. The constructor connects each half's
 * placementChanged signal, so a change in the model re-places that half and both marks.
 * setBottomMarkTop and setMarksLeft store a position and re-place the marks at once.
 */
#include "page/editor/PageSurface.h"

#include "page/model/PageModel.h"
#include "platform/base/VbNumbers.h"
#include "platform/vertical/VerticalRichTextBox.h"

#include <QLineEdit>

using platform::FontLibrary;
using platform::VbNumbers;
using platform::VerticalRichTextBox;

namespace page {

namespace {

constexpr double MmPerInch = 25.4;
const QColor SurfaceGrey(0x80, 0x80, 0x80);
const QString MarkText = QStringLiteral("|");

} // namespace

PageSurface::PageSurface(PageModel &page, FontLibrary &fonts, QWidget *parent)
    : QWidget(parent)
    , m_page(page)
    , m_pixelsPerMm(logicalDpiX() / MmPerInch)
{
    setObjectName(QStringLiteral("Picture1"));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, SurfaceGrey);
    setPalette(grey);
    // Without auto-fill the grey Window colour set above would not be painted behind the children.
    setAutoFillBackground(true);

    m_heading = new VerticalRichTextBox(page.headingHalf().edit(), fonts, this);
    m_heading->setObjectName(QStringLiteral("RichTextBox1"));
    m_name = new VerticalRichTextBox(page.nameHalf().edit(), fonts, this);
    m_name->setObjectName(QStringLiteral("RichTextBox2"));
    m_topMark = makeMark(QStringLiteral("Text2"));
    m_bottomMark = makeMark(QStringLiteral("Text6"));

    // The lambda captures half by value, so each connection re-places only its own half. The calls
    // below place everything once before any signal arrives.
    for (PageHalf half : {PageHalf::Heading, PageHalf::Name}) {
        // The page shows each half where the printer puts it.
        view(half)->setViewFixed(true);
        view(half)->setPixelsPerMm(m_pixelsPerMm);
        connect(&page.half(half), &PageHalfBox::placementChanged, this, [this, half] {
            placeHalf(half);
            placeMarks();
        });
        placeHalf(half);
    }
    placeMarks();
}

int PageSurface::pixels(double mm) const
{
    // Rounds to the nearest pixel, with halves going to the even neighbour. At 3.78 px/mm, 10 mm
    // gives 37.8, which rounds to 38.
    return int(VbNumbers::roundHalfEven(mm * m_pixelsPerMm));
}

double PageSurface::millimetres(int pixels) const
{
    // Nothing is rounded here, so millimetres(pixels(mm)) can differ from mm by up to half a
    // pixel's worth.
    return pixels / m_pixelsPerMm;
}

VerticalRichTextBox *PageSurface::view(PageHalf half) const
{
    // Any value other than Heading yields the name view.
    return half == PageHalf::Heading ? m_heading : m_name;
}

QLineEdit *PageSurface::makeMark(const QString &name)
{
    auto *mark = new QLineEdit(MarkText, this);
    mark->setObjectName(name);
    mark->setReadOnly(true);
    mark->setFrame(false);
    mark->setAlignment(Qt::AlignCenter);
    // The marks show a bar and can never be edited or take focus.
    mark->setFocusPolicy(Qt::NoFocus);
    return mark;
}

void PageSurface::placeHalf(PageHalf half)
{
    const PageHalfBox &box = m_page.half(half);
    VerticalRichTextBox *shown = view(half);
    // Size, then position, then visibility, all read from the model's box for this half.
    shown->setWidthMm(box.width());
    shown->setHeightMm(box.height());
    shown->setLeftMm(box.left());
    shown->setTopMm(box.top());
    shown->setVisible(box.visible());
}

void PageSurface::setBottomMarkTop(double mm)
{
    m_bottomMarkTop = mm;
    placeMarks();
}

void PageSurface::setMarksLeft(double mm)
{
    m_marksLeft = mm;
    placeMarks();
}

// The marks are as wide as the name half was when the page was prepared.
void PageSurface::placeMarks()
{
    // Until the setters are called, both stored positions are 0, so the bottom mark lies over the
    // top mark. The height is 4 mm, about 15 px at 96 dpi.
    const int width = pixels(m_page.centreMarkWidth());
    const int height = pixels(CentreMarkHeightMm);
    m_topMark->setGeometry(pixels(m_marksLeft), 0, width, height);
    m_bottomMark->setGeometry(pixels(m_marksLeft), pixels(m_bottomMarkTop), width, height);
}

} // namespace page
