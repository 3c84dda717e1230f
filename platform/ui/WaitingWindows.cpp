#include "platform/ui/WaitingWindows.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// How often a held request looks whether the action has ended.
constexpr int AfterActionCheckMs = 50;

// A click, a key, a shortcut or typed text.
bool isUserAction(const QEvent &event)
{
    if (event.isInputEvent())
        return true;
    switch (event.type()) {
    case QEvent::Shortcut:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

// A drag over a window or its drop.
bool isDrop(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

WaitingWindows::WaitingWindows(QObject *parent)
    : QObject(parent)
{
    m_afterAction.setInterval(AfterActionCheckMs);
    connect(&m_afterAction, &QTimer::timeout, this, &WaitingWindows::closeHeldWindows);
}

WaitingWindows::~WaitingWindows()
{
    if (QCoreApplication *application = QCoreApplication::instance(); application && m_waits > 0)
        application->removeEventFilter(this);
}

void WaitingWindows::wait(const std::function<bool()> &waitAWhile)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != thread()) {
        while (!waitAWhile()) {
        }
        return;
    }
    if (m_waits++ == 0) {
        if (m_held.empty())
            m_actionLoopLevel = QThread::currentThread()->loopLevel();
        application->installEventFilter(this);
    }
    // The window system's events (drawing, the frames' requests, which it
    // counts as the user's input) and what was posted to the windows; no
    // timers and no sockets, which belong to the action and to later ones.
    constexpr QEventLoop::ProcessEventsFlags WindowsOnly
        = QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers;
    while (!waitAWhile())
        QCoreApplication::processEvents(WindowsOnly);
    if (--m_waits == 0) {
        application->removeEventFilter(this);
        if (!m_held.empty())
            m_afterAction.start();
    }
}

bool WaitingWindows::eventFilter(QObject *watched, QEvent *event)
{
    // The user acts on no window while the action waits, as on none behind
    // a modal dialog.
    if (isUserAction(*event)) {
        event->accept();
        return true;
    }
    // A drag is refused, as over a window behind a modal dialog: the program
    // it comes from is told nothing was dropped, and a move keeps its source.
    if (isDrop(*event)) {
        auto *drop = static_cast<QDropEvent *>(event);
        drop->setDropAction(Qt::IgnoreAction);
        drop->ignore();
        return true;
    }
    if (event->type() != QEvent::Close || !event->spontaneous())
        return false;
    auto *window = qobject_cast<QWidget *>(watched);
    if (!window || !window->isWindow())
        return false;
    if (std::find(m_held.begin(), m_held.end(), window) == m_held.end())
        m_held.emplace_back(window);
    event->ignore();
    return true;
}

void WaitingWindows::closeHeldWindows()
{
    if (m_waits > 0 || QThread::currentThread()->loopLevel() > m_actionLoopLevel)
        return;
    m_afterAction.stop();
    const std::vector<QPointer<QWidget>> held = std::exchange(m_held, {});
    for (const QPointer<QWidget> &window : held) {
        if (window && window->isVisible())
            window->close();
    }
}

} // namespace platform
