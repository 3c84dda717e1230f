// The main window's menus: every item as designed, the windows and
// programs they open, the edit items, the calendar, the preview picture,
// the support pages and the desktop launcher.

#include "MainWindowRig.h"
#include "tests/main_window/drivers/MainWindowDriver.h"

#include "main_window/PictureBox.h"
#include "main_window/menus/HelpAndWebPages.h"
#include "main_window/menus/MainMenuCommands.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

using platform::MessageBoxRequest;
using platform::MsgIcon;

using namespace mainwindow;
using testsupport::controlsOf;
using testsupport::MainWindowDriver;

namespace {

// One expected menu entry, matched against the real action by position within its menu and by
// object name.
struct ItemDesign
{
    const char *name;
    // A caption of "-" makes the test check only that the action is a separator. Caption,
    // shortcut, enabled state and check mark are then not compared.
    const char *caption; // "-" for a separator
    // A default QKeySequence is empty, so every item that lists no shortcut is checked to have
    // none at all.
    QKeySequence shortcut = {};
    // Only the open-file item overrides this, so it is the one item expected to be disabled.
    bool enabled = true;
};

// One top-level menu: its object name, its title, and its items in the order the menu shows them.
struct MenuDesign
{
    const char *name;
    const char *caption;
    QList<ItemDesign> items;
};

// Combines the Ctrl modifier with the key, so ctrl(Qt::Key_P) compares equal to the Ctrl+P
// shortcut an action carries.
const QKeySequence ctrl(Qt::Key key)
{
    return QKeySequence(Qt::CTRL | key);
}

// The whole menu bar as designed, built once on first use. everyItemAsDesigned compares by index,
// so the order here must follow the bar from left to right and each menu from top to bottom.
const QList<MenuDesign> &designedMenus()
{
    static const QList<MenuDesign> menus{
        {"mnuFile",
         "ﾌｧｲﾙ(&F)",
         {{"mnuFileOpen", "名書きﾌｧｲﾙを開く(&O)", ctrl(Qt::Key_O), false},
          {"mnuFileBar2", "-"},
          {"mnuFilePrint", "印刷(&P)...", ctrl(Qt::Key_P)},
          {"mnuPrinterSet", "ﾌﾟﾘﾝﾀの設定(&U)"},
          {"mnuBar7", "-"},
          {"mnuEditNew", "編集印刷(&I)"},
          {"mnuFilePrintColor", "薄墨印刷(&G)"},
          {"mnuBar6", "-"},
          {"mnuFileExit", "終　　了(&X)"}}},
        {"mnuEdit",
         "編集(&E)",
         {{"mnuEditUndo", "元に戻す(&U)"},
          {"mnuEditBar0", "-"},
          {"mnuEditCut", "切り取り(&T)", ctrl(Qt::Key_X)},
          {"mnuEditCopy", "ｺﾋﾟｰ(&C)", ctrl(Qt::Key_C)},
          {"mnuEditPaste", "貼り付け(&P)", ctrl(Qt::Key_V)}}},
        {"mnuView",
         "表示(&V)",
         {{"mnuPLoad", "画像の差し替え(&O)"},
          {"mnuPSave", "元の画像に戻す(&S)"},
          {"mnuMonthVew", "カレンダー(&C)"}}},
        {"mnuViewOptions",
         "ｵﾌﾟｼｮﾝ(&O)",
         {{"mnuShortCut", "ﾃﾞｽｸﾄｯﾌﾟにｼｮｰﾄｶｯﾄの作成(&S)"},
          {"mnuBar1", "-"},
          {"mnuViewOptionsMemo", "ﾒﾓ帳の起動(&N)"},
          {"mnuViewOptionsDentaku", "電卓の起動(&C)"}}},
        {"mnuSettei",
         "詳細設定(&T)",
         {{"mnuWiz", "初期設定ウイザード(W)"},
          {"mnuBar8", "-"},
          {"mnuSet0", "印字位置の調整(&A)"},
          {"mnuBar5", "-"},
          {"mnuSet1", "短冊ｻｲｽﾞの登録(&N)"},
          {"mnuSet2", "表書きの登録(&O)"},
          {"mnubar0", "-"},
          {"mnuSet8", "社名の登録(&K)"},
          {"mnuSet7", "動作環境(&D)"},
          {"mnuList", "短冊サイズ登録状況(&C)"},
          {"mnuBar10", "-"},
          {"mnuFontSize", "文字サイズの調整(&S)"}}},
        {"mnuHelp",
         "ﾍﾙﾌﾟ(&H)",
         {{"mnuHelpContents", "目次＆ｷｰﾜｰﾄﾞ(&C)"},
          {"mnuHelpOmote", "表書きの一覧表(&W)"},
          {"mnuBar3", "-"},
          {"mnuCustom", "ｵﾝﾗｲﾝ ｶｽﾀﾏｻﾎﾟｰﾄ(&O)"},
          {"mnubar", "-"},
          {"mnuUpdate", "ｱｯﾌﾟﾃﾞｰﾄ(&U)"},
          {"mnuHelpBar1", "-"},
          {"mnuHelpAbout", "ﾊﾞｰｼﾞｮﾝ情報(&A)"}}},
    };
    // Returns the single static list. Callers hold references into it for the whole test run.
    return menus;
}

// Finds an action by object name anywhere below the window. When no action has that name, qFatal
// ends the whole run, so callers can use the result without a null check.
QAction *item(const MainWindow *w, const char *name)
{
    auto *action = w->findChild<QAction *>(QLatin1String(name));
    if (!action)
        qFatal("no menu item %s", name);
    return action;
}

// Writes a solid-colour image of the given size into the temporary folder and returns its full
// path. QImage::save picks the format from the file name's suffix, and its result is not checked
// here.
QString writeImage(const QTemporaryDir &dir, const QString &name, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    image.save(path);
    return path;
}

} // namespace

