/*
 * A framed box filled with one colour that emits clicked on a left-button release inside it.
 * setColor stores the colour and puts it in the palette's Window role, which the auto-filled
 * background paints.
 */
#include "settings/wizard/ColorSwatch.h"

#include <QMouseEvent>

namespace settings {

ColorSwatch::ColorSwatch(QWidget *parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
}

void ColorSwatch::setColor(const QColor &color)
{
    m_color = color;
    QPalette fill = palette();
    fill.setColor(QPalette::Window, color);
    setPalette(fill);
}

void ColorSwatch::mouseReleaseEvent(QMouseEvent *event)
{
    QFrame::mouseReleaseEvent(event);
    // A release outside the rect, as after dragging off, is not a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace settings
