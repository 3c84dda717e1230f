#include "main_window/forms/FormControls.h"

#include "main_window/MainWindowNamespace.h"
#include "platform/base/FontSubstitutes.h"

namespace mainwindow {

namespace formcontrols {

QLabel *label(QWidget *parent, const QString &name, const QString &text, QWidget *buddy,
              const QRect &geometry)
{
    auto *result = make<QLabel>(parent, name, geometry, text);
    result->setBuddy(buddy);
    return result;
}

QFont japaneseFont(const QString &faceName, double points)
{
    QFont font(fonts::resolveFamily(faceName));
    font.setPointSizeF(points);
    return font;
}

} // namespace formcontrols

} // namespace mainwindow
