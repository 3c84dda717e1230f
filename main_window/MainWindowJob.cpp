/*
 * Connects one job run to the main window: readRequest gathers the window's entries, the input
 * forms' boxes and the print options into one request, and apply writes the job's outcome back
 * into the controls. The job window's progress and busy calls go to the main window or to the held
 * busy pointer.
 */
#include "main_window/MainWindowJob.h"

#include "core/ProgramState.h"
#include "main_window/MainWindow.h"

using job::JobOutcome;
using job::JobRequest;

namespace mainwindow {

MainWindowJob::MainWindowJob(MainWindow &main)
    : m_main(main)
{
}

JobRequest MainWindowJob::readRequest(core::JobMode mode) const
{
    const MainWindowHooks &hooks = m_main.hooks();
    JobRequest request;
    request.mode = mode;
    request.sizeName = m_main.sizeName();
    request.nameStyleRow = m_main.nameStyleRow();
    request.copiesText = m_main.copiesText();
    request.greyInk = m_main.greyInkChosen();
    layout::LayoutInputs entries = m_main.jobEntries();
    // The forms' hook may overwrite the window's own entries before they are copied into the
    // request.
    if (hooks.readInputForms)
        hooks.readInputForms(m_main, entries);
    if (hooks.insertedObjectFile)
        entries.nameOptions.embeddedFilePath = hooks.insertedObjectFile(m_main);
    request.entries = entries;
    request.printOptions = m_main.printOptions();
    return request;
}

void MainWindowJob::apply(const JobOutcome &outcome) const
{
    const MainWindowHooks &hooks = m_main.hooks();
    // With previews held, each change below only marks a preview as pending, and the release
    // rebuilds each one at most once.
    m_main.holdPreviews();
    if (outcome.plan)
        m_main.takeJobSelection(outcome.plan->sizeIndex, outcome.plan->nameStyle);
    if (outcome.entriesCompleted)
        m_main.completeJobEntries();
    if (outcome.copiesText)
        m_main.setCopiesText(*outcome.copiesText);
    for (const auto &[control, text] : outcome.writeBacks) {
        if (!m_main.applyEntryWriteBack(control, text) && hooks.writeFormControl)
            hooks.writeFormControl(m_main, control, text);
    }
    m_main.releasePreviews();
}

QWidget *MainWindowJob::messageOwner()
{
    return &m_main;
}

void MainWindowJob::showProgress(int maximum)
{
    m_main.showProgress(maximum);
}

void MainWindowJob::setProgress(int value)
{
    m_main.setProgress(value);
}

void MainWindowJob::hideProgress()
{
    m_main.hideProgress();
}

void MainWindowJob::showBusy()
{
    m_pointer.show();
}

void MainWindowJob::restoreBusy()
{
    m_pointer.restore();
}

} // namespace mainwindow
