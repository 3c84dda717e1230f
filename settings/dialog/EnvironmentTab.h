#pragma once

#include "core/MainWindowLink.h"
#include "settings/dialog/SettingsDialogServices.h"

#include <QWidget>

#include <array>
#include <iterator>

class QAbstractButton;
class QLineEdit;
class QPushButton;

namespace settings {

class DriveList;
class FileList;
class FolderList;

// Tab 4 "動作環境　　": the grey-ink colour, the size classes and bold
// boxes of heading and name, and the folder the editor's file dialogs
// start in.
class EnvironmentTab : public QWidget
{
    Q_OBJECT

public:
    EnvironmentTab(SettingsDialogServices &services, QWidget *parent = nullptr);

    // The load's share, each its own step.
    void showRegisteredFolder();
    void copySizeClassesIn();
    void showGrayInk();

    // Whether this tab's copy of a main-window size class or bold box is chosen.
    bool isSizeClassChosen(core::SizeClassControl control) const;

private:
    QWidget *createGrayInkFrame();
    QAbstractButton *sizeClassButton(core::SizeClassControl control) const;
    struct SizeClassFrameSpec;
    QWidget *createSizeClassFrame(const SizeClassFrameSpec &spec);
    QWidget *createFolderFrame();
    void setFolderBold(bool bold);

    void chooseGrayInk();
    void folderChosen(const QString &path);
    void driveChosen(const QString &rootPath);
    void registerFolder();
    void clearFolder();
    void makeNewFolder();

    SettingsDialogServices &m_services;
    QLineEdit *m_grayInkSwatch = nullptr;   // Text7
    QPushButton *m_grayInkButton = nullptr; // Command19
    // By SizeClassControl: the options and bold boxes, named as the main window's.
    std::array<QAbstractButton *, std::size(core::SizeClassControls)> m_sizeClassButtons{};
    QLineEdit *m_folderBox = nullptr;              // Text17
    DriveList *m_driveList = nullptr;              // Drive1
    FolderList *m_folderList = nullptr;            // Dir1
    FileList *m_fileList = nullptr;                // File1
    QPushButton *m_registerFolderButton = nullptr; // Command24 "登録(&I)"
    QPushButton *m_newFolderButton = nullptr;      // Command26 "新規フォルダ(&N)"
    QPushButton *m_clearFolderButton = nullptr;    // Command25 "ｷｬﾝｾﾙ"
};

} // namespace settings
