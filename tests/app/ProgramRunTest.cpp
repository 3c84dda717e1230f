// The whole program as a user drives it: entries in the main window, the
// input forms, the editor and both ways of printing, to the recording
// printer, then the exit that writes the settings and the data file.

#include "tests/main_window/DispatchRig.h"
#include "tests/main_window/MainWindowRig.h"
#include "tests/main_window/drivers/MainWindowDriver.h"

#include "app/ProgramWiring.h"
#include "core/SetupDataFile.h"
#include "main_window/menus/HelpAndWebPages.h"
#include "page/editor/EditorDialogs.h"
#include "page/editor/EditorWindow.h"
#include "platform/printing/PaperSizes.h"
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
#include <cmath>
#include <optional>

using platform::FontLibrary;
using platform::LaidOutBox;
using platform::LaidOutColumn;
using platform::MsgAnswer;
using platform::ProgramFolders;
using platform::RecordingClipboard;
using platform::RecordingProgramStarter;
using platform::RecordingUrlOpener;
using platform::RichEdit;
using platform::ScriptedInputBoxes;
using platform::ScriptedMessageBoxes;
using platform::SettingsStore;
using platform::VerticalLayoutEngine;
using platform::VerticalRichTextBox;
namespace printing = platform::printing;
using core::CurrentJobState;
using core::ProgramState;
using core::ReadSetupDataFile;
using core::RegisteredSize;
using core::SettingsSection;
using page::EditorWindow;
using settings::SettingsDialog;
using mainwindow::HelpFileName;
using mainwindow::MainWindow;

using namespace app;

namespace {

const QString SizeName = QStringLiteral("ふつうの短冊"); // a 短冊（大） size of the data file
const QString Inscription = QStringLiteral("快気内祝");
const QString Name = QStringLiteral("山田太郎");
const QString CaptionPrefix = QStringLiteral("編　集 - Hoshifude Brushworks /  ");
const QRgb Black = qRgb(0, 0, 0);
const QRgb DefaultGrey = qRgb(0xC0, 0xC0, 0xC0);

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
    enum class Printers { Recorder, PdfOnly };

    // settingsFile: the settings file the run starts with, if any.
    explicit ProgramRun(Printers installed = Printers::Recorder, const QByteArray &settingsFile = {})
    {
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
        program = std::make_unique<ProgramWiring>(ProgramEnvironment{
            .settingsFolder = settingsFolder(),
            .folders = ProgramFolders(QStringLiteral(HF_RESOURCE_DIR), dataFolder()),
            .printers = installed == Printers::PdfOnly ? static_cast<printing::PrinterCatalogue &>(pdfOnly)
                                                        : printers,
            .messages = messages,
            .editorDialogs = dialogs,
            .inputBoxes = inputBoxes,
            .chooseObjectFile = {},
            .desktop = {.urls = &urls, .programs = &programs, .clipboard = &clipboard, .desktopFolder = {}, .executablePath = {}},
        });
    }

    QString settingsFolder() const { return dir.filePath(QStringLiteral("config")); }
    QString settingsPath() const { return SettingsStore(settingsFolder()).filePath(ProgramState::ApplicationTitle); }
    QString dataFolder() const { return dir.filePath(QStringLiteral("data")); }
    QString dataFile() const { return dataFolder() + QStringLiteral("/VozovevData.LOG"); }

    printing::RecordingPrinter &recorder() const
    {
        return dynamic_cast<printing::RecordingPrinter &>(*program->printer().device());
    }

    // Where the built-in PDF printer saves, whatever name it proposes, or
    // the user cancelling its save dialog; the proposed names are kept.
    class PdfInTemporaryFolder : public printing::SaveFileChooser
    {
    public:
        explicit PdfInTemporaryFolder(const QTemporaryDir &dir) : m_dir(dir) {}
        std::optional<QString> chooseSaveFile(const QString &, const QString &suggestedName) override
        {
            proposedNames << suggestedName;
            if (cancels)
                return std::nullopt;
            return m_dir.filePath(QStringLiteral("printed.pdf"));
        }

        QStringList proposedNames;
        bool cancels = false;

    private:
        const QTemporaryDir &m_dir;
    };

    QTemporaryDir dir;
    FakePrinters printers;
    PdfInTemporaryFolder pdfChooser{dir};
    printing::SystemPrinters pdfOnly{pdfChooser, {[] { return QStringList(); }, [] { return QString(); }}};
    ScriptedMessageBoxes messages;
    AnsweredDialogs dialogs;
    RecordingUrlOpener urls;
    RecordingProgramStarter programs;
    RecordingClipboard clipboard;
    ScriptedInputBoxes inputBoxes;
    std::unique_ptr<ProgramWiring> program;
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
QWidget *entryArea(const QWidget *main)
{
    return control<QWidget>(main, "mainArea");
}

// The program's top-level window of that name on screen; null when none is.
QWidget *shownWindow(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible())
            return window;
    }
    return nullptr;
}

QStringList shownWindows()
{
    QStringList names;
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            names << window->objectName();
    }
    return names;
}

// Japanese text arrives as the input method's committed string.
void typeJapanese(QWidget *box, const QString &text)
{
    box->setFocus();
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(box, &commit);
}

void retype(QLineEdit *box, const QString &text)
{
    box->selectAll();
    QTest::keyClicks(box, text);
}

