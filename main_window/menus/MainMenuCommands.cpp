/*
 * Connects the main window's menu actions to handlers. The handlers open dialogs through optional
 * hooks, edit the focused control, replace the preview picture, show the calendar, write a desktop
 * launcher, start helper programs and open the help or support pages. The constructor wires every
 * group once, so the MainMenuBar copy must already hold the actions from MainMenuBar::build.
 * Services are held by reference and must outlive this object, which is parented to the main
 * window. Each hook is checked before it is called, so an absent hook leaves its item doing
 * nothing.
 */
#include "main_window/menus/MainMenuCommands.h"

#include "core/CommonTexts.h"
#include "core/ProgramState.h"
#include "main_window/MainWindow.h"
#include "main_window/PictureBox.h"
#include "main_window/aux/AboutDialog.h"
#include "main_window/aux/UpdateDialog.h"
#include "main_window/BusyPointer.h"
#include "main_window/menus/HelpAndWebPages.h"
#include "platform/desktop/DesktopLauncher.h"
#include "platform/desktop/ProgramStarter.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>

using platform::DesktopServices;
using platform::HelperPrograms;
using platform::LauncherEntry;
using platform::MsgIcon;
using platform::WindowRegistry;
using platform::startFirstInstalled;
using platform::writeDesktopLauncher;
using core::CommonTexts;
using core::ProgramState;

