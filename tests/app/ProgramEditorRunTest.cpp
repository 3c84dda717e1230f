// The whole program's editor as a user drives it: name files over another
// size, the print named by the entries, the two halves saved apart.

#include "tests/app/ProgramRunRig.h"

using platform::RichEdit;
using platform::VerticalRichTextBox;
using core::RegisteredSize;
using page::EditorWindow;
using namespace app;
using namespace testsupport;

namespace {

// A job's entries typed in the main window and "編　　集(&W)" pressed: the
// editor it shows.
EditorWindow *editJob(const QWidget *area)
{
    enterJob(area, Name);
    control<QPushButton>(area, "Command1")->click();
    return qobject_cast<EditorWindow *>(shownWindow("frmNoshiPreView"));
}

// The one-line name's sideways shift of the data file's size, as the
// settings dialog keeps it.
void shiftSideways(ProgramRun &run, int16_t lines)
{
    core::ProgramState &state = run.program->state();
    const int size = core::findRegisteredSize(state.sizes, SizeName, 0, core::SizeNameMatch::Trimmed);
    QVERIFY(size < state.sizes.count());
    state.sizes.at(size).style(core::NameStyle::OneLine).sidewaysShift = lines;
}

} // namespace

class ProgramEditorRunTest : public QObject
{
    Q_OBJECT

private slots:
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

        EditorWindow *editor = editJob(area);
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

    // A direct print from the main window composes a page of its own: the
    // editor left open beside it still prints the copies of its own box.
    void theEditorPrintsItsOwnCopiesAfterADirectPrint()
    {
        ProgramRun run;
        QWidget *main = run.program->start();
        QVERIFY(main);
        const QWidget *area = entryArea(main);
        EditorWindow *editor = editJob(area);
        QVERIFY(editor);

        control<QPushButton>(area, "Command7")->click(); // one copy
        const auto &documents = run.recorder().documents();
        QCOMPARE(documents.size(), size_t(1));
        QCOMPARE(documents.back().pages.size(), size_t(1));
        QVERIFY(editor->isVisible());

        retype(control<QLineEdit>(editor, "Text1"), QStringLiteral("2"));
        clickEditorPrint(*editor);
        QCOMPARE(documents.size(), size_t(2));
        QCOMPARE(documents.back().pages.size(), size_t(2));
        QVERIFY2(run.messages.asked().isEmpty(), qPrintable(run.messages.asked().value(0).text));
    }

    // A name file opened over a page composed for another size composes its
    // heading again as the job composed it: a format ticked in the main
    // window since, with no job run, is not the heading's.
    void aNameFileComposesItsHeadingInTheFormatOfItsJob()
    {
        ProgramRun run;
        QWidget *main = run.program->start();
        QVERIFY(main);
        const QWidget *area = entryArea(main);
        const QString nameFile = run.dir.filePath(QStringLiteral("名書き.nd2"));
        EditorWindow *editor = editJob(area);
        QVERIFY(editor);
        const RichEdit &heading = editor->page().headingHalf().edit();
        const QString composedText = heading.text();
        const platform::FormattedText composed = heading.formattedText();
        run.dialogs.files << nameFile;
        control<QAction>(editor, "mnuFileSaveAs")->trigger();
        QVERIFY(QFile::exists(nameFile));

        pick(control<QComboBox>(area, "Combo1"), QStringLiteral("のし袋～標準"));
        control<QPushButton>(area, "Command1")->click();
        control<QCheckBox>(main, "CheckOBold")->click();
        run.dialogs.files << nameFile;
        control<QAction>(editor, "mnuFileOpen")->trigger();

        QCOMPARE(editor->page().pageSize().sizeName, SizeName);
        QVERIFY(!editor->page().headingChanged());
        const platform::FormattedText opened = heading.formattedText();
        for (const platform::FormattedRun &piece : opened.runs)
            QVERIFY2(!piece.format.bold, qPrintable(piece.text));
        QCOMPARE(heading.text(), composedText);
        QCOMPARE(opened.runs.size(), composed.runs.size());
        for (qsizetype i = 0; i < composed.runs.size(); ++i)
            QVERIFY(opened.runs[i].format == composed.runs[i].format);
    }

    // What the editor opens is the editor's: the main window's name preview
    // keeps the size chosen there (a special strip, whose name stands at the
    // top) after a name file of another size is opened.
    void openingANameFileLeavesTheMainWindowsChoice()
    {
        ProgramRun run;
        QWidget *main = run.program->start();
        QVERIFY(main);
        const QWidget *area = entryArea(main);
        run.program->state().sizes.append(
            RegisteredSize::make(QStringLiteral("短冊（特殊）　"), QStringLiteral("特殊"), 0, 0));
        run.program->mainWindow()->fillSizeList();
        const QString nameFile = run.dir.filePath(QStringLiteral("名書き.nd2"));
        EditorWindow *editor = editJob(area);
        QVERIFY(editor);
        run.dialogs.files << nameFile;
        control<QAction>(editor, "mnuFileSaveAs")->trigger();
        QVERIFY(QFile::exists(nameFile));

        pick(control<QComboBox>(area, "Combo1"), QStringLiteral("特殊"));
        auto *nameBox = control<QLineEdit>(area, "Text2");
        const RichEdit &preview = *control<VerticalRichTextBox>(main, "RichTextBox2")->model();
        const auto previewAgain = [nameBox, &preview] {
            QTest::keyClick(nameBox, Qt::Key_Backspace);
            typeJapanese(nameBox, Name.right(1));
            return preview.text();
        };
        const QString special = previewAgain();
        run.dialogs.files << nameFile;
        control<QAction>(editor, "mnuFileOpen")->trigger();
        QCOMPARE(editor->page().pageSize().sizeName, SizeName);
        QCOMPARE(previewAgain(), special);
        QCOMPARE(nameBox->text(), Name);
    }

