/*
 * Builds and adjusts a form's controls: label ties a caption to the control its shortcut focuses,
 * widenCaptionColumns grows cut captions and pushes later columns right, and japaneseFont resolves
 * a face name through the font substitutes before sizing it.
 */
#include "main_window/forms/FormControls.h"

#include "platform/base/FontSubstitutes.h"

#include <QCheckBox>
#include <QRadioButton>

#include <algorithm>

using platform::FontSubstitutes;

namespace mainwindow {

QLabel *FormControls::label(QWidget *parent, const QString &name, const QString &text, QWidget *buddy,
                            const QRect &geometry)
{
    auto *result = make<QLabel>(parent, name, geometry, text);
    result->setBuddy(buddy);
    return result;
}

namespace {

bool isCaption(const QWidget *control)
{
    return qobject_cast<const QLabel *>(control) || qobject_cast<const QCheckBox *>(control)
        || qobject_cast<const QRadioButton *>(control);
}

int shortfall(const QWidget *control)
{
    // Only captions count; a control already as wide as its text, or wider, gives 0.
    return isCaption(control) ? std::max(0, control->sizeHint().width() - control->width()) : 0;
}

} // namespace

int FormControls::widenCaptionColumns(QWidget *frame)
{
    const QList<QWidget *> controls = frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    int grown = 0;
    // Column by column from the left, so that a column moved along by the
    // one before it is measured where it ends up.
    for (;;) {
        const QWidget *cut = nullptr;
        for (const QWidget *control : controls) {
            // Picks the leftmost cut caption; when none is left, the loop returns the total
            // growth.
            if (shortfall(control) > 0 && (!cut || control->x() < cut->x()))
                cut = control;
        }
        if (!cut)
            return grown;
        const int columnRight = cut->geometry().right();
        // A control is in the column when it spans the cut caption's right edge; e.g. with that
        // edge at 200, a control from 150 to 260 is widened, while one starting at 210 is moved.
        const auto inColumn = [columnRight](const QWidget *control) {
            return control->x() <= columnRight && control->geometry().right() >= columnRight;
        };
        int extra = 0;
        for (const QWidget *control : controls) {
            // The column grows by its largest shortfall, so every caption in it fits after one
            // pass and the cut caption is never picked again.
            if (inColumn(control))
                extra = std::max(extra, shortfall(control));
        }
        for (QWidget *control : controls) {
            if (inColumn(control))
                control->resize(control->width() + extra, control->height());
            else if (control->x() > columnRight)
                control->move(control->x() + extra, control->y());
        }
        grown += extra;
    }
}

QFont FormControls::japaneseFont(const QString &faceName, double points)
{
    QFont font(FontSubstitutes::resolveFamily(faceName));
    font.setPointSizeF(points);
    return font;
}

} // namespace mainwindow
