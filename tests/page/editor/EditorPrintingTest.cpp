// The editor window's print command: the routine by kind, the size limit and the strip sheets.
#include "tests/page/editor/EditorWindowRig.h"

using platform::MessageBoxRequest;
using platform::MsgIcon;
using platform::WindowRegistry;
namespace printing = platform::printing;
using core::JobMode;
using namespace page;
using printing::RecordingPrinter;
using namespace testsupport;

class EditorPrintingTest : public EditorWindowRig
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void printCommandChoosesTheRoutineByTheCurrentKind();
    void aStripLargerThanTheLargestPaperIsNotPrinted_data();
    void aStripLargerThanTheLargestPaperIsNotPrinted();
    void stripSheetPrintKeepsUnsavedEditsUnlessPrinted();
    void thePagePrintsAndSavesForItsOwnSize();
};

void EditorPrintingTest::printCommandChoosesTheRoutineByTheCurrentKind()
{
    composeEditJob();
    auto *copies = control<QLineEdit>(QStringLiteral("Text1"));
    copies->setText(QStringLiteral("2"));
    run(QStringLiteral("mnuFilePrint"));
    RecordingPrinter &recorder = *catalogue->recorder;
    QCOMPARE(recorder.documents().size(), size_t(1));
    QCOMPARE(recorder.documents()[0].pages.size(), size_t(2));
    QCOMPARE(recorder.documents()[0].pages[0].bands.size(), size_t(2));
    QCOMPARE(copies->text(), QStringLiteral("1"));
    QVERIFY(messages->asked().isEmpty());

    // An emptied copies box prints one; the special strip's name half starts
    // at 0.4 of the paper (120 mm of 300 is 6804 twips).
    composeEditJob(1);
    copies->clear();
    run(QStringLiteral("mnuFilePrint"));
    QCOMPARE(recorder.documents().size(), size_t(2));
    const auto &bands = recorder.documents()[1].pages.at(0).bands;
    QCOMPARE(recorder.documents()[1].pages.size(), size_t(1));
    QCOMPARE(bands.at(1).rc.top - bands.at(0).rc.top, 6804);

    // A page a direct print composed (a sheet's strip) prints the editor's
    // own copies too, and moves the main window's progress bar.
    page::PageComposition direct = editor()->page().composition();
    direct.mode = JobMode::PrintDirect;
    editor()->page().setComposition(direct);
    copies->setText(QStringLiteral("3"));
    run(QStringLiteral("mnuFilePrint"));
    QCOMPARE(recorder.documents()[2].pages.size(), size_t(3));
    QCOMPARE(hooked, (QStringList{"progress 11", "progress 12", "progress 13"}));

    // A B5 strip sheet goes to its own dialog; the page is no longer an
    // edit job's, so closing asks nothing.
    hooked.clear();
    composeEditJob(2);
    name().setSelText(QStringLiteral("様"));
    run(QStringLiteral("Toolbar1_印刷"));
    QCOMPARE(hooked, (QStringList{"progress hidden", QStringLiteral("strip ") + SheetOfThree}));
    QCOMPARE(recorder.documents().size(), size_t(3));
    QVERIFY(windows->unload(EditorName));
    QVERIFY(messages->asked().isEmpty());
}

void EditorPrintingTest::aStripLargerThanTheLargestPaperIsNotPrinted_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("printed");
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
void EditorPrintingTest::aStripLargerThanTheLargestPaperIsNotPrinted()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, printed);
    composeEditJob(1);
    page::PageSize size = editor()->page().pageSize();
    size.paperWidthMm = int16_t(width);
    size.paperHeightMm = int16_t(height);
    size.boxWidthMm = int16_t(std::min(width, 105));
    editor()->page().setPageSize(size);
    auto *copies = control<QLineEdit>(QStringLiteral("Text1"));
    copies->setText(QStringLiteral("2"));
    run(QStringLiteral("mnuFilePrint"));

    QCOMPARE(catalogue->recorder->documents().size(), size_t(printed ? 1 : 0));
    if (printed) {
        QVERIFY(messages->asked().isEmpty());
        return;
    }
    QCOMPARE(messages->asked().size(), 1);
    const MessageBoxRequest &asked = messages->asked()[0];
    QCOMPARE(asked.icon, MsgIcon::Critical);
    QCOMPARE(asked.title, CheckTitle);
    QVERIFY2(asked.text.contains(QStringLiteral("%1×%2㎜").arg(width).arg(height)), qPrintable(asked.text));
    QCOMPARE(copies->text(), QStringLiteral("2"));
}

