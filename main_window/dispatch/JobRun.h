#pragma once

#include "core/RegisteredSizeTable.h"
#include "layout/LayoutContext.h"
#include "layout/RichEditPageHalf.h"
#include "main_window/MainWindowNamespace.h"
#include "main_window/dispatch/BusyPointer.h"
#include "main_window/dispatch/ControlWriteBack.h"
#include "main_window/dispatch/JobDispatcherServices.h"
#include "main_window/dispatch/PrintPage.h"

#include <memory>

namespace page {
class PageModel;
struct PagePrintResult;
} // namespace page

namespace mainwindow {

class MainWindow;

// One job of the dispatcher, step by step, from the checks of the main
// window's entries to the printed page or the opened editor. Made for one
// job and dropped after it. A direct print composes into a page of its own,
// which it leaves in printedPage; an edit job and a sheet of strips compose
// into the editor's page.
class JobRun
{
public:
    JobRun(JobDispatcherServices &services, MeasuringSurface &surface, MainWindow &main,
           std::unique_ptr<PrintPage> &printedPage);
    ~JobRun();
    JobRun(const JobRun &) = delete;
    JobRun &operator=(const JobRun &) = delete;

    // The whole job with its ending: the previews held until it is over,
    // the ink black afterwards whatever happened, a failure reported.
    void execute();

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
    // The entries a job needs, completed as the user would.
    void completeEntries();
    void setInk();
    // The registered size, its paper kind and the job's paper.
    bool resolveSize();
    bool resolvePaperKind();
    bool paperFitsForPrint();
    void refuseUnknownSize();
    void endRefused();
    bool composesInEditor() const;
    bool mayDiscardEditorChanges();
    // The page, composed.
    void measureAndPreparePage();
    void takeInputs();
    void compose();
    void applyWriteBacks();
    void replaceHeadingBySamplePage();
    void turnIntoEditJobForObjectFile();
    // The endings.
    Ending printDirect();
    PrintRoute printRoute() const;
    page::PagePrintResult printPage();
    Ending showStripSheetDialog();
    void endCancelled();
    void openEditor();
    QString nameForCaption() const;
    QStringList namesAsEntered() const;
    void embedObjectFile(const QString &path);
    void cleanUp();
    void clearHalves();
    void tellFailure(const QString &reason);
    void tellNotAvailable(const QString &what);

    page::PageModel &touchPage();
    page::PageModel &makePrintPage();

    JobDispatcherServices &m_services;
    MeasuringSurface &m_surface;
    MainWindow &m_main;
    ProgramState &m_state;
    LayoutJob &m_job;
    BusyPointer m_pointer;

    int m_copies = 0;
    RegisteredSize m_size;
    QString m_kindName;

    // The direct prints' page, kept by the dispatcher beyond the job.
    std::unique_ptr<PrintPage> &m_printedPage;
    // The page this job composes into: the editor's or the print's own.
    page::PageModel *m_page = nullptr;
    std::unique_ptr<RichEditPageHalf> m_headingHalf;
    std::unique_ptr<RichEditPageHalf> m_nameHalf;
    LayoutInputs m_inputs;
    ControlWriteBack m_writeBack;
    std::unique_ptr<LayoutContext> m_context;
};

} // namespace mainwindow
