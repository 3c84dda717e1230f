#pragma once

#include "layout/FontMeasuringSurface.h"
#include "main_window/dispatch/JobDispatcherServices.h"
#include "main_window/MainWindowNamespace.h"

namespace mainwindow {

class NoshiMain;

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
    void DispatchJob(NoshiMain &main);

private:
    JobDispatcherServices m_services;
    // The main window's measuring surface: it keeps the font last set.
    FontMeasuringSurface m_surface;
};

} // namespace mainwindow
