// The set-up wizard in the whole program: offered at the first activation
// of a run without sizes, its pages beside the main window, and the exit
// that closes whatever of it stands open.

#include "tests/main_window/MainWindowRig.h"
#include "tests/main_window/drivers/MainWindowDriver.h"

#include "app/ProgramWiring.h"
#include "main_window/MainWindow.h"
#include "page/editor/EditorDialogs.h"
#include "platform/ui/InputBoxes.h"
#include "platform/ui/ScriptedMessageBoxes.h"
#include "settings/wizard/SetupWizard.h"
#include "settings/wizard/WizardFlow.h"
#include "core/SetupDataFile.h"
#include "settings/wizard/WizardSizesPage.h"
#include "settings/wizard/WizardInscriptionsPage.h"
#include "settings/wizard/WizardSummaryPage.h"
#include "tests/support/ShownWindows.h"
#include "settings/wizard/WizardPrinterInkPage.h"
#include "settings/wizard/WizardStartPage.h"
#include "tests/settings/drivers/InscriptionRegistrationDriver.h"
#include "tests/settings/drivers/SizeRegistrationDriver.h"
#include "tests/settings/drivers/WizardPrinterInkPageDriver.h"
#include "tests/settings/drivers/WizardSummaryPageDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using platform::ProgramFolders;
using platform::ScriptedInputBoxes;
using platform::ScriptedMessageBoxes;
using core::ProgramState;
using core::readSetupDataFile;
using settings::WizardInscriptionsPage;
using settings::WizardPrinterInkPage;
using settings::WizardSizesPage;
using settings::WizardStartPage;
using settings::WizardSummaryPage;
using testsupport::shownWindows;
using mainwindow::MainWindow;

using namespace app;
using testsupport::controlsOf;
using testsupport::InscriptionRegistrationDriver;
using testsupport::activateAgain;
using testsupport::MainWindowDriver;
using testsupport::SizeRegistrationDriver;
using testsupport::WizardPrinterInkPageDriver;
using testsupport::WizardSummaryPageDriver;

namespace {

const QString Running = WizardStartPage::RunningStatus;

class NoDialogs : public page::EditorDialogs
{
public:
    std::optional<QString> chooseFile(const page::FileDialogRequest &, QWidget *) override { return {}; }
    std::optional<page::FontDialogValues> chooseFont(const page::FontDialogValues &, const QStringList &,
                                                     QWidget *) override
    {
        return {};
    }
    std::optional<QRgb> chooseColor(QRgb, QWidget *) override { return {}; }
};

// Runs `trigger`; a modal window that opens meanwhile (the activation
// shows it once the window system has activated the main window, later
// than the next turn of the event loop) gets `inside`, then is closed if
// still open. True when one came.
bool onModal(const std::function<void()> &trigger, const std::function<void(QWidget *)> &inside)
{
    bool came = false;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal || came)
            return;
        came = true;
        watch.stop();
        inside(modal);
        if (modal && modal->isVisible())
            modal->close();
    });
    watch.start();
    trigger();
    QCoreApplication::processEvents();
    watch.stop();
    return came;
}

// One run of the program in a temporary folder; with no data file unless
// the fixture (two sizes) is asked for.
class WizardProgramRun
{
public:
    explicit WizardProgramRun(bool withSizes = false)
    {
        QDir().mkpath(dataFolder());
        if (withSizes) {
            QFile::copy(QStringLiteral(HF_FIXTURES_DIR "/VozovevData.LOG"), dataFile());
            QFile::setPermissions(dataFile(), QFile::ReadOwner | QFile::WriteOwner);
        }
        printers.names = {QStringLiteral("Alpha"), QStringLiteral("Beta")};
        program = std::make_unique<ProgramWiring>(ProgramEnvironment{
            .settingsFolder = dir.filePath(QStringLiteral("config")),
            .folders = ProgramFolders(QStringLiteral(HF_RESOURCE_DIR), dataFolder()),
            .printers = printers,
            .printSystem = platform::printing::PrintSystemCalls(std::chrono::milliseconds(1000)),
            .messages = messages,
            .editorDialogs = dialogs,
            .inputBoxes = inputBoxes,
            .chooseObjectFile = {},
        });
    }

