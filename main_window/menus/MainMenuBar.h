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

    QMenu *fileMenu = nullptr;
    QAction *openNameFile = nullptr; // greyed for good
    QAction *print = nullptr;
    QAction *printerSettings = nullptr;
    QAction *editAndPrint = nullptr;
    QAction *greyInk = nullptr; // check mark: grey ink
    QAction *exit = nullptr;

    QMenu *editMenu = nullptr;
    QAction *undo = nullptr;
    QAction *cut = nullptr;
    QAction *copy = nullptr;
    QAction *paste = nullptr;

    QMenu *viewMenu = nullptr;
    QAction *replacePicture = nullptr;
    QAction *restorePicture = nullptr;
    QAction *calendar = nullptr; // check mark: calendar shown
    QMenu *optionsMenu = nullptr;
    QAction *desktopShortcut = nullptr;
    QAction *startNotepad = nullptr;
    QAction *startCalculator = nullptr;

    QMenu *settingsMenu = nullptr;
    QAction *setupWizard = nullptr;
    QAction *printPosition = nullptr;
    QAction *stripSizes = nullptr;
    QAction *inscriptions = nullptr;
    QAction *companyNames = nullptr;
    QAction *environment = nullptr;
    QAction *sizeList = nullptr;
    QAction *fontSizes = nullptr;

    QMenu *helpMenu = nullptr;
    QAction *helpContents = nullptr;
    QAction *inscriptionReference = nullptr;
    QAction *onlineSupport = nullptr;
    QAction *update = nullptr;
    QAction *about = nullptr;
};

} // namespace mainwindow
