// The about box, the editing hints and the update dialog, as the main
// window's menus open them.

#include "MainWindowRig.h"

#include "main_window/aux/DialogDoc.h"
#include "main_window/aux/DialogUpdate.h"
#include "main_window/MainWindowNamespace.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace mainwindow;

namespace {

QAction *item(const NoshiMain *w, const char *name)
{
    return w->findChild<QAction *>(QLatin1String(name));
}

DialogUpdate *openUpdateDialog(MainWindowRig &rig)
{
    item(rig.main(), "mnuUpdate")->trigger();
    return rig.windows.loaded<DialogUpdate>();
}

} // namespace

class AuxWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void theAboutBoxShowsTitleAndVersion()
    {
        MainWindowRig rig;
        NoshiMain *w = rig.open();
        QVERIFY(whileModal([&] { item(w, "mnuHelpAbout")->trigger(); }, [&](QWidget *about) {
            QCOMPARE(about->objectName(), QStringLiteral("NoshiAbout"));
            QCOMPARE(about->parentWidget(), w);
            QCOMPARE(about->windowTitle(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報 "));
            QCOMPARE(about->findChild<QLabel *>("lblTitle")->text(),
                     QStringLiteral("ほしふで筆しごと　Hoshifude Brushworks"));
            QCOMPARE(about->findChild<QLabel *>("lblVersion")->text(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ 1.0.1"));
            QCOMPARE(about->findChild<QLabel *>("lblDescription")->text(),
                     QStringLiteral("短冊の表書き、名前書きをスピーティに印刷するソフトウエアです"));
            QCOMPARE(about->findChild<QPushButton *>("cmdSysInfo")->text(), QStringLiteral("ｼｽﾃﾑ情報(&S)..."));
            // Enter presses OK.
            QVERIFY(about->findChild<QPushButton *>("cmdOK")->isDefault());
            QTest::keyClick(about, Qt::Key_Escape);
            QVERIFY(!about->isVisible());
        }));
    }

    void systemInformationWithoutAToolSaysSoAndTheBoxStays()
    {
        MainWindowRig rig;
        NoshiMain *w = rig.open();
        QVERIFY(whileModal([&] { item(w, "mnuHelpAbout")->trigger(); }, [&](QWidget *about) {
            auto *sysInfo = about->findChild<QPushButton *>("cmdSysInfo");
            sysInfo->click();
            QCOMPARE(rig.messages.asked(),
                     QList<MessageBoxRequest>(
                         {{MsgIcon::None, "Hoshifude Brushworks", "現時点ではｼｽﾃﾑ情報を使用できません"}}));
            QVERIFY(about->isVisible());
            QVERIFY(rig.programs.started.isEmpty());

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
        QVERIFY(whileModal([&] { ShowEditingHints(&owner); }, [&](QWidget *modal) {
            auto *hints = qobject_cast<DialogDoc *>(modal);
            QVERIFY(hints);
            QCOMPARE(hints->windowTitle(), QStringLiteral("印刷イメージ編集のヒント"));
            QCOMPARE(hints->lines.size(), 18);
            QCOMPARE(hints->lines.at(1)->text(), QStringLiteral("　文字位置の移動"));
            QCOMPARE(hints->lines.at(17)->text(),
                     QStringLiteral("　■文字上をドラッグ（左クリックしたまま文字をなぞる）して文字を反転させた状態です。"));
            for (int i = 0; i < 18; ++i) {
                QCOMPARE(hints->lines.at(i)->text(), DialogDoc::hintLines().at(i));
                QCOMPARE(hints->lines.at(i)->font().bold(), i == 1 || i == 15);
                // No line is cut off at the dialog's edge.
                QVERIFY(hints->lines.at(i)->geometry().right() < hints->width());
            }
            QVERIFY(hints->lines.last()->geometry().bottom() < hints->height());
        }));
    }

    // The folder on the clipboard while the dialog is open; "ｷｬﾝｾﾙ" empties
    // it, the close box leaves it.
    void theUpdateDialogPutsTheFolderOnTheClipboard()
    {
        MainWindowRig rig;
        rig.open();
        rig.clipboard.setText(QStringLiteral("something else"));
        DialogUpdate *update = openUpdateDialog(rig);
        QVERIFY(update && update->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(update->parentWidget(), nullptr);
        const QString folder = QDir::toNativeSeparators(rig.dir.filePath("program"));
        QCOMPARE(update->Text1->text(), folder);
        QVERIFY(update->Text1->isReadOnly());
        QCOMPARE(rig.clipboard.text(), folder);

        update->CancelButton->click();
        QCOMPARE(rig.clipboard.text(), QString());
        QCOMPARE(rig.windows.loaded<DialogUpdate>(), nullptr);

        update = openUpdateDialog(rig);
        QVERIFY(QTest::qWaitForWindowActive(update));
        QTest::keyClick(update, Qt::Key_Escape);
        QCOMPARE(rig.clipboard.text(), QString());
        QCOMPARE(rig.windows.loaded<DialogUpdate>(), nullptr);

        update = openUpdateDialog(rig);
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
        DialogUpdate *update = openUpdateDialog(rig);
        update->OKButton->click();
        QCOMPARE(rig.urls.opened, QList<QUrl>{QUrl("https://a.example/vozovev/download_vozovev.htm#Update")});
        QCOMPARE(rig.windows.loaded<DialogUpdate>(), nullptr);
        QCOMPARE(rig.main(), nullptr);
        QCOMPARE(rig.storedSetting("Font"), QStringLiteral("ＭＳ 明朝"));
        QCOMPARE(rig.storedSetting("WebSiteBase"), QStringLiteral("https://a.example"));
        QVERIFY(!rig.clipboard.text().isEmpty());
    }
};

QTEST_MAIN(AuxWindowsTest)
#include "AuxWindowsTest.moc"
