#pragma once

#include "core/MainSettings.h"
#include "core/ProgramState.h"
#include "main_window/DropDownComboBox.h"
#include "main_window/forms/InputFormServices.h"
#include "main_window/MainWindow.h"
#include "platform/base/ProgramFolders.h"
#include "platform/base/SettingsStore.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/ProgramStarter.h"
#include "platform/desktop/TextClipboard.h"
#include "platform/desktop/UrlOpener.h"
#include "platform/printing/CurrentPrinter.h"
#include "platform/printing/PrinterCatalogue.h"
#include "platform/ui/ScriptedMessageBoxes.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/richtext/RichEdit.h"
#include "platform/vertical/FontLibrary.h"
#include "platform/vertical/VerticalRichTextBox.h"

#include <QColor>
#include <QMap>
#include <QPalette>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// Installed printers by name; each opens as a recording printer on A4.
class FakePrinters : public platform::printing::PrinterCatalogue
{
public:
    QStringList names;
    QString defaultName;

    QStringList printerNames() const override { return names; }
    QString defaultPrinterName() const override { return defaultName; }
    std::unique_ptr<platform::printing::PrinterDevice> open(const QString &deviceName) override;
};

// One main window with everything it is handed, all in a temporary folder:
// settings store, program and data folders, printers, message boxes and
// the window registry. Set what the run starts with, then open().
class MainWindowRig
{
public:
    MainWindowRig();
    ~MainWindowRig();

    // Values in the settings store before the window opens.
    void storeSettings(const QMap<QString, QString> &values);
    // The value the store holds now ("<none>" when missing), read afresh.
    QString storedSetting(const QString &key) const;

    // The data file of the run.
    QString dataFilePath() const;
    void copyFixtureDataFile();

    // Makes the main window through the registry (its load step runs),
    // shows it and lets it become active (its activation runs).
    mainwindow::MainWindow *open();
    // Makes the main window without showing it.
    mainwindow::MainWindow *load();
    mainwindow::MainWindow *main() const { return windows.loaded<mainwindow::MainWindow>(); }

    QTemporaryDir dir;
    core::ProgramState state;
    FakePrinters printers;
    platform::ScriptedMessageBoxes messages;
    platform::OsInfo os = platform::OsInfo::nt(QStringLiteral("6.1"));
    QStringList printerFonts;
    platform::FontLibrary fonts;
    mainwindow::MainWindowHooks hooks;
    // Set before open(): the input forms and the two previews are the real
    // ones (the hooks they take are wired over those set above), and the
    // forms get these services.
    bool withInputForms = false;
    mainwindow::InputFormServices formServices;
    // Where the data file lives; a test may point it elsewhere before open().
    QString dataFolder;
    // The desktop as recordings: nothing is opened, started or written
    // outside the temporary folder. The desktop folder exists.
    platform::RecordingUrlOpener urls;
    platform::RecordingProgramStarter programs;
    platform::RecordingClipboard clipboard;
    QString desktopFolder;
    QString executablePath = QStringLiteral("/opt/hoshifude/bin/hoshifudekan");
    platform::DesktopServices desktopServices();
    // The picture dialog's answer.
    std::function<QString(QWidget *owner)> choosePictureFile;

    std::unique_ptr<platform::SettingsStore> store;
    std::unique_ptr<core::SettingsSection> settings;
    std::unique_ptr<platform::ProgramFolders> folders;
    std::unique_ptr<platform::printing::CurrentPrinter> printer;
    // Last, so that its windows go before what they were handed.
    platform::WindowRegistry windows;
};

// Runs `trigger`, which shows a window modal, and `inside` on that window
// while its modal wait runs; a window that `inside` leaves open is closed.
// False when no modal window came.
bool whileModal(const std::function<void()> &trigger, const std::function<void(QWidget *)> &inside);

// The items of a drop-down box's list.
QStringList itemsOf(const QComboBox *box);
// A choice from a box's list, as the user makes it.
void pick(QComboBox *box, const QString &item);

// The contrast of two colours as readers see it: from 1 (the same) to 21
// (black on white); text wants 3 or more.
double contrastRatio(const QColor &a, const QColor &b);

// A dark palette for the application while it lives, the light one after.
class DarkPalette
{
public:
    DarkPalette();
    ~DarkPalette();
    DarkPalette(const DarkPalette &) = delete;
    DarkPalette &operator=(const DarkPalette &) = delete;

private:
    QPalette m_before;
};
