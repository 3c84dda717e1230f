#include "job/JobRun.h"

#include "core/CommonTexts.h"
#include "core/Copies.h"
#include "core/LargestPaper.h"
#include "core/ProgramState.h"
#include "core/RegisteredSizeTable.h"
#include "layout/LayoutEntries.h"
#include "job/ProgressThrottle.h"
#include "job/EditorPageTexts.h"
#include "job/HeadingRecomposer.h"
#include "job/JobFailure.h"
#include "job/SpacerLineWidth.h"
#include "page/model/HalfShift.h"
#include "page/model/PageHalfRenderer.h"
#include "page/model/PageModel.h"
#include "page/model/PagePrinter.h"
#include "platform/base/ProgramFolders.h"
#include "platform/pictures/PictureDecodeAction.h"
#include "platform/printing/CurrentPrinter.h"
#include "platform/richtext/FileLimitsLifted.h"
#include "platform/ui/MessageBoxes.h"

#include <algorithm>

using platform::FileLimitsLifted;
using platform::MsgAnswer;
using platform::MsgIcon;
using platform::RichEdit;
using platform::RichTextStatus;
using core::CommonTexts;
using core::Copies;
using core::JobMode;
using core::NameStyle;
using core::PrintRoute;
using core::fitsPaper;
using core::nameStyleText;
using layout::JobEntries;
using layout::JobPaper;
using layout::LayoutContext;
using layout::LayoutControl;
using layout::LayoutInputs;
using layout::LayoutJob;
using layout::LayoutJobInput;
using layout::LayoutOutcome;
using layout::MeasuringSurface;
using layout::RichEditPageHalf;
using layout::TwoLineNameForm;
using layout::composeInscription;

