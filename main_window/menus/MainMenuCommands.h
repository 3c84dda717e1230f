#pragma once

#include "main_window/menus/MainMenuBar.h"

#include <QObject>
#include <QString>

namespace mainwindow {

class MainWindow;
struct MainWindowServices;

// The handlers of the main window's menu items that open windows, start
// programs, edit the focused box, change the preview picture, show the
// calendar and write the desktop launcher. The print, edit, grey-ink and
// exit items are the main window's own.
class MainMenuCommands : public QObject
{
    Q_OBJECT

public:
    // The settings dialog's tab each settings item opens, and whether the
    // hourglass shows while the dialog loads.
    struct SettingsItem
    {
        QAction *MainMenuBar::*item;
        int tab;
        bool hourglass;
    };
    static const QList<SettingsItem> &settingsItems();

    static inline const QString SupportPage = QStringLiteral("/vozovev/suggest.htm");
    static inline const QString LauncherFileName = QStringLiteral("Hoshifude Brushworks.desktop");
    // What the user is told when the launcher could not be written.
    static QString launcherFailedMessage(const QString &desktopFolder);

    MainMenuCommands(MainWindow &main, const MainMenuBar &menu, const MainWindowServices &services);

private:
    void connectWindows();
    void connectEditing();
    void connectView();
    void connectHelp();

    void openSettingsDialog(int tab, bool hourglass);
    void openPrinterDialog();
    void openUpdateDialog();
    void openAboutBox();
    void editFocusedControl(const char *method);
    void replacePreviewPicture();
    void restorePreviewPicture();
    void toggleCalendar();
    void createDesktopLauncher();
    void startHelper(const QStringList &names);
    void openSupportPage();

    MainWindow &m_main;
    const MainMenuBar m_menu;
    const MainWindowServices &m_services;
};

// The standard open dialog for a preview picture, titled "開く", all files.
QString choosePictureFileWithDialog(QWidget *owner);

} // namespace mainwindow
