#pragma once

#include "main_window/ScreenTwips.h"

#include <QFont>
#include <QLabel>
#include <QString>
#include <QWidget>

#include <utility>

namespace mainwindow {

// Helpers that place a form's controls as designed: positions in twips,
// each control with its design name as object name.
class FormControls
{
public:
    template <class W, class... Args>
    static W *make(QWidget *parent, const QString &name, const QRect &geometry, Args &&...args)
    {
        auto *widget = new W(std::forward<Args>(args)..., parent);
        widget->setObjectName(name);
        widget->setGeometry(geometry);
        return widget;
    }

    static QRect twips(double left, double top, double width, double height)
    {
        return ScreenTwips::rect(left, top, width, height);
    }

    static QLabel *label(QWidget *parent, const QString &name, const QString &text, QWidget *buddy,
                         const QRect &geometry);

    // Widens the caption columns of a frame (labels, check boxes and option
    // buttons) whose text would be cut under a larger desktop font, moving the
    // controls right of each column along. Returns how much wider the frame's
    // contents became, in pixels.
    static int widenCaptionColumns(QWidget *frame);

    // A font of the program's Japanese faces at a size in points.
    static QFont japaneseFont(const QString &faceName, double points);

    FormControls() = delete;
};

} // namespace mainwindow
