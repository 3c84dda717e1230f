// The whole program's windows as a user reaches them: the settings dialog
// beside the main window, the company names saved at the exit, the menus
// and buttons, and the wiring going while its windows are shown.

#include "tests/app/ProgramRunRig.h"

using platform::MsgAnswer;
using platform::SettingsStore;
using platform::VerticalRichTextBox;
using core::ProgramState;
using core::readSetupDataFile;
using core::SettingsSection;
using page::EditorWindow;
using settings::SettingsDialog;
using mainwindow::HelpFileName;
using mainwindow::MainWindow;
using namespace app;
using namespace testsupport;

namespace {

// What the main window's printer box names when it is first painted.
class FirstPaintOfThePrinterBox : public QObject
{
public:
    FirstPaintOfThePrinterBox() { QCoreApplication::instance()->installEventFilter(this); }
    ~FirstPaintOfThePrinterBox() override { QCoreApplication::instance()->removeEventFilter(this); }

    std::optional<QString> named() const { return m_named; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_named && event->type() == QEvent::Paint && watched->objectName() == QLatin1String("Combo5")) {
            auto *box = qobject_cast<QComboBox *>(watched);
            if (box && box->window()->objectName() == QLatin1String("NoshiMain"))
                m_named = box->currentText();
        }
        return false;
    }

private:
    std::optional<QString> m_named;
};

} // namespace

class ProgramWindowsRunTest : public QObject
{
    Q_OBJECT

private slots:
    // The settings dialog, modeless, holds a strip's height against the
    // kind its template picked, whatever a job prints meanwhile.
    void theHeightCheckKeepsItsPickedKindWhileAJobPrints()
    {
        ProgramRun run;
        QPointer<MainWindow> main = run.program->start();
        QVERIFY(main);
        run.program->openSettingsDialog(1);
        QPointer<SettingsDialog> dialog = run.program->windows().loaded<SettingsDialog>();
        QVERIFY(dialog && dialog->isVisible());
        const SizeRegistrationDriver tab1(*dialog, SizeRegistrationDriver::DialogNames);
        tab1.pickTemplate(QStringLiteral("短冊（特大）")); // 364 mm high
        const auto warnsAt300 = [&tab1] {
            tab1.heightBox()->setText(QStringLiteral("301"));
            tab1.heightSpinner()->stepDown();
            return tab1.heightWarning()->isVisibleTo(tab1.panel());
        };
        QVERIFY(warnsAt300());

        // A 265 mm strip printed from the main window.
        const QWidget *area = entryArea(main);
        enterJob(area, Name);
        control<QPushButton>(area, "Command7")->click();
        QCOMPARE(run.recorder().documents().size(), size_t(1));
        QVERIFY(warnsAt300());
    }

