/*
 * Holds where one half stands and emits placementChanged only when a setter really changes a
 * value, so a view lays the half out again once per actual change.
 */
#include "page/model/PageHalfBox.h"

using platform::RichEdit;

namespace page {

void setVerticalRichText(RichEdit &box)
{
    box.setVertical(true);
}

PageHalfBox::PageHalfBox(QObject *parent)
    : QObject(parent)
{
}

void PageHalfBox::change(float &member, float value)
{
    // An exact comparison: setting the value already held emits nothing.
    if (member == value)
        return;
    member = value;
    emit placementChanged();
}

void PageHalfBox::setLeft(float mm)
{
    change(m_left, mm);
}

void PageHalfBox::setTop(float mm)
{
    change(m_top, mm);
}

void PageHalfBox::setWidth(float mm)
{
    change(m_width, mm);
}

void PageHalfBox::setHeight(float mm)
{
    change(m_height, mm);
}

void PageHalfBox::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    emit placementChanged();
}

} // namespace page
