// The editor window driven through its menus, tool bars and boxes.
#include "core/ProgramState.h"
#include "page/editor/EditorFileCommands.h"
#include "page/model/HalfShift.h"
#include "page/model/NameFiles.h"
#include "page/editor/EditorWindow.h"
#include "platform/printing/CurrentPrinter.h"
#include "platform/printing/PrinterCatalogue.h"
#include "platform/printing/RecordingPrinter.h"
#include "platform/ui/ScriptedMessageBoxes.h"
#include "platform/ui/UpDown.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/vertical/FontLibrary.h"
#include "platform/vertical/VerticalLayoutEngine.h"
#include "platform/vertical/VerticalRichTextBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using platform::FontLibrary;
using platform::FormattedRun;
using platform::LaidOutBox;
using platform::LaidOutColumn;
using platform::MessageBoxRequest;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::RichEdit;
using platform::ScriptedMessageBoxes;
using platform::UpDown;
using platform::VerticalLayoutEngine;
using platform::VerticalRichTextBox;
using platform::WindowRegistry;
namespace printing = platform::printing;
using core::BuildPaperKindCatalogue;
using core::FindPaperKind;
using core::JobMode;
using core::PaperKind;
using core::ProgramState;
using core::RegisteredSize;

using namespace page;

using page::PageHalf;
using printing::RecordingPrinter;

namespace {

// Folder of the fixture name and heading files, fixed at build time by the HF_FIXTURES_DIR macro.
const QString Fixtures = QStringLiteral(HF_FIXTURES_DIR);
// The name passed to windows->unload and isLoaded to close or look up the editor.
const QString EditorName = QStringLiteral("frmNoshiPreView");
// Title that every checking message of the editor is expected to carry.
const QString CheckTitle = QStringLiteral("入力事項の確認");
const QString LargeStrip = QStringLiteral("短冊（大）　　");
const QString SpecialStrip = QStringLiteral("短冊（特殊）　");
const QString SheetOfThree = QStringLiteral("短冊Ｂ５／３Ｐ");
// The face the main-font hook reports, so the font box and new text start with it.
const QString Mincho = QStringLiteral("ＭＳ 明朝");
const QString Gothic = QStringLiteral("ＭＳ ゴシック");

// One font library for the whole run, built on first use and shared by the services and the layout
// checks.
FontLibrary &fonts()
{
    static FontLibrary library;
    return library;
}

// One recording printer, always installed.
class RecorderCatalogue : public printing::PrinterCatalogue
{
public:
    // Points at the device made by the latest open(); it does not own it, and each print that
    // opens a device moves it.
    RecordingPrinter *recorder = nullptr;

    QStringList printerNames() const override { return {QStringLiteral("Recorder")}; }
    QString defaultPrinterName() const override { return QStringLiteral("Recorder"); }
    // Any printer name opens a new recorder, so each print's documents are read from whichever
    // recorder is current.
    std::unique_ptr<printing::PrinterDevice> open(const QString &) override
    {
        auto device = std::make_unique<RecordingPrinter>();
        recorder = device.get();
        return device;
    }
};

// The editor's dialogs answered from a script, and what they were asked.
class ScriptedDialogs : public page::EditorDialogs
{
public:
    // Answers for chooseFile, taken from the front one per dialog; nullopt stands for a cancelled
    // dialog, and an empty queue also answers nullopt.
    QList<std::optional<QString>> files;
    // Every file request in order, kept so tests can check title, filters, offered name and start
    // folder even when the dialog was cancelled.
    QList<page::FileDialogRequest> fileRequests;
    std::optional<page::FontDialogValues> font;
    QList<page::FontDialogValues> fontStarts;
    std::optional<QRgb> color;
    QList<QRgb> colorStarts;

    // A file answer that takes the name the dialog offers, in its folder.
    static inline const QString Offered = QStringLiteral("<offered>");

    // The request is logged before the answer is picked, so a cancelled dialog is still recorded.
    std::optional<QString> chooseFile(const page::FileDialogRequest &request, QWidget *) override
    {
        fileRequests << request;
        const std::optional<QString> answer = files.isEmpty() ? std::nullopt : files.takeFirst();
        // Offered resolves to the dialog's own suggestion: the offered file name joined to its
        // start folder.
        if (answer == Offered)
            return QDir(request.startFolder).filePath(request.fileName);
        return answer;
    }
    // The start values are logged and the scripted font returned unchanged; nullopt acts as a
    // cancelled dialog and the face list is ignored.
    std::optional<page::FontDialogValues> chooseFont(const page::FontDialogValues &start, const QStringList &,
                                                     QWidget *) override
    {
        fontStarts << start;
        return font;
    }
    // Like chooseFont: the start colour is logged and the scripted colour, or nullopt for cancel,
    // returned.
    std::optional<QRgb> chooseColor(QRgb start, QWidget *) override
    {
        colorStarts << start;
        return color;
    }
};

// Format of the single character at position in the box's document, read without touching the
// selection.
CharFormat formatOf(const RichEdit &box, int position)
{
    return box.document().formatAt(position);
}

// Sets start before length so the length counts from the new start.
void select(RichEdit &box, int start, int length)
{
    box.setSelStart(start);
    box.setSelLength(length);
}

} // namespace

// Drives the editor only through its actions, controls and hooks; every test starts from init()
// and most from composeEditJob().
class EditorWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void closePrompts_data();
    void closePrompts();
    void activationKeepsTheChangedFlags();
    void aPopupKeepsTheSelection();
    void theHalvesNeverScrollInTheirBoxes();
    void restoredFromMaximizedItKeepsMostOfTheScreen();
    void styleCommandsSetRatherThanToggle();
    void commandsThatNeedASelectionSaySo_data();
    void commandsThatNeedASelectionSaySo();
    void fontAndColourDialogs();
    void sizeBox_data();
    void sizeBox();
    void sizeCommandShowsTheSizeForTheNextChange();
    void editCommandsWorkOnTheHalfClickedLast();
    void copiesBox_data();
    void copiesBox();
    void clickClearsTheOtherHalfsSelectionAndReadsTheToolbar();
    void printCommandChoosesTheRoutineByTheCurrentKind();
    void aStripLargerThanTheLargestPaperIsNotPrinted_data();
    void aStripLargerThanTheLargestPaperIsNotPrinted();
    void stripSheetPrintKeepsUnsavedEditsUnlessPrinted();
    void thePagePrintsAndSavesForItsOwnSize();
    void openingANameFileTakesItsSize();
    void aNameFileOfANarrowerSizeCentresTheHeading();
    void aNameFileComposesAnUneditedHeadingAgain_data();
    void aNameFileComposesAnUneditedHeadingAgain();
    void aNameFileThatFailsLeavesEverythingAsItWas();
    void savingANameFileWritesItsRecord();
    void theTwoHalvesSaveApart();
    void headingFiles();

private:
    // The page as an edit job leaves it: composed, shown, unchanged.
    void composeEditJob(int sizeIndex = 0);
    EditorWindow *editor() { return windows->loaded<EditorWindow>(); }
    RichEdit &heading() { return editor()->page().headingHalf().edit(); }
    RichEdit &name() { return editor()->page().nameHalf().edit(); }
    // A missing control aborts the whole run with its name, so a renamed widget fails loudly
    // instead of as a null dereference.
    template <class T>
    T *control(const QString &objectName)
    {
        T *found = editor()->findChild<T *>(objectName);
        if (!found)
            qFatal("no control %s", qPrintable(objectName));
        return found;
    }
    // Triggers the named QAction as a menu or tool bar click would, with no event loop needed.
    void run(const QString &action) { control<QAction>(action)->trigger(); }
    QString path(const QString &fileName) const { return dir->filePath(fileName); }

    // Each object is rebuilt in init() and released in cleanup(); the editor's services are built
    // from them.
    std::unique_ptr<ProgramState> state;
    std::unique_ptr<RecorderCatalogue> catalogue;
    std::unique_ptr<printing::CurrentPrinter> printer;
    std::unique_ptr<ScriptedMessageBoxes> messages;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<WindowRegistry> windows;
    std::unique_ptr<QTemporaryDir> dir;
    QStringList hooked;
    // What the strip-sheet dialog answers: whether it printed.
    bool stripSheetPrints = true;
    int beeps = 0;
    // The heading's composition hook: how often it ran and whether it
    // composes the heading (writing "再構成") or finds none to compose.
    int recompositions = 0;
    bool recomposes = false;
    // Returned by the printOptions hook, so a test can set what the main window would report, such
    // as its copies text.
    page::EditorPrintOptions printOptions;
};

