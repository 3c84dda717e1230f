#include "platform/ui/FirstDrawn.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace platform {

namespace {

class FirstExposure : public QObject
{
public:
    FirstExposure(QWidget *window, std::function<void()> then)
        : QObject(window)
        , m_window(window)
        , m_then(std::move(then))
    {
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && m_window->windowHandle()->isExposed())
            callOnce();
        return false;
    }

    void callOnce()
    {
        if (!m_then)
            return;
        QMetaObject::invokeMethod(m_window, std::exchange(m_then, {}), Qt::QueuedConnection);
        deleteLater();
    }

private:
    QWidget *m_window;
    std::function<void()> m_then;
};

} // namespace

void whenFirstDrawn(QWidget *window, std::function<void()> then)
{
    QWindow *handle = window->windowHandle();
    auto *watch = new FirstExposure(window, std::move(then));
    if (!handle || handle->isExposed())
        watch->callOnce();
    else
        handle->installEventFilter(watch);
}

} // namespace platform
