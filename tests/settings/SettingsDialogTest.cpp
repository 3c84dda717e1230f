// The settings dialog driven through its controls, over a recording main
// window.

#include "SettingsDialogRig.h"

#include "settings/dialog/FolderBrowser.h"
#include "settings/dialog/NewFolder.h"
#include "settings/dialog/OpenSettingsDialog.h"
#include "settings/registration/SizeRegistration.h"
#include "tests/settings/drivers/InscriptionRegistrationDriver.h"
#include "tests/settings/drivers/SettingsDialogDriver.h"
#include "tests/settings/drivers/SizeRegistrationDriver.h"

#include "core/CommonTexts.h"
#include "platform/richtext/RichEdit.h"
#include "platform/ui/UpDown.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using platform::InputBoxRequest;
using platform::MessageBoxRequest;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::RichEdit;
using platform::UpDown;
using core::CommonTexts;
using core::RegisteredSize;
using core::RegisteredSizeTable;
using core::SizeClassControl;

using namespace settings;
using testsupport::EnvironmentTabDriver;
using testsupport::InscriptionRegistrationDriver;
using testsupport::PrintPositionTabDriver;
using testsupport::SettingsDialogDriver;
using testsupport::SizeListTabDriver;
using testsupport::SizeRegistrationDriver;

namespace {

// The kind name the 短冊小 template fills in, trailing full-width blanks included.
const QString SmallStrip = QStringLiteral("短冊小　　　　");

QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Tab 0's size list, used to check that a change made on another tab reaches it.
QComboBox *sizeListOfTab0(SettingsDialog *dialog)
{
    return SettingsDialogDriver(*dialog).printPositionTab().sizeBox();
}

// Every refusal in these tests is a critical box with the common input-check title and only an OK
// button.
MessageBoxRequest refusal(const QString &text)
{
    return {MsgIcon::Critical, CommonTexts::InputCheckTitle, text, MsgButtons::Ok};
}

} // namespace

class SettingsDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void frameHasSixTabsEachWithItsButtons()
    {
        SettingsDialogRig rig;
        SettingsDialog *d = rig.dialog();
        const SettingsDialogDriver frame(*d);
        QCOMPARE(d->windowTitle(), QStringLiteral("詳細設定"));
        const QStringList captions{"　印字位置の調整　", "短冊サイズの登録　", "表書きの登録　",
                                   "社名の登録　　",     "動作環境　　",       "短冊サイズ登録状況"};
        QCOMPARE(frame.tabs()->count(), 6);
        for (int tab = 0; tab < 6; ++tab) {
            QCOMPARE(frame.tabs()->tabText(tab), captions.at(tab));
            // elementOnTab gives the index that the tab's button object names carry, as in
            // Command1(n).
            const int element = SettingsDialog::elementOnTab(tab);
            QWidget *page = &frame.tabPage(tab);
            for (const char *name : {"Command1", "Command6", "Command9"}) {
                auto *button
                    = page->findChild<QPushButton *>(QStringLiteral("%1(%2)").arg(name).arg(element));
                QVERIFY2(button, name);
                // Neither default nor auto-default, so a QDialog's Enter handling presses none of
                // these buttons.
                QVERIFY(!button->autoDefault() && !button->isDefault());
            }
        }
        // The cancel button of element 4 sits on tab page 3, so element indexes and tab indexes
        // differ.
        QCOMPARE(frame.cancelButton(4)->parentWidget(), &frame.tabPage(3));

        // Esc on any tab closes it like ｷｬﾝｾﾙ, and OK closes as well.
        d->show();
        d->selectTab(0);
        QVERIFY(QTest::qWaitForWindowActive(d));
        QTest::keyClick(d, Qt::Key_Escape);
        // QTRY_VERIFY waits until the registry no longer holds a loaded dialog instead of checking
        // at once.
        QTRY_VERIFY(!rig.loadedDialog());
        // dialog() makes a fresh dialog through the rig's factory; its element 2 OK button closes
        // it as well.
        d = rig.dialog();
        SettingsDialogDriver(*d).okButton(2)->click();
        QTRY_VERIFY(!rig.loadedDialog());
    }

    // An open drop-down list takes Esc and closes; the dialog stays until
    // the next Esc.
    void escapeClosesAnOpenListFirst()
    {
        SettingsDialogRig rig;
        // Two sizes give the size list on tab 0 entries to open.
        rig.addSizes({QStringLiteral("小"), QStringLiteral("大")});
        SettingsDialog *d = rig.dialog();
        d->show();
        QVERIFY(QTest::qWaitForWindowActive(d));
        const SettingsDialogDriver frame(*d);
        const struct
        {
            int tab;
            QComboBox *list;
        } lists[] = {
            {0, frame.printPositionTab().sizeBox()},
            {0, frame.printPositionTab().styleBox()},
            {2,
             InscriptionRegistrationDriver(*d, InscriptionRegistrationDriver::DialogNames).suggestionBox()},
        };
        for (const auto &open : lists) {
            d->selectTab(open.tab);
            open.list->setFocus();
            open.list->showPopup();
            QTRY_VERIFY(QApplication::activePopupWidget());
            // The open list holds the keyboard: the key comes to its window.
            QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), Qt::Key_Escape);
            QTRY_VERIFY(!QApplication::activePopupWidget());
            QVERIFY2(rig.loadedDialog() == d && d->isVisible(), "Esc closed the dialog");
        }
        QTest::keyClick(d->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!rig.loadedDialog());
    }

    void registeringTheKindNameAsks_data()
    {
        QTest::addColumn<MsgAnswer>("answer");
        QTest::newRow("yes registers") << MsgAnswer::Yes;
        QTest::newRow("no asks for a name") << MsgAnswer::No;
        QTest::newRow("cancel starts over") << MsgAnswer::Cancel;
    }

    // The main window already lists 前, shown and selected, so the Yes case can check that
    // registration appends without disturbing them.
    void registeringTheKindNameAsks()
    {
        QFETCH(MsgAnswer, answer);
        SettingsDialogRig rig;
        rig.mainWindow.sizeItems = {QStringLiteral("前")};
        rig.mainWindow.sizeBoxText = QStringLiteral("前");
        rig.mainWindow.sizeBoxSelection = 0;
        const SizeRegistrationDriver tab(*rig.dialog(), SizeRegistrationDriver::DialogNames);
        // Picking the template fills the kind box and the kind's millimetres.
        tab.pickTemplate(QStringLiteral("短冊小"));
        QCOMPARE(tab.pickedKindBox()->text(), SmallStrip);
        QCOMPARE(tab.widthBox()->text(), QStringLiteral("46")); // the kind's width, not the 45 listed
        QCOMPARE(tab.heightBox()->text(), QStringLiteral("192"));

        rig.messages.script({answer});
        // The name box is left empty, so registration asks whether to use the kind name, and the
        // scripted answer decides what follows.
        tab.registerButton()->click();
        QCOMPARE(rig.messages.asked().size(), 1);
        const MessageBoxRequest &question = rig.messages.asked().first();
        QCOMPARE(question.title, QStringLiteral("短冊サイズ名登録"));
        QCOMPARE(question.buttons, MsgButtons::YesNoCancel);
        QCOMPARE(question.text,
                 QStringLiteral("短冊サイズのユーザー登録名は、") + SmallStrip
                     + QStringLiteral("です。確認してください。\r\n「いいえ」を選択した場合は、短冊サイズ名を"
                                      "入力してください。"));

        // Yes registers under the kind name in each style and updates every list showing sizes:
        // tab 1's deletion box, tab 0's size list, tab 5's grid and the main window.
        if (answer == MsgAnswer::Yes) {
            QCOMPARE(rig.state.sizes.count(), 1);
            const RegisteredSize &size = rig.state.sizes.at(0);
            QCOMPARE(size.style(2).sizeName, SmallStrip);
            QCOMPARE(size.style(1).kindName, SmallStrip);
            QCOMPARE(size.widthMm, 46);
            QCOMPARE(size.heightMm, 192);
            QCOMPARE(itemsOf(tab.deletionBox()), QStringList{SmallStrip});
            QCOMPARE(itemsOf(sizeListOfTab0(rig.dialog())), QStringList{SmallStrip});
            QCOMPARE(SettingsDialogDriver(*rig.dialog()).sizeListTab().sizeGrid()->rowCount(), 1);
            // The main window's list grows; its text and selection stay.
            QCOMPARE(rig.mainWindow.sizeItems, (QStringList{QStringLiteral("前"), SmallStrip}));
            QCOMPARE(rig.mainWindow.sizeBoxText, QStringLiteral("前"));
            QCOMPARE(rig.mainWindow.sizeBoxSelection, 0);
            // The tab is cleared for the next entry and shows its done label.
            QVERIFY(tab.doneLabel()->isVisibleTo(tab.panel()));
            QVERIFY(tab.nameBox()->text().isEmpty() && tab.widthBox()->text().isEmpty());
            QVERIFY(tab.templateBox()->currentText().isEmpty());
        } else {
            // No and Cancel register nothing. No keeps the template and millimetres and clears the
            // name so one can be typed; Cancel clears the template and width as well.
            QCOMPARE(rig.state.sizes.count(), 0);
            QVERIFY(tab.nameBox()->text().isEmpty());
            QCOMPARE(tab.templateBox()->currentText().isEmpty(), answer == MsgAnswer::Cancel);
            QCOMPARE(tab.widthBox()->text().isEmpty(), answer == MsgAnswer::Cancel);
            QCOMPARE(rig.mainWindow.sizeItems, QStringList{QStringLiteral("前")});
        }
    }

    void registrationRefusals()
    {
        SettingsDialogRig rig;
        rig.addSizes({QStringLiteral("大")});
        const SizeRegistrationDriver tab(*rig.dialog(), SizeRegistrationDriver::DialogNames);

        // With no template picked, registration is refused before any other check.
        tab.registerButton()->click();
        QCOMPARE(rig.messages.asked().last(), refusal(QStringLiteral("ひな形を選択して下さい。")));

        // Each case picks the template again and types a name and width that one check refuses: a
        // name already registered, a negative width, and a name with no CP932 form whose message
        // is not pinned.
        const struct
        {
            const char *name, *width;
            QString message;
        } cases[] = {
            {"大", "46", registration::DuplicateSizeName},
            {"新", "-5", registration::SizeNotAccepted},
            {"新\u2665", "46", QString()},
        };
        for (const auto &c : cases) {
            tab.pickTemplate(QStringLiteral("短冊小"));
            tab.nameBox()->setText(QString::fromUtf8(c.name));
            tab.widthBox()->setText(QString::fromUtf8(c.width));
            // Clearing before each click leaves only that click's box in asked().
            rig.messages.clear();
            tab.registerButton()->click();
            QCOMPARE(rig.messages.asked().size(), 1);
            QCOMPARE(rig.messages.asked().first().icon, MsgIcon::Critical);
            if (!c.message.isEmpty())
                QCOMPARE(rig.messages.asked().first().text, c.message);
            // Every refusal leaves the table holding its single size.
            QCOMPARE(rig.state.sizes.count(), 1);
        }

        // A full table says so and changes nothing.
        QStringList more;
        // Adds Capacity minus one more sizes, which with 大 fills the table.
        for (int i = 1; i < RegisteredSizeTable::Capacity; ++i)
            more << QString::number(i);
        rig.addSizes(more);
        const QStringList mainBefore = rig.mainWindow.sizeItems;
        const QStringList deletionBefore = itemsOf(tab.deletionBox());
        tab.pickTemplate(QStringLiteral("短冊小"));
        tab.nameBox()->setText(QStringLiteral("溢れ"));
        rig.messages.clear();
        tab.registerButton()->click();
        // The full table gives exactly one refusal naming the limit, and neither the main window's
        // list nor the deletion box changes.
        QCOMPARE(rig.messages.asked(), QList{refusal(QStringLiteral("短冊サイズは101件まで登録できます。"))});
        QCOMPARE(rig.state.sizes.count(), RegisteredSizeTable::Capacity);
        QCOMPARE(rig.mainWindow.sizeItems, mainBefore);
        QCOMPARE(itemsOf(tab.deletionBox()), deletionBefore);
    }

    void sizeChecksWarnAtTheirLimits()
    {
        SettingsDialogRig rig;
        const SizeRegistrationDriver tab(*rig.dialog(), SizeRegistrationDriver::DialogNames);
        tab.pickTemplate(QStringLiteral("短冊小")); // 192 mm high
        // Each step sets the box, presses the spinner once and checks the new text and the
        // warning. For the width, 31 to 30 shows no warning, 30 to 29 shows it and 29 to 30 hides
        // it; for the height of the 192 mm template, 190 to 189 shows none, 189 to 188 shows it
        // and 188 to 189 hides it.
        const struct
        {
            QLineEdit *box;
            UpDown *spinner;
            QLabel *warning;
            int start;
            bool down;
            bool warned;
        } steps[] = {
            {tab.widthBox(), tab.widthSpinner(), tab.widthWarning(), 31, true, false}, // 30
            {tab.widthBox(), tab.widthSpinner(), tab.widthWarning(), 30, true, true},  // 29
            {tab.widthBox(), tab.widthSpinner(), tab.widthWarning(), 29, false, false},
            {tab.heightBox(), tab.heightSpinner(), tab.heightWarning(), 190, true, false}, // 189
            {tab.heightBox(), tab.heightSpinner(), tab.heightWarning(), 189, true, true},  // 188
            {tab.heightBox(), tab.heightSpinner(), tab.heightWarning(), 188, false, false},
        };
        for (const auto &step : steps) {
            step.box->setText(QString::number(step.start));
            step.down ? step.spinner->stepDown() : step.spinner->stepUp();
            QCOMPARE(step.box->text(), QString::number(step.start + (step.down ? -1 : 1)));
            // isVisibleTo the panel checks the label's own visibility even though the dialog is
            // never shown.
            QCOMPARE(step.warning->isVisibleTo(tab.panel()), step.warned);
        }
    }

    void deletingOnTab1AsksNothing()
    {
        SettingsDialogRig rig;
        // Two sizes share the name 大, and the main window shows 小 at index 1.
        rig.addSizes({QStringLiteral("大"), QStringLiteral("小"), QStringLiteral("大")});
        rig.mainWindow.sizeBoxText = QStringLiteral("小");
        rig.mainWindow.sizeBoxSelection = 1;
        SettingsDialog *d = rig.dialog();
        const SizeRegistrationDriver tab(*d, SizeRegistrationDriver::DialogNames);
        tab.deletionBox()->setEditText(QStringLiteral("大"));
        // Tab 1 deletes at once, with no confirmation, and removes the first 大.
        tab.deleteButton()->click();
        QVERIFY(rig.messages.asked().isEmpty());
        QCOMPARE(registration::registeredSizeNames(rig.state.sizes), (QStringList{"小", "大"}));
        // Tab 0's list is filled again with the all-sizes entry in front.
        QCOMPARE(itemsOf(sizeListOfTab0(d)), (QStringList{"全ての短冊サイズ", "小", "大"}));
        QCOMPARE(itemsOf(tab.deletionBox()), (QStringList{"小", "大"}));
        // The deletion box's edit text becomes the done notice.
        QCOMPARE(tab.deletionBox()->currentText(), QStringLiteral("　削除しました。"));
        QCOMPARE(rig.mainWindow.sizeItems, (QStringList{"小", "大"}));
        QVERIFY(rig.mainWindow.sizeBoxText.isEmpty());
        // The main window's selection and text are cleared even though 小 is still registered.
        QCOMPARE(rig.mainWindow.sizeBoxSelection, -1);
        QCOMPARE(SettingsDialogDriver(*d).sizeListTab().sizeGrid()->rowCount(), 2);

        // The box now holds the done notice, which names no size, so the second click is refused
        // as not found.
        tab.deleteButton()->click();
        QCOMPARE(rig.messages.asked(),
                 QList{refusal(QStringLiteral("データが見つかりません。確認して下さい。"))});
    }

    void changingOnTab5_data()
    {
        // Each row gives the new name, the answer to the confirmation and whether the size at
        // index 1 changes; 大 belongs to index 0 and is refused before any question.
        QTest::addColumn<QString>("name");
        QTest::addColumn<MsgAnswer>("answer");
        QTest::addColumn<bool>("changed");
        QTest::newRow("yes") << QStringLiteral("中") << MsgAnswer::Yes << true;
        QTest::newRow("no") << QStringLiteral("中") << MsgAnswer::No << false;
        QTest::newRow("own name kept") << QStringLiteral("小") << MsgAnswer::Yes << true;
        QTest::newRow("another size's name") << QStringLiteral("大") << MsgAnswer::Yes << false;
    }

    // A changed name is compared as the data file will give it back: "波〜"
    // would come back as the other size's "波～".
    void changingOnTab5ComparesTheStoredForm()
    {
        SettingsDialogRig rig;
        // The first size is stored with the full-width tilde; the name typed for the second ends
        // in the wave dash.
        rig.addSizes({QStringLiteral("波\uFF5E"), QStringLiteral("小")});
        SettingsDialog *d = rig.dialog();
        auto &grid = testsupport::findControl<QTableWidget>(*d, "MSFlexGrid1");
        // setCurrentCell does not emit cellClicked, so the click the tab listens for is emitted by
        // hand to load row 1 into the boxes.
        grid.setCurrentCell(1, 0);
        emit grid.cellClicked(1, 0);
        auto &name = testsupport::findControl<QLineEdit>(*d, "Text3");
        name.setText(QStringLiteral("波\u301C"));
        testsupport::findControl<QPushButton>(*d, "Command16").click();
        QCOMPARE(rig.messages.asked().first().text, registration::DuplicateSizeName);
        QCOMPARE(registration::registeredSizeNames(rig.state.sizes), (QStringList{"波\uFF5E", "小"}));
        // After the refusal the name box shows the stored form of what was typed.
        QCOMPARE(name.text(), QStringLiteral("波\uFF5E"));
    }

    void changingOnTab5()
    {
        QFETCH(QString, name);
        QFETCH(MsgAnswer, answer);
        QFETCH(bool, changed);
        SettingsDialogRig rig;
        rig.addSizes({QStringLiteral("大"), QStringLiteral("小")});
        rig.mainWindow.sizeBoxText = QStringLiteral("大");
        rig.mainWindow.sizeBoxSelection = 0;
        const SizeListTabDriver tab = SettingsDialogDriver(*rig.dialog()).sizeListTab();
        // Row 1, holding 小, is loaded into the tab's boxes.
        tab.clickRow(1);
        QCOMPARE(tab.nameBox()->text(), QStringLiteral("小"));
        QCOMPARE(tab.widthBox()->text(), QStringLiteral("46"));
        tab.nameBox()->setText(name);
        tab.widthBox()->setText(QStringLiteral("abc")); // no number: the width stays
        tab.heightBox()->setText(QStringLiteral("200"));
        // A duplicate name is refused before the confirmation, so no answer is scripted for it.
        const bool duplicate = name == QStringLiteral("大");
        if (!duplicate)
            rig.messages.script({answer});
        tab.changeButton()->click();

        // The width stays 46 in every row because abc is no number; the height becomes 200 only
        // when the change goes through.
        const RegisteredSize &size = rig.state.sizes.at(1);
        QCOMPARE(size.style(0).sizeName, changed ? name : QStringLiteral("小"));
        QCOMPARE(size.widthMm, 46);
        QCOMPARE(size.heightMm, changed ? 200 : 192);
        if (duplicate) {
            QCOMPARE(rig.messages.asked(), QList{refusal(registration::DuplicateSizeName)});
            return;
        }
        QCOMPARE(rig.messages.asked().first().text, QStringLiteral("登録内容を変更します。よろしいですか？"));
        // After Yes the main window's list shows the new name at index 1 with its selection
        // cleared, and tab 0's list, the grid cell and the emptied name box follow.
        if (answer == MsgAnswer::Yes) {
            QCOMPARE(rig.mainWindow.sizeItems, (QStringList{QStringLiteral("大"), name}));
            QCOMPARE(rig.mainWindow.sizeBoxSelection, -1);
            QCOMPARE(itemsOf(sizeListOfTab0(rig.dialog())), (QStringList{QStringLiteral("大"), name}));
            QCOMPARE(tab.sizeGrid()->item(1, 0)->text(), name);
            QVERIFY(tab.nameBox()->text().isEmpty());
        }
    }

    void deletingOnTab5FindsTheSizeByTheNameBox()
    {
        SettingsDialogRig rig;
        rig.addSizes({QStringLiteral("大"), QStringLiteral("小")});
        const SizeListTabDriver tab = SettingsDialogDriver(*rig.dialog()).sizeListTab();
        // The grid's current row is 大 but the name box says 小, and deletion goes by the name box.
        tab.sizeGrid()->setCurrentCell(0, 0);
        tab.nameBox()->setText(QStringLiteral("小"));
        // The first confirmation is answered No and leaves both sizes; the second, Yes, deletes 小.
        rig.messages.script({MsgAnswer::No, MsgAnswer::Yes});
        tab.deleteButton()->click();
        QCOMPARE(rig.state.sizes.count(), 2);
        tab.deleteButton()->click();
        QCOMPARE(rig.messages.asked().last().text,
                 QStringLiteral("短冊サイズ：小を削除します。よろしいですか？"));
        QCOMPARE(registration::registeredSizeNames(rig.state.sizes), QStringList{QStringLiteral("大")});
        QCOMPARE(rig.mainWindow.sizeItems, QStringList{QStringLiteral("大")});
        QCOMPARE(itemsOf(sizeListOfTab0(rig.dialog())), QStringList{QStringLiteral("大")});

        // The name box no longer holds a size name after the deletion, so another click is refused
        // for want of one.
        rig.messages.clear();
        tab.deleteButton()->click();
        QCOMPARE(rig.messages.asked(), QList{refusal(QStringLiteral("短冊サイズ名を入力してください。"))});
    }

    void inscriptionsAsTheMainWindowSeesThem()
    {
        SettingsDialogRig rig;
        // The state and the main window both start with 寿, and the main window shows 御中元 as its
        // text.
        rig.state.inscriptions.append(QStringLiteral("寿"));
        rig.mainWindow.inscriptionItems << QStringLiteral("寿");
        rig.mainWindow.inscriptionBoxText = QStringLiteral("御中元");
        const InscriptionRegistrationDriver tab(*rig.dialog(), InscriptionRegistrationDriver::DialogNames);
        // All 95 raw suggestions are offered, the repeated one included.
        QCOMPARE(tab.suggestionBox()->count(), 95);
        QCOMPARE(itemsOf(tab.deletionBox()), QStringList{QStringLiteral("寿")});

        const int pick = tab.suggestionBox()->findText(QStringLiteral("御祝"));
        tab.suggestionBox()->setCurrentIndex(pick);
        // setCurrentIndex does not emit activated, so the pick that fills the registration box is
        // emitted by hand.
        emit tab.suggestionBox()->activated(pick);
        // Full-width blanks around the picked text show that registration trims it.
        tab.registrationBox()->setText(QStringLiteral("　") + tab.registrationBox()->text()
                                       + QStringLiteral("　"));
        tab.registerButton()->click();
        QCOMPARE(tab.registrationBox()->text(), QStringLiteral("御祝"));
        QCOMPARE(tab.doneLabel()->text(), QStringLiteral("御祝　登録完了"));
        QVERIFY(tab.doneLabel()->isVisibleTo(tab.panel()));
        QCOMPARE(rig.mainWindow.inscriptionItems, (QStringList{"無　地", "寿", "御祝"}));
        QCOMPARE(rig.mainWindow.inscriptionBoxText, QStringLiteral("御中元"));
        QCOMPARE(itemsOf(tab.deletionBox()), (QStringList{"寿", "御祝"}));

        // The box still holds 御祝, so a second click meets the duplicate check.
        tab.registerButton()->click();
        QCOMPARE(rig.messages.asked().last().text,
                 QStringLiteral("この表書きは既に登録されています。確認して下さい。"));

        rig.mainWindow.log.clear();
        tab.deletionBox()->setEditText(QStringLiteral("寿"));
        tab.deleteButton()->click();
        // Deleting 寿 refreshes the main window's list, clears its shown text and asks for exactly
        // one heading preview.
        QCOMPARE(rig.mainWindow.inscriptionItems, (QStringList{"無　地", "御祝"}));
        QVERIFY(rig.mainWindow.inscriptionBoxText.isEmpty());
        QCOMPARE(rig.mainWindow.log.count(QStringLiteral("headingPreview")), 1);
        QCOMPARE(itemsOf(tab.deletionBox()), QStringList{QStringLiteral("御祝")});
        QCOMPARE(tab.deletionBox()->currentText(), QStringLiteral("　　　削除しました。"));

        // The deletion box now holds its done notice, which matches no inscription.
        tab.deleteButton()->click();
        QCOMPARE(rig.messages.asked().last().text,
                 QStringLiteral("データが見つかりません。確認して下さい。"));
    }

    // Tab 0 gets its lists at load; a registration into every size and
    // style leaves the focus on its OK.
    void printPositionTabInTheFrame()
    {
        SettingsDialogRig rig;
        rig.addSizes({QStringLiteral("小"), QStringLiteral("大")});
        SettingsDialog *d = rig.dialog();
        d->show();
        QVERIFY(QTest::qWaitForWindowActive(d));
        const SettingsDialogDriver frame(*d);
        const PrintPositionTabDriver tab = frame.printPositionTab();
        QCOMPARE(itemsOf(tab.sizeBox()), (QStringList{"小", "大"}));
        QCOMPARE(tab.styleBox()->count(), 4);
        // The all-sizes and all-styles texts make one registration write the shift into every size
        // and style; size 1, style 2 is checked as one of them.
        tab.sizeBox()->setEditText(QStringLiteral("全ての短冊サイズ"));
        tab.styleBox()->setEditText(QStringLiteral("全ての名書きスタイル"));
        tab.sidewaysBox()->setText(QStringLiteral("2"));
        rig.messages.clear();
        // One Yes answers the registration's confirmation.
        rig.messages.script({MsgAnswer::Yes});
        tab.registerButton()->click();
        QCOMPARE(rig.state.sizes.at(1).style(2).sidewaysShift, 2);
        QCOMPARE(QApplication::focusWidget(), frame.okButton(0));
        d->close();
    }

    // Every way of closing passes the company-name questions first; the
    // change marks outlive a visit to another window.
    void companyNameQuestionsBeforeEveryClosing()
    {
        SettingsDialogRig rig;
        // The celebration company name is read from a fixture file when the dialog loads.
        rig.state.celebrationCompanyNameFile = QStringLiteral(HF_FIXTURES_DIR "/heading-richedit.nd2");
        SettingsDialog *d = rig.dialog();
        const SettingsDialogDriver frame(*d);
        QVERIFY(frame.companyNameTab().celebrationText().text().contains(QStringLiteral("御 祝")));
        d->show();
        QVERIFY(QTest::qWaitForWindowActive(d));
        RichEdit &condolence = frame.companyNameTab().condolenceText();
        // Only the condolence text is changed, so closing asks about that one alone.
        condolence.setSelText(QStringLiteral("星筆"));
        QWidget elsewhere;
        elsewhere.show();
        QApplication::setActiveWindow(&elsewhere);
        QApplication::setActiveWindow(d);
        QTRY_VERIFY(d->isActiveWindow());

        const MessageBoxRequest question{MsgIcon::Information, QStringLiteral("ファイルに保存"),
                                         QStringLiteral("仏のし印刷用社名をファイルに保存しますか？"),
                                         MsgButtons::YesNoCancel};
        // The four ways of closing: OK, the cancel button of element 4, Esc and close().
        const std::function<void()> closings[] = {
            [&frame] { frame.okButton(0)->click(); },
            [&frame] { frame.cancelButton(4)->click(); },
            [d] { QTest::keyClick(d, Qt::Key_Escape); },
            [d] { d->close(); },
        };
        for (const auto &close : closings) {
            rig.messages.clear();
            rig.messages.script({MsgAnswer::Cancel});
            close();
            // Cancel on the question keeps the same dialog loaded, and the one question asked is
            // the save question.
            QCOMPARE(rig.loadedDialog(), d);
            QCOMPARE(rig.messages.asked(), QList{question});
        }
        rig.messages.clear();
        rig.messages.script({MsgAnswer::No});
        // Answering No lets OK close without saving, so no condolence file name is stored.
        frame.okButton(0)->click();
        QTRY_VERIFY(!rig.loadedDialog());
        QVERIFY(rig.state.condolenceCompanyNameFile.isEmpty());
    }

    void menuCommandsSwitchTabsWithoutReloading()
    {
        SettingsDialogRig rig;
        // openSettingsDialog loads and shows the dialog at tab 4 and leaves no override cursor
        // behind.
        openSettingsDialog(rig.windows, 4);
        SettingsDialog *d = rig.loadedDialog();
        QVERIFY(d && d->isVisible());
        QCOMPARE(SettingsDialogDriver(*d).currentTab(), 4);
        QVERIFY(!QApplication::overrideCursor());
        const SizeRegistrationDriver sizes(*d, SizeRegistrationDriver::DialogNames);
        const InscriptionRegistrationDriver inscriptions(*d, InscriptionRegistrationDriver::DialogNames);
        // Text typed on two tabs shows whether a second opening reloads the dialog.
        sizes.nameBox()->setText(QStringLiteral("入力中"));
        inscriptions.registrationBox()->setText(QStringLiteral("表書き"));

        // The table grows meanwhile; an open dialog is not loaded again.
        rig.addSizes({QStringLiteral("後")});
        openSettingsDialog(rig.windows, 0);
        QCOMPARE(rig.loadedDialog(), d);
        QCOMPARE(SettingsDialogDriver(*d).currentTab(), 0);
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(sizes.nameBox()->text(), QStringLiteral("入力中"));
        QCOMPARE(inscriptions.registrationBox()->text(), QStringLiteral("表書き"));
        // The size added after loading is missing from the deletion box, which was filled at load.
        QCOMPARE(sizes.deletionBox()->count(), 0);
        d->close();
    }

    void theFirstThreeTabsOpenUnderTheHourglass()
    {
        for (int tab = 0; tab < SettingsDialog::TabCount; ++tab) {
            SettingsDialogRig rig;
            bool busy = false;
            // The hook records whether the wait cursor is set while the dialog is being made.
            rig.whileMaking = [&busy] {
                busy = QApplication::overrideCursor()
                    && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            };
            openSettingsDialog(rig.windows, tab);
            // Only tabs 0 to 2 are opened under the wait cursor, and in every case it is gone
            // again afterwards.
            QCOMPARE(busy, tab <= 2);
            QVERIFY(!QApplication::overrideCursor());
            QCOMPARE(SettingsDialogDriver(*rig.loadedDialog()).currentTab(), tab);
        }
    }

    void writeBackReplacesTheMainWindowsClasses()
    {
        SettingsDialogRig rig;
        // The main window starts with its name-bold class set; the dialog's environment tab shows
        // it alongside the two standard classes.
        rig.mainWindow.sizeClasses[SizeClassControl::NameBold] = true;
        SettingsDialog *d = rig.dialog();
        const EnvironmentTabDriver tab = SettingsDialogDriver(*d).environmentTab();
        QVERIFY(tab.sizeClassButton(SizeClassControl::NameStandard)->isChecked()
                && tab.sizeClassButton(SizeClassControl::HeadingStandard)->isChecked());
        QVERIFY(tab.sizeClassButton(SizeClassControl::NameBold)->isChecked()
                && !tab.sizeClassButton(SizeClassControl::HeadingBold)->isChecked());

        tab.sizeClassButton(SizeClassControl::HeadingLarger)->setChecked(true);
        // Meanwhile the main window's name class becomes 特大.
        rig.mainWindow.setSizeClassControl(SizeClassControl::NameExtraLarge, true);
        rig.mainWindow.log.clear();
        // Closing through the cancel button of tab 4's element still writes the classes back.
        SettingsDialogDriver(*d).cancelButton(SettingsDialog::elementOnTab(4))->click();
        QTRY_VERIFY(!rig.loadedDialog());

        QStringList order;
        // Collects the control names from the log's setSizeClassControl entries, in the order they
        // were written.
        for (const QString &entry : rig.mainWindow.log) {
            if (entry.startsWith(QStringLiteral("setSizeClassControl:")))
                order << entry.section(QLatin1Char(':'), 1).section(QLatin1Char('='), 0, 0);
        }
        // All ten controls are written, in this fixed order.
        QCOMPARE(order,
                 (QStringList{"Option1", "Option2", "Option3", "OptionNB", "Option11", "Option22", "Option33",
                              "OptionOB", "CheckOBold", "CheckNBold"}));
        QVERIFY(rig.mainWindow.sizeClasses[SizeClassControl::NameStandard]);
        // NameExtraLarge, set on the main window meanwhile, is false again, while the dialog's
        // NameStandard and HeadingLarger hold.
        QVERIFY(!rig.mainWindow.sizeClasses[SizeClassControl::NameExtraLarge]);
        QVERIFY(rig.mainWindow.sizeClasses[SizeClassControl::HeadingLarger]);
        QVERIFY(rig.mainWindow.log.contains(QStringLiteral("headingPreview")));
        QVERIFY(rig.mainWindow.log.contains(QStringLiteral("namePreview")));

        // With the main window gone nothing is written back.
        d = rig.dialog();
        SettingsDialogDriver(*d)
            .environmentTab()
            .sizeClassButton(SizeClassControl::HeadingExtraLarge)
            ->setChecked(true);
        // With the main window marked as not loaded, closing writes nothing and logs nothing.
        rig.mainWindow.loaded = false;
        rig.mainWindow.log.clear();
        d->close();
        QTRY_VERIFY(!rig.loadedDialog());
        QVERIFY(rig.mainWindow.log.isEmpty());
    }

    void greyInkColour()
    {
        SettingsDialogRig rig;
        rig.state.grayInkColor = 0x00112233;
        const EnvironmentTabDriver tab = SettingsDialogDriver(*rig.dialog()).environmentTab();
        // The first answer is Cancel, which leaves the stored colour as it was; the second picks
        // black.
        rig.dialogs.answers = {std::nullopt, qRgb(0, 0, 0)};
        tab.grayInkButton()->click();
        QCOMPARE(rig.state.grayInkColor, 0x00112233u);
        tab.grayInkButton()->click();
        // qRgb(0, 0, 0) carries an alpha of 0xFF, yet the stored value is 0, so only the colour
        // bits are kept.
        QCOMPARE(rig.state.grayInkColor, 0u); // black is stored as picked
        // Both times the colour dialog starts at qRgb(0, 0, 255), not at the stored colour.
        QCOMPARE(rig.dialogs.starts, (QList<QRgb>{qRgb(0, 0, 255), qRgb(0, 0, 255)}));
        QVERIFY(tab.grayInkSwatch()->styleSheet().contains(QStringLiteral("#000000")));
    }

    void folderFrame()
    {
        // The folder lies inside a temporary folder of the test's own, so that
        // what "../x" would reach is the test's too, whatever the machine's
        // temporary folder holds.
        QTemporaryDir outer;
        QVERIFY(QDir(outer.path()).mkdir(QStringLiteral("folder")));
        const QDir temp(outer.filePath(QStringLiteral("folder")));
        SettingsDialogRig rig;
        // The stored folder does not exist; the box shows it as stored while the folder list
        // starts at the home folder.
        rig.state.vozovevFileFolder = temp.filePath(QStringLiteral("gone"));
        const EnvironmentTabDriver tab = SettingsDialogDriver(*rig.dialog()).environmentTab();
        QCOMPARE(tab.folderBox()->text(), rig.state.vozovevFileFolder);
        QCOMPARE(tab.folderList()->path(), QDir::cleanPath(QDir::homePath()));

        tab.folderList()->setPath(temp.path());
        // Browsing to a folder shows it in the box with native separators.
        QCOMPARE(tab.folderBox()->text(), QDir::toNativeSeparators(temp.path()));
        tab.registerFolderButton()->click();
        // Registering stores the path with Qt's own separators and shows the box in bold.
        QCOMPARE(rig.state.vozovevFileFolder, temp.path());
        QVERIFY(tab.folderBox()->font().bold());

        // Each case answers the new-folder input box once: abc is made inside the browsed folder,
        // while abc again, a parent step, a nested path, .. and blanks alone are refused, and an
        // empty answer does nothing.
        const struct
        {
            const char *typed;
            bool made;
            bool refused;
        } cases[] = {
            {"abc", true, false}, {"abc", false, true}, {"../x", false, true}, {"a/b", false, true},
            {"..", false, true},  {"　 ", false, true}, {"", false, false},
        };
        for (const auto &c : cases) {
            rig.messages.clear();
            rig.inputs.script({QString::fromUtf8(c.typed)});
            tab.newFolderButton()->click();
            // Each click asks with the new-folder prompt and title and an empty default.
            QCOMPARE(rig.inputs.asked().last(),
                     (InputBoxRequest{NewFolder::Prompt, NewFolder::Title, QString()}));
            QCOMPARE(rig.messages.asked().size(), c.refused ? 1 : 0);
            if (c.refused)
                QCOMPARE(rig.messages.asked().first(), refusal(QStringLiteral("不正なディレクトリです。")));
            if (c.made)
                QCOMPARE(tab.folderBox()->text(),
                         QDir::toNativeSeparators(temp.filePath(QStringLiteral("abc"))));
        }
        // Only abc was made, and nothing reached the folder outside through ../x.
        QCOMPARE(QDir(temp.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"abc"});
        QVERIFY(!QFileInfo::exists(temp.filePath(QStringLiteral("../x"))));
        QVERIFY(tab.folderBox()->font().bold()); // a new folder is not registered

        tab.clearFolderButton()->click();
        // Clearing empties the stored folder and the box and drops the bold.
        QVERIFY(rig.state.vozovevFileFolder.isEmpty());
        QVERIFY(tab.folderBox()->text().isEmpty() && !tab.folderBox()->font().bold());
    }
};

// QTEST_MAIN provides the QApplication the widgets need and runs each private slot as a test, with
// each _data slot feeding its rows.
QTEST_MAIN(SettingsDialogTest)
#include "SettingsDialogTest.moc"
