#pragma once

#include "core/JobState.h"
#include "job/JobRequest.h"
#include "job/JobWindow.h"
#include "main_window/BusyPointer.h"

namespace mainwindow {

class MainWindow;

// A job of the main window: its request read from the window's entries and
// the input forms, its progress shown on the window, and its outcome
// written back into the controls once the job is over.
class MainWindowJob : public job::JobWindow
{
public:
    explicit MainWindowJob(MainWindow &main);

    // The request of a job in the mode its command chose.
    job::JobRequest readRequest(core::JobMode mode) const;
    // The entries completed as the job completed them, the copies box, then
    // the write-backs in the order the layout made them: the inscription and
    // name boxes here, every other box through the input forms. The previews
    // are rebuilt once, after the last change.
    void apply(const job::JobOutcome &outcome) const;

    QWidget *messageOwner() override;
    void showProgress(int maximum) override;
    void setProgress(int value) override;
    void hideProgress() override;
    void showBusy() override;
    void restoreBusy() override;

private:
    MainWindow &m_main;
    BusyPointer m_pointer;
};

} // namespace mainwindow