// Every member is replaced rather than reused, so no window, script, recorder or file from one
// test reaches the next.
void EditorWindowTest::init()
{
    state = std::make_unique<ProgramState>();
    BuildPaperKindCatalogue(state->catalogue);
    state->sizes.append(RegisteredSize::make(LargeStrip, QStringLiteral("ふつうの短冊"), 0, 0));
    state->sizes.append(RegisteredSize::make(SpecialStrip, QStringLiteral("特殊"), 60, 300));
    state->sizes.append(RegisteredSize::make(SheetOfThree, QStringLiteral("三枚"), 0, 0));
    catalogue = std::make_unique<RecorderCatalogue>();
    printer = std::make_unique<printing::CurrentPrinter>(*catalogue);
    messages = std::make_unique<ScriptedMessageBoxes>();
    dialogs = std::make_unique<ScriptedDialogs>();
    windows = std::make_unique<WindowRegistry>();
    dir = std::make_unique<QTemporaryDir>();
    hooked.clear();
    stripSheetPrints = true;
    beeps = 0;
    printOptions = {};
    recompositions = 0;
    recomposes = false;

    // The services point the editor at the test's printer, fonts, scripted boxes and dialogs, with
    // the temporary folder as its documents folder.
    page::EditorServices services{*state, *printer, fonts(), *messages, *dialogs, dir->path()};
    services.beep = [this] { ++beeps; };
    services.hooks.mainFontName = [] { return Mincho; };
    services.hooks.printOptions = [this] { return printOptions; };
    services.hooks.progress = [this](int value) { hooked << QStringLiteral("progress %1").arg(value); };
    services.hooks.hideProgressBar = [this] { hooked << QStringLiteral("progress hidden"); };
    // Logs the strip-sheet kind and answers with stripSheetPrints, letting a test say whether that
    // dialog printed.
    services.hooks.printStripSheet = [this](const QString &kind) {
        hooked << QStringLiteral("strip ") + kind;
        return stripSheetPrints;
    };
    services.hooks.showMainWindow = [this] { hooked << QStringLiteral("main shown"); };
    // Counts each recomposition and, only when recomposes is set, writes a recognisable heading
    // and reports success.
    services.hooks.recomposeHeading = [this](page::PageModel &page) {
        ++recompositions;
        if (recomposes)
            page.headingHalf().edit().setText(QStringLiteral("再構成"));
        return recomposes;
    };
    page::defineEditorWindow(*windows, services);
}

// The registry goes first, so the editor is destroyed before the state, printer and scripted
// objects its services were built from.
void EditorWindowTest::cleanup()
{
    windows.reset();
    dir.reset();
    dialogs.reset();
    messages.reset();
    printer.reset();
    catalogue.reset();
    state.reset();
}

// Sets the job fields as the main window would, then fills and shows the page; a later call reuses
// the already loaded editor.
void EditorWindowTest::composeEditJob(int sizeIndex)
{
    const RegisteredSize &size = state->sizes.at(sizeIndex);
    const PaperKind &kind = state->catalogue.row(FindPaperKind(state->catalogue, size.style(0).KindName, 0, 16));
    state->job.CurrentSizeIndex = int16_t(sizeIndex);
    state->job.CurrentNameStyle = 0;
    // A zero in the registered size means the paper kind's default; the special strip keeps its
    // own 60 × 300 mm.
    state->job.PaperWidthMm = size.WidthMm ? size.WidthMm : kind.DefaultWidthMm;
    state->job.PaperHeightMm = size.HeightMm ? size.HeightMm : kind.DefaultHeightMm;
    // Box width is the paper width capped at 105 mm: 60 gives 60, and 182 would give 105.
    state->job.BoxWidthMm = int16_t(std::min<int>(state->job.PaperWidthMm, 105));
    state->job.CurrentJobMode = JobMode::OpenEditor;

    auto *window = windows->touch<EditorWindow>();
    QVERIFY(window);
    page::PageModel &page = window->page();
    page.preparePage({size.style(0).KindName, size.style(0).SizeName, state->job.PaperWidthMm,
                      state->job.PaperHeightMm, state->job.BoxWidthMm});
    // Each size is set before its text so the inserted text takes it: a 40-point heading and a
    // 30-point name, which later tests read back.
    page.headingHalf().edit().setSelFontSize(40);
    page.headingHalf().edit().setSelText(QStringLiteral("御祝"));
    page.nameHalf().edit().setSelFontSize(30);
    page.nameHalf().edit().setSelText(QStringLiteral("山田太郎"));
    page.setCaption(QStringLiteral("編　集 - Hoshifude Brushworks /  山田太郎"));
    page.setDialogFileName(QStringLiteral("山田太郎"));
    // A non-empty marker makes the page an edit job's, which is what makes closing offer to save
    // changes.
    page.setEditJobMarker(QStringLiteral("Load"));
    page.setSizeName(size.style(0).SizeName);
    page.setStatusText(QStringLiteral("短冊サイズ　") + size.style(0).SizeName);
    window->showComposedPage();
    // Waits until the window is really on screen, since activation, focus and click tests depend
    // on it.
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

// ---- closing

void EditorWindowTest::closePrompts_data()
{
    // False clears the edit-job marker after composing, making the page not an edit job's.
    QTest::addColumn<bool>("editJob");
    QTest::addColumn<bool>("nameChanged");
    QTest::addColumn<bool>("headingChanged");
    // One letter a question: Y, N or C.
    QTest::addColumn<QString>("answers");
    // One letter a save dialog: s a path chosen, c cancelled, f a path that cannot be written.
    QTest::addColumn<QString>("saveDialogs");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("closed");

    // No changes means no question, and the window closes.
    QTest::newRow("nothing changed") << true << false << false << "" << "" << 0 << true;
    // Without the marker, changes in both halves are closed away unasked.
    QTest::newRow("not from an edit job") << false << true << true << "" << "" << 0 << true;
    QTest::newRow("name: yes") << true << true << false << "Y" << "s" << 1 << true;
    QTest::newRow("name: yes, dialog cancelled") << true << true << false << "Y" << "c" << 1 << false;
    // A path in a folder that does not exist makes the save fail, which keeps the window open like
    // a cancelled dialog.
    QTest::newRow("name: yes, save fails") << true << true << false << "Y" << "f" << 1 << false;
    QTest::newRow("name: no") << true << true << false << "N" << "" << 1 << true;
    QTest::newRow("name: cancel") << true << true << false << "C" << "" << 1 << false;
    QTest::newRow("heading: yes") << true << false << true << "Y" << "s" << 1 << true;
    QTest::newRow("heading: yes, dialog cancelled") << true << false << true << "Y" << "c" << 1 << false;
    QTest::newRow("heading: no") << true << false << true << "N" << "" << 1 << true;
    QTest::newRow("heading: cancel") << true << false << true << "C" << "" << 1 << false;
    QTest::newRow("both: yes, yes") << true << true << true << "YY" << "ss" << 2 << true;
    QTest::newRow("both: no, no") << true << true << true << "NN" << "" << 2 << true;
    // Cancelling the first question skips the second, so only one of the two questions is asked.
    QTest::newRow("both: cancel asks no more") << true << true << true << "C" << "" << 1 << false;
    // The name is saved first, then the heading's Cancel stops the close even though one save
    // already happened.
    QTest::newRow("both: yes, cancel") << true << true << true << "YC" << "s" << 2 << false;
    // The name is not saved, the heading save dialog is cancelled, and the window stays open.
    QTest::newRow("both: no, yes, dialog cancelled") << true << true << true << "NY" << "c" << 2 << false;
}

void EditorWindowTest::closePrompts()
{
    QFETCH(bool, editJob);
    QFETCH(bool, nameChanged);
    QFETCH(bool, headingChanged);
    QFETCH(QString, answers);
    QFETCH(QString, saveDialogs);
    QFETCH(int, questions);
    QFETCH(bool, closed);

    composeEditJob();
    if (!editJob)
        editor()->page().setEditJobMarker(QString());
    if (nameChanged)
        name().setSelText(QStringLiteral("様"));
    if (headingChanged)
        heading().setSelText(QStringLiteral("寿"));
    // Each letter scripts one answer, consumed in the order the editor asks.
    for (QChar answer : answers)
        messages->script({answer == u'Y' ? MsgAnswer::Yes : answer == u'N' ? MsgAnswer::No : MsgAnswer::Cancel});
    int saved = 0;
    // Each s gets its own numbered file, so every save that happened can be checked on disk
    // afterwards.
    for (QChar dialog : saveDialogs) {
        if (dialog == u's')
            dialogs->files << path(QStringLiteral("saved%1.nd2").arg(++saved));
        else if (dialog == u'f')
            dialogs->files << path(QStringLiteral("no such folder/x.nd2"));
        else
            dialogs->files << std::nullopt;
    }

    // unload reports whether the window actually closed, which a No or a successful save allows
    // and a Cancel or a failed save prevents.
    QCOMPARE(windows->unload(EditorName), closed);

    // All scripted answers and file choices must be used up, so a question or dialog that was
    // skipped also fails the row.
    QCOMPARE(messages->pendingAnswers(), 0);
    QCOMPARE(dialogs->files.size(), 0);
    QStringList asked;
    // Only Yes/No/Cancel boxes count as questions; the OK notice about an unsaved file is left out
    // of the count.
    for (const MessageBoxRequest &box : messages->asked()) {
        if (box.buttons == MsgButtons::YesNoCancel)
            asked << box.text;
    }
    QCOMPARE(asked.size(), questions);
    if (nameChanged && editJob)
        QCOMPARE(asked.first(), QStringLiteral("名書き「　山田太郎　」をファイルに保存しますか？"));
    // The heading question can be checked only when it was reached: one question for a changed
    // heading alone, two when the name came first. In "both: cancel asks no more", 1 question
    // against nameChanged + 1 = 2 skips this check.
    if (headingChanged && editJob && questions == int(nameChanged) + 1)
        QCOMPARE(asked.last(), QStringLiteral("表書きは変更されています。ファイルに保存しますか？"));
    for (int i = 1; i <= saved; ++i)
        QVERIFY(QFile::exists(path(QStringLiteral("saved%1.nd2").arg(i))));
    // A save that did not happen is said so, and the edits stay.
    const bool unsaved = saveDialogs.contains(u'c') || saveDialogs.contains(u'f');
    // The notice about a save that did not happen comes last, so only the final message's ending
    // is looked at.
    const bool toldUnsaved = !messages->asked().isEmpty()
                             && messages->asked().constLast().text.endsWith(QStringLiteral("編集画面は閉じずに残します。"));
    QCOMPARE(toldUnsaved, unsaved);
    // An editor kept open must still be visible with both edits in place.
    if (!closed) {
        QVERIFY(editor()->isVisible());
        QCOMPARE(name().Text().contains(QStringLiteral("様")), nameChanged);
        QCOMPARE(heading().Text().contains(QStringLiteral("寿")), headingChanged);
    }
}

void EditorWindowTest::activationKeepsTheChangedFlags()
{
    composeEditJob();
    QVERIFY(!editor()->page().nameChanged());
    name().setSelText(QStringLiteral("様"));

    // A separate top-level window takes the activation away so the editor can be activated again.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    editor()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor()));

    // The activation still puts the caret at the start of each half.
    QCOMPARE(name().SelStart(), 0);
    // Activation must not reset the changed flag, or the following close would ask nothing.
    QVERIFY(editor()->page().nameChanged());
    // Cancelling the save question keeps the editor loaded and the change still flagged.
    messages->script({MsgAnswer::Cancel});
    QVERIFY(!windows->unload(EditorName));

    // The close command closes after the answer and shows the main window.
    messages->script({MsgAnswer::No});
    // The close command runs through the same question; answering No closes and the hook reports
    // the main window shown.
    run(QStringLiteral("mnuFileExit"));
    QVERIFY(!windows->isLoaded(EditorName));
    QCOMPARE(hooked, QStringList{QStringLiteral("main shown")});
}

// A menu or drop-down list of the editor is no other window: closing it
// does not activate the editor again, so the selection stays for the
// command picked from it.
void EditorWindowTest::aPopupKeepsTheSelection()
{
    composeEditJob();
    editor()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor()));
    select(heading(), 0, 1);

    // A popup parented to the editor, standing in for a menu or drop-down list.
    QWidget popup(editor(), Qt::Popup);
    popup.resize(40, 40);
    popup.show();
    popup.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&popup));
    popup.close();
    editor()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor()));
    // The heading selection of one character survives the popup and the editor's renewed
    // activation.
    QCOMPARE(heading().SelLength(), 1);

    // The size command focuses the size box, and each keystroke typed there is applied to the kept
    // selection.
    run(QStringLiteral("mnuFontSize"));
    auto *size = control<QLineEdit>(QStringLiteral("Text7"));
    size->selectAll();
    QTest::keyClicks(size, QStringLiteral("60"));
    QCOMPARE(formatOf(heading(), 0).sizePt, 60.0);
}

