#pragma once

#include "layout/LayoutContext.h"
#include "layout/RichEditPageHalf.h"
#include "job/ControlWriteBack.h"
#include "job/JobDispatcherServices.h"
#include "job/JobPlan.h"
#include "job/JobRequest.h"
#include "job/JobWindow.h"
#include "job/PrintPage.h"

#include <memory>
#include <optional>

namespace platform {
class FileLimitsLifted;
} // namespace platform

namespace page {
class PageModel;
struct PagePrintResult;
} // namespace page

namespace job {

// One job of the dispatcher, step by step, from the checks of its request
// to the printed page or the opened editor. Made for one job and dropped
// after it; it reads nothing of a window but its request, and resolves the
// plan it prints from. A direct print composes into a page of its own,
// which it leaves in printedPage; an edit job and a sheet of strips compose
// into the editor's page.
class JobRun
{
public:
    // The job composes in a record of its own, from its plan.
    JobRun(JobDispatcherServices &services, layout::MeasuringSurface &surface, JobRequest request,
           JobWindow &window, std::unique_ptr<PrintPage> &printedPage);
    ~JobRun();
    JobRun(const JobRun &) = delete;
    JobRun &operator=(const JobRun &) = delete;

    // The whole job with its ending: the ink black afterwards whatever
    // happened, a failure reported. What the window is to write back comes
    // with the outcome.
    JobOutcome execute();

private:
    // How a job ends besides a failure: refused by a message (nothing more
    // to undo), after a strip-sheet dialog (the copies stay), a print the
    // user cancelled (everything stays as it was), or through the clean-up.
    enum class Ending { Refused, StripSheet, Cancelled, CleanUp };

    Ending runSteps();

    // Checks before anything changes.
    bool sizeIsChosen();
    bool copiesAreConfirmed();
    void showProgress();
    // The entries a job needs, completed as the user would; the window
    // completes its own after the job.
    void completeEntries();
    // The registered size, its paper kind and the job's paper.
    bool resolvePlan();
    bool paperFitsForPrint();
    void endRefused();
    bool composesInEditor() const;
    bool mayDiscardEditorChanges();
    // The page, composed.
    void measureAndPreparePage();
    platform::FileLimitsLifted liftFileLimits();
    void compose();
    void keepComposition(const layout::LayoutInputs &composedFrom);
    void replaceHeadingBySamplePage();
    // The endings.
    Ending printDirect();
    core::PrintRoute printRoute() const;
    page::PagePrintResult printPage();
    Ending showStripSheetDialog();
    void endCancelled();
    void openEditor();
    QString nameForCaption() const;
    QString enteredText(layout::LayoutControl control, const QString &entered) const;
    QString headingAsPrinted() const;
    QStringList namesAsEntered() const;
    void embedObjectFile(const QString &path);
    void cleanUp();
    void clearHalves();
    void tellFailure(const QString &reason);
    void tellNotAvailable(const QString &what);

    void showBusy();
    void restoreBusy();

    page::PageModel &touchPage();
    page::PageModel &makePrintPage();

    JobDispatcherServices &m_services;
    layout::MeasuringSurface &m_surface;
    JobRequest m_request;
    JobWindow &m_window;
    core::ProgramState &m_state;
    layout::LayoutJob m_job;
    bool m_busy = false;

    int m_copies = 0;
    std::optional<JobPlan> m_plan;
    std::optional<QString> m_copiesText;
    bool m_entriesCompleted = false;

    // The direct prints' page, kept by the dispatcher beyond the job.
    std::unique_ptr<PrintPage> &m_printedPage;
    // The page this job composes into: the editor's or the print's own.
    page::PageModel *m_page = nullptr;
    std::unique_ptr<layout::RichEditPageHalf> m_headingHalf;
    std::unique_ptr<layout::RichEditPageHalf> m_nameHalf;
    layout::LayoutInputs m_inputs;
    ControlWriteBack m_writeBack;
    std::unique_ptr<layout::LayoutContext> m_context;
};

} // namespace job