    QString dataFolder() const { return dir.filePath(QStringLiteral("data")); }
    QString dataFile() const { return dataFolder() + QStringLiteral("/VozovevData.LOG"); }
    MainWindow *main() const { return program->mainWindow(); }
    QWidget *page(const char *name) const { return program->windows().loaded(QString::fromLatin1(name)); }

    // Starts the program; `onOffer` runs on the start page if it is offered.
    // True when it was.
    bool start(const std::function<void(QWidget *)> &onOffer)
    {
        return onModal(
            [this] {
                MainWindow *window = program->start();
                if (!QTest::qWaitForWindowActive(window))
                    qWarning("the main window did not become active");
            },
            onOffer);
    }

    QTemporaryDir dir;
    FakePrinters printers;
    ScriptedMessageBoxes messages;
    NoDialogs dialogs;
    ScriptedInputBoxes inputBoxes;
    std::unique_ptr<ProgramWiring> program;
};

void press(QWidget *window, const char *button)
{
    QPushButton *found = window->findChild<QPushButton *>(QString::fromLatin1(button));
    QVERIFY2(found, button);
    found->click();
    QCoreApplication::processEvents();
}

} // namespace

class SetupWizardRunTest : public QObject
{
    Q_OBJECT

private slots:
    void cancelledOfferComesNoMoreThisRun()
    {
        WizardProgramRun run;
        QString statusWhileOffered;
        bool modal = false;
        QVERIFY(run.start([&](QWidget *splash) {
            QCOMPARE(splash->objectName(), QStringLiteral("frmSplash"));
            modal = splash->isModal();
            statusWhileOffered = run.main()->statusText();
            press(splash, "Command1");
        }));
        QVERIFY(modal);
        QCOMPARE(statusWhileOffered, Running);
        QCOMPARE(run.main()->statusText(), QString());
        QVERIFY(run.main()->setupWizardOffered());

        int offers = 0;
        onModal([&] { activateAgain(run.main()); }, [&](QWidget *) { ++offers; });
        QCOMPARE(offers, 0);
        QVERIFY(!run.page("frmSplash"));
    }

    void registeredSizeMeansNoOffer()
    {
        WizardProgramRun run(true);
        QVERIFY(!run.start([](QWidget *) {}));
        QVERIFY(!run.page("frmSplash"));
    }

    // "次へ(&N) >" ends the modal wait: page 1 stands beside a usable main window.
    void nextLeavesPageOneBesideTheMainWindow()
    {
        WizardProgramRun run;
        QVERIFY(run.start([&](QWidget *splash) { press(splash, "Command2"); }));
        QWidget *page1 = run.page("frmSetupWiz7");
        QVERIFY(page1 && page1->isVisible());
        QVERIFY(!page1->isModal());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!run.page("frmSplash"));
        QCOMPARE(run.main()->statusText(), Running);
        QVERIFY(run.main()->isEnabled());

        // Back on the start page, shown modeless: the menu's entry point
        // brings it forward instead of a second one.
        press(page1, "Command2");
        QWidget *splash = run.page("frmSplash");
        QVERIFY(splash && splash->isVisible() && !splash->isModal());
        settings::showSetupWizard(run.program->windows());
        QCOMPARE(run.page("frmSplash"), splash);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Page 2 over the real main window: the notice clears "プリンタドライバに
    // 依存する" there, and the printer chosen in the main window stays current.
    void printerPageOverTheMainWindow()
    {
        WizardProgramRun run;
        QVERIFY(run.start([&](QWidget *splash) { press(splash, "Command1"); }));
        MainWindow *main = run.main();
        pick(&controlsOf(main).printerBox(), QStringLiteral("Beta"));
        QCOMPARE(run.program->printer().deviceName(), QStringLiteral("Beta"));
        controlsOf(main).leaveDriverPaperBox().setChecked(true);

        auto *page2 = qobject_cast<WizardPrinterInkPage *>(
            settings::openWizardPage(run.program->windows(), settings::WizardPage::PrinterInk));
        const WizardPrinterInkPageDriver ink(*page2);
        QCOMPARE(ink.printerBox()->currentText(), QStringLiteral("Beta"));
        QCOMPARE(run.program->printer().deviceName(), QStringLiteral("Beta"));
        QVERIFY(!ink.paperSizeNoticeBox()->isChecked());
        ink.paperSizeNoticeBox()->setChecked(true);
        QVERIFY(controlsOf(main).tellPaperSizeBox().isChecked());
        QVERIFY(!controlsOf(main).leaveDriverPaperBox().isChecked());
    }

