#pragma once

#include "layout/FontMeasuringSurface.h"
#include "layout/LayoutJob.h"
#include "main_window/dispatch/JobDispatcherServices.h"
#include "main_window/dispatch/JobRequest.h"
#include "main_window/dispatch/JobWindow.h"
#include "main_window/dispatch/PrintPage.h"

#include <memory>

namespace mainwindow {

class MainWindow;

// Runs the jobs of the main window: "印　　刷" and "編　　集" set the job
// mode, then DispatchJob reads the entries into a request, checks it,
// resolves the registered size and its paper kind into a plan, prepares the
// page, has the kind's layout compose it and prints it or opens it in the
// editor. It is the only caller of the layout.
class JobDispatcher
{
public:
    explicit JobDispatcher(JobDispatcherServices services);

    // One job from the main window's entries, in the mode the command set;
    // what the layout wrote back reaches the window's controls after it.
    void DispatchJob(MainWindow &main);

    // One job from a request, composed in the record it is handed and
    // reported to the window. Every way out leaves the ink black; a job that
    // fails is reported and what it half-wrote into the page is cleared.
    JobOutcome run(const JobRequest &request, layout::LayoutJob &record, JobWindow &window);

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

} // namespace mainwindow
