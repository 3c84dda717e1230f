// The link the settings windows and the printing dialogs hold as the main
// window: the window itself while it is loaded, an empty stand-in before it
// is made and after it is gone, and never the maker of a new one.

#include "tests/main_window/MainWindowRig.h"
#include "tests/main_window/drivers/MainWindowDriver.h"

#include "app/LoadedMainWindowLink.h"

#include <QTest>

using mainwindow::MainWindow;
using testsupport::MainWindowDriver;

// Checks the link over the rig's windows in three states: before any main window is opened, while
// one is open, and after it has closed.
class LoadedMainWindowLinkTest : public QObject
{
    Q_OBJECT

private slots:
    // Writes come first so that the check of rig.main() shows that none of them opened a main
    // window.
    void withNoMainWindowReadsAreEmptyAndWritesDoNothing()
    {
        MainWindowRig rig;
        app::LoadedMainWindowLink link(rig.windows);
        link.appendSizeName(QStringLiteral("新しい短冊"));
        link.appendInscription(QStringLiteral("御祝"));
        link.setFontName(QStringLiteral("ＭＳ 明朝"));
        link.setPaperSizeNotice(true);
        link.setPlacement(core::StripPlacement::TrayCentre);
        link.setStatusText(QStringLiteral("status"));
        // Each write above went through without a main window, and the rig still has none.
        QVERIFY(!rig.main());

        QVERIFY(!link.isMainWindowLoaded());
        QCOMPARE(link.sizeListItems(), QStringList());
        QCOMPARE(link.sizeText(), QString());
        QCOMPARE(link.sizeSelection(), -1);
        QCOMPARE(link.inscriptionListItems(), QStringList());
        QCOMPARE(link.fontName(), QString());
        QVERIFY(!link.sizeClassControl(core::SizeClassControl::HeadingStandard));
        QVERIFY(!link.paperSizeNotice());
        QVERIFY(!link.paperSizeNotice());
        // With no window, the placement reads as GuideRight even though TrayCentre was just
        // written.
        QCOMPARE(link.placement(), core::StripPlacement::GuideRight);
        QCOMPARE(link.statusText(), QString());
    }

    void whileLoadedEveryCallReachesTheMainWindow()
    {
        MainWindowRig rig;
        // The link is made before the window opens, so it must find the window when each call is
        // made, not when the link is built.
        app::LoadedMainWindowLink link(rig.windows);
        MainWindow *w = rig.open();
        const MainWindowDriver controls(*w);
        QVERIFY(link.isMainWindowLoaded());

        link.appendSizeName(QStringLiteral("新しい短冊"));
        QCOMPARE(link.sizeListItems().last(), QStringLiteral("新しい短冊"));
        QCOMPARE(controls.sizeBox().itemText(controls.sizeBox().count() - 1), QStringLiteral("新しい短冊"));

        // The printing dialogs' names and the settings windows' reach the same boxes.
        link.setPaperSizeNotice(true);
        QVERIFY(controls.tellPaperSizeBox().isChecked());
        QVERIFY(link.paperSizeNotice());
        // Ticking the driver paper box unticks the paper-size notice box, as the window's own
        // options do.
        link.setDriverDependent(true);
        QVERIFY(controls.leaveDriverPaperBox().isChecked());
        QVERIFY(!controls.tellPaperSizeBox().isChecked());
        QVERIFY(link.driverDependent());

        link.setPlacement(core::StripPlacement::TrayCentre);
        QVERIFY(controls.trayCentreOption().isChecked());
        QCOMPARE(link.placement(), core::StripPlacement::TrayCentre);

        link.setSizeClassControl(core::SizeClassControl::HeadingLarger, true);
        QVERIFY(controls.headingLargerOption().isChecked());
        QVERIFY(link.sizeClassControl(core::SizeClassControl::HeadingLarger));

        link.setStatusText(QStringLiteral("status"));
        QCOMPARE(w->statusText(), QStringLiteral("status"));
    }

    void onceTheMainWindowIsGoneItIsNotMadeAgain()
    {
        MainWindowRig rig;
        app::LoadedMainWindowLink link(rig.windows);
        MainWindow *w = rig.open();
        // close() returning true means the window accepted closing; the rig then reports no main
        // window.
        QVERIFY(w->close());
        QVERIFY(!rig.main());

        // A write after the close must not open a new window: the link reads as not loaded and its
        // list reads empty.
        link.appendSizeName(QStringLiteral("新しい短冊"));
        QVERIFY(!link.isMainWindowLoaded());
        QCOMPARE(link.sizeListItems(), QStringList());
        QVERIFY(!rig.main());
    }
};

// QTEST_MAIN makes the application object the windows need before the slots run.
QTEST_MAIN(LoadedMainWindowLinkTest)
#include "LoadedMainWindowLinkTest.moc"
