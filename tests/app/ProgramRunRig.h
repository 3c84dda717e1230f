#pragma once

// One run of the whole program in a temporary folder, and what its tests
// share to drive it as a user does.

#include "tests/main_window/DispatchRig.h"
#include "tests/main_window/MainWindowRig.h"
#include "tests/main_window/drivers/MainWindowDriver.h"
#include "app/ProgramWiring.h"
#include "core/SetupDataFile.h"
#include "main_window/menus/HelpAndWebPages.h"
#include "page/editor/EditorDialogs.h"
#include "page/editor/EditorWindow.h"
#include "platform/printing/PaperSizes.h"
#include "platform/printing/PdfFileDevice.h"
#include "platform/printing/PrinterCatalogue.h"
#include "platform/printing/RecordingPrinter.h"
#include "platform/printing/SaveFileChooser.h"
#include "platform/richtext/RichEdit.h"
#include "platform/ui/InputBoxes.h"
#include "platform/ui/ScriptedMessageBoxes.h"
#include "platform/vertical/FontLibrary.h"
#include "platform/vertical/VerticalLayoutEngine.h"
#include "platform/vertical/VerticalRichTextBox.h"
#include "settings/dialog/SettingsDialog.h"
#include "tests/settings/drivers/InscriptionRegistrationDriver.h"
#include "tests/settings/drivers/SettingsDialogDriver.h"
#include "tests/settings/drivers/SizeRegistrationDriver.h"
#include "tests/support/ShownWindows.h"
#include "tests/page/CupsTestServer.h"
#include "tests/support/SilentPrintServer.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinterInfo>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace testsupport {

inline const QString SizeName = QStringLiteral("ふつうの短冊"); // a 短冊（大） size of the data file
inline const QString Inscription = QStringLiteral("快気内祝");
inline const QString Name = QStringLiteral("山田太郎");
inline const QString CaptionPrefix = QStringLiteral("編　集 - Hoshifude Brushworks /  ");
inline const QRgb Black = qRgb(0, 0, 0);
inline const QRgb DefaultGrey = qRgb(0xC0, 0xC0, 0xC0);

// The program's file dialogs answer the paths given, in turn, and are
// cancelled when none is left; or, when told so, they take the name they
// offer, in their folder. The font and colour dialogs are cancelled.
class AnsweredDialogs : public page::EditorDialogs
{
public:
    QStringList files;
    bool takeOfferedFile = false;

    std::optional<QString> chooseFile(const page::FileDialogRequest &request, QWidget *) override
    {
        if (takeOfferedFile)
            return QDir(request.startFolder).filePath(request.fileName);
        if (files.isEmpty())
            return {};
        return files.takeFirst();
    }
    std::optional<page::FontDialogValues> chooseFont(const page::FontDialogValues &, const QStringList &,
                                                     QWidget *) override
    {
        return {};
    }
    std::optional<QRgb> chooseColor(QRgb, QWidget *) override { return {}; }
};

// One run of the program in a temporary folder: its settings folder, the
// resources as its program folder, a data folder holding a copy of a data
// file with two sizes, the recording printer and answered message boxes.
class ProgramRun
{
public:
    // Slow: a print system with the queues "Laser" and "Inkjet" (its
    // default), which open as recording printers, that answers only once
    // answerQueues() is called. Silent: the print system through Qt, at a
    // socket that never answers, given SilentAnswerWait to tell its printers.
    // Stopping: the print system through Qt, a scheduler of the run's own
    // with the queue "Laser" (its output stoppingServer->outputPath("laser.pdf")),
    // given StoppingAnswerWait for each question (ample for a scheduler that
    // answers, however slow the build); the test stops it at will.
    enum class Printers { Recorder, PdfOnly, Slow, Silent, Stopping };
    static constexpr std::chrono::milliseconds SilentAnswerWait{500};
    static constexpr std::chrono::milliseconds StoppingAnswerWait{3000};

