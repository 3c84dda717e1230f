// The whole program's editor as a user drives it: name files over another
// size, the print named by the entries, the two halves saved apart.

#include "tests/app/ProgramRunRig.h"

using platform::RichEdit;
using page::EditorWindow;
using namespace app;
using namespace testsupport;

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
        run.program->state().vozovevFileFolder = folder;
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
