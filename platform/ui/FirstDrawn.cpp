/*
 * Runs a callback after a window is first exposed on screen. FirstExposure filters one window's
 * native handle. On the first exposure it queues the callback with the window as context and
 * deletes itself; as the window's child, it dies with the window. FirstWindowExposure filters
 * every application event until any window is exposed. It then posts itself a custom low-priority
 * event and runs the callback when that event arrives.
 */
#include "platform/ui/FirstDrawn.h"

#include <QCoreApplication>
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
        // std::exchange empties m_then, so later exposures or a second callOnce do nothing. With
        // m_window as context, the queued call is not made if the window is destroyed first.
        QMetaObject::invokeMethod(m_window, std::exchange(m_then, {}), Qt::QueuedConnection);
        deleteLater();
    }

private:
    QWidget *m_window;
    std::function<void()> m_then;
};

// Watches every window of the application for its first exposure. The call
// is posted at low priority, so that the exposed window's drawing and what
// it queued come first.
class FirstWindowExposure : public QObject
{
public:
    explicit FirstWindowExposure(std::function<void()> then)
        : QObject(QCoreApplication::instance())
        , m_then(std::move(then))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_then && event->type() == QEvent::Expose && watched->isWindowType()
            && static_cast<QWindow *>(watched)->isExposed()) {
            // The filter is removed before posting, so further exposures cannot post a second call
            // event.
            QCoreApplication::instance()->removeEventFilter(this);
            QCoreApplication::postEvent(this, new QEvent(callEvent()), Qt::LowEventPriority);
        }
        return false;
    }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != callEvent())
            return QObject::event(event);
        if (m_then)
            std::exchange(m_then, {})();
        deleteLater();
        return true;
    }

private:
    static QEvent::Type callEvent()
    {
        // Registered once per process and shared by every instance.
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    std::function<void()> m_then;
};

} // namespace

void whenFirstWindowDrawn(std::function<void()> then)
{
    if (QCoreApplication::instance())
        new FirstWindowExposure(std::move(then));
}

void whenFirstDrawn(QWidget *window, std::function<void()> then)
{
    QWindow *handle = window->windowHandle();
    auto *watch = new FirstExposure(window, std::move(then));
    // With no native handle there is nothing to wait for, so the callback is queued at once.
    if (!handle || handle->isExposed())
        watch->callOnce();
    else
        handle->installEventFilter(watch);
}

} // namespace platform
