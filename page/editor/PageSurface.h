#pragma once

#include "page/model/PageGeometry.h"

#include <QWidget>

class QLineEdit;

namespace platform {
class FontLibrary;
class VerticalRichTextBox;
} // namespace platform

namespace page {

class PageModel;

// The editor's grey page surface, Picture1: a scale in millimetres, the two
// halves of the page shown where the page model places them, and the two
// bars "|" that mark the page's centre line above and below the page.
class PageSurface : public QWidget
{
    Q_OBJECT

public:
    static constexpr double CentreMarkHeightMm = 4.0;

    PageSurface(PageModel &page, platform::FontLibrary &fonts, QWidget *parent = nullptr);

    double pixelsPerMm() const { return m_pixelsPerMm; }
    int pixels(double mm) const;
    double millimetres(int pixels) const;

    platform::VerticalRichTextBox *view(PageHalf half) const;
    QLineEdit *topMark() const { return m_topMark; }
    QLineEdit *bottomMark() const { return m_bottomMark; }

    // The bottom mark's Top, from the window's layout.
    void setBottomMarkTop(double mm);
    // Both centre marks stand at this Left (the halves' Left).
    void setMarksLeft(double mm);

private:
    void placeHalf(PageHalf half);
    void placeMarks();
    QLineEdit *makeMark(const QString &name);

    PageModel &m_page;
    double m_pixelsPerMm;
    platform::VerticalRichTextBox *m_heading = nullptr;
    platform::VerticalRichTextBox *m_name = nullptr;
    QLineEdit *m_topMark = nullptr;
    QLineEdit *m_bottomMark = nullptr;
    double m_marksLeft = 0;
    double m_bottomMarkTop = 0;
};

} // namespace page