// Tests of the menu bar against its design, and of what each item opens, starts, writes or shows.
// Each test builds its own MainWindowRig, so hooks, stored settings, messages and opened addresses
// never carry from one test to the next.
class MainMenusTest : public QObject
{
    Q_OBJECT

private slots:
    // Checks the menu count, then each menu's name and title, then each item's name and kind.
    // Non-separator items are also checked for caption, shortcut, enabled state and whether they
    // are checkable.
    void everyItemAsDesigned()
    {
        MainWindowRig rig;
        MainWindow *w = rig.open();
        // The bar's actions are the top-level menus; each one's menu() holds that menu's items.
        const QList<QAction *> bar = w->menuBar()->actions();
        QCOMPARE(bar.size(), designedMenus().size());
        for (int m = 0; m < bar.size(); ++m) {
            const MenuDesign &design = designedMenus().at(m);
            QMenu *menu = bar.at(m)->menu();
            QCOMPARE(menu->objectName(), QLatin1String(design.name));
            QCOMPARE(menu->title(), QString::fromUtf8(design.caption));
            const QList<QAction *> actions = menu->actions();
            QCOMPARE(actions.size(), design.items.size());
            for (int i = 0; i < actions.size(); ++i) {
                const ItemDesign &expected = design.items.at(i);
                QAction *action = actions.at(i);
                QCOMPARE(action->objectName(), QLatin1String(expected.name));
                if (QByteArray(expected.caption) == "-") {
                    QVERIFY2(action->isSeparator(), expected.name);
                    continue;
                }
                QCOMPARE(action->text(), QString::fromUtf8(expected.caption));
                QCOMPARE(action->shortcut(), expected.shortcut);
                QCOMPARE(action->isEnabled(), expected.enabled);
                // Only the grey-ink item and the calendar item carry a check mark, and neither is
                // checked on a freshly opened window.
                const bool checkMark = QByteArray(expected.name) == "mnuFilePrintColor"
                                       || QByteArray(expected.name) == "mnuMonthVew";
                QCOMPARE(action->isCheckable(), checkMark);
                QVERIFY(!action->isChecked());
            }
        }
    }

