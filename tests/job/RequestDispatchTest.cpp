// The job dispatcher driven by a request value, with no main window: the
// plan it resolves, the pages the recording printer receives, the editor's
// page of an edit job, and what the outcome hands back for the window to
// write into its controls.

#include "core/MainWindowSettings.h"
#include "core/PaperKindCatalogue.h"
#include "core/ProgramState.h"
#include "job/JobDispatcher.h"
#include "page/model/PageModel.h"
#include "platform/base/ProgramFolders.h"
#include "platform/printing/CurrentPrinter.h"
#include "platform/printing/PrinterCatalogue.h"
#include "platform/printing/RecordingPrinter.h"
#include "platform/richtext/RichEdit.h"
#include "platform/ui/ScriptedMessageBoxes.h"
#include "platform/vertical/FontLibrary.h"
#include "tests/support/InkedText.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using platform::FontLibrary;
using platform::MessageBoxRequest;
using platform::OsInfo;
using platform::ProgramFolders;
using platform::ScriptedMessageBoxes;
namespace printing = platform::printing;

using namespace job;
using testsupport::inked;

namespace {

const QString Strip = QStringLiteral("短冊（大）　　");
const QString FiveStrips = QStringLiteral("短冊Ｂ５／５Ｐ");
const QString SizeName = QStringLiteral("大判");
const QString Inscription = QStringLiteral("御祝");

const QString NoSizeChosen = QStringLiteral("短冊サイズが選択されていません。");
const QString SizeNotFound = QStringLiteral("選択された短冊サイズが見つかりません。");
const QString CopiesRefused = QStringLiteral("印刷部数は１から１０００までの数で入力してください。");

FontLibrary &sharedFonts()
{
    static FontLibrary fonts;
    return fonts;
}

class OneRecorder : public printing::PrinterCatalogue
{
public:
    QStringList printerNames() const override { return {QStringLiteral("Recorder")}; }
    QString defaultPrinterName() const override { return QStringLiteral("Recorder"); }
    std::unique_ptr<printing::PrinterDevice> open(const QString &) override
    {
        return std::make_unique<printing::RecordingPrinter>();
    }
};

// The progress a job shows, in order: "show N", "set N", "hide".
class RecordingWindow : public JobWindow
{
public:
    void showProgress(int maximum) override { steps << QStringLiteral("show %1").arg(maximum); }
    void setProgress(int value) override { steps << QStringLiteral("set %1").arg(value); }
    void hideProgress() override { steps << QStringLiteral("hide"); }

    QStringList steps;
};

// A dispatcher with its own state, recording printer, messages and editor
// page; nothing of a main window.
struct RequestRig
{
    RequestRig()
    {
        core::buildPaperKindCatalogue(state.catalogue);
        state.os = OsInfo::nt(QStringLiteral("6.1"));
        printer.select(QStringLiteral("Recorder"));
        JobDispatcherHooks hooks;
        hooks.touchPage = [this]() -> page::PageModel & {
            if (!editorPage)
                editorPage = std::make_unique<page::PageModel>(state);
            return *editorPage;
        };
        hooks.showEditor = [this] { editorShown = true; };
        hooks.showStripSheetDialog
            = [this](const QString &kind, const QString &copies) { stripDialogs << kind + u' ' + copies; };
        dispatcher = std::make_unique<JobDispatcher>(JobDispatcherServices{
            .state = state,
            .printer = printer,
            .messages = messages,
            .folders = folders,
            .fonts = sharedFonts(),
            .hooks = hooks,
        });
    }

    void registerSize(const QString &kind, int widthMm, int heightMm)
    {
        state.sizes.append(core::RegisteredSize::make(kind, SizeName, int16_t(widthMm), int16_t(heightMm)));
    }

    // A one-line job of the registered size.
    static JobRequest request(core::JobMode mode = core::JobMode::PrintDirect)
    {
        JobRequest request;
        request.mode = mode;
        request.sizeName = SizeName;
        request.nameStyleRow = 0;
        request.copiesText = QStringLiteral("1");
        request.entries.nameStyle = core::nameStyleText(0);
        request.entries.inscription = Inscription;
        request.entries.fontName = core::MainWindowSettings().fontName;
        request.entries.name = QStringLiteral("山田太郎");
        request.entries.nameSizeClass = layout::SizeClass::Standard;
        return request;
    }

    JobOutcome run(const JobRequest &request) { return dispatcher->run(request, window); }