// The size, inscription and one-line name, as the user enters them.
void enterJob(const QWidget *area, const QString &name)
{
    pick(control<QComboBox>(area, "Combo1"), SizeName);
    typeJapanese(control<QComboBox>(area, "Combo2")->lineEdit(), Inscription);
    if (!name.isEmpty())
        typeJapanese(control<QLineEdit>(area, "Text2"), name);
}

QString inkedText(const VerticalRichTextBox *box)
{
    return inked(box->model()->Text());
}

QString inkedHalf(EditorWindow &editor, page::PageHalf half)
{
    return inked(editor.page().half(half).edit().Text());
}

// The editor's print command, from its tool bar.
void clickEditorPrint(EditorWindow &editor)
{
    auto *bar = control<QToolBar>(&editor, "Toolbar1");
    auto *print = control<QAction>(&editor, "Toolbar1_印刷");
    QTest::mouseClick(bar->widgetForAction(print), Qt::LeftButton);
}

// Checks the last document sent: its pages, both bands on each, the
// heading's and the name's glyphs in the ink.
void verifyLastDocument(const printing::RecordingPrinter &recorder, int pages, const QString &heading,
                        const QString &name, QRgb ink)
{
    QVERIFY(!recorder.documents().empty());
    const auto &document = recorder.documents().back();
    QCOMPARE(document.state, printing::RecordingPrinter::Document::State::Sent);
    QCOMPARE(int(document.pages.size()), pages);
    for (const auto &page : document.pages) {
        QCOMPARE(page.bands.size(), size_t(2));
        const QList<QRgb> headingInk = glyphColours(page.bands[0].picture);
        const QList<QRgb> nameInk = glyphColours(page.bands[1].picture);
        QCOMPARE(headingInk.size(), inked(heading).size());
        QCOMPARE(nameInk.size(), inked(name).size());
        for (QRgb colour : headingInk + nameInk)
            QCOMPARE(colour, ink);
    }
}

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
std::optional<PrintedInk> printedInk(const QString &pdf, const QString &workFolder)
{
    constexpr int Dpi = 300;
    const QString stem = QDir(workFolder).filePath(QStringLiteral("ink"));
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-gray"), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), pdf, stem});
    if (!render.waitForFinished(60000) || render.exitCode() != 0)
        return std::nullopt;
    const QImage page(stem + QStringLiteral(".png"));
    if (page.isNull())
        return std::nullopt;
    const double mmPerPixel = 25.4 / Dpi;
    const auto bounds = [&](int fromY, int toY) -> std::optional<InkBounds> {
        int left = page.width(), top = page.height(), right = -1, bottom = -1;
        for (int y = fromY; y < toY; ++y) {
            for (int x = 0; x < page.width(); ++x) {
                if (qGray(page.pixel(x, y)) < 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        if (right < 0)
            return std::nullopt;
        return InkBounds{left * mmPerPixel, top * mmPerPixel, (right + 1) * mmPerPixel,
                         (bottom + 1) * mmPerPixel};
    };
    const std::optional<InkBounds> heading = bounds(0, page.height() / 2);
    const std::optional<InkBounds> name = bounds(page.height() / 2, page.height());
    if (!heading || !name)
        return std::nullopt;
    return PrintedInk{*heading, *name};
}

// Each edge of the ink within 0.5 mm of where it was expected.
QString inkMismatch(const InkBounds &printed, const InkBounds &expected)
{
    constexpr double ToleranceMm = 0.5;
    const auto describe = [](const InkBounds &ink) {
        return QStringLiteral("%1,%2-%3,%4").arg(ink.left).arg(ink.top).arg(ink.right).arg(ink.bottom);
    };
    const double edges[][2] = {{printed.left, expected.left},
                               {printed.top, expected.top},
                               {printed.right, expected.right},
                               {printed.bottom, expected.bottom}};
    for (const auto &edge : edges) {
        if (std::abs(edge[0] - edge[1]) > ToleranceMm)
            return QStringLiteral("ink at %1 mm, expected %2 mm").arg(describe(printed), describe(expected));
    }
    return {};
}

} // namespace

class ProgramRunTest : public QObject
{
    Q_OBJECT

private slots:
    // A five-strip sheet job opens its sheet dialog with the main window's
    // copies; the dialog's printer button and the editor's menu open the
    // printer dialog, whose offsets the next sheet follows.
    void aStripSheetJobAndThePrinterDialog()
    {
        ProgramRun run;
        QPointer<QWidget> main = run.program->start();
        QVERIFY(QTest::qWaitForWindowActive(main));
        const QWidget *area = entryArea(main);
        run.program->state().sizes.append(
            RegisteredSize::make(QStringLiteral("短冊Ｂ５／５Ｐ"), QStringLiteral("五枚"), 36, 75));
        run.program->mainWindow()->fillSizeList();
        pick(control<QComboBox>(area, "Combo1"), QStringLiteral("五枚"));
        typeJapanese(control<QComboBox>(area, "Combo2")->lineEdit(), Inscription);
        typeJapanese(control<QLineEdit>(area, "Text2"), Name);
        retype(control<QLineEdit>(area, "Text1"), QStringLiteral("2"));

        QStringList seen;
        QTimer::singleShot(0, [&seen] {
            QWidget *sheet = shownWindow(QStringLiteral("frmVozovev5"));
            if (!sheet)
                return;
            seen << control<QLineEdit>(sheet, "Text2")->text();
            QTimer::singleShot(0, [&seen] {
                QWidget *printer = shownWindow(QStringLiteral("frmPrinterP"));
                if (!printer)
                    return;
                seen << printer->windowTitle();
                control<QLineEdit>(printer, "Text1")->setText(QStringLiteral("10"));
                control<QPushButton>(printer, "Command1")->click();
            });
            control<QPushButton>(sheet, "Command3")->click();
            control<QPushButton>(sheet, "Command1")->click();
        });
        control<QPushButton>(area, "Command7")->click(); // 印　　刷
        QCOMPARE(seen, (QStringList{"2", "プリンタの設定"}));
        QCOMPARE(run.program->state().PrinterOffsetXMm, int16_t(10));
        QVERIFY(!shownWindow(QStringLiteral("frmVozovev5")));
        const auto &document = run.recorder().documents().back();
        QCOMPARE(document.pages.size(), size_t(2));
        QCOMPARE(document.pages[0].bands.size(), size_t(10));
        QCOMPARE(document.pages[0].paper.orientation, 2);
        QCOMPARE(control<QLineEdit>(area, "Text1")->text(), QStringLiteral("2"));

        // The editor keeps the strip; its menu opens the printer dialog, and
        // so does the main window's, with the normal pointer over it.
        EditorWindow *editor = run.program->windows().loaded<EditorWindow>();
        QVERIFY(editor);
        for (QAction *menu : {control<QAction>(editor, "mnuPrinterSetup"), control<QAction>(main, "mnuPrinterSet")}) {
            seen.clear();
            QTimer::singleShot(0, [&seen] {
                QWidget *printer = shownWindow(QStringLiteral("frmPrinterP"));
                seen << (printer ? QStringLiteral("shown") : QStringLiteral("missing"));
                seen << (QApplication::overrideCursor() ? QStringLiteral("busy") : QStringLiteral("normal"));
                if (printer)
                    control<QPushButton>(printer, "Command5")->click();
            });
            menu->trigger();
            QCOMPARE(seen, (QStringList{"shown", "normal"}));
            QVERIFY(!QApplication::overrideCursor());
            QVERIFY(!run.program->windows().isLoaded(QStringLiteral("frmPrinterP")));
        }
        QVERIFY2(run.messages.asked().isEmpty(), qPrintable(run.messages.asked().value(0).text));
    }

    void aOneLineJobFromEntryToExit()
    {
        ProgramRun run;
        QPointer<QWidget> main = run.program->start();
        QVERIFY(main);
        QVERIFY(QTest::qWaitForWindowActive(main));
        QCOMPARE(shownWindow(QStringLiteral("NoshiMain")), main.data());
        const QWidget *area = entryArea(main);

        // Entries: the previews show heading and name.
        enterJob(area, Name);
        auto *headingPreview = control<VerticalRichTextBox>(area, "RichTextBox1");
        auto *namePreview = control<VerticalRichTextBox>(area, "RichTextBox2");
        QVERIFY(!headingPreview->isHidden());
        QVERIFY(!namePreview->isHidden());
        QCOMPARE(inkedText(headingPreview), Inscription);
        QCOMPARE(inkedText(namePreview), Name);

        // "編　　集": the composed page in the editor, nothing changed yet.
        control<QPushButton>(area, "Command1")->click();
        QPointer<EditorWindow> editor = qobject_cast<EditorWindow *>(shownWindow("frmNoshiPreView"));
        QVERIFY(editor);
        QCOMPARE(editor->windowTitle(), CaptionPrefix + Name);
        QCOMPARE(control<QLabel>(editor, "StatusBar1Panel1")->text(), QStringLiteral("短冊サイズ　") + SizeName);
        QCOMPARE(inkedHalf(*editor, page::PageHalf::Heading), Inscription);
        QCOMPARE(inkedHalf(*editor, page::PageHalf::Name), Name);
        QVERIFY(!editor->page().headingChanged());
        QVERIFY(!editor->page().nameChanged());
        QCOMPARE(control<QComboBox>(editor, "Combo2")->currentText(),
                 control<QComboBox>(area, "Combo4")->currentText());

        // The editor's print: one page a copy of the editor's copies box, on
        // the paper the main window's printing options ask for.
        control<QCheckBox>(area, "Check3")->click(); // tell the driver the strip's size
        retype(control<QLineEdit>(editor, "Text1"), QStringLiteral("2"));
        clickEditorPrint(*editor);
        verifyLastDocument(run.recorder(), 2, Inscription, Name, Black);
        const auto &paper = run.recorder().documents().back().pages.front().paper;
        QCOMPARE(paper.code, printing::PaperCode::User);
        QCOMPARE(paper.userHeightTwips, 14175); // 250 mm
        QVERIFY(editor->isVisible());

        // "印　　刷" in grey ink: printed on a page of its own, the editor
        // left as it was, the ink black again and the copies box back to "1".
        auto *copies = control<QLineEdit>(area, "Text1");
        control<QCheckBox>(area, "Check1")->click();
        retype(copies, QStringLiteral("3"));
        control<QPushButton>(area, "Command7")->click();
        QCOMPARE(run.recorder().documents().size(), size_t(2));
        verifyLastDocument(run.recorder(), 3, Inscription, Name, DefaultGrey);
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(inkedHalf(*editor, page::PageHalf::Name), Name);
        QVERIFY(!editor->page().nameChanged());
        QCOMPARE(copies->text(), QStringLiteral("1"));
        QVERIFY(control<QProgressBar>(area, "ProgressBar1")->isHidden());
        QVERIFY2(run.messages.asked().isEmpty(), qPrintable(run.messages.asked().value(0).text));

        // The tables are held from the start on; the exit writes them out
        // again, and the settings beside them.
        ProgramState asRead;
        QVERIFY(ReadSetupDataFile(asRead, run.dataFile()).ok);
        QVERIFY(QFile::remove(run.dataFile()));
        main->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!main);
        QVERIFY(!run.program->mainWindow());
        QCOMPARE(shownWindows(), QStringList());

        ProgramState written;
        QVERIFY(ReadSetupDataFile(written, run.dataFile()).ok);
        QCOMPARE(written.sizes.count(), asRead.sizes.count());
        for (int i = 0; i < asRead.sizes.count(); ++i)
            QVERIFY(written.sizes.at(i) == asRead.sizes.at(i));
        SettingsStore store(run.settingsFolder());
        QVERIFY(QFile::exists(store.filePath(ProgramState::ApplicationTitle)));
        const SettingsSection settings(store);
        QCOMPARE(settings.get(QStringLiteral("PrinterName"), {}), QStringLiteral("Recorder"));
        QCOMPARE(settings.get(QStringLiteral("Font"), {}), QStringLiteral("ＭＳ 明朝"));
    }

    // The built-in PDF printer has no paper path to make up for: with the
    // default correction of 5 mm stored, the heading's ink stands where the
    // page's geometry puts it (the strip against the right edge of the
    // paper, the heading's column where the layout put it in its box).
    void thePdfPrinterTakesNoPositionCorrection()
    {
        ProgramRun run(ProgramRun::Printers::PdfOnly);
        QWidget *main = run.program->start();
        QVERIFY(main);
        QCOMPARE(run.program->printer().deviceName(), QStringLiteral("PDF"));
        run.program->state().PrinterOffsetXMm = 5;
        const QWidget *area = entryArea(main);
        enterJob(area, Name);
        control<QPushButton>(area, "Command1")->click();
        auto *editor = qobject_cast<EditorWindow *>(shownWindow("frmNoshiPreView"));
        QVERIFY(editor);
        const page::PageHalfBox &heading = editor->page().headingHalf();
        FontLibrary fonts;
        const LaidOutBox laidOut = VerticalLayoutEngine(fonts)
                                       .layout(heading.edit().formattedText(), heading.Width(), heading.Height());
        const auto column = std::find_if(laidOut.columns.begin(), laidOut.columns.end(),
                                         [](const LaidOutColumn &c) { return c.textEnd > c.textStart; });
        QVERIFY(column != laidOut.columns.end());
        clickEditorPrint(*editor);
        QVERIFY2(run.messages.asked().isEmpty(), qPrintable(run.messages.asked().value(0).text));
        const QString pdf = run.dir.filePath(QStringLiteral("printed.pdf"));
        QVERIFY(QFile::exists(pdf));

        constexpr int Dpi = 300;
        QProcess render;
        render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-gray"),
                                                  QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
                                                  run.dir.filePath(QStringLiteral("page"))});
        QVERIFY(render.waitForFinished(60000));
        const QImage page(run.dir.filePath(QStringLiteral("page.png")));
        QVERIFY(!page.isNull());
        // The heading's ink, in the upper half of the page.
        int left = page.width();
        int right = -1;
        for (int y = 0; y < page.height() / 2; ++y) {
            for (int x = 0; x < page.width(); ++x) {
                if (qGray(page.pixel(x, y)) < 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        QVERIFY(right >= left);
        const double mmPerPixel = 25.4 / Dpi;
        const double pageWidthMm = page.width() * mmPerPixel;
        const double inkCentreMm = (left + right + 1) / 2.0 * mmPerPixel;
        const CurrentJobState &job = run.program->state().job;
        const double boxLeftMm = pageWidthMm - job.PaperWidthMm + (job.PaperWidthMm - job.BoxWidthMm) / 2.0;
        const double placedMm = boxLeftMm + column->centerMm();
        QVERIFY2(std::abs(inkCentreMm - placedMm) < 0.5,
                 qPrintable(QStringLiteral("ink centre %1 mm, placed at %2 mm").arg(inkCentreMm).arg(placedMm)));
    }

    // A name file saved at one size and opened over a page composed for
    // another: the page is laid out for the file's size again, and both
    // halves print where a fresh composition at that size puts them, the
    // heading in the size and place of that composition.
    void aNameFileOpenedOverAnotherSizePrintsAsAFreshComposition()
    {
        ProgramRun run(ProgramRun::Printers::PdfOnly);
        QWidget *main = run.program->start();
        QVERIFY(main);
        const QWidget *area = entryArea(main);
        const QString pdf = run.dir.filePath(QStringLiteral("printed.pdf"));
        const QString nameFile = run.dir.filePath(QStringLiteral("名書き.nd2"));

        enterJob(area, Name);
        control<QPushButton>(area, "Command1")->click();
        auto *editor = qobject_cast<EditorWindow *>(shownWindow("frmNoshiPreView"));
        QVERIFY(editor);
        clickEditorPrint(*editor);
        const std::optional<PrintedInk> fresh = printedInk(pdf, run.dir.path());
        QVERIFY(fresh);
        run.dialogs.files << nameFile;
        control<QAction>(editor, "mnuFileSaveAs")->trigger();
        QVERIFY(QFile::exists(nameFile));

        // The same entries composed for the wide envelope, then the file.
        pick(control<QComboBox>(area, "Combo1"), QStringLiteral("のし袋～標準"));
        control<QPushButton>(area, "Command1")->click();
        QCOMPARE(qobject_cast<EditorWindow *>(shownWindow("frmNoshiPreView")), editor);
        run.dialogs.files << nameFile;
        control<QAction>(editor, "mnuFileOpen")->trigger();
        QCOMPARE(editor->page().pageSize().sizeName, SizeName);
        QVERIFY(!editor->page().headingChanged());
        QVERIFY(QFile::remove(pdf));
        clickEditorPrint(*editor);
        const std::optional<PrintedInk> opened = printedInk(pdf, run.dir.path());
        QVERIFY(opened);

        const QString headingMismatch = inkMismatch(opened->heading, fresh->heading);
        QVERIFY2(headingMismatch.isEmpty(), qPrintable(QStringLiteral("heading: ") + headingMismatch));
        const QString nameMismatch = inkMismatch(opened->name, fresh->name);
        QVERIFY2(nameMismatch.isEmpty(), qPrintable(QStringLiteral("name: ") + nameMismatch));
        const QStringList told = [&] {
            QStringList texts;
            for (const auto &box : run.messages.asked())
                texts << box.text;
            return texts;
        }();
        const QString sizeChanged = QStringLiteral("短冊サイズが、") + SizeName + QStringLiteral("に変更されました。");
        QCOMPARE(told, QStringList{sizeChanged});
    }

    // The editor's own print names the document by the entries as typed,
    // as the direct print does, not by the halves' spaced-out text.
    void theEditorsPrintIsNamedByTheEntries()
    {
        ProgramRun run(ProgramRun::Printers::PdfOnly);
        QWidget *main = run.program->start();
        QVERIFY(main);
        const QWidget *area = entryArea(main);
        enterJob(area, Name);
        control<QPushButton>(area, "Command1")->click();
        auto *editor = qobject_cast<EditorWindow *>(shownWindow("frmNoshiPreView"));
        QVERIFY(editor);
        clickEditorPrint(*editor);
        QVERIFY2(run.messages.asked().isEmpty(), qPrintable(run.messages.asked().value(0).text));
        QCOMPARE(run.pdfChooser.proposedNames,
                 QStringList{Inscription + u' ' + Name + QStringLiteral(".pdf")});
        QVERIFY(QFile::exists(run.dir.filePath(QStringLiteral("printed.pdf"))));
    }

    // "印　　刷" on the built-in PDF printer: its save dialog proposes the
    // entries as typed; cancelled, it leaves the open editor with its
    // changes and the copies box as they were; saved, the print has made no
    // editor of its own.
    void aDirectPrintToPdf()
    {
        ProgramRun run(ProgramRun::Printers::PdfOnly);
        QWidget *main = run.program->start();
        QVERIFY(main);
        const QWidget *area = entryArea(main);
        enterJob(area, Name);
        const QString pdf = run.dir.filePath(QStringLiteral("printed.pdf"));

        control<QPushButton>(area, "Command1")->click();
        auto *editor = qobject_cast<EditorWindow *>(shownWindow("frmNoshiPreView"));
        QVERIFY(editor);
        editor->page().nameHalf().edit().setText(QStringLiteral("手直し"));
        auto *copies = control<QLineEdit>(area, "Text1");
        retype(copies, QStringLiteral("3"));
        run.pdfChooser.cancels = true;
        run.messages.script({MsgAnswer::Yes});
        control<QPushButton>(area, "Command7")->click();
        QCOMPARE(run.pdfChooser.proposedNames,
                 QStringList{Inscription + u' ' + Name + QStringLiteral(".pdf")});
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(run.program->windows().loaded<EditorWindow>(), editor);
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->page().nameHalf().edit().Text(), QStringLiteral("手直し"));
        QCOMPARE(copies->text(), QStringLiteral("3"));
        QVERIFY(control<QProgressBar>(area, "ProgressBar1")->isHidden());

        editor->page().clearChangedFlags();
        QVERIFY(run.program->windows().unload(QStringLiteral("frmNoshiPreView")));
        QVERIFY(!run.program->windows().isLoaded(QStringLiteral("frmNoshiPreView")));
        run.pdfChooser.cancels = false;
        run.messages.clear();
        control<QPushButton>(area, "Command7")->click();
        QVERIFY2(run.messages.asked().isEmpty(), qPrintable(run.messages.asked().value(0).text));
        QVERIFY(QFile::exists(pdf));
        QVERIFY(!run.program->windows().isLoaded(QStringLiteral("frmNoshiPreView")));
        QCOMPARE(copies->text(), QStringLiteral("1"));
    }

    // Both halves of an edited page are saved, each under a name of its own
    // in the registered folder; the name file keeps its record, and neither
    // file replaces the other.
    void theTwoHalvesAreSavedApart()
    {
        ProgramRun run;
        QWidget *main = run.program->start();
        const QWidget *area = entryArea(main);
        const QString folder = run.dir.filePath(QStringLiteral("files"));
        QVERIFY(QDir().mkpath(folder));
        run.program->state().VozovevFileFolder = folder;
        enterJob(area, Name);
        control<QPushButton>(area, "Command1")->click();
        auto *editor = qobject_cast<EditorWindow *>(shownWindow("frmNoshiPreView"));
        QVERIFY(editor);
        editor->page().headingHalf().edit().setSelText(QStringLiteral("寿"));
        editor->page().nameHalf().edit().setSelText(QStringLiteral("様"));

        run.dialogs.takeOfferedFile = true;
        control<QAction>(editor, "mnuFileSaveAs")->trigger();
        control<QAction>(editor, "mnuOfileSave")->trigger();
        QVERIFY2(run.messages.asked().isEmpty(), qPrintable(run.messages.asked().value(0).text));
        const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
        QCOMPARE(files, (QStringList{Name + QStringLiteral(".nd2"), Name + QStringLiteral(".ndb"),
                                     Name + QStringLiteral("（表書き）.nd2")}));
        RichEdit nameFile;
        QVERIFY(nameFile.LoadFile(QDir(folder).filePath(Name + QStringLiteral(".nd2"))));
        QCOMPARE(nameFile.Text(), editor->page().nameHalf().edit().Text());
        RichEdit headingFile;
        QVERIFY(headingFile.LoadFile(QDir(folder).filePath(Name + QStringLiteral("（表書き）.nd2"))));
        QCOMPARE(headingFile.Text(), editor->page().headingHalf().edit().Text());

        // Both saved: the editor closes without a question.
        editor->close();
        QVERIFY(run.messages.asked().isEmpty());
    }

    // The settings dialog works on the main window through the program's
    // link, and the exit closes it before the settings are saved.
    void theSettingsDialogBesideTheMainWindow()
    {
        ProgramRun run;
        QPointer<MainWindow> main = run.program->start();
        QVERIFY(main);
        QVERIFY(QTest::qWaitForWindowActive(main));
        QComboBox *sizes = &controlsOf(main).sizeBox();
        QVERIFY(sizes->count() > 0);
        const QStringList before = itemsOf(sizes);
        sizes->setCurrentIndex(0);
        const QString chosen = sizes->currentText();

        run.program->openSettingsDialog(1);
        QPointer<SettingsDialog> dialog = run.program->windows().loaded<SettingsDialog>();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(SettingsDialogDriver(*dialog).currentTab(), 1);
        const SizeRegistrationDriver tab1(*dialog, SizeRegistrationDriver::DialogNames);
        tab1.templateBox()->setCurrentIndex(0);
        emit tab1.templateBox()->activated(0);
        tab1.nameBox()->setText(QStringLiteral("新しい短冊"));
        tab1.registerButton()->click();
        QCOMPARE(itemsOf(sizes), before + QStringList{QStringLiteral("新しい短冊")});
        QCOMPARE(sizes->currentIndex(), 0);
        QCOMPARE(sizes->currentText(), chosen);

        // A change leaves the size box with no selection and no text.
        const SizeListTabDriver tab5 = SettingsDialogDriver(*dialog).sizeListTab();
        tab5.clickRow(0);
        run.messages.script({MsgAnswer::Yes});
        tab5.changeButton()->click();
        QCOMPARE(sizes->currentIndex(), -1);
        QVERIFY(sizes->currentText().isEmpty());
        QCOMPARE(sizes->count(), before.size() + 1);

        // Tab 2's deletion empties the inscription box.
        const InscriptionRegistrationDriver tab2(*dialog, InscriptionRegistrationDriver::DialogNames);
        tab2.registrationBox()->setText(QStringLiteral("快気内祝"));
        tab2.registerButton()->click();
        QCOMPARE(controlsOf(main).inscriptionBox().itemText(controlsOf(main).inscriptionBox().count() - 1),
                 QStringLiteral("快気内祝"));
        controlsOf(main).inscriptionBox().setEditText(QStringLiteral("快気内祝"));
        tab2.deletionBox()->setEditText(QStringLiteral("快気内祝"));
        tab2.deleteButton()->click();
        QVERIFY(controlsOf(main).inscriptionBox().currentText().isEmpty());
        QCOMPARE(controlsOf(main).inscriptionBox().itemText(0), QStringLiteral("無　地"));

        // Exit with the dialog open: its classes reach the settings.
        const EnvironmentTabDriver tab4 = SettingsDialogDriver(*dialog).environmentTab();
        tab4.sizeClassButton(core::SizeClassControl::HeadingExtraLarge)->setChecked(true);
        tab4.sizeClassButton(core::SizeClassControl::NameBold)->setChecked(true);
        QVERIFY(!controlsOf(main).headingLargestOption().isChecked());
        main->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!main);
        QVERIFY(!dialog);
        SettingsStore store(run.settingsFolder());
        const SettingsSection saved(store);
        QCOMPARE(saved.get(QStringLiteral("OFontSize"), {}), QStringLiteral("4"));
        QCOMPARE(saved.get(QStringLiteral("NBold"), {}), QStringLiteral("1"));
        ProgramState written;
        QVERIFY(ReadSetupDataFile(written, run.dataFile()).ok);
        QCOMPARE(written.sizes.at(written.sizes.count() - 1).style(0).SizeName, QStringLiteral("新しい短冊"));
    }

    // An unsaved 仏のし name at the exit: Yes saves it and keeps the program
    // open; the next exit asks nothing and saves that path with the settings.
    void aCompanyNameSavedAtTheExitIsSavedWithTheSettings()
    {
        ProgramRun run;
        QPointer<MainWindow> main = run.program->start();
        QVERIFY(main);
        QVERIFY(QTest::qWaitForWindowActive(main));
        run.program->openSettingsDialog(3);
        QPointer<SettingsDialog> dialog = run.program->windows().loaded<SettingsDialog>();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(SettingsDialogDriver(*dialog).currentTab(), 3);
        typeJapanese(control<VerticalRichTextBox>(dialog, "RichTextBox1"), QStringLiteral("星筆葬祭"));
        QVERIFY(QTest::qWaitForWindowActive(main));

        const QString path = run.dir.filePath(QStringLiteral("仏のし社名.rtf"));
        run.dialogs.files << path;
        run.messages.clear();
        run.messages.script({MsgAnswer::Yes, MsgAnswer::Ok});
        main->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(main && main->isVisible());
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(run.messages.asked().size(), 2);
        QCOMPARE(run.messages.asked().at(0).text, QStringLiteral("仏のし印刷用社名をファイルに保存しますか？"));
        QVERIFY(QFile::exists(path));

        run.messages.clear();
        main->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!main);
        QVERIFY(!dialog);
        QVERIFY(run.messages.asked().isEmpty());
        SettingsStore store(run.settingsFolder());
        const SettingsSection saved(store);
        QCOMPARE(saved.get(QStringLiteral("CoNameB"), {}), path);
    }

    // With the temporary folder unusable, the settings are read whole all
    // the same: the paper choices and printer offsets of a large file are in
    // force during the run and are still there after the exit.
    void aBrokenTemporaryFolderLosesNoSetting()
    {
        QFile fixture(QStringLiteral(HF_FIXTURES_DIR "/settings-258-papers.ini"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        ProgramRun run(ProgramRun::Printers::Recorder, fixture.readAll());
        const QString path = run.settingsPath();
        const QByteArray oldTemp = qgetenv("TMPDIR");
        const auto restoreTemp = qScopeGuard([&] { qputenv("TMPDIR", oldTemp); });
        qputenv("TMPDIR", QFile::encodeName(path + QStringLiteral("/tmp"))); // its parent is a file

        QPointer<MainWindow> main = run.program->start();
        QVERIFY(main);
        QCOMPARE(run.program->state().PrinterOffsetXMm, int16_t(3));
        QCOMPARE(run.program->state().PrinterOffsetYMm, int16_t(-2));
        main->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!main);
        for (const auto &box : run.messages.asked())
            QVERIFY2(!box.text.contains(QStringLiteral("設定ファイル")), qPrintable(box.text));

        const QSettings before(QStringLiteral(HF_FIXTURES_DIR "/settings-258-papers.ini"), QSettings::IniFormat);
        const QSettings after(path, QSettings::IniFormat);
        QCOMPARE(after.status(), QSettings::NoError);
        int papers = 0;
        for (const QString &key : before.allKeys()) {
            if (!key.startsWith(QStringLiteral("PrinterPaper/")))
                continue;
            ++papers;
            QCOMPARE(after.value(key).toString(), before.value(key).toString());
        }
        QCOMPARE(papers, 258);
        for (const char *key : {"Settings/PrOffsetX", "Settings/PrOffsetY", "Settings/Font", "Settings/rtfColor"})
            QCOMPARE(after.value(QLatin1String(key)).toString(), before.value(QLatin1String(key)).toString());
    }

    // A settings file the start cannot read whole is named at once, the run
    // goes on with the defaults, and the exit leaves the file as it was and
    // says that the settings were not saved.
    void aSettingsFileThatCannotBeReadWholeIsToldAndKept()
    {
        const QByteArray damaged = "[Settings]\nPrOffsetX=3\n\x01\x02 damaged\n";
        ProgramRun run(ProgramRun::Printers::Recorder, damaged);
        const QString path = run.settingsPath();
        QPointer<MainWindow> main = run.program->start();
        QVERIFY(main);
        const auto told = [&](const QString &text) {
            return std::count_if(run.messages.asked().begin(), run.messages.asked().end(),
                                 [&](const auto &box) { return box.text.contains(text); });
        };
        QCOMPARE(told(QStringLiteral("設定ファイル「%1」を読み込めませんでした。").arg(QDir::toNativeSeparators(path))), 1);
        QCOMPARE(told(QStringLiteral("3 行目")), 1);
        QCOMPARE(run.program->state().PrinterOffsetYMm, int16_t(0));
        main->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!main);
        QCOMPARE(told(QStringLiteral("設定を保存しませんでした")), 1);
        QCOMPARE(told(QStringLiteral("ディスクの空き容量")), 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), damaged);
    }

    void namesFromTheFormsReachThePaper_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QStringList>("entries"); // by the form's box names
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("captionName");

        QTest::newRow("２行印刷") << QStringLiteral("２行印刷") << QStringList{"Text7", "Combo2", "Text8"}
                                 << QStringList{"株式会社星筆", "代表取締役", "山田太郎"} << "株式会社星筆";
        QTest::newRow("連名印刷") << QStringLiteral("連名印刷")
                                 << QStringList{"txtName(1)", "txtName(2)", "txtName(3)"}
                                 << QStringList{"山田太郎", "佐藤花子", "鈴木一郎"} << "山田太郎";
    }

    // The style's form opens on the user's pick and keeps its names on
    // "OK"; the edit job composes them into the name half, and the editor
    // prints that page.
    void namesFromTheFormsReachThePaper()
    {
        QFETCH(QString, style);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, texts);
        ProgramRun run;
        const QWidget *area = entryArea(run.program->start());
        enterJob(area, QString());
        const bool formCame = whileModal([&] { pick(control<QComboBox>(area, "Combo3"), style); },
                                         [&](QWidget *form) {
                                             for (int i = 0; i < entries.size(); ++i) {
                                                 const QByteArray box = entries[i].toLatin1();
                                                 if (auto *title = form->findChild<QComboBox *>(box))
                                                     pick(title, texts[i]);
                                                 else
                                                     typeJapanese(control<QLineEdit>(form, box), texts[i]);
                                             }
                                             control<QPushButton>(form, "Command1")->click();
                                         });
        QVERIFY(formCame);

        control<QPushButton>(area, "Command1")->click();
        auto *editor = qobject_cast<EditorWindow *>(shownWindow("frmNoshiPreView"));
        QVERIFY(editor);
        QTEST(editor->windowTitle().mid(CaptionPrefix.size()), "captionName");
        QCOMPARE(inkedHalf(*editor, page::PageHalf::Heading), Inscription);
        QCOMPARE(inkedHalf(*editor, page::PageHalf::Name), inked(texts.join(QString())));

        clickEditorPrint(*editor);
        verifyLastDocument(run.recorder(), 1, Inscription, texts.join(QString()), Black);
        QVERIFY2(run.messages.asked().isEmpty(), qPrintable(run.messages.asked().value(0).text));
    }

    // The wiring goes while its windows are still shown, as a test or an
    // embedding may end it: no window may act on a control already gone.
    void theWiringGoesWhileItsWindowsAreShown()
    {
        ProgramRun run;
        QWidget *main = run.program->start();
        const QWidget *area = entryArea(main);
        enterJob(area, QString());
        const bool formCame = whileModal([&] { pick(control<QComboBox>(area, "Combo3"), QStringLiteral("連名印刷")); },
                                         [&](QWidget *form) {
                                             typeJapanese(control<QLineEdit>(form, "txtName(1)"), Name);
                                             control<QPushButton>(form, "Command1")->click();
                                         });
        QVERIFY(formCame);
        control<QPushButton>(area, "Command1")->click();
        QVERIFY(shownWindow("frmNoshiPreView"));
        main->activateWindow();
        QLineEdit *entry = control<QComboBox>(area, "Combo2")->lineEdit();
        typeJapanese(entry, Inscription); // the focus in an entry
        // As the window goes, an input method commits what it was composing
        // into the entry that had the focus: the change reaches no preview.
        QObject::connect(control<QWidget>(area, "RichTextBox2"), &QObject::destroyed, entry, [entry] {
            QInputMethodEvent commit;
            commit.setCommitString(QStringLiteral("寿"));
            QApplication::sendEvent(entry, &commit);
        });
        QPointer<QWidget> watched(main);
        run.program.reset();
        QVERIFY(watched.isNull());
        QVERIFY(shownWindows().isEmpty());
    }

    // The windows and pages the menus and the small buttons open, through
    // the program's wiring: the reference, the help page from both windows,
    // the enlarged view from a form in the main window's font, and the
    // editor's hints and about box over the editor.
    void theMenusAndButtonsReachTheirWindows()
    {
        ProgramRun run;
        MainWindow *main = run.program->start();
        QVERIFY(QTest::qWaitForWindowActive(main));
        const auto trigger = [](const QWidget *window, const char *name) {
            control<QAction>(window, name)->trigger();
        };

        trigger(main, "mnuHelpOmote");
        QVERIFY(shownWindow(QStringLiteral("NoshiLike")));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);

        const QUrl help = QUrl::fromLocalFile(QStringLiteral(HF_RESOURCE_DIR "/") + HelpFileName);
        trigger(main, "mnuHelpContents");
        QCOMPARE(run.urls.opened, QList<QUrl>{help});

        // The settings dialog at the item's tab, switched when it is open;
        // its help button opens the same help page.
        trigger(main, "mnuList");
        auto *settings = run.program->windows().loaded<SettingsDialog>();
        QVERIFY(settings && settings->isVisible());
        QCOMPARE(SettingsDialogDriver(*settings).currentTab(), 5);
        trigger(main, "mnuSet2");
        QCOMPARE(run.program->windows().loaded<SettingsDialog>(), settings);
        QCOMPARE(SettingsDialogDriver(*settings).currentTab(), 2);
        SettingsDialogDriver(*settings).helpButton(SettingsDialog::elementOnTab(2))->click();
        QCOMPARE(run.urls.opened, QList<QUrl>({help, help}));
        run.urls.opened.clear();

        control<QComboBox>(entryArea(main), "Combo4")->setEditText(QStringLiteral("ＭＳ Ｐゴシック"));
        QWidget *form = run.program->windows().touch(QStringLiteral("frmTextSub0"));
        control<QLineEdit>(form, "Text4")->setText(QStringLiteral("祝"));
        QVERIFY(whileModal([&] { control<QToolButton>(form, "Picture1")->click(); }, [&](QWidget *tip) {
            QCOMPARE(tip->objectName(), QStringLiteral("frmTip"));
            QCOMPARE(tip->parentWidget(), form);
            auto *text = control<QPlainTextEdit>(tip, "Text1");
            QCOMPARE(text->toPlainText(), QStringLiteral(" 祝"));
            QCOMPARE(text->font().family(), QStringLiteral("IPAPGothic"));
        }));

        auto *editor = run.program->windows().touch<EditorWindow>();
        editor->show();
        trigger(editor, "mnuHelpContents");
        QCOMPARE(run.urls.opened, QList<QUrl>{help});
        for (const char *item : {"mnuHelpHints", "mnuHelpAbout"}) {
            QVERIFY(whileModal([&] { trigger(editor, item); }, [&](QWidget *modal) {
                QCOMPARE(modal->objectName(),
                         QString::fromLatin1(QByteArray(item) == "mnuHelpHints" ? "DialogDoc" : "NoshiAbout"));
                QCOMPARE(modal->parentWidget(), editor);
            }));
        }
        QVERIFY(run.messages.asked().isEmpty());
    }
};

QTEST_MAIN(ProgramRunTest)
#include "ProgramRunTest.moc"
