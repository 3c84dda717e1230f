#include "platform/ui/ScreenFit.h"

#include <QEvent>
#include <QScopedValueRollback>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace platform {

namespace {

// Runs the fit on the first show and each time the frame changes after it.
// Made as a child of the window, so it lives as long as the window.
class FrameWatch : public QObject
{
public:
    FrameWatch(QWidget *window, std::function<void()> fit)
        : QObject(window)
        , m_window(window)
        , m_fit(std::move(fit))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window || m_fitting)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            if (!m_shown) {
                m_shown = true;
                fit();
            }
            break;
        // The window manager frames a window after mapping it; the window
        // moves, changes size or becomes active once it is framed.
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            if (m_shown && ScreenFit::frameMargins(*m_window) != m_frame)
                fit();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void fit()
    {
        const QScopedValueRollback fitting(m_fitting, true);
        m_frame = ScreenFit::frameMargins(*m_window);
        m_fit();
    }

    QWidget *m_window;
    std::function<void()> m_fit;
    QMargins m_frame;
    bool m_shown = false;
    bool m_fitting = false;
};

} // namespace

QMargins ScreenFit::frameMargins(const QWidget &window)
{
    if (const QWindow *handle = window.windowHandle()) {
        const QMargins frame = handle->frameMargins();
        if (!frame.isNull())
            return frame;
    }
    return estimatedFrame(window);
}

QMargins ScreenFit::estimatedFrame(const QWidget &window)
{
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    const QStyle *style = window.style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    const int titleBar = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return QMargins(border, titleBar + border, border, border);
}

QSize ScreenFit::room(const QRect &available, const QMargins &frame)
{
    const QSize room = available.size().shrunkBy(frame);
    return room.expandedTo(QSize(0, 0));
}

QRect ScreenFit::centred(const QSize &size, const QMargins &frame, const QRect &available)
{
    QRect framed(QPoint(), size.grownBy(frame));
    framed.moveCenter(available.center());
    framed.moveLeft(std::max(framed.left(), available.left()));
    framed.moveTop(std::max(framed.top(), available.top()));
    return framed.marginsRemoved(frame);
}

void ScreenFit::fitWhenShown(QWidget *window, std::function<void()> fit)
{
    new FrameWatch(window, std::move(fit));
}

} // namespace platform