    // The exit closes the wizard's modeless windows too; nothing keeps the
    // program running without its main window.
    void exitClosesTheWizard()
    {
        WizardProgramRun run;
        QVERIFY(run.start([&](QWidget *splash) { press(splash, "Command2"); }));
        press(run.page("frmSetupWiz7"), "Command2"); // the start page, modeless
        settings::openWizardPage(run.program->windows(), settings::WizardPage::Sizes);
        QVERIFY(run.page("frmSplash") && run.page("frmSetupWiz2"));

        QVERIFY(run.main()->close());
        QCoreApplication::processEvents();
        QVERIFY(!run.program->mainWindow());
        QVERIFY(!run.page("frmSplash"));
        QVERIFY(!run.page("frmSetupWiz2"));
        QCOMPARE(shownWindows(), QStringList{});
    }

    // A first start goes through every page, registers a size and an
    // inscription, finishes, and the exit keeps both in the data file.
    void firstRunThroughTheWholeWizard()
    {
        WizardProgramRun run;
        QVERIFY(!QFile::exists(run.dataFile()));
        QVERIFY(run.start([&](QWidget *splash) { press(splash, "Command2"); }));
        press(run.page("frmSetupWiz7"), "Command4"); // the font box's font
        press(run.page("frmSetupWiz6"), "Command1"); // the default grey

        auto *page3 = qobject_cast<WizardSizesPage *>(run.page("frmSetupWiz2"));
        QVERIFY(page3);
        const SizeRegistrationDriver sizes(*page3, SizeRegistrationDriver::WizardNames);
        pick(sizes.templateBox(), sizes.templateBox()->itemText(0));
        sizes.nameBox()->setText(QStringLiteral("わが家の短冊"));
        press(page3, "Command5");
        QCOMPARE(itemsOf(&controlsOf(run.main()).sizeBox()), QStringList{QStringLiteral("わが家の短冊")});
        press(page3, "Command1");

        auto *page4 = qobject_cast<WizardInscriptionsPage *>(run.page("frmSetupWiz3"));
        QVERIFY(page4);
        pick(InscriptionRegistrationDriver(*page4, InscriptionRegistrationDriver::WizardNames).suggestionBox(),
             QStringLiteral("御霊前"));
        press(page4, "Command11");
        QCOMPARE(itemsOf(&controlsOf(run.main()).inscriptionBox()).last(), QStringLiteral("御霊前"));
        press(page4, "Command1");

        auto *page5 = qobject_cast<WizardSummaryPage *>(run.page("frmSetupWiz5"));
        QVERIFY(page5);
        const WizardSummaryPageDriver summary(*page5);
        QCOMPARE(summary.sizeGrid()->rowCount(), 1);
        QCOMPARE(summary.fontBox()->text(), controlsOf(run.main()).fontBox().currentText());
        press(page5, "Command1");
        QCOMPARE(run.main()->statusText(), QString());
        QVERIFY(run.messages.asked().isEmpty());

        QVERIFY(run.main()->close());
        ProgramState saved;
        readSetupDataFile(saved, run.dataFile());
        QCOMPARE(saved.sizes.count(), 1);
        QCOMPARE(saved.sizes.at(0).style(0).sizeName, QStringLiteral("わが家の短冊"));
        QCOMPARE(saved.inscriptions.count(), 1);
        QCOMPARE(saved.inscriptions.at(0), QStringLiteral("御霊前"));
    }
};

QTEST_MAIN(SetupWizardRunTest)
#include "SetupWizardRunTest.moc"
