// The main window's entry controls and frame, driven on the real window.

#include "MainWindowRig.h"

#include "main_window/PictureBox.h"
#include "platform/ui/UpDown.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

// Each slot builds its own MainWindowRig and opens the real main window, so no state carries from
// one test to the next. The checks read control states, the message boxes recorded by the rig and
// the calls made to the hooks set on it.
class NoshiMainEntryTest : public QObject
{
    Q_OBJECT

private slots:
    // The exclusion is checked both when a box is changed from code and when the user clicks it,
    // so the window must react to the state change itself and not only to mouse input.
    void check3AndCheck4ExcludeEachOther_data()
    {
        QTest::addColumn<bool>("byClick");
        QTest::newRow("written from code") << false;
        QTest::newRow("clicked") << true;
    }

    void check3AndCheck4ExcludeEachOther()
    {
        QFETCH(bool, byClick);
        MainWindowRig rig;
        NoshiMain *w = rig.open();
        // Sets a box either through setChecked or, in the clicked row, with one left click near
        // the box's left edge. The click is sent only when the state differs, since a click
        // toggles. The box is then asserted to be in the requested state before the other box is
        // checked.
        const auto set = [&](QCheckBox *box, bool checked) {
            if (!byClick)
                box->setChecked(checked);
            else if (box->isChecked() != checked)
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
            QCOMPARE(box->isChecked(), checked);
        };
        // Each step sets one box and gives the state both boxes must then have. For example, the
        // second step checks Check4 while Check3 is checked, so Check3 must clear, giving
        // false/true.
        const struct { QCheckBox *box; bool checked; bool check3; bool check4; } steps[] = {
            {w->Check3, true, true, false},
            {w->Check4, true, false, true},
            {w->Check3, true, true, false},
            // Clearing one leaves the other as it is.
            {w->Check3, false, false, false},
            {w->Check4, true, false, true},
            {w->Check4, false, false, false},
        };
        // Each step starts from the state the previous one left, so reordering the table changes
        // what is tested.
        for (const auto &step : steps) {
            set(step.box, step.checked);
            QCOMPARE(w->Check3->isChecked(), step.check3);
            QCOMPARE(w->Check4->isChecked(), step.check4);
        }
    }

