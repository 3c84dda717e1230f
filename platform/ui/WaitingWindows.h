#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <vector>

class QWidget;

namespace platform {

// What the program's windows do while a user's action waits on something
// outside the program (the print system) on the thread that draws them:
// they are drawn, and a request to close one of them (its frame's close
// button) is held, not lost, and carried out once the action has ended.
// The user's clicks, keys and drops meanwhile reach no window, as none
// reach the windows behind a modal dialog: the action is not entered again
// or changed under it. A drag is refused, so the program it comes from
// keeps what was dragged.
class WaitingWindows : public QObject
{
public:
    explicit WaitingWindows(QObject *parent = nullptr);
    ~WaitingWindows() override;
    WaitingWindows(const WaitingWindows &) = delete;
    WaitingWindows &operator=(const WaitingWindows &) = delete;

    // Calls waitAWhile until it says the wait is over; between its calls,
    // on the windows' thread, the windows are drawn and their close
    // requests held. Another thread only waits. Waits may nest.
    void wait(const std::function<bool()> &waitAWhile);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Carries out the held requests once the action that waited is over:
    // back in the event loop it ran from, not in a dialog it opened.
    void closeHeldWindows();

    int m_waits = 0;
    // The event loop the first wait's action ran from.
    int m_actionLoopLevel = 0;
    std::vector<QPointer<QWidget>> m_held;
    QTimer m_afterAction;
};

} // namespace platform
