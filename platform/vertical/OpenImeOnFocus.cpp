/*
 * Enables input-method input on the widget, refreshes the input method's enabled state only if the
 * widget has focus, and shows a hidden input panel.
 */
#include "platform/vertical/OpenImeOnFocus.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QWidget>

namespace platform {

void openImeOnFocus(QWidget &box)
{
    box.setAttribute(Qt::WA_InputMethodEnabled, true);
    QInputMethod *inputMethod = QGuiApplication::inputMethod();
    if (box.hasFocus())
        inputMethod->update(Qt::ImEnabled);
    if (!inputMethod->isVisible())
        inputMethod->show();
}

} // namespace platform
