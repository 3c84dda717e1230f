// The whole program printing as a user drives it: a one-line job from entry
// to exit, a strip sheet with the printer dialog, the PDF printer and the
// names of the input forms on paper.

#include "tests/app/ProgramRunRig.h"
#include "page/printer/PrinterSettingsDialog.h"
#include "tests/page/printer/drivers/PrinterSettingsDialogDriver.h"
#include "tests/platform/printing/PdfReadback.h"
#include "tests/support/HangWatch.h"

#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

#include <unistd.h>

using platform::FontLibrary;
using platform::LaidOutBox;
using platform::LaidOutColumn;
using platform::MsgAnswer;
using platform::SettingsStore;
using platform::VerticalLayoutEngine;
using platform::VerticalRichTextBox;
namespace printing = platform::printing;
using core::ProgramState;
using core::readSetupDataFile;
using core::RegisteredSize;
using core::SettingsSection;
using mainwindow::MainWindow;
using page::EditorWindow;
using namespace app;
using namespace testsupport;

namespace {

// How long a test waits for what the scheduler or a thread of the program
// does in its own time: ample on a loaded machine; the hang watches bound it.
constexpr int OwnTimeMs = 30000;

// Starts the program of a run whose saved printer is the queue "Laser" of
// its own scheduler, and waits until the print system has told its printers,
// the printer box names the queue and no question to the print system is
// still out (on a loaded machine one may have run out of its time and still
// be under way): the next question a test makes asks the scheduler. Leaves
// main null when the scheduler could not start: the test fails as root, who
// can start it, and is skipped otherwise.
void startOnTheSavedQueue(ProgramRun &run, QPointer<MainWindow> &main)
{
    const CupsTestServer &server = *run.stoppingServer;
    if (!server.running()) {
        if (::geteuid() == 0)
            QFAIL(qPrintable(server.reason()));
        QSKIP(qPrintable(server.reason()));
    }
    main = run.program->start();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QTRY_VERIFY_WITH_TIMEOUT(run.program->printer().namesKnown(), OwnTimeMs);
    auto *printers = control<QComboBox>(entryArea(main), "Combo5");
    QTRY_COMPARE_WITH_TIMEOUT(itemsOf(printers), (QStringList{"Laser", "PDF"}), OwnTimeMs);
    QTRY_COMPARE_WITH_TIMEOUT(printers->currentText(), QStringLiteral("Laser"), OwnTimeMs);
    QTRY_VERIFY_WITH_TIMEOUT(run.printSystem.answering(), OwnTimeMs);
    // A queue whose opening ran out of its time stands in for it: it is
    // opened now, while the scheduler answers.
    printing::CurrentPrinter &current = run.program->printer();
    QTRY_VERIFY_WITH_TIMEOUT((current.openStandInAgain(), !current.standsIn() && run.printSystem.answering()),
                             OwnTimeMs);
}

} // namespace

class ProgramPrintRunTest : public QObject
{
    Q_OBJECT

private slots:
    // A five-strip sheet job opens its sheet dialog with the main window's
    // copies; the dialog's printer button and the editor's menu open the
    // printer dialog, whose offsets the next sheet follows.
    void aStripSheetJobAndThePrinterDialog()
    {
        ProgramRun run;
        QPointer<QWidget> main = run.program->start();
        QVERIFY(QTest::qWaitForWindowActive(main));
        const QWidget *area = entryArea(main);
        run.program->state().sizes.append(
            RegisteredSize::make(QStringLiteral("短冊Ｂ５／５Ｐ"), QStringLiteral("五枚"), 36, 75));
        run.program->mainWindow()->fillSizeList();
        pick(control<QComboBox>(area, "Combo1"), QStringLiteral("五枚"));
        typeJapanese(control<QComboBox>(area, "Combo2")->lineEdit(), Inscription);
        typeJapanese(control<QLineEdit>(area, "Text2"), Name);
        retype(control<QLineEdit>(area, "Text1"), QStringLiteral("2"));

        QStringList seen;
        QTimer::singleShot(0, [&seen] {
            QWidget *sheet = shownWindow(QStringLiteral("frmVozovev5"));
            if (!sheet)
                return;
            seen << control<QLineEdit>(sheet, "Text2")->text();
            QTimer::singleShot(0, [&seen] {
                QWidget *printer = shownWindow(QStringLiteral("frmPrinterP"));
                if (!printer)
                    return;
                seen << printer->windowTitle();
                control<QLineEdit>(printer, "Text1")->setText(QStringLiteral("10"));
                control<QPushButton>(printer, "Command1")->click();
            });
            control<QPushButton>(sheet, "Command3")->click();
            control<QPushButton>(sheet, "Command1")->click();
        });
        control<QPushButton>(area, "Command7")->click(); // 印　　刷
        QCOMPARE(seen, (QStringList{"2", "プリンタの設定"}));
        QCOMPARE(run.program->state().printerOffsetXMm, int16_t(10));
        QVERIFY(!shownWindow(QStringLiteral("frmVozovev5")));
        const auto &document = run.recorder().documents().back();
        QCOMPARE(document.pages.size(), size_t(2));
        QCOMPARE(document.pages[0].bands.size(), size_t(10));
        QCOMPARE(document.pages[0].paper.orientation, 2);
        QCOMPARE(control<QLineEdit>(area, "Text1")->text(), QStringLiteral("2"));

        // The editor keeps the strip; its menu opens the printer dialog, and
        // so does the main window's, with the normal pointer over it.
        EditorWindow *editor = run.program->windows().loaded<EditorWindow>();
        QVERIFY(editor);
        for (QAction *menu :
             {control<QAction>(editor, "mnuPrinterSetup"), control<QAction>(main, "mnuPrinterSet")}) {
            seen.clear();
            QTimer::singleShot(0, [&seen] {
                QWidget *printer = shownWindow(QStringLiteral("frmPrinterP"));
                seen << (printer ? QStringLiteral("shown") : QStringLiteral("missing"));
                seen << (QApplication::overrideCursor() ? QStringLiteral("busy") : QStringLiteral("normal"));
                if (printer)
                    control<QPushButton>(printer, "Command5")->click();
            });
            menu->trigger();
            QCOMPARE(seen, (QStringList{"shown", "normal"}));
            QVERIFY(!QApplication::overrideCursor());
            QVERIFY(!run.program->windows().isLoaded(QStringLiteral("frmPrinterP")));
        }
        QVERIFY2(run.messages.asked().isEmpty(), qPrintable(run.messages.asked().value(0).text));
    }

