#pragma once

#include "platform/richtext/RichEdit.h"

#include <QObject>

namespace page {

// Switches a rich-text box to vertical writing: its lines become columns,
// the first at the right, the others to its left. Other options of the box
// stay; clearing or loading the box keeps it vertical.
void setVerticalRichText(platform::RichEdit &box);

// One half of the page: its rich-text box and where it stands on the
// editor's page surface, in millimetres held in single precision. Width is
// the extent across the columns, Height the column length.
class PageHalfBox : public QObject
{
    Q_OBJECT

public:
    explicit PageHalfBox(QObject *parent = nullptr);

    platform::RichEdit &edit() { return m_edit; }
    const platform::RichEdit &edit() const { return m_edit; }

    float left() const { return m_left; }
    float top() const { return m_top; }
    float width() const { return m_width; }
    float height() const { return m_height; }
    bool visible() const { return m_visible; }

    void setLeft(float mm);
    void setTop(float mm);
    void setWidth(float mm);
    void setHeight(float mm);
    void setVisible(bool visible);

signals:
    // Its place, size or visibility changed: a view lays it out again.
    void placementChanged();

private:
    void change(float &member, float value);

    platform::RichEdit m_edit;
    float m_left = 0;
    float m_top = 0;
    float m_width = 0;
    float m_height = 0;
    bool m_visible = true;
};

} // namespace page
