// The job dispatcher driven through the main window's print and edit
// commands: its checks and refusals, the job's paper, the edit job's texts,
// the sample pages, the embedded file and the endings of a job.

#include "DispatchRig.h"
#include "drivers/MainWindowDriver.h"

#include "platform/richtext/EmbeddedObject.h"
#include "platform/richtext/RichEdit.h"
#include "platform/vertical/VerticalLayoutEngine.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <utility>

#include <sys/stat.h>

using platform::EmbeddedFileLimitBytes;
using platform::LaidOutBox;
using platform::LaidOutColumn;
using platform::MessageBoxRequest;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::OsInfo;
using platform::RichEdit;
using platform::VerticalLayoutEngine;
namespace printing = platform::printing;
using core::JobMode;
using core::RegisteredSize;

using namespace mainwindow;
using testsupport::controlsOf;
using testsupport::inked;
using testsupport::MainWindowDriver;

namespace {

// Kind names as they are registered, each padded with full-width blanks to seven characters. The
// tests pass them to registerSize and compare them exactly against the page's kindName, so the
// padding is part of the value.
const QString Strip = QStringLiteral("短冊（大）　　");
const QString Special = QStringLiteral("短冊（特殊）　");
const QString Envelope = QStringLiteral("熨斗袋　　　　");
const QString FiveStrips = QStringLiteral("短冊Ｂ５／５Ｐ");
// The registered size's own name, which the tests type into the size box to choose it.
const QString SizeName = QStringLiteral("大判");

// Message texts compared exactly against what the message box stub recorded, so any change in
// wording or punctuation fails the comparison.
const QString NoSizeChosen = QStringLiteral("短冊サイズが選択されていません。");
const QString SizeNotFound = QStringLiteral("選択された短冊サイズが見つかりません。");
const QString CopiesRefused = QStringLiteral("印刷部数は１から１０００までの数で入力してください。");
const QString DiscardQuestion =
    QStringLiteral("編集画面の内容は保存されていません。編集した内容を破棄してもよろしいですか？");
// An edit job's caption is this prefix followed by the name exactly as typed.
const QString CaptionPrefix = QStringLiteral("編　集 - Hoshifude Brushworks /  ");
// Stored as the state's grey ink colour before each way out is run, with the grey ink box checked.
constexpr quint32 Grey = 0xC0C0C0;

// A rig with one registered strip size chosen and the one-line name entered.
struct StripJob
{
    // Owns the window and the recorded messages, pages and editor flags that the tests inspect.
    DispatchRig rig;
    // Set from the rig's load(), which must run before any size is registered or entered.
    MainWindow *w = nullptr;

    // The defaults give a 60 × 191 mm strip of the large kind. The order of the steps matters:
    // load the window, register the size, then enter its name, so the size box can find it.
    explicit StripJob(const QString &kind = Strip, int widthMm = 60, int heightMm = 191)
    {
        w = rig.load();
        rig.registerSize(kind, SizeName, widthMm, heightMm);
        rig.enter(SizeName);
    }
};

// How a job is set up to end.
enum class WayOut {
    // A direct print with valid entries; three copies are expected to be printed.
    DirectPrint,
    EditJob,
    // The size box is emptied before printing, so the job is refused.
    SizeBoxEmpty,
    SizeNotRegistered,
    // As SizeNotRegistered, but with no name style chosen as well, so a second handler also
    // reports the size.
    SizeNotRegisteredNoStyle,
    KindNotInCatalogue,
    // Asks for 101 copies and answers No to the confirmation.
    CopiesDeclined,
    // Enters a size of the five-strip kind, whose print goes through the strip sheet dialog.
    StripSheet,
    // A sideways shift large enough to make the layout fail partway through.
    FailingLayout,
    // Edits, changes the name half, then prints directly.
    EditorChangesKept,
    StripSheetOverEditorChanges,
    SecondEditKeepsChanges,
    SecondEditDiscardsChanges,
    // An inscription that needs a sample page which is never put in the program folder.
    SamplePageMissing,
};

} // namespace

// Lets WayOut serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(WayOut)

class JobDispatcherTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the copies text, the scripted answers, the one expected message (or none),
    // whether pages came out, and the copies box afterwards.
    void copiesAndTheirConfirmation_data()
    {
        QTest::addColumn<QString>("copies");
        QTest::addColumn<QList<MsgAnswer>>("answers");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("ran");
        QTest::addColumn<QString>("copiesAfter");
        // An empty message means that no message box is expected.
        const QString none;
        const QString confirm101 = QStringLiteral("印刷部数は、101枚です。印刷してもよろしいですか？");
        QTest::newRow("1") << "1" << QList<MsgAnswer>{} << none << true << "1";
        QTest::newRow("empty reads 1") << "" << QList<MsgAnswer>{} << none << true << "1";
        // Every job that runs leaves the box reading "1" afterwards, whatever it held before.
        QTest::newRow("2.5 rounds to 2") << "2.5" << QList<MsgAnswer>{} << none << true << "1";
        QTest::newRow("100 asks nothing") << "100" << QList<MsgAnswer>{} << none << true << "1";
        QTest::newRow("100.5 rounds to 100") << "100.5" << QList<MsgAnswer>{} << none << true << "1";
        // From 101 copies upwards the user is asked to confirm. A Yes runs the job; a No keeps the
        // typed count, as the next row shows.
        QTest::newRow("101 confirmed") << "101" << QList<MsgAnswer>{MsgAnswer::Yes} << confirm101 << true << "1";
        QTest::newRow("101 declined") << "101" << QList<MsgAnswer>{MsgAnswer::No} << confirm101 << false << "101";
        QTest::newRow("1000 confirmed") << "1000" << QList<MsgAnswer>{MsgAnswer::Yes}
                                        << QStringLiteral("印刷部数は、1000枚です。印刷してもよろしいですか？")
                                        << true << "1";
        // Outside 1 to 1000 the box keeps what was typed, to be corrected.
        for (const char *refused : {"1001", "0", "-2", "abc", "40000"})
            QTest::newRow(refused) << refused << QList<MsgAnswer>{} << CopiesRefused << false << refused;
    }

    void copiesAndTheirConfirmation()
    {
        QFETCH(QString, copies);
        QFETCH(QList<MsgAnswer>, answers);
        StripJob job;
        controlsOf(job.w).copiesBox().setText(copies);
        // The stub hands out the scripted answers in order, one to each question it is asked.
        job.rig.rig.messages.script(answers);
        job.rig.print();

        const QList<MessageBoxRequest> &asked = job.rig.rig.messages.asked();
        QFETCH(QString, message);
        // At most one message appears in every row. Whether the answers list is empty tells a
        // refusal (OK button) apart from a confirmation (Yes and No).
        QCOMPARE(asked.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(asked[0].text, message);
            QCOMPARE(asked[0].icon, MsgIcon::Exclamation);
            QCOMPARE(asked[0].buttons, answers.isEmpty() ? MsgButtons::Ok : MsgButtons::YesNo);
            QCOMPARE(asked[0].title, answers.isEmpty() ? QStringLiteral("入力事項の確認")
                                                       : QStringLiteral("印刷部数の確認"));
        }
        QFETCH(bool, ran);
        // Only a job that ran sends pages; a declined or refused one sends none.
        QCOMPARE(job.rig.pagesPrinted() > 0, ran);
        // A refused job has touched nothing; a print composes a page of its
        // own and makes no editor.
        QCOMPARE(job.rig.editorsMade, 0);
        QCOMPARE(job.rig.dispatcher->lastPrintedPage() != nullptr, ran);
        QTEST(controlsOf(job.w).copiesBox().text(), "copiesAfter");
        // The progress bar is hidden again on every ending, including refusals.
        QVERIFY(controlsOf(job.w).progressBar().isHidden());
    }

    // The copies box is the direct print's: an edit job opens the editor
    // whatever it holds, asks nothing, and leaves the box reading "1".
    void editJobIgnoresTheCopiesBox()
    {
        // A fresh job is made for each value, so no state from one run carries into the next.
        for (const char *copies : {"0", "abc", "1001", "101", ""}) {
            StripJob job;
            controlsOf(job.w).copiesBox().setText(QString::fromLatin1(copies));
            job.rig.edit();
            QVERIFY2(job.rig.rig.messages.asked().isEmpty(), copies);
            // Copies values that a print would refuse still open the editor here.
            QVERIFY2(job.rig.editorShown, copies);
            QCOMPARE(controlsOf(job.w).copiesBox().text(), QStringLiteral("1"));
            QVERIFY(controlsOf(job.w).progressBar().isHidden());
        }
    }

    // Each row gives the way out, the messages expected in order, the copies box afterwards and
    // the number of pages sent. The test body types 3 into the copies box before every job.
    void everyWayOutLeavesTheInkBlack_data()
    {
        QTest::addColumn<WayOut>("wayOut");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("copiesAfter");
        QTest::addColumn<int>("pages");
        QTest::newRow("direct print") << WayOut::DirectPrint << QStringList{} << "1" << 3;
        QTest::newRow("edit job") << WayOut::EditJob << QStringList{} << "1" << 0;
        // Refused jobs leave the copies box at the typed "3"; jobs that end in "1" are those that
        // ran to completion.
        QTest::newRow("size box empty") << WayOut::SizeBoxEmpty << QStringList{NoSizeChosen} << "3" << 0;
        QTest::newRow("size not registered") << WayOut::SizeNotRegistered << QStringList{SizeNotFound} << "3" << 0;
        // The style list's own handler finds no size first.
        QTest::newRow("no style either") << WayOut::SizeNotRegisteredNoStyle
                                         << QStringList{SizeNotFound, SizeNotFound} << "3" << 0;
        QTest::newRow("kind not in catalogue") << WayOut::KindNotInCatalogue << QStringList{SizeNotFound} << "3" << 0;
        QTest::newRow("copies declined") << WayOut::CopiesDeclined
                                         << QStringList{QStringLiteral("印刷部数は、101枚です。印刷してもよろしいですか？")}
                                         << "101" << 0;
        QTest::newRow("strip sheet") << WayOut::StripSheet << QStringList{} << "3" << 0;
        // "<failure>" is a marker, not a message text. The test checks the title, the text's
        // opening line and a reason that depends on the way out.
        QTest::newRow("failing layout") << WayOut::FailingLayout << QStringList{QStringLiteral("<failure>")} << "1" << 0;
        // A direct print leaves the editor alone and asks nothing; a sheet of
        // strips is composed in the editor and asks first.
        QTest::newRow("editor changes kept") << WayOut::EditorChangesKept << QStringList{} << "1" << 3;
        QTest::newRow("strip sheet over editor changes")
            << WayOut::StripSheetOverEditorChanges << QStringList{DiscardQuestion} << "3" << 0;
        // Answering No to the discard question keeps the editor's changes and leaves the copies
        // box at "3".
        QTest::newRow("second edit keeps changes")
            << WayOut::SecondEditKeepsChanges << QStringList{DiscardQuestion} << "3" << 0;
        QTest::newRow("second edit discards changes")
            << WayOut::SecondEditDiscardsChanges << QStringList{DiscardQuestion} << "1" << 0;
        QTest::newRow("sample page missing") << WayOut::SamplePageMissing << QStringList{QStringLiteral("<failure>")}
                                             << "1" << 0;
    }

    // The setup is shared by every way out; the switch below then alters only what its case needs
    // before a single job is run.
    void everyWayOutLeavesTheInkBlack()
    {
        QFETCH(WayOut, wayOut);
        DispatchRig rig;
        MainWindow *w = rig.load();
        rig.rig.state.grayInkColor = Grey;
        // The size's first style is built here so that FailingLayout can change its shift before
        // the size is registered.
        RegisteredSize size = RegisteredSize::make(Strip, SizeName, 60, 191);
        if (wayOut == WayOut::FailingLayout)
            size.style(0).sidewaysShift = 32767; // the spacer count overflows
        rig.registerSize(size);
        // Registered so that the StripSheet cases can enter it by name.
        rig.registerSize(FiveStrips, QStringLiteral("５枚"));
        // A kind missing from the catalogue, entered only in the KindNotInCatalogue case.
        rig.registerSize(QStringLiteral("封筒　　　　　"), QStringLiteral("封筒"));
        rig.enter(SizeName);
        // Grey ink and three copies are set before every case, so each way out starts from the
        // same entries.
        controlsOf(w).greyInkBox().setChecked(true);
        controlsOf(w).copiesBox().setText(QStringLiteral("3"));

        bool editJob = false;
        switch (wayOut) {
        case WayOut::DirectPrint:
        case WayOut::FailingLayout:
            break;
        case WayOut::EditJob:
            editJob = true;
            break;
        case WayOut::SizeBoxEmpty:
            controlsOf(w).sizeBox().setEditText(QString());
            break;
        case WayOut::SizeNotRegistered:
            controlsOf(w).sizeBox().setEditText(QStringLiteral("小判"));
            break;
        case WayOut::SizeNotRegisteredNoStyle:
            controlsOf(w).sizeBox().setEditText(QStringLiteral("小判"));
            // An index of -1 leaves the name style box with no selection.
            controlsOf(w).nameStyleBox().setCurrentIndex(-1);
            break;
        case WayOut::KindNotInCatalogue:
            rig.enter(QStringLiteral("封筒"));
            break;
        case WayOut::CopiesDeclined:
            controlsOf(w).copiesBox().setText(QStringLiteral("101"));
            rig.rig.messages.script({MsgAnswer::No});
            break;
        case WayOut::StripSheet:
            rig.enter(QStringLiteral("５枚"));
            break;
        // These cases run an edit job first, change its name half and mark it unsaved. That first
        // job resets the copies box to "1", so the copies and the grey ink are set again
        // afterwards.
        case WayOut::EditorChangesKept:
        case WayOut::StripSheetOverEditorChanges:
        case WayOut::SecondEditKeepsChanges:
        case WayOut::SecondEditDiscardsChanges:
            rig.edit();
            rig.page->nameHalf().edit().setText(QStringLiteral("手直し"));
            rig.unsavedChanges = true;
            controlsOf(w).copiesBox().setText(QStringLiteral("3"));
            controlsOf(w).greyInkBox().setChecked(true);
            if (wayOut == WayOut::StripSheetOverEditorChanges)
                rig.enter(QStringLiteral("５枚"));
            // The answer goes to the discard question: No only when the changes are to be kept.
            // EditorChangesKept is never asked, so its scripted answer is left unused.
            rig.rig.messages.script(
                {wayOut == WayOut::SecondEditKeepsChanges ? MsgAnswer::No : MsgAnswer::Yes});
            // Only the two second-edit cases run another edit job; every other case prints.
            editJob = wayOut == WayOut::SecondEditKeepsChanges || wayOut == WayOut::SecondEditDiscardsChanges;
            break;
        case WayOut::SamplePageMissing:
            // The expected failure reason names the sample file that this inscription asks for.
            controlsOf(w).inscriptionBox().setEditText(QStringLiteral("タオル"));
            break;
        }
        // Taken after the setup, so an editor made during the setup's own edit job is not counted
        // against the job under test.
        const int editorsBefore = rig.editorsMade;
        editJob ? rig.edit() : rig.print();

        QVERIFY(controlsOf(w).progressBar().isHidden());
        QTEST(controlsOf(w).copiesBox().text(), "copiesAfter");
        QTEST(rig.pagesPrinted(), "pages");
        QFETCH(QStringList, messages);
        const QStringList shown = rig.messageTexts();
        // Both failure cases end with exactly one box. Neither leaves any text in the composed
        // page's halves, and neither shows an editor.
        if (messages == QStringList{QStringLiteral("<failure>")}) {
            // Reported, and nothing half-composed stays in the page.
            QCOMPARE(shown.size(), 1);
            QCOMPARE(rig.rig.messages.asked().first().title, QStringLiteral("処理の中止"));
            QVERIFY(shown.first().startsWith(QStringLiteral("印刷できませんでした。\n")));
            const QString reason = wayOut == WayOut::FailingLayout ? QStringLiteral("文字の配置を計算できませんでした。")
                                                                   : QStringLiteral("見本ページ「Sample1xp.nd2」");
            QVERIFY2(shown.first().contains(reason), qPrintable(shown.first()));
            // The page exists but was cleared, so no half-composed text survives the failure.
            QCOMPARE(rig.composedPage().headingHalf().edit().text(), QString());
            QCOMPARE(rig.composedPage().nameHalf().edit().text(), QString());
            QVERIFY(!rig.editorShown);
        } else {
            QCOMPARE(shown, messages);
        }

        switch (wayOut) {
        case WayOut::DirectPrint:
            // The print composed a page of its own; no editor was made.
            QCOMPARE(rig.editorsMade, editorsBefore);
            QCOMPARE(inked(rig.composedPage().headingHalf().edit().text()), DispatchRig::Inscription);
            break;
        case WayOut::EditJob:
            QVERIFY(rig.editorShown);
            // An edit job marks its page "Load". A strip sheet leaves the marker empty, as checked
            // below.
            QCOMPARE(rig.page->editJobMarker(), QStringLiteral("Load"));
            break;
        case WayOut::StripSheet:
            // The dialog log records the kind name and the copies count, joined by a space.
            QCOMPARE(rig.stripDialogs, QStringList{FiveStrips + QStringLiteral(" 3")});
            // The strip stays composed in the loaded editor.
            QVERIFY(rig.editorLoaded);
            QCOMPARE(rig.page->editJobMarker(), QString());
            QCOMPARE(inked(rig.page->headingHalf().edit().text()), DispatchRig::Inscription);
            break;
        case WayOut::EditorChangesKept:
        case WayOut::SecondEditKeepsChanges:
            QVERIFY(rig.editorLoaded);
            QCOMPARE(rig.page->nameHalf().edit().text(), QStringLiteral("手直し"));
            break;
        case WayOut::StripSheetOverEditorChanges:
            // The title of the discard question that a strip sheet asks, which differs from the
            // one asked before a second edit.
            QCOMPARE(rig.rig.messages.asked().first().title, QStringLiteral("印刷の確認"));
            QCOMPARE(rig.stripDialogs, QStringList{FiveStrips + QStringLiteral(" 3")});
            QCOMPARE(inked(rig.page->headingHalf().edit().text()), DispatchRig::Inscription);
            break;
        case WayOut::SecondEditDiscardsChanges:
            QCOMPARE(rig.rig.messages.asked().first().title, QStringLiteral("編集の確認"));
            // After the user answers Yes, the new edit job replaces the changed name half.
            QVERIFY(rig.page->nameHalf().edit().text() != QStringLiteral("手直し"));
            QCOMPARE(rig.page->editJobMarker(), QStringLiteral("Load"));
            break;
        case WayOut::FailingLayout:
        case WayOut::SamplePageMissing:
            break; // the page was made, and cleared above
        // The refusals and the declined confirmation made no editor.
        default:
            QCOMPARE(rig.editorsMade, editorsBefore);
            break;
        }
    }

    // Each row gives the registered kind and size, then the expected paper, box width and half
    // lengths in millimetres.
    void theJobsPaper_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("paperWidth");
        QTest::addColumn<int>("paperHeight");
        QTest::addColumn<int>("boxWidth");
        QTest::addColumn<float>("headingLength");
        QTest::addColumn<float>("nameLength");
        // A width or height of 0 takes both of the kind's defaults.
        QTest::newRow("width 0") << Envelope << 0 << 150 << 106 << 190 << 105 << 95.f << 95.f;
        // Height 0 takes the strip's default of 265 mm; each half is 132 mm, because 265 / 2 =
        // 132.5 and the half length is truncated to a whole number.
        QTest::newRow("height 0") << Strip << 60 << 0 << 60 << 265 << 60 << 132.f << 132.f;
        // The paper keeps 106 mm while the box stops at 105 mm. The halves are 100 mm, half of
        // 200.
        QTest::newRow("106 wide") << Strip << 106 << 200 << 106 << 200 << 105 << 100.f << 100.f;
        QTest::newRow("105 wide") << Strip << 105 << 191 << 105 << 191 << 105 << 95.f << 95.f;
        // 297 / 2 = 148.5, which gives halves of 148 mm.
        QTest::newRow("297 high") << Strip << 60 << 297 << 60 << 297 << 60 << 148.f << 148.f;
        // The special kind splits its 300 mm as 120 + 180 rather than into equal halves.
        QTest::newRow("special 300") << Special << 60 << 300 << 60 << 300 << 60 << 120.f << 180.f;
        QTest::newRow("special defaults") << Special << 0 << 0 << 60 << 300 << 60 << 120.f << 180.f;
    }

    void theJobsPaper()
    {
        QFETCH(QString, kind);
        QFETCH(int, width);
        QFETCH(int, height);
        StripJob job(kind, width, height);
        // The paper is read from the editor's page, which an edit job builds.
        job.rig.edit();

        const page::PageModel &page = *job.rig.page;
        const page::PageSize &size = page.pageSize();
        QTEST(int(size.paperWidthMm), "paperWidth");
        QTEST(int(size.paperHeightMm), "paperHeight");
        QTEST(int(size.boxWidthMm), "boxWidth");
        QCOMPARE(size.kindName, kind);
        // Both halves are as wide as the box, not as the paper; in the 106 mm row that means 105
        // mm.
        QCOMPARE(page.headingHalf().width(), float(size.boxWidthMm));
        QCOMPARE(page.nameHalf().width(), float(size.boxWidthMm));
        QTEST(page.headingHalf().height(), "headingLength");
        QTEST(page.nameHalf().height(), "nameLength");
        // The name edit's right margin equals its half's height.
        QCOMPARE(page.nameHalf().edit().rightMargin(), double(page.nameHalf().height()));
    }

    // The filler lines that centre the heading and the name are counted at
    // the width of a full-width blank in the spacer font at 4 points
    // (across, or down on 98/Me: the same), except on version "5.0", which
    // counts them at its fixed width of 1.587502 mm: the same gap takes
    // fewer lines there.
    void fillerLinesAreCountedAtTheSpacerLineWidth()
    {
        // Runs a fresh edit job on the given OS and returns the number of leading filler lines in
        // the heading half and in the name half.
        const auto fillersOn = [](const OsInfo &os) {
            DispatchRig rig;
            rig.rig.os = os;
            rig.load();
            rig.registerSize(Strip, SizeName, 60, 191);
            rig.enter(SizeName);
            rig.edit();
            const auto leadingLines = [](const RichEdit &half) {
                const QString text = half.text();
                int lines = 0;
                // Each filler line is one "\r\n" pair at the start of the text, so the count
                // advances two characters at a time.
                while (text.mid(2 * lines, 2) == QLatin1String("\r\n"))
                    ++lines;
                return lines;
            };
            return std::pair(leadingLines(rig.page->headingHalf().edit()),
                             leadingLines(rig.page->nameHalf().edit()));
        };
        const auto measured = fillersOn(OsInfo::nt(QStringLiteral("5.1")));
        const auto fixed = fillersOn(OsInfo::nt(QStringLiteral("5.0")));
        // 98/Me counts the same lines as 5.1.
        QCOMPARE(fillersOn(OsInfo::win9x()), measured);

        // A 4-point blank in millimetres: 4 × 25.4 / 72 ≈ 1.411 mm. Version 5.0's fixed width of
        // 1.587502 mm is wider, so it needs fewer lines for the same gap.
        constexpr float BlankWidth = 4 * 25.4f / 72;
        constexpr float FixedWidth = 1.587502f;
        for (const auto &[measuredLines, fixedLines] :
             {std::pair(measured.first, fixed.first), std::pair(measured.second, fixed.second)}) {
            QVERIFY2(measuredLines > 0 && fixedLines < measuredLines,
                     qPrintable(QStringLiteral("%1 lines, %2 on 5.0").arg(measuredLines).arg(fixedLines)));
            // Each count is the nearest whole number of lines to one gap.
            QVERIFY(std::abs(fixedLines * FixedWidth - measuredLines * BlankWidth)
                    <= (FixedWidth + BlankWidth) / 2);
        }
    }

    // A size's shifts come from the data file as any whole number, and the
    // settings dialog takes any up to 32767. The editor's halves are held to
    // the file limits, yet an edit job or a sheet of strips writes into them
    // every spacer line and blank it composes, as a direct print writes them
    // into a page of its own (or into halves not held), and says nothing:
    // what a job writes is not the user's input.
    void extremeShiftsComposeEveryLine_data()
    {
        // Each row gives the kind, whether a file is embedded, and the three shifts of the size's
        // first style.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("embedsFile");
        QTest::addColumn<int>("sideways");
        QTest::addColumn<int>("headingDown");
        QTest::addColumn<int>("nameDown");
        for (const QString &kind : {Strip, FiveStrips}) {
            // A sheet of strips composes in the editor on print.
            const QString job
                = kind == Strip ? QStringLiteral("edit job, ") : QStringLiteral("strip sheet, ");
            // Only one shift is pushed to an extreme in each row; the others stay at 0.
            QTest::addRow("%ssideways 4100", qPrintable(job)) << kind << false << 4100 << 0 << 0;
            QTest::addRow("%sheading down 32700", qPrintable(job)) << kind << false << 0 << 32700 << 0;
            QTest::addRow("%sname down 32000", qPrintable(job)) << kind << false << 0 << 0 << 32000;
        }
        // The lines before an embedded file and the file itself go in too.
        QTest::newRow("edit job with a file, sideways 4100") << Strip << true << 4100 << 0 << 0;
    }

    void extremeShiftsComposeEveryLine()
    {
        QFETCH(QString, kind);
        QFETCH(bool, embedsFile);
        QFETCH(int, sideways);
        QFETCH(int, headingDown);
        QFETCH(int, nameDown);
        // The directory and the picture inside it are removed when the test returns.
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("mark.png"));
        QImage(8, 8, QImage::Format_RGB32).save(picture);

        struct Composed
        {
            QString heading;
            QString name;
            bool withinLimits = true;
            QStringList messages;
        };
        // Held: the job as the user runs it; else printed, its page not held.
        const auto compose = [&](bool held) {
            DispatchRig rig;
            rig.holdEditorHalves = held;
            rig.load();
            // A width and height of 0 take the kind's default paper, as theJobsPaper shows.
            RegisteredSize size = RegisteredSize::make(kind, SizeName, 0, 0);
            size.style(0).sidewaysShift = int16_t(sideways);
            size.style(0).headingDownShift = int16_t(headingDown);
            size.style(0).nameDownShift = int16_t(nameDown);
            rig.registerSize(size);
            rig.enter(SizeName);
            if (embedsFile)
                rig.nameOptions.embeddedFilePath = picture;
            // Only the strip kind needs an edit job here; the five-strip kind composes in the
            // editor when printed.
            if (held && kind == Strip)
                rig.edit();
            else
                rig.print();
            const RichEdit &heading = rig.composedPage().headingHalf().edit();
            const RichEdit &name = rig.composedPage().nameHalf().edit();
            return Composed{heading.text(), name.text(),
                            heading.withinFileLimits() && name.withinFileLimits(), rig.messageTexts()};
        };
        const Composed held = compose(true);
        const Composed printed = compose(false);
        QCOMPARE(held.messages, QStringList{});
        // The shift takes a half past a limit of its file.
        QVERIFY(!printed.withinLimits);
        // The lengths are compared first so that a failure reports them; the equality itself is
        // checked with QVERIFY, which prints neither of the long texts.
        QCOMPARE(held.heading.size(), printed.heading.size());
        QCOMPARE(held.name.size(), printed.name.size());
        QVERIFY(held.heading == printed.heading);
        QVERIFY(held.name == printed.name);
    }

    // Each row gives the name style, the name typed, and the file name the save dialog should
    // propose.
    void anEditJobDescribesItsPage_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("one-line") << "１行印刷" << "山田太郎" << "山田太郎";
        // Slash and backslash each become "_" in the proposed file name.
        QTest::newRow("separators") << "１行印刷" << "山田/太郎\\様" << "山田_太郎_様";
        // A name made only of dots proposes an empty file name.
        QTest::newRow("dots") << "１行印刷" << ".." << "";
        QTest::newRow("two-line: the company") << "２行印刷" << "株式会社星筆" << "株式会社星筆";
        QTest::newRow("joint: the first name") << "連名印刷" << "山田太郎" << "山田太郎";
    }

    void anEditJobDescribesItsPage()
    {
        QFETCH(QString, style);
        QFETCH(QString, name);
        StripJob job;
        // fillNames is given the style before the entries are set.
        fillNames(job.rig, style);
        job.rig.enter(SizeName, style, DispatchRig::Inscription, name);
        job.rig.edit();

        const page::PageModel &page = *job.rig.page;
        QVERIFY(job.rig.editorShown);
        // The caption keeps the name as typed; only the dialog's file name is altered.
        QCOMPARE(page.caption(), CaptionPrefix + name);
        QTEST(page.dialogFileName(), "fileName");
        QCOMPARE(page.editJobMarker(), QStringLiteral("Load"));
        QCOMPARE(page.sizeName(), SizeName);
        // The status line shows a fixed label and a full-width blank before the size name.
        QCOMPARE(page.statusText(), QStringLiteral("短冊サイズ　") + SizeName);
        QVERIFY(job.rig.rig.messages.asked().isEmpty());
    }

    void samplePagesReplaceTheHeading_data()
    {
        QTest::addColumn<QString>("inscription");
        QTest::addColumn<OsInfo>("os");
        QTest::addColumn<QString>("file");
        // Each row gives an inscription that has a sample page, the OS, and the file it loads: NT
        // reads the "xp" file, 98/Me the plain one.
        QTest::newRow("タオル") << "タオル" << OsInfo::nt() << "Sample1xp.nd2";
        QTest::newRow("お手拭") << "お手拭" << OsInfo::nt() << "Sample2xp.nd2";
        QTest::newRow("タオル 98/Me") << "タオル" << OsInfo::win9x() << "Sample1.nd2";
        QTest::newRow("お手拭 98/Me") << "お手拭" << OsInfo::win9x() << "Sample2.nd2";
    }

    void samplePagesReplaceTheHeading()
    {
        QFETCH(QString, inscription);
        QFETCH(OsInfo, os);
        QFETCH(QString, file);
        DispatchRig rig;
        rig.rig.os = os;
        rig.load();
        // The same fixture is copied under whichever name the row expects. A job that looked for
        // any other name would find no file and fail with a message.
        const QString sample = QStringLiteral(HF_FIXTURES_DIR "/heading-richedit.nd2");
        // The program folder is created first, because the copy fails if the folder does not
        // exist.
        QDir().mkpath(rig.rig.folders->programFolder());
        QVERIFY(QFile::copy(sample, rig.rig.folders->programFolderFile(file)));
        rig.registerSize(Strip, SizeName, 60, 191);
        rig.enter(SizeName, QStringLiteral("１行印刷"), inscription);
        rig.edit();

        RichEdit expected;
        QVERIFY(expected.loadFile(sample));
        QVERIFY(rig.rig.messages.asked().isEmpty());
        // The page's text, moved across to the middle of the strip.
        QCOMPARE(inked(rig.page->headingHalf().edit().text()), inked(expected.text()));
        // The loaded heading is laid out vertically, and the name half is still composed from the
        // name entry.
        QVERIFY(rig.page->headingHalf().edit().isVertical());
        QCOMPARE(inked(rig.page->nameHalf().edit().text()), DispatchRig::Name);
    }

    // Each sample page was written for a box of its own: on every strip the
    // heading stands in the middle, as a composed one would.
    void samplePagesStandCentredOnEverySize()
    {
        // Uses the shipped sample pages, across widths from 46 mm to past the 105 mm box cap.
        for (const QString &file : {QStringLiteral("Sample1xp.nd2"), QStringLiteral("Sample2xp.nd2")}) {
            for (const int widthMm : {46, 60, 80, 105, 106}) {
                DispatchRig rig;
                rig.load();
                QDir().mkpath(rig.rig.folders->programFolder());
                QVERIFY(QFile::copy(QStringLiteral(HF_RESOURCE_DIR "/") + file,
                                    rig.rig.folders->programFolderFile(file)));
                rig.registerSize(Strip, SizeName, widthMm, 191);
                const QString inscription = file.startsWith(QStringLiteral("Sample1")) ? QStringLiteral("タオル")
                                                                                       : QStringLiteral("お手拭");
                rig.enter(SizeName, QStringLiteral("１行印刷"), inscription);
                rig.edit();
                QVERIFY(rig.rig.messages.asked().isEmpty());

                // The box width is capped at 105 mm, as theJobsPaper shows; 95 mm is the heading
                // half's length on a 191 mm strip.
                const int boxMm = std::min(widthMm, 105);
                const RichEdit &heading = rig.page->headingHalf().edit();
                const LaidOutBox box = VerticalLayoutEngine(rig.fonts).layout(heading.formattedText(), boxMm, 95);
                // The one column that leaves ink.
                const auto inked = std::find_if(box.columns.begin(), box.columns.end(), [&](const LaidOutColumn &c) {
                    return !testsupport::inked(box.text.mid(c.textStart, c.textEnd - c.textStart)).isEmpty();
                });
                QVERIFY(inked != box.columns.end());
                QVERIFY2(std::abs(inked->centerMm() - boxMm / 2.0) < 1.5,
                         qPrintable(QStringLiteral("%1 on %2 mm: centre %3").arg(file).arg(widthMm).arg(inked->centerMm())));
            }
        }
    }

    void anObjectFileTurnsAPrintIntoAnEditJob()
    {
        StripJob job;
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QString path = job.rig.rig.dir.filePath(QStringLiteral("mark.png"));
        QVERIFY(picture.save(path));
        job.rig.nameOptions.embeddedFilePath = path;
        // With a file to embed, a print opens the editor instead: no pages are sent, and the
        // page's mode is OpenEditor.
        job.rig.print();

        QCOMPARE(job.rig.pagesPrinted(), 0);
        QVERIFY(job.rig.editorShown);
        QCOMPARE(job.rig.page->composition().mode, JobMode::OpenEditor);
        QCOMPARE(inked(job.rig.page->headingHalf().edit().text()), DispatchRig::Inscription);
        // The name half holds only the object, below ten empty lines.
        const RichEdit &name = job.rig.page->nameHalf().edit();
        // Ten empty lines, then three blanks and U+FFFC, the object replacement character, which
        // stands for the embedded object.
        QCOMPARE(name.text(), QStringLiteral("\r\n").repeated(10) + QStringLiteral("   \uFFFC"));
        QCOMPARE(name.formattedText().runs.first().format.sizePt, 12.0);

        // A file that cannot be read stops the job with a message naming the
        // file and the cause. A FIFO is never opened (it would block), a file
        // over the limit never read.
        const QString fifo = job.rig.rig.dir.filePath(QStringLiteral("mark.fifo"));
        // mkfifo returns 0 on success.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString large = job.rig.rig.dir.filePath(QStringLiteral("large.png"));
        QFile largeFile(large);
        // One byte past the limit is enough to be refused; the file's contents do not matter.
        QVERIFY(largeFile.open(QIODevice::WriteOnly) && largeFile.resize(EmbeddedFileLimitBytes + 1));
        largeFile.close();
        const struct
        {
            QString path;
            QString cause;
        } unreadable[] = {
            {job.rig.rig.dir.filePath(QStringLiteral("gone.png")), QStringLiteral("ファイルがありません。")},
            {fifo, QStringLiteral("通常のファイルではありません。")},
            {large, QStringLiteral("ファイルが大きすぎます（2 MB まで）。")},
        };
        // Each row runs as an edit job. The flag and the messages are reset first, so every row is
        // judged only by its own run.
        for (const auto &row : unreadable) {
            job.rig.nameOptions.embeddedFilePath = row.path;
            job.rig.editorShown = false;
            job.rig.rig.messages.clear();
            job.rig.edit();
            QVERIFY(!job.rig.editorShown);
            QCOMPARE(job.rig.rig.messages.asked().size(), 1);
            const QString text = job.rig.messageTexts().first();
            QVERIFY2(text.contains(QFileInfo(row.path).fileName()) && text.contains(row.cause), qPrintable(text));
            // The refused file leaves the name half empty instead of half composed.
            QCOMPARE(job.rig.page->nameHalf().edit().text(), QString());
        }
    }

    void thePreviewsRunOnceWhenTheJobIsDone()
    {
        DispatchRig rig;
        QStringList previews;
        // Each preview hook records its name and the pages printed at the moment it runs. It
        // captures which by value and rig and previews by reference.
        const auto preview = [&](const char *which) {
            return [&, which](MainWindow &) {
                previews << QString::fromLatin1(which) + QStringLiteral(" after ")
                                + QString::number(rig.pagesPrinted()) + QStringLiteral(" page(s)");
            };
        };
        rig.rig.hooks.headingPreview = preview("heading");
        rig.rig.hooks.namePreview = preview("name");
        MainWindow *w = rig.load();
        rig.registerSize(Strip, SizeName, 60, 191);
        rig.enter(SizeName, QStringLiteral("１行印刷"), QString(), QStringLiteral("山田太郎　 "));
        // Previews raised while loading and entering are discarded, so only those of the job
        // itself are counted.
        previews.clear();
        rig.print();

        // The empty inscription box, the name box given its text again and
        // the trimmed name each asked for a preview during the job.
        QCOMPARE(previews, QStringList({"heading after 1 page(s)", "name after 1 page(s)"}));
        // The empty inscription box now holds three full-width blanks. The name loses its trailing
        // half-width blank but keeps the full-width one.
        QCOMPARE(controlsOf(w).inscriptionBox().currentText(), QStringLiteral("　　　"));
        QCOMPARE(controlsOf(w).nameBox().text(), QStringLiteral("山田太郎　"));
        QVERIFY(!w->previewsHeld());
    }

    void theMenuCommandsStartJobs()
    {
        StripJob job;
        // The menu items start the same jobs as the buttons: edit print opens the editor, and
        // print sends a page of its own.
        controlsOf(job.w).editPrintItem().trigger();
        QVERIFY(job.rig.editorShown);
        QCOMPARE(job.rig.page->composition().mode, JobMode::OpenEditor);
        controlsOf(job.w).printItem().trigger();
        QCOMPARE(job.rig.pagesPrinted(), 1);
        QVERIFY(job.rig.dispatcher->lastPrintedPage());
        QCOMPARE(job.rig.dispatcher->lastPrintedPage()->composition().mode, JobMode::PrintDirect);
    }
    // A print whose save dialog is cancelled printed nothing: the editor
    // keeps the changes the user made there, the copies box its number, the
    // entries what was typed, and nothing counts as printed.
    void aCancelledPrintLeavesEverythingAsItWas()
    {
        StripJob job;
        // A driver over the window, used for the controls instead of controlsOf.
        const MainWindowDriver window(*job.w);
        job.rig.edit();
        job.rig.page->nameHalf().edit().setText(QStringLiteral("手直し"));
        job.rig.unsavedChanges = true;
        window.nameBox().setText(QStringLiteral("山田太郎 "));
        window.copiesBox().setText(QStringLiteral("3"));
        // The printer fails to open as if its dialog had been cancelled, with no message text.
        job.rig.recorder().config().openFailure = {printing::PrintFailure::Kind::Cancelled, QString()};
        job.rig.rig.messages.script({MsgAnswer::Yes});
        job.rig.print();

        QCOMPARE(job.rig.pagesPrinted(), 0);
        QVERIFY(job.rig.editorLoaded);
        QCOMPARE(job.rig.page->nameHalf().edit().text(), QStringLiteral("手直し"));
        QCOMPARE(window.copiesBox().text(), QStringLiteral("3"));
        // The trailing blank survives, unlike the trimming a completed job does in
        // thePreviewsRunOnceWhenTheJobIsDone.
        QCOMPARE(window.nameBox().text(), QStringLiteral("山田太郎 "));
        QVERIFY(window.progressBar().isHidden());
    }

    // A cancelled print completes no entry either: an empty inscription box
    // stays empty and no name style is chosen for the user.
    void aCancelledPrintCompletesNoEntry()
    {
        DispatchRig rig;
        rig.load();
        rig.registerSize(Strip, SizeName, 60, 191);
        rig.enter(SizeName, QStringLiteral("１行印刷"), QString());
        const MainWindowDriver window(*rig.main());
        // The name style is cleared before the print, so the test can see that it stays cleared.
        window.nameStyleBox().setCurrentIndex(-1);
        rig.recorder().config().openFailure = {printing::PrintFailure::Kind::Cancelled, QString()};
        rig.print();

        QCOMPARE(rig.pagesPrinted(), 0);
        // A cancellation shows no message box.
        QVERIFY(rig.rig.messages.asked().isEmpty());
        QCOMPARE(window.inscriptionBox().currentText(), QString());
        QCOMPARE(window.nameStyleBox().currentIndex(), -1);
        QCOMPARE(window.nameBox().text(), DispatchRig::Name);
    }

    // A print that drew its copies and could not hand them over (the
    // printing module missing) printed nothing: the bar behind its message
    // shows no completion.
    void aFailedPrintShowsNoCompletion()
    {
        DispatchRig rig;
        rig.load();
        rig.registerSize(Strip, SizeName, 60, 191);
        rig.enter(SizeName, QStringLiteral("１行印刷"), DispatchRig::Inscription);
        const MainWindowDriver window(*rig.main());
        window.copiesBox().setText(QStringLiteral("2"));
        // The copies are drawn, and the failure comes only when they are sent.
        rig.recorder().config().sendFailure
            = {printing::PrintFailure::Kind::RenderFailed,
               QStringLiteral("印刷機能のモジュール（libhoshifudekan-printing.so）を読み込めません。")};
        QList<int> shown;
        // Records every value the bar takes, so the last one can be checked after it is hidden.
        connect(&window.progressBar(), &QProgressBar::valueChanged, this, [&shown](int value) { shown << value; });
        rig.print();

        QCOMPARE(rig.pagesPrinted(), 0);
        QCOMPARE(rig.rig.messages.asked().size(), 1);
        QVERIFY(!shown.isEmpty());
        // The bar ends at its minimum rather than showing completion.
        QCOMPARE(shown.last(), window.progressBar().minimum());
        QVERIFY(window.progressBar().isHidden());
    }

    // Each row gives the style, the entries, and the name the printed document should carry.
    void theDocumentIsNamedByTheEntries_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("inscription");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("documentName");
        const QString oneLine = QStringLiteral("１行印刷");
        QTest::newRow("one line") << oneLine << DispatchRig::Inscription << DispatchRig::Name
                                  << QStringLiteral("御祝 山田太郎");
        // Blanks around each entry, whether full or half width, are trimmed, while a blank inside
        // the name stays.
        QTest::newRow("name with blanks around")
            << oneLine << QStringLiteral("　御霊前 ") << QStringLiteral(" 山田 太郎　")
            << QStringLiteral("御霊前 山田 太郎");
        // With no inscription the document takes the name alone, with no leading blank.
        QTest::newRow("no inscription") << oneLine << QString() << DispatchRig::Name << DispatchRig::Name;
        // Two-line and joint styles take their lines from what fillNames sets, joined by single
        // blanks after the inscription.
        QTest::newRow("two lines") << QStringLiteral("２行印刷") << DispatchRig::Inscription << QString()
                                   << QStringLiteral("御祝 株式会社星筆 代表取締役 山田太郎");
        QTest::newRow("joint names") << QStringLiteral("連名印刷") << DispatchRig::Inscription << QString()
                                     << QStringLiteral("御祝 山田太郎 佐藤花子 鈴木一郎");
    }

    // The print queue and the PDF printer's proposed file name and title
    // show the inscription and the name as they were typed, not as the
    // halves space them out.
    void theDocumentIsNamedByTheEntries()
    {
        QFETCH(QString, style);
        QFETCH(QString, inscription);
        QFETCH(QString, name);
        DispatchRig rig;
        rig.load();
        rig.registerSize(Strip, SizeName, 60, 191);
        fillNames(rig, style);
        rig.enter(SizeName, style, inscription, name);
        rig.print();

        const auto &documents = rig.recorder().documents();
        // Exactly one document is sent for one print.
        QCOMPARE(documents.size(), size_t(1));
        QTEST(documents[0].name, "documentName");
    }

    void aStripLargerThanTheLargestPaperIsNotPrinted_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("printed");
        // A3 itself, 297 × 420 mm, still prints. One millimetre more in either direction is
        // refused.
        QTest::newRow("A3 itself") << 297 << 420 << true;
        QTest::newRow("wider than A3") << 298 << 191 << false;
        QTest::newRow("taller than A3") << 60 << 421 << false;
        QTest::newRow("both") << 400 << 600 << false;
    }

    // A data file may hold a size from before sizes were limited: printing
    // it tells the user, sends nothing and counts nothing as printed.
    void aStripLargerThanTheLargestPaperIsNotPrinted()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, printed);
        StripJob job(Strip, width, height);
        const MainWindowDriver window(*job.w);
        window.copiesBox().setText(QStringLiteral("2"));
        job.rig.print();

        // Two copies are printed when the size fits; otherwise none are sent.
        QCOMPARE(job.rig.pagesPrinted(), printed ? 2 : 0);
        QCOMPARE(job.rig.recorder().documents().size(), size_t(printed ? 1 : 0));
        QVERIFY(window.progressBar().isHidden());
        if (printed) {
            QVERIFY(job.rig.rig.messages.asked().isEmpty());
            return;
        }
        const QList<MessageBoxRequest> &asked = job.rig.rig.messages.asked();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].icon, MsgIcon::Critical);
        QCOMPARE(asked[0].title, QStringLiteral("入力事項の確認"));
        // The message names the size as width×height followed by the ㎜ sign.
        QVERIFY2(asked[0].text.contains(QStringLiteral("%1×%2㎜").arg(width).arg(height)),
                 qPrintable(asked[0].text));
        // The refused print keeps the typed copies count.
        QCOMPARE(window.copiesBox().text(), QStringLiteral("2"));
    }
};

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(JobDispatcherTest)
#include "JobDispatcherTest.moc"