    void aOneLineJobFromEntryToExit()
    {
        ProgramRun run;
        QPointer<QWidget> main = run.program->start();
        QVERIFY(main);
        QVERIFY(QTest::qWaitForWindowActive(main));
        QCOMPARE(shownWindow(QStringLiteral("NoshiMain")), main.data());
        const QWidget *area = entryArea(main);

        // Entries: the previews show heading and name.
        enterJob(area, Name);
        auto *headingPreview = control<VerticalRichTextBox>(area, "RichTextBox1");
        auto *namePreview = control<VerticalRichTextBox>(area, "RichTextBox2");
        QVERIFY(!headingPreview->isHidden());
        QVERIFY(!namePreview->isHidden());
        QCOMPARE(inkedText(headingPreview), Inscription);
        QCOMPARE(inkedText(namePreview), Name);

        // "編　　集": the composed page in the editor, nothing changed yet.
        control<QPushButton>(area, "Command1")->click();
        QPointer<EditorWindow> editor = qobject_cast<EditorWindow *>(shownWindow("frmNoshiPreView"));
        QVERIFY(editor);
        QCOMPARE(editor->windowTitle(), CaptionPrefix + Name);
        QCOMPARE(control<QLabel>(editor, "StatusBar1Panel1")->text(),
                 QStringLiteral("短冊サイズ　") + SizeName);
        QCOMPARE(inkedHalf(*editor, page::PageHalf::Heading), Inscription);
        QCOMPARE(inkedHalf(*editor, page::PageHalf::Name), Name);
        QVERIFY(!editor->page().headingChanged());
        QVERIFY(!editor->page().nameChanged());
        QCOMPARE(control<QComboBox>(editor, "Combo2")->currentText(),
                 control<QComboBox>(area, "Combo4")->currentText());

        // The editor's print: one page a copy of the editor's copies box, on
        // the paper the main window's printing options ask for.
        control<QCheckBox>(area, "Check3")->click(); // tell the driver the strip's size
        retype(control<QLineEdit>(editor, "Text1"), QStringLiteral("2"));
        clickEditorPrint(*editor);
        verifyLastDocument(run.recorder(), 2, Inscription, Name, Black);
        const auto &paper = run.recorder().documents().back().pages.front().paper;
        QCOMPARE(paper.code, printing::PaperCode::User);
        QCOMPARE(paper.userHeightTwips, 14175); // 250 mm
        QVERIFY(editor->isVisible());

        // "印　　刷" in grey ink: printed on a page of its own, the editor
        // left as it was, the ink black again and the copies box back to "1".
        auto *copies = control<QLineEdit>(area, "Text1");
        control<QCheckBox>(area, "Check1")->click();
        retype(copies, QStringLiteral("3"));
        control<QPushButton>(area, "Command7")->click();
        QCOMPARE(run.recorder().documents().size(), size_t(2));
        verifyLastDocument(run.recorder(), 3, Inscription, Name, DefaultGrey);
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(inkedHalf(*editor, page::PageHalf::Name), Name);
        QVERIFY(!editor->page().nameChanged());
        QCOMPARE(copies->text(), QStringLiteral("1"));
        QVERIFY(control<QProgressBar>(area, "ProgressBar1")->isHidden());
        QVERIFY2(run.messages.asked().isEmpty(), qPrintable(run.messages.asked().value(0).text));

        // The tables are held from the start on; the exit writes them out
        // again, and the settings beside them.
        ProgramState asRead;
        QVERIFY(readSetupDataFile(asRead, run.dataFile()).ok);
        QVERIFY(QFile::remove(run.dataFile()));
        main->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!main);
        QVERIFY(!run.program->mainWindow());
        QCOMPARE(shownWindows(), QStringList());

