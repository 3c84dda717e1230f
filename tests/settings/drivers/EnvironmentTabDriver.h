#pragma once

#include "core/MainWindowLink.h"
#include "settings/dialog/FolderBrowser.h"
#include "tests/settings/drivers/WindowDriver.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace testsupport {

// The settings dialog's tab "動作環境　　", by its controls' design names.
class EnvironmentTabDriver : public WindowDriver
{
public:
    using WindowDriver::WindowDriver;

    QLineEdit *grayInkSwatch() const { return find<QLineEdit>("Text7"); }
    QPushButton *grayInkButton() const { return find<QPushButton>("Command19"); }
    // A size class or bold box, named as the main window's.
    QAbstractButton *sizeClassButton(core::SizeClassControl control) const
    {
        return find<QAbstractButton>(core::sizeClassControlName(control).toLatin1().constData());
    }
    QLineEdit *folderBox() const { return find<QLineEdit>("Text17"); }
    settings::FolderList *folderList() const { return find<settings::FolderList>("Dir1"); }
    QPushButton *registerFolderButton() const { return find<QPushButton>("Command24"); }
    QPushButton *newFolderButton() const { return find<QPushButton>("Command26"); }
    QPushButton *clearFolderButton() const { return find<QPushButton>("Command25"); }
};

} // namespace testsupport
