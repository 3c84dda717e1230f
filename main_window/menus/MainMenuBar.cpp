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

Entry item(const char *name, const char *caption, QAction *M::*member, QKeySequence shortcut = {})
{
    return {Entry::Item, name, caption, member, shortcut};
}

Entry separator(const char *name)
{
    return {Entry::Separator, name};
}

QAction *addEntry(QMenu *menu, const Entry &entry)
{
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
    const QKeySequence ctrl[] = {QKeySequence(Qt::CTRL | Qt::Key_O), QKeySequence(Qt::CTRL | Qt::Key_P),
                                 QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::CTRL | Qt::Key_C),
                                 QKeySequence(Qt::CTRL | Qt::Key_V)};
    Entry fileOpen = item("mnuFileOpen", "名書きﾌｧｲﾙを開く(&O)", &M::mnuFileOpen, ctrl[0]);
    fileOpen.enabled = false;
    Entry printColor = item("mnuFilePrintColor", "薄墨印刷(&G)", &M::mnuFilePrintColor);
    printColor.checkable = true;
    Entry monthView = item("mnuMonthVew", "カレンダー(&C)", &M::mnuMonthVew);
    monthView.checkable = true;

    const Menu menus[] = {
        {"mnuFile", "ﾌｧｲﾙ(&F)", &M::mnuFile,
         {fileOpen, separator("mnuFileBar2"), item("mnuFilePrint", "印刷(&P)...", &M::mnuFilePrint, ctrl[1]),
          item("mnuPrinterSet", "ﾌﾟﾘﾝﾀの設定(&U)", &M::mnuPrinterSet), separator("mnuBar7"),
          item("mnuEditNew", "編集印刷(&I)", &M::mnuEditNew), printColor, separator("mnuBar6"),
          item("mnuFileExit", "終　　了(&X)", &M::mnuFileExit)}},
        {"mnuEdit", "編集(&E)", &M::mnuEdit,
         {item("mnuEditUndo", "元に戻す(&U)", &M::mnuEditUndo), separator("mnuEditBar0"),
          item("mnuEditCut", "切り取り(&T)", &M::mnuEditCut, ctrl[2]),
          item("mnuEditCopy", "ｺﾋﾟｰ(&C)", &M::mnuEditCopy, ctrl[3]),
          item("mnuEditPaste", "貼り付け(&P)", &M::mnuEditPaste, ctrl[4])}},
        {"mnuView", "表示(&V)", &M::mnuView,
         {item("mnuPLoad", "画像の差し替え(&O)", &M::mnuPLoad), item("mnuPSave", "元の画像に戻す(&S)", &M::mnuPSave),
          monthView}},
        {"mnuViewOptions", "ｵﾌﾟｼｮﾝ(&O)", &M::mnuViewOptions,
         {item("mnuShortCut", "ﾃﾞｽｸﾄｯﾌﾟにｼｮｰﾄｶｯﾄの作成(&S)", &M::mnuShortCut), separator("mnuBar1"),
          item("mnuViewOptionsMemo", "ﾒﾓ帳の起動(&N)", &M::mnuViewOptionsMemo),
          item("mnuViewOptionsDentaku", "電卓の起動(&C)", &M::mnuViewOptionsDentaku)}},
        {"mnuSettei", "詳細設定(&T)", &M::mnuSettei,
         {// "(W)" is plain text here, not an access key.
          item("mnuWiz", "初期設定ウイザード(W)", &M::mnuWiz), separator("mnuBar8"),
          item("mnuSet0", "印字位置の調整(&A)", &M::mnuSet0), separator("mnuBar5"),
          item("mnuSet1", "短冊ｻｲｽﾞの登録(&N)", &M::mnuSet1), item("mnuSet2", "表書きの登録(&O)", &M::mnuSet2),
          separator("mnubar0"), item("mnuSet8", "社名の登録(&K)", &M::mnuSet8),
          item("mnuSet7", "動作環境(&D)", &M::mnuSet7), item("mnuList", "短冊サイズ登録状況(&C)", &M::mnuList),
          separator("mnuBar10"), item("mnuFontSize", "文字サイズの調整(&S)", &M::mnuFontSize)}},
        {"mnuHelp", "ﾍﾙﾌﾟ(&H)", &M::mnuHelp,
         {item("mnuHelpContents", "目次＆ｷｰﾜｰﾄﾞ(&C)", &M::mnuHelpContents),
          item("mnuHelpOmote", "表書きの一覧表(&W)", &M::mnuHelpOmote), separator("mnuBar3"),
          item("mnuCustom", "ｵﾝﾗｲﾝ ｶｽﾀﾏｻﾎﾟｰﾄ(&O)", &M::mnuCustom), separator("mnubar"),
          item("mnuUpdate", "ｱｯﾌﾟﾃﾞｰﾄ(&U)", &M::mnuUpdate), separator("mnuHelpBar1"),
          item("mnuHelpAbout", "ﾊﾞｰｼﾞｮﾝ情報(&A)", &M::mnuHelpAbout)}},
    };

    MainMenuBar result;
    for (const Menu &design : menus) {
        QMenu *menu = bar->addMenu(QString::fromUtf8(design.caption));
        menu->setObjectName(QLatin1String(design.name));
        result.*design.menu = menu;
        for (const Entry &entry : design.entries) {
            QAction *action = addEntry(menu, entry);
            if (entry.item)
                result.*entry.item = action;
        }
    }
    return result;
}

} // namespace mainwindow
