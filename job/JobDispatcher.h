#pragma once

#include "layout/FontMeasuringSurface.h"
#include "job/JobDispatcherServices.h"
#include "job/JobRequest.h"
#include "job/JobWindow.h"
#include "job/PrintPage.h"

#include <memory>

namespace job {

// Runs jobs from requests: it checks a request, resolves the registered
// size and its paper kind into a plan, prepares the page, has the kind's
// layout compose it and prints it or opens it in the editor. It is the
// only caller of the layout for a job; the window that read the request
// applies the outcome.
class JobDispatcher
{
public:
    explicit JobDispatcher(JobDispatcherServices services);

    // One job from a request, composed from its plan and reported to the
    // window. A job that fails is reported and what it half-wrote into the
    // page is cleared.
    JobOutcome run(const JobRequest &request, JobWindow &window);

    // The page the last direct print composed and printed, kept until the
    // next direct print; null before the first. An edit job and a sheet of
    // strips compose into the editor's page instead.
    const page::PageModel *lastPrintedPage() const;

private:
    JobDispatcherServices m_services;
    // The main window's measuring surface: it keeps the font last set.
    layout::FontMeasuringSurface m_surface;
    std::unique_ptr<PrintPage> m_printedPage;
};

} // namespace job
