#include "platform/ui/EnterAsTab.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

namespace platform {

EnterAsTab *EnterAsTab::installOn(QWidget *window)
{
    return new EnterAsTab(window);
}

EnterAsTab::EnterAsTab(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    // The window sees keys before its controls do: a filter on the
    // application catches them on their way to any control of the window.
    qApp->installEventFilter(this);
}

bool EnterAsTab::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::InputMethod) {
        if (belongsToWindow(watched)) {
            const auto *im = static_cast<QInputMethodEvent *>(event);
            m_composing = im->preeditString().isEmpty() ? nullptr : watched;
        }
        return false;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // Esc ends the composition; a button or menu that has Esc as its
        // key must not take it while the input method holds it.
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && m_composing && m_composing == watched) {
            key->accept();
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (!isEnter(*key) || !isFirstDelivery(watched) || !belongsToWindow(watched)
        || m_composing == watched)
        return false;
    moveFocus(key->modifiers().testFlag(Qt::ShiftModifier));
    return true;
}

bool EnterAsTab::belongsToWindow(QObject *watched) const
{
    if (!watched->isWidgetType())
        return false;
    return static_cast<QWidget *>(watched)->window() == m_window;
}

bool EnterAsTab::isFirstDelivery(QObject *watched) const
{
    // A key the focus control leaves goes on to its parents; only its
    // arrival at the control counts, so a composing control's Enter does
    // not come back through its window.
    QWidget *target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    return watched == target;
}

bool EnterAsTab::isEnter(const QKeyEvent &key) const
{
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        return false;
    const Qt::KeyboardModifiers others =
        key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    return others == Qt::NoModifier;
}

void EnterAsTab::moveFocus(bool backwards)
{
    // A Tab sent to the window itself takes the window's own focus chain
    // from its focus control, whatever that control does with Tab.
    QKeyEvent tab(QEvent::KeyPress, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                  backwards ? Qt::ShiftModifier : Qt::NoModifier);
    QCoreApplication::sendEvent(m_window, &tab);
}

} // namespace platform