    const std::vector<printing::RecordingPrinter::Document> &documents() const
    {
        return dynamic_cast<printing::RecordingPrinter &>(*printer.device()).documents();
    }

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const MessageBoxRequest &box : messages.asked())
            texts << box.text;
        return texts;
    }

    QTemporaryDir dir;
    core::ProgramState state;
    OneRecorder printers;
    printing::CurrentPrinter printer{printers};
    ScriptedMessageBoxes messages;
    ProgramFolders folders{dir.filePath(QStringLiteral("program")), dir.filePath(QStringLiteral("data"))};
    RecordingWindow window;
    std::unique_ptr<JobDispatcher> dispatcher;
    std::unique_ptr<page::PageModel> editorPage;
    bool editorShown = false;
    QStringList stripDialogs;
};

} // namespace

class RequestDispatchTest : public QObject
{
    Q_OBJECT

private slots:
    // The request alone decides the job: its page is composed from the
    // request's entries on the plan's paper and printed as often as asked;
    // the trimmed name comes back as a write-back for the name box.
    void aPrintRequestPrintsItsOwnPage()
    {
        RequestRig rig;
        rig.registerSize(Strip, 60, 191);
        JobRequest request = RequestRig::request();
        request.entries.name = QStringLiteral("山田太郎　 ");
        request.copiesText = QStringLiteral("2");

        const JobOutcome outcome = rig.run(request);

        QVERIFY2(rig.messages.asked().isEmpty(), qPrintable(rig.messageTexts().join(u'\n')));
        QVERIFY(outcome.plan && outcome.plan->resolved());
        QCOMPARE(outcome.plan->paper.paperWidthMm, int16_t(60));
        QCOMPARE(outcome.plan->paper.paperHeightMm, int16_t(191));
        QCOMPARE(outcome.plan->copies, 2);
        QCOMPARE(rig.documents().size(), size_t(1));
        const auto &document = rig.documents().front();
        QCOMPARE(document.state, printing::RecordingPrinter::Document::State::Sent);
        QCOMPARE(document.name, QStringLiteral("御祝 山田太郎"));
        QCOMPARE(int(document.pages.size()), 2);

        const page::PageModel *printed = rig.dispatcher->lastPrintedPage();
        QVERIFY(printed);
        QCOMPARE(inked(printed->headingHalf().edit().text()), Inscription);
        QCOMPARE(inked(printed->nameHalf().edit().text()), QStringLiteral("山田太郎"));
        QVERIFY(!rig.editorPage);

        const std::vector<std::pair<layout::LayoutControl, QString>> expected{
            {layout::LayoutControl::NameBox, QStringLiteral("山田太郎　")}};
        QCOMPARE(outcome.writeBacks, expected);
        QVERIFY(outcome.entriesCompleted);
        QCOMPARE(outcome.copiesText, std::optional<QString>(QStringLiteral("1")));
        QCOMPARE(outcome.plan->inkColor, 0u);
        QCOMPARE(rig.window.steps.first(), QStringLiteral("show 12"));
        QCOMPARE(rig.window.steps.last(), QStringLiteral("hide"));
    }

    // An edit request composes into the editor's page in grey ink and
    // prints nothing; an empty inscription is completed as the window
    // completes its box.
    void anEditRequestComposesInTheEditorsPage()
    {
        RequestRig rig;
        rig.registerSize(Strip, 0, 0);
        JobRequest request = RequestRig::request(core::JobMode::OpenEditor);
        request.greyInk = true;
        request.nameStyleRow = -1;
        request.entries.nameStyle.clear();
        request.entries.inscription.clear();
        request.copiesText.clear();

        const JobOutcome outcome = rig.run(request);

        QVERIFY2(rig.messages.asked().isEmpty(), qPrintable(rig.messageTexts().join(u'\n')));
        QVERIFY(rig.editorShown);
        QVERIFY(rig.editorPage);
        QVERIFY(rig.documents().empty());
        QVERIFY(!rig.dispatcher->lastPrintedPage());
        QCOMPARE(outcome.plan->mode, core::JobMode::OpenEditor);
        QCOMPARE(outcome.plan->paper.paperHeightMm, int16_t(265));
        QCOMPARE(rig.editorPage->composition().mode, core::JobMode::OpenEditor);
        QCOMPARE(rig.editorPage->headingHalf().edit().text().trimmed(), QString());
        QCOMPARE(inked(rig.editorPage->nameHalf().edit().text()), QStringLiteral("山田太郎"));
        QVERIFY(rig.editorPage->nameHalf().edit().textRtf().contains("\\red192\\green192\\blue192"));
        QVERIFY(outcome.entriesCompleted);
        QCOMPARE(outcome.plan->inkColor, rig.state.grayInkColor);
    }