// Typing at the end of a column never moves the half inside its box: the
// page shows it where the printer puts it.
void EditorWindowTest::theHalvesNeverScrollInTheirBoxes()
{
    composeEditJob();
    // RichTextBox1 is the heading's view, as its caret and commit below go to the heading.
    auto *box = editor()->findChild<VerticalRichTextBox *>(QStringLiteral("RichTextBox1"));
    QVERIFY(box);
    box->setFocus();
    // The caret goes to the end of the heading so each commit extends the last column.
    heading().setSelStart(int(heading().Text().size()));
    // 40-point characters, about 14 mm each, down to the end of the
    // 132 mm column and on into the next.
    const QString kanji = QStringLiteral("寿");
    // With the two composed characters, ten 40-point characters run to about 140 mm, past the end
    // of the 132 mm column.
    for (int i = 0; i < 8; ++i) {
        QInputMethodEvent commit;
        commit.setCommitString(kanji);
        QApplication::sendEvent(box, &commit);
        // Vertical scroll must stay exactly zero after each commit, not only at the end.
        QCOMPARE(box->scrollPositionMm().y(), 0.0);
        QVERIFY(std::abs(box->scrollPositionMm().x()) < 0.5); // a pixel's rounding at most
    }
}

// The window opens maximized; un-maximized it returns to the size it held
// before it was first shown. Without a size of its own that is Qt's default,
// which a window manager may shrink to a sliver.
void EditorWindowTest::restoredFromMaximizedItKeepsMostOfTheScreen()
{
    // touch creates the window without showing it, so this is the size it holds before its first
    // show.
    EditorWindow *window = windows->touch<EditorWindow>();
    QVERIFY(window && !window->isVisible());
    const QSize screen = window->screen()->availableGeometry().size();
    // Both sides must be at least two thirds of the screen's available area.
    QVERIFY(window->width() >= screen.width() * 2 / 3);
    QVERIFY(window->height() >= screen.height() * 2 / 3);
}

// ---- formatting

void EditorWindowTest::styleCommandsSetRatherThanToggle()
{
    composeEditJob();
    // Both halves hold a selection, and each style command is expected to act on both.
    select(heading(), 0, 2);
    select(name(), 1, 2);
    // Two passes: a toggling command would switch each style off again on the second pass, leaving
    // them false.
    for (int pass = 0; pass < 2; ++pass) {
        for (const char *command : {"mnuBold", "mnuItalic", "mnuUnderline", "mnuStrikeThru"})
            run(QString::fromLatin1(command));
    }
    for (RichEdit *box : {&heading(), &name()}) {
        QCOMPARE(box->SelBold(), true);
        QCOMPARE(box->SelItalic(), true);
        QCOMPARE(box->SelUnderline(), true);
        QCOMPARE(box->SelStrikeThru(), true);
    }
    // The name's first character lies before its selection of 1..2, so it keeps the plain format.
    QCOMPARE(formatOf(name(), 0).bold, false); // outside the selection

    // The standard command clears all four styles from both selections at once.
    run(QStringLiteral("mnuStandard"));
    for (RichEdit *box : {&heading(), &name()}) {
        QCOMPARE(box->SelBold(), false);
        QCOMPARE(box->SelItalic(), false);
        QCOMPARE(box->SelUnderline(), false);
        QCOMPARE(box->SelStrikeThru(), false);
    }

    // Nothing selected: the style is for what is typed next at each caret.
    select(heading(), 2, 0);
    select(name(), 4, 0);
    run(QStringLiteral("mnuBold"));
    heading().setSelText(QStringLiteral("寿"));
    name().setSelText(QStringLiteral("様"));
    QCOMPARE(formatOf(heading(), 2).bold, true);
    QCOMPARE(formatOf(name(), 4).bold, true);
    // Style commands need no selection, so unlike the commands below they show no message.
    QVERIFY(messages->asked().isEmpty());
}

// Each command here edits selected text only and must refuse when neither half has a selection.
void EditorWindowTest::commandsThatNeedASelectionSaySo_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("font") << "mnuFont";
    QTest::newRow("colour") << "mnuColor";
    QTest::newRow("grey ink") << "mnuGrayInk";
    QTest::newRow("size") << "mnuFontSize";
}