    // Each settings item opens the dialog at its tab; the first three show
    // the hourglass while it loads; the pointer is normal afterwards.
    void theItemsReachTheWindowsTheyOpen()
    {
        // Every hook appends one line naming the window it would open, followed by the pointer
        // shape at the moment it was called.
        MainWindowRig rig;
        QStringList calls;
        // Reports "wait" only while an override cursor is set and has the hourglass shape. Having
        // no override cursor counts as "normal".
        const auto pointer = [] {
            const QCursor *cursor = QApplication::overrideCursor();
            return cursor && cursor->shape() == Qt::WaitCursor ? QStringLiteral("wait") : QStringLiteral("normal");
        };
        // The tab number goes into the line, so the test can tell which settings page each item
        // asked for.
        rig.hooks.showSettingsDialog = [&](MainWindow &, int tab) {
            calls << QStringLiteral("settings %1 %2").arg(tab).arg(pointer());
        };
        rig.hooks.showPrinterDialog = [&](MainWindow &) { calls << "printer " + pointer(); };
        rig.hooks.offerSetupWizard = [&](MainWindow &) { calls << "wizard " + pointer(); };
        rig.hooks.showInscriptionReference = [&](MainWindow &) { calls << "reference " + pointer(); };
        rig.copyFixtureDataFile(); // sizes registered: no wizard offer at activation
        MainWindow *w = rig.open();
        // Opening the window must not call any of the recorded hooks.
        QVERIFY(calls.isEmpty());

        // Each item paired with the one call it must make. Two items, mnuSet7 and mnuFontSize,
        // both open tab 4, and the wizard opens with the normal pointer.
        const struct
        {
            const char *item;
            const char *call;
        } cases[] = {
            {"mnuSet0", "settings 0 wait"},   {"mnuSet1", "settings 1 wait"},     {"mnuSet2", "settings 2 wait"},
            {"mnuSet8", "settings 3 normal"}, {"mnuSet7", "settings 4 normal"},   {"mnuFontSize", "settings 4 normal"},
            {"mnuList", "settings 5 normal"}, {"mnuPrinterSet", "printer wait"},  {"mnuWiz", "wizard normal"},
            {"mnuHelpOmote", "reference normal"},
        };
        // The list is cleared before each trigger, so exactly one call must come from each item.
        // Afterwards no override cursor may remain, which shows that any hourglass was taken down.
        for (const auto &c : cases) {
            calls.clear();
            item(w, c.item)->trigger();
            QCOMPARE(calls, QStringList{QString::fromUtf8(c.call)});
            QCOMPARE(QApplication::overrideCursor(), nullptr);
        }
        // None of the items may ask the user anything along the way.
        QVERIFY(rig.messages.asked().isEmpty());
    }

