/*
 * Holds the services, one measuring surface and the last directly printed page across jobs, and
 * hands each request to a JobRun of its own that works with them.
 */
#include "job/JobDispatcher.h"

#include "job/JobRun.h"

namespace job {

JobDispatcher::JobDispatcher(JobDispatcherServices services)
    : m_services(std::move(services))
    , m_surface(m_services.fonts)
{
}

JobOutcome JobDispatcher::run(const JobRequest &request, JobWindow &window)
{
    // The surface and the printed page are members here, so they outlive the run; the run itself
    // lasts only for this call.
    return JobRun(m_services, m_surface, request, window, m_printedPage).execute();
}

const page::PageModel *JobDispatcher::lastPrintedPage() const
{
    // Null until a printed page is held.
    return m_printedPage ? &m_printedPage->model() : nullptr;
}

} // namespace job
