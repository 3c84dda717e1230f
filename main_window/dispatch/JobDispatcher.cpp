/*
 * Runs each main-window job as a fresh JobRun over the dispatcher's services, measuring surface
 * and kept print page, and hands the outcome back to the window.
 */
#include "main_window/dispatch/JobDispatcher.h"

#include "main_window/MainWindow.h"
#include "main_window/dispatch/JobRun.h"
#include "main_window/dispatch/MainWindowJob.h"

namespace mainwindow {

JobDispatcher::JobDispatcher(JobDispatcherServices services)
    : m_services(std::move(services))
    , m_surface(m_services.fonts)
{
}

void JobDispatcher::DispatchJob(MainWindow &main)
{
    MainWindowJob window(main, m_services.hooks);
    // The request is read in full before the run, so the job works from the entries as they stood
    // when it began; write-backs reach the controls only in apply.
    const JobOutcome outcome = run(window.readRequest(), main.layoutJob(), window);
    window.apply(outcome);
}

JobOutcome JobDispatcher::run(const JobRequest &request, layout::LayoutJob &record, JobWindow &window)
{
    return JobRun(m_services, m_surface, request, record, window, m_printedPage).execute();
}

const page::PageModel *JobDispatcher::lastPrintedPage() const
{
    return m_printedPage ? &m_printedPage->model() : nullptr;
}

} // namespace mainwindow
