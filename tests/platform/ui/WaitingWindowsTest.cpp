// What the windows do while an action waits on something outside the
// program: a close asked of a window's frame meanwhile is held and carried
// out once the action has ended, not in a dialog the action opens; the
// user's clicks reach no window meanwhile, and a drag is refused.
#include "platform/ui/WaitingWindows.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QMimeData>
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

// A move drag of text from another program over the window and its drop,
// as the window system hands them to the window; what the window answers
// each: the action it takes, IgnoreAction when it refuses.
QList<Qt::DropAction> dragTextOnto(QWidget &window, const QString &text)
{
    QMimeData data;
    data.setText(text);
    const QPoint centre = window.rect().center();
    constexpr Qt::DropActions Offered = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(centre, Offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    QDragMoveEvent move(centre, Offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    QDropEvent drop(centre, Offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    QList<Qt::DropAction> answers;
    for (QDropEvent *event : std::initializer_list<QDropEvent *>{&enter, &move, &drop}) {
        QCoreApplication::sendEvent(window.windowHandle(), event);
        answers << (event->isAccepted() ? event->dropAction() : Qt::IgnoreAction);
    }
    return answers;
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

    // Refused, not swallowed as taken: the program the drag comes from
    // would otherwise delete the text it moved.
    void aDragIsRefusedWhileWaiting()
    {
        WaitingWindows waiting;
        QLineEdit box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QList<Qt::DropAction> answers;
        waiting.wait([&, rest = waitFor(50)] {
            if (answers.isEmpty())
                answers = dragTextOnto(box, QStringLiteral("moved"));
            return rest();
        });
        const QList<Qt::DropAction> refused(3, Qt::IgnoreAction);
        QCOMPARE(answers, refused);
        QCOMPARE(box.text(), QString());

        // Once the wait is over, the same drag is the box's to take.
        QCOMPARE(dragTextOnto(box, QStringLiteral("moved")).last(), Qt::MoveAction);
        QCOMPARE(box.text(), QStringLiteral("moved"));
    }
};

QTEST_MAIN(WaitingWindowsTest)

#include "WaitingWindowsTest.moc"
