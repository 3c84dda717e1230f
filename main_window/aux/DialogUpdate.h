#pragma once

#include "main_window/MainWindowNamespace.h"
#include "main_window/menus/HelpAndWebPages.h"

#include <QDialog>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform::desktop {
class TextClipboard;
}
namespace platform::desktop {
struct DesktopServices;
}

namespace platform {
class MessageBoxes;
class ProgramFolders;
class WindowRegistry;
} // namespace platform

namespace core {
class ProgramState;
} // namespace core

namespace mainwindow {

// What the update dialog works with.
struct DialogUpdateServices
{
    // The folder the update is unpacked into: the program's folder.
    QString programFolder;
    desktop::TextClipboard *clipboard = nullptr;
    // Opens a page of the support site, the dialog as owner.
    std::function<void(const QString &pagePath, QWidget *owner)> openWebPage;
    // The program's exit through the main window, which may still be refused.
    std::function<void()> endProgram;
};

// "Hoshifude Brushworks Update": how to install an update. The program's
// folder is put on the clipboard as it loads, so that the user can paste
// it into the update's unpacking dialog; "OK" opens the download page and
// ends the program so that its files can be replaced. Modeless.
class DialogUpdate : public QDialog
{
    Q_OBJECT

public:
    static inline const QString DownloadPage = QStringLiteral("/vozovev/download_vozovev.htm#Update");

    DialogUpdate(DialogUpdateServices services, QWidget *parent = nullptr);

    QLabel *Picture1 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void okClick();
    void cancelClick();

    DialogUpdateServices m_services;
};

// Registers the update dialog, made without an owner: it opens the support
// site's download page and ends the program through the main window's exit.
void defineUpdateDialog(WindowRegistry &windows, const ProgramState &state, MessageBoxes &messages,
                        const ProgramFolders &folders, const desktop::DesktopServices &desktop);

} // namespace mainwindow
