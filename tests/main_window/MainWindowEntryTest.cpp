// The main window's entry controls and frame, driven on the real window.

#include "MainWindowRig.h"
#include "tests/main_window/drivers/MainWindowDriver.h"

#include "main_window/PictureBox.h"
#include "platform/ui/UpDown.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <cmath>

using platform::MessageBoxRequest;
using platform::MsgButtons;
using platform::MsgIcon;
using core::RegisteredSize;

using namespace mainwindow;
using testsupport::controlsOf;
using testsupport::MainWindowDriver;

namespace {

// The control and each frame around it lie inside their parents, up to `top`.
bool insideEveryFrame(const QWidget *control, const QWidget *top)
{
    // Walks from the control up the parent chain, checking that each widget's geometry fits inside
    // its parent's rect. `top` must be the control itself or one of its ancestors. When control
    // equals top, the loop does not run and the answer is true.
    for (const QWidget *c = control; c != top; c = c->parentWidget()) {
        if (!c->parentWidget()->rect().contains(c->geometry()))
            return false;
    }
    // Every link from the control up to `top` fitted, so nothing along the chain clips the
    // control.
    return true;
}

// The window's area shows whole, or scrolls with a scroll bar to each edge.
bool areaReachable(const QMainWindow *w, const QWidget *area)
{
    // If the central widget is not a scroll area holding `area`, nothing can scroll. The area,
    // mapped into window coordinates, must then lie wholly within the window's rect.
    const auto *scroll = qobject_cast<const QScrollArea *>(w->centralWidget());
    if (!scroll || scroll->widget() != area)
        return w->rect().contains(QRect(area->mapTo(w, QPoint()), area->size()));
    // `hidden` is how many pixels of the area lie beyond the viewport along one axis. Zero or less
    // means that axis shows whole. Otherwise the bar must be visible and reach at least that far.
    // For example, an area 900 wide in an 800-wide viewport has 100 hidden, so the bar's maximum
    // must be at least 100.
    const auto reaches = [w](const QScrollBar *bar, int hidden) {
        return hidden <= 0 || (bar->isVisibleTo(w) && bar->maximum() >= hidden);
    };
    // The viewport, not the scroll area, is used because scroll bars and the frame take space out
    // of the scroll area's own size.
    const QSize view = scroll->viewport()->size();
    return reaches(scroll->horizontalScrollBar(), area->width() - view.width())
           && reaches(scroll->verticalScrollBar(), area->height() - view.height());
}

} // namespace

// Qt Test runs each private slot as a test; a slot's `_data` twin supplies the rows read by QFETCH
// and QTEST. Every test builds its own MainWindowRig and opens a fresh window, so no state carries
// over between tests or rows.
class MainWindowEntryTest : public QObject
{
    Q_OBJECT

private slots:
    // The same steps run twice: once through setChecked from code and once through mouse clicks.
    // The two boxes must exclude each other either way.
    void thePaperSizeBoxesExcludeEachOther_data()
    {
        QTest::addColumn<bool>("byClick");
        QTest::newRow("written from code") << false;
        QTest::newRow("clicked") << true;
    }

    void thePaperSizeBoxesExcludeEachOther()
    {
        QFETCH(bool, byClick);
        MainWindowRig rig;
        MainWindow *w = rig.open();
        // A click toggles the box, so the click is sent only when the state must change. It lands
        // 4 px from the box's left edge at mid-height. Either way, the box must end in the wanted
        // state before both boxes are compared.
        const auto set = [&](QCheckBox *box, bool checked) {
            if (!byClick)
                box->setChecked(checked);
            else if (box->isChecked() != checked)
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
            QCOMPARE(box->isChecked(), checked);
        };
        // Each step sets one box and lists what both boxes must show afterwards. Checking the
        // driver-paper box while the paper-size box is checked clears the paper-size box, as rows
        // two and three show in each direction.
        const struct
        {
            QCheckBox *box;
            bool checked;
            bool tellPaperSize;
            bool leaveDriverPaper;
        } steps[] = {
            {&controlsOf(w).tellPaperSizeBox(), true, true, false},
            {&controlsOf(w).leaveDriverPaperBox(), true, false, true},
            {&controlsOf(w).tellPaperSizeBox(), true, true, false},
            // Clearing one leaves the other as it is.
            {&controlsOf(w).tellPaperSizeBox(), false, false, false},
            {&controlsOf(w).leaveDriverPaperBox(), true, false, true},
            {&controlsOf(w).leaveDriverPaperBox(), false, false, false},
        };
        // The steps run in order on one window, so each step starts from the states the step
        // before left.
        for (const auto &step : steps) {
            set(step.box, step.checked);
            QCOMPARE(controlsOf(w).tellPaperSizeBox().isChecked(), step.tellPaperSize);
            QCOMPARE(controlsOf(w).leaveDriverPaperBox().isChecked(), step.leaveDriverPaper);
        }
    }