    // settingsFile: the settings file the run starts with, if any.
    explicit ProgramRun(Printers installed = Printers::Recorder, const QByteArray &settingsFile = {})
    {
        if (installed == Printers::Silent) {
            silentServer.emplace();
            printSystem = platform::printing::PrintSystemCalls(SilentAnswerWait);
            qtSystem.emplace(pdfChooser, QtQueues, printSystem);
        }
        if (installed == Printers::Stopping) {
            // The scheduler gives the print clients a home of its own.
            for (const char *variable : {"HOME", "CUPS_SERVERROOT"})
                environment.emplace_back(variable, qgetenv(variable));
            stoppingServer.emplace();
            if (stoppingServer->start())
                stoppingServer->addFileQueue(QStringLiteral("Laser"),
                                             stoppingServer->outputPath(QStringLiteral("laser.pdf")));
            printSystem = platform::printing::PrintSystemCalls(StoppingAnswerWait);
            qtSystem.emplace(pdfChooser, QtQueues, printSystem);
        }
        if (!settingsFile.isEmpty()) {
            QDir().mkpath(settingsFolder());
            QFile file(settingsPath());
            if (!file.open(QIODevice::WriteOnly) || file.write(settingsFile) != settingsFile.size())
                qFatal("cannot write the settings file");
        }
        QDir().mkpath(dataFolder());
        QFile::copy(QStringLiteral(HF_FIXTURES_DIR "/VozovevData.LOG"), dataFile());
        QFile::setPermissions(dataFile(), QFile::ReadOwner | QFile::WriteOwner);
        printers.names = {QStringLiteral("Recorder")};
        program = std::make_unique<app::ProgramWiring>(app::ProgramEnvironment{
            .settingsFolder = settingsFolder(),
            .folders = platform::ProgramFolders(QStringLiteral(HF_RESOURCE_DIR), dataFolder()),
            .printers = catalogue(installed),
            .printSystem = printSystem,
            .messages = messages,
            .editorDialogs = dialogs,
            .inputBoxes = inputBoxes,
            .chooseObjectFile = {},
            .desktop = {.urls = &urls, .programs = &programs, .clipboard = &clipboard, .desktopFolder = {}, .executablePath = {}},
        });
    }

    ~ProgramRun()
    {
        program.reset();
        // A listing still waiting for its answer ends before the print system goes.
        answerQueues();
        stoppingServer.reset();
        for (const auto &[variable, value] : environment) {
            if (value.isNull())
                qunsetenv(variable);
            else
                qputenv(variable, value);
        }
    }

    void answerQueues()
    {
        *queuesAnswered = true;
        queuesAnswered->notify_all();
    }

    QString settingsFolder() const { return dir.filePath(QStringLiteral("config")); }
    QString settingsPath() const
    {
        return platform::SettingsStore(settingsFolder()).filePath(core::ProgramState::ApplicationTitle);
    }
    QString dataFolder() const { return dir.filePath(QStringLiteral("data")); }
    QString dataFile() const { return dataFolder() + QStringLiteral("/VozovevData.LOG"); }

    platform::printing::RecordingPrinter &recorder() const
    {
        return dynamic_cast<platform::printing::RecordingPrinter &>(*program->printer().device());
    }

    // Where the built-in PDF printer saves, whatever name it proposes, or
    // the user cancelling its save dialog; the proposed names are kept.
    class PdfInTemporaryFolder : public platform::printing::SaveFileChooser
    {
    public:
        explicit PdfInTemporaryFolder(const QTemporaryDir &dir) : m_dir(dir) {}
        std::optional<QString> chooseSaveFile(const QString &, const QString &suggestedName) override
        {
            proposedNames << suggestedName;
            if (whileAsked)
                whileAsked();
            if (cancels)
                return std::nullopt;
            return m_dir.filePath(QStringLiteral("printed.pdf"));
        }

        QStringList proposedNames;
        bool cancels = false;
        // What happens while the dialog is open (its event loop runs).
        std::function<void()> whileAsked;

    private:
        const QTemporaryDir &m_dir;
    };

