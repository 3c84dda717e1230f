#pragma once

#include "main_window/dispatch/JobDispatcherServices.h"
#include "main_window/dispatch/JobRequest.h"
#include "main_window/dispatch/JobWindow.h"

namespace mainwindow {

class MainWindow;

// A job of the main window: its request read from the window's entries and
// the input forms, its progress shown on the window, and its outcome
// written back into the controls once the job is over.
class MainWindowJob : public JobWindow
{
public:
    MainWindowJob(MainWindow &main, const JobDispatcherHooks &hooks);

    JobRequest readRequest() const;
    // The entries completed as the job completed them, the copies box, then
    // the write-backs in the order the layout made them: the inscription and
    // name boxes here, every other box through the input forms. The previews
    // are rebuilt once, after the last change.
    void apply(const JobOutcome &outcome) const;

    QWidget *messageOwner() override;
    void showProgress(int maximum) override;
    void setProgress(int value) override;
    void hideProgress() override;

private:
    MainWindow &m_main;
    const JobDispatcherHooks &m_hooks;
};

} // namespace mainwindow
