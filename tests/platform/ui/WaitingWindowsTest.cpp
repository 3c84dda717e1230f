// What the windows do while an action waits on something outside the
// program: a close asked of a window's frame meanwhile is held and carried
// out once the action has ended, not in a dialog the action opens; the
// user's clicks reach no window meanwhile.
#include "platform/ui/WaitingWindows.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>
#include <utility>

using platform::WaitingWindows;

namespace {

// A wait that lasts ms on its clock.
std::function<bool()> waitFor(int ms)
{
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    return [clock, ms] {
        QTest::qSleep(5);
        return clock->elapsed() >= ms;
    };
}

// The window system's close of a window's frame, as it arrives.
void askToClose(QWidget &window)
{
    QCoreApplication::postEvent(window.windowHandle(), new QCloseEvent);
}

} // namespace

class WaitingWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void aCloseAskedWhileWaitingIsCarriedOutOnceTheActionHasEnded()
    {
        WaitingWindows waiting;
        QPointer<QWidget> window = new QWidget;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));

        // The action waits, then opens a dialog (an event loop of its own).
        askToClose(*window);
        waiting.wait(waitFor(100));
        QVERIFY(window && window->isVisible());
        QEventLoop dialog;
        QTimer::singleShot(200, &dialog, &QEventLoop::quit);
        dialog.exec();
        QVERIFY(window && window->isVisible());

        // Back where the action came from, the close is carried out.
        QTRY_VERIFY(!window);
    }

    void aCloseAskedOutsideAWaitIsTheWindowsOwn()
    {
        WaitingWindows waiting;
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        waiting.wait(waitFor(20));
        askToClose(window);
        QTRY_VERIFY(!window.isVisible());
    }

    void theUsersClicksReachNoWindowWhileWaiting()
    {
        WaitingWindows waiting;
        QPushButton button(QStringLiteral("OK"));
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        int clicks = 0;
        connect(&button, &QPushButton::clicked, this, [&clicks] { ++clicks; });
        bool clicked = false;
        waiting.wait([&, rest = waitFor(50)] {
            if (!std::exchange(clicked, true))
                QTest::mouseClick(&button, Qt::LeftButton);
            return rest();
        });
        QCOMPARE(clicks, 0);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicks, 1);
    }
};

QTEST_MAIN(WaitingWindowsTest)

#include "WaitingWindowsTest.moc"