    // The open-file item is disabled, so Ctrl+O pressed in the name box must not run a job, open a
    // dialog, change the text or show a message.
    void ctrlODoesNothing()
    {
        MainWindowRig rig;
        rig.copyFixtureDataFile();
        int hooksCalled = 0;
        rig.hooks.showSettingsDialog = [&](MainWindow &, int) { ++hooksCalled; };
        // Returns a default outcome, so the count would still be the only sign if a job had
        // started.
        rig.hooks.runJob = [&](const job::JobRequest &, job::JobWindow &) {
            ++hooksCalled;
            return job::JobOutcome{};
        };
        MainWindow *w = rig.open();
        controlsOf(w).nameBox().setFocus();
        controlsOf(w).nameBox().setText(QStringLiteral("山田"));
        // The key goes to the name box itself, so the shortcut is tried from where the user would
        // be typing.
        QTest::keyClick(&controlsOf(w).nameBox(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(!item(w, "mnuFileOpen")->isEnabled());
        QCOMPARE(controlsOf(w).nameBox().text(), QStringLiteral("山田"));
        QCOMPARE(hooksCalled, 0);
        QVERIFY(rig.messages.asked().isEmpty());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // Each trigger flips both the menu item and the grey-ink check box, and redraws two previews,
    // the heading and the name. The count therefore goes 0, 2, 4.
    void greyInkTwiceComesBackAsItWas()
    {
        MainWindowRig rig;
        int previews = 0;
        rig.hooks.headingPreview = [&](MainWindow &) { ++previews; };
        rig.hooks.namePreview = [&](MainWindow &) { ++previews; };
        MainWindow *w = rig.open();
        // The count is reset after opening, because opening the window may already draw previews.
        previews = 0;
        controlsOf(w).greyInkItem().trigger();
        QVERIFY(controlsOf(w).greyInkBox().isChecked() && controlsOf(w).greyInkItem().isChecked());
        QCOMPARE(previews, 2);
        controlsOf(w).greyInkItem().trigger();
        QVERIFY(!controlsOf(w).greyInkBox().isChecked() && !controlsOf(w).greyInkItem().isChecked());
        QCOMPARE(previews, 4);
    }

    // Showing the calendar always selects today, even after the user moved the selection three
    // months back while it was last visible.
    void theCalendarShowsTodayEachTimeItIsShown()
    {
        MainWindowRig rig;
        MainWindow *w = rig.open();
        QAction *calendarItem = item(w, "mnuMonthVew");
        QVERIFY(!controlsOf(w).calendarShown());
        calendarItem->trigger();
        QVERIFY(controlsOf(w).calendar().isVisible() && calendarItem->isChecked());
        QCOMPARE(controlsOf(w).calendar().selectedDate(), QDate::currentDate());
        // Moves the selection away from today, so the second showing must reset it.
        controlsOf(w).calendar().setSelectedDate(QDate::currentDate().addMonths(-3));
        calendarItem->trigger();
        QVERIFY(controlsOf(w).calendar().isHidden() && !calendarItem->isChecked());
        calendarItem->trigger();
        QVERIFY(controlsOf(w).calendar().isVisible() && calendarItem->isChecked());
        QCOMPARE(controlsOf(w).calendar().selectedDate(), QDate::currentDate());
    }

    // The calendar costs the start nothing: it is made when first shown, on
    // the window's area over the picture, as the other controls are.
    void theCalendarIsMadeWhenFirstShown()
    {
        // Before the first trigger the window has no calendar child at all. After it there is
        // exactly one, sharing the banner's parent and covering the banner's top-left corner.
        // Hiding and showing it again does not make a second one.
        MainWindowRig rig;
        MainWindow *w = rig.open();
        QVERIFY(w->findChildren<QCalendarWidget *>().isEmpty());
        item(w, "mnuMonthVew")->trigger();
        QCalendarWidget &calendar = controlsOf(w).calendar();
        QCOMPARE(calendar.parentWidget(), controlsOf(w).banner().parentWidget());
        QVERIFY(calendar.geometry().contains(controlsOf(w).banner().geometry().topLeft()));
        QCOMPARE(w->findChildren<QCalendarWidget *>().size(), 1);
        item(w, "mnuMonthVew")->trigger();
        item(w, "mnuMonthVew")->trigger();
        QCOMPARE(w->findChildren<QCalendarWidget *>().size(), 1);
    }

    // The edit items work on the box that has the focus, through the clipboard.
    void editItemsActOnTheFocusedBox()
    {
        // Cut empties the selected name and fills the clipboard, paste puts the text back, and
        // undo takes back that paste, leaving the box empty.
        MainWindowRig rig;
        rig.copyFixtureDataFile();
        MainWindow *w = rig.open();
        controlsOf(w).nameBox().setFocus();
        QCOMPARE(QApplication::focusWidget(), &controlsOf(w).nameBox());
        controlsOf(w).nameBox().setText(QStringLiteral("山田太郎"));
        controlsOf(w).nameBox().selectAll();
        item(w, "mnuEditCut")->trigger();
        QCOMPARE(controlsOf(w).nameBox().text(), QString());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("山田太郎"));
        item(w, "mnuEditPaste")->trigger();
        QCOMPARE(controlsOf(w).nameBox().text(), QStringLiteral("山田太郎"));
        item(w, "mnuEditUndo")->trigger();
        QCOMPARE(controlsOf(w).nameBox().text(), QString());

        // The inscription box is an editable list box: its text is edited.
        controlsOf(w).inscriptionBox().setFocus();
        // The editable combo box is changed through its edit text, since the edit items act on its
        // line edit.
        controlsOf(w).inscriptionBox().setEditText(QStringLiteral("御祝"));
        controlsOf(w).inscriptionBox().lineEdit()->selectAll();
        item(w, "mnuEditCopy")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("御祝"));
        // Moves the cursor to the end without selecting, so the paste appends: the two-character
        // text followed by itself gives four characters.
        controlsOf(w).inscriptionBox().lineEdit()->end(false);
        item(w, "mnuEditPaste")->trigger();
        QCOMPARE(controlsOf(w).inscriptionBox().currentText(), QStringLiteral("御祝御祝"));
    }

    void aPictureThatDoesNotLoadKeepsThePreviousOne()
    {
        // The picture chooser returns these answers in turn: a valid image, a file that is not an
        // image, then an empty string for a cancelled choice.
        MainWindowRig rig;
        QTemporaryDir files;
        const QString first = writeImage(files, "first.png", {40, 70}, Qt::darkGreen);
        const QString notAnImage = files.filePath("notes.png");
        {
            QFile text(notAnImage);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("no picture here");
        }
        QStringList answers{first, notAnImage, QString()};
        rig.choosePictureFile = [&](QWidget *) { return answers.takeFirst(); };
        MainWindow *w = rig.open();
        QAction *replace = item(w, "mnuPLoad");

        replace->trigger();
        // A 40×70 size can only come from the new file, which shows that it was loaded.
        QCOMPARE(controlsOf(w).banner().picture().size(), QSize(40, 70));
        QCOMPARE(w->windowSettings().previewPictureFile, first);
        QVERIFY(!controlsOf(w).banner().printedLines().isEmpty()); // the banner drawn again
        QVERIFY(rig.messages.asked().isEmpty());

        // The unreadable file gives one critical message. The picture and the stored file name
        // stay those of the first image.
        replace->trigger();
        QCOMPARE(rig.messages.asked(),
                 QList<MessageBoxRequest>({{MsgIcon::Critical, "入力事項の確認", "読み込めない形式のﾌｧｲﾙです。"}}));
        QCOMPARE(controlsOf(w).banner().picture().size(), QSize(40, 70));
        QCOMPARE(w->windowSettings().previewPictureFile, first);

        rig.messages.clear();
        replace->trigger(); // cancelled
        QVERIFY(rig.messages.asked().isEmpty());
        QCOMPARE(w->windowSettings().previewPictureFile, first);

        // Closing must succeed and stores the file name. A window loaded again from those settings
        // shows the same picture.
        QVERIFY(w->close());
        QCOMPARE(rig.storedSetting("PictureFile"), first);
        MainWindow *again = rig.load();
        QCOMPARE(controlsOf(again).banner().picture().size(), QSize(40, 70));
    }

    void theBuiltInPictureReturnsAtTheNextStart()
    {
        // Restoring the built-in picture keeps the current one on screen and only asks the user to
        // quit. The stored file name is cleared on close, and the next start has no picture of its
        // own.
        MainWindowRig rig;
        QTemporaryDir files;
        const QString picture = writeImage(files, "p.png", {30, 30}, Qt::blue);
        // Starts with a picture of its own taken from stored settings.
        rig.storeSettings({{"PictureFile", picture}});
        MainWindow *w = rig.open();
        QVERIFY(controlsOf(w).banner().hasOwnPicture());
        item(w, "mnuPSave")->trigger();
        QCOMPARE(rig.messages.asked(),
                 QList<MessageBoxRequest>({{MsgIcon::Exclamation, "入力事項の確認",
                                            "設定を有効にするには、ｱﾌﾟﾘｹｰｼｮﾝを終了してください。"}}));
        QVERIFY(controlsOf(w).banner().hasOwnPicture());
        QVERIFY(w->close());
        QCOMPARE(rig.storedSetting("PictureFile"), QString());
        QVERIFY(!controlsOf(rig.load()).banner().hasOwnPicture());
    }

    // Only a web address with a host is opened; without a site, with a site
    // that is not a web address and with a page the desktop did not open,
    // the user is told what went wrong.
    void theSupportPageOpensOnlyAWebAddress()
    {
        // The message expected when the desktop refuses to open the composed support address.
        const QString noHandler = pageNotOpenedMessage(QUrl("https://a.example/vozovev/suggest.htm"));
        // Each case gives the stored site, the address expected to open (null when nothing may
        // open), what the desktop answers, and the message text expected (empty when no message is
        // expected).
        const struct
        {
            const char *site;
            const char *opened;
            bool desktopOpens;
            QString told;
        } cases[] = {
            {"https://a.example", "https://a.example/vozovev/suggest.htm", true, {}},
            {"http://a.example", "http://a.example/vozovev/suggest.htm", true, {}},
            {"file:///etc/passwd", nullptr, true, invalidSupportSiteMessage("file:///etc/passwd")},
            {"javascript:x", nullptr, true, invalidSupportSiteMessage("javascript:x")},
            {"https://", nullptr, true, invalidSupportSiteMessage("https://")},
            {"", nullptr, true, NoSupportSiteMessage},
            {"https://a.example", "https://a.example/vozovev/suggest.htm", false, noHandler},
        };
        for (const auto &c : cases) {
            // A fresh rig for each case keeps opened addresses and messages from one case out of
            // the next.
            MainWindowRig rig;
            rig.storeSettings({{"WebSiteBase", c.site}});
            rig.urls.result = c.desktopOpens;
            MainWindow *w = rig.open();
            item(w, "mnuCustom")->trigger();
            // When nothing should open, the list of opened addresses must stay empty.
            const QList<QUrl> expected = c.opened ? QList<QUrl>{QUrl(c.opened)} : QList<QUrl>{};
            QCOMPARE(rig.urls.opened, expected);
            // At most one message per case, and its text must be exactly the one expected.
            QCOMPARE(rig.messages.asked().size(), c.told.isEmpty() ? 0 : 1);
            if (!c.told.isEmpty())
                QCOMPARE(rig.messages.asked().first().text, c.told);
        }
        // A base ending in "/" and a path starting with "/" join with a single slash, and the
        // fragment is kept.
        QCOMPARE(webPageUrl("https://a.example/", "/vozovev/download_vozovev.htm#Update"),
                 QUrl("https://a.example/vozovev/download_vozovev.htm#Update"));
    }

    void theHelpPageOfTheProgramFolderOpens()
    {
        // Help opens the help file as a local file under the rig's program folder. The same file
        // must also exist in the resource folder.
        MainWindowRig rig;
        MainWindow *w = rig.open();
        item(w, "mnuHelpContents")->trigger();
        QCOMPARE(rig.urls.opened,
                 QList<QUrl>{QUrl::fromLocalFile(rig.dir.filePath("program") + "/" + HelpFileName)});
        // HF_RESOURCE_DIR is a string macro, joined to "/" by literal concatenation.
        QVERIFY(QFileInfo::exists(QStringLiteral(HF_RESOURCE_DIR "/") + HelpFileName));
    }

    // Each trigger writes the launcher again, even over an existing one, leaves it executable, and
    // reports success once. A launcher truncated to zero bytes in between comes back non-empty.
    void theLauncherIsWrittenAgainEachTimeAndIntoAMissingFolder()
    {
        MainWindowRig rig;
        MainWindow *w = rig.open();
        const QString launcher = QDir(rig.desktopFolder).filePath(MainMenuCommands::LauncherFileName);
        const MessageBoxRequest done{MsgIcon::Information, "ショートカットの作成",
                                     "デスクトップにショートカットを作成しました。"};
        item(w, "mnuShortCut")->trigger();
        QVERIFY(QFileInfo(launcher).isExecutable());
        {
            QFile file(launcher);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate)); // damaged in between
        }
        item(w, "mnuShortCut")->trigger();
        QVERIFY(QFileInfo(launcher).size() > 0);
        QCOMPARE(rig.messages.asked(), QList<MessageBoxRequest>({done, done}));

