#pragma once

#include "main_window/menus/HelpAndWebPages.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;

namespace platform {
class TextClipboard;
} // namespace platform
namespace platform {
struct DesktopServices;
} // namespace platform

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
struct UpdateDialogServices
{
    // The folder the update is unpacked into: the program's folder.
    QString programFolder;
    platform::TextClipboard *clipboard = nullptr;
    // Opens a page of the support site, the dialog as owner; true when the
    // page was opened (otherwise the user has been told why not).
    std::function<bool(const QString &pagePath, QWidget *owner)> openWebPage;
};

// "Hoshifude Brushworks Update": how to install an update. The program's
// folder is put on the clipboard as it loads, so that the user can paste
// it into the update's unpacking dialog; "OK" opens the download page and
// ends the program so that its files can be replaced. Modeless.
class UpdateDialog : public QDialog
{
    Q_OBJECT
    Q_CLASSINFO("WindowName", "DialogUpdate")

public:
    static inline const QString DownloadPage = QStringLiteral("/vozovev/download_vozovev.htm#Update");

    UpdateDialog(UpdateDialogServices services, QWidget *parent = nullptr);

signals:
    // The download page is open and the dialog closed: the program is to
    // end so that its files can be replaced.
    void downloadPageOpened();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void okClick();
    void cancelClick();

    UpdateDialogServices m_services;
    QLineEdit *m_folderBox = nullptr;      // Text1
    QPushButton *m_cancelButton = nullptr; // CancelButton
};

// Registers the update dialog, made without an owner: it opens the support
// site's download page and ends the program through the main window's exit.
void defineUpdateDialog(platform::WindowRegistry &windows, const core::ProgramState &state,
                        platform::MessageBoxes &messages, const platform::ProgramFolders &folders,
                        const platform::DesktopServices &desktop);

} // namespace mainwindow
