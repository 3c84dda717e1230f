/*
 * Builds the program's object graph once. The constructor sets up the settings store, paper
 * choices, printer and job dispatcher from the environment, then registers a factory for each
 * window in the WindowRegistry. Windows reach one another only through the service structs and
 * hooks built here. Their lambdas capture this or the registry and look windows up when called, so
 * a window that is not loaded is skipped or made on demand. start() shows the main window and
 * starts the printer lookup after it is drawn. The destructor unhooks the print system and removes
 * the windows before the members they use are destroyed.
 */
#include "app/ProgramWiring.h"

#include "main_window/InputForms.h"
#include "main_window/MainWindow.h"
#include "main_window/aux/AboutDialog.h"
#include "main_window/aux/EditingHintsDialog.h"
#include "main_window/aux/EnlargedView.h"
#include "main_window/aux/UpdateDialog.h"
#include "main_window/menus/HelpAndWebPages.h"
#include "main_window/reference/InscriptionReferenceWindow.h"
#include "page/editor/EditorFontNames.h"
#include "page/editor/EditorServices.h"
#include "page/editor/EditorWindow.h"
#include "page/printer/PrinterDialog.h"
#include "page/stripsheet/StripSheetDialog.h"
#include "platform/base/ProgramFolders.h"
#include "platform/printing/PrinterCatalogue.h"
#include "platform/ui/FirstDrawn.h"
#include "platform/ui/MessageBoxes.h"
#include "settings/dialog/OpenSettingsDialog.h"
#include "settings/dialog/SettingsDialog.h"
#include "settings/wizard/SetupWizard.h"

#include <QTimer>

using platform::WindowRegistry;
using platform::userDocumentsFolder;
using core::SettingsSection;
using page::EditorWindow;
using settings::SettingsDialog;
using settings::SettingsDialogServices;
using settings::defineSetupWizard;
using settings::openSettingsDialog;
using mainwindow::InputFormServices;
using mainwindow::MainWindow;
using mainwindow::MainWindowHooks;
using mainwindow::MainWindowServices;
using mainwindow::openEnlargedView;
using mainwindow::showAboutBox;
using mainwindow::showEditingHints;
using mainwindow::showHelpFile;
using mainwindow::defineInputForms;
using mainwindow::defineInscriptionReference;
using mainwindow::defineUpdateDialog;
using mainwindow::showInscriptionReference;
using mainwindow::wireInputFormHooks;

using job::JobDispatcherHooks;
using job::JobDispatcherServices;