    // A sheet of strips goes to its dialog with the kind and the copies the
    // request had, an empty box counting as one.
    void aStripSheetRequestOpensItsDialog()
    {
        RequestRig rig;
        rig.registerSize(FiveStrips, 0, 0);
        JobRequest request = RequestRig::request();
        request.copiesText.clear();

        const JobOutcome outcome = rig.run(request);

        QCOMPARE(rig.stripDialogs, QStringList{FiveStrips + QStringLiteral(" 1")});
        QVERIFY(rig.documents().empty());
        QCOMPARE(outcome.plan->route, core::PrintRoute::StripSheet);
        QCOMPARE(outcome.copiesText, std::optional<QString>(QStringLiteral("1")));
    }

    // A refused request prints nothing, writes nothing back and leaves the
    // ink black; the window's progress, once shown, is hidden again.
    void aRefusedRequestPrintsNothing_data()
    {
        QTest::addColumn<QString>("sizeName");
        QTest::addColumn<QString>("copies");
        QTest::addColumn<int>("widthMm");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("planned");

        QTest::newRow("no size") << QString() << "1" << 60 << NoSizeChosen << false;
        QTest::newRow("unknown size") << "小判"
                                      << "1" << 60 << SizeNotFound << false;
        QTest::newRow("copies 0") << SizeName << "0" << 60 << CopiesRefused << false;
        QTest::newRow("copies not a number") << SizeName << "二" << 60 << CopiesRefused << false;
        QTest::newRow("larger than A3")
            << SizeName << "1" << 300 << QStringLiteral("短冊サイズ（300×450㎜）が印刷できる最大の用紙")
            << true;
    }

    void aRefusedRequestPrintsNothing()
    {
        QFETCH(QString, sizeName);
        QFETCH(QString, copies);
        QFETCH(int, widthMm);
        QFETCH(QString, message);
        QFETCH(bool, planned);
        RequestRig rig;
        rig.registerSize(Strip, widthMm, 450);
        JobRequest request = RequestRig::request();
        request.sizeName = sizeName;
        request.copiesText = copies;
        request.greyInk = true;
        request.entries.name = QStringLiteral("山田太郎 ");

        const JobOutcome outcome = rig.run(request);

        QCOMPARE(rig.messageTexts().size(), 1);
        QVERIFY2(rig.messageTexts().first().startsWith(message), qPrintable(rig.messageTexts().first()));
        QCOMPARE(outcome.plan.has_value() && outcome.plan->resolved(), planned);
        QVERIFY(rig.documents().empty());
        QVERIFY(!rig.dispatcher->lastPrintedPage());
        QVERIFY(outcome.writeBacks.empty());
        if (!rig.window.steps.isEmpty())
            QCOMPARE(rig.window.steps.last(), QStringLiteral("hide"));
    }

    void aSizeNoPageCanTakeIsNotPrinted_data()
    {
        QTest::addColumn<int>("widthMm");
        QTest::addColumn<int>("heightMm");
        QTest::addColumn<QString>("message");
        const QString tooSmall = QStringLiteral("短冊サイズ（%1×%2㎜）が小さすぎるため、印刷できません。"
                                                "短冊サイズの設定を見直してください。");
        QTest::newRow("negative width") << -50 << 250 << tooSmall.arg(-50).arg(250);
        QTest::newRow("negative height") << 60 << -1 << tooSmall.arg(60).arg(-1);
        QTest::newRow("narrower than the smallest") << 9 << 191 << tooSmall.arg(9).arg(191);
        QTest::newRow("larger than A3") << 298 << 191
                                        << QStringLiteral("短冊サイズ（298×191㎜）が印刷できる最大の用紙"
                                                          "（Ａ３判　297×420㎜）より大きいため、印刷できません。"
                                                          "短冊サイズの設定を見直してください。");
    }

