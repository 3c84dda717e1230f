// Every settings window and wizard page stands, frame included, inside the
// screen's available area, also before the window manager has framed it.

#include "SettingsDialogRig.h"
#include "tests/settings/wizard/WizardRig.h"

#include "settings/wizard/WizardFlow.h"

#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QWindow>

using namespace settings;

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
    return QStringLiteral("%1 x %2 at %3, %4")
        .arg(rect.width())
        .arg(rect.height())
        .arg(rect.x())
        .arg(rect.y());
}

} // namespace

class WindowFitTest : public QObject
{
    Q_OBJECT

private slots:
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
        QWidget *window = page == int(WizardPage::None) ? static_cast<QWidget *>(dialogRig.dialog())
                                                        : openWizardPage(wizardRig.windows, WizardPage(page));
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect available = window->screen()->availableGeometry();
        const QRect framed = window->geometry().marginsAdded(frameToExpect(*window));
        QVERIFY2(available.contains(framed),
                 qPrintable(describe(framed) + QStringLiteral(" on ") + describe(available)));
    }
};

QTEST_MAIN(WindowFitTest)
#include "WindowFitTest.moc"