namespace job {

namespace {

const QString &CheckTitle = CommonTexts::InputCheckTitle;
const QString NoSizeChosenText = QStringLiteral("短冊サイズが選択されていません。");
const QString &SizeNotFoundText = CommonTexts::SizeNotFound;
const QString StoppedTitle = QStringLiteral("処理の中止");
const QString DiscardTitle = QStringLiteral("印刷の確認");
const QString DiscardEditTitle = QStringLiteral("編集の確認");
const QString DiscardText
    = QStringLiteral("編集画面の内容は保存されていません。編集した内容を破棄してもよろしいですか？");

const QString OneLineStyle = nameStyleText(int(NameStyle::OneLine));
const QString TwoLineStyle = nameStyleText(int(NameStyle::TwoLine));
const QString JointNamesStyle = nameStyleText(int(NameStyle::JointNames));
const QString EditMarker = QStringLiteral("Load");

// Where the progress bar starts (JobWindow::showProgress).
constexpr int ProgressStart = 1;
constexpr int ProgressPrepared = 5;
constexpr int ProgressPrinting = 10;
constexpr double ObjectLeadSizePoints = 12;
constexpr int ObjectLeadLines = 10;

MsgIcon iconOf(page::UserMessage::Icon icon)
{
    return icon == page::UserMessage::Icon::Stop ? MsgIcon::Critical : MsgIcon::Exclamation;
}

QString withDetail(const QString &text, const char *detail)
{
    const QString shown = QString::fromUtf8(detail).trimmed();
    return shown.isEmpty() ? text : text + QStringLiteral("\n（") + shown + QStringLiteral("）");
}

} // namespace

JobRun::JobRun(JobDispatcherServices &services, MeasuringSurface &surface, JobRequest request,
               JobWindow &window, std::unique_ptr<PrintPage> &printedPage)
    : m_services(services)
    , m_surface(surface)
    , m_request(std::move(request))
    , m_window(window)
    , m_state(services.state)
    , m_printedPage(printedPage)
{
}

JobRun::~JobRun()
{
    restoreBusy();
}

void JobRun::showBusy()
{
    if (m_busy)
        return;
    m_window.showBusy();
    m_busy = true;
}

void JobRun::restoreBusy()
{
    if (!m_busy)
        return;
    m_window.restoreBusy();
    m_busy = false;
}

JobOutcome JobRun::execute()
{
    Ending ending = Ending::CleanUp;
    std::optional<QString> failure;
    try {
        ending = runSteps();
    } catch (const JobFailure &stopped) {
        failure = stopped.text();
    } catch (const std::exception &error) {
        failure = withDetail(QStringLiteral("処理の途中で問題が起きました。"), error.what());
    }
    if (failure)
        clearHalves();
    if (failure || ending == Ending::CleanUp)
        cleanUp();
    else if (ending == Ending::Cancelled)
        endCancelled();
    JobOutcome outcome;
    outcome.plan = m_plan;
    outcome.entriesCompleted = m_entriesCompleted;
    outcome.copiesText = m_copiesText;
    // A cancelled print leaves the entries as the user left them: nothing
    // completed, nothing written back.
    if (ending != Ending::Cancelled)
        outcome.writeBacks = m_writeBack.writes();
    else
        outcome.entriesCompleted = false;
    if (m_printedPage)
        m_printedPage->finish();
    if (failure)
        tellFailure(*failure);
    return outcome;
}

JobRun::Ending JobRun::runSteps()
{
    if (!sizeIsChosen() || !copiesAreConfirmed())
        return Ending::Refused;
    showProgress();
    completeEntries();
    if (!resolvePlan()) {
        endRefused();
        return Ending::Refused;
    }
    if (!paperFitsForPrint() || !mayDiscardEditorChanges()) {
        endRefused();
        return Ending::Refused;
    }
    showBusy();
    // The sample page's heading and the file embedded in the name half are
    // read as one action: one decoder and one time limit for their pictures.
    const platform::PictureDecodeAction pictures;
    measureAndPreparePage();
    {
        const FileLimitsLifted lifted = liftFileLimits();
        compose();
        replaceHeadingBySamplePage();
    }
    // What the job wrote is no edit of the user's: an open editor the page
    // is composed into has nothing unsaved.
    m_page->clearChangedFlags();
    m_page->setDocumentTitle(EditorPageTexts::printDocumentName(headingAsPrinted(), namesAsEntered()));
    if (m_plan->mode == JobMode::PrintDirect)
        return printDirect();
    openEditor();
    return Ending::CleanUp;
}

// ---- checks before anything changes

bool JobRun::sizeIsChosen()
{
    if (!m_request.sizeName.isEmpty())
        return true;
    m_services.messages.tell(MsgIcon::Critical, CheckTitle, NoSizeChosenText, m_window.messageOwner());
    return false;
}

// An empty box reads "1". Anything but a number from 1 to 1000 is refused
// with a message and stays in the box to be corrected; above 100 the user
// confirms the number. Only a direct print reads the box: an edit job opens
// the editor whatever it holds, and the editor's print has its own copies.
bool JobRun::copiesAreConfirmed()
{
    if (m_request.copiesText.isEmpty()) {
        m_request.copiesText = QStringLiteral("1");
        m_copiesText = m_request.copiesText;
    }
    const QString &text = m_request.copiesText;
    const Copies::Check check = Copies::check(text);
    if (m_request.mode != JobMode::PrintDirect) {
        m_copies = check.verdict == Copies::Check::Verdict::Refuse ? Copies::Minimum : check.count;
        return true;
    }
    switch (check.verdict) {
    case Copies::Check::Verdict::Refuse:
        m_services.messages.tell(MsgIcon::Exclamation, Copies::RefusalTitle, Copies::RefusalText,
                                 m_window.messageOwner());
        return false;
    case Copies::Check::Verdict::Confirm:
        if (m_services.messages.askYesNo(MsgIcon::Exclamation, Copies::ConfirmTitle,
                                         Copies::confirmationText(text), m_window.messageOwner())
            != MsgAnswer::Yes)
            return false;
        break;
    case Copies::Check::Verdict::Accept:
        break;
    }
    m_copies = check.count;
    return true;
}

void JobRun::showProgress()
{
    m_window.showProgress(m_copies + 10);
}

// ---- entries and ink

void JobRun::completeEntries()
{
    job::completeEntries(m_request);
    m_entriesCompleted = true;
}


// ---- size, paper kind and paper

bool JobRun::resolvePlan()
{
    m_plan = resolveJobPlan(m_request, m_copies, m_state);
    if (m_plan->resolved())
        return true;
    m_services.messages.tell(MsgIcon::Critical, CheckTitle, SizeNotFoundText, m_window.messageOwner());
    return false;
}

// A strip larger than the largest paper, or too small (a negative size in
// the data file), fits on no page: it is refused before anything is sent,
// and nothing counts as printed.
bool JobRun::paperFitsForPrint()
{
    const JobPaper &paper = m_plan->paper;
    if (m_plan->mode != JobMode::PrintDirect || fitsPaper(paper.paperWidthMm, paper.paperHeightMm))
        return true;
    m_services.messages.tell(MsgIcon::Critical, CheckTitle,
                             CommonTexts::stripNotPrintable(paper.paperWidthMm, paper.paperHeightMm),
                             m_window.messageOwner());
    return false;
}

void JobRun::endRefused()
{
    m_window.hideProgress();
}

// An edit job shows its page in the editor, and a sheet of strips is
// printed from the editor's page; a direct print of a page of halves needs
// no editor.
bool JobRun::composesInEditor() const
{
    return m_plan->mode == JobMode::OpenEditor || printRoute() == PrintRoute::StripSheet;
}

// A job that composes into the editor's page replaces what is there:
// changes the user made and has not saved would be gone unasked.
bool JobRun::mayDiscardEditorChanges()
{
    if (!composesInEditor())
        return true;
    const auto &unsaved = m_services.hooks.editorHasUnsavedChanges;
    if (!unsaved || !unsaved())
        return true;
    const QString &title = m_plan->mode == JobMode::PrintDirect ? DiscardTitle : DiscardEditTitle;
    return m_services.messages.askYesNo(MsgIcon::Exclamation, title, DiscardText, m_window.messageOwner())
        == MsgAnswer::Yes;
}

// ---- the page

page::PageModel &JobRun::touchPage()
{
    if (!m_services.hooks.touchPage)
        throw JobFailure(QStringLiteral("編集画面を用意できませんでした。"));
    return m_services.hooks.touchPage();
}

page::PageModel &JobRun::makePrintPage()
{
    m_printedPage = std::make_unique<PrintPage>(m_state);
    return m_printedPage->model();
}

// The job's own composition is no input of the user's: it is written whole
// into the editor's halves too, past the limits that hold the user's edits,
// as a direct print writes it.
FileLimitsLifted JobRun::liftFileLimits()
{
    return FileLimitsLifted({&m_page->headingHalf().edit(), &m_page->nameHalf().edit()});
}

void JobRun::measureAndPreparePage()
{
    // The first touch makes the editor object.
    m_page = composesInEditor() ? &touchPage() : &makePrintPage();
    m_headingHalf = std::make_unique<RichEditPageHalf>(m_page->headingHalf().edit());
    m_nameHalf = std::make_unique<RichEditPageHalf>(m_page->nameHalf().edit());

    m_job = LayoutJob(m_plan->layoutInput());
    static_cast<JobEntries &>(m_inputs) = m_request.entries;
    m_inputs.paper = m_plan->paper;
    m_inputs.osFamily = m_state.os.family;
    m_context = std::make_unique<LayoutContext>(LayoutContext{m_job, m_inputs, m_state.catalogue, m_surface,
                                                              *m_headingHalf, *m_nameHalf, m_writeBack});
    m_job.spacerLineWidth = job::spacerLineWidth(*m_context, m_state.os.versionText);

    const JobPaper &paper = m_plan->paper;
    m_page->preparePage({paper.kindName, m_plan->sizeName(), paper.paperWidthMm, paper.paperHeightMm,
                         paper.boxWidthMm, m_plan->sizeIndex});
    m_window.setProgress(ProgressPrepared);
}

// The layout of the kind writes the halves; what it writes back reaches
// the controls after the job.
void JobRun::compose()
{
    const LayoutInputs composedFrom = m_inputs;
    const LayoutOutcome outcome = composeInscription(*m_context);
    if (outcome.failure) {
        throw JobFailure(withDetail(
            QStringLiteral(
                "文字の配置を計算できませんでした。文字サイズや印字位置の調整を見直してください。"),
            outcome.failure->toUtf8().constData()));
    }
    keepComposition(composedFrom);
    restoreBusy();
}

// The page keeps what it was composed for, and from, so that a name file
// opened over it later composes its heading again at the file's size from
// these entries, whatever the main window holds by then.
void JobRun::keepComposition(const LayoutInputs &composedFrom)
{
    LayoutJobInput job = m_plan->layoutInput();
    job.spacerLineWidth = m_job.spacerLineWidth;
    const HeadingRecomposer recomposer(m_state, m_services.fonts, composedFrom, job);
    m_page->setComposition({m_plan->mode, m_plan->nameStyle,
                            [recomposer](page::PageModel &page) { return recomposer.recompose(page); }});
}

void JobRun::replaceHeadingBySamplePage()
{
    const QString inscription = enteredText(LayoutControl::InscriptionBox, m_request.entries.inscription);
    const std::optional<QString> file = EditorPageTexts::samplePageFile(inscription, m_state.os.family);
    if (!file)
        return;
    const RichTextStatus loaded
        = m_page->headingHalf().edit().loadFile(m_services.folders.programFolderFile(*file));
    if (!loaded)
        throw JobFailure(QStringLiteral("見本ページ「%1」を読み込めませんでした。").arg(*file));
    // Each sample page was written for a box of its own; on this strip it
    // moves to the middle, where a composed heading stands.
    page::PageHalfBox &heading = m_page->headingHalf();
    page::centreInBox(heading.edit(), heading.width(), heading.height(), m_services.fonts,
                      {CommonTexts::SpacerFontName, m_job.spacerFontSize, m_job.spacerLineWidth});
}

// ---- direct print

JobRun::Ending JobRun::printDirect()
{
    m_window.setProgress(ProgressPrinting);
    if (printRoute() == PrintRoute::StripSheet)
        return showStripSheetDialog();
    const page::PagePrintResult result = printPage();
    return result.outcome == page::PagePrintResult::Outcome::Cancelled ? Ending::Cancelled : Ending::CleanUp;
}

page::PagePrintResult JobRun::printPage()
{
    page::PageHalfRenderer halves(*m_page, m_services.fonts);
    ProgressThrottle progress([this](int value) { m_window.setProgress(value); });
    page::PrintFeedback feedback{
        [this, &progress](const page::UserMessage &message) {
            // The page printer tells only of a print that printed nothing:
            // the bar behind its message shows no completion.
            progress.report(ProgressStart);
            progress.flush();
            m_services.messages.tell(iconOf(message.icon), message.title, message.text,
                                     m_window.messageOwner());
        },
        [&progress](int value) { progress.report(value); },
    };
    m_services.printer.openStandInAgain();
    page::PagePrinter printer(m_services.printer.device(), halves, feedback);
    page::PagePrintInput input = page::pagePrintInput(m_state, m_page->pageSize(), m_plan->mode,
                                                      m_request.printOptions, m_plan->copies, printRoute());
    input.documentName = m_page->documentTitle();
    const page::PagePrintResult result = printer.printPage(input);
    progress.flush();
    return result;
}

PrintRoute JobRun::printRoute() const
{
    return m_plan->route;
}

// The sheet's dialog prints the composed strip at the places the user
// picks; the editor keeps the page and the copies box its text.
JobRun::Ending JobRun::showStripSheetDialog()
{
    m_window.hideProgress();
    restoreBusy();
    if (m_services.hooks.showStripSheetDialog)
        m_services.hooks.showStripSheetDialog(m_plan->paper.kindName, m_request.copiesText);
    else
        tellNotAvailable(CommonTexts::StripSheetPrintWindow);
    m_page->setEditJobMarker(QString());
    return Ending::StripSheet;
}

// The save dialog was cancelled: nothing was printed, and the copies, the
// entries and the editor stay as they were before the print.
void JobRun::endCancelled()
{
    restoreBusy();
    m_window.hideProgress();
}

// ---- edit job

void JobRun::openEditor()
{
    const QString caption = EditorPageTexts::editorCaption(nameForCaption());
    m_page->setCaption(caption);
    m_page->setDialogFileName(EditorPageTexts::defaultFileName(caption));
    m_page->setEditJobMarker(EditMarker);
    const QString &sizeName = m_plan->sizeName();
    m_page->setSizeName(sizeName);
    m_page->setStatusText(EditorPageTexts::editorStatusText(sizeName));
    if (!m_inputs.nameOptions.embeddedFilePath.isEmpty())
        embedObjectFile(m_inputs.nameOptions.embeddedFilePath);
    if (m_services.hooks.showEditor)
        m_services.hooks.showEditor();
    else
        tellNotAvailable(QStringLiteral("編集画面"));
}

// The name the style list's text selects: the name box, the company of the
// two-line name, or the first joint name.
QString JobRun::nameForCaption() const
{
    const QString &style = m_inputs.nameStyle;
    if (style == OneLineStyle)
        return enteredText(LayoutControl::NameBox, m_inputs.name);
    if (style == TwoLineStyle)
        return m_inputs.twoLineName.company;
    if (style == JointNamesStyle)
        return m_inputs.jointNames.names[0];
    return {};
}

// A box's text after the job: what the layout wrote back into it, else
// what was entered.
QString JobRun::enteredText(LayoutControl control, const QString &entered) const
{
    return m_writeBack.pending(control).value_or(entered);
}

// The heading as the page shows it, for the print's document name: the two
// lines of a two-line heading, which stand in the inscription's place, else
// the inscription.
QString JobRun::headingAsPrinted() const
{
    if (m_context && m_context->isTwoLineHeadingSet()) {
        const layout::HeadingOptionsForm &form = m_inputs.headingOptions;
        return EditorPageTexts::printDocumentName(form.headingRight, {form.headingLeft});
    }
    return m_inputs.inscription;
}

// The names as the user entered them for the style of the job, for the
// print's document name.
QStringList JobRun::namesAsEntered() const
{
    const QString &style = m_inputs.nameStyle;
    if (style == TwoLineStyle) {
        const TwoLineNameForm &form = m_inputs.twoLineName;
        return {form.company, form.title, form.personalName};
    }
    if (style == JointNamesStyle)
        return QStringList(m_inputs.jointNames.names.begin(), m_inputs.jointNames.names.end());
    return {m_inputs.name};
}

// At the end of the name half, below ten empty lines and three blanks.
void JobRun::embedObjectFile(const QString &path)
{
    const FileLimitsLifted lifted = liftFileLimits();
    RichEdit &half = m_page->nameHalf().edit();
    half.setSelStart(static_cast<int>(half.text().size()));
    half.setSelFontSize(ObjectLeadSizePoints);
    half.setSelText(QStringLiteral("\r\n").repeated(ObjectLeadLines));
    half.setSelText(QStringLiteral("   "));
    const RichTextStatus embedded = half.embedFile(path);
    if (!embedded) {
        throw JobFailure(
            withDetail(QStringLiteral("挿入するファイル「%1」を読み込めませんでした。").arg(path),
                       embedded.error.toUtf8().constData()));
    }
}

// ---- endings

void JobRun::cleanUp()
{
    restoreBusy();
    m_copiesText = QStringLiteral("1");
    m_window.hideProgress();
}

// Nothing half-composed stays in the page after a failure.
void JobRun::clearHalves()
{
    if (!m_page)
        return;
    m_page->headingHalf().edit().setText(QString());
    m_page->nameHalf().edit().setText(QString());
}

void JobRun::tellFailure(const QString &reason)
{
    const JobMode mode = m_plan ? m_plan->mode : m_request.mode;
    const QString what = mode == JobMode::PrintDirect ? CommonTexts::PrintFailed
                                                      : QStringLiteral("編集画面を開けませんでした。");
    m_services.messages.tell(MsgIcon::Critical, StoppedTitle, what + u'\n' + reason, m_window.messageOwner());
}

void JobRun::tellNotAvailable(const QString &what)
{
    m_services.messages.tell(MsgIcon::Information, CommonTexts::NotAvailableTitle,
                             CommonTexts::notAvailable(what), m_window.messageOwner());
}

} // namespace job
