#pragma once

#include "layout/FontMeasuringSurface.h"
#include "main_window/MainWindowNamespace.h"
#include "main_window/dispatch/JobDispatcherServices.h"
#include "main_window/dispatch/PrintPage.h"

#include <memory>

namespace mainwindow {

class MainWindow;

// Runs the jobs of the main window: "印　　刷" and "編　　集" set the job
// mode, then DispatchJob checks the entries, resolves the registered size
// and its paper kind, prepares the page, has the kind's layout compose it
// and prints it or opens it in the editor. It is the only caller of the
// layout.
class JobDispatcher
{
public:
    explicit JobDispatcher(JobDispatcherServices services);

    // One job from the main window's entries, in the mode the command set.
    // Every way out leaves the ink black; a job that fails is reported and
    // what it half-wrote into the page is cleared.
    void DispatchJob(MainWindow &main);

    // The page the last direct print composed and printed, kept until the
    // next direct print; null before the first. An edit job and a sheet of
    // strips compose into the editor's page instead.
    const page::PageModel *lastPrintedPage() const;

private:
    JobDispatcherServices m_services;
    // The main window's measuring surface: it keeps the font last set.
    FontMeasuringSurface m_surface;
    std::unique_ptr<PrintPage> m_printedPage;
};

} // namespace mainwindow