        // A missing desktop folder is made.
        rig.messages.clear();
        // With the desktop folder removed, the next trigger makes the folder and writes the
        // launcher into it.
        QVERIFY(QDir(rig.desktopFolder).removeRecursively());
        item(w, "mnuShortCut")->trigger();
        QVERIFY(QFileInfo(launcher).isExecutable());
        QCOMPARE(rig.messages.asked(), QList<MessageBoxRequest>({done}));
    }

    // A desktop folder that cannot be made is reported with its name.
    void aLauncherThatCannotBeWrittenIsReported()
    {
        MainWindowRig rig;
        // A plain file stands where the desktop folder should be, so the folder cannot be made.
        QVERIFY(QDir(rig.desktopFolder).removeRecursively());
        QFile blocker(rig.desktopFolder);
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder belongs
        blocker.close();
        MainWindow *w = rig.open();
        item(w, "mnuShortCut")->trigger();
        // One warning, whose text is built from the desktop folder's name.
        QCOMPARE(rig.messages.asked(),
                 QList<MessageBoxRequest>({{MsgIcon::Exclamation, "ショートカットの作成",
                                            MainMenuCommands::launcherFailedMessage(rig.desktopFolder)}}));
        // The blocking file is left as it was, still a file.
        QVERIFY(QFileInfo(rig.desktopFolder).isFile());
    }

    void theHelperProgramsStartWhenInstalledAndAreSkippedSilentlyOtherwise()
    {
        // With no helper programs installed, both items start nothing and show no message.
        MainWindowRig rig;
        MainWindow *w = rig.open();
        item(w, "mnuViewOptionsMemo")->trigger();
        item(w, "mnuViewOptionsDentaku")->trigger();
        QVERIFY(rig.programs.started.isEmpty());
        QVERIFY(rig.messages.asked().isEmpty());

        // Maps each program name to its installed path. The started list must hold those paths in
        // the order the items were triggered.
        rig.programs.installed = {{"mousepad", "/usr/bin/mousepad"}, {"galculator", "/usr/bin/galculator"}};
        item(w, "mnuViewOptionsMemo")->trigger();
        item(w, "mnuViewOptionsDentaku")->trigger();
        QCOMPARE(rig.programs.started, QStringList({"/usr/bin/mousepad", "/usr/bin/galculator"}));
    }

    // The small button beside the name box: the name's codes in the status
    // bar and the name enlarged in the inscription font, once per opening.
    void theNameEnlargedWithItsCharacterCodes()
    {
        // The enlarge button beside the name box opens a modal window. The status bar and the
        // first label get the name's shift JIS codes, the second label gets its Unicode codes, and
        // a read-only, unwrapped 40-point box shows the name.
        MainWindowRig rig;
        MainWindow *w = rig.open();
        QToolButton *enlargeButton = w->findChild<QToolButton *>("Picture3");
        QVERIFY(enlargeButton && enlargeButton->isVisible());
        controlsOf(w).fontBox().setEditText(QStringLiteral("ＭＳ ゴシック"));
        // Each case gives the name, the expected shift JIS line, the expected Unicode line and the
        // expected shown text. The empty name gives empty lines and a lone space. The repeated
        // first case checks that a later opening starts fresh.
        const struct
        {
            const char *name;
            const char *status;
            const char *unicode;
            const char *shown;
        } cases[] = {
            {"御祝", "shift JIS Code  8CE4 8F6A", "       Unicode  5FA1 795D", " 御祝"},
            {"", "", "", " "},
            {"御祝", "shift JIS Code  8CE4 8F6A", "       Unicode  5FA1 795D", " 御祝"},
        };
        for (const auto &c : cases) {
            // The status bar is set to "before" each time, so every opening must be seen to
            // overwrite it, down to empty for the empty name.
            w->setStatusText(QStringLiteral("before"));
            controlsOf(w).nameBox().setText(QString::fromUtf8(c.name));
            // The first lambda clicks the button, and the second inspects the modal window while
            // it is open. QVERIFY requires whileModal to report success.
            QVERIFY(whileModal(
                [&] { enlargeButton->click(); },
                [&](QWidget *modal) {
                    QCOMPARE(modal->objectName(), QStringLiteral("frmTip"));
                    QCOMPARE(modal->windowTitle(), QStringLiteral("拡大"));
                    QCOMPARE(w->statusText(), QString::fromUtf8(c.status));
                    QCOMPARE(modal->findChild<QLabel *>("Label1")->text(), QString::fromUtf8(c.status));
                    QCOMPARE(modal->findChild<QLabel *>("Label2")->text(), QString::fromUtf8(c.unicode));
                    auto *text = modal->findChild<QPlainTextEdit *>("Text1");
                    // The shown text is the name with one leading space.
                    QCOMPARE(text->toPlainText(), QString::fromUtf8(c.shown));
                    QVERIFY(text->isReadOnly());
                    QCOMPARE(text->lineWrapMode(), QPlainTextEdit::NoWrap);
                    QCOMPARE(text->font().pointSizeF(), 40.0);
                    QCOMPARE(text->font().family(), QStringLiteral("IPAGothic"));
                }));
        }
    }
};

// QTEST_MAIN supplies main. The moc include is needed because this .cpp file declares a Q_OBJECT
// class.
QTEST_MAIN(MainMenusTest)
#include "MainMenusTest.moc"