    QTemporaryDir dir;
    FakePrinters printers;
    PdfInTemporaryFolder pdfChooser{dir};
    // Shared with the slow print system's listing, which may outlive the run.
    std::shared_ptr<std::atomic<bool>> queuesAnswered = std::make_shared<std::atomic<bool>>(false);
    platform::printing::SystemPrinters pdfOnly{pdfChooser, {[] { return QStringList(); }, [] { return QString(); }}};
    class SlowSystem : public platform::printing::SystemPrinters
    {
    public:
        SlowSystem(platform::printing::SaveFileChooser &chooser, std::shared_ptr<std::atomic<bool>> answered)
            : SystemPrinters(chooser, {[answered] {
                                           answered->wait(false);
                                           return QStringList{QStringLiteral("Laser"), QStringLiteral("Inkjet")};
                                       },
                                       [answered] {
                                           answered->wait(false);
                                           return QStringLiteral("Inkjet");
                                       }})
        {
        }
        std::unique_ptr<platform::printing::PrinterDevice> open(const QString &name) override
        {
            if (name == platform::printing::PdfFileDevice::Name || !printerNames().contains(name))
                return SystemPrinters::open(name);
            platform::printing::RecordingPrinter::Config config;
            config.name = name;
            return std::make_unique<platform::printing::RecordingPrinter>(config);
        }
    };
    SlowSystem slowSystem{pdfChooser, queuesAnswered};
    // Outlive the print system asking them, which then lets them go.
    std::optional<SilentPrintServer> silentServer;
    std::optional<CupsTestServer> stoppingServer;
    // What the scheduler changed, as it was before.
    std::vector<std::pair<const char *, QByteArray>> environment;
    static inline const platform::printing::SystemPrinters::QueueSource QtQueues{
        QPrinterInfo::availablePrinterNames, QPrinterInfo::defaultPrinterName};
    // The run's one way of asking the print system, shared by its printers
    // and its printer dialog.
    platform::printing::PrintSystemCalls printSystem{platform::printing::SystemPrinters::DefaultAnswerWait};
    std::optional<platform::printing::SystemPrinters> qtSystem;
    // Answered boxes; what happens while one shows can be given (a real
    // box runs an event loop of its own).
    class ShownMessageBoxes : public platform::ScriptedMessageBoxes
    {
    public:
        std::function<void()> whileShown;

    protected:
        platform::MsgAnswer present(const platform::MessageBoxRequest &box, QWidget *owner) override
        {
            if (whileShown)
                whileShown();
            return ScriptedMessageBoxes::present(box, owner);
        }
    };
    ShownMessageBoxes messages;
    AnsweredDialogs dialogs;
    platform::RecordingUrlOpener urls;
    platform::RecordingProgramStarter programs;
    platform::RecordingClipboard clipboard;
    platform::ScriptedInputBoxes inputBoxes;
    std::unique_ptr<app::ProgramWiring> program;

private:
    platform::printing::PrinterCatalogue &catalogue(Printers installed)
    {
        switch (installed) {
        case Printers::Recorder:
            return printers;
        case Printers::PdfOnly:
            return pdfOnly;
        case Printers::Slow:
            return slowSystem;
        case Printers::Silent:
        case Printers::Stopping:
            return *qtSystem;
        }
        return printers;
    }
};

// A control of a window by its name, as the tests find what the user sees.
template <class T>
T *control(const QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QString::fromUtf8(name));
    if (!found)
        qFatal("%s has no control %s", qPrintable(window->objectName()), name);
    return found;
}

// The main window's entry area, where its own controls live (the input
// forms it owns have boxes of the same names).
QWidget *entryArea(const QWidget *main);

// The program's top-level window of that name on screen; null when none is.
QWidget *shownWindow(const QString &name);

// Japanese text arrives as the input method's committed string.
void typeJapanese(QWidget *box, const QString &text);

void retype(QLineEdit *box, const QString &text);

// The size, inscription and one-line name, as the user enters them.
void enterJob(const QWidget *area, const QString &name);

QString inkedText(const platform::VerticalRichTextBox *box);

QString inkedHalf(page::EditorWindow &editor, page::PageHalf half);

// The editor's print command, from its tool bar.
void clickEditorPrint(page::EditorWindow &editor);

// Checks the last document sent: its pages, both bands on each, the
// heading's and the name's glyphs in the ink.
void verifyLastDocument(const platform::printing::RecordingPrinter &recorder, int pages, const QString &heading,
                        const QString &name, QRgb ink);

// Where the ink of a printed page stands, in millimetres from the page's
// top left: the heading's in the upper half of the page, the name's in the
// lower half.
struct InkBounds
{
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

struct PrintedInk
{
    InkBounds heading;
    InkBounds name;
};

// The PDF rendered in grey: the bounds of each half's ink, or nothing when
// it did not render or a half has no ink.
std::optional<PrintedInk> printedInk(const QString &pdf, const QString &workFolder);

// Each edge of the ink within 0.5 mm of where it was expected.
QString inkMismatch(const InkBounds &printed, const InkBounds &expected);

} // namespace testsupport