// A strip-sheet dialog closed without printing, or none at all, leaves the
// edits guarded: closing still offers to save them.
void EditorPrintingTest::stripSheetPrintKeepsUnsavedEditsUnlessPrinted()
{
    stripSheetPrints = false;
    composeEditJob(2);
    name().setSelText(QStringLiteral("様"));
    run(QStringLiteral("mnuFilePrint"));
    QCOMPARE(editor()->page().editJobMarker(), QStringLiteral("Load"));
    QVERIFY(messages->asked().isEmpty());

    // The same with no strip-sheet dialog wired.
    editor()->page().setEditJobMarker(QString());
    QVERIFY(windows->unload(EditorName));
    page::EditorServices services{*state, *printer, fonts(), *messages, *dialogs, dir->path()};
    windows = std::make_unique<WindowRegistry>();
    page::defineEditorWindow(*windows, services);
    composeEditJob(2);
    name().setSelText(QStringLiteral("様"));
    run(QStringLiteral("mnuFilePrint"));
    QCOMPARE(editor()->page().editJobMarker(), QStringLiteral("Load"));
    QCOMPARE(messages->asked().size(), 1);
    QCOMPARE(messages->asked()[0].text,
             QStringLiteral("短冊Ｂ５シートの印刷画面は、このバージョンではまだ使えません。"));
    QCOMPARE(catalogue->recorder->documents().size(), size_t(0));
}

// The main window may run jobs of other sizes while the editor stays open:
// the editor's page still prints on its own paper, by its own kind's route,
// and its name file records its own size.
void EditorPrintingTest::thePagePrintsAndSavesForItsOwnSize()
{
    composeEditJob(); // ふつうの短冊, 60 × 265 mm
    name().setSelText(QStringLiteral("様"));
    run(QStringLiteral("mnuFilePrint"));
    RecordingPrinter &recorder = *catalogue->recorder;
    QCOMPARE(recorder.documents().size(), size_t(1));
    const RecordingPrinter::Page own = recorder.documents()[0].pages.at(0);

    // A later job (of the B5 sheet of three, say) composes on a page of its
    // own and leaves this one as it was.
    run(QStringLiteral("mnuFilePrint"));
    QCOMPARE(hooked, QStringList());
    QCOMPARE(recorder.documents().size(), size_t(2));
    const RecordingPrinter::Page again = recorder.documents()[1].pages.at(0);
    QCOMPARE(again.paper, own.paper);
    QCOMPARE(again.bands.size(), own.bands.size());
    for (size_t band = 0; band < own.bands.size(); ++band)
        QCOMPARE(again.bands[band].rc, own.bands[band].rc);

    const QString ndbName = path(QStringLiteral("NAME.ndb"));
    dialogs->files << path(QStringLiteral("NAME"));
    run(QStringLiteral("mnuFileSaveAs"));
    QFile record(ndbName);
    QVERIFY(record.open(QIODevice::ReadOnly));
    QFile fixture(QStringLiteral(HF_FIXTURES_DIR "/name-richedit.ndb"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    QCOMPARE(record.readAll(), fixture.readAll());
    QVERIFY(messages->asked().isEmpty());
}

QTEST_MAIN(EditorPrintingTest)
#include "EditorPrintingTest.moc"
