// The three sheet dialogs driven through their controls.
#include "tests/page/printer/PrintDialogRig.h"
#include "tests/page/stripsheet/drivers/StripSheetDialogDriver.h"

#include "platform/ui/UpDown.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using namespace page;

using testsupport::PrintDialogRig;
using testsupport::StripSheetDialogDriver;
using page::StripSheetDialog;

namespace {

// Loads the dialog of the given type through the rig's window registry, sets its copies text, and
// shows it, so each test starts from a visible dialog with a known count.
template <class Dialog>
StripSheetDialogDriver openDialog(PrintDialogRig &rig, const QString &copies = QStringLiteral("1"))
{
    StripSheetDialogDriver dialog(rig.windows.touch<Dialog>());
    // Set before show, so the dialog's show-time setup already sees the count the test wants.
    dialog.copiesBox()->setText(copies);
    dialog.window()->show();
    return dialog;
}

// The x of each heading band on the last sheet, less the first one's.
QList<int> headingLefts(const PrintDialogRig &rig)
{
    QList<int> lefts;
    const auto &page = rig.documents().back().pages.back();
    for (size_t i = 0; i < page.bands.size() / 2; ++i)
        lefts << page.bands[i].rc.left;
    return lefts;
}

} // namespace

class StripSheetDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // All three dialogs are open in the same rig at once, which shows that they share one design
    // and differ only in the data each one loads.
    void designDiffersOnlyByData()
    {
        PrintDialogRig rig;
        auto three = openDialog<ThreeStripSheetDialog>(rig);
        auto five = openDialog<FiveStripSheetDialog>(rig);
        auto six = openDialog<SixStripSheetDialog>(rig);
        for (const StripSheetDialogDriver &dialog : {three, five, six}) {
            QCOMPARE(dialog.window()->windowTitle(), QStringLiteral("短冊シート印刷"));
            QVERIFY(dialog.allStripsOption()->isChecked());
            QVERIFY(!dialog.firstStripBox()->isEnabled());
            QVERIFY(!dialog.firstStripLabel()->isEnabled());
            // Each dialog's first-strip spinner stops at its own row's strip count, so the same
            // check holds for 3, 5 and 6 strips.
            QCOMPARE(dialog.firstStripSpinner()->maximum(), dialog.window()->row().strips);
            QCOMPARE(dialog.copiesSpinner()->maximum(), 32767);
            QVERIFY(dialog.progressBar()->isHidden());
        }
        QCOMPARE(three.someStripsOption()->text(), QStringLiteral("１枚の短冊に印刷(N)"));
        QCOMPARE(five.someStripsOption()->text(), QStringLiteral("指定した短冊に印刷(&N)"));
        QCOMPARE(five.firstStripLabel()->text(), QStringLiteral("行目(&S)"));
        QCOMPARE(six.firstStripLabel()->text(), QStringLiteral("行目(W)"));
        QCOMPARE(three.firstStripBox()->text(), QStringLiteral("1"));
        QCOMPARE(six.lastStripBox()->text(), QString());
        QVERIFY(three.correctionFrame() && three.acrossCorrectionBox()->text() == QStringLiteral("0"));
        // Only the three-strip dialog carries the correction boxes; the five- and six-strip
        // dialogs have neither the frame nor the Text4 box.
        QVERIFY(!five.correctionFrame() && !six.window()->findChild<QLineEdit *>(QStringLiteral("Text4")));

        // Choosing the range option enables the range controls, and going back to all strips
        // disables them again.
        five.someStripsOption()->setChecked(true);
        QVERIFY(five.firstStripBox()->isEnabled() && five.lastStripLabel()->isEnabled() && five.rangeDashLabel()->isEnabled());
        five.allStripsOption()->setChecked(true);
        QVERIFY(!five.lastStripBox()->isEnabled());
    }

    // Printing through the dialog closes it; two copies, two sheets.
    void allStripsPrintAndClose()
    {
        PrintDialogRig rig;
        auto six = openDialog<SixStripSheetDialog>(rig, QStringLiteral("2"));
        // All strips is checked by default, so this first-strip text is ignored when the sheet
        // prints.
        six.firstStripBox()->setText(QStringLiteral("4")); // overwritten: all strips
        QTest::mouseClick(six.printButton(), Qt::LeftButton);
        QVERIFY(!rig.windows.isLoaded(QStringLiteral("frmVozovev6")));
        // Two copies make one document of two pages; each page has 12 bands, two for each of the
        // six strips.
        QCOMPARE(rig.documents().size(), size_t(1));
        QCOMPARE(rig.documents()[0].pages.size(), size_t(2));
        QCOMPARE(rig.documents()[0].pages[0].bands.size(), size_t(12));
    }

    // Empty range boxes print strip 1 alone; an empty copies box one sheet.
    void emptyBoxesPrintStripOneOnce()
    {
        PrintDialogRig rig;
        auto five = openDialog<FiveStripSheetDialog>(rig, QString());
        five.someStripsOption()->setChecked(true);
        QTest::mouseClick(five.printButton(), Qt::LeftButton);
        QCOMPARE(rig.documents().size(), size_t(1));
        QCOMPARE(rig.documents()[0].pages.size(), size_t(1));
        // With both range boxes empty the dialog falls back to strip 1, whose two bands are all
        // the page holds, and the empty copies box prints one sheet.
        QCOMPARE(rig.documents()[0].pages[0].bands.size(), size_t(2));
    }

    // The copies rows fall below 1, go past 32767 or are not a number at all; the range rows run
    // backwards, start at 0, or reach past the three-strip sheet's last strip.
    void refusalsKeepTheDialogOpen_data()
    {
        QTest::addColumn<QString>("copies");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("message");
        const QString copies = QStringLiteral("印刷部数は１から３２７６７までの数で入力してください。");
        const QString range = QStringLiteral("印刷する短冊の範囲を確認してください。");
        QTest::newRow("copies 0") << "0"
                                  << "1"
                                  << "3" << copies;
        QTest::newRow("copies -2") << "-2"
                                   << "1"
                                   << "3" << copies;
        QTest::newRow("copies 32768") << "32768"
                                      << "1"
                                      << "3" << copies;
        QTest::newRow("copies 40000") << "40000"
                                      << "1"
                                      << "3" << copies;
        QTest::newRow("copies abc") << "abc"
                                    << "1"
                                    << "3" << copies;
        QTest::newRow("3..1") << "1"
                              << "3"
                              << "1" << range;
        QTest::newRow("0..2") << "1"
                              << "0"
                              << "2" << range;
        QTest::newRow("4..7") << "1"
                              << "4"
                              << "7" << range;
    }

    // For every row the dialog stays loaded, keeps the typed copies, prints nothing, hides its
    // progress bar, and asks exactly one question under the input-check title.
    void refusalsKeepTheDialogOpen()
    {
        QFETCH(QString, copies);
        QFETCH(QString, first);
        QFETCH(QString, last);
        PrintDialogRig rig;
        auto three = openDialog<ThreeStripSheetDialog>(rig, copies);
        three.someStripsOption()->setChecked(true);
        three.firstStripBox()->setText(first);
        three.lastStripBox()->setText(last);
        QTest::mouseClick(three.printButton(), Qt::LeftButton);
        QVERIFY(rig.windows.isLoaded(QStringLiteral("frmVozovev3")));
        QCOMPARE(three.copiesBox()->text(), copies);
        QVERIFY(rig.documents().empty());
        QCOMPARE(rig.messages.asked().size(), 1);
        QCOMPARE(rig.messages.asked()[0].title, QStringLiteral("入力事項の確認"));
        QTEST(rig.messages.asked()[0].text, "message");
        QVERIFY(three.progressBar()->isHidden());
    }

    // The copies spinner goes on from any count the sheet prints, up to the
    // 32767 its refusal names.
    void copiesSpinnerGoesAsFarAsTheSheetPrints_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("afterUpArrow");
        QTest::newRow("999") << "999"
                             << "1000";
        QTest::newRow("1001") << "1001"
                              << "1002";
        QTest::newRow("32766") << "32766"
                               << "32767";
        // At 32767 the spinner is already at its maximum, so the up arrow leaves the text
        // unchanged.
        QTest::newRow("32767 is the end") << "32767"
                                          << "32767";
    }

    void copiesSpinnerGoesAsFarAsTheSheetPrints()
    {
        QFETCH(QString, typed);
        PrintDialogRig rig;
        // Each of the three dialogs gets the same typed text and one click on the up arrow, so the
        // limit is proven for all three sheets.
        for (StripSheetDialogDriver dialog :
             {openDialog<ThreeStripSheetDialog>(rig), openDialog<FiveStripSheetDialog>(rig),
              openDialog<SixStripSheetDialog>(rig)}) {
            dialog.copiesBox()->clear();
            QTest::keyClicks(dialog.copiesBox(), typed);
            QTest::mouseClick(dialog.copiesSpinner()->upButton(), Qt::LeftButton);
            QTEST(dialog.copiesBox()->text(), "afterUpArrow");
        }
    }

    // Above 1000 copies the dialog asks nothing and prints every sheet.
    void aboveAThousandCopiesEverySheetIsPrinted()
    {
        PrintDialogRig rig;
        // With 1001 copies and strip 2 alone, the dialog prints straight away, asks nothing, and
        // makes one document of 1001 pages.
        auto three = openDialog<ThreeStripSheetDialog>(rig, QStringLiteral("1001"));
        three.someStripsOption()->setChecked(true);
        three.firstStripBox()->setText(QStringLiteral("2"));
        three.lastStripBox()->setText(QStringLiteral("2"));
        QTest::mouseClick(three.printButton(), Qt::LeftButton);
        QVERIFY(rig.messages.asked().isEmpty());
        QVERIFY(!rig.windows.isLoaded(QStringLiteral("frmVozovev3")));
        QCOMPARE(rig.documents().size(), size_t(1));
        QCOMPARE(rig.documents()[0].pages.size(), size_t(1001));
    }

    // Typing 3 as the first strip pushes the last-strip box up to 3 and raises its spinner's
    // minimum to 3, so stepping down from there stays at 3.
    void firstStripRaisesTheLastAndItsSpinner()
    {
        PrintDialogRig rig;
        auto three = openDialog<ThreeStripSheetDialog>(rig);
        three.someStripsOption()->setChecked(true);
        QCOMPARE(three.lastStripBox()->text(), QStringLiteral("1"));
        three.firstStripBox()->clear();
        QTest::keyClicks(three.firstStripBox(), QStringLiteral("3"));
        QCOMPARE(three.lastStripBox()->text(), QStringLiteral("3"));
        QCOMPARE(three.lastStripSpinner()->minimum(), 3);
        three.lastStripSpinner()->stepDown();
        QCOMPARE(three.lastStripBox()->text(), QStringLiteral("3"));
        // Emptying the box leaves the spinner's lower end; the dialog stays.
        QTest::keyClick(three.firstStripBox(), Qt::Key_Backspace);
        QCOMPARE(three.firstStripBox()->text(), QString());
        QCOMPARE(three.lastStripSpinner()->minimum(), 3);
        QVERIFY(three.window()->isVisible());
    }

    // The three-strip dialog's corrections are kept as typed, by every way
    // of closing, and come back at the next opening.
    void threeStripCorrectionsComeBack()
    {
        PrintDialogRig rig;
        auto three = openDialog<ThreeStripSheetDialog>(rig);
        three.acrossCorrectionBox()->setText(QStringLiteral("1.5"));
        three.downCorrectionBox()->setText(QStringLiteral("-2"));
        QTest::mouseClick(three.printButton(), Qt::LeftButton);
        QCOMPARE(rig.settings.get(QStringLiteral("PrOffsetT3X"), {}), QStringLiteral("1.5"));
        QCOMPARE(rig.settings.get(QStringLiteral("PrOffsetT3Y"), {}), QStringLiteral("-2"));

        three = openDialog<ThreeStripSheetDialog>(rig);
        QCOMPARE(three.acrossCorrectionBox()->text(), QStringLiteral("1.5"));
        QCOMPARE(three.downCorrectionBox()->text(), QStringLiteral("-2"));
        three.acrossCorrectionBox()->setText(QStringLiteral("abc"));
        three.window()->close(); // the close box
        QCOMPARE(rig.settings.get(QStringLiteral("PrOffsetT3X"), {}), QStringLiteral("abc"));

        // A stored text that is no number is shown and leaves the strips at
        // their table places across.
        three = openDialog<ThreeStripSheetDialog>(rig);
        QCOMPARE(three.acrossCorrectionBox()->text(), QStringLiteral("abc"));
        QTest::mouseClick(three.printButton(), Qt::LeftButton);
        const int left = rig.current()->physicalOffsetXTwips();
        // The table places are 3459 twips apart (170, 3629, 7088), shifted only by the printer's
        // physical offset, so the unparsable text "abc" adds no correction.
        QCOMPARE(headingLefts(rig), (QList<int>{170 + left, 3629 + left, 7088 + left}));
    }

    // The five- and six-strip sheets take the printer offsets as they are
    // at the print, changed through the printer button; the three-strip
    // sheet keeps its own.
    void sheetsFollowThePrinterOffsetsExceptThree()
    {
        PrintDialogRig rig;
        rig.printerSetup = [&rig] { rig.state.printerOffsetXMm = 10; };
        for (const QString &name :
             {QStringLiteral("frmVozovev5"), QStringLiteral("frmVozovev6"), QStringLiteral("frmVozovev3")}) {
            // The offset goes back to 0 before each sheet, so the first print of every sheet
            // starts unshifted.
            rig.state.printerOffsetXMm = 0;
            StripSheetDialogDriver before(qobject_cast<StripSheetDialog *>(rig.windows.touch(name)));
            before.window()->show();
            QTest::mouseClick(before.printButton(), Qt::LeftButton);
            const QList<int> plain = headingLefts(rig);
            StripSheetDialogDriver after(qobject_cast<StripSheetDialog *>(rig.windows.touch(name)));
            after.window()->show();
            QTest::mouseClick(after.printerSetupButton(), Qt::LeftButton);
            QTest::mouseClick(after.printButton(), Qt::LeftButton);
            const QList<int> moved = headingLefts(rig);
            // 10 mm is 567 twips (1440 twips per inch divided by 25.4 mm, times 10); the
            // three-strip sheet ignores the printer offset, so its shift stays 0.
            const int shift = name == QStringLiteral("frmVozovev3") ? 0 : 567;
            for (int i = 0; i < plain.size(); ++i)
                QCOMPARE(moved[i] - plain[i], shift);
        }
        // One printer setup for each of the three sheets.
        QCOMPARE(rig.printerSetups, 3);
    }

    // Both the cancel button and the Escape key unload their dialog, and no document is made.
    void cancelAndEscapePrintNothing()
    {
        PrintDialogRig rig;
        auto five = openDialog<FiveStripSheetDialog>(rig);
        QTest::mouseClick(five.cancelButton(), Qt::LeftButton);
        QVERIFY(!rig.windows.isLoaded(QStringLiteral("frmVozovev5")));
        auto six = openDialog<SixStripSheetDialog>(rig);
        QTest::keyClick(six.window(), Qt::Key_Escape);
        QVERIFY(!rig.windows.isLoaded(QStringLiteral("frmVozovev6")));
        QVERIFY(rig.documents().empty());
    }

    // A kind that is not one of the sheet kinds leaves the three-strip dialog unloaded.
    void onlySheetKindsOpenADialog()
    {
        PrintDialogRig rig;
        page::showStripSheetDialog(rig.windows, QStringLiteral("短冊（大）　　"), QStringLiteral("1"));
        QVERIFY(!rig.windows.isLoaded(QStringLiteral("frmVozovev3")));
    }
};

// QTEST_MAIN builds the application and runs each private slot as a test, feeding each _data
// slot's rows to the test of the same name; the moc include is needed because Q_OBJECT sits in
// this .cpp file.
QTEST_MAIN(StripSheetDialogTest)
#include "StripSheetDialogTest.moc"