void EditorWindowTest::commandsThatNeedASelectionSaySo()
{
    QFETCH(QString, command);
    composeEditJob();
    // A caret with no selection in either half, the heading's away from the start.
    select(heading(), 1, 0);
    select(name(), 0, 0);
    // The dialogs are scripted to answer, so a dialog opened by mistake would change the font or
    // colour and fail the checks below.
    dialogs->font = page::FontDialogValues{Gothic, qRgb(255, 0, 0)};
    dialogs->color = qRgb(255, 0, 0);

    run(command);

    QCOMPARE(messages->asked().size(), 1);
    // The whole request is compared: exclamation icon, the checking title, the message text and an
    // OK button.
    QCOMPARE(messages->asked().first(),
             (MessageBoxRequest{MsgIcon::Exclamation, CheckTitle, QStringLiteral("変更する文字が選択されていません。"),
                                MsgButtons::Ok}));
    QVERIFY(dialogs->fontStarts.isEmpty());
    QVERIFY(dialogs->colorStarts.isEmpty());
    // The heading still has the main font and black ink, and neither half is marked changed.
    QCOMPARE(heading().SelFontName(), Mincho);
    QCOMPARE(heading().SelColor(), qRgb(0, 0, 0));
    QVERIFY(!editor()->page().headingChanged());
    QVERIFY(!editor()->page().nameChanged());
}

void EditorWindowTest::fontAndColourDialogs()
{
    composeEditJob();
    // The whole text of each half is selected: 2 characters in the heading, 4 in the name.
    select(heading(), 0, 2);
    select(name(), 0, 4);
    const QRgb red = qRgb(255, 0, 0);
    dialogs->font = page::FontDialogValues{Gothic, red};

    run(QStringLiteral("mnuFont"));
    for (RichEdit *box : {&heading(), &name()}) {
        QCOMPARE(box->SelFontName(), Gothic);
        QCOMPARE(box->SelColor(), red);
        // The font dialog sets face and colour only; each half keeps the size it was composed
        // with.
        QCOMPARE(box->SelFontSize(), box == &heading() ? 40.0 : 30.0); // the size stays
    }
    QCOMPARE(QApplication::focusWidget(), control<VerticalRichTextBox>(QStringLiteral("RichTextBox1")));

    // The next font dialog opens as the last one closed; the colour dialog
    // always opens at blue, and the two share their colour.
    dialogs->font.reset();
    // A reset answer acts as a cancelled dialog, but its start values are still recorded.
    run(QStringLiteral("mnuFont"));
    QCOMPARE(dialogs->fontStarts.last(), (page::FontDialogValues{Gothic, red}));
    dialogs->color.reset();
    run(QStringLiteral("mnuColor"));
    // The colour dialog starts at blue even though red was picked in the font dialog just before.
    QCOMPARE(dialogs->colorStarts.last(), qRgb(0, 0, 255));
    QCOMPARE(heading().SelColor(), red); // cancelled: nothing changed
    run(QStringLiteral("mnuFont"));
    // After the cancelled colour dialog the font dialog starts with blue, so the colour a dialog
    // starts with carries from one to the other whether or not it was accepted.
    QCOMPARE(dialogs->fontStarts.last().color, qRgb(0, 0, 255));

    // A face picked from the font box's list goes to both selections; a
    // face typed into it does not.
    auto *fontBox = control<QComboBox>(QStringLiteral("Combo2"));
    QCOMPARE(fontBox->currentText(), Mincho); // the main window's font
    // Opening and closing the popup once, as a user would, before the list is checked.
    fontBox->showPopup();
    fontBox->hidePopup();
    QVERIFY(fontBox->count() > 4);
    // The vertical "@" variant of a face is not offered in the list.
    QCOMPARE(fontBox->findText(QStringLiteral("@ＭＳ 明朝")), -1);
    QCOMPARE(fontBox->currentText(), Mincho);
    // activated is emitted by hand with Mincho's index, as a pick from the list would emit it.
    emit fontBox->activated(fontBox->findText(Mincho));
    QCOMPARE(heading().SelFontName(), Mincho);
    QCOMPARE(name().SelFontName(), Mincho);
    // Editing the text alone emits no activation, so the selections keep their face.
    fontBox->setEditText(Gothic);
    QCOMPARE(heading().SelFontName(), Mincho);

    // Grey ink colours the selections with the program's grey.
    state->GrayInkColor = 0x00A0B0C0;
    // The heading loses its selection while the name keeps all four characters, so only the name
    // is coloured and no message is shown.
    select(heading(), 0, 0);
    run(QStringLiteral("mnuGrayInk"));
    QCOMPARE(name().SelColor(), qRgb(0xC0, 0xB0, 0xA0));
    // The heading's first character keeps the red from the font dialog above.
    QCOMPARE(formatOf(heading(), 0).color, red);
    // Focus ends in the name's view after the grey ink command.
    QCOMPARE(QApplication::focusWidget(), control<VerticalRichTextBox>(QStringLiteral("RichTextBox2")));
}

void EditorWindowTest::sizeBox_data()
{
    // The text set into the size box.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("headingSize"); // of the selections afterwards
    QTest::addColumn<double>("nameSize");
    // The up-down's value afterwards; it starts at 7.
    QTest::addColumn<int>("spinner");
    QTest::addColumn<int>("beeps");

    // 12.5 gives 12 and 13.5 gives 14, so a half rounds to the even neighbour.
    QTest::newRow("12.5") << "12.5" << 12.5 << 12.5 << 12 << 0;
    QTest::newRow("13.5 spins to 14") << "13.5" << 13.5 << 13.5 << 14 << 0;
    QTest::newRow("500") << "500" << 500.0 << 500.0 << 500 << 0;
    // A size of 2 is applied to the text but leaves the spinner where it was, at 7.
    QTest::newRow("2 is below the spinner") << "2" << 2.0 << 2.0 << 7 << 0;
    // Zero is rejected without a beep, and both selections keep their sizes.
    QTest::newRow("0 is refused by the text") << "0" << 40.0 << 30.0 << 7 << 0;
    // Above 500, empty or not a number: rejected with one beep each, and the sizes stay.
    QTest::newRow("501") << "501" << 40.0 << 30.0 << 7 << 1;
    QTest::newRow("empty") << "" << 40.0 << 30.0 << 7 << 1;
    QTest::newRow("a word") << "abc" << 40.0 << 30.0 << 7 << 1;
}

void EditorWindowTest::sizeBox()
{
    QFETCH(QString, typed);
    QFETCH(double, headingSize);
    QFETCH(double, nameSize);
    QFETCH(int, spinner);
    QFETCH(int, beeps);

    composeEditJob();
    auto *box = control<QLineEdit>(QStringLiteral("Text7"));
    auto *upDown = control<UpDown>(QStringLiteral("UpDown3"));
    // Setting the text to 7 also moves the spinner, giving a known starting value for every row.
    box->setText(QStringLiteral("7"));
    QCOMPARE(upDown->value(), 7);
    // Whole-text selections in both halves, with sizes of 40 and 30 from composeEditJob.
    select(heading(), 0, 2);
    select(name(), 0, 4);

    box->setText(typed);

    QCOMPARE(heading().SelFontSize(), headingSize);
    QCOMPARE(name().SelFontSize(), nameSize);
    QCOMPARE(upDown->value(), spinner);
    // The box keeps exactly what was typed, even where the spinner rounded or refused it.
    QCOMPARE(box->text(), typed); // the spinner does not write back
    // this->beeps is the rig's counter, compared with the row's expected count of the same name.
    QCOMPARE(this->beeps, beeps);
}

void EditorWindowTest::sizeCommandShowsTheSizeForTheNextChange()
{
    composeEditJob();
    select(heading(), 0, 2);
    select(name(), 0, 4);
    auto *box = control<QLineEdit>(QStringLiteral("Text7"));

    run(QStringLiteral("mnuFontSize"));

    // Showing a size changes no text: each selection keeps its own.
    QCOMPARE(heading().SelFontSize(), 40.0);
    QCOMPARE(name().SelFontSize(), 30.0);
    // The box shows 30, the name half's size, since no half has been clicked yet.
    QCOMPARE(box->text(), QStringLiteral("30"));
    // While the size only shows, the box background is drawn in the highlight colour.
    QCOMPARE(box->palette().color(QPalette::Base), QApplication::palette(box).color(QPalette::Highlight));
    QCOMPARE(QApplication::focusWidget(), box);

    // The spinner's step is the size typed next, for both selections.
    control<UpDown>(QStringLiteral("UpDown3"))->stepUp();
    QCOMPARE(box->text(), QStringLiteral("31"));
    QCOMPARE(heading().SelFontSize(), 31.0);
    QCOMPARE(name().SelFontSize(), 31.0);
    // Once the size has been applied the highlight goes and the normal background returns.
    QCOMPARE(box->palette().color(QPalette::Base), QApplication::palette(box).color(QPalette::Base));

    // The offset's spinner writes its box, which moves the selections.
    control<UpDown>(QStringLiteral("UpDown2"))->stepDown();
    // One step down from 0 gives -10, a step of ten, and both selections take that offset.
    QCOMPARE(control<QLineEdit>(QStringLiteral("Text5"))->text(), QStringLiteral("-10"));
    QCOMPARE(heading().SelCharOffset(), -10);
    QCOMPARE(name().SelCharOffset(), -10);
}

