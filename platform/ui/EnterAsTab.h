#pragma once

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

namespace platform {

// Enter moves the focus on like Tab, in whatever control of one window has
// the focus, and is swallowed; Shift+Enter moves back as Shift+Tab would.
// While the input method is composing in the focused control, Enter is
// left to it (it confirms the composition), and so is Esc (it cancels the
// composition): no button or menu of the window takes Esc as its key then. Made as a child of the window
// it serves, so it lives as long as the window.
class EnterAsTab : public QObject
{
    Q_OBJECT

public:
    static EnterAsTab *installOn(QWidget *window);

    // The input method is composing in a control of the window.
    bool isComposing() const { return !m_composing.isNull(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit EnterAsTab(QWidget *window);

    bool isFirstDelivery(QObject *watched) const;
    bool belongsToWindow(QObject *watched) const;
    bool isEnter(const QKeyEvent &key) const;
    void moveFocus(bool backwards);

    QWidget *m_window;
    // The control in which the input method is composing, if any.
    QPointer<QObject> m_composing;
};

} // namespace platform