namespace mainwindow {

using M = MainMenuBar;

// Returns the empty text when the user cancels, which replacePreviewPicture treats as nothing to
// do.
QString choosePictureFileWithDialog(QWidget *owner)
{
    return QFileDialog::getOpenFileName(owner, QStringLiteral("開く"), QString(),
                                        QStringLiteral("すべてのﾌｧｲﾙ (*)"));
}

const QList<MainMenuCommands::SettingsItem> &MainMenuCommands::settingsItems()
{
    // The numbers are settings-dialog tabs; environment and fontSizes both open tab 4. Only the
    // first three items show the hourglass.
    static const QList<SettingsItem> items{
        {&M::printPosition, 0, true}, {&M::stripSizes, 1, true},   {&M::inscriptions, 2, true},
        {&M::companyNames, 3, false}, {&M::environment, 4, false}, {&M::fontSizes, 4, false},
        {&M::sizeList, 5, false},
    };
    return items;
}

MainMenuCommands::MainMenuCommands(MainWindow &main, const MainMenuBar &menu,
                                   const MainWindowServices &services)
    : QObject(&main)
    , m_main(main)
    , m_menu(menu)
    , m_services(services)
{
    connectWindows();
    connectEditing();
    connectView();
    connectHelp();
}

void MainMenuCommands::connectWindows()
{
    for (const SettingsItem &setting : settingsItems()) {
        // setting is captured by value, so each lambda keeps its own tab and hourglass after the
        // loop's reference is gone.
        connect(m_menu.*setting.item, &QAction::triggered, this,
                [this, setting] { openSettingsDialog(setting.tab, setting.hourglass); });
    }
    connect(m_menu.printerSettings, &QAction::triggered, this, &MainMenuCommands::openPrinterDialog);
    connect(m_menu.setupWizard, &QAction::triggered, this, [this] {
        if (m_services.hooks.offerSetupWizard)
            m_services.hooks.offerSetupWizard(m_main);
    });
    connect(m_menu.inscriptionReference, &QAction::triggered, this, [this] {
        if (m_services.hooks.showInscriptionReference)
            m_services.hooks.showInscriptionReference(m_main);
    });
    connect(m_menu.update, &QAction::triggered, this, &MainMenuCommands::openUpdateDialog);
    connect(m_menu.about, &QAction::triggered, this, &MainMenuCommands::openAboutBox);
}

void MainMenuCommands::connectEditing()
{
    // The method name is looked up by text at run time on the focused widget, so these strings
    // must match slot names such as QLineEdit's undo.
    connect(m_menu.undo, &QAction::triggered, this, [this] { editFocusedControl("undo"); });
    connect(m_menu.cut, &QAction::triggered, this, [this] { editFocusedControl("cut"); });
    connect(m_menu.copy, &QAction::triggered, this, [this] { editFocusedControl("copy"); });
    connect(m_menu.paste, &QAction::triggered, this, [this] { editFocusedControl("paste"); });
}

void MainMenuCommands::connectView()
{
    connect(m_menu.replacePicture, &QAction::triggered, this, &MainMenuCommands::replacePreviewPicture);
    connect(m_menu.restorePicture, &QAction::triggered, this, &MainMenuCommands::restorePreviewPicture);
    connect(m_menu.calendar, &QAction::triggered, this, &MainMenuCommands::toggleCalendar);
    connect(m_menu.desktopShortcut, &QAction::triggered, this, &MainMenuCommands::createDesktopLauncher);
    connect(m_menu.startNotepad, &QAction::triggered, this,
            [this] { startHelper(HelperPrograms::textEditors()); });
    connect(m_menu.startCalculator, &QAction::triggered, this,
            [this] { startHelper(HelperPrograms::calculators()); });
}

void MainMenuCommands::connectHelp()
{
    connect(m_menu.helpContents, &QAction::triggered, this,
            [this] { showHelpFile(m_services.desktop.urls, m_services.folders); });
    connect(m_menu.onlineSupport, &QAction::triggered, this, &MainMenuCommands::openSupportPage);
}

// The dialog loads all its tabs when it opens, hence the hourglass for the
// items users reach first; the pointer is normal again once it shows.
void MainMenuCommands::openSettingsDialog(int tab, bool hourglass)
{
    // Declared at function scope, not inside the if, so that it lives across the hook call.
    BusyPointer pointer;
    if (hourglass)
        pointer.show();
    if (m_services.hooks.showSettingsDialog)
        m_services.hooks.showSettingsDialog(m_main, tab);
}

void MainMenuCommands::openPrinterDialog()
{
    BusyPointer pointer;
    pointer.show();
    if (m_services.hooks.showPrinterDialog)
        m_services.hooks.showPrinterDialog(m_main);
    // Runs whether or not a hook ran, so the main window's shown printer is refreshed after the
    // dialog.
    m_main.showCurrentPrinter();
}

void MainMenuCommands::openUpdateDialog()
{
    // The update window is looked up by its registered name. When touch yields null, nothing is
    // shown.
    if (QWidget *dialog = m_services.windows.touch(WindowRegistry::nameOf<UpdateDialog>())) {
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    }
}

void MainMenuCommands::openAboutBox()
{
    showAboutBox(&m_main, m_services.desktop.programs, m_services.messages);
}

// The focused box undoes, cuts, copies or pastes through the clipboard by
// its own behaviour; a control without that behaviour is left alone.
void MainMenuCommands::editFocusedControl(const char *method)
{
    QWidget *target = QApplication::focusWidget();
    // For an editable combo box, focusWidget reports the combo itself. The text and the edit slots
    // belong to its line edit, so that becomes the target.
    if (auto *combo = qobject_cast<QComboBox *>(target); combo && combo->lineEdit())
        target = combo->lineEdit();
    // indexOfMethod needs the full signature, so "()" is appended: "paste" becomes "paste()".
    // Widgets without such a slot, such as a button, are skipped instead of being sent an invoke
    // that cannot succeed.
    if (target && target->metaObject()->indexOfMethod(QByteArray(method) + "()") >= 0)
        QMetaObject::invokeMethod(target, method);
}

void MainMenuCommands::replacePreviewPicture()
{
    // With no chooser service the path is empty and the item does nothing.
    const QString path = m_services.choosePictureFile ? m_services.choosePictureFile(&m_main) : QString();
    if (path.isEmpty())
        return;
    // The path is recorded only after the picture has loaded, so an unreadable file leaves the
    // stored setting unchanged.
    if (!m_main.showPreviewPicture(path)) {
        m_services.messages.tell(MsgIcon::Critical, CommonTexts::InputCheckTitle,
                                 QStringLiteral("読み込めない形式のﾌｧｲﾙです。"), &m_main);
        return;
    }
    m_main.setPreviewPictureFile(path);
    // The start banner is drawn again once the new file is recorded.
    m_main.drawStartBanner();
}

// The picture on screen stays; the built-in one comes back at the next start.
void MainMenuCommands::restorePreviewPicture()
{
    // An empty path clears the stored picture file; the picture on screen is not touched here.
    m_main.setPreviewPictureFile(QString());
    m_services.messages.tell(MsgIcon::Exclamation, CommonTexts::InputCheckTitle,
                             QStringLiteral("設定を有効にするには、ｱﾌﾟﾘｹｰｼｮﾝを終了してください。"), &m_main);
}

// The item's check mark has already turned; the calendar follows it.
void MainMenuCommands::toggleCalendar()
{
    // Reads the check state rather than flipping a flag of its own, so the calendar and the check
    // mark cannot disagree.
    m_main.showCalendar(m_menu.calendar->isChecked());
}

// The desktop folder is made when missing; whatever stops the launcher
// from being written is reported with the folder it was meant for.
void MainMenuCommands::createDesktopLauncher()
{
    const DesktopServices &desk = m_services.desktop;
    const QString title = QStringLiteral("ショートカットの作成");
    const LauncherEntry entry{LauncherFileName, ProgramState::ApplicationTitle, desk.executablePath,
                              QStringLiteral("jp.hoshifude.hoshifudekan")};
    // An empty executable path skips the write and goes straight to the failure message.
    if (!desk.executablePath.isEmpty() && writeDesktopLauncher(desk.desktopFolder, entry)) {
        m_services.messages.tell(MsgIcon::Information, title,
                                 QStringLiteral("デスクトップにショートカットを作成しました。"), &m_main);
        return;
    }
    m_services.messages.tell(MsgIcon::Exclamation, title, launcherFailedMessage(desk.desktopFolder), &m_main);
}

QString MainMenuCommands::launcherFailedMessage(const QString &desktopFolder)
{
    // Native separators show the folder as the platform writes paths, for example with backslashes
    // on Windows.
    return QStringLiteral("デスクトップにショートカットを作成できませんでした。\n%1")
        .arg(QDir::toNativeSeparators(desktopFolder));
}

// A helper that is not installed or does not start is skipped silently.
void MainMenuCommands::startHelper(const QStringList &names)
{
    // Without a program starter nothing is tried. Otherwise startFirstInstalled tries the names in
    // list order, such as the text editors for the notepad item.
    if (m_services.desktop.programs)
        startFirstInstalled(*m_services.desktop.programs, names);
}

void MainMenuCommands::openSupportPage()
{
    // The site base is read from the program state at each click, so a changed setting takes
    // effect at once. The result is ignored because openWebPage reports failures itself.
    openWebPage(WebSite{m_main.state().webSiteBase, m_services.desktop.urls, &m_services.messages},
                SupportPage, &m_main);
}

} // namespace mainwindow
