// The main window stands, frame included, inside the screen's available
// area, also before the window manager has framed it: at its design size,
// where the screen is smaller than that, and from a stored place above the
// screen. (A place stored further right or down is kept as long as a grip
// of the title bar stays on the screen.)

#include "tests/main_window/MainWindowRig.h"

#include "main_window/MainWindow.h"

#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QWindow>


namespace {

// The frame the window is to get: the window manager's where the platform
// has one already, else at least a title bar.
QMargins frameToExpect(const QWidget &window)
{
    const QMargins frame = window.windowHandle()->frameMargins();
    if (!frame.isNull())
        return frame;
    return QMargins(0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window), 0, 0);
}

QString describe(const QRect &rect)
{
    return QStringLiteral("%1 x %2 at %3, %4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y());
}

} // namespace

class MainWindowFitTest : public QObject
{
    Q_OBJECT

private slots:
    void theFramedWindowStandsOnTheScreen_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("top");
        QTest::newRow("first start") << QString() << QString();
        QTest::newRow("stored at the top left") << QStringLiteral("0") << QStringLiteral("0");
        QTest::newRow("stored above the screen") << QStringLiteral("0") << QStringLiteral("-3000");
    }

    void theFramedWindowStandsOnTheScreen()
    {
        QFETCH(QString, left);
        QFETCH(QString, top);
        MainWindowRig rig;
        rig.copyFixtureDataFile();
        if (!left.isEmpty())
            rig.storeSettings({{QStringLiteral("MainLeft"), left}, {QStringLiteral("MainTop"), top}});
        mainwindow::MainWindow *window = rig.open();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect available = window->screen()->availableGeometry();
        const QRect framed = window->geometry().marginsAdded(frameToExpect(*window));
        QVERIFY2(available.contains(framed),
                 qPrintable(describe(framed) + QStringLiteral(" on ") + describe(available)));
    }
};

QTEST_MAIN(MainWindowFitTest)
#include "MainWindowFitTest.moc"