void EditorWindowTest::editCommandsWorkOnTheHalfClickedLast()
{
    composeEditJob();
    // The heading selects 1 character and the name 2, so each command's effect shows which half it
    // hit.
    select(heading(), 0, 1);
    select(name(), 0, 2);

    // The name half until a half is clicked.
    run(QStringLiteral("mnuEditCut"));
    // Cutting the name's first two characters leaves 太郎, and the heading is untouched.
    QCOMPARE(name().Text(), QStringLiteral("太郎"));
    QCOMPARE(heading().Text(), QStringLiteral("御祝"));
    QCOMPARE(QApplication::focusWidget(), control<VerticalRichTextBox>(QStringLiteral("RichTextBox2")));
    // Pasting puts the cut text back into the name.
    run(QStringLiteral("Toolbar1_貼り付け"));
    QCOMPARE(name().Text(), QStringLiteral("山田太郎"));
    // Undo removes the paste, leaving the cut text as it was.
    run(QStringLiteral("mnuEditUndo"));
    QCOMPARE(name().Text(), QStringLiteral("太郎"));

    auto *view = control<VerticalRichTextBox>(QStringLiteral("RichTextBox1"));
    heading().setSelStart(0);
    // A shift-click at the view's lower-right corner extends the selection from the caret at 0
    // over the first column and makes the heading the half clicked last.
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, QPoint(view->width() - 3, view->height() - 3));
    run(QStringLiteral("Toolbar1_ｺﾋﾟｰ"));
    // The copy took the heading's two characters, not the name's.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("御祝"));
    // The tool bar's undo works where the focus is.
    heading().setSelText(QStringLiteral("寿"));
    run(QStringLiteral("Toolbar1_元に戻す"));
    QCOMPARE(heading().Text(), QStringLiteral("御祝"));
    // Undo in the heading leaves the name as the earlier cut left it.
    QCOMPARE(name().Text(), QStringLiteral("太郎"));
}

void EditorWindowTest::copiesBox_data()
{
    // The text set into the copies box.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("spinner");

    // The same rounding as the size box, up to 1000 copies; 0, 1500, negatives, words and an empty
    // box leave the spinner at 5.
    QTest::newRow("12.5") << "12.5" << 12;
    QTest::newRow("13.5") << "13.5" << 14;
    QTest::newRow("1000") << "1000" << 1000;
    QTest::newRow("0") << "0" << 5;
    QTest::newRow("a word") << "abc" << 5;
    QTest::newRow("1500") << "1500" << 5;
    QTest::newRow("negative") << "-2" << 5;
    QTest::newRow("empty") << "" << 5;
}

void EditorWindowTest::copiesBox()
{
    QFETCH(QString, typed);
    QFETCH(int, spinner);

    composeEditJob();
    auto *box = control<QLineEdit>(QStringLiteral("Text1"));
    auto *upDown = control<UpDown>(QStringLiteral("UpDown1"));
    // Setting the spinner writes its value into the box as text.
    upDown->setValue(5);
    QCOMPARE(box->text(), QStringLiteral("5"));

    box->setText(typed);

    QCOMPARE(upDown->value(), spinner);
    QCOMPARE(box->text(), typed);
    // The page keeps the copies text exactly as typed, even where the spinner refused it.
    QCOMPARE(editor()->page().copiesText(), typed);
}

void EditorWindowTest::clickClearsTheOtherHalfsSelectionAndReadsTheToolbar()
{
    composeEditJob();
    select(name(), 0, 4);
    // The heading caret goes to 0 so the shift-click below selects from the start.
    heading().setSelStart(0);
    auto *view = control<VerticalRichTextBox>(QStringLiteral("RichTextBox1"));

    // Shift and a click at the foot of the first column select it.
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, QPoint(view->width() - 3, view->height() - 3));

    // Clicking the heading clears the name's selection entirely.
    QCOMPARE(name().SelLength(), 0);
    QCOMPARE(heading().SelText(), QStringLiteral("御祝"));
    // The tool bar reads the new selection: size 40, the main face and offset 0.
    QCOMPARE(control<QLineEdit>(QStringLiteral("Text7"))->text(), QStringLiteral("40"));
    QCOMPARE(control<QComboBox>(QStringLiteral("Combo2"))->currentText(), Mincho);
    QCOMPARE(control<QLineEdit>(QStringLiteral("Text5"))->text(), QStringLiteral("0"));
    QVERIFY(editor()->page().lastClickedHalf() == PageHalf::Heading);

    run(QStringLiteral("mnuGrayInk"));
    // With no grey set in the state, the grey ink used here is 0xC0C0C0, and only the heading, the
    // half with a selection, takes it.
    QCOMPARE(heading().SelColor(), qRgb(0xC0, 0xC0, 0xC0));
    QCOMPARE(formatOf(name(), 0).color, qRgb(0, 0, 0));

    // Text too small to read shows its size invisibly; a mixed selection
    // leaves the box as it was.
    heading().setSelFontSize(2);
    heading().setSelStart(0);
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, QPoint(view->width() - 3, view->height() - 3));
    auto *sizeBox = control<QLineEdit>(QStringLiteral("Text7"));
    QCOMPARE(sizeBox->text(), QStringLiteral("2"));
    // Text colour equal to the background makes the 2 invisible while the box still holds it.
    QCOMPARE(sizeBox->palette().color(QPalette::Text), sizeBox->palette().color(QPalette::Base));
    // A 20-point character inserted at 1 makes the heading mix the sizes 2 and 20.
    select(heading(), 1, 0);
    heading().setSelFontSize(20);
    heading().setSelText(QStringLiteral("大"));
    heading().setSelStart(0);
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, QPoint(view->width() - 3, view->height() - 3));
    // A mixed selection has no single size, and the box keeps the 2 from before.
    QCOMPARE(heading().SelFontSize(), std::nullopt);
    QCOMPARE(sizeBox->text(), QStringLiteral("2"));
}

// ---- printing

void EditorWindowTest::printCommandChoosesTheRoutineByTheCurrentKind()
{
    composeEditJob();
    auto *copies = control<QLineEdit>(QStringLiteral("Text1"));
    // Two copies give one document of two pages, each with two bands.
    copies->setText(QStringLiteral("2"));
    run(QStringLiteral("mnuFilePrint"));
    RecordingPrinter &recorder = *catalogue->recorder;
    QCOMPARE(recorder.documents().size(), size_t(1));
    QCOMPARE(recorder.documents()[0].pages.size(), size_t(2));
    QCOMPARE(recorder.documents()[0].pages[0].bands.size(), size_t(2));
    // After printing, the copies box is back at 1 and the job counter reads 3.
    QCOMPARE(copies->text(), QStringLiteral("1"));
    QCOMPARE(state->job.CopyCounter, int16_t(3));
    QVERIFY(messages->asked().isEmpty());

    // An emptied copies box prints one; the special strip's name half starts
    // at 0.4 of the paper (120 mm of 300 is 6804 twips).
    composeEditJob(1);
    // The same copies box serves the recomposed page, since composeEditJob reuses the loaded
    // editor.
    copies->clear();
    run(QStringLiteral("mnuFilePrint"));
    QCOMPARE(recorder.documents().size(), size_t(2));
    const auto &bands = recorder.documents()[1].pages.at(0).bands;
    QCOMPARE(recorder.documents()[1].pages.size(), size_t(1));
    // The second band's top lies the name half's offset below the first's, in twips.
    QCOMPARE(bands.at(1).rc.top - bands.at(0).rc.top, 6804);

    // A print from a direct job's page reads the main window's copies and
    // moves its progress bar.
    state->job.CurrentJobMode = JobMode::PrintDirect;
    printOptions.mainCopiesText = QStringLiteral("3");
    run(QStringLiteral("mnuFilePrint"));
    // Three copies from the main window's text, each reported through the progress hook.
    QCOMPARE(recorder.documents()[2].pages.size(), size_t(3));
    QCOMPARE(hooked, (QStringList{"progress 11", "progress 12", "progress 13"}));

    // A B5 strip sheet goes to its own dialog; the page is no longer an
    // edit job's, so closing asks nothing.
    hooked.clear();
    composeEditJob(2);
    name().setSelText(QStringLiteral("様"));
    run(QStringLiteral("Toolbar1_印刷"));
    // The progress bar is hidden before the strip-sheet hook gets the kind, and the recorder gets
    // no document.
    QCOMPARE(hooked, (QStringList{"progress hidden", QStringLiteral("strip ") + SheetOfThree}));
    QCOMPARE(recorder.documents().size(), size_t(3));
    // The strip-sheet dialog printed, so the editor closes without asking about the name change.
    QVERIFY(windows->unload(EditorName));
    QVERIFY(messages->asked().isEmpty());
}

