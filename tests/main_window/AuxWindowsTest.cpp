// The about box, the editing hints and the update dialog, as the main
// window's menus open them.

#include "MainWindowRig.h"

#include "main_window/menus/HelpAndWebPages.h"
#include "tests/main_window/drivers/AboutDialogDriver.h"
#include "tests/main_window/drivers/EditingHintsDriver.h"
#include "tests/main_window/drivers/UpdateDialogDriver.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using platform::MessageBoxRequest;
using platform::MsgIcon;

using namespace mainwindow;
using namespace testsupport;

namespace {

// Looks the menu action up by its object name among the window's children; callers call trigger()
// on the result unchecked, so the name must match an action that exists.
QAction *item(const MainWindow *w, const char *name)
{
    return w->findChild<QAction *>(QLatin1String(name));
}

// Triggers the update menu item, then asks the rig's window registry for the loaded UpdateDialog.
// The tests below get null back from the same call once the dialog has been closed.
UpdateDialog *openUpdateDialog(MainWindowRig &rig)
{
    item(rig.main(), "mnuUpdate")->trigger();
    return rig.windows.loaded<UpdateDialog>();
}

} // namespace

class AuxWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    // The first lambda opens the box; the second inspects the modal widget that appears. The box
    // must belong to the main window, and Escape must hide it.
    void theAboutBoxShowsTitleAndVersion()
    {
        MainWindowRig rig;
        MainWindow *w = rig.open();
        QVERIFY(whileModal(
            [&] { item(w, "mnuHelpAbout")->trigger(); },
            [&](QWidget *about) {
                const AboutDialogDriver box{*about};
                QCOMPARE(about->objectName(), QStringLiteral("NoshiAbout"));
                QCOMPARE(about->parentWidget(), w);
                QCOMPARE(about->windowTitle(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報 "));
                QCOMPARE(box.title()->text(), QStringLiteral("ほしふで筆しごと　Hoshifude Brushworks"));
                QCOMPARE(box.version()->text(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ 1.0.1"));
                QCOMPARE(box.description()->text(),
                         QStringLiteral("短冊の表書き、名前書きをスピーティに印刷するソフトウエアです"));
                QCOMPARE(box.systemInfo()->text(), QStringLiteral("ｼｽﾃﾑ情報(&S)..."));
                // Enter presses OK.
                QVERIFY(box.ok()->isDefault());
                // Escape acts as the cancel key here: the box has to be hidden afterwards, not
                // just left without focus.
                QTest::keyClick(about, Qt::Key_Escape);
                QVERIFY(!about->isVisible());
            }));
    }

    // First click: no viewer is installed in the rig's program list, so the only result is one
    // message box, and the about box stays open. Second click: kinfocenter is registered, so that
    // path is started and no message is asked.
    void systemInformationWithoutAToolSaysSoAndTheBoxStays()
    {
        MainWindowRig rig;
        MainWindow *w = rig.open();
        QVERIFY(whileModal([&] { item(w, "mnuHelpAbout")->trigger(); },
                           [&](QWidget *about) {
                               QPushButton *sysInfo = AboutDialogDriver{*about}.systemInfo();
                               sysInfo->click();
                               QCOMPARE(rig.messages.asked(),
                                        QList<MessageBoxRequest>({{MsgIcon::None, "Hoshifude Brushworks",
                                                                   "現時点ではｼｽﾃﾑ情報を使用できません"}}));
                               QVERIFY(about->isVisible());
                               QVERIFY(rig.programs.started.isEmpty());

                               // Clearing the recorded messages lets the final isEmpty() check
                               // count only what the second click caused.
                               rig.messages.clear();
                               rig.programs.installed = {{"kinfocenter", "/usr/bin/kinfocenter"}};
                               sysInfo->click();
                               QCOMPARE(rig.programs.started, QStringList{"/usr/bin/kinfocenter"});
                               QVERIFY(rig.messages.asked().isEmpty());
                           }));
    }

    void theHintsShowTheirEighteenLines()
    {
        QWidget owner;
        QVERIFY(whileModal([&] { showEditingHints(&owner); },
                           [&](QWidget *modal) {
                               auto *hints = qobject_cast<EditingHintsDialog *>(modal);
                               QVERIFY(hints);
                               const QList<QLabel *> lines = EditingHintsDriver{*hints}.lines();
                               QCOMPARE(hints->windowTitle(), QStringLiteral("印刷イメージ編集のヒント"));
                               QCOMPARE(lines.size(), 18);
                               QCOMPARE(lines.at(1)->text(), QStringLiteral("　文字位置の移動"));
                               QCOMPARE(lines.at(17)->text(),
                                        QStringLiteral("　■文字上をドラッグ（左クリックしたまま文字をなぞる）"
                                                       "して文字を反転させた状態です。"));
                               // Each label is compared with the dialog's own hintLines() list, so
                               // every line's text is checked, not just the two literals above.
                               for (int i = 0; i < 18; ++i) {
                                   QCOMPARE(lines.at(i)->text(), EditingHintsDialog::hintLines().at(i));
                                   QCOMPARE(lines.at(i)->font().bold(), i == 1 || i == 15);
                                   // No line is cut off at the dialog's edge.
                                   QVERIFY(lines.at(i)->geometry().right() < hints->width());
                               }
                               QVERIFY(lines.last()->geometry().bottom() < hints->height());
                           }));
    }

    // The folder on the clipboard while the dialog is open; "ｷｬﾝｾﾙ" empties
    // it, the close box leaves it.
    void theUpdateDialogPutsTheFolderOnTheClipboard()
    {
        MainWindowRig rig;
        rig.open();
        // Seeding unrelated text makes the later comparison prove that opening the dialog replaced
        // the clipboard.
        rig.clipboard.setText(QStringLiteral("something else"));
        UpdateDialog *update = openUpdateDialog(rig);
        QVERIFY(update && update->isVisible());
        // No active modal widget and no parent: the dialog is modeless and top-level, which is why
        // openUpdateDialog can return straight after trigger().
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(update->parentWidget(), nullptr);
        const QString folder = QDir::toNativeSeparators(rig.dir.filePath("program"));
        QCOMPARE(UpdateDialogDriver{*update}.folder()->text(), folder);
        QVERIFY(UpdateDialogDriver{*update}.folder()->isReadOnly());
        QCOMPARE(rig.clipboard.text(), folder);

        // ｷｬﾝｾﾙ both empties the clipboard and unloads the dialog, so the registry no longer finds
        // it.
        UpdateDialogDriver{*update}.cancel()->click();
        QCOMPARE(rig.clipboard.text(), QString());
        QCOMPARE(rig.windows.loaded<UpdateDialog>(), nullptr);

        update = openUpdateDialog(rig);
        QVERIFY(QTest::qWaitForWindowActive(update));
        // Escape behaves like ｷｬﾝｾﾙ: clipboard emptied, dialog unloaded.
        QTest::keyClick(update, Qt::Key_Escape);
        QCOMPARE(rig.clipboard.text(), QString());
        QCOMPARE(rig.windows.loaded<UpdateDialog>(), nullptr);

        update = openUpdateDialog(rig);
        // Closing through the window leaves the folder on the clipboard, opens no page, and keeps
        // the main window alive.
        update->close();
        QCOMPARE(rig.clipboard.text(), folder);
        QVERIFY(rig.urls.opened.isEmpty());
        QVERIFY(rig.main());
    }

    void okOpensTheDownloadPageAndEndsTheProgram()
    {
        MainWindowRig rig;
        rig.storeSettings({{"WebSiteBase", "https://a.example"}});
        rig.open();
        UpdateDialog *update = openUpdateDialog(rig);
        UpdateDialogDriver{*update}.ok()->click();
        QCOMPARE(rig.urls.opened, QList<QUrl>{QUrl("https://a.example/vozovev/download_vozovev.htm#Update")});
        QCOMPARE(rig.windows.loaded<UpdateDialog>(), nullptr);
        // OK ends the program: the main window is gone. A Font setting is stored even though this
        // test never set one, WebSiteBase keeps its value, and the clipboard is not emptied.
        QCOMPARE(rig.main(), nullptr);
        QCOMPARE(rig.storedSetting("Font"), QStringLiteral("ＭＳ 明朝"));
        QCOMPARE(rig.storedSetting("WebSiteBase"), QStringLiteral("https://a.example"));
        QVERIFY(!rig.clipboard.text().isEmpty());
    }

    // Without the download page the program stays open, with the dialog, and
    // the user is told why the page did not open.
    void okWithoutTheDownloadPageKeepsTheProgram_data()
    {
        // Each row gives the WebSiteBase value, what the fake desktop returns when asked to open a
        // URL, and the exact text the user must be shown. The rows are an empty site, a file URL,
        // and a valid site whose page the desktop refuses.
        QTest::addColumn<QString>("site");
        QTest::addColumn<bool>("desktopOpens");
        QTest::addColumn<QString>("told");
        QTest::newRow("no site") << "" << true << NoSupportSiteMessage;
        QTest::newRow("not a web address") << "file:///etc" << true << invalidSupportSiteMessage("file:///etc");
        QTest::newRow("the desktop did not open it")
            << "https://a.example" << false
            << pageNotOpenedMessage(QUrl("https://a.example/vozovev/download_vozovev.htm#Update"));
    }

    void okWithoutTheDownloadPageKeepsTheProgram()
    {
        QFETCH(QString, site);
        QFETCH(bool, desktopOpens);
        MainWindowRig rig;
        rig.storeSettings({{"WebSiteBase", site}});
        rig.urls.result = desktopOpens;
        rig.open();
        UpdateDialog *update = openUpdateDialog(rig);
        QVERIFY(update);
        UpdateDialogDriver{*update}.ok()->click();
        // Exactly one message per failure. The main window and the very same dialog pointer must
        // survive, still visible, so the user can retry.
        QCOMPARE(rig.messages.asked().size(), 1);
        QTEST(rig.messages.asked().first().text, "told");
        QVERIFY(rig.main());
        QCOMPARE(rig.windows.loaded<UpdateDialog>(), update);
        QVERIFY(update->isVisible());
    }
};

// QTEST_MAIN supplies main() and runs every private slot. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(AuxWindowsTest)
#include "AuxWindowsTest.moc"
