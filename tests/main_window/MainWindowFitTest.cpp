// The main window stands, frame included, inside the screen's available
// area, also before the window manager has framed it: at its design size,
// where the screen is smaller than that, and from a stored place above the
// screen. (A place stored further right or down is kept as long as a grip
// of the title bar stays on the screen.)

#include "tests/main_window/MainWindowRig.h"

#include "main_window/MainWindow.h"
#include "tests/support/WindowOnScreen.h"

#include <QTest>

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
        const QString offScreen = testsupport::frameOffScreen(*window);
        QVERIFY2(offScreen.isEmpty(), qPrintable(offScreen));
    }
};

QTEST_MAIN(MainWindowFitTest)
#include "MainWindowFitTest.moc"