    // Columns are the text typed into the copies box, the spinner's expected value, and the box's
    // text once the spinner has had its say.
    void copiesBoxAndSpinner_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("spinner");
        QTest::addColumn<QString>("box");
        QTest::newRow("5") << "5" << 5 << "5";
        // 1500 lies above 1000, the highest accepted count (see the last row). The spinner keeps
        // its starting 1 and, having not changed, leaves the typed text alone; "0", "abc" and the
        // empty row behave the same.
        QTest::newRow("1500") << "1500" << 1 << "1500";
        QTest::newRow("0") << "0" << 1 << "0";
        // Rounded half to even; the spinner then writes its value back.
        QTest::newRow("2.5") << "2.5" << 2 << "2";
        QTest::newRow("3.5") << "3.5" << 4 << "4";
        QTest::newRow("abc") << "abc" << 1 << "abc";
        QTest::newRow("empty") << "" << 1 << "";
        // 0.4 rounds to 0, which the "0" row shows is refused, so the spinner stays at 1 and the
        // text stays as typed.
        QTest::newRow("0.4") << "0.4" << 1 << "0.4";
        QTest::newRow("1000") << "1000" << 1000 << "1000";
    }

    void copiesBoxAndSpinner()
    {
        QFETCH(QString, typed);
        MainWindowRig rig;
        MainWindow *w = rig.open();
        // The window opens with one copy in both controls. The rows rely on this: a spinner value
        // of 1 means nothing was taken.
        QCOMPARE(controlsOf(w).copiesBox().text(), QStringLiteral("1"));
        QCOMPARE(controlsOf(w).copiesSpinner().value(), 1);
        // Setting the text from code, with no key events, is enough to move the spinner.
        controlsOf(w).copiesBox().setText(typed);
        QTEST(controlsOf(w).copiesSpinner().value(), "spinner");
        QTEST(controlsOf(w).copiesBox().text(), "box");
    }

    // Setting the box's text first moves the spinner to that value, so each click starts from it.
    // 5 goes up to 6, while 1000 and 1 stay put at the top and bottom of the range.
    void spinnerClicksWriteTheCopiesBox()
    {
        MainWindowRig rig;
        MainWindow *w = rig.open();
        controlsOf(w).copiesBox().setText("5");
        QTest::mouseClick(controlsOf(w).copiesSpinner().upButton(), Qt::LeftButton);
        QCOMPARE(controlsOf(w).copiesBox().text(), QStringLiteral("6"));
        controlsOf(w).copiesBox().setText("1000");
        QTest::mouseClick(controlsOf(w).copiesSpinner().upButton(), Qt::LeftButton);
        QCOMPARE(controlsOf(w).copiesBox().text(), QStringLiteral("1000"));
        controlsOf(w).copiesBox().setText("1");
        QTest::mouseClick(controlsOf(w).copiesSpinner().downButton(), Qt::LeftButton);
        QCOMPARE(controlsOf(w).copiesBox().text(), QStringLiteral("1"));
    }

    // Columns are the registered size's kind and width, the text put in the size box, the style
    // picked, which form opened, and whether the name box is then enabled.
    void nameStyleChoice_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("widthMm");
        QTest::addColumn<QString>("sizeBox");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<bool>("nameBoxEnabled");
        const QString large = "短冊（大）　　";
        // With no size text the choice is refused: no form opens and a message is shown, checked
        // below.
        QTest::newRow("no size chosen") << large << 0 << "" << "連名印刷" << "" << false;
        QTest::newRow("two-line name") << large << 0 << "大" << "２行印刷" << "two-line" << false;
        // The surrounding spaces in the size text still find the size. At 100 mm the form is
        // opened for all names (the hook's `all` flag), while 99 mm in the next row gives the
        // three-name form.
        QTest::newRow("joint names, 100 mm") << large << 100 << " 大 " << "連名印刷" << "joint 7" << false;
        QTest::newRow("joint names, 99 mm") << large << 99 << "大" << "連名印刷" << "joint 3" << false;
        QTest::newRow("joint names, default width") << large << 0 << "大" << "連名印刷" << "joint 3" << false;
        // A registered width of 0 counts as narrow, whatever the kind's
        // default width (106 mm here).
        QTest::newRow("joint names, width 0") << "熨斗袋　　　　" << 0 << "大" << "連名印刷" << "joint 3" << false;
        // This kind opens the three-name form even at 120 mm, above the 100 mm that picks the
        // seven-name form for the large kind.
        QTest::newRow("joint names, B5 six strips") << "短冊Ｂ５／６Ｐ" << 120 << "大" << "連名印刷"
                                                    << "joint 3" << false;
        // One-line printing opens no form and enables the name box again.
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
        // The hooks stand in for the forms and the preview. `opened` records which form would have
        // shown, and `namePreviews` counts preview redraws.
        rig.hooks.showTwoLineNameForm = [&](MainWindow &) { opened = "two-line"; };
        rig.hooks.showJointNamesForm = [&](MainWindow &, bool all) { opened = all ? "joint 7" : "joint 3"; };
        rig.hooks.namePreview = [&](MainWindow &) { ++namePreviews; };
        MainWindow *w = rig.open();
        // The size is registered after the window opens and is the only one, so a successful
        // choice selects index 0, as checked below.
        rig.state.sizes.append(RegisteredSize::make(kind, "大", int16_t(widthMm), 0));
        // An earlier choice has disabled the name box; a refused choice leaves it so.
        controlsOf(w).sizeBox().setEditText("大");
        // This first pick only disables the name box. The recorders are reset afterwards, so only
        // the second pick is measured.
        pick(&controlsOf(w).nameStyleBox(), "２行印刷");
        QVERIFY(!controlsOf(w).nameBox().isEnabled());
        opened.clear();
        controlsOf(w).sizeBox().setEditText(sizeBox);
        namePreviews = 0;
        pick(&controlsOf(w).nameStyleBox(), style);

        QTEST(opened, "opened");
        // An empty size box means the lookup fails. Exactly one critical message is asked, and the
        // preview is not redrawn.
        if (sizeBox.isEmpty()) {
            QCOMPARE(rig.messages.asked().size(), 1);
            QCOMPARE(rig.messages.asked().first(),
                     (MessageBoxRequest{MsgIcon::Critical, "入力事項の確認",
                                        "選択された短冊サイズが見つかりません。", MsgButtons::Ok}));
            QCOMPARE(namePreviews, 0);
        } else {
            QVERIFY(rig.messages.asked().isEmpty());
            QCOMPARE(namePreviews, 1);
            QCOMPARE(w->selection().sizeIndex, int16_t(0));
        }
        QTEST(controlsOf(w).nameBox().isEnabled(), "nameBoxEnabled");
        // The label's enabled state must follow the box in every row.
        QCOMPARE(controlsOf(w).nameLabel().isEnabled(), controlsOf(w).nameBox().isEnabled());
    }

    void fontListIsFilledOnceWithoutVerticalFaces()
    {
        MainWindowRig rig;
        // The printer's list holds vertical faces marked with a leading @, and a duplicate "Zeta".
        rig.printerFonts = {"@ＭＳ 明朝", "ＭＳ 明朝", "Zeta", "@Zeta", "Alpha", "Zeta"};
        MainWindow *w = rig.open();
        // The list stays empty until its popup is first shown, which is when it is filled.
        QCOMPARE(controlsOf(w).fontBox().count(), 0);
        controlsOf(w).fontBox().showPopup();
        controlsOf(w).fontBox().hidePopup();
        // The filled list drops every @ face and the duplicate, and is sorted: the input order ＭＳ,
        // Zeta, Alpha comes out as Alpha, Zeta, ＭＳ.
        QCOMPARE(itemsOf(&controlsOf(w).fontBox()), QStringList({"Alpha", "Zeta", "ＭＳ 明朝"}));
        QCOMPARE(controlsOf(w).fontBox().currentText(), QStringLiteral("ＭＳ 明朝"));
        // The printer's fonts change, but reopening the popup leaves the list as first filled.
        rig.printerFonts = {"Other"};
        controlsOf(w).fontBox().showPopup();
        controlsOf(w).fontBox().hidePopup();
        QCOMPARE(itemsOf(&controlsOf(w).fontBox()), QStringList({"Alpha", "Zeta", "ＭＳ 明朝"}));

        // A face chosen with its vertical mark loses it.
        controlsOf(w).fontBox().setEditText("@Zeta");
        // The activated signal is emitted by hand with index -1, so the handler runs on the typed
        // text without any list item being chosen.
        emit controlsOf(w).fontBox().activated(-1);
        QCOMPARE(controlsOf(w).fontBox().currentText(), QStringLiteral("Zeta"));
    }

    void greyInkAndItsMenuMarkFollowEachOther()
    {
        MainWindowRig rig;
        QStringList previews;
        rig.hooks.headingPreview = [&](MainWindow &) { previews << "heading"; };
        rig.hooks.namePreview = [&](MainWindow &) { previews << "name"; };
        MainWindow *w = rig.open();
        // Previews drawn while the window opened are dropped, so only the two changes below are
        // counted.
        previews.clear();
        controlsOf(w).greyInkItem().trigger();
        QVERIFY(controlsOf(w).greyInkBox().isChecked());
        QVERIFY(controlsOf(w).greyInkItem().isChecked());
        controlsOf(w).greyInkBox().setChecked(false);
        QVERIFY(!controlsOf(w).greyInkItem().isChecked());
        // Each of the two changes redraws the heading and then the name once. So the box and the
        // menu mark following each other never causes a second round of redraws.
        QCOMPARE(previews, QStringList({"heading", "name", "heading", "name"}));
    }

    void cancelClearsTheJob()
    {
        MainWindowRig rig;
        // The fixture data file is copied in for the rig, so the window opens with it.
        rig.copyFixtureDataFile();
        QStringList previews;
        rig.hooks.headingPreview
            = [&](MainWindow &w) { previews << "heading:" + controlsOf(w).sizeBox().currentText(); };
        MainWindow *w = rig.open();
        // A sub-window is registered under this name and loaded by `touch`. The cancel must unload
        // it.
        rig.windows.define("frmTextSub0", [] { return new QWidget; });
        rig.windows.touch("frmTextSub0")->show();
        // The main window must be active for the Esc key click below to reach it.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        controlsOf(w).sizeBox().setEditText("ふつうの短冊");
        controlsOf(w).inscriptionBox().setEditText("御祝");
        controlsOf(w).nameBox().setText("山田");
        controlsOf(w).greyInkBox().setChecked(true);
        controlsOf(w).headingPreviewBox().show();
        w->setStatusText("初期設定ウィザード実行中");
        // Previews drawn during setup are dropped, so the first recorded one is the first caused
        // by cancelling.
        previews.clear();

        // Esc is the cancel button's key; the button clicks a moment later.
        QTest::keyClick(w, Qt::Key_Escape);
        // QTRY retries because the cancel button's click arrives after the key, as the comment
        // above says.
        QTRY_VERIFY(!rig.windows.isLoaded("frmTextSub0"));
        QVERIFY(!controlsOf(w).greyInkBox().isChecked());
        QVERIFY(!controlsOf(w).greyInkItem().isChecked());
        // Grey ink goes off while the size is still chosen.
        QCOMPARE(previews.first(), QStringLiteral("heading:ふつうの短冊"));
        // The size, inscription and name style boxes all end with no current text.
        for (QComboBox *box : {static_cast<QComboBox *>(&controlsOf(w).sizeBox()),
                               static_cast<QComboBox *>(&controlsOf(w).inscriptionBox()),
                               static_cast<QComboBox *>(&controlsOf(w).nameStyleBox())})
            QCOMPARE(box->currentText(), QString());
        QCOMPARE(controlsOf(w).nameBox().text(), QString());
        QVERIFY(controlsOf(w).headingPreviewBox().isHidden());
        QCOMPARE(w->statusText(), QString());
        // value(2) yields an empty string when fewer than three lines are printed, so a missing
        // banner fails the comparison instead of reading past the list.
        QCOMPARE(w->findChild<PictureBox *>("Picture1")->printedLines().value(2),
                 QStringLiteral(" Hoshifude Brushworks"));
    }

    // While the input method composes in the name box, Esc cancels the
    // composition and never reaches the cancel button.
    void escapeWhileComposingStaysWithTheInputMethod()
    {
        MainWindowRig rig;
        rig.copyFixtureDataFile();
        MainWindow *w = rig.open();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        controlsOf(w).inscriptionBox().setEditText("御祝");
        controlsOf(w).nameBox().setText("山田");
        controlsOf(w).nameBox().setFocus();
        // An input method event with preedit text and no commit starts a composition in the name
        // box, as a real input method would.
        QInputMethodEvent composing(QStringLiteral("たろう"), {});
        QApplication::sendEvent(&controlsOf(w).nameBox(), &composing);

        QTest::keyClick(&controlsOf(w).nameBox(), Qt::Key_Escape);
        // The wait gives a delayed cancel click time to arrive, so that the checks below would see
        // it if it came.
        QTest::qWait(50);
        QCOMPARE(controlsOf(w).inscriptionBox().currentText(), QStringLiteral("御祝"));
        QCOMPARE(controlsOf(w).nameBox().text(), QStringLiteral("山田"));

        // Once the composition has ended, Esc clears the job again.
        QInputMethodEvent cancelled(QString(), {});
        // An event with neither preedit nor commit text ends the composition, after which Esc
        // works as usual.
        QApplication::sendEvent(&controlsOf(w).nameBox(), &cancelled);
        QTest::keyClick(&controlsOf(w).nameBox(), Qt::Key_Escape);
        // QTRY waits for the delayed cancel click to clear the name.
        QTRY_COMPARE(controlsOf(w).nameBox().text(), QString());
    }

    // An open drop-down list takes Esc and closes, however it was opened
    // and whichever window the desktop gives the key to; the job stays
    // until the next Esc.
    void escapeClosesAnOpenListFirst_data()
    {
        // Five lists times three ways of opening gives fifteen rows, named like "Combo1, F4".
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("opening");
        for (const char *list : {"Combo1", "Combo2", "Combo3", "Combo4", "Combo5"}) {
            for (const char *opening : {"arrow clicked", "Alt+Down", "F4"})
                QTest::addRow("%s, %s", list, opening)
                    << QString::fromLatin1(list) << QString::fromLatin1(opening);
        }
    }

    void escapeClosesAnOpenListFirst()
    {
        QFETCH(QString, list);
        QFETCH(QString, opening);
        MainWindowRig rig;
        rig.copyFixtureDataFile();
        // Printer names and fonts are supplied so the printer and font lists have items to drop
        // down.
        rig.printers.names = {QStringLiteral("Alpha"), QStringLiteral("Beta")};
        rig.printerFonts = {QStringLiteral("Alpha"), QStringLiteral("Zeta")};
        MainWindow *w = rig.open();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        controlsOf(w).inscriptionBox().setEditText("御祝");
        controlsOf(w).nameBox().setText("山田");
        // The spy counts cancel clicks, so a cancel caused by an Esc meant for a list would show
        // as a nonzero count.
        QSignalSpy cancelled(&controlsOf(w).cancelButton(), &QPushButton::clicked);
        // Each list is found by its object name and must be a DropDownComboBox, or the row fails
        // here.
        auto *box = w->findChild<DropDownComboBox *>(list);
        QVERIFY(box);

        const auto openList = [&] {
            // Alt+Down and F4 go to the focused widget, so focus must have settled on the list
            // first.
            box->setFocus();
            QTRY_VERIFY(box->hasFocus());
            // Input is sent to the window's handle so it passes through the window system path.
            // The click lands 4 px from the box's right edge at mid-height.
            if (opening == QLatin1String("arrow clicked"))
                QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {},
                                  box->mapTo(w, QPoint(box->width() - 4, box->height() / 2)));
            else if (opening == QLatin1String("Alt+Down"))
                QTest::keyClick(w->windowHandle(), Qt::Key_Down, Qt::AltModifier);
            else
                QTest::keyClick(w->windowHandle(), Qt::Key_F4);
            // An active popup widget shows the list really opened, and its view must be visible.
            QTRY_VERIFY(QApplication::activePopupWidget());
            QVERIFY(box->view()->isVisible());
        };
        // The list's own window, which holds the keyboard while it is open,
        // or the main window, which keeps the desktop's focus.
        for (const bool toList : {true, false}) {
            openList();
            // A failed QTRY_VERIFY inside the lambda returns only from the lambda, so the test
            // stops here rather than pressing Esc on a list that never opened.
            if (QTest::currentTestFailed())
                return;
            // On the first pass Esc goes to the popup's own window; on the second, to the main
            // window.
            QTest::keyClick(toList ? QApplication::activePopupWidget()->windowHandle() : w->windowHandle(),
                            Qt::Key_Escape);
            QTRY_VERIFY(!QApplication::activePopupWidget());
            QVERIFY(!box->view()->isVisible());
            // A button pressed by its key clicks a moment later.
            QTest::qWait(300);
            QCOMPARE(cancelled.count(), 0);
            QCOMPARE(controlsOf(w).inscriptionBox().currentText(), QStringLiteral("御祝"));
            QCOMPARE(controlsOf(w).nameBox().text(), QStringLiteral("山田"));
        }

        // With no list open, this Esc reaches the cancel button: one click, and the job is
        // cleared.
        QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
        QTRY_COMPARE(cancelled.count(), 1);
        QCOMPARE(controlsOf(w).nameBox().text(), QString());
        QCOMPARE(controlsOf(w).inscriptionBox().currentText(), QString());
    }

    // The start banner's lines stay whole at the desktop font sizes: a
    // system or printer name wider than the picture wraps, and lines that
    // would run below it are printed smaller. Ink at the picture's edges
    // would be text cut off there.
    void theStartBannerIsNeverCutOff()
    {
        // The scope guard restores the application font on every way out of the test, including an
        // early return from a failed QVERIFY.
        const QFont before = QApplication::font();
        const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
        const struct
        {
            const char *system;
            const char *printer;
        } banners[] = {
            {"Debian GNU/Linux 12 (bookworm)", "Recorder"},
            {"Debian GNU/Linux 12 (bookworm)", "Office_Colour_Laser_Printer_On_The_Second_Floor"},
        };
        QStringList cut;
        // Four font sizes times two banners gives eight windows, each from its own rig and opened
        // under that font.
        for (const double points : {9.0, 10.0, 11.0, 16.0}) {
            QFont font = before;
            font.setPointSizeF(points);
            QApplication::setFont(font);
            for (const auto &banner : banners) {
                MainWindowRig rig;
                rig.os.prettyName = QString::fromUtf8(banner.system);
                rig.printers.names = {QString::fromUtf8(banner.printer)};
                MainWindow *w = rig.open();
                auto *picture = w->findChild<PictureBox *>("Picture1");
                // The banner prints the system name after a single leading space.
                QVERIFY(picture->printedLines().contains(u' ' + rig.os.prettyName));
                const QString situation = QStringLiteral("%1 pt, %2").arg(points).arg(banner.printer);
                const QRect text = picture->printedTextBounds();
                // The picture's rect is shrunk by one pixel on every side, so the text must stay
                // clear of the border. Empty bounds count as cut too.
                if (text.isEmpty() || !picture->rect().adjusted(1, 1, -1, -1).contains(text))
                    cut << QStringLiteral("%1: text at (%2, %3, %4 x %5) in %6 x %7")
                               .arg(situation)
                               .arg(text.x())
                               .arg(text.y())
                               .arg(text.width())
                               .arg(text.height())
                               .arg(picture->width())
                               .arg(picture->height());
                // The grab is in device pixels, which is why the edge band below scales with the
                // device pixel ratio.
                const QImage shown = picture->grab().toImage();
                // The edge band is twice the device pixel ratio rounded up, at least 2. For
                // example, a ratio of 1.5 rounds to 2, giving a 4-pixel band.
                const int edge = std::max(2, int(std::ceil(shown.devicePixelRatio())) * 2);
                for (int y = 0; y < shown.height(); ++y) {
                    for (int x = 0; x < shown.width(); ++x) {
                        // Only the right and bottom bands are checked.
                        const bool atEdge = x >= shown.width() - edge || y >= shown.height() - edge;
                        // The text's ink is a dark grey; the cord across the top is red.
                        const QColor pixel = shown.pixelColor(x, y);
                        // Dark, low-saturation pixels count as the grey ink, while the red cord's
                        // high saturation keeps it out.
                        if (atEdge && pixel.value() < 100 && pixel.hsvSaturation() < 80) {
                            cut << QStringLiteral("%1: ink at the edge (%2, %3)")
                                       .arg(situation)
                                       .arg(x)
                                       .arg(y);
                            // Moving both indices to their ends leaves both loops after the first
                            // hit, so each window reports at most one inked edge.
                            x = shown.width();
                            y = shown.height();
                        }
                    }
                }
            }
        }
        // Every failure from all sizes and banners is reported together, one per line.
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    // Under a dark palette every fixed colour comes with its text colour:
    // the start banner on its cream paper and the disabled name box.
    void darkPaletteKeepsTextReadable()
    {
        // The dark palette stays in place for the whole test.
        DarkPalette dark;
        MainWindowRig rig;
        rig.copyFixtureDataFile();
        MainWindow *w = rig.open();
        auto *banner = w->findChild<PictureBox *>("Picture1");
        QVERIFY(!banner->printedLines().isEmpty());
        const QImage shown = banner->grab().toImage();
        int ink = 0;
        // Rows from a tenth of the height down are scanned. A pixel counts as ink when its
        // contrast ratio against the built-in paper colour is at least 3.
        for (int y = shown.height() / 10; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QColor pixel = shown.pixelColor(x, y);
                ink += contrastRatio(pixel, PictureBox::BuiltInPaper) >= 3 ? 1 : 0;
            }
        }
        // More than 100 such pixels must appear; on failure the count is printed.
        QVERIFY2(ink > 100, qPrintable(QString::number(ink)));

        // A size must be chosen first, or the style choice would be refused; then this style
        // disables the name box.
        controlsOf(w).sizeBox().setCurrentIndex(0);
        pick(&controlsOf(w).nameStyleBox(), MainWindow::NameStyleTexts[1]);
        QVERIFY(!controlsOf(w).nameBox().isEnabled());
        const QPalette box = controlsOf(w).nameBox().palette();
        // The disabled box's base and text colours must differ by a contrast ratio of at least 3.
        QVERIFY(contrastRatio(box.color(QPalette::Disabled, QPalette::Base), box.color(QPalette::Disabled, QPalette::Text))
                >= 3);
    }

    // With the desktop font at 9 to 11 points nothing on the main window is
    // cut or out of reach: the window lies on the screen, every button and
    // label is as wide as its text asks, every control lies inside each
    // frame around it up to the window's area, and the area is on the window
    // or scrolls to each of its edges. At scale 1 the window as it opens (the
    // side panel and the summary list come into view as it is enlarged) and
    // enlarged to a 1280 x 800 screen; at scale 2 (a run of its own on such a
    // screen, 640 x 400 logical pixels) as it opens, the panel and list too.
    void nothingIsClippedAtTheDesktopFontSizes()
    {
        const QFont before = QApplication::font();
        const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
        QStringList clipped;
        // `panelAndList` says whether the side panel and summary list are expected in view, and
        // `onScreen` whether the window's frame must fit the screen's available area.
        const auto check = [&](MainWindow *w, const QString &situation, bool panelAndList, bool onScreen) {
            if (onScreen && !w->screen()->availableGeometry().contains(w->frameGeometry()))
                clipped << situation + QStringLiteral(": window larger than the screen");
            auto *area = w->findChild<QWidget *>("mainArea");
            if (!areaReachable(w, area))
                clipped << situation + QStringLiteral(": area out of reach");
            for (QWidget *control : w->findChildren<QWidget *>()) {
                // Unnamed widgets, Qt's internal "qt_" children and widgets hidden from the window
                // are skipped.
                if (control->objectName().isEmpty() || control->objectName().startsWith(u"qt_")
                    || !control->isVisibleTo(w))
                    continue;
                if (!panelAndList
                    && (control == &controlsOf(w).summaryList() || control == &controlsOf(w).sidePanel()
                        || controlsOf(w).sidePanel().isAncestorOf(control)))
                    continue;
                // Buttons and labels, but not tool buttons, count as captions. Each caption must
                // be at least as wide as its size hint.
                const bool caption = (qobject_cast<QAbstractButton *>(control) || qobject_cast<QLabel *>(control))
                                     && !qobject_cast<QToolButton *>(control);
                const bool wideEnough = !caption || control->width() >= control->sizeHint().width();
                // Frames are checked up to the area for controls inside it, since the area may
                // scroll, and up to the window otherwise.
                if (!insideEveryFrame(control, area->isAncestorOf(control) ? area : w) || !wideEnough)
                    clipped << QStringLiteral("%1: %2 %3 (%4 of %5)")
                                   .arg(situation, control->objectName(), control->property("text").toString())
                                   .arg(control->width())
                                   .arg(control->sizeHint().width());
            }
        };
        for (const double points : {9.0, 10.0, 11.0}) {
            QFont font = before;
            font.setPointSizeF(points);
            QApplication::setFont(font);
            MainWindowRig rig;
            rig.copyFixtureDataFile();
            MainWindow *w = rig.open();
            // A device pixel ratio above 1 marks the scaled run. There the panel and list are
            // checked as opened, and the window is not enlarged.
            const bool scaled = w->devicePixelRatioF() > 1;
            check(w, QStringLiteral("%1 pt as opened").arg(points), /*panelAndList=*/scaled, /*onScreen=*/true);
            if (!scaled) {
                // The frame margins are subtracted so that the window's outer frame, not its
                // client area, is 1280 x 800. The screen itself may be smaller, so onScreen is
                // false.
                w->setGeometry(QRect(QPoint(), QSize(1280, 800) - (w->frameGeometry().size() - w->size())));
                check(w, QStringLiteral("%1 pt at 1280 x 800").arg(points), /*panelAndList=*/true, /*onScreen=*/false);
            }
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u' ')));
    }

    void enterMovesToTheNextControl()
    {
        MainWindowRig rig;
        MainWindow *w = rig.open();
        controlsOf(w).sizeBox().setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QWidget *focus = QApplication::focusWidget();
        // An editable combo box hands focus to its own line edit, so a child of the inscription
        // box counts as well.
        QVERIFY(focus == &controlsOf(w).inscriptionBox()
                || controlsOf(w).inscriptionBox().isAncestorOf(focus));
    }

    void resizingShowsAndScrollsTheSidePanel()
    {
        MainWindowRig rig;
        MainWindow *w = rig.open();
        // 1000 x 600 pixels are 15000 x 9000 twips.
        w->resize(1000, 600);
        // 5000 twips / 15 = 333.3, kept as 333.
        QCOMPARE(controlsOf(w).sidePanel().width(), 333); // 5000 twips
        QCOMPARE(controlsOf(w).sidePanelScrollBar().width(), 333);
        QCOMPARE(controlsOf(w).sidePanelScrollBar().maximum(), 88); // 88.1 mm
        QCOMPARE(controlsOf(w).sidePanelScrollBar().pageStep(), 8);
        // 6 mm is 340 twips, and (15000 - 340) / 15 = 977.3, giving 977.
        QCOMPARE(controlsOf(w).summaryList().width(), 977); // 15000 - 6 mm
        // 9000 - 7755 = 1245 twips, and 1245 / 15 = 83.
        QCOMPARE(controlsOf(w).summaryList().height(), 83); // 9000 - 7755 twips
        QCOMPARE(controlsOf(w).sidePanelFrames().x(), 24);  // design place, 360 twips
        controlsOf(w).sidePanelScrollBar().setValue(10);
        // A value of 10 moves the frames 567 twips, 10 mm. From 200 twips, (200 - 567) / 15 =
        // -24.5, giving -24.
        QCOMPARE(controlsOf(w).sidePanelFrames().x(), -24); // 200 - 567 twips
        controlsOf(w).sidePanelScrollBar().setValue(0);
        // Scrolling back leaves the frames at 200 twips (13 px), not at their design place of 360
        // twips.
        QCOMPARE(controlsOf(w).sidePanelFrames().x(), 13);

        // Narrower than 9420 twips snaps back; too small for the panel, it keeps its width.
        w->resize(300, 300);
        // 9420 twips / 15 = 628, the narrowest the window can be.
        QCOMPARE(w->width(), 628);
        QCOMPARE(controlsOf(w).sidePanel().width(), 333);
        QCOMPARE(controlsOf(w).summaryList().height(), 83);
    }
};

// QTEST_MAIN creates the application and runs every test slot. The moc file included below
// supplies the Q_OBJECT code for this class.
QTEST_MAIN(MainWindowEntryTest)
#include "MainWindowEntryTest.moc"
