#include "platform/ui/FirstDrawn.h"

#include <QPainter>
#include <QTest>
#include <QWidget>

#include <memory>

using platform::whenFirstWindowDrawn;

namespace {

// A window that counts its paintings.
class CountedWindow : public QWidget
{
public:
    int paintings = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), Qt::white);
        ++paintings;
    }
};

} // namespace

class FirstDrawnTest : public QObject
{
    Q_OBJECT

private slots:
    // Nothing is called while no window shows, nor for a window made but not
    // shown; the call comes once, after the first window shown has painted,
    // and never again for later windows.
    void callsOnceAfterTheFirstWindowHasPainted()
    {
        int calls = 0;
        int paintedBeforeCall = -1;
        auto first = std::make_unique<CountedWindow>();
        whenFirstWindowDrawn([&] {
            ++calls;
            paintedBeforeCall = first->paintings;
        });
        CountedWindow hidden;
        hidden.winId();
        QTest::qWait(50);
        QCOMPARE(calls, 0);

        first->show();
        QTRY_COMPARE(calls, 1);
        QVERIFY(paintedBeforeCall > 0);

        CountedWindow second;
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        first.reset();
        QTest::qWait(50);
        QCOMPARE(calls, 1);
    }
};

QTEST_MAIN(FirstDrawnTest)
#include "FirstDrawnTest.moc"
