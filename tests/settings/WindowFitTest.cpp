// Every settings window and wizard page stands, frame included, inside the
// screen's available area, also before the window manager has framed it.

#include "SettingsDialogRig.h"
#include "tests/settings/wizard/WizardRig.h"

#include "settings/wizard/WizardFlow.h"
#include "tests/support/WindowOnScreen.h"

#include <QTest>

using namespace settings;

// Each row below opens one real window and asserts that its frame fits on the screen.
class WindowFitTest : public QObject
{
    Q_OBJECT

private slots:
    // The rows cover the settings dialog and five wizard pages. WizardPage::None stands for the
    // settings dialog, so one test function checks both kinds of window.
    void framedWindowsStandOnTheScreen_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("settings dialog") << int(WizardPage::None);
        QTest::newRow("wizard font page") << int(WizardPage::Font);
        QTest::newRow("wizard printer page") << int(WizardPage::PrinterInk);
        QTest::newRow("wizard sizes page") << int(WizardPage::Sizes);
        QTest::newRow("wizard inscriptions page") << int(WizardPage::Inscriptions);
        QTest::newRow("wizard summary page") << int(WizardPage::Summary);
    }

    void framedWindowsStandOnTheScreen()
    {
        QFETCH(int, page);
        SettingsDialogRig dialogRig;
        WizardRig wizardRig;
        // The None row takes the dialog from SettingsDialogRig. Every other row opens the named
        // page through openWizardPage on the wizard rig's window registry, and a null result fails
        // the check that follows.
        QWidget *window = page == int(WizardPage::None) ? static_cast<QWidget *>(dialogRig.dialog())
                                                        : openWizardPage(wizardRig.windows, WizardPage(page));
        QVERIFY(window);
        window->show();
        // The window must be exposed before its frame is measured. frameOffScreen returns an empty
        // string when the frame fits, and otherwise a description that QVERIFY2 prints as the
        // failure message.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QString offScreen = testsupport::frameOffScreen(*window);
        QVERIFY2(offScreen.isEmpty(), qPrintable(offScreen));
    }
};

QTEST_MAIN(WindowFitTest)
#include "WindowFitTest.moc"
