#pragma once

class QAction;
class QMenu;
class QMenuBar;

namespace mainwindow {

// The main window's six menus. Every item and separator carries its design
// name as object name; the items keep their captions, shortcuts and enabled
// state for the window's life (only the two check marks change).
struct MainMenuBar
{
    // Fills the bar; the items are owned by their menus.
    static MainMenuBar build(QMenuBar *bar);

    QMenu *mnuFile = nullptr;
    QAction *mnuFileOpen = nullptr; // greyed for good
    QAction *mnuFilePrint = nullptr;
    QAction *mnuPrinterSet = nullptr;
    QAction *mnuEditNew = nullptr;
    QAction *mnuFilePrintColor = nullptr; // check mark: grey ink
    QAction *mnuFileExit = nullptr;

    QMenu *mnuEdit = nullptr;
    QAction *mnuEditUndo = nullptr;
    QAction *mnuEditCut = nullptr;
    QAction *mnuEditCopy = nullptr;
    QAction *mnuEditPaste = nullptr;

    QMenu *mnuView = nullptr;
    QAction *mnuPLoad = nullptr;
    QAction *mnuPSave = nullptr;
    QAction *mnuMonthVew = nullptr; // check mark: calendar shown
    QMenu *mnuViewOptions = nullptr;
    QAction *mnuShortCut = nullptr;
    QAction *mnuViewOptionsMemo = nullptr;
    QAction *mnuViewOptionsDentaku = nullptr;

    QMenu *mnuSettei = nullptr;
    QAction *mnuWiz = nullptr;
    QAction *mnuSet0 = nullptr;
    QAction *mnuSet1 = nullptr;
    QAction *mnuSet2 = nullptr;
    QAction *mnuSet8 = nullptr;
    QAction *mnuSet7 = nullptr;
    QAction *mnuList = nullptr;
    QAction *mnuFontSize = nullptr;

    QMenu *mnuHelp = nullptr;
    QAction *mnuHelpContents = nullptr;
    QAction *mnuHelpOmote = nullptr;
    QAction *mnuCustom = nullptr;
    QAction *mnuUpdate = nullptr;
    QAction *mnuHelpAbout = nullptr;
};

} // namespace mainwindow