    // The settings dialog works on the main window through the program's
    // link, and the exit closes it before the settings are saved.
    void theSettingsDialogBesideTheMainWindow()
    {
        ProgramRun run;
        QPointer<MainWindow> main = run.program->start();
        QVERIFY(main);
        QVERIFY(QTest::qWaitForWindowActive(main));
        QComboBox *sizes = &controlsOf(main).sizeBox();
        QVERIFY(sizes->count() > 0);
        const QStringList before = itemsOf(sizes);
        sizes->setCurrentIndex(0);
        const QString chosen = sizes->currentText();

        run.program->openSettingsDialog(1);
        QPointer<SettingsDialog> dialog = run.program->windows().loaded<SettingsDialog>();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(SettingsDialogDriver(*dialog).currentTab(), 1);
        const SizeRegistrationDriver tab1(*dialog, SizeRegistrationDriver::DialogNames);
        tab1.templateBox()->setCurrentIndex(0);
        emit tab1.templateBox()->activated(0);
        tab1.nameBox()->setText(QStringLiteral("新しい短冊"));
        tab1.registerButton()->click();
        QCOMPARE(itemsOf(sizes), before + QStringList{QStringLiteral("新しい短冊")});
        QCOMPARE(sizes->currentIndex(), 0);
        QCOMPARE(sizes->currentText(), chosen);

        // A change leaves the size box with no selection and no text.
        const SizeListTabDriver tab5 = SettingsDialogDriver(*dialog).sizeListTab();
        tab5.clickRow(0);
        run.messages.script({MsgAnswer::Yes});
        tab5.changeButton()->click();
        QCOMPARE(sizes->currentIndex(), -1);
        QVERIFY(sizes->currentText().isEmpty());
        QCOMPARE(sizes->count(), before.size() + 1);

        // Tab 2's deletion empties the inscription box.
        const InscriptionRegistrationDriver tab2(*dialog, InscriptionRegistrationDriver::DialogNames);
        tab2.registrationBox()->setText(QStringLiteral("快気内祝"));
        tab2.registerButton()->click();
        QCOMPARE(controlsOf(main).inscriptionBox().itemText(controlsOf(main).inscriptionBox().count() - 1),
                 QStringLiteral("快気内祝"));
        controlsOf(main).inscriptionBox().setEditText(QStringLiteral("快気内祝"));
        tab2.deletionBox()->setEditText(QStringLiteral("快気内祝"));
        tab2.deleteButton()->click();
        QVERIFY(controlsOf(main).inscriptionBox().currentText().isEmpty());
        QCOMPARE(controlsOf(main).inscriptionBox().itemText(0), QStringLiteral("無　地"));

        // Exit with the dialog open: its classes reach the settings.
        const EnvironmentTabDriver tab4 = SettingsDialogDriver(*dialog).environmentTab();
        tab4.sizeClassButton(core::SizeClassControl::HeadingExtraLarge)->setChecked(true);
        tab4.sizeClassButton(core::SizeClassControl::NameBold)->setChecked(true);
        QVERIFY(!controlsOf(main).headingLargestOption().isChecked());
        main->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!main);
        QVERIFY(!dialog);
        SettingsStore store(run.settingsFolder());
        const SettingsSection saved(store);
        QCOMPARE(saved.get(QStringLiteral("OFontSize"), {}), QStringLiteral("4"));
        QCOMPARE(saved.get(QStringLiteral("NBold"), {}), QStringLiteral("1"));
        ProgramState written;
        QVERIFY(readSetupDataFile(written, run.dataFile()).ok);
        QCOMPARE(written.sizes.at(written.sizes.count() - 1).style(0).sizeName, QStringLiteral("新しい短冊"));
    }

    // An unsaved 仏のし name at the exit: Yes saves it and keeps the program
    // open; the next exit asks nothing and saves that path with the settings.
    void aCompanyNameSavedAtTheExitIsSavedWithTheSettings()
    {
        ProgramRun run;
        QPointer<MainWindow> main = run.program->start();
        QVERIFY(main);
        QVERIFY(QTest::qWaitForWindowActive(main));
        run.program->openSettingsDialog(3);
        QPointer<SettingsDialog> dialog = run.program->windows().loaded<SettingsDialog>();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(SettingsDialogDriver(*dialog).currentTab(), 3);
        typeJapanese(control<VerticalRichTextBox>(dialog, "RichTextBox1"), QStringLiteral("星筆葬祭"));
        QVERIFY(QTest::qWaitForWindowActive(main));

        const QString path = run.dir.filePath(QStringLiteral("仏のし社名.rtf"));
        run.dialogs.files << path;
        run.messages.clear();
        run.messages.script({MsgAnswer::Yes, MsgAnswer::Ok});
        main->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(main && main->isVisible());
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(run.messages.asked().size(), 2);
        QCOMPARE(run.messages.asked().at(0).text, QStringLiteral("仏のし印刷用社名をファイルに保存しますか？"));
        QVERIFY(QFile::exists(path));

        run.messages.clear();
        main->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!main);
        QVERIFY(!dialog);
        QVERIFY(run.messages.asked().isEmpty());
        SettingsStore store(run.settingsFolder());
        const SettingsSection saved(store);
        QCOMPARE(saved.get(QStringLiteral("CoNameB"), {}), path);
    }

    // A print system slow to answer holds up neither the window nor the
    // user: the window shows the saved printer's name at once, its box
    // offering the printer that needs no print system, and the rest of the
    // printers, the banner and the summary follow once the printers are
    // known. An exit before the answer does not wait for it.
    void aSlowPrintSystemDoesNotHoldUpTheWindow()
    {
        for (const bool answered : {true, false}) {
            ProgramRun run(ProgramRun::Printers::Slow, "[Settings]\nPrinterName=PDF\n");
            QPointer<MainWindow> main = run.program->start();
            QVERIFY(main);
            QVERIFY(QTest::qWaitForWindowExposed(main));
            const MainWindowDriver window(*main);
            QCOMPARE(window.printerBox().currentText(), QStringLiteral("PDF"));
            QCOMPARE(itemsOf(&window.printerBox()), QStringList{"PDF"});
            QVERIFY(!window.banner().printedLines().contains(QStringLiteral(" PDF")));
            if (!answered) {
                // The exit does not wait either, and the saved printer stays.
                main->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QVERIFY(!main);
                SettingsStore store(run.settingsFolder());
                QCOMPARE(SettingsSection(store).get(QStringLiteral("PrinterName"), {}), QStringLiteral("PDF"));
                continue;
            }
            run.answerQueues();
            QTRY_COMPARE(itemsOf(&window.printerBox()), (QStringList{"Inkjet", "Laser", "PDF"}));
            QCOMPARE(window.printerBox().currentText(), QStringLiteral("PDF"));
            QCOMPARE(run.program->printer().deviceName(), QStringLiteral("PDF"));
            QVERIFY(window.banner().printedLines().contains(QStringLiteral(" PDF")));
            QVERIFY(window.summaryList().count() > 0);
        }
    }

    // A first run, with no printer saved, names the PDF printer from the
    // window's first paint, in the box and in the banner, while the print
    // system has yet to answer; once it answers, its default is the printer
    // (one that stays silent leaves the PDF printer).
    void aFirstRunNamesThePdfPrinterUntilThePrintSystemAnswers_data()
    {
        QTest::addColumn<bool>("answersLate");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("answers late") << true << QStringLiteral("Inkjet");
        QTest::newRow("never answers") << false << QStringLiteral("PDF");
    }
    void aFirstRunNamesThePdfPrinterUntilThePrintSystemAnswers()
    {
        QFETCH(bool, answersLate);
        QFETCH(QString, chosen);
        ProgramRun run(answersLate ? ProgramRun::Printers::Slow : ProgramRun::Printers::Silent);
        const FirstPaintOfThePrinterBox firstPaint;
        QPointer<MainWindow> main = run.program->start();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QCOMPARE(firstPaint.named(), std::optional<QString>(QStringLiteral("PDF")));
        const MainWindowDriver window(*main);
        if (answersLate) {
            QCOMPARE(window.printerBox().currentText(), QStringLiteral("PDF"));
            QVERIFY(window.banner().printedLines().contains(QStringLiteral(" PDF")));
            QVERIFY(!run.program->printer().currentKnown());
            run.answerQueues();
        }
        QTRY_COMPARE(window.printerBox().currentText(), chosen);
        QCOMPARE(run.program->printer().deviceName(), chosen);
        QVERIFY(window.banner().printedLines().contains(u' ' + chosen));
        QVERIFY2(run.messages.asked().isEmpty(), qPrintable(run.messages.asked().value(0).text));
    }

    // The wiring goes while its windows are still shown, as a test or an
    // embedding may end it: no window may act on a control already gone.
    void theWiringGoesWhileItsWindowsAreShown()
    {
        ProgramRun run;
        QWidget *main = run.program->start();
        const QWidget *area = entryArea(main);
        enterJob(area, QString());
        const bool formCame = whileModal([&] { pick(control<QComboBox>(area, "Combo3"), QStringLiteral("連名印刷")); },
                                         [&](QWidget *form) {
                                             typeJapanese(control<QLineEdit>(form, "txtName(1)"), Name);
                                             control<QPushButton>(form, "Command1")->click();
                                         });
        QVERIFY(formCame);
        control<QPushButton>(area, "Command1")->click();
        QVERIFY(shownWindow("frmNoshiPreView"));
        main->activateWindow();
        QLineEdit *entry = control<QComboBox>(area, "Combo2")->lineEdit();
        typeJapanese(entry, Inscription); // the focus in an entry
        // As the window goes, an input method commits what it was composing
        // into the entry that had the focus: the change reaches no preview.
        QObject::connect(control<QWidget>(area, "RichTextBox2"), &QObject::destroyed, entry, [entry] {
            QInputMethodEvent commit;
            commit.setCommitString(QStringLiteral("寿"));
            QApplication::sendEvent(entry, &commit);
        });
        QPointer<QWidget> watched(main);
        run.program.reset();
        QVERIFY(watched.isNull());
        QVERIFY(shownWindows().isEmpty());
    }

    // The windows and pages the menus and the small buttons open, through
    // the program's wiring: the reference, the help page from both windows,
    // the enlarged view from a form in the main window's font, and the
    // editor's hints and about box over the editor.
    void theMenusAndButtonsReachTheirWindows()
    {
        ProgramRun run;
        MainWindow *main = run.program->start();
        QVERIFY(QTest::qWaitForWindowActive(main));
        const auto trigger = [](const QWidget *window, const char *name) {
            control<QAction>(window, name)->trigger();
        };

        trigger(main, "mnuHelpOmote");
        QVERIFY(shownWindow(QStringLiteral("NoshiLike")));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);

        const QUrl help = QUrl::fromLocalFile(QStringLiteral(HF_RESOURCE_DIR "/") + HelpFileName);
        trigger(main, "mnuHelpContents");
        QCOMPARE(run.urls.opened, QList<QUrl>{help});

        // The settings dialog at the item's tab, switched when it is open;
        // its help button opens the same help page.
        trigger(main, "mnuList");
        auto *settings = run.program->windows().loaded<SettingsDialog>();
        QVERIFY(settings && settings->isVisible());
        QCOMPARE(SettingsDialogDriver(*settings).currentTab(), 5);
        trigger(main, "mnuSet2");
        QCOMPARE(run.program->windows().loaded<SettingsDialog>(), settings);
        QCOMPARE(SettingsDialogDriver(*settings).currentTab(), 2);
        SettingsDialogDriver(*settings).helpButton(SettingsDialog::elementOnTab(2))->click();
        QCOMPARE(run.urls.opened, QList<QUrl>({help, help}));
        run.urls.opened.clear();

        control<QComboBox>(entryArea(main), "Combo4")->setEditText(QStringLiteral("ＭＳ Ｐゴシック"));
        QWidget *form = run.program->windows().touch(QStringLiteral("frmTextSub0"));
        control<QLineEdit>(form, "Text4")->setText(QStringLiteral("祝"));
        QVERIFY(whileModal([&] { control<QToolButton>(form, "Picture1")->click(); }, [&](QWidget *tip) {
            QCOMPARE(tip->objectName(), QStringLiteral("frmTip"));
            QCOMPARE(tip->parentWidget(), form);
            auto *text = control<QPlainTextEdit>(tip, "Text1");
            QCOMPARE(text->toPlainText(), QStringLiteral(" 祝"));
            QCOMPARE(text->font().family(), QStringLiteral("IPAPGothic"));
        }));

        auto *editor = run.program->windows().touch<EditorWindow>();
        editor->show();
        trigger(editor, "mnuHelpContents");
        QCOMPARE(run.urls.opened, QList<QUrl>{help});
        for (const char *item : {"mnuHelpHints", "mnuHelpAbout"}) {
            QVERIFY(whileModal([&] { trigger(editor, item); }, [&](QWidget *modal) {
                QCOMPARE(modal->objectName(),
                         QString::fromLatin1(QByteArray(item) == "mnuHelpHints" ? "DialogDoc" : "NoshiAbout"));
                QCOMPARE(modal->parentWidget(), editor);
            }));
        }
        QVERIFY(run.messages.asked().isEmpty());
    }
};

QTEST_MAIN(ProgramWindowsRunTest)
#include "ProgramWindowsRunTest.moc"