namespace app {

// Members are built in the header's declaration order, not this list's. m_store comes before the
// m_settings and m_paperChoices that read it, and m_state, m_windows, m_printer and m_fonts come
// before m_dispatcher, which is handed them. Reordering the member declarations would hand out
// references to objects not yet built.
ProgramWiring::ProgramWiring(ProgramEnvironment environment)
    : m_env(std::move(environment))
    , m_store(m_env.settingsFolder)
    , m_settings(m_store)
    , m_paperChoices(m_store, SettingsSection::defaultAppName())
    , m_printer(m_env.printers)
    , m_dispatcher(JobDispatcherServices{
          .state = m_state,
          .printer = m_printer,
          .messages = m_env.messages,
          .folders = m_env.folders,
          .fonts = m_fonts,
          .hooks = jobHooks(),
      })
    , m_mainLink(m_windows)
{
    // A pointer to a member: m_printer is declared after m_paperChoices, so it is destroyed first
    // and never holds a dangling pointer.
    m_printer.setPaperChoices(&m_paperChoices);
    // A user's action that waits on the print system leaves the windows
    // drawn, and a close asked for meanwhile is carried out once it ends.
    m_env.printSystem.setWaiting(
        [this](const std::function<bool()> &waitAWhile) { m_waitingWindows.wait(waitAWhile); });
    // Comes last because the window definitions are handed m_mainLink, the printer and the
    // dispatcher's neighbours, all built by now.
    defineWindows();
}

ProgramWiring::~ProgramWiring()
{
    // The waiting callback captures this, so it is cleared before anything else goes.
    m_env.printSystem.setWaiting({});
    // The windows go: news of the printers must not reach them.
    m_env.printers.forgetWhenNamesKnown();
    // Member destruction runs in reverse declaration order, which would destroy m_windows after
    // m_printer, m_fonts and m_dispatcher. Resetting it here makes the windows go first.
    m_windows.reset();
}

MainWindow *ProgramWiring::start()
{
    // touch makes the main window if it is not loaded yet and can still give null, which start()
    // passes back unchanged.
    MainWindow *main = m_windows.touch<MainWindow>();
    if (main) {
        main->show();
        main->activateWindow();
        // The print system may take its time to answer (a network printer, a
        // scheduler starting, its client library loading): the window is
        // drawn first, and its printer box is filled once the printers are
        // known.
        if (!m_env.printers.namesKnown()) {
            // Runs only when the names are not yet known. The queued call and the timer both use
            // main as their context object, so neither is delivered once main is destroyed.
            platform::whenFirstDrawn(main, [this, main] {
                m_env.printers.readNamesAhead([main] {
                    // Queued, so printersKnown runs from main's event loop rather than inside
                    // readNamesAhead's callback.
                    QMetaObject::invokeMethod(main, &MainWindow::printersKnown, Qt::QueuedConnection);
                });
                // The printers share the wait; a precise timer never ends
                // before it.
                QTimer::singleShot(m_env.printSystem.wait(), Qt::PreciseTimer, main,
                                   &MainWindow::printersUnanswered);
            });
        }
    }
    // The load step has read the settings; a file it could not read whole
    // is named now, not found out at exit.
    if (!m_store.readFailure().isEmpty())
        m_env.messages.tell(platform::MsgIcon::Exclamation, core::ProgramState::ApplicationTitle,
                            m_store.readFailure(), main);
    // main may be null here, in which case the message above had no parent window.
    return main;
}

void ProgramWiring::showPrinterSetup(QWidget *owner)
{
    page::showPrinterDialog(m_windows, owner);
}

MainWindow *ProgramWiring::mainWindow() const
{
    // loaded, unlike touch, never makes the window. Every hook below that uses this skips its work
    // when it gives null.
    return m_windows.loaded<MainWindow>();
}

void ProgramWiring::openSettingsDialog(int tab)
{
    // Qualified, because the unqualified name inside this member would find the member itself.
    settings::openSettingsDialog(m_windows, tab);
}

void ProgramWiring::defineWindows()
{
    page::defineEditorWindow(m_windows, page::EditorServices{
                                            .state = m_state,
                                            .printer = m_printer,
                                            .fonts = m_fonts,
                                            .messages = m_env.messages,
                                            .dialogs = m_env.editorDialogs,
                                            .documentsFolder = userDocumentsFolder(),
                                            .hooks = editorHooks(),
                                        });
    page::definePrinterDialog(
        m_windows, page::PrinterDialogServices{
                       .state = m_state,
                       .printer = m_printer,
                       .papers = m_paperChoices,
                       .main = m_mainLink,
                       .messages = m_env.messages,
                       .driverSettings =
                           [calls = m_env.printSystem](const platform::printing::PrinterDevice &device,
                                                       QWidget *owner) {
                               return platform::printing::runPageSetup(device, owner, calls);
                           },
                   });
    page::defineStripSheetDialogs(m_windows, page::StripSheetServices{
                                                 .state = m_state,
                                                 .printer = m_printer,
                                                 .fonts = m_fonts,
                                                 .messages = m_env.messages,
                                                 .settings = m_settings,
                                                 .main = m_mainLink,
                                                 .page = [this]() -> const page::PageModel * {
                                                     // touch rather than loaded, so the sheet dialog gets
                                                     // a page even when the editor was never opened, by
                                                     // making the editor window unseen.
                                                     EditorWindow *editor = m_windows.touch<EditorWindow>();
                                                     // Null only if the editor window could not be made;
                                                     // the sheet dialog must handle it.
                                                     return editor ? &editor->page() : nullptr;
                                                 },
                                                 .showPrinterSetup = [this](QWidget *owner) { showPrinterSetup(owner); },
                                             });
    defineInputForms(m_windows, InputFormServices{
                                    .openEnlargedView =
                                        [this](QWidget *owner, const QString &text) {
                                            // With no main window, the enlarged view gets an empty
                                            // font name.
                                            const MainWindow *main = mainWindow();
                                            openEnlargedView(owner, text,
                                                             main ? main->fontName() : QString());
                                        },
                                    .chooseObjectFile = m_env.chooseObjectFile,
                                });
    defineUpdateDialog(m_windows, m_state, m_env.messages, m_env.folders, m_env.desktop);
    defineInscriptionReference(m_windows);
    // Each time the registry runs this factory, a new dialog gets services built at that moment.
    m_windows.define<SettingsDialog>([this] {
        return new SettingsDialog(SettingsDialogServices{
            .state = m_state,
            .mainWindow = m_mainLink,
            .messages = m_env.messages,
            .dialogs = m_env.editorDialogs,
            .inputs = m_env.inputBoxes,
            .fonts = m_fonts,
            .showHelp = [this](QWidget *) { showHelpFile(m_env.desktop.urls, m_env.folders); },
            .showPrinterSetup = [this](QWidget *owner) { showPrinterSetup(owner); },
            .documentsFolder = userDocumentsFolder(),
        });
    });
    m_windows.define<MainWindow>([this] {
        // mainHooks() runs when the factory runs, not when it is defined, so the hooks belong to
        // the window being made.
        return new MainWindow(MainWindowServices{
            .state = m_state,
            .settings = m_settings,
            .folders = m_env.folders,
            .printer = m_printer,
            .messages = m_env.messages,
            .windows = m_windows,
            .fonts = m_fonts,
            .hooks = mainHooks(),
            .desktop = m_env.desktop,
            .choosePictureFile = m_env.choosePictureFile,
        });
    });
    defineSetupWizard();
}

void ProgramWiring::defineSetupWizard()
{
    // fontNames asks the printer's current device at each call, so a printer changed after setup
    // is reflected.
    settings::defineSetupWizard(
        m_windows,
        settings::WizardServices{
            .state = m_state,
            .printer = m_printer,
            .messages = m_env.messages,
            .windows = m_windows,
            .dialogs = m_env.editorDialogs,
            .mainWindow = m_mainLink,
            .fontNames = [this] { return page::editorFontNames(m_printer.device()); },
            .showHelpFile = [this](QWidget *) { showHelpFile(m_env.desktop.urls, m_env.folders); },
        });
}

MainWindowHooks ProgramWiring::mainHooks()
{
    MainWindowHooks hooks;
    // Fills the input form hooks first; the assignments below set the rest of the hooks.
    wireInputFormHooks(hooks, m_windows, m_env.folders);
    hooks.runJob = [this](const job::JobRequest &request, job::JobWindow &window) {
        // The dispatcher's result is returned unchanged to the main window.
        return m_dispatcher.run(request, window);
    };
    hooks.showInscriptionReference = [this](MainWindow &) { showInscriptionReference(m_windows); };
    hooks.showSettingsDialog = [this](MainWindow &, int tab) { openSettingsDialog(tab); };
    hooks.showPrinterDialog = [this](MainWindow &main) { showPrinterSetup(&main); };
    hooks.offerSetupWizard = [this](MainWindow &) { settings::showSetupWizard(m_windows); };
    return hooks;
}

// What the editor reads of, and does to, the main window.
page::EditorHooks ProgramWiring::editorHooks()
{
    page::EditorHooks hooks;
    // An empty name means no main window, not an empty font setting.
    hooks.mainFontName = [this] {
        const MainWindow *main = mainWindow();
        return main ? main->fontName() : QString();
    };
    hooks.printOptions = [this] {
        const MainWindow *main = mainWindow();
        // Without a main window, the editor prints with a default-constructed PrintOptions.
        return main ? main->printOptions() : page::PrintOptions{};
    };
    hooks.progress = [this](int value) {
        if (MainWindow *main = mainWindow())
            main->setProgress(value);
    };
    hooks.hideProgressBar = [this] {
        if (MainWindow *main = mainWindow())
            main->hideProgress();
    };
    hooks.showPrinterSetup = [this](QWidget *owner) { showPrinterSetup(owner); };
    // The sheet dialog takes the main window's copies box, as from a job.
    hooks.printStripSheet = [this](const QString &kindName) {
        const MainWindow *main = mainWindow();
        // Without a main window, the sheet dialog is given one copy, as the text "1".
        return page::showStripSheetDialog(m_windows, kindName,
                                          main ? main->copiesText() : QStringLiteral("1"));
    };
    hooks.showHelp = [this](QWidget *) { showHelpFile(m_env.desktop.urls, m_env.folders); };
    // Needs nothing from the wiring, so it captures nothing.
    hooks.showEditingHints = [](QWidget *owner) { showEditingHints(owner); };
    hooks.showAbout = [this](QWidget *owner) { showAboutBox(owner, m_env.desktop.programs, m_env.messages); };
    // Only shows a main window that is already loaded; it never makes one.
    hooks.showMainWindow = [this] {
        if (MainWindow *main = mainWindow())
            main->show();
    };
    return hooks;
}

// The job's way to the page: the editor window owns it, made unseen on the
// first touch; the input forms are read and written through the registry.
JobDispatcherHooks ProgramWiring::jobHooks()
{
    // The lambdas capture the registry by reference rather than this. m_windows is a member, so
    // the reference stays valid for the wiring's lifetime.
    WindowRegistry &windows = m_windows;
    JobDispatcherHooks hooks;
    // Uses touch, so a job can compose a page with the editor never shown. showEditor below uses
    // loaded and so shows only an editor already made.
    hooks.touchPage = [&windows]() -> page::PageModel & { return windows.touch<EditorWindow>()->page(); };
    hooks.showEditor = [&windows] {
        if (EditorWindow *editor = windows.loaded<EditorWindow>())
            editor->showComposedPage();
    };
    hooks.showStripSheetDialog = [&windows](const QString &kindName, const QString &copiesText) {
        page::showStripSheetDialog(windows, kindName, copiesText);
    };
    hooks.editorHasUnsavedChanges = [&windows] {
        const EditorWindow *editor = windows.loaded<EditorWindow>();
        // No editor loaded counts as nothing unsaved.
        return editor && editor->hasUnsavedEdits();
    };
    return hooks;
}

} // namespace app
