// The printer settings dialog driven through its controls.
#include "PrintDialogRig.h"

#include "page/printer/PrinterSettingsDialog.h"
#include "platform/printing/PdfFileDevice.h"
#include "platform/ui/UpDown.h"
#include "tests/page/CupsTestDoubles.h"
#include "tests/page/printer/drivers/PrinterSettingsDialogDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>

namespace printing = platform::printing;
using core::SettingsSection;

using namespace page;

using core::StripPlacement;
using testsupport::PrintDialogRig;
using testsupport::PrinterSettingsDialogDriver;

namespace {

PrinterSettingsDialogDriver openDialog(PrintDialogRig &rig)
{
    // Touches the registered dialog and shows it; the isVisible checks in the tests depend on this
    // show.
    PrinterSettingsDialogDriver dialog(rig.windows.touch<PrinterSettingsDialog>());
    dialog.window()->show();
    return dialog;
}

void choose(QComboBox *box, int index)
{
    // setCurrentIndex does not emit activated, which Qt sends only for a user's pick, so it is
    // emitted here to run the dialog's handler.
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// The whole text at once, as a paste would put it (typed key by key, a
// number passes through its shorter beginnings).
void retype(QLineEdit *box, const QString &text)
{
    // Select all then insert replaces the text in one edit, so the dialog sees 150 or -40000
    // whole, never 1 or -4 on the way.
    box->selectAll();
    box->insert(text);
}

} // namespace

// QTest runs each private slot as a test; each builds its own rig and temporary folder, so nothing
// carries from one to the next but the shared font library.
class PrinterDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void loadShowsTheValuesAndChangesNothing()
    {
        PrintDialogRig rig;
        // Set before opening, so the check is that loading shows these values and writes none
        // back.
        rig.state.printerOffsetXMm = 5;
        rig.state.printerOffsetYMm = -3;
        rig.main.placementValue = StripPlacement::TrayCentre;
        rig.main.leaveDriverPaper = true;
        rig.printer->select(QStringLiteral("Beta"));
        PrinterSettingsDialogDriver dialog = openDialog(rig);

        QCOMPARE(dialog.window()->windowTitle(), QStringLiteral("プリンタの設定"));
        QCOMPARE(dialog.acrossOffsetBox()->text(), QStringLiteral("5"));
        QCOMPARE(dialog.downOffsetBox()->text(), QStringLiteral("-3"));
        QCOMPARE(rig.state.printerOffsetXMm, int16_t(5));
        QCOMPARE(rig.state.printerOffsetYMm, int16_t(-3));
        QVERIFY(dialog.trayCentreOption()->isChecked());
        QVERIFY(!dialog.tellPaperSizeBox()->isChecked());
        QVERIFY(dialog.leaveDriverPaperBox()->isChecked());
        // Loading the two check boxes and the placement option logs no write to the main controls.
        QVERIFY(rig.main.writes.isEmpty());
        QCOMPARE(dialog.printerBox()->count(), 2);
        QCOMPARE(dialog.printerBox()->currentText(), QStringLiteral("Beta"));
        QVERIFY(dialog.okButton()->isDefault());
        // The code box is hidden; it stays in step with the paper box by index and holds each code
        // as item data.
        QVERIFY(dialog.paperCodeBox()->isHidden());
        QCOMPARE(dialog.tellPaperSizeBox()->toolTip(), QStringLiteral("ご使用のプリンタの仕様によりことなります。"));
    }