void EditorWindowTest::aStripLargerThanTheLargestPaperIsNotPrinted_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("printed");
    // A3, 297 × 420 mm, is the largest size accepted and 10 × 10 mm the smallest; one millimetre
    // past either fails.
    QTest::newRow("A3 itself") << 297 << 420 << true;
    QTest::newRow("wider than A3") << 298 << 191 << false;
    QTest::newRow("taller than A3") << 60 << 421 << false;
    QTest::newRow("negative width") << -50 << 250 << false;
    QTest::newRow("no height") << 60 << 0 << false;
    QTest::newRow("smallest") << 10 << 10 << true;
    QTest::newRow("narrower than the smallest") << 9 << 191 << false;
}

// A page composed for a size from before sizes were limited, or for one
// no page can take: the editor's print tells the user, sends nothing and
// counts nothing as printed.
void EditorWindowTest::aStripLargerThanTheLargestPaperIsNotPrinted()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, printed);
    composeEditJob(1);
    // The page size is changed directly on the page, bypassing the registered sizes and their
    // checks.
    page::PageSize size = editor()->page().pageSize();
    size.paperWidthMm = int16_t(width);
    size.paperHeightMm = int16_t(height);
    size.boxWidthMm = int16_t(std::min(width, 105));
    editor()->page().setPageSize(size);
    // The counter is preset so a refused print can be seen to leave it at 7.
    state->job.CopyCounter = 7;
    auto *copies = control<QLineEdit>(QStringLiteral("Text1"));
    copies->setText(QStringLiteral("2"));
    run(QStringLiteral("mnuFilePrint"));

    QCOMPARE(catalogue->recorder->documents().size(), size_t(printed ? 1 : 0));
    // A print sets the counter to 3 whatever it held before; a refused one leaves the 7.
    QCOMPARE(state->job.CopyCounter, int16_t(printed ? 3 : 7));
    if (printed) {
        QVERIFY(messages->asked().isEmpty());
        return;
    }
    QCOMPARE(messages->asked().size(), 1);
    const MessageBoxRequest &asked = messages->asked()[0];
    QCOMPARE(asked.icon, MsgIcon::Critical);
    QCOMPARE(asked.title, CheckTitle);
    // The message names the size as width × height in ㎜, for example "298×191㎜".
    QVERIFY2(asked.text.contains(QStringLiteral("%1×%2㎜").arg(width).arg(height)), qPrintable(asked.text));
    // A refused print also leaves the copies box as typed, not reset to 1.
    QCOMPARE(copies->text(), QStringLiteral("2"));
}

// A strip-sheet dialog closed without printing, or none at all, leaves the
// edits guarded: closing still offers to save them.
void EditorWindowTest::stripSheetPrintKeepsUnsavedEditsUnlessPrinted()
{
    // The strip-sheet hook will report that nothing was printed.
    stripSheetPrints = false;
    composeEditJob(2);
    name().setSelText(QStringLiteral("様"));
    run(QStringLiteral("mnuFilePrint"));
    // The marker stays, so closing still treats the page as an edit job's.
    QCOMPARE(editor()->page().editJobMarker(), QStringLiteral("Load"));
    QVERIFY(messages->asked().isEmpty());

    // The same with no strip-sheet dialog wired.
    editor()->page().setEditJobMarker(QString());
    // With the marker cleared, unload closes without asking about the name change.
    QVERIFY(windows->unload(EditorName));
    // Services without any hooks, so no strip-sheet dialog is wired.
    page::EditorServices services{*state, *printer, fonts(), *messages, *dialogs, dir->path()};
    // A fresh registry takes the replacement editor definition; the rest of the test uses it.
    windows = std::make_unique<WindowRegistry>();
    page::defineEditorWindow(*windows, services);
    composeEditJob(2);
    name().setSelText(QStringLiteral("様"));
    run(QStringLiteral("mnuFilePrint"));
    QCOMPARE(editor()->page().editJobMarker(), QStringLiteral("Load"));
    // With no dialog to hand the sheet to, the editor says so in one message and prints nothing.
    QCOMPARE(messages->asked().size(), 1);
    QCOMPARE(messages->asked()[0].text,
             QStringLiteral("短冊Ｂ５シートの印刷画面は、このバージョンではまだ使えません。"));
    QCOMPARE(catalogue->recorder->documents().size(), size_t(0));
}

