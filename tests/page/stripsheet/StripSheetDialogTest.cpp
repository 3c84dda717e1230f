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

using namespace page;

using testsupport::PrintDialogRig;
using testsupport::StripSheetDialogDriver;
using page::StripSheetDialog;

namespace {

template <class Dialog>
StripSheetDialogDriver openDialog(PrintDialogRig &rig, const QString &copies = QStringLiteral("1"))
{
    StripSheetDialogDriver dialog(rig.windows.touch<Dialog>());
    dialog.Text2->setText(copies);
    dialog.window->show();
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
    void designDiffersOnlyByData()
    {
        PrintDialogRig rig;
        auto three = openDialog<ThreeStripSheetDialog>(rig);
        auto five = openDialog<FiveStripSheetDialog>(rig);
        auto six = openDialog<SixStripSheetDialog>(rig);
        for (const StripSheetDialogDriver &dialog : {three, five, six}) {
            QCOMPARE(dialog.window->windowTitle(), QStringLiteral("短冊シート印刷"));
            QVERIFY(dialog.Option1->isChecked());
            QVERIFY(!dialog.Text1->isEnabled());
            QVERIFY(!dialog.Label1->isEnabled());
            QCOMPARE(dialog.UpDown1->maximum(), dialog.window->row().strips);
            QCOMPARE(dialog.UpDown2->maximum(), 1000);
            QVERIFY(dialog.ProgressBar1->isHidden());
        }
        QCOMPARE(three.Option2->text(), QStringLiteral("１枚の短冊に印刷(N)"));
        QCOMPARE(five.Option2->text(), QStringLiteral("指定した短冊に印刷(&N)"));
        QCOMPARE(five.Label1->text(), QStringLiteral("行目(&S)"));
        QCOMPARE(six.Label1->text(), QStringLiteral("行目(W)"));
        QCOMPARE(three.Text1->text(), QStringLiteral("1"));
        QCOMPARE(six.Text3->text(), QString());
        QVERIFY(three.Frame3 && three.Text4->text() == QStringLiteral("0"));
        QVERIFY(!five.Frame3 && !six.window->findChild<QLineEdit *>(QStringLiteral("Text4")));

        five.Option2->setChecked(true);
        QVERIFY(five.Text1->isEnabled() && five.Label2->isEnabled() && five.Label3->isEnabled());
        five.Option1->setChecked(true);
        QVERIFY(!five.Text3->isEnabled());
    }

    // Printing through the dialog closes it; two copies, two sheets.
    void allStripsPrintAndClose()
    {
        PrintDialogRig rig;
        auto six = openDialog<SixStripSheetDialog>(rig, QStringLiteral("2"));
        six.Text1->setText(QStringLiteral("4")); // overwritten: all strips
        QTest::mouseClick(six.Command1, Qt::LeftButton);
        QVERIFY(!rig.windows.isLoaded(QStringLiteral("frmVozovev6")));
        QCOMPARE(rig.documents().size(), size_t(1));
        QCOMPARE(rig.documents()[0].pages.size(), size_t(2));
        QCOMPARE(rig.documents()[0].pages[0].bands.size(), size_t(12));
        QCOMPARE(rig.state.job.CopyCounter, int16_t(3));
    }

    // Empty range boxes print strip 1 alone; an empty copies box one sheet.
    void emptyBoxesPrintStripOneOnce()
    {
        PrintDialogRig rig;
        auto five = openDialog<FiveStripSheetDialog>(rig, QString());
        five.Option2->setChecked(true);
        QTest::mouseClick(five.Command1, Qt::LeftButton);
        QCOMPARE(rig.documents().size(), size_t(1));
        QCOMPARE(rig.documents()[0].pages.size(), size_t(1));
        QCOMPARE(rig.documents()[0].pages[0].bands.size(), size_t(2));
    }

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

    void refusalsKeepTheDialogOpen()
    {
        QFETCH(QString, copies);
        QFETCH(QString, first);
        QFETCH(QString, last);
        PrintDialogRig rig;
        auto three = openDialog<ThreeStripSheetDialog>(rig, copies);
        three.Option2->setChecked(true);
        three.Text1->setText(first);
        three.Text3->setText(last);
        QTest::mouseClick(three.Command1, Qt::LeftButton);
        QVERIFY(rig.windows.isLoaded(QStringLiteral("frmVozovev3")));
        QCOMPARE(three.Text2->text(), copies);
        QVERIFY(rig.documents().empty());
        QCOMPARE(rig.messages.asked().size(), 1);
        QCOMPARE(rig.messages.asked()[0].title, QStringLiteral("入力事項の確認"));
        QTEST(rig.messages.asked()[0].text, "message");
        QVERIFY(three.ProgressBar1->isHidden());
    }

    // Above 1000 copies the dialog asks nothing and prints every sheet.
    void aboveAThousandCopiesEverySheetIsPrinted()
    {
        PrintDialogRig rig;
        auto three = openDialog<ThreeStripSheetDialog>(rig, QStringLiteral("1001"));
        three.Option2->setChecked(true);
        three.Text1->setText(QStringLiteral("2"));
        three.Text3->setText(QStringLiteral("2"));
        QTest::mouseClick(three.Command1, Qt::LeftButton);
        QVERIFY(rig.messages.asked().isEmpty());
        QVERIFY(!rig.windows.isLoaded(QStringLiteral("frmVozovev3")));
        QCOMPARE(rig.documents().size(), size_t(1));
        QCOMPARE(rig.documents()[0].pages.size(), size_t(1001));
        QCOMPARE(rig.state.job.CopyCounter, int16_t(1002));
    }

    void firstStripRaisesTheLastAndItsSpinner()
    {
        PrintDialogRig rig;
        auto three = openDialog<ThreeStripSheetDialog>(rig);
        three.Option2->setChecked(true);
        QCOMPARE(three.Text3->text(), QStringLiteral("1"));
        three.Text1->clear();
        QTest::keyClicks(three.Text1, QStringLiteral("3"));
        QCOMPARE(three.Text3->text(), QStringLiteral("3"));
        QCOMPARE(three.UpDown3->minimum(), 3);
        three.UpDown3->stepDown();
        QCOMPARE(three.Text3->text(), QStringLiteral("3"));
        // Emptying the box leaves the spinner's lower end; the dialog stays.
        QTest::keyClick(three.Text1, Qt::Key_Backspace);
        QCOMPARE(three.Text1->text(), QString());
        QCOMPARE(three.UpDown3->minimum(), 3);
        QVERIFY(three.window->isVisible());
    }

    // The three-strip dialog's corrections are kept as typed, by every way
    // of closing, and come back at the next opening.
    void threeStripCorrectionsComeBack()
    {
        PrintDialogRig rig;
        auto three = openDialog<ThreeStripSheetDialog>(rig);
        three.Text4->setText(QStringLiteral("1.5"));
        three.Text5->setText(QStringLiteral("-2"));
        QTest::mouseClick(three.Command1, Qt::LeftButton);
        QCOMPARE(rig.settings.get(QStringLiteral("PrOffsetT3X"), {}), QStringLiteral("1.5"));
        QCOMPARE(rig.settings.get(QStringLiteral("PrOffsetT3Y"), {}), QStringLiteral("-2"));

        three = openDialog<ThreeStripSheetDialog>(rig);
        QCOMPARE(three.Text4->text(), QStringLiteral("1.5"));
        QCOMPARE(three.Text5->text(), QStringLiteral("-2"));
        three.Text4->setText(QStringLiteral("abc"));
        three.window->close(); // the close box
        QCOMPARE(rig.settings.get(QStringLiteral("PrOffsetT3X"), {}), QStringLiteral("abc"));

        // A stored text that is no number is shown and leaves the strips at
        // their table places across.
        three = openDialog<ThreeStripSheetDialog>(rig);
        QCOMPARE(three.Text4->text(), QStringLiteral("abc"));
        QTest::mouseClick(three.Command1, Qt::LeftButton);
        const int left = rig.current()->physicalOffsetXTwips();
        QCOMPARE(headingLefts(rig), (QList<int>{170 + left, 3629 + left, 7088 + left}));
    }

    // The five- and six-strip sheets take the printer offsets as they are
    // at the print, changed through the printer button; the three-strip
    // sheet keeps its own.
    void sheetsFollowThePrinterOffsetsExceptThree()
    {
        PrintDialogRig rig;
        rig.printerSetup = [&rig] { rig.state.PrinterOffsetXMm = 10; };
        for (const QString &name :
             {QStringLiteral("frmVozovev5"), QStringLiteral("frmVozovev6"), QStringLiteral("frmVozovev3")}) {
            rig.state.PrinterOffsetXMm = 0;
            StripSheetDialogDriver before(qobject_cast<StripSheetDialog *>(rig.windows.touch(name)));
            before.window->show();
            QTest::mouseClick(before.Command1, Qt::LeftButton);
            const QList<int> plain = headingLefts(rig);
            StripSheetDialogDriver after(qobject_cast<StripSheetDialog *>(rig.windows.touch(name)));
            after.window->show();
            QTest::mouseClick(after.Command3, Qt::LeftButton);
            QTest::mouseClick(after.Command1, Qt::LeftButton);
            const QList<int> moved = headingLefts(rig);
            const int shift = name == QStringLiteral("frmVozovev3") ? 0 : 567;
            for (int i = 0; i < plain.size(); ++i)
                QCOMPARE(moved[i] - plain[i], shift);
        }
        QCOMPARE(rig.printerSetups, 3);
    }

    void cancelAndEscapePrintNothing()
    {
        PrintDialogRig rig;
        auto five = openDialog<FiveStripSheetDialog>(rig);
        QTest::mouseClick(five.Command2, Qt::LeftButton);
        QVERIFY(!rig.windows.isLoaded(QStringLiteral("frmVozovev5")));
        auto six = openDialog<SixStripSheetDialog>(rig);
        QTest::keyClick(six.window, Qt::Key_Escape);
        QVERIFY(!rig.windows.isLoaded(QStringLiteral("frmVozovev6")));
        QVERIFY(rig.documents().empty());
    }

    void onlySheetKindsOpenADialog()
    {
        PrintDialogRig rig;
        page::showStripSheetDialog(rig.windows, QStringLiteral("短冊（大）　　"), QStringLiteral("1"));
        QVERIFY(!rig.windows.isLoaded(QStringLiteral("frmVozovev3")));
    }
};

QTEST_MAIN(StripSheetDialogTest)
#include "StripSheetDialogTest.moc"
