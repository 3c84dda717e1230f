// The progress bar during a print: few repaints, the last value always shown.
#include "job/ProgressThrottle.h"

#include <QList>
#include <QTest>
#include <QThread>

using namespace job;

class ProgressThrottleTest : public QObject
{
    Q_OBJECT

private slots:
    // A print of many copies reports each; within the interval only the
    // first is shown, and flush() shows the last.
    void valuesWithinTheIntervalAreHeldBack()
    {
        QList<int> shown;
        ProgressThrottle throttle([&](int value) { shown.append(value); }, 60000);
        for (int value = 11; value <= 1010; ++value)
            throttle.report(value);
        QCOMPARE(shown, QList<int>{11});
        throttle.flush();
        QCOMPARE(shown, (QList<int>{11, 1010}));
        throttle.flush(); // nothing held back: nothing shown again
        QCOMPARE(shown.size(), 2);
    }

    // A value held back reaches the bar once the event loop runs again,
    // even when nobody flushes; one reported after the interval at once.
    void theLastValueIsShownWithoutAFlush()
    {
        QList<int> shown;
        ProgressThrottle throttle([&](int value) { shown.append(value); }, 5);
        throttle.report(1);
        throttle.report(2);
        throttle.report(3);
        QCOMPARE(shown, QList<int>{1});
        QTRY_COMPARE(shown, (QList<int>{1, 3}));
        QThread::msleep(10);
        throttle.report(4);
        QCOMPARE(shown, (QList<int>{1, 3, 4}));
    }
};

QTEST_GUILESS_MAIN(ProgressThrottleTest)
#include "ProgressThrottleTest.moc"