    // A size in the data file that no page can take, a negative one among
    // them, is refused with a message before anything is sent, and nothing
    // counts as printed.
    void aSizeNoPageCanTakeIsNotPrinted()
    {
        QFETCH(int, widthMm);
        QFETCH(int, heightMm);
        QFETCH(QString, message);
        RequestRig rig;
        rig.registerSize(Strip, widthMm, heightMm);

        const JobOutcome outcome = rig.run(RequestRig::request());

        QCOMPARE(rig.messageTexts(), QStringList{message});
        QVERIFY(rig.documents().empty());
        QVERIFY(!rig.dispatcher->lastPrintedPage());
        QVERIFY(outcome.writeBacks.empty());
    }

    // A sheet of strips composes into the editor's page while the editor
    // may be open: what the job wrote there is no change of the user's.
    void aStripSheetJobLeavesTheEditorWithNothingUnsaved()
    {
        RequestRig rig;
        rig.registerSize(FiveStrips, 0, 0);
        rig.editorPage = std::make_unique<page::PageModel>(rig.state);

        rig.run(RequestRig::request());

        QCOMPARE(rig.stripDialogs.size(), 1);
        QCOMPARE(inked(rig.editorPage->nameHalf().edit().text()), QStringLiteral("山田太郎"));
        QVERIFY(!rig.editorPage->headingChanged());
        QVERIFY(!rig.editorPage->nameChanged());
    }

    // The print queue and the PDF file name show the heading as printed:
    // a two-line heading's two lines take the inscription's place.
    void aTwoLineHeadingNamesTheDocument()
    {
        RequestRig rig;
        rig.registerSize(Strip, 60, 191);
        JobRequest request = RequestRig::request();
        request.entries.inscription.clear();
        request.entries.headingOptions.headingRight = QStringLiteral("内祝");
        request.entries.headingOptions.headingLeft = QStringLiteral("山田家一同様");

        rig.run(request);

        QVERIFY2(rig.messages.asked().isEmpty(), qPrintable(rig.messageTexts().join(u'\n')));
        QCOMPARE(rig.documents().size(), size_t(1));
        QCOMPARE(rig.documents().front().name, QStringLiteral("内祝 山田家一同様 山田太郎"));
    }

    // A heading composed at one size and composed again for another (a name
    // file opened over it brought that size) is the half a fresh composition
    // at that size writes: the same text, down to the tail of line breaks
    // that closes the half, in the same formats.
    void aRecomposedHeadingIsTheHalfAFreshCompositionWrites()
    {
        const QString kinds[] = {
            QStringLiteral("熨斗袋　　　　"), QStringLiteral("Ａ４判　縦　　"),
            QStringLiteral("短冊（大）　　"), QStringLiteral("短冊（特大）　"),
            QStringLiteral("短冊（小）　　"), QStringLiteral("短冊（特殊）　"),
        };
        RequestRig rig;
        for (const QString &kind : kinds)
            rig.state.sizes.append(core::RegisteredSize::make(kind, kind.trimmed(), 0, 0));
        const auto composeAt = [&rig](const QString &kind) -> page::PageModel & {
            JobRequest request = RequestRig::request(core::JobMode::OpenEditor);
            request.sizeName = kind.trimmed();
            rig.run(request);
            return *rig.editorPage;
        };

        for (const QString &to : kinds) {
            const page::PageModel &fresh = composeAt(to);
            const page::PageSize size = fresh.pageSize();
            const QString text = fresh.headingHalf().edit().text();
            const platform::FormattedText formats = fresh.headingHalf().edit().formattedText();
            for (const QString &from : kinds) {
                if (from == to)
                    continue;
                page::PageModel &page = composeAt(from);
                page.setPageSize(size);
                const auto &recompose = page.composition().recomposeHeading;
                QVERIFY(recompose && recompose(page));
                const QByteArray pair = (from.trimmed() + QStringLiteral(" → ") + to.trimmed()).toUtf8();
                QVERIFY2(page.headingHalf().edit().text() == text, pair.constData());
                const platform::FormattedText recomposed = page.headingHalf().edit().formattedText();
                QVERIFY2(recomposed.runs.size() == formats.runs.size(), pair.constData());
                for (qsizetype run = 0; run < formats.runs.size(); ++run)
                    QVERIFY2(recomposed.runs[run].format == formats.runs[run].format, pair.constData());
                QVERIFY2(recomposed.endMarkFormat == formats.endMarkFormat, pair.constData());
            }
        }
    }
};

QTEST_MAIN(RequestDispatchTest)
#include "RequestDispatchTest.moc"
