#pragma once

#include "core/MainWindowLink.h"
#include "settings/SettingsNamespace.h"
#include "settings/dialog/SettingsDialogServices.h"

#include <QWidget>

class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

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

    // This tab's copy of a main-window size class or bold box.
    QAbstractButton *sizeClassButton(SizeClassControl control) const;

    QLineEdit *Text7 = nullptr; // grey-ink swatch
    QPushButton *Command19 = nullptr;
    QRadioButton *Option11 = nullptr;
    QRadioButton *Option33 = nullptr;
    QRadioButton *Option22 = nullptr;
    QRadioButton *OptionOB = nullptr;
    QCheckBox *CheckOBold = nullptr;
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option3 = nullptr;
    QRadioButton *Option2 = nullptr;
    QRadioButton *OptionNB = nullptr;
    QCheckBox *CheckNBold = nullptr;
    QLineEdit *Text17 = nullptr; // folder
    DriveList *Drive1 = nullptr;
    FolderList *Dir1 = nullptr;
    FileList *File1 = nullptr;
    QPushButton *Command24 = nullptr;
    QPushButton *Command26 = nullptr;
    QPushButton *Command25 = nullptr;

private:
    QWidget *createGrayInkFrame();
    QWidget *createHeadingSizeFrame();
    QWidget *createNameSizeFrame();
    QWidget *createFolderFrame();
    void setFolderBold(bool bold);

    void command19Click();
    void dir1Change(const QString &path);
    void drive1Change(const QString &rootPath);
    void command24Click();
    void command25Click();
    void command26Click();

    SettingsDialogServices &m_services;
};

} // namespace settings
