/*
 * Builds the main window's six menus from a table in menu order. Each entry gives an object name,
 * a caption, a shortcut, its enabled and checkable flags, and the MainMenuBar field that receives
 * its action. build walks the table once, adds each menu to the bar and each entry to its menu,
 * and stores the created pointers through member pointers. The returned struct is therefore
 * complete when build returns. Separators get object names but are stored in no field.
 */
#include "main_window/menus/MainMenuBar.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace mainwindow {

namespace {

// One entry of a menu, in menu order: an item or a separator ("-").
struct Entry
{
    enum Kind { Item, Separator };
    Kind kind;
    const char *name;
    const char *caption = "";
    // Pointer to the MainMenuBar field that receives the created action. It is null for
    // separators.
    QAction *MainMenuBar::*item = nullptr;
    QKeySequence shortcut = {};
    bool enabled = true;
    bool checkable = false;
};

struct Menu
{
    const char *name;
    const char *caption;
    QMenu *MainMenuBar::*menu;
    std::initializer_list<Entry> entries;
};

using M = MainMenuBar;

// Only items take a member and a shortcut. enabled and checkable keep their defaults (true and
// false), and build changes them on the returned copy where needed, as for fileOpen, printColor
// and monthView.
Entry item(const char *name, const char *caption, QAction *M::*member, QKeySequence shortcut = {})
{
    return {Entry::Item, name, caption, member, shortcut};
}

Entry separator(const char *name)
{
    // A separator has no caption and no member, so build stores nothing for it.
    return {Entry::Separator, name};
}

QAction *addEntry(QMenu *menu, const Entry &entry)
{
    // addSeparator also returns a QAction, so the object name, shortcut and flags are set the same
    // way for both kinds. A separator's shortcut is left empty.
    QAction *action = entry.kind == Entry::Separator ? menu->addSeparator()
                                                     : menu->addAction(QString::fromUtf8(entry.caption));
    action->setObjectName(QLatin1String(entry.name));
    action->setShortcut(entry.shortcut);
    action->setEnabled(entry.enabled);
    action->setCheckable(entry.checkable);
    return action;
}

} // namespace

MainMenuBar MainMenuBar::build(QMenuBar *bar)
{
    // ctrl[0] to ctrl[4] are Ctrl+O, P, X, C and V. They are used below, in that order, for open,
    // print, cut, copy and paste.
    const QKeySequence ctrl[] = {QKeySequence(Qt::CTRL | Qt::Key_O), QKeySequence(Qt::CTRL | Qt::Key_P),
                                 QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::CTRL | Qt::Key_C),
                                 QKeySequence(Qt::CTRL | Qt::Key_V)};
    Entry fileOpen = item("mnuFileOpen", "名書きﾌｧｲﾙを開く(&O)", &M::openNameFile, ctrl[0]);
    // The open-name-file item starts disabled, and nothing here enables it.
    fileOpen.enabled = false;
    Entry printColor = item("mnuFilePrintColor", "薄墨印刷(&G)", &M::greyInk);
    // greyInk and calendar are the only checkable items. Their check state is what the handlers
    // read.
    printColor.checkable = true;
    Entry monthView = item("mnuMonthVew", "カレンダー(&C)", &M::calendar);
    monthView.checkable = true;

    const Menu menus[] = {
        {"mnuFile",
         "ﾌｧｲﾙ(&F)",
         &M::fileMenu,
         {fileOpen, separator("mnuFileBar2"), item("mnuFilePrint", "印刷(&P)...", &M::print, ctrl[1]),
          item("mnuPrinterSet", "ﾌﾟﾘﾝﾀの設定(&U)", &M::printerSettings), separator("mnuBar7"),
          item("mnuEditNew", "編集印刷(&I)", &M::editAndPrint), printColor, separator("mnuBar6"),
          item("mnuFileExit", "終　　了(&X)", &M::exit)}},
        {"mnuEdit",
         "編集(&E)",
         &M::editMenu,
         {item("mnuEditUndo", "元に戻す(&U)", &M::undo), separator("mnuEditBar0"),
          item("mnuEditCut", "切り取り(&T)", &M::cut, ctrl[2]),
          item("mnuEditCopy", "ｺﾋﾟｰ(&C)", &M::copy, ctrl[3]),
          item("mnuEditPaste", "貼り付け(&P)", &M::paste, ctrl[4])}},
        {"mnuView",
         "表示(&V)",
         &M::viewMenu,
         {item("mnuPLoad", "画像の差し替え(&O)", &M::replacePicture),
          item("mnuPSave", "元の画像に戻す(&S)", &M::restorePicture), monthView}},
        {"mnuViewOptions",
         "ｵﾌﾟｼｮﾝ(&O)",
         &M::optionsMenu,
         {item("mnuShortCut", "ﾃﾞｽｸﾄｯﾌﾟにｼｮｰﾄｶｯﾄの作成(&S)", &M::desktopShortcut), separator("mnuBar1"),
          item("mnuViewOptionsMemo", "ﾒﾓ帳の起動(&N)", &M::startNotepad),
          item("mnuViewOptionsDentaku", "電卓の起動(&C)", &M::startCalculator)}},
        {"mnuSettei",
         "詳細設定(&T)",
         &M::settingsMenu,
         {// "(W)" is plain text here, not an access key.
          item("mnuWiz", "初期設定ウイザード(W)", &M::setupWizard), separator("mnuBar8"),
          item("mnuSet0", "印字位置の調整(&A)", &M::printPosition), separator("mnuBar5"),
          item("mnuSet1", "短冊ｻｲｽﾞの登録(&N)", &M::stripSizes),
          item("mnuSet2", "表書きの登録(&O)", &M::inscriptions), separator("mnubar0"),
          item("mnuSet8", "社名の登録(&K)", &M::companyNames),
          item("mnuSet7", "動作環境(&D)", &M::environment),
          item("mnuList", "短冊サイズ登録状況(&C)", &M::sizeList), separator("mnuBar10"),
          item("mnuFontSize", "文字サイズの調整(&S)", &M::fontSizes)}},
        {"mnuHelp",
         "ﾍﾙﾌﾟ(&H)",
         &M::helpMenu,
         {item("mnuHelpContents", "目次＆ｷｰﾜｰﾄﾞ(&C)", &M::helpContents),
          item("mnuHelpOmote", "表書きの一覧表(&W)", &M::inscriptionReference), separator("mnuBar3"),
          item("mnuCustom", "ｵﾝﾗｲﾝ ｶｽﾀﾏｻﾎﾟｰﾄ(&O)", &M::onlineSupport), separator("mnubar"),
          item("mnuUpdate", "ｱｯﾌﾟﾃﾞｰﾄ(&U)", &M::update), separator("mnuHelpBar1"),
          item("mnuHelpAbout", "ﾊﾞｰｼﾞｮﾝ情報(&A)", &M::about)}},
    };

    MainMenuBar result;
    for (const Menu &design : menus) {
        QMenu *menu = bar->addMenu(QString::fromUtf8(design.caption));
        menu->setObjectName(QLatin1String(design.name));
        // Writes through a pointer to member: &M::fileMenu sets result.fileMenu to the new QMenu.
        result.*design.menu = menu;
        for (const Entry &entry : design.entries) {
            QAction *action = addEntry(menu, entry);
            // Separators leave result unchanged. Their actions can be found only through the menu
            // and their object names.
            if (entry.item)
                result.*entry.item = action;
        }
    }
    // Returned by value, because the struct holds only pointers. addMenu parents each menu to the
    // bar, which owns it.
    return result;
}

} // namespace mainwindow