    void offsetBoxes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("offset");
        // Each row gives the text put in both boxes, what the across box then shows and the offset
        // stored; both offsets start at 7, so 7 means the text was refused and the old value kept,
        // while an emptied box shows and stores 0.
        QTest::newRow("emptied") << ""
                                 << "0" << 0;
        QTest::newRow("letters") << "abc"
                                 << "abc" << 7;
        // 2.5 becomes 2 and 3.5 becomes 4: halves round to the even neighbour.
        QTest::newRow("2.5 to even") << "2.5"
                                     << "2.5" << 2;
        QTest::newRow("3.5 to even") << "3.5"
                                     << "3.5" << 4;
        // 150 is past the spinner's 100 but still taken from the box.
        QTest::newRow("beyond the spinner") << "150"
                                            << "150" << 150;
        // -40000 is outside the signed 16-bit range of −32768 to 32767, so the offset stays 7
        // though the box shows the text.
        QTest::newRow("beyond 16 bits") << "-40000"
                                        << "-40000" << 7;
    }

    void offsetBoxes()
    {
        QFETCH(QString, typed);
        PrintDialogRig rig;
        rig.state.printerOffsetXMm = 7;
        rig.state.printerOffsetYMm = 7;
        PrinterSettingsDialogDriver dialog = openDialog(rig);
        retype(dialog.acrossOffsetBox(), typed);
        QTEST(dialog.acrossOffsetBox()->text(), "shown");
        QTEST(int(rig.state.printerOffsetXMm), "offset");
        // The down box is checked through the stored offset alone.
        retype(dialog.downOffsetBox(), typed);
        QTEST(int(rig.state.printerOffsetYMm), "offset");
    }

    void spinnersStepByOneAndStopAtTheEnds()
    {
        PrintDialogRig rig;
        rig.state.printerOffsetXMm = 99;
        rig.state.printerOffsetYMm = -99;
        PrinterSettingsDialogDriver dialog = openDialog(rig);
        // Three steps from 99 and −99 stop at 100 and −100, the ends of the spinners' range.
        for (int i = 0; i < 3; ++i) {
            dialog.acrossOffsetSpinner()->stepUp();
            dialog.downOffsetSpinner()->stepDown();
        }
        QCOMPARE(dialog.acrossOffsetBox()->text(), QStringLiteral("100"));
        QCOMPARE(rig.state.printerOffsetXMm, int16_t(100));
        QCOMPARE(dialog.downOffsetBox()->text(), QStringLiteral("-100"));
        QCOMPARE(rig.state.printerOffsetYMm, int16_t(-100));
        // The arrows go on from a number typed into the box.
        retype(dialog.acrossOffsetBox(), QStringLiteral("20"));
        // The arrows step from 20, the typed number, not from the 100 the spinner last held.
        dialog.acrossOffsetSpinner()->stepDown();
        QCOMPARE(dialog.acrossOffsetBox()->text(), QStringLiteral("19"));
    }

    void paperBoxesAreMirroredAtOnce()
    {
        PrintDialogRig rig;
        rig.main.tellPaperSize = true;
        PrinterSettingsDialogDriver dialog = openDialog(rig);
        // With Check3 set, checking Check4 makes the dialog write Check4 1 and then Check3 0
        // itself: the double's setter clears the flag without logging, so the second write comes
        // from the dialog.
        dialog.leaveDriverPaperBox()->click();
        QVERIFY(!dialog.tellPaperSizeBox()->isChecked());
        QCOMPARE(rig.main.writes, (QStringList{"Check4 1", "Check3 0"}));
        QVERIFY(rig.main.leaveDriverPaper && !rig.main.tellPaperSize);
        rig.main.writes.clear();
        dialog.leaveDriverPaperBox()->click(); // clearing changes nothing else
        QCOMPARE(rig.main.writes, QStringList{"Check4 0"});
        QVERIFY(!dialog.tellPaperSizeBox()->isChecked());

        rig.main.writes.clear();
        dialog.tellPaperSizeBox()->click();
        // OK writes both boxes again: the first Check3 1 is the click, then Check3 1 and Check4 0
        // come from OK, and frmPrinterP is unloaded.
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        QCOMPARE(rig.main.writes, (QStringList{"Check3 1", "Check3 1", "Check4 0"}));
        QVERIFY(!rig.windows.isLoaded(QStringLiteral("frmPrinterP")));
    }

    void cancelUndoesNothing()
    {
        PrintDialogRig rig;
        PrinterSettingsDialogDriver dialog = openDialog(rig);
        // Each change is written at once: the printer becomes Beta, the placement TrayCentre and
        // the offset 12, so Cancel has nothing to take back.
        choose(dialog.printerBox(), 1);
        dialog.trayCentreOption()->click();
        retype(dialog.acrossOffsetBox(), QStringLiteral("12"));
        QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
        QVERIFY(!rig.windows.isLoaded(QStringLiteral("frmPrinterP")));
        QCOMPARE(rig.printer->deviceName(), QStringLiteral("Beta"));
        QCOMPARE(rig.main.placementValue, StripPlacement::TrayCentre);
        QCOMPARE(rig.state.printerOffsetXMm, int16_t(12));

        // The next opening starts afresh from what is now in force.
        dialog = openDialog(rig);
        QCOMPARE(dialog.printerBox()->currentText(), QStringLiteral("Beta"));
        QCOMPARE(dialog.acrossOffsetBox()->text(), QStringLiteral("12"));
        // Escape closes and unloads the window as Cancel does.
        QTest::keyClick(dialog.window(), Qt::Key_Escape);
        QVERIFY(!rig.windows.isLoaded(QStringLiteral("frmPrinterP")));
    }

    void aPrinterRemovedSinceTheListWasFilledLeavesTheCurrentOne()
    {
        PrintDialogRig rig;
        PrinterSettingsDialogDriver dialog = openDialog(rig);
        // Removed after the dialog filled its list, so Beta is still offered but opens as nullptr.
        rig.printers.removed << QStringLiteral("Beta");
        choose(dialog.printerBox(), 1);
        // The failed pick leaves Alpha current, puts Alpha back in the box and keeps Alpha's four
        // papers.
        QCOMPARE(rig.printer->deviceName(), QStringLiteral("Alpha"));
        QCOMPARE(dialog.printerBox()->currentText(), QStringLiteral("Alpha"));
        QCOMPARE(dialog.paperBox()->count(), 4);
    }

    void paperFrameOfTheCurrentPrinter()
    {
        PrintDialogRig rig;
        // Set before select because a printer takes a copy of its configuration when opened.
        rig.printers.configs[QStringLiteral("Alpha")].paperSource = 14;
        rig.printers.configs[QStringLiteral("Alpha")].maxCopies = 250;
        rig.printer->select(QStringLiteral("Alpha"));
        PrinterSettingsDialogDriver dialog = openDialog(rig);
        QCOMPARE(dialog.paperBox()->count(), 4);
        // List items carry the driver's names; the code box carries paperCodeName's, with 56 as
        // UNKNOWN(56) and its code in the item data.
        QCOMPARE(dialog.paperBox()->itemText(2), QStringLiteral("Letter Extra Transverse"));
        QStringList names;
        for (int i = 0; i < dialog.paperCodeBox()->count(); ++i)
            names << dialog.paperCodeBox()->itemText(i);
        QCOMPARE(names, (QStringList{"A4", "B5", "UNKNOWN(56)", "USER(257)"}));
        QCOMPARE(dialog.paperCodeBox()->itemData(2).toInt(), 56);
        // The current entry reads in currentPaperText's form, the name with its size in
        // millimetres.
        QCOMPARE(dialog.paperBox()->currentText(), QStringLiteral("A4、210 x 297 mm"));
        QCOMPARE(dialog.maxCopiesLabel()->text(), QStringLiteral("このプリンターの最大印刷部数は　250枚です。"));
        QCOMPARE(dialog.paperSourceLabel()->text(), QStringLiteral("カセットカートリッジの用紙を使います。"));
        QCOMPARE(dialog.orientationLabel()->text(), QStringLiteral("用紙幅の狭い側を上にして印刷されます。"));
        QVERIFY(dialog.paperCaption()->isEnabled());
    }

    // A driver that offers no paper dims the labels until a good fill.
    void aFailedFillDimsUntilTheNextGoodOne()
    {
        PrintDialogRig rig;
        // Beta opens but lists no paper.
        rig.printers.configs[QStringLiteral("Beta")].reportsNoPapers = true;
        PrinterSettingsDialogDriver dialog = openDialog(rig);
        choose(dialog.printerBox(), 1);
        for (QLabel *label : {dialog.paperCaption(), dialog.paperSourceCaption(), dialog.paperSourceLabel(), dialog.orientationLabel()})
            QVERIFY(!label->isEnabled());
        QCOMPARE(dialog.paperBox()->count(), 0);
        // Going back to Alpha, a good fill, enables all four labels and refills the four papers.
        choose(dialog.printerBox(), 0);
        for (QLabel *label : {dialog.paperCaption(), dialog.paperSourceCaption(), dialog.paperSourceLabel(), dialog.orientationLabel()})
            QVERIFY(label->isEnabled());
        QCOMPARE(dialog.paperBox()->count(), 4);
    }

    void noPrinterInstalled()
    {
        PrintDialogRig rig;
        rig.printers.names.clear();
        // A new current printer on the emptied catalogue; the dialog is defined again so its
        // services refer to this object, not the replaced one.
        rig.printer = std::make_unique<printing::CurrentPrinter>(rig.printers);
        rig.windows.reset();
        page::definePrinterDialog(rig.windows, {rig.state, *rig.printer, *rig.papers, rig.main, rig.messages});
        PrinterSettingsDialogDriver dialog = openDialog(rig);
        QCOMPARE(dialog.printerBox()->count(), 0);
        QCOMPARE(dialog.printerBox()->currentText(), QString());
        QVERIFY(!dialog.paperFrame()->isEnabled());
        // A paper pick and the properties button on an empty dialog do nothing that closes it: the
        // window is still shown afterwards.
        emit dialog.paperBox()->activated(0);
        QTest::mouseClick(dialog.propertiesButton(), Qt::LeftButton);
        QVERIFY(dialog.window()->isVisible());
    }

    // The chosen paper is the program's own on that printer: at once, again
    // after choosing another printer and back, and in the next run.
    void theChosenPaperIsTheProgramsOwn()
    {
        PrintDialogRig rig;
        PrinterSettingsDialogDriver dialog = openDialog(rig);
        // Index 1 is B5, code 13, in the rig's four papers.
        choose(dialog.paperBox(), 1); // B5
        QCOMPARE(rig.current()->paperSize(), 13);
        QCOMPARE(dialog.paperBox()->currentText(), QStringLiteral("B5、182 x 257 mm"));
        choose(dialog.printerBox(), 1);
        // Beta shows its own paper, 9, not Alpha's choice.
        QCOMPARE(rig.current()->paperSize(), 9);
        choose(dialog.printerBox(), 0);
        // Back on Alpha the stored choice is applied again.
        QCOMPARE(rig.current()->paperSize(), 13);
        QCOMPARE(dialog.paperBox()->currentText(), QStringLiteral("B5、182 x 257 mm"));

        // The next run's printer takes it too.
        printing::PrinterPaperChoices nextRun(rig.store, SettingsSection::defaultAppName());
        // A second choices object and current printer on the same store and catalogue stand for
        // the next run; its device opens with 13.
        printing::CurrentPrinter again(rig.printers);
        again.setPaperChoices(&nextRun);
        QCOMPARE(again.device()->paperSize(), 13);

        // A paper the driver refuses is not taken, nor kept for later.
        choose(dialog.paperBox(), 3);
        QCOMPARE(rig.current()->paperSize(), 13);
        QCOMPARE(rig.papers->paperFor(QStringLiteral("Alpha")), std::optional<int>(13));
    }

    void driverSettings()
    {
        PrintDialogRig rig;
        QStringList asked;
        // The stub logs each printer asked about; Alpha accepts with paper 13, Beta gets a default
        // result.
        rig.driverSettings = [&asked](const printing::PrinterDevice &device, QWidget *) {
            asked << device.deviceName();
            if (device.deviceName() == QStringLiteral("Beta"))
                return printing::PageSetupResult{};
            return printing::PageSetupResult{printing::PageSetupResult::Outcome::Accepted, 13};
        };
        PrinterSettingsDialogDriver dialog = openDialog(rig);
        QTest::mouseClick(dialog.propertiesButton(), Qt::LeftButton);
        // An accepted result with a paper sets it on the device and refreshes the paper text,
        // leaving the note empty.
        QCOMPARE(rig.current()->paperSize(), 13);
        QCOMPARE(dialog.paperBox()->currentText(), QStringLiteral("B5、182 x 257 mm"));
        QCOMPARE(dialog.propertiesNote()->text(), QString());
        choose(dialog.printerBox(), 1);
        QTest::mouseClick(dialog.propertiesButton(), Qt::LeftButton);
        // On Beta the default result fills the note with the same text the NoAnswer case gives.
        QCOMPARE(dialog.propertiesNote()->text(), QStringLiteral("表示できません。"));
        // The stub was asked once per click, in the order the printers were chosen.
        QCOMPARE(asked, (QStringList{"Alpha", "Beta"}));
    }

    // A print system that does not answer for the driver's settings is
    // said in a box, besides the note.
    void driverSettingsWithoutAnAnswer()
    {
        PrintDialogRig rig;
        rig.driverSettings = [](const printing::PrinterDevice &, QWidget *) {
            // NoAnswer with no paper gives the note and also one message box, titled as the dialog
            // and naming the printer.
            return printing::PageSetupResult{printing::PageSetupResult::Outcome::NoAnswer, std::nullopt};
        };
        PrinterSettingsDialogDriver dialog = openDialog(rig);
        QTest::mouseClick(dialog.propertiesButton(), Qt::LeftButton);
        QCOMPARE(dialog.propertiesNote()->text(), QStringLiteral("表示できません。"));
        QCOMPARE(rig.messages.asked().size(), 1);
        QCOMPARE(rig.messages.asked().first().title, QStringLiteral("プリンタの設定"));
        QCOMPARE(rig.messages.asked().first().text,
                 QStringLiteral("プリンタ「Alpha」のプロパティを表示できません。\n印刷システムが応答しません。"));
    }

    // The built-in PDF printer has no driver settings to show.
    void thePdfPrinterHasNoDriverSettings()
    {
        testsupport::NoSaveDialog chooser;
        printing::PdfFileDevice pdf(chooser);
        // Called with no owner window and a 1000 ms limit, runPageSetup reports NotAvailable for
        // the PDF device.
        QCOMPARE(printing::runPageSetup(pdf, nullptr, printing::PrintSystemCalls(std::chrono::milliseconds(1000))).outcome,
                 printing::PageSetupResult::Outcome::NotAvailable);
    }

    // The properties note sends the user to this system's printer
    // settings, by the system's own name.
    void propertiesNoteNamesTheRunningSystem()
    {
        PrintDialogRig rig;
        PrinterSettingsDialogDriver dialog = openDialog(rig);
        // The note is the printer frame's tool tip; it opens with the third string of the rig's
        // OsInfo, not the machine's own system.
        const QString note = dialog.printerFrame()->toolTip();
        QVERIFY2(
            note.startsWith(QStringLiteral("プリンタのプロパティ：Debian GNU/Linux 12 (bookworm)の場合は、")),
            qPrintable(note));
        QVERIFY(note.contains(QStringLiteral("プリンタ")));
        // Neither the Windows name nor the control panel text may appear.
        QVERIFY2(!note.contains(QStringLiteral("Windows"))
                     && !note.contains(QStringLiteral("コントロールパネル")),
                 qPrintable(note));
    }

    // The PDF printer takes no position corrections: while it is current
    // the offset frame says so, and the corrections stay as they are for
    // the paper printers.
    void theCorrectionsSayTheyAreForPaperPrintersOnly()
    {
        PrintDialogRig rig;
        // A third listed name, which the catalogue opens as the PDF device.
        rig.printers.names << QStringLiteral("PDF");
        rig.state.printerOffsetXMm = 5;
        PrinterSettingsDialogDriver dialog = openDialog(rig);
        QVERIFY(!dialog.paperPrintersOnlyNote()->isVisible());
        choose(dialog.printerBox(), 2);
        QCOMPARE(rig.printer->deviceName(), QStringLiteral("PDF"));
        // The note shows only while PDF is current; the offset box and the stored offset keep 5.
        QVERIFY(dialog.paperPrintersOnlyNote()->isVisible());
        QVERIFY(dialog.paperPrintersOnlyNote()->text().contains(QStringLiteral("用紙に印刷するプリンタだけ")));
        QCOMPARE(dialog.acrossOffsetBox()->text(), QStringLiteral("5"));
        QCOMPARE(rig.state.printerOffsetXMm, int16_t(5));
        choose(dialog.printerBox(), 0);
        QVERIFY(!dialog.paperPrintersOnlyNote()->isVisible());
    }

    // A driver may list one paper under several codes; the list shows each
    // paper once, with the first code the driver gave it.
    void eachPaperIsListedOnce()
    {
        PrintDialogRig rig;
        // A4 comes under 9 and 10, Letter under 1 and 2.
        rig.printers.configs[QStringLiteral("Alpha")].papers = {
            {9, QStringLiteral("A4")},
            {10, QStringLiteral("A4")},
            {13, QStringLiteral("B5")},
            {1, QStringLiteral("Letter / ANSI A")},
            {2, QStringLiteral("Letter / ANSI A")},
        };
        rig.printer->select(QStringLiteral("Alpha"));
        PrinterSettingsDialogDriver dialog = openDialog(rig);
        QStringList shown;
        QList<int> codes;
        for (int i = 0; i < dialog.paperBox()->count(); ++i) {
            shown << dialog.paperBox()->itemText(i);
            codes << dialog.paperCodeBox()->itemData(i).toInt();
        }
        QCOMPARE(shown, (QStringList{"A4", "B5", "Letter / ANSI A"}));
        // The first code listed for each name is kept: 9, 13 and 1.
        QCOMPARE(codes, (QList<int>{9, 13, 1}));
        choose(dialog.paperBox(), 2);
        // Picking the third entry sets code 1, so item indexes follow the list without repeats.
        QCOMPARE(rig.current()->paperSize(), 1);
    }

    // The built-in PDF printer's own list names no paper twice.
    void thePdfPrinterListsEachPaperOnce()
    {
        PrintDialogRig rig;
        rig.printers.names << QStringLiteral("PDF");
        rig.printer->select(QStringLiteral("PDF"));
        PrinterSettingsDialogDriver dialog = openDialog(rig);
        // The PDF device brings its own list; it must not be empty, and the code box must match it
        // entry for entry.
        QVERIFY(dialog.paperBox()->count() > 0);
        QSet<QString> seen;
        for (int i = 0; i < dialog.paperBox()->count(); ++i) {
            QVERIFY2(!seen.contains(dialog.paperBox()->itemText(i)), qPrintable(dialog.paperBox()->itemText(i)));
            seen.insert(dialog.paperBox()->itemText(i));
        }
        QCOMPARE(dialog.paperCodeBox()->count(), dialog.paperBox()->count());
    }

    void placementIsWrittenAtOnce()
    {
        PrintDialogRig rig;
        PrinterSettingsDialogDriver dialog = openDialog(rig);
        // Each click writes the placement at once, without OK.
        dialog.guideLeftOption()->click();
        QCOMPARE(rig.main.placementValue, StripPlacement::GuideLeft);
        dialog.trayCentreOption()->click();
        QCOMPARE(rig.main.placementValue, StripPlacement::TrayCentre);
    }
};

// QTEST_MAIN supplies main, makes the application and runs every private slot; the .moc include
// below is needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(PrinterDialogTest)
#include "PrinterDialogTest.moc"