    // Each row gives the text typed into the copies box, then the spinner value and box text
    // expected afterwards. Values outside 1..1000, such as 0 and 1500, and text that is not a
    // number leave the spinner at its starting 1 and the typed text untouched.
    void copiesBoxAndSpinner_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("spinner");
        QTest::addColumn<QString>("box");
        QTest::newRow("5") << "5" << 5 << "5";
        QTest::newRow("1500") << "1500" << 1 << "1500";
        QTest::newRow("0") << "0" << 1 << "0";
        // Rounded half to even; the spinner then writes its value back.
        QTest::newRow("2.5") << "2.5" << 2 << "2";
        // 3.5 rounds to 4 under half-to-even. Together with the 2.5 row, which gives 2 rather than
        // 3, it shows the rounding is not simply half-up.
        QTest::newRow("3.5") << "3.5" << 4 << "4";
        QTest::newRow("abc") << "abc" << 1 << "abc";
        QTest::newRow("empty") << "" << 1 << "";
        // 0.4 rounds to 0, below the spinner's range, so it is refused like "0" and the box keeps
        // the typed text.
        QTest::newRow("0.4") << "0.4" << 1 << "0.4";
        QTest::newRow("1000") << "1000" << 1000 << "1000";
    }

    // QTEST compares against the column of the same name in the current row, so the names in the
    // data function must match.
    void copiesBoxAndSpinner()
    {
        QFETCH(QString, typed);
        MainWindowRig rig;
        NoshiMain *w = rig.open();
        // Checks the starting pair first, so every row begins from box "1" and spinner 1.
        QCOMPARE(w->Text1->text(), QStringLiteral("1"));
        QCOMPARE(w->UpDown2->value(), 1);
        w->Text1->setText(typed);
        QTEST(w->UpDown2->value(), "spinner");
        QTEST(w->Text1->text(), "box");
    }

    // The spinner's arrows write their value back into the box. At either end of the range (up at
    // 1000, down at 1) a click changes nothing and the box keeps its text.
    void spinnerClicksWriteTheCopiesBox()
    {
        MainWindowRig rig;
        NoshiMain *w = rig.open();
        w->Text1->setText("5");
        QTest::mouseClick(w->UpDown2->upButton(), Qt::LeftButton);
        QCOMPARE(w->Text1->text(), QStringLiteral("6"));
        w->Text1->setText("1000");
        QTest::mouseClick(w->UpDown2->upButton(), Qt::LeftButton);
        QCOMPARE(w->Text1->text(), QStringLiteral("1000"));
        w->Text1->setText("1");
        QTest::mouseClick(w->UpDown2->downButton(), Qt::LeftButton);
        QCOMPARE(w->Text1->text(), QStringLiteral("1"));
    }

    // Each row gives the paper kind and width of the one registered size, the text put in the size
    // box, the name style picked, which form should open (empty for none) and whether the name box
    // ends enabled.
    void nameStyleChoice_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("widthMm");
        QTest::addColumn<QString>("sizeBox");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<bool>("nameBoxEnabled");
        const QString large = "短冊（大）　　";
        QTest::newRow("no size chosen") << large << 0 << "" << "連名印刷" << "" << false;
        QTest::newRow("two-line name") << large << 0 << "大" << "２行印刷" << "two-line" << false;
        // The size box text " 大 " has blanks around it, so matching it to the registered size
        // trims them. At 100 mm the form opens for all seven names; at 99 mm it opens for three.
        QTest::newRow("joint names, 100 mm") << large << 100 << " 大 " << "連名印刷" << "joint 7" << false;
        QTest::newRow("joint names, 99 mm") << large << 99 << "大" << "連名印刷" << "joint 3" << false;
        QTest::newRow("joint names, default width") << large << 0 << "大" << "連名印刷" << "joint 3" << false;
        // A width of 0 stands for the kind's default width (106 mm here).
        QTest::newRow("joint names, envelope default width")
            << "熨斗袋　　　　" << 0 << "大" << "連名印刷" << "joint 7" << false;
        // A B5 six-strip kind at 120 mm still opens the form for three names, so width alone does
        // not decide the count.
        QTest::newRow("joint names, B5 six strips") << "短冊Ｂ５／６Ｐ" << 120 << "大" << "連名印刷"
                                                    << "joint 3" << false;
        // The one-line style opens no form and re-enables the name box that the earlier two-line
        // choice disabled.
        QTest::newRow("one line") << large << 0 << "大" << "１行印刷" << "" << true;
    }

    void nameStyleChoice()
    {
        QFETCH(QString, kind);
        QFETCH(int, widthMm);
        QFETCH(QString, sizeBox);
        QFETCH(QString, style);
        MainWindowRig rig;
        QString opened;
        int namePreviews = 0;
        // The hooks replace the forms and the name preview with recorders. The test sees which
        // form would open and how many previews ran, and no dialog appears.
        rig.hooks.showTwoLineNameForm = [&](NoshiMain &) { opened = "two-line"; };
        rig.hooks.showJointNamesForm = [&](NoshiMain &, bool all) { opened = all ? "joint 7" : "joint 3"; };
        rig.hooks.namePreview = [&](NoshiMain &) { ++namePreviews; };
        NoshiMain *w = rig.open();
        // The size is registered after open() and is the only one, so it is index 0 in the size
        // list. The later check on CurrentSizeIndex relies on that.
        rig.state.sizes.append(RegisteredSize::make(kind, "大", int16_t(widthMm), 0));
        // An earlier choice has disabled the name box; a refused choice leaves it so.
        w->Combo1->setEditText("大");
        // With a valid size, picking the two-line style disables the name box. This is the earlier
        // state that a refused choice must keep.
        pick(w->Combo3, "２行印刷");
        QVERIFY(!w->Text2->isEnabled());
        // Clears what the setup pick recorded, so the check sees only the second choice.
        opened.clear();
        w->Combo1->setEditText(sizeBox);
        namePreviews = 0;
        pick(w->Combo3, style);

        QTEST(opened, "opened");
        // With an empty size box the choice is refused: one critical box is shown and no preview
        // runs. The data also expects no form and a name box still disabled.
        if (sizeBox.isEmpty()) {
            QCOMPARE(rig.messages.asked().size(), 1);
            QCOMPARE(rig.messages.asked().first(),
                     (MessageBoxRequest{MsgIcon::Critical, "入力事項の確認",
                                        "選択された短冊サイズが見つかりません。", MsgButtons::Ok}));
            QCOMPARE(namePreviews, 0);
        } else {
            QVERIFY(rig.messages.asked().isEmpty());
            QCOMPARE(namePreviews, 1);
            QCOMPARE(rig.state.job.CurrentSizeIndex, int16_t(0));
        }
        QTEST(w->Text2->isEnabled(), "nameBoxEnabled");
        // The label follows the name box's enabled state in every row.
        QCOMPARE(w->Label4->isEnabled(), w->Text2->isEnabled());
    }

    // The font list stays empty until its popup first opens. It is then filled from the printer
    // fonts, sorted, with duplicates dropped and faces starting with "@" left out. Opening it
    // again does not refill it, even after the printer fonts change.
    void fontListIsFilledOnceWithoutVerticalFaces()
    {
        MainWindowRig rig;
        rig.printerFonts = {"@ＭＳ 明朝", "ＭＳ 明朝", "Zeta", "@Zeta", "Alpha", "Zeta"};
        NoshiMain *w = rig.open();
        QCOMPARE(w->Combo4->count(), 0);
        w->Combo4->showPopup();
        w->Combo4->hidePopup();
        QCOMPARE(itemsOf(w->Combo4), QStringList({"Alpha", "Zeta", "ＭＳ 明朝"}));
        QCOMPARE(w->Combo4->currentText(), QStringLiteral("ＭＳ 明朝"));
        rig.printerFonts = {"Other"};
        w->Combo4->showPopup();
        w->Combo4->hidePopup();
        QCOMPARE(itemsOf(w->Combo4), QStringList({"Alpha", "Zeta", "ＭＳ 明朝"}));

        // A face chosen with its vertical mark loses it.
        w->Combo4->setEditText("@Zeta");
        // activated is emitted directly with index -1, so the handler works from the edit text and
        // not a list entry; it strips the leading "@".
        emit w->Combo4->activated(-1);
        QCOMPARE(w->Combo4->currentText(), QStringLiteral("Zeta"));
    }

    // The menu item and Check1 mirror each other in both directions. Each change runs the heading
    // preview and then the name preview, so the two changes give four entries in that order.
    void greyInkAndItsMenuMarkFollowEachOther()
    {
        MainWindowRig rig;
        QStringList previews;
        rig.hooks.headingPreview = [&](NoshiMain &) { previews << "heading"; };
        rig.hooks.namePreview = [&](NoshiMain &) { previews << "name"; };
        NoshiMain *w = rig.open();
        previews.clear();
        w->mnuFilePrintColor->trigger();
        QVERIFY(w->Check1->isChecked());
        QVERIFY(w->mnuFilePrintColor->isChecked());
        w->Check1->setChecked(false);
        QVERIFY(!w->mnuFilePrintColor->isChecked());
        QCOMPARE(previews, QStringList({"heading", "name", "heading", "name"}));
    }

    // Loads the fixture data file, shows a secondary window registered as frmTextSub0 and fills
    // the entries, so the cancel has state to clear.
    void cancelClearsTheJob()
    {
        MainWindowRig rig;
        rig.copyFixtureDataFile();
        QStringList previews;
        rig.hooks.headingPreview = [&](NoshiMain &w) { previews << "heading:" + w.Combo1->currentText(); };
        NoshiMain *w = rig.open();
        rig.windows.define("frmTextSub0", [] { return new QWidget; });
        rig.windows.touch("frmTextSub0")->show();
        // Reactivates the main window after the secondary one was shown, so the Esc key reaches
        // it.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->Combo1->setEditText("ふつうの短冊");
        w->Combo2->setEditText("御祝");
        w->Text2->setText("山田");
        w->Check1->setChecked(true);
        w->RichTextBox1->show();
        w->setStatusText("初期設定ウィザード実行中");
        previews.clear();

        // Esc is the cancel button's key; the button clicks a moment later.
        QTest::keyClick(w, Qt::Key_Escape);
        // Polls because the cancel button clicks only after a delay. The secondary window being
        // unloaded shows the cancel has run.
        QTRY_VERIFY(!rig.windows.isLoaded("frmTextSub0"));
        QVERIFY(!w->Check1->isChecked());
        QVERIFY(!w->mnuFilePrintColor->isChecked());
        // Grey ink goes off while the size is still chosen.
        QCOMPARE(previews.first(), QStringLiteral("heading:ふつうの短冊"));
        // All three combo boxes end with empty text.
        for (QComboBox *box : {static_cast<QComboBox *>(w->Combo1), static_cast<QComboBox *>(w->Combo2),
                               static_cast<QComboBox *>(w->Combo3)})
            QCOMPARE(box->currentText(), QString());
        QCOMPARE(w->Text2->text(), QString());
        QVERIFY(w->RichTextBox1->isHidden());
        QCOMPARE(w->statusText(), QString());
        // value(2) gives an empty string when fewer than three lines were printed, so the
        // comparison also fails if Picture1 printed nothing.
        QCOMPARE(w->findChild<PictureBox *>("Picture1")->printedLines().value(2),
                 QStringLiteral(" Hoshifude Brushworks"));
    }

    // Return in the size box moves focus on. Focus may land on a child of Combo2, such as its line
    // edit, so either is accepted.
    void enterMovesToTheNextControl()
    {
        MainWindowRig rig;
        NoshiMain *w = rig.open();
        w->Combo1->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus == w->Combo2 || w->Combo2->isAncestorOf(focus));
    }

    // Expected sizes use the rate given above, 15 twips per pixel. For example, the side panel's
    // 5000 twips give 333 px (333.3 truncated), and the list height (9000 − 7755) / 15 gives 83
    // px.
    void resizingShowsAndScrollsTheSidePanel()
    {
        MainWindowRig rig;
        NoshiMain *w = rig.open();
        // 1000 x 600 pixels are 15000 x 9000 twips.
        w->resize(1000, 600);
        QCOMPARE(w->Picture2->width(), 333); // 5000 twips
        QCOMPARE(w->FlatScrollBar1->width(), 333);
        QCOMPARE(w->FlatScrollBar1->maximum(), 88); // 88.1 mm
        QCOMPARE(w->FlatScrollBar1->pageStep(), 8);
        QCOMPARE(w->List1->width(), 977);  // 15000 - 6 mm
        QCOMPARE(w->List1->height(), 83); // 9000 - 7755 twips
        QCOMPARE(w->Frame8->x(), 24);     // design place, 360 twips
        // Scrolling by 10 moves Frame8 to 200 − 567 = −367 twips, about −24 px. Scrolling back to
        // 0 puts it at 13 px (200 twips), not at its design place of 24 px.
        w->FlatScrollBar1->setValue(10);
        QCOMPARE(w->Frame8->x(), -24); // 200 - 567 twips
        w->FlatScrollBar1->setValue(0);
        QCOMPARE(w->Frame8->x(), 13);

        // Narrower than 9420 twips snaps back; too small for the panel, it keeps its width.
        w->resize(300, 300);
        // The minimum width of 9420 twips is 9420 / 15 = 628 px.
        QCOMPARE(w->width(), 628);
        QCOMPARE(w->Picture2->width(), 333);
        QCOMPARE(w->List1->height(), 83);
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include supplies the
// Q_OBJECT code for a class defined in a .cpp file.
QTEST_MAIN(NoshiMainEntryTest)
#include "NoshiMainEntryTest.moc"