// The main window may run jobs of other sizes while the editor stays open:
// the editor's page still prints on its own paper, by its own kind's route,
// and its name file records its own size.
void EditorWindowTest::thePagePrintsAndSavesForItsOwnSize()
{
    composeEditJob(); // ふつうの短冊, 60 × 265 mm
    name().setSelText(QStringLiteral("様"));
    run(QStringLiteral("mnuFilePrint"));
    RecordingPrinter &recorder = *catalogue->recorder;
    QCOMPARE(recorder.documents().size(), size_t(1));
    const RecordingPrinter::Page own = recorder.documents()[0].pages.at(0);

    // A later job of the B5 sheet of three, on its own page.
    state->job.CurrentSizeIndex = 2;
    // The job now describes the B5 sheet of three, with its 182 × 257 mm paper and 105 mm box.
    state->job.CurrentNameStyle = 0;
    state->job.PaperWidthMm = 182;
    state->job.PaperHeightMm = 257;
    state->job.BoxWidthMm = 105;
    run(QStringLiteral("mnuFilePrint"));
    // The strip-sheet hook is not called, as the page's own kind decides the route.
    QCOMPARE(hooked, QStringList());
    QCOMPARE(recorder.documents().size(), size_t(2));
    const RecordingPrinter::Page again = recorder.documents()[1].pages.at(0);
    // Same paper and same band rectangles as the first print.
    QCOMPARE(again.paper, own.paper);
    QCOMPARE(again.bands.size(), own.bands.size());
    for (size_t band = 0; band < own.bands.size(); ++band)
        QCOMPARE(again.bands[band].rc, own.bands[band].rc);

    const QString ndbName = path(QStringLiteral("NAME.ndb"));
    // The dialog answers the bare NAME; its record NAME.ndb is written beside it.
    dialogs->files << path(QStringLiteral("NAME"));
    run(QStringLiteral("mnuFileSaveAs"));
    QFile record(ndbName);
    QVERIFY(record.open(QIODevice::ReadOnly));
    QFile fixture(Fixtures + QStringLiteral("/name-richedit.ndb"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    // The record must match the fixture byte for byte, and the fixture names the page's own size.
    QCOMPARE(record.readAll(), fixture.readAll());
    QVERIFY(messages->asked().isEmpty());
}

// ---- files

void EditorWindowTest::openingANameFileTakesItsSize()
{
    composeEditJob(1);
    // The page is given the special strip's size name, so the file's size is a change to report.
    editor()->page().setSizeName(QStringLiteral("特殊"));
    // An edited heading, to show that opening a name file keeps the heading half.
    heading().setSelText(QStringLiteral("寿"));
    const QString file = Fixtures + QStringLiteral("/name-richedit.nd2");
    dialogs->files << file;

    run(QStringLiteral("mnuFileOpen"));

    const page::FileDialogRequest &request = dialogs->fileRequests.first();
    QCOMPARE(request.title, QStringLiteral("開く"));
    QCOMPARE(request.filters, (QList<page::FileFilter>{{QStringLiteral("すべてのファイル (*.*)"), "*.*"},
                                                      {QStringLiteral("ND2のﾌｧｲﾙ (*.nd2)"), "*.nd2"}}));
    // Index 1 preselects the nd2 filter, the second of the two.
    QCOMPARE(request.selectedFilter, 1);
    // The offered name is the page's dialog file name.
    QCOMPARE(request.fileName, QStringLiteral("山田太郎"));

    // The record names the first size, which takes its kind's 60 × 265 mm.
    QCOMPARE(state->job.CurrentSizeIndex, int16_t(0));
    QCOMPARE(state->job.PaperWidthMm, int16_t(60));
    QCOMPARE(state->job.PaperHeightMm, int16_t(265));
    // The box width is min(60, 105) = 60.
    QCOMPARE(state->job.BoxWidthMm, int16_t(60));
    QCOMPARE(editor()->page().pageSize().kindName, LargeStrip);
    QCOMPARE(editor()->page().pageSize().sizeName, QStringLiteral("ふつうの短冊"));
    page::PageModel &page = editor()->page();
    QCOMPARE(page.headingHalf().Height(), 132.0f);
    QCOMPARE(page.nameHalf().Height(), 132.0f);
    // The name half starts 0.5 mm below the end of the 132 mm heading half.
    QCOMPARE(page.nameHalf().Top(), page.headingHalf().Top() + 132.5f);
    QVERIFY(page.headingHalf().edit().Text().contains(QStringLiteral("寿"))); // the heading stays
    // The name comes from the fixture and is laid out vertically, and loading it does not mark it
    // changed.
    QVERIFY(name().Text().contains(QStringLiteral("﨑")));
    QVERIFY(name().isVertical());
    QVERIFY(!page.nameChanged());
    QCOMPARE(editor()->windowTitle(), QStringLiteral("編集  ") + file);
    QCOMPARE(control<QLabel>(QStringLiteral("StatusBar1Panel1"))->text(),
             QStringLiteral("選択されている短冊ｻｲｽﾞは、「ふつうの短冊」です。"));
    QCOMPARE(page.sizeName(), QStringLiteral("ふつうの短冊"));
    // A size change from the file is announced in one message.
    QCOMPARE(messages->asked().size(), 1);
    QCOMPARE(messages->asked().first().text, QStringLiteral("短冊サイズが、ふつうの短冊に変更されました。"));

    // The same size again: nothing to say.
    dialogs->files << file;
    run(QStringLiteral("Toolbar1_開く"));
    // No second message when the file's size matches the current one.
    QCOMPARE(messages->asked().size(), 1);
}

// A heading composed for a wider page moves to the middle of the name
// file's narrower strip, where a heading composed for it would print.
void EditorWindowTest::aNameFileOfANarrowerSizeCentresTheHeading()
{
    // A fourth registered size, 0 × 0, so it takes its kind's defaults; composeEditJob(3) uses it.
    state->sizes.append(RegisteredSize::make(QStringLiteral("熨斗袋　　　　"), QStringLiteral("のし袋"), 0, 0));
    composeEditJob(3);
    page::PageHalfBox &half = editor()->page().headingHalf();
    // The heading half is 105 mm wide, the paper width capped at 105.
    QCOMPARE(half.Width(), 105.0f);
    const page::SpacerLines spacer = page::measuredSpacerLines(fonts(), QStringLiteral("ＭＳ 明朝"), 4);
    page::centreInBox(heading(), half.Width(), half.Height(), fonts(), spacer);
    // The flag is cleared so the centring done on opening can be checked not to set it.
    editor()->page().setHeadingChanged(false);
    // Centre of the first laid-out column that holds text, or -1 when no column has any.
    const auto inkCentre = [&] {
        const LaidOutBox box = VerticalLayoutEngine(fonts()).layout(heading().formattedText(), half.Width(),
                                                                     half.Height());
        for (const LaidOutColumn &column : box.columns) {
            if (column.textEnd > column.textStart)
                return column.centerMm();
        }
        return -1.0;
    };
    // Centred in 105 mm, the ink sits near 52.5 mm, within 1.5 mm.
    QVERIFY(std::abs(inkCentre() - 52.5) < 1.5);

    dialogs->files << Fixtures + QStringLiteral("/name-richedit.nd2");
    run(QStringLiteral("mnuFileOpen"));
    // The name file's size narrows the half to 60 mm, so the heading's ink should centre near 30
    // mm.
    QCOMPARE(half.Width(), 60.0f);
    QVERIFY2(std::abs(inkCentre() - 30.0) < 1.5, qPrintable(QString::number(inkCentre())));
    // The spacer lines come before the heading's own text, so the text still ends with it.
    QVERIFY(heading().Text().endsWith(QStringLiteral("御祝")));
    // Moving the heading is no edit of the user's.
    QVERIFY(!editor()->page().headingChanged());
}

void EditorWindowTest::aNameFileComposesAnUneditedHeadingAgain_data()
{
    QTest::addColumn<bool>("edited");
    QTest::addColumn<bool>("recomposes");
    QTest::addColumn<int>("recompositions");
    QTest::addColumn<QString>("headingEnd");

    // An unedited heading is composed once and replaced by the composed text.
    QTest::newRow("composed heading") << false << true << 1 << QStringLiteral("再構成");
    // When composing finds nothing, the unedited heading is kept after one attempt.
    QTest::newRow("no heading the entries compose: kept") << false << false << 1 << QStringLiteral("御祝");
    // An edited heading is never handed to composition, so its added character stays.
    QTest::newRow("edited heading: kept, not composed") << true << true << 0 << QStringLiteral("御祝寿");
}

// The heading is composed again for the file's size unless the user has
// edited it; a heading not composed again still moves to the middle. The
// changed flag stays as it was either way.
void EditorWindowTest::aNameFileComposesAnUneditedHeadingAgain()
{
    QFETCH(bool, edited);
    QFETCH(bool, recomposes);
    QFETCH(int, recompositions);
    QFETCH(QString, headingEnd);
    state->sizes.append(RegisteredSize::make(QStringLiteral("熨斗袋　　　　"), QStringLiteral("のし袋"), 0, 0));
    composeEditJob(3);
    // The heading starts unedited in every row, so only the edit below can set the flag.
    editor()->page().setHeadingChanged(false);
    if (edited) {
        // The character goes at the end, making the heading end with 御祝寿.
        heading().setSelStart(int(heading().Text().size()));
        heading().setSelText(QStringLiteral("寿"));
    }
    this->recomposes = recomposes;

    dialogs->files << Fixtures + QStringLiteral("/name-richedit.nd2");
    run(QStringLiteral("mnuFileOpen"));
    QCOMPARE(this->recompositions, recompositions);
    // The text is trimmed because moving the heading may leave spacing around it.
    QVERIFY2(heading().Text().trimmed().endsWith(headingEnd), qPrintable(heading().Text()));
    QCOMPARE(editor()->page().headingChanged(), edited);
    QCOMPARE(editor()->page().pageSize().sizeName, QStringLiteral("ふつうの短冊"));
}

void EditorWindowTest::aNameFileThatFailsLeavesEverythingAsItWas()
{
    composeEditJob(1);
    // NOTRTF has a valid record but a name file of plain text.
    QFile::copy(Fixtures + QStringLiteral("/name-richedit.ndb"), path(QStringLiteral("NOTRTF.ndb")));
    QFile notRtf(path(QStringLiteral("NOTRTF.nd2")));
    QVERIFY(notRtf.open(QIODevice::WriteOnly));
    notRtf.write("plain text");
    notRtf.close();
    // NORECORD has a valid name file and no record beside it.
    QFile::copy(Fixtures + QStringLiteral("/name-richedit.nd2"), path(QStringLiteral("NORECORD.nd2")));
    // OTHER has a valid name file and a record naming a size that is not registered.
    QFile::copy(Fixtures + QStringLiteral("/name-richedit.nd2"), path(QStringLiteral("OTHER.nd2")));
    // The write reports success with an empty string.
    QCOMPARE(page::NameFiles::writeNameSizeRecord(path(QStringLiteral("OTHER.ndb")),
                                                  {LargeStrip, QStringLiteral("登録されていない短冊")}),
             QString());
    const struct
    {
        QString file;
        MessageBoxRequest message;
    } cases[] = {
        {path(QStringLiteral("NOTRTF.nd2")), {MsgIcon::Information, CheckTitle, QStringLiteral("読み込めませんでした。")}},
        {path(QStringLiteral("NORECORD.nd2")), {MsgIcon::Information, CheckTitle, QStringLiteral("読み込めませんでした。")}},
        {path(QStringLiteral("OTHER.nd2")),
         {MsgIcon::Critical, CheckTitle, QStringLiteral("選択された短冊サイズが見つかりません。")}},
    };
    const QString nameBefore = name().Text();
    for (const auto &c : cases) {
        // Messages are cleared per case so each case must produce exactly its one message.
        messages->clear();
        dialogs->files << c.file;
        run(QStringLiteral("mnuFileOpen"));
        QCOMPARE(messages->asked(), QList<MessageBoxRequest>{c.message});
        QCOMPARE(name().Text(), nameBefore);
        // The job and the page keep the special strip's size: index 1, 300 mm high.
        QCOMPARE(state->job.CurrentSizeIndex, int16_t(1));
        QCOMPARE(state->job.PaperHeightMm, int16_t(300));
        QCOMPARE(editor()->page().pageSize().sizeName, QStringLiteral("特殊"));
    }
}

void EditorWindowTest::savingANameFileWritesItsRecord()
{
    composeEditJob();
    name().setSelText(QStringLiteral("様"));
    const QString ndbName = path(QStringLiteral("NAME.ndb"));
    // The first answer is the record's own name, which the save refuses; the second serves the
    // overwrite save that follows.
    dialogs->files << ndbName << path(QStringLiteral("NAME"));

    run(QStringLiteral("mnuFileSaveAs"));
    // A name file may not take its own record's name.
    QVERIFY(!QFile::exists(ndbName));
    QCOMPARE(messages->asked().size(), 1);
    // The refused save leaves the name marked changed.
    QVERIFY(editor()->page().nameChanged());

    // The overwrite save still opens a dialog, since no save has succeeded yet.
    run(QStringLiteral("Toolbar1_上書き保存"));
    const page::FileDialogRequest &request = dialogs->fileRequests.last();
    QCOMPARE(request.title, QStringLiteral("名前を付けて保存"));
    QCOMPARE(request.filters, (QList<page::FileFilter>{{QStringLiteral("ND2のﾌｧｲﾙ (*.nd2)"), "*.nd2"}}));
    QVERIFY(request.overwritePrompt);
    // The dialog offers the path it returned last, as a name file's name.
    QCOMPARE(request.fileName, path(QStringLiteral("NAME.nd2")));
    QVERIFY(!editor()->page().nameChanged());
    // The page's dialog file name is set to the path the dialog returned.
    QCOMPARE(editor()->page().dialogFileName(), path(QStringLiteral("NAME")));

    QFile record(ndbName);
    QVERIFY(record.open(QIODevice::ReadOnly));
    QFile fixture(Fixtures + QStringLiteral("/name-richedit.ndb"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    QCOMPARE(record.readAll(), fixture.readAll());
    RichEdit reread;
    // The saved name file reads back with the same text as the editor's name half.
    QVERIFY(reread.LoadFile(path(QStringLiteral("NAME"))));
    QCOMPARE(reread.Text(), name().Text());

    // The name file opens again, the record found beside it.
    messages->clear();
    dialogs->files << path(QStringLiteral("NAME"));
    run(QStringLiteral("mnuFileOpen"));
    QVERIFY(messages->asked().isEmpty());
    QCOMPARE(name().Text(), reread.Text());

    // A record of another size beside it, as a save stopped between the two
    // files leaves it: the name file still opens for the size it was saved
    // with.
    const QString savedSize = editor()->page().pageSize().sizeName;
    QCOMPARE(
        page::NameFiles::writeNameSizeRecord(ndbName, {LargeStrip, QStringLiteral("登録されていない短冊")}),
        QString());
    dialogs->files << path(QStringLiteral("NAME"));
    run(QStringLiteral("mnuFileOpen"));
    QVERIFY(messages->asked().isEmpty());
    // The stale record is ignored: the page keeps the size the name file was saved with, and no
    // message is shown.
    QCOMPARE(editor()->page().pageSize().sizeName, savedSize);
    QCOMPARE(name().Text(), reread.Text());
}

// The two halves are saved under names of their own, each shown by the
// "*.nd2" filter, in the registered folder or the documents folder; neither
// kind of file replaces the other unasked.
void EditorWindowTest::theTwoHalvesSaveApart()
{
    composeEditJob();
    name().setSelText(QStringLiteral("様"));
    heading().setSelText(QStringLiteral("寿"));
    // Both dialogs answer with the file they offer, so the offered names become the saved files.
    dialogs->files << ScriptedDialogs::Offered << ScriptedDialogs::Offered;
    run(QStringLiteral("mnuFileSaveAs"));
    run(QStringLiteral("mnuOfileSave"));
    // No folder is registered, so the name dialog starts in the documents folder given to the
    // services.
    QCOMPARE(dialogs->fileRequests[0].startFolder, dir->path());
    // The name dialog offers only a file name; the heading dialog offers a full path ending in
    // 山田太郎（表書き）.nd2.
    QCOMPARE(dialogs->fileRequests[0].fileName, QStringLiteral("山田太郎.nd2"));
    QCOMPARE(dialogs->fileRequests[1].fileName, path(QStringLiteral("山田太郎（表書き）.nd2")));
    QVERIFY(messages->asked().isEmpty());
    RichEdit nameFile;
    QVERIFY(nameFile.LoadFile(path(QStringLiteral("山田太郎.nd2"))));
    QCOMPARE(nameFile.Text(), name().Text());
    // Saving the name also writes its record beside it.
    QVERIFY(QFile::exists(path(QStringLiteral("山田太郎.ndb"))));
    RichEdit headingFile;
    QVERIFY(headingFile.LoadFile(path(QStringLiteral("山田太郎（表書き）.nd2"))));
    QCOMPARE(headingFile.Text(), heading().Text());

    // Choosing the other kind's file asks which it is; No writes nothing.
    heading().setSelText(QStringLiteral("一"));
    name().setSelText(QStringLiteral("殿"));
    // Both cross-kind overwrite questions are answered No.
    messages->script({MsgAnswer::No, MsgAnswer::No});
    dialogs->files << path(QStringLiteral("山田太郎.nd2")) << path(QStringLiteral("山田太郎（表書き）.nd2"));
    run(QStringLiteral("mnuOfileSave"));
    run(QStringLiteral("mnuFileSaveAs"));
    QCOMPARE(messages->asked().size(), 2);
    QCOMPARE(messages->asked()[0].text, QStringLiteral("「") + path(QStringLiteral("山田太郎.nd2"))
                                            + QStringLiteral("」は名書きのファイルです。表書きで上書きしてもよろしいですか？"));
    QCOMPARE(messages->asked()[1].text, QStringLiteral("「") + path(QStringLiteral("山田太郎（表書き）.nd2"))
                                            + QStringLiteral("」は表書きのファイルです。名書きで上書きしてもよろしいですか？"));
    // Neither refused save clears its half's changed flag.
    QVERIFY(editor()->page().headingChanged());
    QVERIFY(editor()->page().nameChanged());
    QVERIFY(nameFile.LoadFile(path(QStringLiteral("山田太郎.nd2"))));
    // The name file still holds neither new character.
    QVERIFY(!nameFile.Text().contains(QStringLiteral("殿")) && !nameFile.Text().contains(QStringLiteral("一")));
    // Refusing writes no record for the heading file.
    QVERIFY(!QFile::exists(path(QStringLiteral("山田太郎（表書き）.ndb"))));

    // A registered folder that is there is where the dialogs start; one
    // that is gone leaves them in the documents folder.
    QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("名書き")));
    for (const QString &registered : {path(QStringLiteral("名書き")), path(QStringLiteral("ない"))}) {
        state->VozovevFileFolder = registered;
        // Both dialogs are cancelled; only their start folders matter.
        dialogs->files << std::nullopt << std::nullopt;
        run(QStringLiteral("mnuFileOpen"));
        run(QStringLiteral("mnuOfileOpen"));
        // An existing registered folder is used; a missing one falls back to the documents folder.
        const QString expected = QFileInfo(registered).isDir() ? registered : dir->path();
        QCOMPARE(dialogs->fileRequests.last().startFolder, expected);
        QCOMPARE(dialogs->fileRequests[dialogs->fileRequests.size() - 2].startFolder, expected);
    }
}

void EditorWindowTest::headingFiles()
{
    composeEditJob();
    heading().setSelText(QStringLiteral("寿"));
    dialogs->files << path(QStringLiteral("heading.nd2"));
    run(QStringLiteral("mnuOfileSave"));
    QCOMPARE(dialogs->fileRequests.last().startFolder, dir->path());
    // A successful heading save clears the heading's changed flag.
    QVERIFY(!editor()->page().headingChanged());

    dialogs->files << Fixtures + QStringLiteral("/heading-richedit.nd2");
    run(QStringLiteral("mnuOfileOpen"));
    QVERIFY(heading().Text().contains(QStringLiteral("御 祝")));
    // Every run of the loaded heading uses the vertical "@" face.
    for (const FormattedRun &run : heading().formattedText().runs)
        QCOMPARE(run.format.fontName, QStringLiteral("@ＭＳ 明朝"));
    QVERIFY(heading().isVertical());
    // After loading, the caret sits at the end of the heading text.
    QCOMPARE(heading().SelStart(), int(heading().Text().size()));
    // Loading a heading file does not mark the heading changed.
    QVERIFY(!editor()->page().headingChanged());

    // A file that does not read leaves the half as it was, and says so.
    const QString before = heading().Text();
    dialogs->files << path(QStringLiteral("missing.nd2"));
    run(QStringLiteral("mnuOfileOpen"));
    QCOMPARE(heading().Text(), before);
    // A file that cannot be read leaves the heading unchanged, and the last message starts with
    // the read failure.
    QVERIFY(messages->asked().last().text.startsWith(QStringLiteral("読み込めませんでした。")));

    // A file far larger than a page half holds is refused before it is read.
    QFile huge(path(QStringLiteral("huge.nd2")));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    // One byte over RichEdit::LargestFileBytes is enough to be refused.
    QVERIFY(huge.resize(RichEdit::LargestFileBytes + 1));
    huge.close();
    dialogs->files << huge.fileName();
    run(QStringLiteral("mnuOfileOpen"));
    QCOMPARE(heading().Text(), before);
    // The refusal names the 8 MB limit.
    QVERIFY2(messages->asked().last().text.contains(QStringLiteral("大きすぎます（8 MB まで）")),
             qPrintable(messages->asked().last().text));
}

// Builds the QApplication and runs every private slot of EditorWindowTest, with init() before and
// cleanup() after each test.
QTEST_MAIN(EditorWindowTest)
#include "EditorWindowTest.moc"