        ProgramState written;
        QVERIFY(readSetupDataFile(written, run.dataFile()).ok);
        QCOMPARE(written.sizes.count(), asRead.sizes.count());
        for (int i = 0; i < asRead.sizes.count(); ++i)
            QVERIFY(written.sizes.at(i) == asRead.sizes.at(i));
        SettingsStore store(run.settingsFolder());
        QVERIFY(QFile::exists(store.filePath(ProgramState::ApplicationTitle)));
        const SettingsSection settings(store);
        QCOMPARE(settings.get(QStringLiteral("PrinterName"), {}), QStringLiteral("Recorder"));
        QCOMPARE(settings.get(QStringLiteral("Font"), {}), QStringLiteral("ＭＳ 明朝"));
    }

    // The built-in PDF printer has no paper path to make up for: with the
    // default correction of 5 mm stored, the heading's ink stands where the
    // page's geometry puts it (the strip against the right edge of the
    // paper, the heading's column where the layout put it in its box).
    void thePdfPrinterTakesNoPositionCorrection()
    {
        ProgramRun run(ProgramRun::Printers::PdfOnly);
        QWidget *main = run.program->start();
        QVERIFY(main);
        QCOMPARE(run.program->printer().deviceName(), QStringLiteral("PDF"));
        run.program->state().printerOffsetXMm = 5;
        const QWidget *area = entryArea(main);
        enterJob(area, Name);
        control<QPushButton>(area, "Command1")->click();
        auto *editor = qobject_cast<EditorWindow *>(shownWindow("frmNoshiPreView"));
        QVERIFY(editor);
        const page::PageHalfBox &heading = editor->page().headingHalf();
        FontLibrary fonts;
        const LaidOutBox laidOut = VerticalLayoutEngine(fonts).layout(heading.edit().formattedText(),
                                                                      heading.width(), heading.height());
        const auto column = std::find_if(laidOut.columns.begin(), laidOut.columns.end(),
                                         [](const LaidOutColumn &c) { return c.textEnd > c.textStart; });
        QVERIFY(column != laidOut.columns.end());
        clickEditorPrint(*editor);
        QVERIFY2(run.messages.asked().isEmpty(), qPrintable(run.messages.asked().value(0).text));
        const QString pdf = run.dir.filePath(QStringLiteral("printed.pdf"));
        QVERIFY(QFile::exists(pdf));

        constexpr int Dpi = 300;
        QProcess render;
        render.start(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-gray"),
                      QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
                      run.dir.filePath(QStringLiteral("page"))});
        QVERIFY(render.waitForFinished(60000));
        const QImage page(run.dir.filePath(QStringLiteral("page.png")));
        QVERIFY(!page.isNull());
        // The heading's ink, in the upper half of the page.
        int left = page.width();
        int right = -1;
        for (int y = 0; y < page.height() / 2; ++y) {
            for (int x = 0; x < page.width(); ++x) {
                if (qGray(page.pixel(x, y)) < 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        QVERIFY(right >= left);
        const double mmPerPixel = 25.4 / Dpi;
        const double pageWidthMm = page.width() * mmPerPixel;
        const double inkCentreMm = (left + right + 1) / 2.0 * mmPerPixel;
        const page::PageSize &size = editor->page().pageSize();
        const double boxLeftMm
            = pageWidthMm - size.paperWidthMm + (size.paperWidthMm - size.boxWidthMm) / 2.0;
        const double placedMm = boxLeftMm + column->centerMm();
        QVERIFY2(
            std::abs(inkCentreMm - placedMm) < 0.5,
            qPrintable(QStringLiteral("ink centre %1 mm, placed at %2 mm").arg(inkCentreMm).arg(placedMm)));
    }

    // "印　　刷" on the built-in PDF printer: its save dialog proposes the
    // entries as typed; cancelled, it leaves the open editor with its
    // changes and the copies box as they were; saved, the print has made no
    // editor of its own.
    void aDirectPrintToPdf()
    {
        ProgramRun run(ProgramRun::Printers::PdfOnly);
        QWidget *main = run.program->start();
        QVERIFY(main);
        const QWidget *area = entryArea(main);
        enterJob(area, Name);
        const QString pdf = run.dir.filePath(QStringLiteral("printed.pdf"));

        control<QPushButton>(area, "Command1")->click();
        auto *editor = qobject_cast<EditorWindow *>(shownWindow("frmNoshiPreView"));
        QVERIFY(editor);
        editor->page().nameHalf().edit().setText(QStringLiteral("手直し"));
        auto *copies = control<QLineEdit>(area, "Text1");
        retype(copies, QStringLiteral("3"));
        run.pdfChooser.cancels = true;
        run.messages.script({MsgAnswer::Yes});
        control<QPushButton>(area, "Command7")->click();
        QCOMPARE(run.pdfChooser.proposedNames,
                 QStringList{Inscription + u' ' + Name + QStringLiteral(".pdf")});
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(run.program->windows().loaded<EditorWindow>(), editor);
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->page().nameHalf().edit().text(), QStringLiteral("手直し"));
        QCOMPARE(copies->text(), QStringLiteral("3"));
        QVERIFY(control<QProgressBar>(area, "ProgressBar1")->isHidden());

        editor->page().clearChangedFlags();
        QVERIFY(run.program->windows().unload(QStringLiteral("frmNoshiPreView")));
        QVERIFY(!run.program->windows().isLoaded(QStringLiteral("frmNoshiPreView")));
        run.pdfChooser.cancels = false;
        run.messages.clear();
        control<QPushButton>(area, "Command7")->click();
        QVERIFY2(run.messages.asked().isEmpty(), qPrintable(run.messages.asked().value(0).text));
        QVERIFY(QFile::exists(pdf));
        QVERIFY(!run.program->windows().isLoaded(QStringLiteral("frmNoshiPreView")));
        QCOMPARE(copies->text(), QStringLiteral("1"));
    }

    // A print started before the print system has answered goes to the
    // saved printer, not the system's default; the printers' arrival while
    // it runs (here during its save dialog) changes nothing under it and is
    // then shown.
    void aPrintBeforeThePrintersAreKnownGoesToTheSavedPrinter()
    {
        ProgramRun run(ProgramRun::Printers::Slow, "[Settings]\nPrinterName=PDF\n");
        QPointer<MainWindow> main = run.program->start();
        QVERIFY(main);
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QTest::qWait(50); // the printers are being read, and wait for the answer
        const QWidget *area = entryArea(main);
        enterJob(area, Name);
        auto *printers = control<QComboBox>(area, "Combo5");
        QCOMPARE(itemsOf(printers), QStringList{"PDF"});

        // The answer comes; the news of it waits in the queue for the print.
        run.answerQueues();
        QDeadlineTimer answered(5000);
        while (!run.program->printer().namesKnown() && !answered.hasExpired())
            QThread::msleep(1);
        run.pdfChooser.whileAsked = [] { QTest::qWait(100); };
        control<QPushButton>(area, "Command7")->click();
        QVERIFY2(run.messages.asked().isEmpty(), qPrintable(run.messages.asked().value(0).text));
        QVERIFY(QFile::exists(run.dir.filePath(QStringLiteral("printed.pdf"))));
        QCOMPARE(run.program->printer().deviceName(), QStringLiteral("PDF"));
        QCOMPARE(itemsOf(printers), (QStringList{"Inkjet", "Laser", "PDF"}));
        QCOMPARE(printers->currentText(), QStringLiteral("PDF"));
    }

    // A print system that takes the connection and never answers: a print
    // on the saved built-in PDF printer goes ahead without its printers; a
    // print on a saved queue waits its bounded time and fails with the
    // reason, nothing printed; the exit waits for nothing, and the saved
    // printer stays for the next start.
    void aPrintSystemThatNeverAnswers_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("told");
        QTest::newRow("saved PDF printer") << QStringLiteral("PDF") << QString();
        QTest::newRow("saved queue")
            << QStringLiteral("Laser")
            << QStringLiteral("印刷できませんでした。\nプリンタ「Laser」に印刷を渡せませんでした。\n"
                              "印刷システムが応答しません。");
    }
    void aPrintSystemThatNeverAnswers()
    {
        QFETCH(QString, saved);
        QFETCH(QString, told);
        // The run's end included: it leaves no thread waiting to be joined.
        const HangWatch watch(std::chrono::seconds(60), "a run with the print system silent");
        ProgramRun run(ProgramRun::Printers::Silent, "[Settings]\nPrinterName=" + saved.toUtf8() + '\n');
        QVERIFY(run.silentServer->listening());
        QPointer<MainWindow> main = run.program->start();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QTRY_VERIFY_WITH_TIMEOUT(run.silentServer->asked(), OwnTimeMs);
        const QWidget *area = entryArea(main);
        enterJob(area, Name);
        retype(control<QLineEdit>(area, "Text1"), QStringLiteral("2"));
        control<QPushButton>(area, "Command7")->click();
        QVERIFY(!run.program->printer().namesKnown());
        QVERIFY(control<QProgressBar>(area, "ProgressBar1")->isHidden());
        const QString pdf = run.dir.filePath(QStringLiteral("printed.pdf"));
        if (told.isEmpty()) {
            QVERIFY2(run.messages.asked().isEmpty(), qPrintable(run.messages.asked().value(0).text));
            QCOMPARE(inspectPdf(pdf).pages, 2);
        } else {
            QCOMPARE(run.messages.asked().size(), 1);
            QCOMPARE(run.messages.asked().first().text, told);
            QVERIFY(run.pdfChooser.proposedNames.isEmpty());
            QVERIFY(!QFile::exists(pdf));
        }
        QCOMPARE(control<QComboBox>(area, "Combo5")->currentText(), saved);

        main->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!main);
        run.program.reset();
        SettingsStore store(run.settingsFolder());
        QCOMPARE(SettingsSection(store).get(QStringLiteral("PrinterName"), {}), saved);
    }

    // A print system that has told its printers and then stops answering
    // (its scheduler stopped with SIGSTOP): a print on the saved queue waits
    // its bounded time and fails with the reason, nothing printed, and no
    // job is made for the print given up on once the scheduler goes on; the
    // exit after it waits for nothing.
    void aPrintSystemThatStopsAnswering()
    {
        const HangWatch watch(std::chrono::seconds(60), "a run with the print system stopped");
        ProgramRun run(ProgramRun::Printers::Stopping, "[Settings]\nPrinterName=Laser\n");
        CupsTestServer &server = *run.stoppingServer;
        QPointer<MainWindow> main;
        startOnTheSavedQueue(run, main);
        if (!main || QTest::currentTestFailed())
            return;
        const QWidget *area = entryArea(main);
        QCOMPARE(run.program->printer().deviceName(), QStringLiteral("Laser"));

        server.pause();
        enterJob(area, Name);
        retype(control<QLineEdit>(area, "Text1"), QStringLiteral("2"));
        control<QPushButton>(area, "Command7")->click();
        QCOMPARE(run.messages.asked().size(), 1);
        QCOMPARE(run.messages.asked().first().text,
                 QStringLiteral("印刷できませんでした。\nプリンタ「Laser」に印刷を渡せませんでした。\n"
                                "印刷システムが応答しません。"));
        QVERIFY(control<QProgressBar>(area, "ProgressBar1")->isHidden());

        main->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!main);
        run.program.reset();

        server.resume();
        // The questions left waiting end once it goes on.
        QTRY_VERIFY_WITH_TIMEOUT(run.printSystem.answering(), OwnTimeMs);
        QCOMPARE(server.completedJobCount(QStringLiteral("Laser")), 0);
        QCOMPARE(server.jobs(QStringLiteral("Laser")), QStringList());
        QVERIFY(!QFile::exists(server.outputPath(QStringLiteral("laser.pdf"))));
    }

    // The frame's close button pressed while a print waits on a stopped
    // print system is held, not dropped: the window stays while the print
    // gives up and says so, then closes, and the exit saves as ever. So
    // too when the print gives up at once, a question to the print system
    // being still out: the close then reaches the window while the print
    // tells why, and waits for the print to end.
    void aCloseWhileAPrintWaitsIsHonouredOnceItHasGivenUp_data()
    {
        QTest::addColumn<bool>("questionOut");
        QTest::newRow("the print waits") << false;
        QTest::newRow("the print gives up at once") << true;
    }
    void aCloseWhileAPrintWaitsIsHonouredOnceItHasGivenUp()
    {
        QFETCH(bool, questionOut);
        const HangWatch watch(std::chrono::seconds(60), "a close while a print waits");
        ProgramRun run(ProgramRun::Printers::Stopping, "[Settings]\nPrinterName=Laser\n");
        CupsTestServer &server = *run.stoppingServer;
        QPointer<MainWindow> main;
        startOnTheSavedQueue(run, main);
        if (!main || QTest::currentTestFailed())
            return;
        const QWidget *area = entryArea(main);

        server.pause();
        enterJob(area, Name);
        bool openWhileTold = false;
        run.messages.whileShown = [&] {
            QEventLoop shown;
            QTimer::singleShot(100, &shown, &QEventLoop::quit);
            shown.exec();
            openWhileTold = main && main->isVisible();
        };
        if (questionOut)
            run.printSystem.questionRanOut();
        // The window system's close, which arrives while the print waits.
        QCoreApplication::postEvent(main->windowHandle(), new QCloseEvent);
        control<QPushButton>(area, "Command7")->click();
        if (questionOut)
            run.printSystem.ranOutQuestionEnded();
        QCOMPARE(run.messages.asked().size(), 1);
        QCOMPARE(run.messages.asked().first().text,
                 QStringLiteral("印刷できませんでした。\nプリンタ「Laser」に印刷を渡せませんでした。\n"
                                "印刷システムが応答しません。"));
        QVERIFY(openWhileTold);
        run.messages.whileShown = {};

        QTRY_VERIFY(!main || !main->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!main);
        run.program.reset();
        SettingsStore store(run.settingsFolder());
        QCOMPARE(SettingsSection(store).get(QStringLiteral("PrinterName"), {}), QStringLiteral("Laser"));
    }

    // The program waits on the print system in one place: once a print has
    // given up on a stopped print system, the printer dialog's ﾌﾟﾛﾊﾟﾃｨ
    // gives up at once, each time, and says why.
    void theDriverSettingsGiveUpOnceThePrintSystemIsStuck()
    {
        const HangWatch watch(std::chrono::seconds(60), "the driver settings with the print system stopped");
        ProgramRun run(ProgramRun::Printers::Stopping, "[Settings]\nPrinterName=Laser\n");
        CupsTestServer &server = *run.stoppingServer;
        QPointer<MainWindow> main;
        startOnTheSavedQueue(run, main);
        if (!main || QTest::currentTestFailed())
            return;
        const QWidget *area = entryArea(main);

        server.pause();
        enterJob(area, Name);
        control<QPushButton>(area, "Command7")->click();
        QCOMPARE(run.messages.asked().size(), 1);
        run.messages.clear();

        auto *dialog = run.program->windows().touch<page::PrinterSettingsDialog>();
        QVERIFY(dialog);
        const PrinterSettingsDialogDriver driver(dialog);
        QCOMPARE(driver.printerBox()->currentText(), QStringLiteral("Laser"));
        for (int click = 1; click <= 2; ++click) {
            QElapsedTimer clicked;
            clicked.start();
            driver.propertiesButton()->click();
            // Well short of the time a question is given: nothing waited.
            QVERIFY2(clicked.elapsed() < ProgramRun::StoppingAnswerWait.count(),
                     qPrintable(QString::number(clicked.elapsed())));
            QCOMPARE(run.messages.asked().size(), click);
            QCOMPARE(run.messages.asked().last().text,
                     QStringLiteral("プリンタ「Laser」のプロパティを表示できません。\n印刷システムが応答しません。"));
            QCOMPARE(driver.printerBox()->currentText(), QStringLiteral("Laser"));
        }
        dialog->close();
        main->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!main);
        run.program.reset();
    }

    // The printer dialog's ﾌﾟﾛﾊﾟﾃｨ, clicked while the print system is
    // stopped, chooses the saved queue anew, which then stands in; once the
    // print system answers again, the next print opens the queue again and
    // reaches it.
    void aPrintAfterThePrintSystemWakesReachesTheQueue()
    {
        const HangWatch watch(std::chrono::seconds(90), "a print after the print system woke");
        ProgramRun run(ProgramRun::Printers::Stopping, "[Settings]\nPrinterName=Laser\n");
        CupsTestServer &server = *run.stoppingServer;
        QPointer<MainWindow> main;
        startOnTheSavedQueue(run, main);
        if (!main || QTest::currentTestFailed())
            return;
        const QWidget *area = entryArea(main);

        server.pause();
        auto *dialog = run.program->windows().touch<page::PrinterSettingsDialog>();
        QVERIFY(dialog);
        {
            const PrinterSettingsDialogDriver driver(dialog);
            driver.propertiesButton()->click();
            QCOMPARE(run.messages.asked().size(), 1);
            QCOMPARE(driver.printerBox()->currentText(), QStringLiteral("Laser"));
        }
        dialog->close();
        run.messages.clear();

        server.resume();
        // The question left waiting ends once it goes on.
        QTRY_VERIFY_WITH_TIMEOUT(run.printSystem.answering(), OwnTimeMs);
        enterJob(area, Name);
        control<QPushButton>(area, "Command7")->click();
        QVERIFY2(run.messages.asked().isEmpty(), qPrintable(run.messages.asked().value(0).text));
        QVERIFY(server.waitUntilDone(QStringLiteral("Laser")));
        QCOMPARE(server.completedJobCount(QStringLiteral("Laser")), 1);
        QCOMPARE(control<QComboBox>(area, "Combo5")->currentText(), QStringLiteral("Laser"));

        main->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!main);
        run.program.reset();
    }

    // A first run with a print system that never answers: the box offers
    // the PDF printer at once; once the print system's time is over, the box
    // and the start banner name it, untouched, and 印刷 reaches its save
    // dialog; it is the printer saved.
    void aFirstRunPrintsToPdfWithThePrintSystemSilent()
    {
        const HangWatch watch(std::chrono::seconds(60), "a first run with the print system silent");
        ProgramRun run(ProgramRun::Printers::Silent);
        QVERIFY(run.silentServer->listening());
        QPointer<MainWindow> main = run.program->start();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        const QWidget *area = entryArea(main);
        auto *printers = control<QComboBox>(area, "Combo5");
        QCOMPARE(itemsOf(printers), QStringList{"PDF"});
        QTRY_COMPARE(printers->currentText(), QStringLiteral("PDF"));
        QVERIFY(MainWindowDriver(*main).banner().printedLines().contains(QStringLiteral(" PDF")));
        QVERIFY(!run.program->printer().namesKnown());

        enterJob(area, Name);
        control<QPushButton>(area, "Command7")->click();
        QVERIFY2(run.messages.asked().isEmpty(), qPrintable(run.messages.asked().value(0).text));
        QCOMPARE(run.pdfChooser.proposedNames.size(), 1);
        QCOMPARE(inspectPdf(run.dir.filePath(QStringLiteral("printed.pdf"))).pages, 1);
        QVERIFY(!run.program->printer().namesKnown());
        QCOMPARE(printers->currentText(), QStringLiteral("PDF"));

        main->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!main);
        run.program.reset();
        SettingsStore store(run.settingsFolder());
        QCOMPARE(SettingsSection(store).get(QStringLiteral("PrinterName"), {}), QStringLiteral("PDF"));
    }

    // A queue saved and a print system that never answers: the main
    // window's box, the printer dialog, the print and the saved printer
    // always name the same printer. The box and the dialog offer the queue
    // and the PDF printer; the PDF printer chosen in either is what the
    // other then names, where the print goes and what is saved.
    void theBoxTheDialogAndThePrintNameOnePrinter_data()
    {
        QTest::addColumn<bool>("inDialog");
        QTest::newRow("typed in the box") << false;
        QTest::newRow("chosen in the printer dialog") << true;
    }
    void theBoxTheDialogAndThePrintNameOnePrinter()
    {
        QFETCH(bool, inDialog);
        const HangWatch watch(std::chrono::seconds(60), "a run with the print system silent");
        ProgramRun run(ProgramRun::Printers::Silent, "[Settings]\nPrinterName=Laser\n");
        QPointer<MainWindow> main = run.program->start();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QTRY_VERIFY_WITH_TIMEOUT(run.silentServer->asked(), OwnTimeMs);
        const QWidget *area = entryArea(main);
        auto *printers = control<QComboBox>(area, "Combo5");
        QCOMPARE(itemsOf(printers), (QStringList{"Laser", "PDF"}));
        QCOMPARE(printers->currentText(), QStringLiteral("Laser"));

        auto *dialog = run.program->windows().touch<page::PrinterSettingsDialog>();
        QVERIFY(dialog);
        {
            const PrinterSettingsDialogDriver driver(dialog);
            QCOMPARE(itemsOf(driver.printerBox()), (QStringList{"Laser", "PDF"}));
            QCOMPARE(driver.printerBox()->currentText(), QStringLiteral("Laser"));
            QCOMPARE(run.program->printer().deviceName(), QStringLiteral("Laser"));
            if (inDialog) {
                driver.printerBox()->setCurrentIndex(1);
                emit driver.printerBox()->activated(1);
                control<QPushButton>(dialog, "Command1")->click();
            } else {
                dialog->close();
            }
        }
        activateAgain(main);
        if (!inDialog) {
            QCOMPARE(printers->currentText(), QStringLiteral("Laser"));
            printers->setFocus();
            printers->lineEdit()->selectAll();
            QTest::keyClicks(printers->lineEdit(), QStringLiteral("PDF"));
            QTest::keyClick(printers->lineEdit(), Qt::Key_Return);
        }
        QCOMPARE(printers->currentText(), QStringLiteral("PDF"));
        QCOMPARE(run.program->printer().deviceName(), QStringLiteral("PDF"));

        enterJob(area, Name);
        control<QPushButton>(area, "Command7")->click();
        QVERIFY2(run.messages.asked().isEmpty(), qPrintable(run.messages.asked().value(0).text));
        QCOMPARE(run.pdfChooser.proposedNames.size(), 1);

        main->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!main);
        run.program.reset();
        SettingsStore store(run.settingsFolder());
        QCOMPARE(SettingsSection(store).get(QStringLiteral("PrinterName"), {}), QStringLiteral("PDF"));
    }

    // With the temporary folder unusable, the settings are read whole all
    // the same: the paper choices and printer offsets of a large file are in
    // force during the run and are still there after the exit.
    void aBrokenTemporaryFolderLosesNoSetting()
    {
        QFile fixture(QStringLiteral(HF_FIXTURES_DIR "/settings-258-papers.ini"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        ProgramRun run(ProgramRun::Printers::Recorder, fixture.readAll());
        const QString path = run.settingsPath();
        const QByteArray oldTemp = qgetenv("TMPDIR");
        const auto restoreTemp = qScopeGuard([&] { qputenv("TMPDIR", oldTemp); });
        qputenv("TMPDIR", QFile::encodeName(path + QStringLiteral("/tmp"))); // its parent is a file

        QPointer<MainWindow> main = run.program->start();
        QVERIFY(main);
        QCOMPARE(run.program->state().printerOffsetXMm, int16_t(3));
        QCOMPARE(run.program->state().printerOffsetYMm, int16_t(-2));
        main->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!main);
        for (const auto &box : run.messages.asked())
            QVERIFY2(!box.text.contains(QStringLiteral("設定ファイル")), qPrintable(box.text));

        const QSettings before(QStringLiteral(HF_FIXTURES_DIR "/settings-258-papers.ini"),
                               QSettings::IniFormat);
        const QSettings after(path, QSettings::IniFormat);
        QCOMPARE(after.status(), QSettings::NoError);
        int papers = 0;
        for (const QString &key : before.allKeys()) {
            if (!key.startsWith(QStringLiteral("PrinterPaper/")))
                continue;
            ++papers;
            QCOMPARE(after.value(key).toString(), before.value(key).toString());
        }
        QCOMPARE(papers, 258);
        for (const char *key :
             {"Settings/PrOffsetX", "Settings/PrOffsetY", "Settings/Font", "Settings/rtfColor"})
            QCOMPARE(after.value(QLatin1String(key)).toString(), before.value(QLatin1String(key)).toString());
    }

    // A settings file the start cannot read whole is named at once, the run
    // goes on with the defaults, and the exit leaves the file as it was and
    // says that the settings were not saved.
    void aSettingsFileThatCannotBeReadWholeIsToldAndKept()
    {
        const QByteArray damaged = "[Settings]\nPrOffsetX=3\n\x01\x02 damaged\n";
        ProgramRun run(ProgramRun::Printers::Recorder, damaged);
        const QString path = run.settingsPath();
        QPointer<MainWindow> main = run.program->start();
        QVERIFY(main);
        const auto told = [&](const QString &text) {
            return std::count_if(run.messages.asked().begin(), run.messages.asked().end(),
                                 [&](const auto &box) { return box.text.contains(text); });
        };
        QCOMPARE(told(QStringLiteral("設定ファイル「%1」を読み込めませんでした。")
                          .arg(QDir::toNativeSeparators(path))),
                 1);
        QCOMPARE(told(QStringLiteral("3 行目")), 1);
        QCOMPARE(run.program->state().printerOffsetYMm, int16_t(0));
        main->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!main);
        QCOMPARE(told(QStringLiteral("設定を保存しませんでした")), 1);
        QCOMPARE(told(QStringLiteral("ディスクの空き容量")), 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), damaged);
    }

    void namesFromTheFormsReachThePaper_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QStringList>("entries"); // by the form's box names
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("captionName");

        QTest::newRow("２行印刷") << QStringLiteral("２行印刷") << QStringList{"Text7", "Combo2", "Text8"}
                                  << QStringList{"株式会社星筆", "代表取締役", "山田太郎"} << "株式会社星筆";
        QTest::newRow("連名印刷") << QStringLiteral("連名印刷")
                                  << QStringList{"txtName(1)", "txtName(2)", "txtName(3)"}
                                  << QStringList{"山田太郎", "佐藤花子", "鈴木一郎"} << "山田太郎";
    }

    // The style's form opens on the user's pick and keeps its names on
    // "OK"; the edit job composes them into the name half, and the editor
    // prints that page.
    void namesFromTheFormsReachThePaper()
    {
        QFETCH(QString, style);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, texts);
        ProgramRun run;
        const QWidget *area = entryArea(run.program->start());
        enterJob(area, QString());
        const bool formCame = whileModal([&] { pick(control<QComboBox>(area, "Combo3"), style); },
                                         [&](QWidget *form) {
                                             for (int i = 0; i < entries.size(); ++i) {
                                                 const QByteArray box = entries[i].toLatin1();
                                                 if (auto *title = form->findChild<QComboBox *>(box))
                                                     pick(title, texts[i]);
                                                 else
                                                     typeJapanese(control<QLineEdit>(form, box), texts[i]);
                                             }
                                             control<QPushButton>(form, "Command1")->click();
                                         });
        QVERIFY(formCame);

        control<QPushButton>(area, "Command1")->click();
        auto *editor = qobject_cast<EditorWindow *>(shownWindow("frmNoshiPreView"));
        QVERIFY(editor);
        QTEST(editor->windowTitle().mid(CaptionPrefix.size()), "captionName");
        QCOMPARE(inkedHalf(*editor, page::PageHalf::Heading), Inscription);
        QCOMPARE(inkedHalf(*editor, page::PageHalf::Name), inked(texts.join(QString())));

        clickEditorPrint(*editor);
        verifyLastDocument(run.recorder(), 1, Inscription, texts.join(QString()), Black);
        QVERIFY2(run.messages.asked().isEmpty(), qPrintable(run.messages.asked().value(0).text));
    }
};

QTEST_MAIN(ProgramPrintRunTest)
#include "ProgramPrintRunTest.moc"