    // The editor's own print names the document by the entries as typed,
    // as the direct print does, not by the halves' spaced-out text.
    void theEditorsPrintIsNamedByTheEntries()
    {
        ProgramRun run(ProgramRun::Printers::PdfOnly);
        QWidget *main = run.program->start();
        QVERIFY(main);
        const QWidget *area = entryArea(main);
        EditorWindow *editor = editJob(area);
        QVERIFY(editor);
        clickEditorPrint(*editor);
        QVERIFY2(run.messages.asked().isEmpty(), qPrintable(run.messages.asked().value(0).text));
        QCOMPARE(run.pdfChooser.proposedNames,
                 QStringList{Inscription + u' ' + Name + QStringLiteral(".pdf")});
        QVERIFY(QFile::exists(run.dir.filePath(QStringLiteral("printed.pdf"))));
    }

    // Both halves of an edited page are saved, each under a name of its own
    // in the registered folder; the name file keeps its record, and neither
    // file replaces the other.
    // A size shifted far sideways: the edit job's page holds every spacer
    // line it composed, more paragraphs than a file takes, so neither half
    // is saved; each save says which limit, and writes nothing.
    void aPagePastTheFileLimitsIsNotSaved()
    {
        ProgramRun run;
        QWidget *main = run.program->start();
        shiftSideways(run, 4100);
        const QString folder = run.dir.filePath(QStringLiteral("files"));
        QVERIFY(QDir().mkpath(folder));
        run.program->state().vozovevFileFolder = folder;
        EditorWindow *editor = editJob(entryArea(main));
        QVERIFY(editor);
        QVERIFY(run.messages.asked().isEmpty());
        for (page::PageHalf half : {page::PageHalf::Heading, page::PageHalf::Name}) {
            const QString text = editor->page().half(half).edit().text();
            QVERIFY(text.startsWith(QStringLiteral("\r\n").repeated(4100)));
            QCOMPARE(inkedHalf(*editor, half), half == page::PageHalf::Heading ? Inscription : Name);
        }

        run.dialogs.takeOfferedFile = true;
        control<QAction>(editor, "mnuFileSaveAs")->trigger();
        control<QAction>(editor, "mnuOfileSave")->trigger();
        const QList<platform::MessageBoxRequest> told = run.messages.asked();
        QCOMPARE(told.size(), 2);
        for (const platform::MessageBoxRequest &box : told)
            QVERIFY2(box.text.endsWith(QStringLiteral("段落が多すぎます（4096 段落まで）。")),
                     qPrintable(box.text));
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{});
    }

    // The heading composed again for a name file's size takes every spacer
    // line of that size's shift, as an edit job at that size writes it.
    void aNameFileOverAnotherSizeTakesEveryShiftedLine()
    {
        ProgramRun run;
        QWidget *main = run.program->start();
        const QWidget *area = entryArea(main);
        const QString nameFile = run.dir.filePath(QStringLiteral("名書き.nd2"));
        EditorWindow *editor = editJob(area);
        QVERIFY(editor);
        run.dialogs.files << nameFile;
        control<QAction>(editor, "mnuFileSaveAs")->trigger();
        QVERIFY(QFile::exists(nameFile));

        shiftSideways(run, 4100);
        control<QPushButton>(area, "Command1")->click();
        const QString shifted = editor->page().headingHalf().edit().text();
        QVERIFY(shifted.startsWith(QStringLiteral("\r\n").repeated(4100)));
        pick(control<QComboBox>(area, "Combo1"), QStringLiteral("のし袋～標準"));
        control<QPushButton>(area, "Command1")->click();
        run.dialogs.files << nameFile;
        control<QAction>(editor, "mnuFileOpen")->trigger();
        QCOMPARE(editor->page().pageSize().sizeName, SizeName);
        QCOMPARE(editor->page().headingHalf().edit().text(), shifted);
    }

    void theTwoHalvesAreSavedApart()
    {
        ProgramRun run;
        QWidget *main = run.program->start();
        const QWidget *area = entryArea(main);
        const QString folder = run.dir.filePath(QStringLiteral("files"));
        QVERIFY(QDir().mkpath(folder));
        run.program->state().vozovevFileFolder = folder;
        EditorWindow *editor = editJob(area);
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
        QVERIFY(nameFile.loadFile(QDir(folder).filePath(Name + QStringLiteral(".nd2"))));
        QCOMPARE(nameFile.text(), editor->page().nameHalf().edit().text());
        RichEdit headingFile;
        QVERIFY(headingFile.loadFile(QDir(folder).filePath(Name + QStringLiteral("（表書き）.nd2"))));
        QCOMPARE(headingFile.text(), editor->page().headingHalf().edit().text());

        // Both saved: the editor closes without a question.
        editor->close();
        QVERIFY(run.messages.asked().isEmpty());
    }
};

QTEST_MAIN(ProgramEditorRunTest)
#include "ProgramEditorRunTest.moc"
