#include "main_window/dispatch/JobDispatcher.h"

#include "main_window/dispatch/JobRun.h"
#include "main_window/MainWindowNamespace.h"

namespace mainwindow {

JobDispatcher::JobDispatcher(JobDispatcherServices services)
    : m_services(std::move(services))
    , m_surface(m_services.fonts)
{
}

void JobDispatcher::DispatchJob(MainWindow &main)
{
    JobRun(m_services, m_surface, main, m_printedPage).execute();
}

const page::PageModel *JobDispatcher::lastPrintedPage() const
{
    return m_printedPage ? &m_printedPage->model() : nullptr;
}

} // namespace mainwindow
